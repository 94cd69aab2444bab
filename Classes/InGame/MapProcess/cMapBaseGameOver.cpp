// The end of a match: the ending effect and popups, then the result screen.
#include "InGame/MapProcess/cMapBase.h"
#include "Util/Account/GlobalRecords.h"
#include "Util/Account/cGlobal.h"

// Kinds 8 to 13 and 15 to 17 count; 14 lies in the gap and gives false, as does a missing room.
// The game-over handlers use the answer to choose between the 500 ms and 4000 ms effect delays, so
// changing a range also changes that timing.
bool cMapBase::IsBankruptcyMapKind() {
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    if (!room) return false;
    int kind = room->mapKind;
    return (kind >= 8 && kind <= 13) || (kind >= 15 && kind <= 17);
}

void cMapBase::INGAME_GAMEOVER_EFFECT(int delayMs, CStateMachine* sender) {
    // The game-over handlers call this with their chosen delay and the map process as sender, so
    // the ending starts from a posted message, after the handler has stored its record.
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_GAMEOVER_EFFECT);
}

void cMapBase::INGAME_GAMEOVER(int delayMs, CStateMachine* sender) {
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_GAMEOVER);
}

engine::Node* cMapBase::createResultPopup() {
    return nullptr;
}

engine::Node* cMapBase::createObserveResultPopup() {
    return nullptr;
}

bool cMapBase::checkWin(CSceneGame*, const ROOMINFO*) {
    return false;
}

std::string cMapBase::getMultisceneName(int, CSceneGame*, bool) {
    return {};
}

void cMapBase::createGameOverResultPopup(CSceneGame*, const ROOMINFO*, const std::string&, bool) {}

float cMapBase::createPopupEffect(CSceneGame*, const ROOMINFO*, bool) {
    return 0.0f;
}
