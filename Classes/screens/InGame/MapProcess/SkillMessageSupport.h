#pragma once
// What the skill, lucky-item and board-event message handlers share: bounded body reads, the
// match's squares and pieces, and the banner.
#include <cmath>
#include <cstring>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/cInGameHelper.h"
#include "wire/MatchRecords.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "screens/Common/CStateMachine.h"
#include "engine/Log.h"

namespace skillmsg {

constexpr int kMaxSquares = 40;
constexpr int kSkillBytes = static_cast<int>(sizeof(ACTIVE_SKILL_INFO));
constexpr int kAlarmMs = 4000;
constexpr int kFrontChoicePopups = 0x4000;
constexpr int kFrontMiniGame = 0x100000;
constexpr int kAdventureMap = 5;
constexpr int kSlimeMap = 13;

template <class T>
inline T at(const char* body, int offset) {
    T value{};
    std::memcpy(&value, body + offset, sizeof(T));
    return value;
}
// The record a body starts with.
template <class T>
inline T recordOf(const char* body) {
    T record{};
    std::memcpy(static_cast<void*>(&record), body, sizeof(T));
    return record;
}
inline bool longEnough(int id, int length, int need) {
    if (length >= need) return true;
    engine::logError("cMapBase: message %d of %d bytes is shorter than its %d bytes; dropped", id, length, need);
    return false;
}
inline cInGameHelper* helper() { return cInGameHelper::sharedClass(); }
inline const ROOMINFO* room() { return cGlobal::sharedClass()->getRoomInfo(); }
inline int mapKind() { return room() ? room()->mapKind : -1; }
inline int squareCount() {
    const stMapRgnInfo* map = CInGameData::getMapData();
    if (map && map->i64BlockCount > 0) return static_cast<int>(map->i64BlockCount < kMaxSquares ? map->i64BlockCount : kMaxSquares);
    return g_pObjBlock ? static_cast<int>(g_pObjBlock->size()) : 0;
}
inline int blocksPerSide() {
    const stMapRgnInfo* map = CInGameData::getMapData();
    return map ? map->iLineBlockCount : squareCount() / 4;
}
// A skill's effect delay from the server, in seconds: a value that is not finite or not positive
// is no delay, and one longer than a minute is a minute (the ms must fit an int).
constexpr float kMaxSkillDelaySeconds = 60.0f;
inline float boundedSkillSeconds(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f) return 0.0f;
    return seconds < kMaxSkillDelaySeconds ? seconds : kMaxSkillDelaySeconds;
}
inline bool onMap(int square) { return square >= 0 && square < squareCount(); }
inline CObjectBlock* squareOf(int square) {
    if (!g_pObjBlock || square < 0 || square >= static_cast<int>(g_pObjBlock->size())) return nullptr;
    return (*g_pObjBlock)[square];
}
inline CObjectPlayer* pieceOf(int slot) {
    if (slot < 0 || slot >= cInGameHelper::kSlots || !g_pObjPlayer) return nullptr;
    return g_pObjPlayer[slot];
}
// The slot of a server player when that player is in play with a piece, else -1.
inline int slotInPlay(int serverPnum) {
    const int slot = helper()->GetPNum_ByServPN(serverPnum);
    if (slot < 0 || slot >= cInGameHelper::kSlots) return -1;
    if (!helper()->CheckPlayer(slot, false) || !pieceOf(slot)) return -1;
    return slot;
}
inline CInGameSceneLink* sceneLink() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? data->getSceneGame() : nullptr;
}
// The match scene's map process as a variant's class, or null.
template <class T>
T* mapProcessAs() {
    CInGameSceneLink* link = sceneLink();
    return link ? dynamic_cast<T*>(link->getMapProcess()) : nullptr;
}
inline CStateMachine* sceneNode() { return dynamic_cast<CStateMachine*>(sceneLink()); }
inline bool invisibleProcess() {
    CInGameSceneLink* link = sceneLink();
    return link && link->getInVisibleProcess();
}
inline bool skillPresent(const ACTIVE_SKILL_INFO& skill) { return skill.iSkillUID >= 1; }
inline void banner(int delayMs, CStateMachine* sender, int slot, const ACTIVE_SKILL_INFO& skill, int argument = 1) {
    if (g_pObjBoard && slot >= 0) g_pObjBoard->BOARD_HUD_LUCKY_EFFECT(delayMs, sender, slot, skill, argument);
}

}  // namespace skillmsg
