// The family home's room answers: a character's colour, users entering, moving and leaving,
// and the family chat lines.
#include <cstring>

#include "screens/Chat/cChatUiPopup.h"
#include "FamilyHomeLists.h"
#include "screens/Family/cFamilyHomeScene.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/OptionGroupCodes.h"
#include "model/cOption.h"
#include "engine/Log.h"

namespace {
constexpr int kNoticeKindStart = 10;  // FAM_CHAT_NOTICE_START: system lines without a sender
}

// int32 result, int64 user, int32 colour index.
void cFamilyHomeScene::OnFAM_MEMBER_COLOR(char* body, int length) {
    if (!resultOk(body)) return;
    // Result 4, user 8 and colour 4 bytes make 16. Only the result may be read before this test.
    if (length < 16) {
        engine::logError("family colour: body of %d bytes", length);
        return;
    }
    if (!isCurrent()) return;
    int64_t uid = 0;
    int32_t colour = 0;
    std::memcpy(&uid, body + 4, 8);
    std::memcpy(&colour, body + 12, 4);
    stFAM_HOME_PLAYER_INFO* record = cFamilyManager::sharedClass()->getPlayerInfoInHome(uid);
    if (!record) return;
    // The record is changed before the figure, so the colour is kept even if no figure stands at
    // that slot. A user without a record in this home is ignored.
    record->ColorIndex = colour;
    if (cFamilyPlayer* player = getFamilyPlayerByPlayerIndex(record->slotIndex)) player->changePlayerColor(colour);
}

// Handles both a full list and single arrivals. A full list empties the manager's players first,
// stores the new ones and redraws the room as a whole; arrivals are added to those already there
// and brought in one by one.
void cFamilyHomeScene::OnFAM_HOME_ENTER_LIST(char* body, int length) {
    if (!isCurrent()) return;
    CSC_FAM_HOME_ENTER_LIST msg;
    if (!msg.Get(body, length)) {
        engine::logError("family home entries: unreadable body of %d bytes", length);
        return;
    }
    cFamilyManager* family = cFamilyManager::sharedClass();
    const bool all = msg.isAllList();
    if (all) family->clearPlayerListInHome();
    stFAM_HOME_PLAYER_INFO record{};
    for (int i = 0; msg.GetAt(i, &record); ++i) family->enterPlayerAtHome(record);
    if (all) {
        updateFamilyHomePlayer();
        // Colours are assigned last, when all players of the full list are stored and the room has
        // been updated.
        family->assignPlayerColorForRandom();
        return;
    }
    // A second pass, run after all arrivals are stored. It hands over the manager's own record,
    // not the local one, which the next GetAt overwrites.
    for (int i = 0; msg.GetAt(i, &record); ++i)
        if (stFAM_HOME_PLAYER_INFO* stored = family->getPlayerInfoInHome(record.userUID)) enterFamilyPlayer(stored, true);
}

// int32 result, int64 user, int16 x, int16 y. A refused move opens the move gate again.
void cFamilyHomeScene::OnFAM_HOME_MOVE(char* body, int length) {
    if (!resultOk(body)) {
        // Placed before the scene test, so a refusal reaches the room layer whenever there is one.
        if (cFamilyHomeBackground* layer = room()) layer->revertRequestInterval();
        return;
    }
    // Two 16-bit coordinates at bytes 12 and 14 end the body at 16.
    if (length < 16) {
        engine::logError("family move: body of %d bytes", length);
        return;
    }
    if (!isCurrent()) return;
    int64_t uid = 0;
    int16_t x = 0;
    int16_t y = 0;
    std::memcpy(&uid, body + 4, 8);
    std::memcpy(&x, body + 12, 2);
    std::memcpy(&y, body + 14, 2);
    stFAM_HOME_PLAYER_INFO* record = cFamilyManager::sharedClass()->getPlayerInfoInHome(uid);
    if (!record) return;
    movePlayerPos(record, x, y);
    const cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    // Only the user's own position goes into the options; other players' moves are just shown.
    if (me && me->GetUserInfo()->userUID == uid)
        if (cOption* option = cGlobal::sharedClass()->getOption()) option->setFamilyHomePlayerPos(x, y);
}

void cFamilyHomeScene::OnFAM_HOME_EXIT_LIST(char* body, int length) {
    if (!isCurrent()) return;
    CSC_FAM_HOME_EXIT_LIST msg;
    if (!msg.Get(body, length)) engine::logError("family home exits: unreadable body of %d bytes", length);
    UNION_INT64 id{};
    for (int i = 0; msg.GetAt(i, &id); ++i) {
        // The figure leaves first, while the manager still holds the player's record; the record
        // is dropped after it.
        exitFamilyPlayer(id.n64);
        cFamilyManager::sharedClass()->exitPlayerAtHome(id.n64);
    }
}

// Lines without a sender (below the notices), without a time or older than the keeping time
// (option (1, 18) hours) are skipped, and a line already listed is not listed again.
void cFamilyHomeScene::OnFAM_CHAT_LIST(char* body, int length) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    // The lines are stored whichever scene is showing, so only the lack of any scene stops the
    // handler.
    if (!scenes->getCurScene()) return;
    CSC_FAM_CHAT_LIST msg;
    if (!msg.Get(body, length)) engine::logError("family chat lines: unreadable body of %d bytes", length);
    cGlobal* g = cGlobal::sharedClass();
    cFamilyManager* family = cFamilyManager::sharedClass();
    const int64_t now = g->getServerTime();
    // Hours become seconds, the unit the age is compared in: an option value of 24 gives 86400.
    const int64_t keep = g->GetOptionGroupValue(1, OPT_FAMILY_ChatSaveHour) * 3600;
    stSC_FAM_CHAT_LIST record{};
    for (int i = 0; msg.GetAt(i, &record); ++i) {
        const int64_t at = record.chatDT;
        if (record.ChatKind < kNoticeKindStart && record.userUID < 1) continue;
        if (at < 1 || now - at / 1000 > keep) continue;
        stFAMILY_CHAT_LIST_DATA line;
        family->makeChatData(line, record);
        if (!family->checkHaveSameChatData(line)) continue;  // true while no equal line is listed
        family->getFamilyChatList().push_back(line);
        if (cChatUiPopup* chat = cChatUiPopup::get()) chat->AddChat(4);
        if (isCurrent()) showFamilyHomePlayerChatBalloon(&line);
    }
    // Lines are appended as they arrive, so the list is in order only after this sort. It has to
    // come before the last message is shown in the lobby.
    family->sortChatList();
    family->updateAllFamilyChatBtn();
    if (scenes->getCurSceneID() == SCENE_LOBBY) family->showFamilyChatLastMsg();
}
