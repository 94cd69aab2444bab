// The family member row of the friend list: online state and name, the room invite that is
// sent only from a room and then counts 10 s down with the invite button hidden, and the busy
// bubble of a refused invitation.
#include "FamilyFixture.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "screens/Family/cFamilyFriendInviteSlot.h"
#include "model/Account/GlobalRecords.h"

namespace familytest {
namespace {

// The invite countdown lives in the member record and is driven by the global friend-time update,
// while the row shows it on a frame. The helpers keep these two sides in step.
class FamilyInviteSlotTest : public FamilyTest {
protected:
    // One layout supplies the row, with separate scenes for online, offline and blocked, and the
    // other file supplies the bubbles. The countdown text is built on the "Inviting" string set
    // here.
    void SetUp() override {
        FamilyTest::SetUp();
        dir.write("spr/lobby_pop.zqspr",
                  file({multi("flistSlot", {layer("<layer>userPhoto", 10), scene("<scene>userOffline"),
                                            scene("<scene>userOnline"), scene("<btn>flistSlot", "panel", 20, 10),
                                            scene("<btn>invite", "panel", 150, 10), scene("<scene>block"),
                                            text("<text>userName", 30), text("<text>btn", 50), text("<text>inviting", 70)})}));
        // The two bubbles told apart by their lengths: 0.5 s, and 0.7 s for "in another room".
        dir.write("spr/room.zqspr",
                  file({multi("flistSlot_d", {}), R"({"name": "flistSlot2_d", "playTime": 700, "tracks": []})"}));
        ZqFileUtils::ClearSearchPath();
        cStringTable::sharedClass()->setText("s1969", "Inviting");
    }
    // The slot is built from the record the manager returns after addMember, not from the local
    // one, so the test and the row look at the member the manager holds. The row joins the lobby
    // scene so that frames reach it. A null slot is returned for the caller to assert on.
    cFamilyFriendInviteSlot* slotFor(int64_t uid, bool online) {
        stFAMILY_MEMBER_INFO m = member(uid, FM_STATUS_MEMBER, 3, "Mina");
        m.isOnline = online ? 1 : 0;
        m.DBConnectID = 12;
        family->addMember(m);
        cFamilyFriendInviteSlot* slot = cFamilyFriendInviteSlot::node(family->getMember(uid));
        if (slot) lobby->addChild(slot);
        return slot;
    }
    // One tick of the global friend-time update, then a frame.
    void tick(int n, float dt) {
        for (int i = 0; i < n; ++i) {
            // The time update comes before the frame, so the row redraws from the new remaining
            // time and not from that of the previous tick.
            g->UpdateFriendTime(dt);
            frames(1, dt);
        }
    }
};

TEST_F(FamilyInviteSlotTest, TheRowShowsTheMembersOnlineStateAndName) {
    enterLobby();
    joinFamily(0);
    // Uses uid 40 online and 41 offline, so the second pass adds a new member instead of changing
    // the first.
    for (const bool online : {true, false}) {
        cFamilyFriendInviteSlot* slot = slotFor(online ? 40 : 41, online);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(shown(slot, "<scene>userOnline"), online);
        EXPECT_EQ(shown(slot, "<scene>userOffline"), !online);
        EXPECT_FALSE(shown(slot, "<scene>block"));
        // Both buttons follow the online state: an offline member's row stays visible but cannot
        // be pressed.
        EXPECT_EQ(slot->getControlAsCCZqMenuItemSprite("<btn>invite")->isEnabled(), online);
        EXPECT_EQ(slot->getControlAsCCZqMenuItemSprite("<btn>flistSlot")->isEnabled(), online);
        EXPECT_EQ(textIn(slot, "<text>userName"), "Mina");
    }
}

// The first press happens in the lobby and must change nothing: no message, no hidden button and
// no countdown started.
TEST_F(FamilyInviteSlotTest, ARoomInviteIsSentOnlyFromARoomAndThenCountsDown) {
    enterLobby();
    joinFamily(0);
    cFamilyFriendInviteSlot* slot = slotFor(40, true);
    ASSERT_NE(slot, nullptr);
    clearSent();
    EXPECT_TRUE(slot->sendCommand("<btn>invite"));
    EXPECT_TRUE(sent(3007).empty());
    EXPECT_TRUE(shown(slot, "<btn>invite"));
    EXPECT_FLOAT_EQ(family->getMember(40)->getInviteRemainTime(), 0.0f);

    ROOMINFO* room = g->getRoomInfo();
    room->RoomNum = 7;
    room->mapKind = 3;
    // Sets the scene id directly, which is enough for the row to treat the player as being in room
    // 7 without a room scene being built.
    scenes->setCurSceneID(SCENE_ROOM);
    EXPECT_TRUE(slot->sendCommand("<btn>invite"));
    std::vector<char> expected;
    put(expected, 0, int64_t{40});
    put(expected, 8, int16_t{7});
    put(expected, 10, int32_t{3});
    // Uid, room number and map kind take 8 + 2 + 4 = 14 bytes. Growing to 79 fills the 65-byte
    // name with zeros, and the two integers after it end the message at 87 bytes.
    expected.resize(10 + 4 + 65);  // the empty name
    put(expected, 79, int32_t{3});
    // 12 is the connect id that slotFor gave the member.
    put(expected, 83, int32_t{12});
    EXPECT_EQ(sent(3007), (std::vector<std::vector<char>>{expected}));
    EXPECT_FALSE(shown(slot, "<btn>invite"));
    EXPECT_FALSE(shown(slot, "<text>btn"));
    EXPECT_TRUE(shown(slot, "<text>inviting"));
    // 10 s less 0.01 leaves 9.99, shown as 9 because the fraction is cut off, not rounded.
    tick(1, 0.01f);
    EXPECT_EQ(textIn(slot, "<text>inviting"), "Inviting 9");
    // Another 4.5 s leaves 5.49, which reads 5. Stopping between whole seconds keeps float error
    // from changing the number.
    tick(45, 0.1f);
    EXPECT_EQ(textIn(slot, "<text>inviting"), "Inviting 5");
    // Brings the total to 10.11 s, just past the end, when the button returns and the text goes.
    tick(56, 0.1f);
    EXPECT_TRUE(shown(slot, "<btn>invite"));
    EXPECT_FALSE(shown(slot, "<text>inviting"));
}

TEST_F(FamilyInviteSlotTest, ABusyBubbleOpensStaysAndCloses) {
    enterLobby();
    joinFamily(0);
    cFamilyFriendInviteSlot* slot = slotFor(40, true);
    ASSERT_NE(slot, nullptr);
    // The argument picks the bubble: 4 gives the 0.5 s one and 9 the 0.7 s one, so the animation
    // length tells which is shown.
    slot->ShowInviteBusy(4);
    auto* other = dynamic_cast<CCZqSprite*>(slot->getChildByTag(cFamilyFriendInviteSlot::tagInviteBusy));
    ASSERT_NE(other, nullptr);
    EXPECT_FLOAT_EQ(other->aniGetLength(), 0.5f);
    slot->ShowInviteBusy(9);  // replaces the bubble shown
    auto* bubble = dynamic_cast<CCZqSprite*>(slot->getChildByTag(cFamilyFriendInviteSlot::tagInviteBusy));
    ASSERT_NE(bubble, nullptr);
    EXPECT_FLOAT_EQ(bubble->aniGetLength(), 0.7f);
    EXPECT_EQ(bubble->getLocalZOrder(), 1);
    // The bubble starts with no height and has opened fully after 0.25 s.
    EXPECT_FLOAT_EQ(bubble->getScaleY(), 0.0f);
    frames(2, 0.1f);
    frames(1, 0.05f);
    EXPECT_FLOAT_EQ(bubble->getScaleY(), 1.0f);
    // A further 1.2 s covers the time it stays and its closing, after which it must have removed
    // itself from the row.
    frames(10, 0.1f);
    frames(2, 0.1f);
    EXPECT_EQ(slot->getChildByTag(cFamilyFriendInviteSlot::tagInviteBusy), nullptr);
}

}  // namespace
}  // namespace familytest
