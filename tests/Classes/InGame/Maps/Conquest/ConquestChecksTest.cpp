// The conquest map as the player meets it: a delayed request, the choices another player makes,
// the attack target choices, the camp popup's attack button and the fortress mark in dual control.
#include "ConquestFixture.h"
#include "screens/InGame/Maps/Conquest/CDominianBaseAttackORUpgradeChoosePopUp.h"
#include "support/ScopedRestore.h"

namespace conquesttest {
namespace {

using maptest::ints;
using moneytest::Call;

// These tests run as server 2 in slot 0, so requests carry kMine, and a message naming kRival
// plays the part of another client's turn.
class ConquestChecks : public Conquest {
protected:
    // Null when nothing sits at that z-order and tag or when the node is of another type, so
    // callers assert on it before use.
    CDominianBaseAttackORUpgradeChoosePopUp* campPopup() const {
        return dynamic_cast<CDominianBaseAttackORUpgradeChoosePopUp*>(onStage(0x4000, 16));
    }
    // Scans all recorded alarms of the piece, not just the latest, so an earlier alarm still
    // counts; a test checking several in a row needs a different number for each.
    bool alarmed(int slot, int alarm) const {
        for (const Call& c : pieces[slot]->named("alarm"))
            if (c.a == alarm) return true;
        return false;
    }
};

TEST_F(ConquestChecks, OneAttackTargetIsSentAtOnceWithoutANotice) {
    // The player's own camp is no target, so of these two only square 12 remains and the request
    // goes out as {2, 12}.
    camp(kCamps[0], kMine, 3, 900, 900);
    camp(kCamps[1], kRival, 1, 900, 900);
    conquest->BOARD_POP_SELECT_BASE_ATTACK_CHOOSE(0, conquest, kMine);
    EXPECT_EQ(sent(netid::CS_ATTACK_BASECAMP_CHOOSE), ints({kMine, kCamps[1]}));
    EXPECT_EQ(onBoard(0x4000, 0), nullptr);
}

TEST_F(ConquestChecks, TemporaryCampAttackWithOneTargetSendsItAndSeveralAreTapped) {
    camp(kCamps[1], kRival, 1, 900, 900);
    conquest->RECV_NET_TEMP_ATTACK_CHOOSE(0, conquest, kMine);
    EXPECT_EQ(sent(netid::CS_TEMP_BACECAMP_CHOOSE), ints({kMine, kCamps[1]}));
    // A second opponent camp makes the choice ambiguous: both squares now go to state 17 and the
    // request waits for a tap on one of them.
    camp(kCamps[2], kThird, 1, 900, 900);
    conquest->RECV_NET_TEMP_ATTACK_CHOOSE(0, conquest, kMine);
    EXPECT_EQ(square(kCamps[1])->getState(), 17);
    EXPECT_EQ(square(kCamps[2])->getState(), 17);
    EXPECT_NE(onBoard(0x4000, 0), nullptr);
    square(kCamps[1])->clickBlock();
    EXPECT_EQ(sent(netid::CS_TEMP_BACECAMP_CHOOSE), ints({kMine, kCamps[1]}));
}

TEST_F(ConquestChecks, AttackButtonOfTheCampPopupOpensTheTargetChoice) {
    camp(kCamps[0], kMine, 1, 900, 900);
    camp(kCamps[1], kRival, 1, 900, 900);
    setCash(0, 100000000);
    receive(netid::SC_BASE_ATTACK_OR_UPGRADE_CHOOSE, ints({kMine}));
    CDominianBaseAttackORUpgradeChoosePopUp* popup = campPopup();
    ASSERT_NE(popup, nullptr);
    // With a single opponent camp on the board the button leads straight to the request, with no
    // square to tap.
    popup->sendCommand("<btn>btn1");
    EXPECT_EQ(sent(netid::CS_ATTACK_BASECAMP_CHOOSE), ints({kMine, kCamps[1]}));
    EXPECT_TRUE(nothingSent(netid::CS_UPGRADE_BASECAMP_CHOOSE));
}

TEST_F(ConquestChecks, DelayedRequestSendsTheSameBodyWhenItsTelegramFallsDue) {
    const int64_t start = nowMs;
    conquest->SEND_ATTACT_BASECAMP(300, conquest, kMine, 25, 2);
    EXPECT_TRUE(pending(cDominianMap::TEL_MAP_ATTACT_BASECAMP));
    // One millisecond past the 300 ms delay, since a telegram is still pending at exactly its due
    // time.
    at(start + 301);
    Bytes attack;
    // The 25 passed in travels as the fraction 0.25, between the server number and the last
    // argument.
    attack.i32(kMine).f32(0.25f).i32(2);
    EXPECT_EQ(sent(netid::CS_ATTACT_BASECAMP), attack.get());
}

TEST_F(ConquestChecks, ChoicesOfAnotherPlayerShowOnlyHisPieceAlarm) {
    camp(kCamps[1], kRival, 1, 500, 900);
    // Server 0 sits in slot 1, which is why the alarms are looked for on piece 1.
    receive(netid::SC_START_POS_CHOOSE, ints({kRival, 1, 1}));
    EXPECT_TRUE(alarmed(1, 51));
    EXPECT_EQ(onBoard(0x4000, 18), nullptr);
    receive(netid::SC_BASE_ATTACK_OR_UPGRADE_CHOOSE, ints({kRival}));
    EXPECT_TRUE(alarmed(1, 49));
    EXPECT_EQ(onStage(0x4000, 16), nullptr);
    Bytes bomber;
    bomber.i32(kRival).u8(0);
    receive(netid::SC_SET_BOMBER_CHOOSE, bomber);
    EXPECT_TRUE(alarmed(1, 50));
    EXPECT_EQ(onBoard(0x4000, 19), nullptr);
}

TEST_F(ConquestChecks, InDualControlTheOwnersSideByteChoosesTheFortressMark) {
    const struct {
        uint8_t side;
        int mark;
    } cases[] = {{2, 5}, {1, 4}};
    for (const auto& c : cases) {
        testsupport::ScopedRestore<uint8_t> dual{helper->GetPlayerInfo(0)->GetUserInfo()->m_bActiveDualControl};
        helper->GetPlayerInfo(0)->GetUserInfo()->m_bActiveDualControl = c.side;
        ASSERT_TRUE(helper->IsDualControlMode());
        // The mark left by the previous pass would otherwise still be there: side 2 leaves mark 5,
        // and the next pass expects mark 4 alone.
        for (int mark = 0; mark < cDominianMap::kFortressMarks; ++mark) board->removeChildByTag(cDominianMap::kTagFortressMark + mark, true);
        const int64_t start = nowMs;
        Bytes b;
        // The temporary from noSkill() lives until the end of this statement, long enough for raw
        // to read its 32 bytes.
        b.i32(kMine).i32(kCamps[0]).i32(900).i32(700).i32(120).i32(40).raw(noSkill().get().data(), 32);
        receive(netid::SC_DECIDED_BASECAMP, b);
        runTo(start, 5100);
        // Goes through the whole range of marks, so an extra mark fails the test as well as a
        // missing one.
        for (int mark = 0; mark < cDominianMap::kFortressMarks; ++mark) {
            EXPECT_EQ(board->getChildByTag(cDominianMap::kTagFortressMark + mark) != nullptr, mark == c.mark)
                << "side " << int(c.side) << " mark " << mark;
        }
    }
}

}  // namespace
}  // namespace conquesttest
