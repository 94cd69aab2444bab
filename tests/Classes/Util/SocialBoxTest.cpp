// The friend-message and clover boxes: texts by kind, and what "yes" sends, decoded at the
// loopback peer.
#include <gtest/gtest.h>

#include "wire/SocialRequests.h"
#include "ui/CCZqFont.h"
#include "SocialFixture.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cReceiveSocialPointInfo.h"
#include "screens/Common/cMessageBox.h"
#include "screens/Lobby/cLobbyEvent.h"
#include "model/GlobalTags.h"
#include "model/cOption.h"

namespace socialtest {
namespace {

using netclient::Bytes;

// Fixture for boxes opened by the static Show functions and answered by calling their handlers
// directly. It overwrites the global SEND_SPOINT_EXP table, which the base class saved at the end
// of its SetUp and puts back in TearDown, so the base SetUp has to run first.
class SocialBoxes : public Social {
protected:
    void SetUp() override {
        Social::SetUp();
        // A fatal failure in the base SetUp just returns from that function, so it is checked
        // again before the global table is touched.
        if (HasFatalFailure()) return;
        for (int& w : SEND_SPOINT_EXP) w = 0;
        // Each entry in use gets its own amount, so a label tells which index was read: "+40" can
        // only come from entry 4.
        SEND_SPOINT_EXP[2] = 20;
        SEND_SPOINT_EXP[3] = 30;
        SEND_SPOINT_EXP[4] = 40;
        SEND_SPOINT_EXP[5] = 50;
        me = signIn(0x55);
    }
    // A control that is not there gives "<missing>", which keeps it apart from a label whose text
    // is empty.
    std::string label(cMessageBox* box, const char* control) {
        CCZqFont* font = box->getControlAsCCZqFont(control);
        return font ? font->getText().str() : std::string("<missing>");
    }
    // False stands for a hidden control and also for one the layout does not have, so an
    // EXPECT_FALSE on it accepts either.
    bool shown(cMessageBox* box, const char* control) {
        engine::Node* node = box->getControl(control);
        return node && node->isVisible();
    }
    // Calls the handler without going through the layout's button. The extra reference keeps the
    // box alive until the handler has returned, and the cast is needed because the handler takes a
    // plain char*.
    void press(cMessageBox* box, const char* button) {
        box->retain();  // the handler closes the box
        box->OnCommandTolvoSendMessageBox(nullptr, const_cast<char*>(button));
        box->release();
    }
    // Files a received clover under its id in the global list. The id is the map key and so
    // decides the order of sending back; using an id twice would replace the earlier entry.
    void received(int64_t id, int64_t sender) {
        auto* entry = new cReceiveSocialPointInfo();
        _ReceiveSPointTable t{};
        t.uID = id;
        t.sendUserUID = sender;
        entry->SetInfo(&t);
        (*cGlobal::sharedClass()->getReceiveSPList())[id] = entry;
    }
    // The signed-in player with user id 0x55, kept so that a test can change the player's own
    // counters.
    cPlayer* me = nullptr;
};

// The messenger friend gets the s1950 texts in the plain controls, the mutual bookmark the s11871
// texts in the Game_ controls, and the other set stays hidden. The last argument, 14, is the same
// in both calls, so the choice follows from the friend.
TEST_F(SocialBoxes, ACloverNamesTheFriendAndItsAmountByServerAndFeature) {
    texts({{"s1950_1", "to %s"}, {"s1950_2", "+%d"}, {"s11871_1", "game %s"}, {"s11871_2", "game +%d"}});
    messenger("ka", 11, "Ann");
    bookmark("kb", 22, "Bob", 4);
    cMessageBox* box = cMessageBox::ShowTolvoSendMessageBox(cMessageBox::kSocialClover, "ka", 0, "", 14);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getResultType(), 1);
    EXPECT_EQ(box->getTargetID(), "ka");
    EXPECT_TRUE(shown(box, "<scene>clover_green"));
    EXPECT_FALSE(shown(box, "<scene>clover_gold"));
    EXPECT_EQ(label(box, "<text>body1"), "to Ann");
    // The amount is entry 4 of the table filled in SetUp.
    EXPECT_EQ(label(box, "<text>grade_green"), "+40");
    EXPECT_FALSE(shown(box, "<text>Game_body1"));

    box = cMessageBox::ShowTolvoSendMessageBox(cMessageBox::kSocialClover, "kb", 0, "", 14);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(label(box, "<text>Game_body1"), "game Bob");
    EXPECT_TRUE(shown(box, "<text>Game_grade_green"));
    EXPECT_FALSE(shown(box, "<text>body1"));

    // The review server shows no amount.
    cGlobal::sharedClass()->getGameServerInfo()->bTest = 1;
    box = cMessageBox::ShowTolvoSendMessageBox(cMessageBox::kSocialClover, "ka", 0, "", 14);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(label(box, "<text>grade_green"), "+0");
}

TEST_F(SocialBoxes, AGoldCloverShowsWordFiveOnceThePlayerHasSentToAQuiescentFriend) {
    texts({{"s3263_2", "+%d"}});
    messenger("ka", 11, "Ann");
    // The player's quiescence count is still untouched here, so the gold box shows the same entry
    // 4 as the green one.
    cMessageBox* box = cMessageBox::ShowTolvoSendMessageBox(cMessageBox::kSocialGoldClover, "ka", 0, "", 14);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(label(box, "<text>grade_gold"), "+40");
    // With a count of 2 the box reads entry 5 instead, hence 50. Setting that entry to zero
    // afterwards gives "+0" and not a return to the 40 of entry 4.
    me->GetUserInfo()->sendSPointQuiescenceCount = 2;
    box = cMessageBox::ShowTolvoSendMessageBox(cMessageBox::kSocialGoldClover, "ka", 0, "", 14);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(shown(box, "<scene>clover_gold"));
    EXPECT_EQ(label(box, "<text>grade_gold"), "+50");
    SEND_SPOINT_EXP[5] = 0;  // feature 5 off
    box = cMessageBox::ShowTolvoSendMessageBox(cMessageBox::kSocialGoldClover, "ka", 0, "", 14);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(label(box, "<text>grade_gold"), "+0");
}

TEST_F(SocialBoxes, NoBoxWithoutAFriendAMutualBookmarkOrAKey) {
    // Type 2 is a bookmark in one direction; only type 4 counts as mutual. So "kb" is in the
    // friend table and still gets no box, neither here nor from the gift overload below.
    bookmark("kb", 22, "Bob", 2);
    EXPECT_EQ(cMessageBox::ShowTolvoSendMessageBox(cMessageBox::kSocialNudge, "kb", 0, "", 5), nullptr);
    EXPECT_EQ(cMessageBox::ShowTolvoSendMessageBox(cMessageBox::kSocialNudge, "nobody", 0, "", 5), nullptr);
    EXPECT_EQ(cMessageBox::ShowTolvoSendMessageBox(cMessageBox::kSocialNudge, "", 0, "", 5), nullptr);
    EXPECT_EQ(cMessageBox::ShowTolvoSendMessageBox(cMessageBox::kSocialNoteGift, "kb", "gift"), nullptr);
}

TEST_F(SocialBoxes, BodiesByKindFormatTheNameSafely) {
    // Kinds 4 and 5 take a name and an amount, and the amounts come from different entries: 30 is
    // entry 3, 20 is entry 2. The other named kinds take the name alone.
    texts({{"s2009", "nudge %s"}, {"s3360", "%s boast +%d"}, {"s3253", "boast %s"}, {"s3359", "%s invite +%d"},
           {"s2007", "room %s"}, {"s2008", "note %s"}, {"s3252", "shield %s"}, {"tr1002", "all %lld"},
           {"s3732", "gift %s"}});
    messenger("ka", 11, "Ann");
    struct Case {
        // Kind 200 has an empty body here because the send-to-all list holds nobody yet, and 42 is
        // a kind without a text. Both still open a box, with the image path set.
        int kind;
        const char* body;
    } cases[] = {{3, "nudge Ann"},    {4, "Ann boast +30"}, {5, "Ann invite +20"}, {6, "room Ann"},
                 {8, "note Ann"},     {10, "shield Ann"},   {200, ""},           {42, ""}};
    for (const Case& c : cases) {
        cMessageBox* box = cMessageBox::ShowTolvoSendMessageBox(c.kind, "ka", 123, "img", 5);
        ASSERT_NE(box, nullptr) << c.kind;
        EXPECT_EQ(box->getBodyText(), c.body) << c.kind;
        EXPECT_EQ(box->getImagePath(), "img");
    }
    // Once the list has a member, kind 200 formats the number passed in. 1 << 40 does not fit in
    // 32 bits, so a value cut down on the way to the text would show.
    cGlobal::sharedClass()->getAllSendFriendList()->push_back(11);
    EXPECT_EQ(cMessageBox::ShowTolvoSendMessageBox(200, "ka", (int64_t{1} << 40), "", 5)->getBodyText(),
              "all 1099511627776");
    // A name holding conversions stays a name.
    messenger("kc", 33, "%s%n");
    EXPECT_EQ(cMessageBox::ShowTolvoSendMessageBox(3, "kc", 0, "", 5)->getBodyText(), "nudge %s%n");
    // A string as third argument selects the gift overload, which keeps the name for getGiftName
    // and does not put it in the body.
    cMessageBox* gift = cMessageBox::ShowTolvoSendMessageBox(cMessageBox::kSocialNoteGift, "ka", "rose");
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->getBodyText(), "gift Ann");
    EXPECT_EQ(gift->getGiftName(), "rose");
    EXPECT_EQ(gift->getParent(), scenes->getCurScene());
}

TEST_F(SocialBoxes, ACloverOnYesSendsOneEntryAndItsUseSnsKind) {
    messenger("ka", 0x11, "Ann", 3);
    bookmark("kb", 0x22, "Bob", 4, 5);
    cMessageBox* box = cMessageBox::ShowTolvoSendMessageBox(cMessageBox::kSocialClover, "ka", 0, "", 14);
    ASSERT_NE(box, nullptr);
    press(box, "<btn>yesBtn");
    // The body is a 16-bit entry count, then for each entry the 32-bit connection id, the 64-bit
    // user id and a 32-bit flag. Here the one entry is connection 3, user 0x11, flag 1.
    EXPECT_EQ(sent(2910), Bytes().i16(1).i32(3).i64(0x11).i32(1).get());
    EXPECT_EQ(count(2910), 1);
    box = cMessageBox::ShowTolvoSendMessageBox(cMessageBox::kSocialGoldClover, "kb", 0, "", 14);
    ASSERT_NE(box, nullptr);
    press(box, "<btn>yesBtn");
    // For a bookmark the connection is its connectNO, 5, and not its type, 4. The gold clover to
    // this friend carries flag 0.
    EXPECT_EQ(sent(2910), Bytes().i16(1).i32(5).i64(0x22).i32(0).get());
    // "no" sends nothing.
    box = cMessageBox::ShowTolvoSendMessageBox(cMessageBox::kSocialClover, "ka", 0, "", 14);
    press(box, "<btn>noBtn");
    // The flush comes before the count, so that a request still on its way could not be missed;
    // the count stays at the two sent above.
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(2910), 2);
}

TEST_F(SocialBoxes, AFriendBlockingMessagesGetsTheBlockedBoxThatSendsNothing) {
    texts({{"s2025", "blocked"}});
    cFriendInfo* ann = messenger("ka", 0x11, "Ann", 3);
    // The block swaps the requested box for one of type 6 with result type 7, whichever overload
    // is called. Pressing "yes" on it runs the same handler as before, so the handler itself has
    // to hold the request back.
    ann->setMessageBlocked(1);
    cMessageBox* box = cMessageBox::ShowTolvoSendMessageBox(cMessageBox::kSocialClover, "ka", 0, "", 14);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getType(), 6);
    EXPECT_EQ(box->getResultType(), 7);
    EXPECT_EQ(box->getBodyText(), "blocked");
    press(box, "<btn>yesBtn");
    EXPECT_TRUE(nothingSent(2910));
    cMessageBox* gift = cMessageBox::ShowTolvoSendMessageBox(cMessageBox::kSocialNoteGift, "ka", "rose");
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->getType(), 6);
    EXPECT_EQ(gift->getResultType(), 7);
}

TEST_F(SocialBoxes, CloversToTheWholeListSendOnlyKnownFriendsAtMostEight) {
    std::vector<int64_t>* all = cGlobal::sharedClass()->getAllSendFriendList();
    // Ten friends go into the list, two more than are sent. Connection ids run from 40 and user
    // ids from 0x100, so each entry can be told apart, and friend 1 alone is quiescent.
    for (int i = 0; i < 10; ++i) {
        cFriendInfo* f = messenger("k" + std::to_string(i), 0x100 + i, "F", 40 + i);
        f->setQuiescence(i == 1);
        all->push_back(0x100 + i);
    }
    cMessageBox* box = cMessageBox::ShowTolvoSendMessageBox(cMessageBox::kSocialCloverToAll, "k0", 8, "", 5);
    ASSERT_NE(box, nullptr);
    press(box, "<btn>yesBtn");
    std::vector<char> body = sent(2910);
    // Two bytes of count plus eight entries of 4 + 8 + 4 = 16 bytes make 130. The size is checked
    // first so that a wrong number of entries is reported plainly.
    ASSERT_EQ(body.size(), 2u + 8u * 16u);
    Bytes expected;
    expected.i16(8);
    // Entries keep the order of the list, and the quiescent friend is the one whose flag is 0.
    for (int i = 0; i < 8; ++i) expected.i32(40 + i).i64(0x100 + i).i32(i == 1 ? 0 : 1);
    EXPECT_EQ(body, expected.get());

    // Ids that are no known friend are left out instead of sent as empty entries.
    all->assign({0x100, 0x999, 0x102});
    box = cMessageBox::ShowTolvoSendMessageBox(cMessageBox::kSocialCloverToAll, "k0", 3, "", 5);
    press(box, "<btn>yesBtn");
    EXPECT_EQ(sent(2910), Bytes().i16(2).i32(40).i64(0x100).i32(1).i32(42).i64(0x102).i32(1).get());
    // With no known friend left there is no message at all, not one with a count of zero: the
    // total stays at 2.
    all->assign({0x999});
    box = cMessageBox::ShowTolvoSendMessageBox(cMessageBox::kSocialCloverToAll, "k0", 1, "", 5);
    press(box, "<btn>yesBtn");
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(2910), 2);
}

TEST_F(SocialBoxes, OtherKindsSendTheirRequests) {
    messenger("ka", 0x11, "Ann", 3);
    cMessageBox* box = cMessageBox::ShowTolvoSendMessageBox(cMessageBox::kSocialRankShield, "ka", 0, "", 5);
    press(box, "<btn>yesBtn");
    EXPECT_EQ(sent(3001), Bytes().text("ka", 65).i32(0).get());
    box = cMessageBox::ShowTolvoSendMessageBox(cMessageBox::kSocialNudge, "ka", 0, "", 5);
    press(box, "<btn>yesBtn");
    // Besides sending its report, a nudge enters the friend's key in the option's pester list.
    EXPECT_EQ(cGlobal::sharedClass()->getOption()->getPesterFriendList().count("ka"), 1u);
    EXPECT_EQ(sent(6082), Bytes().i32(8).i32(0).text("ka", 65).zeros(257).get());
    box = cMessageBox::ShowTolvoSendMessageBox(cMessageBox::kSocialRankBoast, "ka", 1234, "", 5);
    press(box, "<btn>yesBtn");
    // The score, 1234, appears in neither message: 3225 carries just 23, and the report starts
    // with 4 where the nudge's started with 8. last() is used because a 6082 from the nudge has
    // already arrived.
    EXPECT_EQ(last(3225), Bytes().i32(23).get());
    EXPECT_EQ(last(6082), Bytes().i32(4).i32(0).text("ka", 65).zeros(257).get());

    // The invitation reward needs the invitation record of the key.
    box = cMessageBox::ShowTolvoSendMessageBox(cMessageBox::kSocialInviteReward, "ka", 0, "", 5);
    press(box, "<btn>yesBtn");
    EXPECT_TRUE(nothingSent(6050));
    _SCsFaceBookInviteInfo invite{};
    // The request carries the id from the invitation record, which is found by its snsUID matching
    // the box's key. The same press without a record sent nothing.
    invite.n64InviteID = 0x7777;
    std::strcpy(invite.snsUID, "ka");
    sns->addSendInvitersList(invite);
    box = cMessageBox::ShowTolvoSendMessageBox(cMessageBox::kSocialInviteReward, "ka", 0, "", 5);
    press(box, "<btn>yesBtn");
    EXPECT_EQ(sent(6050), Bytes().i64(0x7777).get());
}

TEST_F(SocialBoxes, ARoomInvitationStartsTheRowsInvitingTimer) {
    cFriendInfo* ann = messenger("ka", 0x11, "Ann", 3);
    // The room becomes the current scene before the popup is added, since the popup goes into
    // whatever scene is current. The list is the popup's child with tag 1, and the popup is
    // registered under the room friend list's tag.
    scenes->setCurScene(room);
    scenes->setCurSceneID(SCENE_ROOM);
    cLobbyEvent* popup = cLobbyEvent::node();
    cFriendListScene* list = listOf({ann});
    popup->addChild(list, 0, 1);
    ASSERT_NE(cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cRoomFriendListPopup,
                                                                        true),
              -1);
    cMessageBox* box = cMessageBox::ShowTolvoSendMessageBox(cMessageBox::kSocialRoomInvite, "ka", 0, "", 5);
    ASSERT_NE(box, nullptr);
    press(box, "<btn>yesBtn");
    EXPECT_FLOAT_EQ(ann->getUpdateInvitingTime(), 10.0f);
    // The row's timer counts the friend's inviting time down.
    frame(4.0f);
    EXPECT_FLOAT_EQ(ann->getUpdateInvitingTime(), 6.0f);
    // Six seconds are left and seven pass, so the timer has to stop at zero and not go on to -1.
    frame(7.0f);
    EXPECT_FLOAT_EQ(ann->getUpdateInvitingTime(), 0.0f);
}

TEST_F(SocialBoxes, TheAutoSendBoxesFillTheirTexts) {
    texts({{"s5425", "send ##USERNAME## ##SPPOINT##"}, {"s5369", "plain ##USERNAME##"},
           {"v67_1232", "bonus ##dia##"}, {"s5426", "all ##USERCOUNT## ##SPPOINT##"}});
    cFriendInfo* ann = messenger("ka", 0x11, "Ann", 3);
    cMessageBox* box = cMessageBox::ShowAutoSendClover(ann);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getBodyText(), "send Ann 40");
    EXPECT_EQ(box->getTargetID(), "ka");
    EXPECT_EQ(box->getResultType(), 1);
    EXPECT_EQ(box->getType(), 5);

    cEventInfo event;
    int32_t amount = 77;
    // The amount lies at byte 483 of the event data, which is no aligned address for a 32-bit
    // integer, so it is copied bytewise instead of written through an int pointer.
    std::memcpy(reinterpret_cast<char*>(event.GetEventInfo()) + 483, &amount, 4);
    box = cMessageBox::ShowAutoSendCloverForBonus(ann, &event, 3);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getBodyText(), "bonus 77\nsend Ann 40");
    // The last argument picks the outcome: 3 puts the bonus line above the normal text and needs
    // an event, 1 gives the normal text alone, and 4 gives no box.
    EXPECT_EQ(cMessageBox::ShowAutoSendCloverForBonus(ann, &event, 4), nullptr);
    EXPECT_EQ(cMessageBox::ShowAutoSendCloverForBonus(ann, nullptr, 3), nullptr);
    EXPECT_EQ(cMessageBox::ShowAutoSendCloverForBonus(ann, &event, 1)->getBodyText(), "send Ann 40");

    box = cMessageBox::ShowAllAutoSendClover(3);
    ASSERT_NE(box, nullptr);
    // The total is the number of friends times entry 4: 3 * 40 = 120.
    EXPECT_EQ(box->getBodyText(), "all 3 120");
    // With bTest set the text changes to s5369, which has no place for an amount.
    cGlobal::sharedClass()->getGameServerInfo()->bTest = 1;
    EXPECT_EQ(cMessageBox::ShowAutoSendClover(ann)->getBodyText(), "plain Ann");
}

TEST_F(SocialBoxes, TheSendBackEmptiesTheReceivedListEvenOnNo) {
    cGlobal* global = cGlobal::sharedClass();
    received(1, 0x11);
    global->setTotalReceiveSPCount(5);
    global->setLastOwnedReceiveSPUid(9);
    cMessageBox* box = cMessageBox::ShowAllAutoSendClover(1);
    ASSERT_NE(box, nullptr);
    box->retain();
    // This box has its own handler, so press() does not fit, but the extra reference around the
    // call is needed in the same way.
    box->OnCommandAutoSendClover(nullptr, const_cast<char*>("<btn>noBtn"));
    box->release();
    // Declining also resets the counters that go with the list: the total from 5 to 0 and the last
    // owned id from 9 to -1.
    EXPECT_TRUE(global->getReceiveSPList()->empty());
    EXPECT_EQ(global->getTotalReceiveSPCount(), 0);
    EXPECT_EQ(global->getLastOwnedReceiveSPUid(), -1);
    EXPECT_TRUE(nothingSent(2910));
}

TEST_F(SocialBoxes, TheSendBackPacesItsRequestsOnTheClock) {
    cFriendInfo* ann = messenger("ka", 0x11, "Ann", 3);
    cFriendInfo* bob = messenger("kb", 0x22, "Bob", 4);
    cFriendInfo* cat = messenger("kc", 0x33, "Cat", 5);
    scenes->setCurScene(room);
    scenes->setCurSceneID(SCENE_ROOM);
    cLobbyEvent* popup = cLobbyEvent::node();
    // The rows stand in the order Ann, Bob, Cat, while the received ids below run Bob, Ann, Cat,
    // unknown. The two orders differ on purpose, so the requests show which one is followed.
    cFriendListScene* list = listOf({ann, bob, cat});
    for (const char* button : {"<btn>send", "<btn>sendBtn2", "<btn>sendBtn3"})  // Cat's: no clover back
        list->getRow(2)->EnableMenuItemSprite(button, false);
    popup->addChild(list, 0, 1);
    ASSERT_NE(cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cRoomFriendListPopup,
                                                                        true),
              -1);
    received(1, 0x22);
    received(2, 0x11);
    received(3, 0x33);
    // User 0x999 has no row in the list. Together with Cat, whose buttons are off, that leaves two
    // of the four entries to be answered.
    received(4, 0x999);
    cMessageBox* box = cMessageBox::ShowAllAutoSendClover(4);
    ASSERT_NE(box, nullptr);
    box->retain();
    box->OnCommandAutoSendClover(nullptr, const_cast<char*>("<btn>yesBtn"));
    box->release();
    // The received list is empty at once although Ann's request is still to come, so the waiting
    // requests cannot depend on it.
    EXPECT_TRUE(cGlobal::sharedClass()->getReceiveSPList()->empty());
    // The first goes at once (in key order: Bob), the next only after the pause.
    EXPECT_EQ(last(2910), Bytes().i16(1).i32(4).i64(0x22).i32(1).get());
    EXPECT_EQ(count(2910), 1);
    frame(0.05f);
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(2910), 1);
    // The clock now stands at 0.11 s after 0.05 s was too early, so the pause lies between the
    // two. The 0.2 s that follow would be time enough for a third request, and none comes.
    frame(0.06f);
    EXPECT_EQ(last(2910), Bytes().i16(1).i32(3).i64(0x11).i32(1).get());
    EXPECT_EQ(count(2910), 2);
    frame(0.2f);
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(2910), 2);
}

}  // namespace
}  // namespace socialtest
