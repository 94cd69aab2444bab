// The conquest map as the player meets it: a delayed request, the choices another player makes,
// the attack target choices and the camp popup's attack button.
#include "ConquestFixture.h"
#include "screens/InGame/Maps/Conquest/CDominianBaseAttackORUpgradeChoosePopUp.h"
#include "ui/CCZqMenuItemSprite.h"

namespace conquesttest {
namespace {

using maptest::ints;
using moneytest::Call;

class ConquestChecks : public Conquest {
protected:
    CDominianBaseAttackORUpgradeChoosePopUp* campPopup() const {
        return dynamic_cast<CDominianBaseAttackORUpgradeChoosePopUp*>(onStage(0x4000, 16));
    }
    bool alarmed(int slot, int alarm) const {
        for (const Call& c : pieces[slot]->named("alarm"))
            if (c.a == alarm) return true;
        return false;
    }
};

TEST_F(ConquestChecks, OneAttackTargetIsSentAtOnceWithoutANotice) {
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
    popup->sendCommand("<btn>btn1");
    EXPECT_EQ(sent(netid::CS_ATTACK_BASECAMP_CHOOSE), ints({kMine, kCamps[1]}));
    EXPECT_TRUE(nothingSent(netid::CS_UPGRADE_BASECAMP_CHOOSE));
}

TEST_F(ConquestChecks, DelayedRequestSendsTheSameBodyWhenItsTelegramFallsDue) {
    const int64_t start = nowMs;
    conquest->SEND_ATTACT_BASECAMP(300, conquest, kMine, 25, 2);
    EXPECT_TRUE(pending(cDominianMap::TEL_MAP_ATTACT_BASECAMP));
    at(start + 301);
    Bytes attack;
    attack.i32(kMine).f32(0.25f).i32(2);
    EXPECT_EQ(sent(netid::CS_ATTACT_BASECAMP), attack.get());
}

TEST_F(ConquestChecks, ChoicesOfAnotherPlayerShowOnlyHisPieceAlarm) {
    camp(kCamps[1], kRival, 1, 500, 900);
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

}  // namespace
}  // namespace conquesttest
