// The bobsleigh on the whole road: two riders waiting on one square share one pause, and only the
// last rider off takes the sled away.
#include <string>

#include "Classes/InGame/Maps/WinterFestival/WinterMatch.h"
#include "engine/Scheduler.h"
#include "screens/InGame/Maps/WinterFestival/VehicleAnimationLayer.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapBoard.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapVehicleObject.h"
#include "ui/CCZqMenuItemSprite.h"

namespace ingamescene {
namespace {

class BobsleighChecks : public WinterMatch {
protected:
    // The match with the pieces on the squares named by server number, the squares laid out, and
    // the driver (server 2, this device) on the lever with the sled waiting.
    WinterFestivalMapVehicleObject* toTheStartLine(const int (&squares)[4]) {
        if (!startWinterMatch()) {
            ADD_FAILURE() << logs.text();
            return nullptr;
        }
        board = WinterFestivalMap::getMapBoard();
        if (!board) return nullptr;
        seatPieces(board, squares);
        for (int q = 0; q < 32; ++q)
            if (WinterFestivalMapBlock* square = WinterFestivalMap::getMapBlock(q))
                square->setPosition(engine::Vec2(50.0f * q, 20.0f * (q % 8)));
        replayStep("winter.replay");
        play(2000);
        return board->getVehicle();
    }
    int pnum(int server) { return cInGameHelper::sharedClass()->GetPNum_ByServPN(server); }
    std::string layerName(WinterFestivalMapVehicleObject* sled) {
        VehicleAnimationLayer* layer = sled->getVehicleLayer();
        return layer ? layer->getMultiSceneName().str() : std::string("<none>");
    }
    WinterFestivalMapBoard* board = nullptr;
};

// Two riders waiting on square 6: the second gets in value 8 ms after the first, and the slow
// motion that the first starts lasts value 9 + value 8 ms, once, for both.
TEST_F(BobsleighChecks, TwoRidersOnOneSquarePauseTheRunOnceForBoth) {
    WinterFestivalMapVehicleObject* sled = toTheStartLine({6, 0, kLever, 6});
    ASSERT_NE(sled, nullptr);
    ASSERT_EQ(sled->getDriverPnum(), pnum(2));
    board->getDiceButton()->activate();
    replayStep("winter_throw.replay");
    if (HasFatalFailure()) return;
    const int first = WinterFestivalMap::getMapValue(WFMV_FIRST_GET_IN_DELAY);
    const int further = WinterFestivalMap::getMapValue(WFMV_SUCCESSIVE_GET_IN_DELAY);
    ASSERT_GT(WinterFestivalMap::getMapValue(WFMV_USE_SCHEDULER_SLOW), 0);
    ASSERT_GT(further, 32);
    // Both ride to square 7 with the driver.
    script("send 4600 i32:2 i32:7 i32:-1 i32:7 i32:7 i32:2 @56\nframe 2\n");
    if (HasFatalFailure()) return;
    engine::Scheduler* clock = engine::Director::getInstance()->getScheduler();
    int t = 0, firstIn = -1, secondIn = -1, slowFrom = -1, slowTo = -1, slowSpells = 0;
    bool slow = false;
    for (; t < 8000; t += 4) {
        advance(4);
        const int aboard = (sled->isGetInUser(pnum(3)) ? 1 : 0) + (sled->isGetInUser(pnum(0)) ? 1 : 0);
        if (aboard >= 1 && firstIn < 0) firstIn = t;
        if (aboard == 2 && secondIn < 0) secondIn = t;
        const bool nowSlow = clock->getTimeScale() < 1.0f;
        if (nowSlow && !slow) {
            ++slowSpells;
            slowFrom = t;
        }
        if (!nowSlow && slow) slowTo = t;
        slow = nowSlow;
    }
    ASSERT_GE(firstIn, 0);
    ASSERT_GE(secondIn, 0) << "both riders get in";
    EXPECT_NEAR(secondIn - firstIn, further, 20);  // a dispatch tick and a step
    EXPECT_EQ(slowSpells, 1);
    EXPECT_NEAR(slowFrom, firstIn, 20);
    EXPECT_NEAR(slowTo - slowFrom, first + further, 20);
    EXPECT_EQ(sled->getPassengerCount(), 2);
    EXPECT_FLOAT_EQ(clock->getTimeScale(), 1.0f);
    replayStep("winter_run_end.replay");  // the run was acknowledged meanwhile
}

// A rider let off while others ride keeps the sled on its run; the last one off takes it away
// through the end animation, and the sled has no driver then.
TEST_F(BobsleighChecks, OnlyTheLastRiderOffTakesTheSledAway) {
    WinterFestivalMapVehicleObject* sled = toTheStartLine({0, 0, kLever, 6});
    ASSERT_NE(sled, nullptr);
    board->getDiceButton()->activate();
    replayStep("winter_throw.replay");
    replayStep("winter_run.replay");
    replayStep("winter_run_end.replay");
    if (HasFatalFailure()) return;
    const std::string run = layerName(sled);
    ASSERT_EQ(run.rfind("bobsleigh_run", 0), 0u) << run;
    script("send 4514 i32:3 i32:7 i32:12 u8:0 i32:-1 i32:0\nframe 2\n");
    play(1500);
    EXPECT_EQ(sled->getPassenger(pnum(3)), nullptr);
    EXPECT_EQ(layerName(sled), run) << "the sled stays while the driver rides";
    EXPECT_EQ(sled->getDriverPnum(), pnum(2));
    script("send 4514 i32:2 i32:7 i32:12 u8:0 i32:-1 i32:0\nframe 2\n");
    bool ending = false;
    for (int t = 0; t < 3000 && !ending; t += 16) {
        advance(16);
        ending = layerName(sled).rfind("bobsleigh_end_", 0) == 0;
    }
    EXPECT_TRUE(ending) << layerName(sled);
    EXPECT_EQ(sled->getDriverPnum(), -1);
}

}  // namespace
}  // namespace ingamescene
