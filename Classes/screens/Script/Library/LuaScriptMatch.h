#pragma once
// What the script library's presentation, turn and board functions reach in a scripted match:
// the match scene, its map process, the pieces and squares by number, a client slot's player
// record, and made-up messages handed to the match (only while there is a match scene).
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/cInGameHelper.h"
#include "screens/Script/cScriptSystem.h"

class CObjectBlock;
class CObjectPlayer;
class cMapBase;
class cPlayer;

namespace luamatch {

inline CSceneGame* matchScene() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CSceneGame*>(data->getSceneGame()) : nullptr;
}

inline cMapBase* mapProcess() {
    CSceneGame* scene = matchScene();
    return scene ? scene->getMapProcess() : nullptr;
}

// The piece of a client slot 0-3.
inline CObjectPlayer* piece(int slot) {
    CInGameData* data = CInGameData::instanceIfAny();
    return data && slot >= 0 && slot < 4 ? data->getObjectPlayer(slot) : nullptr;
}

inline CObjectBlock* square(int index) {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? data->getObjectBlock(index) : nullptr;
}

// The player record of a client slot 0-3.
inline cPlayer* record(int slot) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    return helper && slot >= 0 && slot < 4 ? helper->GetPlayerInfo(slot) : nullptr;
}

template <typename T>
bool receive(int id, const T& made) {
    return matchScene() && cScriptSystem::ReceiveMadeUp(id, &made, sizeof(T));
}

}  // namespace luamatch
