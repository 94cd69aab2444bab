// Checks of the winter festival board's vehicle dice as the driver throws: the power share of the
// gauge's progress on both sides of its peak, and a hidden gauge that counts as no progress.
#include "Classes/InGame/Maps/WinterFestival/WinterMatch.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapVehicleObject.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"

namespace ingamescene {
namespace {

class WinterBoardChecks : public WinterMatch {
protected:
    void reachVehicleDice() {
        ASSERT_TRUE(startWinterMatch()) << logs.text();
        map = dynamic_cast<WinterFestivalMap*>(game()->getMapProcess());
        ASSERT_NE(map, nullptr);
        board = WinterFestivalMap::getMapBoard();
        ASSERT_NE(board, nullptr);
        seatPieces(board, {0, 0, kLever, 6});
        if (HasFatalFailure()) return;
        me = cInGameHelper::sharedClass()->GetPNum_ByServPN(2);
        replayStep("winter.replay");
        play(2000);
        ASSERT_NE(board->getDiceButton(), nullptr);
    }
    WinterFestivalMap* map = nullptr;
    WinterFestivalMapBoard* board = nullptr;
    int me = -1;
};

TEST_F(WinterBoardChecks, ThePowerShareRisesToThePeakAndFallsAfterIt) {
    reachVehicleDice();
    if (HasFatalFailure()) return;
    CCZqSprite* gauge = board->getDiceGauge();
    ASSERT_NE(gauge, nullptr);
    struct Case { float ratio; bool visible; const char* share; };
    // 0.30 -> 60 (0.6); 0.60 -> (100 - 60) x 2 = 80 (0.8); a hidden gauge at 0.30 -> 1 (0.01).
    for (const Case& c : {Case{0.3f, true, "9a99193f"}, Case{0.6f, true, "cdcc4c3f"}, Case{0.3f, false, "0ad7233c"}}) {
        board->BOARD_VISIBLE_VEHICLE_DICE_BTN(0, map, me);
        forget();
        gauge->setVisible(c.visible);
        gauge->aniSetProgressRatio(c.ratio);
        board->getDiceButton()->activate();
        script(std::string("expect 6099 i32:2 ") + c.share + " i32:0\nnone 6099");
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace ingamescene
