// Friend rows of the lists on screen, the bookmark question and its limit, mail texts and the
// mail sender's picture.
#include <gtest/gtest.h>

#include "Classes/Scene/Family/FriendPictures.h"
#include "ui/CUrlImageLayer.h"
#include "screens/Lobby/cLobbyEvent.h"
#include "SocialFixture.h"
#include "model/Account/cMailBoxInfo.h"
#include "model/GlobalTags.h"
#include "screens/Common/cNoticeBox.h"
#include "screens/Common/cMessageBox.h"
#include "model/cUtil.h"

namespace socialtest {
namespace {

using FriendRows = Social;

// The lookup needs the lobby scene to carry a friend list under tagLOBBY_RANKING_LIST; it then
// searches the rows by user UID or by the whole key. The answer is the row node itself, so its
// position in the list can be checked with getRow.
TEST_F(FriendRows, TheLobbyListIsFoundByUserIdAndByKeyAndAMissingListFindsNothing) {
    cFriendInfo* a = messenger("ka", 11, "A");
    cFriendInfo* b = messenger("kb", 22, "B");
    EXPECT_EQ(cUtil::GetFriendInfoFromLobby(int64_t{22}), nullptr);  // no ranking list node yet
    EXPECT_EQ(cUtil::GetFriendInfoFromLobby(std::string("kb")), nullptr);

    cFriendListScene* list = listOf({a, b});
    scene(SCENE_LOBBY)->addChild(list, 0, tagLOBBY_RANKING_LIST);
    cFriendInfoScene* row = cUtil::GetFriendInfoFromLobby(int64_t{22});
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getFriendInfo(), b);
    EXPECT_EQ(row, list->getRow(1));
    EXPECT_EQ(cUtil::GetFriendInfoFromLobby(std::string("ka")), list->getRow(0));
    EXPECT_EQ(cUtil::GetFriendInfoFromLobby(int64_t{33}), nullptr);
    EXPECT_EQ(cUtil::GetFriendInfoFromLobby(std::string("k")), nullptr);  // a prefix is no match

    // A node that is no friend list, and a null list.
    scene(SCENE_LOBBY)->removeChildByTag(tagLOBBY_RANKING_LIST, true);
    // A plain layer now sits under the same tag, so the lookup has to check the type of the node
    // and not only that one is there.
    scene(SCENE_LOBBY)->addChild(CCZqLayer::node(), 0, tagLOBBY_RANKING_LIST);
    EXPECT_EQ(cUtil::GetFriendInfoFromLobby(int64_t{22}), nullptr);
    EXPECT_EQ(cUtil::GetFriendInfoScene(int64_t{22}, nullptr), nullptr);
}

// The popup is registered with the manager while the lobby is the current scene, so a lookup that
// only asked for the popup would find the row of player 11.
TEST_F(FriendRows, TheRoomPopupCountsOnlyWhileTheRoomIsCurrent) {
    cFriendInfo* a = messenger("ka", 11, "A");
    cLobbyEvent* popup = cLobbyEvent::node();
    popup->addChild(listOf({a}), 0, 1);
    ASSERT_NE(cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cRoomFriendListPopup,
                                                                        true),
              -1);
    // The lobby is current: the popup exists but the room variant answers none.
    EXPECT_EQ(cUtil::GetFriendInfoFromRoom(int64_t{11}), nullptr);
    EXPECT_EQ(cUtil::GetFriendInfoFromRoom(std::string("ka")), nullptr);
}

TEST_F(FriendRows, TheRoomPopupListIsSearchedInTheRoom) {
    cFriendInfo* a = messenger("ka", 11, "A");
    // The scene and its ID are separate settings, so both are switched to the room before the
    // popup is added to the current scene.
    scenes->setCurScene(room);
    scenes->setCurSceneID(SCENE_ROOM);
    cLobbyEvent* popup = cLobbyEvent::node();
    cFriendListScene* list = listOf({a});
    popup->addChild(list, 0, 1);
    ASSERT_NE(cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cRoomFriendListPopup,
                                                                        true),
              -1);
    EXPECT_EQ(cUtil::GetFriendInfoFromRoom(int64_t{11}), list->getRow(0));
    EXPECT_EQ(cUtil::GetFriendInfoFromRoom(std::string("ka")), list->getRow(0));
}

// Here the list does not hang on the popup directly: the lookup goes through the popup's
// invitelist control and takes the list from there. The popup itself is registered under
// tagPOPMGR_instant_cLobbyEvent_RANK_REWARD_POPUP.
TEST_F(FriendRows, TheInvitePopupListSitsInItsInviteControl) {
    cFriendInfo* a = messenger("ka", 11, "A");
    cLobbyEvent* popup = cLobbyEvent::node();
    ASSERT_TRUE(popup->initWithMultiSceneOfFile("spr/lobby_pop.zqspr", "system_pop_ok", false,
                                                kPopupOpenActionType_Default));
    ASSERT_NE(cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(
                  popup, tagPOPMGR_instant_cLobbyEvent_RANK_REWARD_POPUP, true),
              -1);
    EXPECT_EQ(cUtil::GetFriendInfoFromLobbyFriendInvitePop(int64_t{11}), nullptr);  // no control
    CCZqLayer* control = CCZqLayer::node();
    ASSERT_TRUE(popup->addControl(control, "<layer>invitelist", popup));
    cFriendListScene* list = listOf({a});
    control->addChild(list, 0, 1);
    EXPECT_EQ(cUtil::GetFriendInfoFromLobbyFriendInvitePop(int64_t{11}), list->getRow(0));
    EXPECT_EQ(cUtil::GetFriendInfoFromLobbyFriendInvitePop(std::string("ka")), list->getRow(0));
}

// Player 22 is bookmarked already, yet the toast appears and not the refusal box: the limit is
// checked before the single player is looked at.
TEST_F(FriendRows, AtTheBookmarkLimitTheToastShowsWhateverTheAskFlag) {
    LIMIT_MY_REGISTERED_COUNT = 1;
    bookmark("kb", 22, "B", 2);  // one bookmark of the player: the limit is reached
    ASSERT_EQ(cGlobal::sharedClass()->getMyBookMarkFriendCount(), 1);
    texts({{"s2918", "full"}});
    for (bool ask : {false, true}) {
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cBookMarkNoticeBox_Error);
        engine::Node* shown = cUtil::requestionBookMarking("Ann", 22, cUtil::BoxCommand(), ask);
        ASSERT_NE(shown, nullptr) << ask;
        EXPECT_NE(dynamic_cast<cBookMarkNoticeBox*>(shown), nullptr);
        EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cBookMarkNoticeBox_Error),
                  shown);
    }
    EXPECT_NE(cUtil::requestionBookMarking("Ann", cUtil::BoxCommand()), nullptr);
    // The toast goes after 3 s.
    frame(0.0f);
    // Up to here 2.9 s have passed and the toast still stands; the next 0.2 s make 3.1 and carry
    // it past its 3 s.
    frame(2.9f);
    EXPECT_NE(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cBookMarkNoticeBox_Error), nullptr);
    frame(0.2f);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cBookMarkNoticeBox_Error), nullptr);
}

// Below the limit the answer depends on the player asked for. One without a bookmark gets the
// question of type 1 or, with the flag false, nothing at all; one already bookmarked with type 2,
// 3 or 4 gets the refusal of type 6.
TEST_F(FriendRows, BelowTheLimitTheQuestionNamesThePlayerOrTheRefusalShows) {
    LIMIT_MY_REGISTERED_COUNT = 5;
    texts({{"s2920", "Bookmark %s?"}, {"s2919", "Bookmark"}, {"s3056", "refused"}});
    EXPECT_EQ(cUtil::requestionBookMarking("Ann", 22, cUtil::BoxCommand(), false), nullptr);  // silent

    auto* box = dynamic_cast<cMessageBox*>(cUtil::requestionBookMarking("Ann", 22, cUtil::BoxCommand(), true));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getType(), 1);
    EXPECT_EQ(box->getBodyText(), "Bookmark Ann?");
    EXPECT_EQ(box->getTitleText(), "Bookmark");
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cMessageBox_Requestion_Bookmark), box);

    // A name is never a format, and a text with another conversion shows as it is.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cMessageBox_Requestion_Bookmark);
    // The name holds conversions of its own and must land in the text as plain characters; running
    // it through a formatter would read arguments that don't exist.
    box = dynamic_cast<cMessageBox*>(cUtil::requestionBookMarking("%s%n", 22, cUtil::BoxCommand(), true));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getBodyText(), "Bookmark %s%n?");
    // The text now asks for a number while only a name is at hand, so it is shown unformatted.
    texts({{"s2920", "Bookmark %d?"}});
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cMessageBox_Requestion_Bookmark);
    box = dynamic_cast<cMessageBox*>(cUtil::requestionBookMarking("Ann", 22, cUtil::BoxCommand(), true));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getBodyText(), "Bookmark %d?");

    for (int32_t type : {2, 3, 4}) {
        // The map is emptied in each round, so exactly one bookmark, of the type under test,
        // decides the answer.
        cSNSManager::ClearMap(sns->getFriendMap());
        bookmark("kb", 22, "B", type);
        LIMIT_MY_REGISTERED_COUNT = 5;
        texts({{"s3056", "refused"}});
        auto* refusal = dynamic_cast<cMessageBox*>(cUtil::requestionBookMarking("Ann", 22, cUtil::BoxCommand(), true));
        ASSERT_NE(refusal, nullptr) << type;
        EXPECT_EQ(refusal->getType(), 6);
        EXPECT_EQ(refusal->getBodyText(), "refused");
    }
}

TEST_F(FriendRows, TheFamilyFormHasItsOwnLimitAndBoxes) {
    // The general limit is set far above 20, so the toast after 20 bookmarks can only come from
    // the family form's own limit.
    LIMIT_MY_REGISTERED_COUNT = 100;
    texts({{"s2920", "Bookmark %s?"}});
    auto* question = dynamic_cast<cMessageBox*>(cUtil::requestionBookMarkingFromFamily("Ann", 22, cUtil::BoxCommand()));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getType(), 20);
    EXPECT_EQ(question->getBodyText(), "Bookmark Ann?");
    for (int i = 0; i < 20; ++i) bookmark("k" + std::to_string(i), 100 + i, "B", 2);
    engine::Node* toast = cUtil::requestionBookMarkingFromFamily("Ann", 22, cUtil::BoxCommand());
    EXPECT_NE(dynamic_cast<cBookMarkNoticeBox*>(toast), nullptr);
}

_MailBoxInfo mail(const char* message) {
    _MailBoxInfo m{};
    std::strncpy(m.message, message, sizeof(m.message) - 1);
    return m;
}

// A message is a key and numbers split by semicolons. The key's text is formatted only with %d
// conversions: m2 with %s and m5 with %lld come back as they are. Numbers are fitted to 32 bits,
// so 99999999999 becomes 2147483647, while x becomes 0. Surplus numbers are ignored, as with m4.
TEST_F(FriendRows, MailMessagesFormatTheirKeyWithTheirNumbersOnlyWhenTheFormatIsSafe) {
    texts({{"m1", "got %d of %d"}, {"m2", "who %s"}, {"m3", "one %d"}, {"m4", "plain"}, {"m5", "%lld big"},
           {"s1484", "You got %s"}});
    struct Case {
        const char* message;
        const char* expected;
    } cases[] = {
        {"m1;5;7", "got 5 of 7"},
        {";m1;;5;", "got 5 of 0"},  // empty pieces dropped, a missing number is 0
        {"m1;x;99999999999", "got 0 of 2147483647"},
        {"m2;5;7", "who %s"},  // no pointer is read for a text conversion
        {"m3;4", "one 4"},
        {"m4;1;2", "plain"},
        {"m5;1;2", "%lld big"},
        {"m4", "plain"},  // a bare key without a reward name
    };
    for (const Case& c : cases) {
        _MailBoxInfo m = mail(c.message);
        EXPECT_EQ(cUtil::getConvertMailMessage(&m), c.expected) << c.message;
    }
    _MailBoxInfo empty = mail("");
    EXPECT_EQ(cUtil::getConvertMailMessage(&empty), "");  // no reward to name
    EXPECT_EQ(cUtil::getConvertMailMessage(nullptr), "");
    // A message filling its whole field is read within it.
    _MailBoxInfo full{};
    // Every byte is filled, so there is no terminator and the reader must stop at the field's
    // size. No text is set for this key, so the key comes back in full length.
    std::memset(full.message, 'k', sizeof(full.message));
    EXPECT_EQ(cUtil::getConvertMailMessage(&full), std::string(sizeof(full.message), 'k'));
}

// Mail senders' pictures from a loopback picture server, drawn on the headless surface.
class SenderPictures : public Social {
protected:
    void SetUp() override {
        Social::SetUp();
        if (HasFatalFailure()) return;
        ready = pictures.start(dir);
    }
    void TearDown() override {
        pictures.stop();
        Social::TearDown();
    }
    friendpictures::PictureServer pictures;
    // Stays false when the base SetUp failed or the server did not start, and the test then
    // returns early.
    bool ready = false;
};

// Both first calls reach the friend with UID 11, once by number and once by key, and make a
// picture layer for the slot. A sender who is no friend gets a node of another kind, and a null
// key gets nothing.
TEST_F(SenderPictures, TheSenderPictureIsTheFriendsAddressOrTheDefaultSender) {
    if (!ready) return;
    pictures.peer.setPicture("/a.png", friendpictures::redPicture(40, 40), "image/png");
    cFriendInfo* a = messenger("ka", 11, "A");
    a->setPicture(pictures.peer.url("/a.png"));
    CCZqLayer* slot = CCZqLayer::node();
    slot->setContentSize(engine::Size(60, 50));
    room->addChild(slot);  // on a running scene the pictures poll the cache on its frames
    auto* picture = dynamic_cast<CUrlImageLayer*>(cUtil::AddMailUserPhotoWithInt64(slot, 11));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getParent(), slot);
    // The target size is the slot's 60 by 50, while the 40 checked further down is the width of
    // the downloaded picture.
    EXPECT_FLOAT_EQ(picture->getTargetSize().width, 60);
    EXPECT_FLOAT_EQ(picture->getTargetSize().height, 50);
    auto* byKey = dynamic_cast<CUrlImageLayer*>(cUtil::AddMailUserPhotoWithString(slot, "ka"));
    ASSERT_NE(byKey, nullptr);
    ASSERT_TRUE(pictures.downloaded());
    for (int i = 0; i < 3; ++i) engine::Director::getInstance()->mainLoop(0.1f);
    EXPECT_EQ(friendpictures::pictureWidth(picture), 40);
    EXPECT_EQ(friendpictures::pictureWidth(byKey), 40);
    // Two layers show the same address, yet the server was asked once, so they share a single
    // download.
    EXPECT_EQ(pictures.peer.requestCount("/a.png"), 1);

    engine::Node* sender = cUtil::AddMailUserPhotoWithInt64(slot, 99);
    ASSERT_NE(sender, nullptr);
    EXPECT_EQ(dynamic_cast<CUrlImageLayer*>(sender), nullptr);
    EXPECT_EQ(sender->getParent(), slot);
    EXPECT_EQ(cUtil::AddMailUserPhotoWithString(slot, nullptr), nullptr);
}

}  // namespace
}  // namespace socialtest
