// The lobby's messages about game watching, cheering and family: the watchable games, the cheer-up
// answers, the entry into a watched game and its end, and the family's state and invitations.
#include <cstring>
#include <memory>
#include <string>

#include "model/Family/cFamilyMemberInfo.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/EnterRoomInfo.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "wire/AnswerReaders.h"
#include "wire/NetProtocol.h"
#include "screens/Family/cFamilyHomeScene.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Family/cFamilyMemberListBar.h"
#include "screens/Family/cMyFamilyPopup.h"
#include "LobbyMessageReader.h"
#include "cLobbyScene.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "screens/Mission/cMissionPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/SocialRecords.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"

namespace {
// A list answer with this status is dropped before any game is stored, and the count of
// outstanding requests stays as it was.
constexpr uint8_t kObserveListIgnored = 12;
// Both the cheer-up answer and the end of a watched game use this value for success. Other results
// above zero are turned into a message for the player, and results of zero or below show no notice
// in the lobby.
constexpr int kResultSuccess = 31;
constexpr int kResultRoomEnded = 1189;
constexpr int kSlotGone = 2;
// Byte offset of the 64-bit key from the start of the game record. It is tied to the record's
// layout, so adding or resizing a field ahead of it moves the key.
constexpr int kUniqueKeyAt = 20;
constexpr int kInGameCheerUpPopupTag = 0x2000000 | 60;
constexpr int kInviteSize = static_cast<int>(sizeof(stFamInviteInfo));
constexpr int kObserveGameSize = static_cast<int>(sizeof(FRIEND_OBSERVE_GAME_INFO_RESULT));

cGlobal* global() { return cGlobal::sharedClass(); }
cSceneManager* scenes() { return cSceneManager::sharedClass(); }
SCENE currentScene() { return scenes()->getCurSceneID(); }

// The key starts at byte 20, which is not a multiple of 8, so it is copied out with memcpy and not
// read through an int64_t pointer that might be misaligned.
int64_t uniqueKeyOf(const FRIEND_OBSERVE_GAME_INFO_RESULT& game) {
    int64_t key = 0;
    std::memcpy(&key, reinterpret_cast<const char*>(&game) + kUniqueKeyAt, sizeof key);
    return key;
}

// Gives null unless the current scene is the match and its object really is a CSceneGame, so
// callers must test the result.
CSceneGame* runningMatch() {
    if (currentScene() != SCENE_INGAME) return nullptr;
    return dynamic_cast<CSceneGame*>(scenes()->GetSceneBase(SCENE_INGAME));
}

// Returns a string of its own, so a caller can keep it in a variable or pass its c_str() for the
// length of one call.
std::string resultText(int result) { return cUtil::GetStringForResultCode(result).c_str(); }
}  // namespace

// ---------------------------------------------------------------------------------------------
// Watchable games and cheer-ups

void cLobbyScene::RecvObserveList(char* data, int length) {
    LobbyMessageReader r(data, length);
    const uint8_t status = r.take<uint8_t>();
    const uint16_t n = r.take<uint16_t>();
    if (!r.ok()) return;
    if (status == kObserveListIgnored) return;
    // The count is itself part of the message, so it is compared with the body before the loop
    // starts. The list is therefore stored whole or not at all.
    if (!r.fits(n, kObserveGameSize)) {
        engine::log("lobby: watchable games list of %d entries does not fit its body", n);
        return;
    }
    cGlobal* g = global();
    for (int i = 0; i < n; ++i) {
        FRIEND_OBSERVE_GAME_INFO_RESULT game{};
        r.bytes(&game, kObserveGameSize);
        g->addObserveGameInfo(game);
    }
    // Several list requests can be in flight, and the UI waits for the last answer. With 3
    // outstanding, the first two answers leave 2 and 1 and return here; the third reads 1, stores
    // 0 and goes on to the refresh.
    const int outstanding = g->getSendFriendObserveListCount();
    g->setSendFriendObserveListCount(outstanding - 1);
    if (outstanding != 1) return;
    // The first round only refreshes the rows. Later rounds also switch the friend list's type, to
    // 2 when this answer held games and to 0 with a notice when it held none.
    if (g->getIsFirstSendFriendObserveList()) {
        updateFriendListAllObserveGameUi(false, false);
        g->setIsFirstSendFriendObserveList(false);
    } else if (n > 0) {
        setLobbyFriendListType(2);
        updateFriendListAllObserveGameUi(true, false);
    } else {
        setLobbyFriendListType(0);
        updateFriendListAllObserveGameUi(true, false);
        showNoObserveRoomNoti();
    }
}

// On success the same target may be held as a friend, as a searched family member and as a member
// of the own family, so each copy found is updated separately. On failure a running match shows
// the error on its HUD and ends the handling; otherwise the current scene decides what is shown.
void cLobbyScene::RecvCheerUpSent(char* data, int length) {
    CSC_SENT_CHEERUP_POINT answer;
    if (!readAnswer(answer, data, length)) return;
    const int64_t target = answer.n64Value[0];
    const int64_t sendTime = answer.n64Value[1];
    const int32_t points = static_cast<int32_t>(answer.nValue[0]);
    const int32_t result = static_cast<int32_t>(answer.nValue[1]);
    cGlobal* g = global();
    if (result == kResultSuccess) {
        // The target's new total is not read from the answer but worked out here by adding this
        // option value to each copy. With a raise of 5, a friend at 100 goes to 105. Handling the
        // same success twice would add it twice.
        const int64_t raise = g->GetOptionGroupValue(2, 7);
        if (cFriendInfo* f = g->getFriendInfo(target)) {
            f->setCheerupPointSendTime(sendTime);
            f->setPopularPoint(static_cast<int>(f->getPopularPoint() + raise));
            // Must follow setPopularPoint, because the rank entry takes the total that already
            // includes the raise.
            cUtil::addPopularPointRank(std::to_string(f->getUserUID()), f->getPopularPoint());
        }
        cFamilyManager* family = cFamilyManager::sharedClass();
        if (cFamilyMemberInfo* searched = family->getSearchMember(target)) {
            searched->setCheerupPointSendTime(sendTime);
            searched->setPopularPoint(searched->getPopularPoint() + raise);
            // The watch record carries its own copy of the points, so it is brought level with the
            // member whenever there is one.
            if (FRIEND_OBSERVE_GAME_INFO_RESULT* watch = searched->getObserveInfo())
                watch->i64WeeklyPopularPoint = searched->getPopularPoint();
        }
        if (cFamilyMemberInfo* member = family->getMemberData(target)) {
            member->setCheerupPointSendTime(sendTime);
            member->setPopularPoint(member->getPopularPoint() + raise);
            if (FRIEND_OBSERVE_GAME_INFO_RESULT* watch = member->getObserveInfo())
                watch->i64WeeklyPopularPoint = member->getPopularPoint();
            updateObserveInfo(member, sendTime, member->getPopularPoint());
        }
        // The player's own points are overwritten with the value from the answer, not counted up
        // or down locally.
        if (cPlayer* me = g->GetMyPlayerInfoInLobby()) me->GetUserInfo()->GiftCheerUpPoint = points;
        g->addSentCheearPoint(SEND_CHEERUP_POINT_LIST{target, sendTime});
    } else if (CSceneGame* match = runningMatch()) {
        match->ShowHudFailSendCheerup(target, result);
        match->removeChildByTag(kInGameCheerUpPopupTag);
        return;
    }
    const SCENE scene = currentScene();
    if (scene == SCENE_FAMILY_HOME && result == kResultSuccess) {
        // The family popup may be closed, or have no row for this target, by the time the answer
        // arrives; the animation is then left out.
        if (auto* mine = dynamic_cast<cMyFamilyPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cMyFamilyPopup::kTag)))
            if (cFamilyMemberListBar* row = mine->getMemberListBar(target)) row->playCheerAni();
    }
    if (scene == SCENE_LOBBY) {
        if (result == kResultSuccess) {
            playSendCheerUpPoint(target);
        } else if (result > 0) {
            // The game is removed before the list refresh below, so that refresh already works
            // without the ended room.
            if (result == kResultRoomEnded) g->removeObserveGameInfo(target);
            cUtil::ShowGuideNotice(resultText(result).c_str(), true, true);
            updateFriendListAllObserveGameUi(false, true);
        }
    }
}

// Both values are read before the check, so a message that is too short changes neither the points
// nor the reset time. Both are absolute values that replace the old ones.
void cLobbyScene::RecvOwnCheerUp(char* data, int length) {
    LobbyMessageReader r(data, length);
    const int32_t points = r.take<int32_t>();
    const int64_t resetTime = r.take<int64_t>();
    if (!r.ok()) return;
    cPlayer* me = global()->GetMyPlayerInfoInLobby();
    if (!me) return;
    me->GetUserInfo()->GiftCheerUpPoint = points;
    me->GetUserInfo()->GiftCheerUpNextResetTime = resetTime;
}

// Puts the send times of earlier cheer-ups back on the friends and family members they belong to.
// No points are raised here, unlike in RecvCheerUpSent.
void cLobbyScene::RecvSentCheerUps(char* data, int length) {
    LobbyMessageReader r(data, length);
    const uint16_t n = r.take<uint16_t>();
    if (!r.fits(n, static_cast<int>(sizeof(SEND_CHEERUP_POINT_LIST)))) {
        engine::log("lobby: sent cheer-up list of %d entries does not fit its body", n);
        return;
    }
    cGlobal* g = global();
    cFamilyManager* family = cFamilyManager::sharedClass();
    for (int i = 0; i < n; ++i) {
        // Each entry is read as two 64-bit values, UID first, while the size check above uses
        // sizeof the list record. If that record grows, the reads here must change with it.
        const int64_t uid = r.take<int64_t>();
        const int64_t time = r.take<int64_t>();
        g->addSentCheearPoint(SEND_CHEERUP_POINT_LIST{uid, time});
        if (cFriendInfo* f = g->getFriendInfo(uid)) f->setCheerupPointSendTime(time);
        if (cFamilyMemberInfo* searched = family->getSearchMember(uid)) searched->setCheerupPointSendTime(time);
        if (cFamilyMemberInfo* member = family->getMemberData(uid)) {
            member->setCheerupPointSendTime(time);
            updateObserveInfo(member, time, member->getPopularPoint());
        }
    }
    // One refresh after the loop covers all entries.
    RefreshFriendList();
}

// ---------------------------------------------------------------------------------------------
// Entering and leaving a watched game

void cLobbyScene::RecvEnterObserveRoom(char* data, int length) {
    if (currentScene() == SCENE_INGAME) return;  // the match scene takes it
    // The body is read in a fixed order: the room record, the watcher count, the UID of the
    // watched player, then a counted list of watchers.
    LobbyMessageReader r(data, length);
    auto info = std::make_unique<ENTERROOMINFO>();
    r.bytes(info.get(), static_cast<int>(sizeof(ENTERROOMINFO)));
    const int32_t watcherCount = r.take<int32_t>();
    const int64_t watchedUID = r.take<int64_t>();
    const uint16_t n = r.take<uint16_t>();
    if (!r.fits(n, kObserverRecordSize)) {
        engine::log("lobby: watched game entry of %d watchers does not fit its body", n);
        return;
    }
    cGlobal* g = global();
    // The watchers of an earlier game are dropped first, so the list holds just those sent with
    // this room.
    g->clearObserveUserList();
    for (int i = 0; i < n; ++i) {
        JOIN_OBSERVE_GAME_PLAYER_INFO watcher{};
        r.bytes(&watcher, kObserverRecordSize);
        g->addObserveUserInfo(watcher);
    }
    g->ClearChatList();
    g->setObserverValue(watcherCount);
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    if (!me) return;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    helper->InitMyPlayerInfoInGame();
    const int64_t masterUID = info->roomInfo.userUID;
    // Both stay -1 until a slot matches. If the master sits in slot 2 and the watched player in
    // slot 0, the loop ends with master 2 and watched 0; one player can be both. Slots that are
    // gone or have no UID are passed over.
    int master = -1;
    int watched = -1;
    for (int s = 0; s < 4; ++s) {
        if (info->playState[s][0] == kSlotGone || info->userInfo[s].userUID < 1) continue;
        if (info->userInfo[s].userUID == masterUID) master = s;
        if (info->userInfo[s].userUID == watchedUID) watched = s;
    }
    // Without a master among the occupied slots the entry is given up before the watching flag is
    // set or a scene change is asked for.
    if (master < 0) {
        g->setMasterPlayerUID(-1);
        return;
    }
    g->setWatchingObserveGame(true);
    g->setMasterPlayerUID(masterUID);
    if (ROOMINFO* room = g->getRoomInfo()) *room = info->roomInfo;
    if (stETC_ROOM_INFO* etc = g->getEtcRoomInfo()) *etc = info->stEtcRoomInfo;
    // A room whose Secret field is 0 counts as a multi match; any other value does not.
    g->setMatchModeMulti(info->roomInfo.Secret == 0);
    g->setSelectGameType(static_cast<char>(info->roomInfo.cTeamFlag));
    const int seedType = info->roomInfo.seedType;
    const int mapKind = info->roomInfo.mapKind;
    g->setSelectSeedType(seedType);
    g->setIsAutoMatching(false);
    g->setSelectMapKind(mapKind);
    // The other players are cleared before the scene receives the new room, so none of them
    // carries over from an earlier game.
    helper->ClearOtherPlayerInfo();
    helper->setNo1PosPNum(0);
    if (CSceneGame* game = dynamic_cast<CSceneGame*>(scenes()->GetSceneBase(SCENE_INGAME)))
        game->_setPlayerEnterRoomInfo(*info, watched);
    for (int s = 0; s < 4; ++s) {
        if (info->userInfo[s].userUID < 1) continue;
        // The loop runs over server slots, while the helper numbers players locally.
        // GetPNum_ByServPN translates the slot, and the player found is then given the server's
        // slot number.
        if (cPlayer* player = helper->GetPlayerInfo(helper->GetPNum_ByServPN(s))) player->SetPlayerNum(s);
    }
    const USERINFO* mine = me->GetUserInfo();
    const int exp = mine->exp;
    g->setBeforeExp(exp);
    if (info->roomInfo.cTeamFlag != 2) g->setAiPlayFlag(false);
    g->setIsFirstAcceptRoom(true);
    // Uses the map kind selected above, so it must come after setSelectMapKind. When the map pack
    // is missing the player gets the download message, and neither the loading scene nor the own
    // watcher entry follows.
    if (mapres::packs()->isNeedMapDownload(g->getSelectMapKind(false))) {
        MapResDownloadUI::showMessageBox_NeedMapResDownload();
        return;
    }
    if (runningMatch()) cNet::sharedClass()->SendCS_ASK_DONE_OBSERVE_LOAD();
    else scenes()->ChangeScene(SCENE_INGAMELOADING);
    g->setAutoJoinCount(0);
    // The player's own watcher entry is built locally and added after those from the message, with
    // the watcher count as its groupID.
    JOIN_OBSERVE_GAME_PLAYER_INFO self{};
    self.userUID = mine->userUID;
    self.groupID = watcherCount;
    std::memcpy(self.NickName, mine->NickName, sizeof self.NickName);
    // The copy fills the whole array, so the last byte is set to zero to end the name even when it
    // takes up all the space.
    self.NickName[sizeof self.NickName - 1] = '\0';
    g->addObserveUserInfo(self);
    const int spointExp = mine->sendSPointExp;
    const int tickets = mine->characterTicketCount;
    // Keeps the social points and tickets as they stood when watching began.
    g->setBeginObserveSPointExp(spointExp);
    g->setBeginObserveTicketCount(tickets);
}

// Ends the watching state whatever the result was, and goes back to the lobby only from the match
// or its loading scene.
void cLobbyScene::RecvObserveEnded(char* data, int length) {
    LobbyMessageReader r(data, length);
    FRIEND_OBSERVE_GAME_INFO_RESULT game{};
    r.bytes(&game, kObserveGameSize);
    const int32_t result = r.take<int32_t>();
    if (!r.ok()) return;
    cGlobal* g = global();
    // The entry info has to be read here because it is cleared further down. For observerKind 0
    // the game in the message updates the list: a key of zero or less removes the user's entry, a
    // positive one adds the game.
    if (g->getEnterObserveRoomInfo()->observerKind == 0) {
        if (uniqueKeyOf(game) <= 0) g->removeObserveGameInfo(game.i64UserUID);
        else g->addObserveGameInfo(game);
    }
    const SCENE scene = currentScene();
    // The scene is read once, so the choice of notice and the later scene change rest on the same
    // answer.
    const bool inMatch = scene == SCENE_INGAMELOADING || scene == SCENE_INGAME;
    if (result > 0 && result != kResultSuccess) {
        const std::string text = resultText(result);
        if (inMatch) cUtil::ShowGuideNotice(text.c_str(), 4, true, true);
        else cUtil::ShowGuideNotice(text.c_str(), true, true);
    }
    g->setWatchingObserveGame(false);
    g->setCheatObserveInfo("");
    g->setMasterPlayerUID(-1);
    g->clearEnterObserveRoomInfo();
    updateFriendListAllObserveGameUi(false, true);
    if (inMatch) scenes()->ChangeScene(SCENE_LOBBY);
}

// ---------------------------------------------------------------------------------------------
// Family

void cLobbyScene::RecvFamilyNotice(char* data, int length) {
    LobbyMessageReader r(data, length);
    const int32_t kind = r.take<int32_t>();
    if (!r.ok()) return;
    cFamilyManager::sharedClass()->showFamilyNoticePopup(kind);
    constexpr int kNoticeReject = 2;  // FM_NOTI_REJECT
    // The family home is on screen only in its own scene, so its status is redrawn there and
    // nowhere else.
    if (kind == kNoticeReject && currentScene() == SCENE_FAMILY_HOME)
        if (auto* home = dynamic_cast<cFamilyHomeScene*>(scenes()->GetSceneBase(SCENE_FAMILY_HOME))) home->updateFamilyStatusUI();
}

void cLobbyScene::RecvFamilyState(char* data, int length) {
    LobbyMessageReader r(data, length);
    USER_FAMILY_INFO info{};
    r.bytes(&info, static_cast<int>(sizeof info));
    if (!r.ok()) return;
    cFamilyManager* family = cFamilyManager::sharedClass();
    // Copied out before setUserInfo replaces the record; read afterwards, the comparison below
    // could not see a change.
    const int32_t before = family->getUserInfo().FamStatus;
    const int32_t after = info.FamStatus;
    family->setUserInfo(info);
    // Acts only on a change into one of these states. Going from 1 to 4 clears the family data and
    // the chat button, while a repeated 4 clears nothing.
    if (after != before && (after == 3 || after == 4 || after == 5)) {
        family->clearFamilyManager();
        family->removeFamilyChatBtn();
        if (currentScene() == SCENE_LOBBY) UpdateFamilyEmblem();
    }
    family->showFamilyNoticePopup();
    // A member's open mission popup shows its tab again from the tab's first mission.
    if (family->isFamilyMember())
        if (auto* missions = dynamic_cast<cMissionPopup*>(
                cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cMissionPopup)))
            missions->updateTab(missions->getSelectTab(), missions->getTabSequence());
}

void cLobbyScene::RecvFamilyInvite(char* data, int length) {
    LobbyMessageReader r(data, length);
    stFamInviteInfo invite{};
    r.bytes(&invite, kInviteSize);
    if (!r.ok()) return;
    cFamilyManager* family = cFamilyManager::sharedClass();
    // The list is changed first and the bubble refreshed after it, so the bubble reflects the new
    // invitation.
    family->replaceFamilyInviteListData(invite);
    family->RefreshFamilyInviteBubble();
}

void cLobbyScene::RecvFamilyInviteList(char* data, int length) {
    LobbyMessageReader r(data, length);
    const uint16_t n = r.take<uint16_t>();
    if (!r.fits(n, kInviteSize)) {
        engine::log("lobby: family invitation list of %d entries does not fit its body", n);
        return;
    }
    cFamilyManager* family = cFamilyManager::sharedClass();
    // The message replaces the whole list, so old invitations go first. This happens only after
    // the size check, so a body that does not fit leaves the old list in place.
    family->getRecvInviteList()->clear();
    const int64_t now = global()->getServerTime();
    for (int i = 0; i < n; ++i) {
        stFamInviteInfo invite{};
        r.bytes(&invite, kInviteSize);
        // An invitation must end later than the server's present time. With now at 1000, one
        // ending at 1000 is left out and one ending at 1001 is kept.
        if (invite.EndDateTime > now) family->replaceFamilyInviteListData(invite);
    }
    // Also covers a list whose entries had all expired: with nothing left to show, an open list
    // popup is closed.
    if (family->getRecvInviteList()->empty())
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_FamilyInviteListPopup);
    family->RefreshFamilyInviteBubble();
}

// Takes out a single invitation by its family id and leaves the others alone, in contrast to the
// full list message.
void cLobbyScene::RecvFamilyInviteDeleted(char* data, int length) {
    LobbyMessageReader r(data, length);
    const int64_t famId = r.take<int64_t>();
    if (!r.ok()) return;
    cFamilyManager* family = cFamilyManager::sharedClass();
    family->DeleteFamilyInviteListData(famId);
    family->RefreshFamilyInviteBubble();
}
