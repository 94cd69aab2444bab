/*
 * Finds the running match's scene, map and squares anew on each call and keeps no pointer of its
 * own, so callers get null or 0 when there is no match.
 */
#include "ScriptMatchAccess.h"

#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Maps/Conquest/cDominianMap.h"
#include "screens/InGame/cInGameHelper.h"
#include "screens/Script/Library/LuaScriptMatch.h"
#include "model/Data/RgnRecords.h"

namespace scriptmatch {

CSceneGame* scene() { return luamatch::matchScene(); }

cDominianMap* conquestMap() {
    CSceneGame* game = scene();
    return game ? dynamic_cast<cDominianMap*>(game->getMapProcess()) : nullptr;
}

int squareCount() {
    const stMapRgnInfo* map = CInGameData::getMapData();
    return map ? static_cast<int>(map->i64BlockCount) : 0;
}

CObjectBlock* square(int index) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // Without map data the count is 0, so no index passes; with 32 squares the last valid one is
    // 31.
    return helper && index >= 0 && index < squareCount() ? helper->GetBlock(index) : nullptr;
}

}  // namespace scriptmatch
