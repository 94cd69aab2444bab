// The control board's rules and presses: the control dice power, the magic-build gauge and its
// effects, the odd/even marks and the tutorial's hold on them, the forced move's range and
// arrival layers, and the dolls.
#include <cstring>
#include <string>

#include "Classes/Script/LuaChunk.h"
#include "ControlFixture.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "model/Account/cPlayer.h"
#include "support/HeldRef.h"

namespace controltest {
namespace {

using ControlBoard = Control;

// Builds the bytes a throw-done request should carry. The fraction is compared bit for bit, so
// callers must reach it by the same float division, such as 98 / 100.0f.
std::vector<char> throwDone(int server, float fraction, int kind) {
    Bytes b;
    b.i32(server).f32(fraction).i32(kind);
    return b;
}

TEST_F(ControlBoard, ControlDicePowerFollowsTheGaugeAndTravelsAsAFraction) {
    CCZqSprite* gauge = controlBoard->getDiceGauge();
    ASSERT_NE(gauge, nullptr);
    controlBoard->changeDiceGage(cControlMap::kDiceModeControl);
    EXPECT_STREQ(gauge->getMultiSceneName(gauge->aniGetDrawingNo()), "Gage_tuto_bd");
    // The power climbs over the first half of the gauge and falls over the second, never below 1.
    // A ratio of 0.25 gives 0.25 x 200 = 50, 0.51 gives 0.49 x 200 = 98, and 0.00 is raised from 0
    // to 1.
    struct Case {
        float ratio;
        int power;
    } cases[] = {{0.50f, 100}, {0.51f, 98}, {0.99f, 2}, {0.00f, 1}, {0.25f, 50}};
    for (const Case& c : cases) {
        // Visibility matters to the reading, so each case shows the gauge again before setting its
        // ratio.
        gauge->setVisible(true);
        gauge->aniSetProgressRatio(c.ratio);
        controlBoard->pressControlChangeDiceButton(nullptr);
        EXPECT_EQ(sent(netid::CS_ATTACK_THROW_DICE_DONE), throwDone(kMine, c.power / 100.0f, 0)) << c.ratio;
    }
    // The ratio is still 0.25 from the last case, which would send 0.50 if the gauge were visible.
    // Getting 0.01 shows that hiding overrides the ratio, and that the floor of 1 still applies.
    gauge->setVisible(false);
    controlBoard->pressControlChangeDiceButton(nullptr);
    EXPECT_EQ(sent(netid::CS_ATTACK_THROW_DICE_DONE), throwDone(kMine, 1 / 100.0f, 0)) << "a hidden gauge reads 0";
}

TEST_F(ControlBoard, MagicBuildGaugeIsThePressTimeAgainstTheGaugeLength) {
    // The result is t / total as a percentage, capped at 100: 1.2 / 3.0 gives 40, and 4.0 / 3.0
    // stops at 100. A total of 0 falls back to the 3 s length, so 1.0 s gives 33 instead of
    // dividing by zero.
    struct Case {
        float t, total;
        int gauge;
    } rules[] = {{1.2f, 3.0f, 40}, {4.0f, 3.0f, 100}, {0.0f, 3.0f, 0}, {1.0f, 0.0f, 33}};
    for (const Case& c : rules) EXPECT_EQ(cControlBoard::randBuildGauge(c.t, c.total), c.gauge) << c.t << "/" << c.total;

    CCZqSprite* gauge = controlBoard->getDiceGauge();
    ASSERT_NE(gauge, nullptr);
    EXPECT_FLOAT_EQ(controlBoard->randBuildGaugeSeconds(), 3.0f) << "without the entry the gauge lasts 3 s";
    // The length is read from the data only on entering this mode, so the 3 s default has to be
    // checked before this call and the 2.5 s value after it.
    controlBoard->changeDiceGage(cControlMap::kDiceModeRandBuild);
    EXPECT_FLOAT_EQ(controlBoard->randBuildGaugeSeconds(), 2.5f) << "the fixture's \"max_gauge_time\" is 2500";
    EXPECT_FALSE(gauge->aniGetPlayLoop());
    // These presses are measured against 2.5 s and not the default: 1.2 / 2.5 gives 48, where 3 s
    // would give 40. A press at 4.0 s lies past the end and counts as a full gauge.
    struct Press {
        float at;
        int gauge;
    } presses[] = {{1.2f, 48}, {4.0f, 100}};
    for (const Press& p : presses) {
        gauge->setVisible(true);
        gauge->aniSetCurrentTime(p.at);
        controlBoard->pressRandBuildButton(nullptr);
        EXPECT_EQ(sent(netid::CS_RAND_BUILD_GAUGE_SELECT_DONE), ints({kMine, p.gauge})) << p.at;
    }
}

// The scene of the newest build effect playing on the board, "" without one.
std::string buildEffectShown(cControlBoard* board) {
    std::string name;
    // The loop has no early exit on purpose: a later match overwrites an earlier one, so the last
    // effect in child order wins while older ones may still be on the board.
    for (engine::Node* child : board->getChildren()) {
        auto* spr = dynamic_cast<CCZqSprite*>(child);
        if (spr && child->getLocalZOrder() == cControlBoard::ZORDER_BUILD_EFFECT &&
            spr->aniGetDrawingType() == CCZqSprite::kDrawingTypeMultiScene)
            name = spr->getMultiSceneName(spr->aniGetDrawingNo());
    }
    return name;
}

TEST_F(ControlBoard, MagicBuildEffectPicksTheSpeedVariantAndReportsASecondAfterIt) {
    controlBoard->changeDiceGage(cControlMap::kDiceModeRandBuild);
    // An option of 1 leaves only variant 1, because any number modulo 1 is 0 and the variant is
    // the remainder plus 1. That is why the expected scene names can all end in -1.
    gDataFileMan->setClientOption(1, 66);
    // h = 100 / 2.5 s: slow up to int(0.6 x 40) = 24, normal up to int(1.5 x 40) = 60.
    struct Case {
        // The three gauges fall in the three speed bands: 10 is slow, 40 is normal and 80 is fast.
        // Only the slow band expects its own scene; 80 expects the same scene and length as 40.
        int gauge;
        const char* effect;
        int lengthMs;
    } cases[] = {{10, "magicbuild_8-1_slow", 800}, {40, "magicbuild_8-1", 600}, {80, "magicbuild_8-1", 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gauge);
        // Taken before the effect starts, so the measured time covers the whole animation plus the
        // second that follows it.
        const int64_t start = nowMs;
        controlBoard->BOARD_CONTROL_BUILD_BLOCK_EFFECT_START(0, nullptr, kCentre, 0, c.gauge);
        EXPECT_EQ(buildEffectShown(controlBoard), c.effect);
        // Steps the clock until the request reaches the peer, which also ends this effect's wait
        // before the next case begins. The limit leaves 100 ms beyond the expected moment.
        ASSERT_GT(whenSent(netid::CS_RANDOM_BUILD_EFFECT, c.lengthMs + 1100), 0);
        // The clock moves in frames of about 17 ms, so the request can't land on the exact
        // millisecond. For gauge 10 the expected time is 800 + 1000 = 1800 ms, give or take 40.
        EXPECT_NEAR(static_cast<double>(nowMs - start), c.lengthMs + 1000, 40);
        EXPECT_EQ(sent(netid::CS_RANDOM_BUILD_EFFECT), ints({kMine}));
    }
    // The slow limit is inclusive: 24 is still slow and 25 is already normal.
    EXPECT_EQ(cControlBoard::speedWord(24, 0.6f, 1.5f, 40.0f), "slow");
    EXPECT_EQ(cControlBoard::speedWord(25, 0.6f, 1.5f, 40.0f), "normal");
    EXPECT_EQ(cControlBoard::speedWord(61, 0.6f, 1.5f, 40.0f), "fast");
}

TEST_F(ControlBoard, BuildVariantNeverDividesByAZeroOption) {
    // An option of zero or less gives variant 1 without a division. Otherwise the variant is the
    // remainder plus 1: 7 % 3 + 1 = 2 and 9 % 3 + 1 = 1.
    EXPECT_EQ(cControlBoard::buildVariant(12345, 0), 1);
    EXPECT_EQ(cControlBoard::buildVariant(12345, -3), 1);
    EXPECT_EQ(cControlBoard::buildVariant(7, 3), 2);
    EXPECT_EQ(cControlBoard::buildVariant(9, 3), 1);
    gDataFileMan->setClientOption(0, 66);
    // Runs the same zero option through the real effect path. The 1 before the gauge marks the
    // build as failed, which getRandBuildFail() reports afterwards.
    controlBoard->BOARD_CONTROL_BUILD_BLOCK_EFFECT_START(0, nullptr, 9, 1, 90);
    EXPECT_EQ(buildEffectShown(controlBoard), "magicbuild_9-1");
    EXPECT_TRUE(controlBoard->getRandBuildFail());
}

TEST_F(ControlBoard, BuildLineLightsThePlayersLineAndSparesTheUnbuildableTypes) {
    controlBoard->BOARD_CONTROL_BUILD_BLOCK_LINE_EFFECT(0, nullptr, kMine);  // the piece on 10: line 2
    EXPECT_EQ(squaresInState(cControlBlock::kStateBuildLine), (std::vector<int>{8, 9, 10, 11, 12, 13, 14, 15}));
    // 32 squares less the 8 lit ones leaves 24, so every square is in one of the two states and
    // none keeps its earlier one.
    EXPECT_EQ(squaresInState(cControlBlock::kStateOffBuildLine).size(), 24u);
    EXPECT_NE(controlBoard->getChildByTag(cControlBoard::tagLINE_BACK), nullptr);
    EXPECT_NE(controlBoard->getChildByTag(cControlBoard::tagLINE_FRONT), nullptr);
    // The turn change is what takes both line nodes down. They were found just above, so the null
    // checks below prove a removal and not a line that was never drawn.
    receive(netid::SC_TURN_CHANGED, ints({kMine, 20, 1000, 0}));
    EXPECT_EQ(controlBoard->getChildByTag(cControlBoard::tagLINE_BACK), nullptr);
    EXPECT_EQ(controlBoard->getChildByTag(cControlBoard::tagLINE_FRONT), nullptr);
}

TEST_F(ControlBoard, OddEvenTargetsCountFromTheBaseOrFromTheGatesLinkedSquare) {
    // Without a gate, odd starts one square past the base and even two, each then stepping by 2
    // modulo the count: from 30, odd gives 31, then 33 % 32 = 1. With a gate the linked square
    // itself counts as the first step and the start is ignored, so odd begins on 21 and even on
    // 22.
    struct Case {
        bool even;
        int start;
        bool gate;
        int link;
        std::vector<int> squares;
    } cases[] = {
        {false, 5, false, 0, {6, 8, 10, 12, 14, 16}},
        {true, 5, false, 0, {7, 9, 11, 13, 15, 17}},
        {false, 30, false, 0, {31, 1, 3, 5, 7, 9}},
        {false, 7, true, 21, {21, 23, 25, 27, 29, 31}},
        {true, 7, true, 21, {22, 24, 26, 28, 30, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cControlBoard::oddEvenControlTargets(c.even, c.start, c.gate, c.link, 32), c.squares)
            << c.even << " " << c.start << " " << c.gate;
}

// Each step tolerates null, and a missing name becomes an empty string because building a
// std::string from a null pointer is undefined.
std::string shownScene(CCZqMenuItemSprite* button) {
    CCZqSprite* normal = button ? button->getNormalSprite() : nullptr;
    const char* name = normal ? normal->getMultiSceneName(normal->aniGetDrawingNo()) : nullptr;
    return name ? name : "";
}

TEST_F(ControlBoard, OddAndEvenPressesMarkTheReachableSquaresAndTellTheServer) {
    me->SetOddEvenRemain(2);
    controlBoard->BOARD_CONTROL_VISIBLE_DICE_BTN(0, nullptr, kMine);
    CCZqMenuItemSprite* odd = controlBoard->getOddButton();
    CCZqMenuItemSprite* even = controlBoard->getEvenButton();
    CCZqMenuItemSprite* dice = controlBoard->getDiceButton();
    ASSERT_TRUE(odd && even && dice);
    EXPECT_EQ(shownScene(dice), "Roll_move");
    odd->activate();
    EXPECT_TRUE(markedSquares().empty()) << "nothing is marked before a forced-move base is known";
    // The middle number is the choice now in force: 1 for odd, 2 for even and 0 for none.
    EXPECT_EQ(sent(netid::CS_USE_DICE_FUNC), ints({kUNum, 1, kMine}));
    EXPECT_EQ(shownScene(dice), "odd_roll");
    odd->activate();  // off again
    EXPECT_EQ(sent(netid::CS_USE_DICE_FUNC), ints({kUNum, 0, kMine}));
    EXPECT_EQ(me->GetOddEvenRemain(), 2) << "turning odd off gives the use back";
    EXPECT_EQ(shownScene(dice), "Roll_move") << "the control dice comes back";

    // With a base of 30 the odd targets are 31, 1, 3, 5, 7 and 9. markedSquares() walks the
    // squares by index, so 31 comes last in the expected list.
    controlBoard->setForceMoveBasePos(30);
    odd->activate();
    EXPECT_EQ(markedSquares(), (std::vector<int>{1, 3, 5, 7, 9, 31}));
    EXPECT_EQ(me->GetOddEvenRemain(), 1);
    EXPECT_EQ(sent(netid::CS_USE_DICE_FUNC), ints({kUNum, 1, kMine}));

    // A square's mark is only ever set by renderBlockSelect(), never cleared, so odd's marks must
    // be wiped by hand or they would mix with even's.
    for (MarkedSquare* square : squares) square->marked = false;
    even->activate();
    EXPECT_EQ(sent(netid::CS_USE_DICE_FUNC), ints({kUNum, 2, kMine})) << "even takes over from odd";
    EXPECT_EQ(markedSquares(), (std::vector<int>{0, 2, 4, 6, 8, 10}));
    // Odd's use comes back and even's is taken, 1 + 1 - 1, so switching costs nothing extra.
    EXPECT_EQ(me->GetOddEvenRemain(), 1) << "one use for the switch";
    // Odd lets go inside even's press; the dice keeps even's look.
    EXPECT_EQ(shownScene(dice), "even_roll");
    EXPECT_EQ(odd->getChildByTag(CObjectBoard::tagDICE_COUNT_BADGE), nullptr);
    EXPECT_NE(even->getChildByTag(CObjectBoard::tagDICE_COUNT_BADGE), nullptr);
}

TEST_F(ControlBoard, InATutorialTheOddButtonWaitsUntilTheScriptHandsTheDiceOver) {
    raiseScriptLayer();
    script.SetCtrl(300, 1);
    // Starts at 0 so that the 1 read at the end of the test must come from something done in
    // between.
    script.SetCtrl(302, 0);
    me->SetOddEvenRemain(2);
    controlBoard->BOARD_CONTROL_VISIBLE_DICE_BTN(0, nullptr, kMine);
    ASSERT_NE(controlBoard->getOddButton(), nullptr);
    controlBoard->getOddButton()->activate();
    EXPECT_EQ(controlBoard->getOddEvenState().oddSelected, 0) << "refused before the script's switch";
    EXPECT_EQ(me->GetOddEvenRemain(), 2);
    // A refused press must leave no trace: no selection, no use spent and no request to the
    // server.
    EXPECT_TRUE(nothingSent(netid::CS_USE_DICE_FUNC));

    // The script's dice switch (hidden, mode 1) hands the dice over; the board shows them again.
    scripttest::runLua("Vk.ENABLE_DICE(0, 1)");
    // The count goes from 2 to 1, so the script's switch replaces the remaining uses and does not
    // add to them.
    EXPECT_EQ(me->GetOddEvenRemain(), 1) << "the script gives one use";
    controlBoard->BOARD_CONTROL_VISIBLE_DICE_BTN(0, nullptr, kMine);
    controlBoard->getOddButton()->activate();
    EXPECT_EQ(controlBoard->getOddEvenState().oddSelected, 1);
    EXPECT_EQ(me->GetOddEvenRemain(), 0);
    EXPECT_EQ(script.GetCtrl(302), 1);
    // Outside the tutorial a second press turns odd off again; here the button is disabled after
    // the first one, so the choice stands.
    EXPECT_FALSE(controlBoard->getOddButton()->isEnabled());
    EXPECT_EQ(sent(netid::CS_USE_DICE_FUNC), ints({kUNum, 1, kMine}));
}

TEST_F(ControlBoard, OddFromAGateSquareCountsFromItsLinkedSquare) {
    auto* map = const_cast<stMapRgnInfo*>(CInGameData::getMapData());
    ASSERT_NE(map, nullptr);
    // The map data is shared and not built by this test, so the old gate entry is kept and put
    // back once the press has used it.
    const int32_t savedGate = map->iGatePos[0];
    map->iGatePos[0] = 30;
    // This is a copy, so the linked square takes effect only when it is handed back with
    // setStructInfo().
    stSTRUCT_INFO info = squares[30]->getStructInfo();
    info.iGateBlock = 5;
    squares[30]->setStructInfo(info);
    me->SetOddEvenRemain(2);
    controlBoard->BOARD_CONTROL_VISIBLE_DICE_BTN(0, nullptr, kMine);
    controlBoard->setForceMoveBasePos(30);
    ASSERT_NE(controlBoard->getOddButton(), nullptr);
    controlBoard->getOddButton()->activate();
    map->iGatePos[0] = savedGate;
    // Counting starts on the linked square 5 itself. Had the gate been missed, the marks would be
    // those of base 30: 31, 1, 3 and so on.
    EXPECT_EQ(markedSquares(), (std::vector<int>{5, 7, 9, 11, 13, 15}));
}

TEST_F(ControlBoard, ForceMoveRangeWrapsBothWays) {
    struct Case {
        // The distance is the shorter way round the ring. From 3 to 30 is 27 squares forward but
        // 32 - 27 = 5 back, so a range of 5 just reaches it.
        int start, target, range;
        bool in;
    } cases[] = {{5, 5, 0, true},  {0, 31, 1, true},  {0, 30, 1, false}, {31, 0, 1, true},
                 {10, 12, 2, true}, {10, 13, 2, false}, {10, 8, 2, true},  {3, 30, 5, true}};
    for (const Case& c : cases)
        EXPECT_EQ(cControlBoard::checkForceMoveRange(c.start, c.target, c.range, 32), c.in)
            << c.start << " -> " << c.target << " within " << c.range;
    EXPECT_TRUE(cControlBoard::checkForceMoveRange(0, 31, 1)) << "the map's own square count";
}

TEST_F(ControlBoard, ArrivalLayersWrapOnTheMapsSquareCount) {
    // Layers run from 1 to the square count, never 0: 30 + 2 = 32 wraps to 0 and becomes layer 32,
    // while 30 + 3 = 33 becomes layer 1, which is total - 2.
    for (int total = 2; total <= 12; ++total)
        EXPECT_EQ(cControlBoard::arrivalLayer(30, total, 32), total == 2 ? 32 : total - 2) << total;
    // A map of 24 squares wraps at 24, not at 32: square 0 is layer 24.
    EXPECT_EQ(cControlBoard::arrivalLayer(20, 4, 24), 24);
    EXPECT_EQ(cControlBoard::arrivalLayer(20, 5, 24), 1);
    EXPECT_EQ(cControlBoard::arrivalLayer(3, 5, 24), 8);
}

TEST_F(ControlBoard, LayingDownTouchesOnlyRaisedDolls) {
    controlBoard->BOARD_CONTROL_POSSIOBLE_EFFECT(0, nullptr);
    // The raised pose goes to the centre under the player's piece, so the piece is moved from
    // square 10 to the centre first.
    controlPieces[0]->setCurBlockNum(kCentre);
    controlBoard->BOARD_CONTROL_UPDATE_BUDOO_EFFECT(0, nullptr, 0, cControlBlock::kPoseForceMove);
    EXPECT_EQ(squares[kCentre]->getBudooState(), cControlBlock::kPoseForceMove);
    EXPECT_EQ(squares[kSecondCentre]->getBudooState(), cControlBlock::kPoseIdle) << "only the centre under the piece";
    engine::Node* raised = dollOf(kCentre);
    engine::Node* idle = dollOf(kSecondCentre);
    // Held: no replacement can take their addresses.
    testsupport::HeldRef heldRaised(raised), heldIdle(idle);
    // Laying down swaps the raised doll for a new idle one and must leave the other centre's node
    // alone, which the address comparisons below tell apart.
    controlBoard->BOARD_CONTROL_UPDATE_BUDOO_EFFECT(0, nullptr, 0, cControlBlock::kPoseDown);
    EXPECT_EQ(squares[kCentre]->getBudooState(), cControlBlock::kPoseIdle);
    EXPECT_NE(dollOf(kCentre), raised);
    EXPECT_EQ(dollOf(kSecondCentre), idle);
    controlBoard->BOARD_CONTROL_UPDATE_BUDOO_EFFECT(0, nullptr, 0, cControlBlock::kPoseChange);
    EXPECT_NE(dollOf(kSecondCentre), idle) << "the change reaches every centre";
    // Slot 1's piece stands on square 11, which is no control centre, so none of these pose kinds
    // may create a doll there.
    for (int kind = 0; kind <= 5; ++kind) controlBoard->BOARD_CONTROL_UPDATE_BUDOO_EFFECT(0, nullptr, 1, kind);
    EXPECT_EQ(dollOf(kPieceSquares[1]), nullptr) << "an ordinary square never gets a doll";
}

TEST_F(ControlBoard, RefreshGivesARaisedControlCentreAFreshIdleDoll) {
    controlPieces[0]->setCurBlockNum(kCentre);
    controlBoard->BOARD_CONTROL_UPDATE_BUDOO_EFFECT(0, nullptr, 0, cControlBlock::kPoseRandBuild);
    engine::Node* raised = dollOf(kCentre);
    testsupport::HeldRef held(raised);  // no replacement can take its address
    ASSERT_NE(raised, nullptr);
    // No lay-down is sent here: refresh() alone has to reset the pose and replace the raised doll.
    squares[kCentre]->refresh();
    EXPECT_EQ(squares[kCentre]->getBudooState(), cControlBlock::kPoseIdle);
    EXPECT_NE(dollOf(kCentre), raised);
}

TEST_F(ControlBoard, DraggingTheBoardFadesTheDollsAndTheResetBringsThemBack) {
    controlBoard->BOARD_CONTROL_POSSIOBLE_EFFECT(0, nullptr);
    runFor(400);  // the start animation has handed over to the idle doll
    ASSERT_NE(dollOf(kCentre), nullptr);
    // One touch for the whole drag, as the dispatcher keeps it: its start point stays.
    auto* touch = new engine::Touch();
    touch->setTouchInfo(1, engine::Vec2(400, 240));
    ASSERT_TRUE(controlBoard->onTouchBegan(touch, nullptr));
    touch->setTouchInfo(1, engine::Vec2(415, 240));
    controlBoard->onTouchMoved(touch, nullptr);
    runFor(400);
    EXPECT_EQ(dollOf(kCentre)->getOpacity(), 255) << "a move of up to 20 points is no drag";
    // This is 30 points from the start at 400 but only 15 from the last move, so the fade proves
    // that the drag is measured from the start point.
    touch->setTouchInfo(1, engine::Vec2(430, 240));
    controlBoard->onTouchMoved(touch, nullptr);
    runFor(400);
    EXPECT_EQ(dollOf(kCentre)->getOpacity(), 64);
    controlBoard->onTouchEnded(touch, nullptr);
    // The touch was made with new and belongs to no pool, so this gives up the test's own
    // reference, after the last call that uses it.
    touch->release();
    runFor(400);
    EXPECT_EQ(dollOf(kCentre)->getOpacity(), 255);
}

}  // namespace
}  // namespace controltest
