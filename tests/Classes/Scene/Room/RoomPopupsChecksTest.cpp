// The room's friend invitation popup and ticket shortage popup, through their buttons.
#include <gtest/gtest.h>

#include "RoomFixture.h"
#include "screens/Room/cFriendPlayTicketPopup.h"
#include "screens/Room/cRoomItemScene.h"
#include "screens/Room/cRoomFriendListPopup.h"
#include "wire/NetProtocol.h"

namespace {

using roomtest::RoomTest;

// Drives the room's popups by button names and server answers, and judges them by the requests
// sent, the controls shown and the instant popups registered by tag. A popup is created, added to
// the room and then initialised; the tests that count requests clear the record just before the
// first press, so only what the presses cause is counted. The skill slot test stands apart: it
// checks plain bit packing and touches no room. The class adds nothing to RoomTest and only gives
// these tests their own suite name.
class RoomPopupsChecks : public RoomTest {};

TEST_F(RoomPopupsChecks, EachFriendTabAsksTheLoginStatesAtMostOnceInTenSeconds) {
    cRoomFriendListPopup* popup = cRoomFriendListPopup::node();
    ASSERT_NE(popup, nullptr);
    room->addChild(popup, 100);
    popup->InitRoomFriendListPopup();
    clearSent();
    // No frame runs between these four presses, so each tab is asked twice within the same moment
    // and only its first press may send.
    EXPECT_TRUE(popup->sendCommand("<btn>flist_tab1"));
    EXPECT_TRUE(popup->sendCommand("<btn>flist_tab2"));
    EXPECT_TRUE(popup->sendCommand("<btn>flist_tab1"));
    EXPECT_TRUE(popup->sendCommand("<btn>flist_tab2"));
    EXPECT_EQ(sent(netid::CS_ASK_LOGIN_FRIENDINFO).size(), 1u);
    EXPECT_EQ(sent(3229).size(), 1u);
    EXPECT_EQ(popup->gettabKind(), cRoomFriendListPopup::TAB_BOOKMARK);
    // Eleven frames of one second pass the ten second hold. The count runs on from clearSent, so
    // the next press on tab 1 makes it 2, not 1.
    frames(11, 1.0f);
    EXPECT_TRUE(popup->sendCommand("<btn>flist_tab1"));
    EXPECT_EQ(sent(netid::CS_ASK_LOGIN_FRIENDINFO).size(), 2u);
    // The family tab of a player outside a family sends nothing.
    EXPECT_TRUE(popup->sendCommand("<btn>flist_tab4"));
    EXPECT_EQ(popup->gettabKind(), cRoomFriendListPopup::TAB_FAMILY);
    // The tab still switches, but as no request went out its reset timer must stay off.
    EXPECT_FALSE(popup->getFamilyFriendLoginResetTimer());
    EXPECT_TRUE(sent(6134).empty());
}

TEST_F(RoomPopupsChecks, TicketShortagePopupShowsTheButtonsOfItsKind) {
    struct Case {
        int kind;
        bool start, startScene, ready;
    } cases[] = {{0, true, true, false}, {1, false, false, true}, {5, true, true, true}};
    for (const Case& c : cases) {
        cFriendPlayTicketPopup* popup = cFriendPlayTicketPopup::node();
        ASSERT_NE(popup, nullptr);
        room->addChild(popup, 100);
        popup->InitFriendPlayTicketPopup(static_cast<eFRIEND_PLAY_TICKET_POPUP>(c.kind));
        EXPECT_EQ(visible(popup, "<btn>start"), c.start) << c.kind;
        EXPECT_EQ(visible(popup, "<scene>start"), c.startScene) << c.kind;
        EXPECT_EQ(visible(popup, "<btn>ready"), c.ready) << c.kind;
        // Taken off before the next kind, so that the popups do not pile up on the room.
        popup->removeFromParent();
    }
}

}  // namespace

#include "screens/Room/cDualDeckPopup.h"
#include "screens/Room/cMagicItemPopup.h"

namespace {

TEST_F(RoomPopupsChecks, SkillSlotValuesRoundTripAndCutTheirFields) {
    const int64_t v = cDualDeckPopup::makeSkillSlotInfoBit(40012, 3, 2);
    EXPECT_EQ(cDualDeckPopup::getDeckNumBySkillSlotBit(v), 40012);
    EXPECT_EQ(cDualDeckPopup::getSlotIndexBySkillSlotBit(v), 3);
    EXPECT_EQ(cDualDeckPopup::getNextBtnTypeBySkillSlotBit(v), 2);
    // The deck number fills the upper 32 bits, the slot index starts at bit 8 and the button type
    // takes the lowest byte: slot 3 with type 2 gives 0x302 in the low half.
    EXPECT_EQ(v, (int64_t{40012} << 32) | (3 << 8) | 2);
    // Slot and type are cut to one byte each, so 0x101 is read back as 1 and 0x102 as 2. An uncut
    // type of 0x102 would set bit 8, which belongs to the slot.
    const int64_t cut = cDualDeckPopup::makeSkillSlotInfoBit(7, 0x101, 0x102);
    EXPECT_EQ(cDualDeckPopup::getSlotIndexBySkillSlotBit(cut), 1);
    EXPECT_EQ(cDualDeckPopup::getNextBtnTypeBySkillSlotBit(cut), 2);
    EXPECT_EQ(cDualDeckPopup::getDeckNumBySkillSlotBit(cut), 7);
}

TEST_F(RoomPopupsChecks, HoldingTheAngelCardTheFirstRedrawOnlyWarns) {
    me()->RandomGoldCardID = 17;
    me()->Gold = 5000;
    cMagicItemResultPopup* popup = cMagicItemResultPopup::node();
    ASSERT_NE(popup, nullptr);
    room->addChild(popup, 100);
    ASSERT_TRUE(popup->InitMagicItemResultPopup(false, 0));
    // Held across both presses, so the pointer stays valid even if a press takes the popup off the
    // room; the release at the end balances it.
    popup->retain();
    clearSent();
    EXPECT_TRUE(popup->sendCommand("<btn>okBtn"));
    // The first press raises the warning with tag 352 and sends nothing; the second press sends
    // the one request.
    EXPECT_TRUE(cPopUpManager::sharedClass()->getIsInstantPopupByTag(352));
    EXPECT_TRUE(sent(2812).empty());
    EXPECT_TRUE(popup->sendCommand("<btn>okBtn"));
    const auto buys = sent(2812);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(roomtest::read<int32_t>(buys[0], 4), roomtest::kRebuy);
    popup->release();
}

TEST_F(RoomPopupsChecks, RedrawCountsTheGoldReservedByTickedItems) {
    me()->RandomGoldCardID = 16;
    me()->Gold = 1000;  // the rebuy costs 800
    cRoomItemScene* panel = makePanel();
    ASSERT_NE(panel, nullptr);
    panel->SetCheck(2, true);  // 300 reserved
    ASSERT_EQ(panel->GetCheckCost(), 300);
    cMagicItemResultPopup* popup = cMagicItemResultPopup::node();
    ASSERT_NE(popup, nullptr);
    room->addChild(popup, 100);
    ASSERT_TRUE(popup->InitMagicItemResultPopup(false, 0));
    clearSent();
    // The gold alone would cover the price, but 1000 less the 300 reserved leaves 700, short of
    // 800, so nothing is sent.
    EXPECT_TRUE(popup->sendCommand("<btn>okBtn"));
    EXPECT_TRUE(sent(2812).empty());
}

TEST_F(RoomPopupsChecks, TheAngelCardAnswerShowsTheNoticeAndClearsTheFlag) {
    g->setIsAngelCardResult(true);
    std::vector<char> body(4, 0);
    const int32_t kind = 17;
    std::memcpy(body.data(), &kind, 4);
    receive(netid::SC_RANDOM_GOLD_CARD, body);
    EXPECT_EQ(+me()->RandomGoldCardID, 17);
    EXPECT_FALSE(g->getIsAngelCardResult());
    // With the flag up, the answer stores the card and lowers the flag without notice 349. The
    // same answer again, now with the flag down, raises it.
    EXPECT_FALSE(cPopUpManager::sharedClass()->getIsInstantPopupByTag(349));
    receive(netid::SC_RANDOM_GOLD_CARD, body);
    EXPECT_TRUE(cPopUpManager::sharedClass()->getIsInstantPopupByTag(349));
}

}  // namespace
