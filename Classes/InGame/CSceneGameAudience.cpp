// The match's audience messages: likes received by players (8210) and an observer leaving (8215).
#include <algorithm>
#include <cstring>

#include "InGame/Board/CObjectBoard.h"
#include "InGame/CSceneGame.h"
#include "InGame/CUIHud.h"
#include "InGame/cInGameHelper.h"
#include "Scene/cSceneManager.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cPlayer.h"
#include "Util/StringUtil.h"
#include "Util/cSoundManager.h"
#include "Util/cStringTable.h"
#include "engine/Log.h"

namespace {

constexpr int kSenderBytes = 65;
constexpr int kCheerUpRecordBytes = 12;

// The board keeps the HUDs; without a board, the scene's child of the HUD tag.
CUIHud* hudOfSlot(CSceneGame* scene, int slot) {
    // A board without a HUD for this slot also falls through to the child lookup.
    if (g_pObjBoard)
        if (CUIHud* hud = g_pObjBoard->getUIHud(slot)) return hud;
    // Null when there is no such child or it is of another type, so callers test the result.
    return dynamic_cast<CUIHud*>(scene->getChildByTag(CUIHud::kHudTagBase | slot));
}

}  // namespace

// Body: 65-byte sender nickname; u16 count; count × {int32 server player, int32 likes, 4 bytes}.
void CSceneGame::ReceiveCheerUpPoint(const char* body, int bodyLength) {
    uint16_t count = 0;
    // The nickname and the count need 67 bytes before either can be read.
    if (!body || bodyLength < kSenderBytes + 2) {
        engine::log("CSceneGame: received-likes message of %d bytes ignored", bodyLength);
        return;
    }
    std::memcpy(&count, body + kSenderBytes, sizeof count);
    // Three records need 65 + 2 + 36 = 103 bytes. The list is checked as a whole before any HUD is
    // touched; a longer body is accepted.
    if (kSenderBytes + 2 + static_cast<int>(count) * kCheerUpRecordBytes > bodyLength) {
        engine::log("CSceneGame: received-likes message lists %u records in %d bytes; ignored", count, bodyLength);
        return;
    }
    // The extra zero byte ends the name even when all 65 bytes are used.
    char sender[kSenderBytes + 1] = {};
    std::memcpy(sender, body, kSenderBytes);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    for (int i = 0; i < count; ++i) {
        const char* record = body + kSenderBytes + 2 + i * kCheerUpRecordBytes;
        int32_t serverPNum = 0, likes = 0;
        // Records start at odd offsets such as 67, so the fields are copied out instead of read
        // through a pointer.
        std::memcpy(&serverPNum, record, 4);
        std::memcpy(&likes, record + 4, 4);
        const int slot = helper->GetPNum_ByServPN(serverPNum);
        // A record whose player fails the check is skipped, and the rest are still handled.
        if (!helper->CheckPlayer(slot, true)) continue;
        CUIHud* hud = hudOfSlot(this, slot);
        if (!hud) continue;
        hud->setPopularPoint(likes);
        // The sender's name is passed on only when the message has a single record; with several,
        // each HUD is refreshed and its received list cleared.
        if (count == 1) {
            hud->addRecvPopularPointContainer(sender);
        } else {
            hud->setHudPopularPoint();
            hud->clearRecvPopularPointContainer();
        }
    }
}

// Body: int32, then the leaving observer's int64 user id.
void CSceneGame::ReceiveObserverExit(const char* body, int bodyLength) {
    int64_t uid = 0;
    // Four bytes that are not read here, then the eight of the user id.
    if (!body || bodyLength < 12) {
        engine::log("CSceneGame: observer-exit message of %d bytes ignored", bodyLength);
        return;
    }
    std::memcpy(&uid, body + 4, sizeof uid);
    cGlobal* global = cGlobal::sharedClass();
    const USERINFO* me = global->GetMyPlayerInfoInLobby() ? global->GetMyPlayerInfoInLobby()->GetUserInfo() : nullptr;
    // The one leaving is this device's own user: go to the lobby, drop the observing state and
    // skip the list update below.
    if (me && me->userUID == uid) {
        cSceneManager::sharedClass()->ChangeScene(SCENE_LOBBY);
        cSoundManager::sharedClass()->StopSE();
        global->setWatchingObserveGame(false);
        global->setReconnected(false);
        global->clearObserveUserList();
        global->clearEnterObserveRoomInfo();
        return;
    }
    // The removal comes first, so that the HUD refresh and the count below no longer include this
    // observer.
    global->removeObserveUserInfo(uid);
    if (CUIHud* hud = hudOfSlot(this, 0)) hud->setHudObserverUserCount();
    // No observers remain, so a chat line is added.
    if (global->getObserverUserCount() == 0) {
        const std::string line = cStringTable::sharedClass()->getText("v62_1089").c_str();
        global->addChat(8, false, "", line, "", -1, 0, eCHAT_MSG_TYPE_SECOND);
    }
}
