/*
 * Passes buff list and buff update messages to the buff system manager, then refreshes what
 * depends on them: notices, missions and the room's item buttons. Two further buff messages are
 * logged, and other ids are ignored.
 */
#include "Scene/Event/cBuffListPopup.h"

#include "Net/NetProtocol.h"
#include "Scene/Room/cRoomItemScene.h"
#include "Scene/Room/cRoomScene.h"
#include "Scene/cSceneManager.h"
#include "Util/Mission/cBuffSystemManager.h"
#include "Util/Mission/cMissionManager.h"
#include "Util/cStringTable.h"
#include "engine/Log.h"

namespace {
std::string text(const char* key) { return cStringTable::sharedClass()->getText(key).str(); }

void receiveList(const char* body, int length) {
    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    // A list that is not accepted returns here and keeps the pending notice kind for the next one.
    if (!buffs->ReceiveBuffList(body, length)) return;
    if (buffs->getPendingNoticeKind() == 1) buffs->ShowBuffNotiPopup(text("v59_1052").c_str(), true, true);
    // Cleared after any accepted list, so one pending kind gives at most one notice.
    buffs->setPendingNoticeKind(0);
    cMissionManager::sharedClass()->updateMissionSystem(std::set<int64_t>(), false);
}

void receiveUpdate(const char* body, int length) {
    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    // Starts false and is filled in through the pointer; it decides whether the notice appears and
    // the buy popup goes away.
    bool extended = false;
    if (!buffs->ReceiveBuffUpdate(body, length, &extended)) return;
    if (extended) {
        buffs->ShowBuffNotiPopup(text("v59_1347").c_str(), true, true);
        cBuffSystemManager::RemoveBuffBuyPopup();
    }
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (scenes->getCurSceneID() != SCENE_ROOM) return;
    // A failed cast gives null, which skips the button refresh.
    auto* room = dynamic_cast<cRoomScene*>(scenes->GetSceneBase(SCENE_ROOM));
    if (cRoomItemScene* items = room ? room->getRoomItemScene() : nullptr) {
        items->updateMagicItemButton();
        items->UpdateGoldCard();
    }
}
}  // namespace

void cBuffListPopup::OnReceive(int id, char* body, int length) {
    switch (id) {
    case netid::CSC_BUFF_LIST: receiveList(body, length); return;
    case netid::CSC_BUFF_UPDATE: receiveUpdate(body, length); return;
    case netid::SC_BUFF_REWARD_EFFECT:
    case netid::SC_BUFF_BY_ITEM:
        engine::log("cBuffListPopup: message %d (%d body bytes) not handled: the buff list is not built", id, length);
        return;
    default:
        return;
    }
}
