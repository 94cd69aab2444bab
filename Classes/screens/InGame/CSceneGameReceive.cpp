// The match scene's server messages, stop and resume, reconnect hooks and the Back key.
#include <algorithm>
#include <cstring>
#include <memory>

#include "screens/InGame/Board/CObjectBoard.h"
#include "CCZqPopupX.h"
#include "CSceneGame.h"
#include "CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "screens/InGame/Popup/WatchingPopups.h"
#include "screens/InGame/Result/cResult.h"
#include "cInGameHelper.h"
#include "wire/NetProtocol.h"
#include "client/cNet.h"
#include "screens/Room/cRoomScene.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "engine/Log.h"

namespace {


// Copies a T out of the body only if it lies wholly inside; on false, out is untouched. The size
// test comes before the subtraction, so the limit cannot go negative. A 4-byte value at offset 12
// fits a body of 16 bytes but not one of 15. The copy also makes unaligned offsets harmless.
template <class T>
bool readAt(const char* body, int length, int offset, T* out) {
    if (offset < 0 || length < 0 || static_cast<size_t>(length) < sizeof(T) ||
        offset > length - static_cast<int>(sizeof(T)))
        return false;
    std::memcpy(out, body + offset, sizeof(T));
    return true;
}

}  // namespace

// Parses four fixed fields, then the text at offset 20, then two values right behind it. With a
// length of 5 the values start at 25 and 29 and the body needs 33 bytes. On false some fields may
// already be filled, so the caller must drop the record.
bool CSC_CHATDATA::read(const char* body, int bodyLength) {
    if (!body || !readAt(body, bodyLength, 0, &roomNum) || !readAt(body, bodyLength, 4, &senderUID) ||
        !readAt(body, bodyLength, 12, &chatType) || !readAt(body, bodyLength, 16, &length)) {
        engine::log("CSceneGame: chat record too short (%d bytes)", bodyLength);
        return false;
    }
    // The two values after the text must fit too: 28 + n bytes in all.
    if (length < 0 || length > kMaxText || 28 + length > bodyLength) {
        engine::log("CSceneGame: chat text length %d does not fit a body of %d bytes", length, bodyLength);
        return false;
    }
    // The text points into the message body and is not copied: it is valid only as long as the
    // body is. Its end is given by length, not by a terminator.
    text = body + 20;
    // These two results need no test, because the length check above already proved that both
    // values fit.
    readAt(body, bodyLength, 20 + length, &valueA);
    readAt(body, bodyLength, 24 + length, &valueB);
    return true;
}

// The map process sees each message first, even one with null data, and the scene then handles its
// own ids. In a scripted match the auto-play message is dropped before either sees it.
void CSceneGame::OnReceive(int id, char* data, int length) {
    const bool scripted = CScriptMgr::sharedClass()->GetUseInGameScript();
    if (scripted && id == netid::SC_AUTOPLAY) return;
    if (cMapBase* process = getMapProcess()) process->OnReceive(id, data, length);
    if (!data || length < 0) return;
    const char* body = data;
    const int bodyLength = length;
    switch (id) {
    case netid::SC_GAME_START:
    case netid::SC_REENTER_ROOM: {
        // A short record is ignored as a whole. A longer one is accepted and its extra bytes are
        // not read.
        if (bodyLength < static_cast<int>(sizeof(ENTERROOMINFO))) {
            engine::log("CSceneGame: game-start record of %d bytes ignored", bodyLength);
            return;
        }
        auto info = std::make_unique<ENTERROOMINFO>();
        std::memcpy(info.get(), body, sizeof(ENTERROOMINFO));
        if (id == netid::SC_GAME_START)
            ReceiveEnterRoom(*info);
        else
            ReceiveReEnterRoom(*info);
        return;
    }
    case netid::CSC_CHATDATA:
        ReceiveChat(body, bodyLength);
        return;
    case netid::CSC_OBSERVER_LIST:
        ReceiveObserverList(body, bodyLength);
        return;
    case netid::CSC_ACCEPT_ENTER_OBSERVE_ROOM:
        if (cSceneManager::sharedClass()->getCurSceneID() == SCENE_INGAME) ReceiveObserveAccepted(body, bodyLength);
        return;
    default:
        // In a scripted match each id without a case above stops the script's current process.
        // Chat, observer and game-start messages return earlier and do not.
        if (scripted && g_pScriptSystem) g_pScriptSystem->StopProcess();
        return;
    }
}

// Drops chat for another room, then goes by the current scene: the match shows it on the board,
// the room scene keeps it as a line, and other scenes ignore it.
void CSceneGame::ReceiveChat(const char* body, int bodyLength) {
    CSC_CHATDATA chat;
    if (!chat.read(body, bodyLength)) return;
    cGlobal* global = cGlobal::sharedClass();
    const ROOMINFO* room = global->getRoomInfo();
    if (!room || chat.roomNum != room->RoomNum) return;
    const SCENE current = cSceneManager::sharedClass()->getCurSceneID();
    std::string text(chat.text, static_cast<size_t>(chat.length));
    if (current == SCENE_INGAME) {
        CObjectBoard* shown = g_pObjBoard;
        if (!shown) return;
        // Types 1 and 3 go out with the sender's id, so someone without a seat can send them.
        // Types 0 and 2 need a seat and are dropped below when none is found.
        if (chat.chatType == 1 || chat.chatType == 3) {
            shown->BOARD_ALARM_CHAT(0, this, chat.senderUID, cutUtf8(text, kChatShownChars), chat.valueA, chat.valueB,
                                    chat.chatType);
            return;
        }
        int slot = -1;
        for (int s = 0; s < 4; ++s) {
            const cPlayer* player = cInGameHelper::sharedClass()->GetPlayerInfo(s);
            // The test for a positive sender keeps an id of 0 from matching a player record whose
            // id is also 0.
            if (player && player->GetUserInfo()->userUID == chat.senderUID && chat.senderUID > 0) slot = s;
        }
        if (slot < 0) return;
        if (chat.chatType == 0)
            shown->BOARD_ALARM_EMOTICON(0, this, slot, chat.text, chat.length, chat.chatType);
        else if (chat.chatType == 2)
            shown->BOARD_ALARM_BLOCK_RECOME(0, this, slot, chat.text, chat.length, chat.chatType);
        return;
    }
    if (current == SCENE_ROOM && !text.empty()) {
        // The room scene keeps the line: the sender's seat shows it as a balloon, the room's chat
        // log records it with the sender's name, and an open chat window appends it.
        auto* roomScene = dynamic_cast<cRoomScene*>(cSceneManager::sharedClass()->getCurScene());
        if (!roomScene) return;
        const cPlayer* me = global->GetMyPlayerInfoInLobby();
        const bool mine = me && me->GetUserInfo()->userUID == chat.senderUID;
        // My own card comes from my local record; for other senders the message carries it in
        // valueA.
        const int card = mine ? me->GetUserInfo()->stCharInfo.itemInfoUID : chat.valueA;
        roomScene->SetChatMsg(chat.senderUID, cutUtf8(text, kChatShownChars), card, chat.chatType);
    }
}

// The body is a 16-bit count followed by records of fixed size from offset 2. The size is checked
// before the old list is cleared, so a short message leaves that list as it was.
void CSceneGame::ReceiveObserverList(const char* body, int bodyLength) {
    uint16_t count = 0;
    if (!readAt(body, bodyLength, 0, &count) || 2 + static_cast<int>(count) * kObserverRecordSize > bodyLength) {
        engine::log("CSceneGame: observer list of %d bytes ignored", bodyLength);
        return;
    }
    cGlobal* global = cGlobal::sharedClass();
    global->clearObserveUserList();
    for (int i = 0; i < count; ++i) {
        // Records are stepped by their size in the message, but only as many bytes are copied as
        // the struct can hold. If the struct is the larger one, its remaining bytes stay zero.
        JOIN_OBSERVE_GAME_PLAYER_INFO record{};
        std::memcpy(&record, body + 2 + i * kObserverRecordSize,
                    std::min<size_t>(sizeof record, static_cast<size_t>(kObserverRecordSize)));
        global->addObserveUserInfo(record);
    }
    // The first HUD shows how many watch.
    if (CObjectBoard* shown = g_pObjBoard)
        if (CUIHud* first = shown->getUIHud(0)) first->setHudObserverUserCount();
}

// ---- stop and resume ----

void CSceneGame::StopScene() {
    // A scripted match needs no step of its own: its script advances only with frames, which do
    // not run while the application is stopped, and its telegrams wait in the paused messenger.
    if (!CScriptMgr::sharedClass()->GetUseInGameScript()) {
        cMapBase* process = getMapProcess();
        CObjectBoard* shown = g_pObjBoard;
        const cPlayer* me = cInGameHelper::sharedClass()->GetMyPlayerInfoInGame();
        // Past the turn-order pick the server keeps playing for a stopped app.
        if (process && me && process->getTurnState() > TURN_STATE_DECISION_PLAY_TURN &&
            !(shown && shown->getPreventAutoPlay())) {
            // Marks that auto-play was requested for this stop. ResumeScene reads the mark to
            // decide whether the match state must be fetched again.
            m_stopScene = true;
            process->NET_AUTOPLAY(0, this, me->GetPlayerNum(), 2);
            if (shown) shown->BOARD_INVISIBLE_DICE_BTN(0, this);
            m_invisibleProcess = true;
        }
        if (shown) shown->BOARD_DEFAULT_FOCUS(0, this);
    }
    // The messenger pauses on every stop, also in a scripted match or before the turns begin.
    if (m_messenger) m_messenger->pause();
}

void CSceneGame::ResumeScene() {
    // A refresh is requested only if StopScene had handed my turns to auto-play. The mark is
    // cleared first, so a second resume does not ask again.
    if (m_stopScene) {
        m_stopScene = false;
        if (!CScriptMgr::sharedClass()->GetUseInGameScript()) {
            m_invisibleProcess = true;
            cNet::sharedClass()->SendCS_INGAME_REFRESH();
        }
    }
    // Every stop paused the messenger, with or without auto-play: every resume lets it run.
    if (m_messenger) m_messenger->resume();
}

// ---- reconnect ----

void CSceneGame::OnReconnectBeforeProcess() {
    // Stays set until OnReconnectAfterProcess clears it.
    m_reconnecting = true;
    if (CObjectBoard* shown = g_pObjBoard) shown->BOARD_INVISIBLE_DICE_BTN(0, this);
    // A shown result screen must not leave the room on its close timer while the connection is rebuilt.
    engine::Node* shown = getChildByFrontBitTag(0x400000);
    // A result screen loses only its close timer, while a plain popup loses all its scheduled
    // callbacks.
    if (auto* result = dynamic_cast<cResult*>(shown)) result->unscheduleCloseTimer();
    else if (auto* popup = dynamic_cast<CCZqPopupX*>(shown)) popup->unscheduleAllCallbacks();
    removeChildByFrontBitTag(0x2000000);
}

void CSceneGame::OnReconnectAfterProcess() {
    m_reconnecting = false;
    cGlobal* global = cGlobal::sharedClass();
    const ROOMINFO* room = global->getRoomInfo();
    // A map kind of -1 means there is no match to return to: the match scene changes to the lobby,
    // and no auto-play request is sent.
    if (room && room->mapKind == -1) {
        if (cSceneManager::sharedClass()->getCurSceneID() == SCENE_INGAME)
            cSceneManager::sharedClass()->ChangeScene(SCENE_LOBBY);
        return;
    }
    cPlayer* me = cInGameHelper::sharedClass()->GetMyPlayerInfoInGame();
    // My turns go to auto-play unless the server already plays them so.
    if (!me || me->GetAutoPlay() == 2) return;
    cNet::sharedClass()->SendCS_AUTOPLAY(me->GetUserInfo()->UNum, me->GetPlayerNum(), 2);
}

// ---- Back key ----

void CSceneGame::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    (void)event;
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK) return;
    // While one of these children exists, Back does nothing here. The option layer below blocks it
    // only while visible, since it may exist hidden.
    for (int tag : {0x2000029, 0x8002A, 0x4002B, 0x4002D})
        if (getChildByTag(tag)) return;
    if (engine::Node* option = getChildByTag(0x2000000))
        if (option->isVisible()) return;
    if (cSceneManager::sharedClass()->getCurSceneID() != SCENE_INGAME) return;
    // A watcher gets the leave question instead of the notice. The previous one is removed first,
    // so pressing Back repeatedly keeps a single popup.
    if (cGlobal::sharedClass()->getWatchingObserveGame()) {
        removeChildWithZorderTag(INGAME_POPUP_LAYER_HUD, CObserveGameLeaveRoomPopup::kKind);
        if (CObserveGameLeaveRoomPopup* leave = CObserveGameLeaveRoomPopup::node())
            addChildWithZorderTag(leave, INGAME_POPUP_LAYER_HUD, CObserveGameLeaveRoomPopup::kKind);
        return;
    }
    // If this box is open, Back only closes it; the notice needs another press.
    if (engine::Node* box = getChildByTag(0x1000000C)) {
        box->removeFromParent();
        return;
    }
    // Removing the old notice makes a repeated Back start the three seconds anew instead of
    // stacking notices.
    removeChildWithTag(ZORDER_SCRIPT | tagSCENE_BACK_NOTICE);
    CCZqPopupX* notice = CCZqPopupX::simplePopup("spr/pop_notice.zqspr", "alert1", false);
    if (!notice) return;
    addChildWithZorderTag(notice, ZORDER_SCRIPT, tagSCENE_BACK_NOTICE);
    notice->timeToSayGoodbye(3.0f, nullptr);
}
