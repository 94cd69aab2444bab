// The match scene's square types (kept apart: the region records and the match records both
// define the square cell record).
#include "CSceneGame.h"
#include "model/Account/cGlobal.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/RgnRecords.h"

int CSceneGame::getRgnPosType(int square) const {
    cGlobal* global = cGlobal::sharedClass();
    const ROOMINFO* room = global->getRoomInfo();
    const CRgnInfo* rgn = global->getRgnInfo();
    const stMapRgnInfo* map = room && rgn ? rgn->GetMapRgnInfo(room->mapKind) : nullptr;
    if (!map) return 27;
    const int seed = room->seedType;
    if (seed < 0 || seed >= RGN_SEED_COUNT || square < 0 || square >= RGN_MAX_SQUARES) return 27;
    return map->stBlock[seed][square].iPosType;
}
