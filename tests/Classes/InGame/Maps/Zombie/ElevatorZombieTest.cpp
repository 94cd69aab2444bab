// The zombie map's elevator game on the message road (4712 and 4713 to the zombie map process,
// request 3215 out): the floor buttons, the ride and its scenes paced by the art's script delays,
// the server's auto-play rule, the history icons, the stakes of a watcher, the stop, the third
// win and the one close of a lost guess.
#include <gtest/gtest.h>

#include "Classes/InGame/Bonus/BettingFixture.h"
#include "screens/InGame/Maps/Zombie/cElevatorZombie.h"
#include "screens/InGame/Maps/Zombie/cZombieMap.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqUILayerEx.h"

namespace {

using namespace bonustest;
using Z = cElevatorZombie;

// Both the elevator and its scenes are looked up afresh on each call, because a closed round
// leaves no elevator and a scene change replaces the layer. The lookups give null or an empty list
// then, so a test must check for null before it uses a result.
class Elevator : public Betting {
protected:
    // Added in the constructor so that the kind is in place before SetUp runs; it is the same 7
    // that SetUp passes to use.
    Elevator() { regions.kinds.push_back(7); }
    void SetUp() override {
        Betting::SetUp();
        if (HasFatalFailure()) return;
        // The elevator's art comes before the shared betting files.
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/zombie"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/bonus"));
        ZqFileUtils::ClearSearchPath();
        use<cZombieMap>(7);
    }
    Z* elevator() const { return game<Z>(); }
    CCZqUILayerEx* scene(int tag) const { return elevator() ? elevator()->elevatorScene(tag) : nullptr; }
    // Null while no ready scene is up, for example during a ride.
    CCZqMenuItemSprite* floorButton(int floor) const {
        CCZqUILayerEx* ready = scene(Z::kTagReady);
        char name[16];
        std::snprintf(name, sizeof name, "<btn>Btn_%d", floor);
        return ready ? dynamic_cast<CCZqMenuItemSprite*>(ready->getControl(name)) : nullptr;
    }
    // Empty both when every floor button is disabled and when there is no ready scene, so an empty
    // list alone does not tell the two apart.
    std::vector<int> enabledFloors() const {
        std::vector<int> floors;
        for (int f = 1; f <= 5; ++f)
            if (floorButton(f) && floorButton(f)->isEnabled()) floors.push_back(f);
        return floors;
    }
    static std::string shown(CCZqUILayerEx* layer, const char* control) {
        return layer ? shownName(layer->getControl(control)) : "<none>";
    }
    // A won guess onto a floor, through the ride, the win and the restart.
    void winOnto(int floor, int count) {
        // The waits add up to 1.55 s; the last 0.05 s carries the run past the end of the restart,
        // when the next ready scene is up.
        guess({kMine, true, floor, count});
        // "Zombie_Move" "Arrival" 0.5 s, "Zombie_Win" "MiniGameReset" 0.6 s, "Zombie_Restart" 0.4 s.
        run(0.5f + 0.6f + 0.4f + 0.05f);
    }
    // Builds a result to hand straight to elevatorArrivalResult, without a message; the floor goes
    // into iBettingKind, as in guess.
    static SScBettingMacauResult onFloor(int floor, bool won, int count = 1) {
        Guess g{kMine, won, 0, count};
        SScBettingMacauResult r = resultOf(g);
        r.iBettingKind = floor;
        return r;
    }
    // Sends the result struct byte for byte as the body of 4713, so iBettingKind must be set
    // before the copy is made.
    void guess(const Guess& g) {
        SScBettingMacauResult r = resultOf(g);
        r.iBettingKind = g.outcome;  // the floor the elevator rides to
        const char* p = reinterpret_cast<const char*>(&r);
        receive(4713, std::vector<char>(p, p + sizeof r));
    }
};

TEST_F(Elevator, TheFloorButtonsAreThoseOfTheOtherFloorsAndTheRideShowsItsFloors) {
    start(kMine);
    ASSERT_NE(elevator(), nullptr);
    // The start floor varies, so the expected buttons and scene names are worked out from it.
    const int first = elevator()->getCurrentFloor();
    ASSERT_GE(first, 1);
    ASSERT_LE(first, 5);
    EXPECT_EQ(elevator()->getPrevFloor(), first);
    std::vector<int> others;
    for (int f = 1; f <= 5; ++f)
        if (f != first) others.push_back(f);
    EXPECT_EQ(enabledFloors(), others);
    EXPECT_FALSE(dynamic_cast<CCZqMenuItemSprite*>(scene(Z::kTagReady)->getControl("<btn>Btn_stop"))->isEnabled());
    EXPECT_EQ(shown(scene(Z::kTagReady), "<scene>arrow_ready"), "EFT_Arrow_Ready_" + std::to_string(first));

    // The target must differ from the start floor, whose button is off, and from 4, which the
    // second guess rides to. A start on 3 gives 2; any other start gives 3.
    const int target = first == 3 ? 2 : 3;
    floorButton(target)->activate();
    const std::vector<char> bet = sent(3215);
    // The integer at offset 4 of the request is the chosen floor; a stop sends 0 there.
    EXPECT_EQ(netclient::readI32(bet, 4), target);
    EXPECT_TRUE(enabledFloors().empty());
    winOnto(target, 1);
    // On floor 3 (or 2): the next guess offers every other floor, and the stop.
    std::vector<int> rest;
    for (int f = 1; f <= 5; ++f)
        if (f != target) rest.push_back(f);
    EXPECT_EQ(enabledFloors(), rest);
    EXPECT_TRUE(dynamic_cast<CCZqMenuItemSprite*>(scene(Z::kTagReady)->getControl("<btn>Btn_stop"))->isEnabled());
    EXPECT_TRUE(hasChildScene(control("<_layer>multi"), "Num4"));

    // A second win in a row, from the target to 4: a target of 3 gives the arrow scene "3-4". The
    // multiplier shown goes from 4 to 8.
    guess({kMine, true, 4, 2});
    CCZqUILayerEx* ride = scene(Z::kTagMove);
    ASSERT_NE(ride, nullptr);
    EXPECT_EQ(scene(Z::kTagReady), nullptr);
    EXPECT_EQ(shown(ride, "<scene>arrow_move"), "EFT_Arrow_Move_" + std::to_string(target) + "-4");
    EXPECT_EQ(shown(ride, "<scene>floor_move"), "EFT_Floor_Move_4");
    EXPECT_TRUE(ride->getControl("<scene>push_4")->isVisible());
    EXPECT_FALSE(ride->getControl("<scene>push_1")->isVisible());
    // 0.45 s is just short of the arrival at 0.5 s and 0.55 s just past it. The next 0.6 s reaches
    // 1.15 s, past the win's reset at 1.1 s but before the restart ends at 1.5 s.
    run(0.45f);
    EXPECT_EQ(scene(Z::kTagWin), nullptr);
    run(0.1f);
    ASSERT_NE(scene(Z::kTagWin), nullptr);
    EXPECT_EQ(shown(scene(Z::kTagWin), "<scene>floor_result"), "EFT_Floor_Result_4");
    run(0.6f);
    EXPECT_NE(scene(Z::kTagRestart), nullptr);
    EXPECT_TRUE(hasChildScene(control("<_layer>multi"), "Num8"));
    EXPECT_EQ(textOf(control("<_imgNum>prize")), money(8 * kStake[1]));
}

TEST_F(Elevator, ServerAutoPlayNamingTheSameFloorRidesToTheNext) {
    struct Case {
        uint8_t autoPlay;
        int standing, named, ridesTo;
    } cases[] = {{2, 5, 5, 1}, {2, 2, 2, 3}, {0, 5, 5, 5}, {2, 2, 4, 4}, {1, 3, 3, 3}};
    for (const Case& c : cases) {
        helper->GetPlayerInfo(0)->SetAutoPlay(c.autoPlay);
        start(kMine);
        ASSERT_NE(elevator(), nullptr);
        elevator()->setCurrentFloor(c.standing);
        const SScBettingMacauResult r = onFloor(c.named, true);
        elevator()->elevatorArrivalResult(&r);
        EXPECT_EQ(elevator()->getCurrentFloor(), c.ridesTo) << int(c.autoPlay) << " " << c.standing;
        // The previous floor is the one stood on, even when the ride ends on the same floor.
        EXPECT_EQ(elevator()->getPrevFloor(), c.standing);
    }
    // The last case leaves auto-play at 1.
    helper->GetPlayerInfo(0)->SetAutoPlay(0);
}

TEST_F(Elevator, HistoryIconsShowFloorsOneToFiveAndOneForAnythingElse) {
    // 0 and 6 lie outside 1 to 5 and so show icon 1, like the real 1 in the row.
    start(kMine, {3, 0, 5, 6, 1, 2});
    ASSERT_NE(elevator(), nullptr);
    const char* expected[] = {"HistoryIcon_3", "HistoryIcon_1", "HistoryIcon_5", "HistoryIcon_1", "HistoryIcon_1", "HistoryIcon_2"};
    for (int i = 0; i < 6; ++i) {
        CCZqSpriteACT* icon = elevator()->getHistoryIcon(i);
        ASSERT_NE(icon, nullptr) << i;
        EXPECT_EQ(shownName(icon), expected[i]) << i;
        EXPECT_FLOAT_EQ(icon->getPositionY(), 26.0f * i);
    }
}

TEST_F(Elevator, AWatcherNeverGetsButtonsAndCannotRide) {
    start(kOther);
    ASSERT_NE(elevator(), nullptr);
    EXPECT_TRUE(enabledFloors().empty());
    EXPECT_TRUE(elevator()->getUserGame()->isVisible());
    // A stake button that is not there counts as off.
    auto stakesOff = [&] {
        for (const char* stake : {"<btn>BtnBet1", "<btn>BtnBet2", "<btn>BtnBet3"})
            if (button(stake) && button(stake)->isEnabled()) return false;
        return true;
    };
    EXPECT_TRUE(stakesOff());
    // Counted after the start, so the comparison covers just the commands below.
    const int before = count(3215);
    for (const char* name : {"<btn>Btn_1", "<btn>Btn_2", "<btn>Btn_stop", "<btn>BtnBet1"}) command(elevator(), name);
    EXPECT_EQ(count(3215), before);
    EXPECT_EQ(shownStake(), 23);
    // The server's stake change redraws the stakes, still off on this client.
    guess({kOther, true, 2, 1, false, 0, 24});
    EXPECT_EQ(shownStake(), 24);
    EXPECT_TRUE(stakesOff());
    run(1.6f);
    EXPECT_TRUE(enabledFloors().empty());
    EXPECT_TRUE(stakesOff());
}

TEST_F(Elevator, ALostGuessClosesOnceAfterTheCloseDelayOrTheLossScene) {
    start(kMine);
    ASSERT_NE(elevator(), nullptr);
    // The next floor up, with 5 wrapping to 1, so the ride always leaves the current floor.
    guess({kMine, false, elevator()->getCurrentFloor() % 5 + 1, 1, false, 0});
    run(0.55f);
    ASSERT_NE(scene(Z::kTagLose), nullptr);
    EXPECT_TRUE(elevator()->getResultLose()->isVisible());
    EXPECT_TRUE(board->getBonusGameFlag());  // not closing yet
    run(0.8f);  // "Zombie_Lose" "MiniGameClose"
    ASSERT_NE(elevator(), nullptr);
    EXPECT_FALSE(board->getBonusGameFlag());  // closing
    // A second close would add an action, so the count must not grow when "Result_Lose" ends. The
    // elevator may already be gone by then, hence the check.
    const ssize_t actions = elevator()->getNumberOfRunningActions();
    run(0.2f);  // "Result_Lose" ends (1 s) while the close runs
    if (elevator()) { EXPECT_LE(elevator()->getNumberOfRunningActions(), actions); }
    run(0.2f);
    EXPECT_EQ(elevator(), nullptr);
}

TEST_F(Elevator, StopAfterAWinKeepsTheMoneyAndAThirdWinEndsWithTheWin) {
    start(kMine);
    ASSERT_NE(elevator(), nullptr);
    const int floor = elevator()->getCurrentFloor() % 5 + 1;
    // The stop button is enabled once a guess has been won, so a full win and restart come first.
    winOnto(floor, 1);
    CCZqMenuItemSprite* stop = dynamic_cast<CCZqMenuItemSprite*>(scene(Z::kTagReady)->getControl("<btn>Btn_stop"));
    ASSERT_NE(stop, nullptr);
    stop->activate();
    const std::vector<char> request = sent(3215);
    EXPECT_EQ(netclient::readI32(request, 4), 0);
    EXPECT_EQ(request[12], 0);
    // The floor is 0 here, the fifth value marks the stop and 4000 is the money.
    guess({kMine, false, 0, 1, true, 4000});
    EXPECT_TRUE(elevator()->getResultStopWin()->isVisible());
    EXPECT_EQ(elevator()->getCurrentFloor(), floor);  // a stop names no floor
    run(1.6f);
    EXPECT_FALSE(board->getBonusGameFlag());

    start(kMine);
    ASSERT_NE(elevator(), nullptr);
    // Read again, because the new round has its own start floor.
    const int third = elevator()->getCurrentFloor() % 5 + 1;
    guess({kMine, true, third, 3, false, 32000});
    // No restart time is added: the third win ends the round, and its result shows after the ride
    // and the win scene.
    run(0.5f + 0.6f + 0.05f);
    CCZqAnimationUILayerEx* win = elevator()->getResultWinYou();
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(textOf(win->getControl("<_imgNum>MoneyWin")), money(32000));
}

}  // namespace
