// The vehicle dice on the whole road, after the vehicle dice turn has brought the sled and this
// device's driver: the gauge's progress gives the power share of 6099 (a hidden gauge none); the
// odd and even buttons take and give back a use (never below 0, never above the total) and name
// the kind in 3214; the dice sum's number scene; a bought use while the buttons are up restores
// them.
#include "Classes/InGame/Maps/WinterFestival/WinterMatch.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapVehicleObject.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "model/Account/cPlayer.h"

namespace ingamescene {
namespace {

class WinterDice : public WinterMatch {
protected:
    // The match up to the vehicle dice buttons of this device's driver on the lever.
    void reachVehicleDice() {
        ASSERT_TRUE(startWinterMatch()) << logs.text();
        map = dynamic_cast<WinterFestivalMap*>(game()->getMapProcess());
        ASSERT_NE(map, nullptr);
        board = WinterFestivalMap::getMapBoard();
        ASSERT_NE(board, nullptr);
        seatPieces(board, {0, 0, kLever, 6});
        if (HasFatalFailure()) return;
        me = cInGameHelper::sharedClass()->GetPNum_ByServPN(2);
        mine = cInGameHelper::sharedClass()->GetPlayerInfo(me);
        ASSERT_NE(mine, nullptr);
        replayStep("winter.replay");
        play(2000);
        ASSERT_NE(board->getDiceButton(), nullptr);
        ASSERT_TRUE(board->getDiceButton()->isEnabled());
    }
    // The buttons shown again for the driver, as a new vehicle dice turn shows them.
    void showAgain() { board->BOARD_VISIBLE_VEHICLE_DICE_BTN(0, map, me); }

    WinterFestivalMap* map = nullptr;
    WinterFestivalMapBoard* board = nullptr;
    cPlayer* mine = nullptr;
    int me = -1;
};

struct GaugeCase {
    float ratio;
    const char* share;  // the float's bytes
    bool visible = true;
};

TEST_F(WinterDice, TheGaugesProgressGivesThePowerShare) {
    reachVehicleDice();
    if (HasFatalFailure()) return;
    CCZqSprite* gauge = board->getDiceGauge();
    ASSERT_NE(gauge, nullptr);
    // 0.50 -> power 100 (1.0), 0.75 -> 50 (0.5), 0 -> 1 (0.01), 0.99 -> 2 (0.02); rising to the
    // peak 0.30 -> 60 (0.6), falling after it 0.60 -> 80 (0.8); a hidden gauge counts as 0 -> 1.
    for (const GaugeCase& c : {GaugeCase{0.5f, "0000803f"}, GaugeCase{0.75f, "0000003f"}, GaugeCase{0.0f, "0ad7233c"},
                               GaugeCase{0.99f, "0ad7a33c"}, GaugeCase{0.3f, "9a99193f"}, GaugeCase{0.6f, "cdcc4c3f"},
                               GaugeCase{0.3f, "0ad7233c", false}}) {
        showAgain();
        forget();
        gauge->setVisible(c.visible);
        gauge->aniSetProgressRatio(c.ratio);
        board->getDiceButton()->activate();
        script(std::string("expect 6099 i32:2 ") + c.share + " i32:0\nnone 6099");
        if (HasFatalFailure()) return;
    }
}

TEST_F(WinterDice, OddAndEvenTakeAndGiveBackUsesWithoutWrapping) {
    reachVehicleDice();
    if (HasFatalFailure()) return;
    mine->SetOddEvenTotal(3);
    mine->SetOddEvenRemain(2);
    showAgain();
    CCZqMenuItemSprite* odd = board->getOddButton();
    CCZqMenuItemSprite* even = board->getEvenButton();
    ASSERT_NE(odd, nullptr);
    ASSERT_NE(even, nullptr);
    ASSERT_TRUE(even->isEnabled());
    // 3214 carries {UNum 77, kind, server 2}.
    auto press = [&](bool evenButton, const char* kind) {
        forget();
        if (evenButton) board->pressVehicleEvenButton(even);
        else board->pressVehicleOddButton(odd);
        script(std::string("expect 3214 i32:77 i32:") + kind + " i32:2");
    };

    forget();
    even->activate();
    script("expect 3214 i32:77 i32:2 i32:2");
    EXPECT_EQ(mine->GetOddEvenRemain(), 1);
    press(true, "0");
    EXPECT_EQ(mine->GetOddEvenRemain(), 2) << "a second press gives the use back";
    CCZqSprite* rollLook = board->getDiceButton()->getNormalSprite();
    ASSERT_NE(rollLook, nullptr);
    EXPECT_STREQ(rollLook->getMultiSceneName(rollLook->aniGetDrawingNo()), "roll_vehicle")
        << "the roll button took its vehicle look back";

    press(false, "1");
    press(true, "2");
    EXPECT_EQ(mine->GetOddEvenRemain(), 1) << "switching from odd to even keeps the one use";

    // None left: a press takes nothing (no wrap to 255); a give-back stops at the total.
    mine->SetOddEvenRemain(0);
    showAgain();
    press(true, "2");
    EXPECT_EQ(mine->GetOddEvenRemain(), 0);
    mine->SetOddEvenRemain(3);
    showAgain();
    press(true, "2");
    mine->SetOddEvenRemain(3);
    press(true, "0");
    EXPECT_EQ(mine->GetOddEvenRemain(), 3);
}

TEST_F(WinterDice, TheDiceSumShowsItsNumberSceneAndThenGoes) {
    reachVehicleDice();
    if (HasFatalFailure()) return;
    forget();
    board->getDiceButton()->activate();
    script("expect 6099 i32:2 ...\nsend 8149 i32:2 i32:2 i32:3 i32:0 i32:0 @52\nframe 2");
    if (HasFatalFailure()) return;
    auto* number = dynamic_cast<CCZqSprite*>(board->getChildByTag(CObjectBoard::tagDICE_NUMBER));
    for (int ms = 0; ms < 1500 && !number; ms += 16) {
        advance(16);
        number = dynamic_cast<CCZqSprite*>(board->getChildByTag(CObjectBoard::tagDICE_NUMBER));
    }
    ASSERT_NE(number, nullptr) << "the number shows when the dice land";
    script("expect 6100 i32:2");
    EXPECT_EQ(number->aniGetDrawingNo(), number->getMultiSceneNo("number_1") + 4) << "2 + 3: the fifth from number_1";
    play(1100);
    EXPECT_EQ(board->getChildByTag(CObjectBoard::tagDICE_NUMBER), nullptr);
}

TEST_F(WinterDice, ABoughtUseBringsTheVehicleOddAndEvenBack) {
    reachVehicleDice();
    if (HasFatalFailure()) return;
    mine->SetOddEvenTotal(3);
    mine->SetOddEvenRemain(0);
    showAgain();
    play(500);  // the buttons fade in
    ASSERT_FALSE(board->getEvenButton()->isEnabled());
    // The play state of server 2 with the total 3 and one use left (play-state bytes 74, 75).
    script("send 8188 i32:0 i32:2 @82 u8:3 u8:1 @97\nframe 2");
    EXPECT_EQ(mine->GetOddEvenRemain(), 1);
    ASSERT_TRUE(board->getEvenButton()->isEnabled());
    forget();
    board->getEvenButton()->activate();
    script("expect 3214 i32:77 i32:2 i32:2");
    CCZqSprite* rollLook = board->getDiceButton()->getNormalSprite();
    ASSERT_NE(rollLook, nullptr);
    EXPECT_STREQ(rollLook->getMultiSceneName(rollLook->aniGetDrawingNo()), "even_roll") << "the vehicle's even press";
}

}  // namespace
}  // namespace ingamescene
