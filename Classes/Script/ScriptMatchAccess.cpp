/*
 * Gives scripts access to the running match, its conquest map and its squares, looked up afresh on
 * each call and null when absent.
 */
#include "Script/ScriptMatchAccess.h"

#include "InGame/CSceneGame.h"
#include "InGame/Framework/CInGameData.h"
#include "InGame/Maps/Conquest/cDominianMap.h"
#include "InGame/cInGameHelper.h"
#include "Script/Library/LuaScriptMatch.h"
#include "model/Data/RgnRecords.h"

namespace scriptmatch {

CSceneGame* scene() { return luamatch::matchScene(); }

cDominianMap* conquestMap() {
    CSceneGame* game = scene();
    // Also null when the match runs on another kind of map.
    return game ? dynamic_cast<cDominianMap*>(game->getMapProcess()) : nullptr;
}

int squareCount() {
    const stMapRgnInfo* map = CInGameData::getMapData();
    return map ? static_cast<int>(map->i64BlockCount) : 0;
}

CObjectBlock* square(int index) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    return helper && index >= 0 && index < squareCount() ? helper->GetBlock(index) : nullptr;
}

}  // namespace scriptmatch
