// What the room's messages keep in the client state and hand to neighbours: the chat-report
// time, the personality-test reward box, the compensation flag, the own family's member list
// and the back-navigation list when a room is left during a visit elsewhere.
#include "RoomSceneFixture.h"

#include "model/Family/cFamilyMemberInfo.h"
#include "model/InGame/GameOverRecords.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Room/RoomUi.h"
#include "screens/Shop/cGotoShopPopUp.h"
#include "screens/Shop/cShopPopUp.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cPrevSceneInfo.h"
#include "model/Data/ItemRecords.h"
#include "screens/Common/cMessageBox.h"
#include "support/SceneTransition.h"

namespace roomtest {
namespace {

// Whether a message box of that text key is shown (on the scene or as an instant popup).
bool boxShown(const char* key) {
    // A box may carry the key itself or the text looked up for it, so both count as a match.
    const std::string text = uitext::text(key);
    auto matches = [&](engine::Node* node) {
        auto* box = dynamic_cast<cMessageBox*>(node);
        return box && (box->getBodyText() == key || box->getBodyText() == text);
    };
    if (cSceneBase* scene = cSceneManager::sharedClass()->getCurScene())
        for (engine::Node* child : scene->getChildren())
            if (matches(child)) return true;
    // Instant popups are looked up by tag, and only tags 0 to 999 are tried. A tag without a popup
    // may give null: the cast then yields null and the match is false.
    for (int tag = 0; tag < 1000; ++tag)
        if (matches(cPopUpManager::sharedClass()->getInstantPopupByTag(tag))) return true;
    return false;
}

std::vector<char> int32Body(int32_t value) {
    std::vector<char> body(sizeof value);
    std::memcpy(body.data(), &value, sizeof value);
    return body;
}

// Value initialisation zeroes the other fields, so a test record differs only in user ID and
// status.
stFAMILY_MEMBER_INFO memberRecord(int64_t uid, uint8_t status) {
    stFAMILY_MEMBER_INFO record{};
    record.userUID = uid;
    record.MemberStatus = status;
    return record;
}

// Builds the list message: the family ID in bytes 0 to 7, the 16-bit record count in bytes 8 and
// 9, then the raw records from byte 10. The records are copied as memory, so their type must stay
// trivially copyable. An empty list yields just the ten header bytes, and the copy is skipped
// because an empty vector's data pointer may be null.
std::vector<char> memberListBody(int64_t family, const std::vector<stFAMILY_MEMBER_INFO>& records) {
    std::vector<char> body(10 + records.size() * sizeof(stFAMILY_MEMBER_INFO));
    const uint16_t count = static_cast<uint16_t>(records.size());
    std::memcpy(body.data(), &family, sizeof family);
    std::memcpy(body.data() + 8, &count, sizeof count);
    if (!records.empty()) std::memcpy(body.data() + 10, records.data(), records.size() * sizeof records[0]);
    return body;
}

TEST_F(RoomSceneTest, TheRewardBoxShowsOnlyWhenTheRewardWasAskedForAndOnce) {
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 2);
    room->UpdateRoomScene();
    receive(4208, {});
    EXPECT_FALSE(boxShown("s3198")) << "not asked for";
    // The same empty message now opens the box, so the flag makes the difference. The handler
    // clears it again, which limits one request to one box.
    g->setMentalityTestRewardRequested(true);
    receive(4208, {});
    EXPECT_TRUE(boxShown("s3198"));
    EXPECT_FALSE(g->getMentalityTestRewardRequested());
}

TEST_F(RoomSceneTest, AnAcceptedChatReportStampsTheServerTimeUntilTheChatListsAreCleared) {
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 2);
    room->UpdateRoomScene();
    g->setServerTimeDiff(0);
    // The refusal comes first, while the stamp is still zero; after an accepted report a wrongly
    // written stamp would be harder to tell apart.
    receive(4221, int32Body(3));
    EXPECT_TRUE(boxShown("s2238"));
    EXPECT_EQ(g->getLastChatReportTime(), 0) << "a refused report stamps nothing";
    receive(4221, int32Body(0));
    EXPECT_TRUE(boxShown("s2175"));
    const int64_t stamped = g->getLastChatReportTime();
    EXPECT_EQ(stamped, g->getServerTime());
    EXPECT_NE(stamped, 0);
    // An empty body has no result code at all; it must not be taken for code 0, which means
    // accepted.
    receive(4221, {});
    EXPECT_EQ(g->getLastChatReportTime(), stamped) << "a short answer changes nothing";
    g->ClearChatList();
    EXPECT_EQ(g->getLastChatReportTime(), 0);
}

TEST_F(RoomSceneTest, TheAcceptedGameStartClearsMyCompensationFlag) {
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 2);
    readyAll();
    room->UpdateRoomScene();
    // Both flags are raised, so the check can tell clearing the player's own flag, client 0, from
    // clearing everybody's.
    client(0)->SetCompensationFlag(true);
    client(1)->SetCompensationFlag(true);
    receive(4228, {});
    EXPECT_FALSE(client(0)->GetCompensationFlag());
    EXPECT_TRUE(client(1)->GetCompensationFlag()) << "only my own";
}

TEST_F(RoomSceneTest, TheOwnFamilysMemberListAddsMembersAndWaitingUsersOnly) {
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 2);
    room->UpdateRoomScene();
    cFamilyManager* family = cFamilyManager::sharedClass();
    USER_FAMILY_INFO own{};
    own.FamID = 70;
    own.FamStatus = cFamilyManager::kMemberStatus;
    family->setUserInfo(own);
    // One record for each outcome: status 6 becomes a member, status 1 a waiting user, and status
    // 3 is kept in neither list.
    const std::vector<stFAMILY_MEMBER_INFO> records = {memberRecord(11, 6), memberRecord(12, 1), memberRecord(13, 3)};

    // Another family's list, and a list whose records run past the body, change nothing.
    receive(8222, memberListBody(71, records));
    // One byte is missing from the third record while the count still says 3. The first two
    // records are complete, yet nothing of the list may be kept, so the length has to be checked
    // before any record is added.
    std::vector<char> cut = memberListBody(70, records);
    cut.resize(cut.size() - 1);
    receive(8222, cut);
    EXPECT_TRUE(family->getMemberList()->empty());
    EXPECT_EQ(family->getJoinWaitData(12), nullptr);

    // The rejected lists had to come earlier, while both lists were still empty; after this
    // message their effect could no longer be seen.
    receive(8222, memberListBody(70, records));
    ASSERT_NE(family->getMemberData(11), nullptr);
    EXPECT_EQ(val(family->getMemberData(11)->getFamilyMemberInfo().userUID), 11);
    EXPECT_EQ(family->getMemberList()->size(), 1u);
    ASSERT_NE(family->getJoinWaitData(12), nullptr);
    EXPECT_EQ(family->getJoinWaitData(12)->getFamilyMemberInfo().MemberStatus, 1);
    EXPECT_EQ(family->getMemberData(13), nullptr);
    EXPECT_EQ(family->getJoinWaitData(13), nullptr);

    // Not a member of the family any more: its lists are not the player's.
    own.FamStatus = 3;
    family->setUserInfo(own);
    // User 14 is new, and both the family ID and status 6 would be accepted for a member. Only the
    // player's own changed status can keep the record out.
    receive(8222, memberListBody(70, {memberRecord(14, 6)}));
    EXPECT_EQ(family->getMemberData(14), nullptr);
}

TEST_F(RoomSceneTest, LeavingTheRoomDuringAVisitElsewhereRebuildsTheBackNavigationList) {
    struct Case {
        const char* what;
        bool fromTheRoom;
        bool tryAgain;
        std::vector<std::pair<int, int>> list;
    };
    // Expected entries are pairs of scene ID and data. Try-again adds the inventory entry with
    // data 3 only when the player is away from the room; in the room the same flag leaves the list
    // empty.
    const std::vector<Case> cases = {
        {"visiting the channels, enchant to try again", false, true, {{SCENE_INVENTORY, 3}}},
        {"visiting the channels", false, false, {}},
        {"in the room itself: the visit is over", true, true, {}},
    };
    for (const Case& c : cases) {
        makeRoom(false, CTEAM_AUTOSINGLE, 2, 2);
        if (!c.fromTheRoom) {
            scenes->ChangeScene(SCENE_CLASS_SELECT);
            testsupport::finishSceneTransition();
        }
        // Each round starts with the same two entries, so an empty result proves that they were
        // removed rather than never there.
        g->DeleteAllPrevScene();
        g->AddPrevScene(SCENE_ROOM, 0);
        g->AddPrevScene(SCENE_LOBBY, 1);
        // Raised after the scene change above, so it is still set when the room is left; leaving
        // must lower it in each of the cases.
        g->setIsRoomMove(true);
        g->setTryAgainClassEnchant(c.tryAgain);
        g->SetSelfkickUserDescription(0);
        room->ReceiveOutRoom();
        testsupport::finishSceneTransition();
        std::vector<std::pair<int, int>> list;
        for (cPrevSceneInfo* e : *g->getPrevSceneList()) list.emplace_back(e->getPrevScene(), e->getData());
        EXPECT_EQ(list, c.list) << c.what;
        EXPECT_FALSE(g->getIsRoomMove()) << c.what;
        // The scene is fetched again because the transition may have replaced the object the
        // fixture's pointer refers to.
        room = dynamic_cast<cRoomScene*>(scenes->GetSceneBase(SCENE_ROOM));
        ASSERT_NE(room, nullptr);
        // Brings the player back to the room for the next case. The move flag is up only for the
        // duration of this change.
        if (scenes->getCurSceneID() != SCENE_ROOM) {
            g->setIsRoomMove(true);
            scenes->ChangeScene(SCENE_ROOM);
            testsupport::finishSceneTransition();
            g->setIsRoomMove(false);
        }
    }
}

TEST_F(RoomSceneTest, TheShopsBuyPopupOpensOverTheRoomAndSelectsItsItem) {
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 2);
    room->UpdateRoomScene();
    _ITEM_INFO item{};
    item.itemInfoUID = 4242;
    // The kind picks the layout. The popup must name the room as its parent, and the item's ID
    // 4242 becomes the selected item in the client state.
    room->ShowPopUp(cShopPopUp::kKindBuy, &item, 0);
    auto* popup = dynamic_cast<cShopPopUp*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cShopPopup_BUYRESULTPOPUP));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParentSceneID(), SCENE_ROOM);
    EXPECT_EQ(popup->getParentScene(), room);
    EXPECT_EQ(popup->getItemId(), 4242);
    EXPECT_FALSE(popup->getSale());
    EXPECT_EQ(g->getSelectItemInfoUID(), 4242);

    // A kind without a layout opens nothing and selects nothing.
    cPopUpManager::sharedClass()->removeAllInstantPopup();
    item.itemInfoUID = 77;
    room->ShowPopUp(0, &item, 1);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cShopPopup_BUYRESULTPOPUP), nullptr);
    EXPECT_EQ(g->getSelectItemInfoUID(), 4242);
}

}  // namespace
}  // namespace roomtest

namespace roomtest {
namespace {

// In a room where the player is ready, the go-to-shop prompt's OK takes the ready back instead of
// opening the shop, and marks the information button by the currency.
TEST_F(RoomSceneTest, TheGoToShopPromptTakesTheReadyBackInsteadOfOpeningTheShop) {
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 2);
    room->UpdateRoomScene();
    cPlayer* mine = g->GetMyPlayerInfoInLobby();
    // The match state is addressed as bytes, so the field is reached through its offset. Writing
    // it directly makes the player ready without a request to the server.
    mine->GetMatchState()[offsetof(PLAYSTATE, cReadyState)] = READY_STATE_READY;
    // Clears earlier packets, so the single ready request counted below can only come from the
    // prompt.
    clearSent();
    cSceneManager::sharedClass()->BuildGotoShop(4, false);
    auto* prompt = dynamic_cast<cGotoShopPopUp*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(cSceneManager::kGotoShopTag));
    ASSERT_NE(prompt, nullptr);
    prompt->OnCommand(nullptr, const_cast<char*>("<btn>okBtn"));
    const auto ready = sent(netid::CS_READY);
    ASSERT_EQ(ready.size(), 1u);
    // Byte 4 of the packet carries the requested state. The local state checked next has changed
    // as well, although no server answer was fed in.
    EXPECT_EQ(static_cast<uint8_t>(ready[0][4]), READY_STATE_NONE);
    EXPECT_EQ(mine->GetMatchState()[offsetof(PLAYSTATE, cReadyState)], READY_STATE_NONE);
    EXPECT_EQ(room->getInforButtonState(), 1);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(tagItemShopPopup), nullptr);
}

}  // namespace
}  // namespace roomtest
