// The frozen board and its squares: the choice walks and their modes, the remote-build rules,
// the shake, the decision popups held back during a slide, the frozen centre's function effects,
// the remote-build hook, and the squares' art index, ice, marks, selection frames and rip-off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FrozenFixture.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Popup/CChanceNoticePopUp.h"
#include "ui/cImgNumber.h"
#include "ui/CCZqUILayerEx.h"

namespace {

using namespace frozentest;
using Mode = CFrozenBoard::FROZEN_BLOCKUP_MODE;

// Each test gets a freshly set up fixture and works through its shared members: the board, its
// squares, the map process, the pieces and the clock. Most checks read what a call left behind,
// such as a square's state, a tagged child node or a sprite.
class FrozenBoardTest : public Frozen {};

// Squares 1 and 30 are iced and the piece stands on 0. A range of 2 each way covers 30, 31, 0, 1
// and 2; the not-frozen mode keeps 0, 2 and 31, the frozen mode 1 and 30. A range of 0 counts as
// 1, so square 30 drops out of the fourth case. A mode outside the enum marks nothing and returns
// false.
TEST_F(FrozenBoardTest, IceChoicesFollowTheModeAroundThePiece) {
    setFrozen(1, true);
    setFrozen(30, true);
    struct Case {
        int forward, backward;
        Mode mode;
        bool any;
        std::vector<int> marked;
        int markState;
    } cases[] = {
        {0, 0, CFrozenBoard::FROZEN_BLOCKUP_ALWAYS, true, {0, 1, 31}, frozen::kStateInstallIce},
        {2, 2, CFrozenBoard::FROZEN_BLOCKUP_NOT_FROZEN, true, {0, 2, 31}, frozen::kStateInstallIce},
        {2, 2, CFrozenBoard::FROZEN_BLOCKUP_FROZEN, true, {1, 30}, frozen::kStateRemoveIce},
        {0, 0, CFrozenBoard::FROZEN_BLOCKUP_FROZEN, true, {1}, frozen::kStateRemoveIce},
        {2, 2, static_cast<Mode>(3), false, {}, frozen::kStateInstallIce},
    };
    // The cases run on one board with no reset between them, so a call must replace the marks of
    // the call before. Squares that are not offered end up dimmed, all 32 of them for the unknown
    // mode.
    for (const Case& c : cases) {
        EXPECT_EQ(frozenBoard->FrozenUp(c.forward, c.backward, c.mode), c.any) << c.mode;
        EXPECT_EQ(inState(c.markState), c.marked) << c.mode << " range " << c.forward;
        EXPECT_EQ(inState(frozen::kStateDimmed).size(), 32u - c.marked.size()) << c.mode;
    }
}

// The return value says whether any square was offered. With nothing to offer, the call still dims
// the whole ring.
TEST_F(FrozenBoardTest, AFullyFrozenRangeOffersNoIceAndWideRangesMarkOnce) {
    for (int i = 0; i < 32; ++i) setFrozen(i, true);
    EXPECT_FALSE(frozenBoard->FrozenUp(3, 3, CFrozenBoard::FROZEN_BLOCKUP_NOT_FROZEN));
    EXPECT_EQ(inState(frozen::kStateDimmed).size(), 32u);
    // A range past half the board (even past the whole board) reaches each square once.
    EXPECT_TRUE(frozenBoard->FrozenUp(20, 20, CFrozenBoard::FROZEN_BLOCKUP_FROZEN));
    EXPECT_EQ(inState(frozen::kStateRemoveIce).size(), 32u);
    // The two ranges add up to more than a 32-bit int can hold, so the walk has to be limited to
    // the board before any sum or loop uses them.
    EXPECT_TRUE(frozenBoard->FrozenUp(2000000000, 2000000000, CFrozenBoard::FROZEN_BLOCKUP_FROZEN));
    EXPECT_EQ(inState(frozen::kStateRemoveIce).size(), 32u);
    // Without a piece this device controls nothing is marked.
    helper->setNowTurnPNum(-1);
    // With no current player there is no piece to measure from, so both walks return false.
    EXPECT_FALSE(frozenBoard->FrozenUp(3, 3, CFrozenBoard::FROZEN_BLOCKUP_ALWAYS));
    EXPECT_FALSE(frozenBoard->BuildUp(3, 3, false));
}

// The third argument of BuildUp asks only whether a square could be built on; with false it also
// marks the squares. The third argument of own sets a landmark.
TEST_F(FrozenBoardTest, RemoteBuildSkipsTheOwnSquareSpecialSquaresAndForeignOrLandmarkedLand) {
    // From 18 a range of 3 covers 15 to 21. The special squares 16 and 20, the rival's 17, the
    // landmark on 19 and the piece's own 18 fall away, which leaves the unowned 15 and the
    // player's 21.
    frozenPieces[0]->setCurBlockNum(18);
    own(17, kRival, false);         // an opponent's
    own(19, kMine, true);           // my landmark
    own(21, kMine, false);          // mine: buildable
    EXPECT_TRUE(frozenBoard->BuildUp(3, 3, true));
    EXPECT_TRUE(inState(frozen::kStateRemoteBuild).empty()) << "the check changes no state";
    // No square may be dimmed either, since the check runs on a board that can already be showing
    // something else.
    EXPECT_TRUE(inState(frozen::kStateDimmed).empty());
    EXPECT_TRUE(frozenBoard->BuildUp(3, 3, false));
    // 16 is space travel, 20 a temple, 18 the piece's own square.
    EXPECT_EQ(inState(frozen::kStateRemoteBuild), (std::vector<int>{15, 21}));
    // Squares that were reached but refused are dimmed just like those out of range.
    EXPECT_EQ(blocks[18]->getState(), frozen::kStateDimmed);
    EXPECT_EQ(blocks[20]->getState(), frozen::kStateDimmed);
    // A range of 0 still reaches one square each way; here both are unbuildable.
    EXPECT_FALSE(frozenBoard->BuildUp(0, 0, true));
}

// For a strength of 30 the sideways offset stays between 15 and 29, half the strength up to one
// below it, and the vertical one between 7 and 21. Both change sign from one offset to the next,
// so the board swings across its place instead of drifting to one side.
TEST_F(FrozenBoardTest, TheShakeAlternatesWithinItsStrengthAndComesBack) {
    // The fixed seed makes the drand48 family repeat the same sequence on each run, and the twenty
    // rounds sample the bounds widely.
    srand48(7);
    for (int round = 0; round < 20; ++round) {
        int dx[CFrozenBoard::kShakeOffsets], dy[CFrozenBoard::kShakeOffsets];
        CFrozenBoard::shakeOffsets(30, dx, dy);
        for (int i = 0; i < CFrozenBoard::kShakeOffsets; ++i) {
            EXPECT_GE(std::abs(dx[i]), 15);
            EXPECT_LE(std::abs(dx[i]), 29);
            EXPECT_GE(std::abs(dy[i]), 7);
            EXPECT_LE(std::abs(dy[i]), 21);
            if (i == 0) continue;
            EXPECT_NE(dx[i] < 0, dx[i - 1] < 0) << i;
            EXPECT_NE(dy[i] < 0, dy[i - 1] < 0) << i;
        }
    }
    int dx[CFrozenBoard::kShakeOffsets], dy[CFrozenBoard::kShakeOffsets];
    // A strength of 2 has a half of 1, and the only sideways size from 1 up to one below 2 is 1,
    // so the check can be exact despite the random part.
    CFrozenBoard::shakeOffsets(1, dx, dy);  // raised to 2: no division by zero
    EXPECT_EQ(std::abs(dx[0]), 1);
    const engine::Vec2 home(40, 60);
    frozenBoard->setPosition(home);
    const int64_t start = nowMs;
    frozenBoard->BOARD_FROZEN_SHAKE(0, nullptr, home.x, home.y, 30);
    // The approach and the moves of 10, 20 and 30 ms end at 70 ms, so at 100 ms the board is in
    // the middle of the fourth move and away from its place.
    runTo(start, 100);
    EXPECT_NE(frozenBoard->getPosition(), home);
    // 0.01 s to the place, nine moves of 0.01 .. 0.09 s, 0.01 s back: 0.47 s in all.
    runTo(start, 520);
    EXPECT_EQ(frozenBoard->getPosition(), home);
}

// A message still queued for the piece counts as a running slide. The board holds the notice back
// until that message has been dispatched, then opens it on the stage.
TEST_F(FrozenBoardTest, AChanceCardNoticeAskedDuringASlideOpensWhenTheSlideEnds) {
    defaulTel* slide = defaulTel::alloc(0);
    CMessenger::setCommTel(slide, 0, nullptr, frozenPieces[0], 999);
    CMessenger::sharedClass()->sendSerializableMessage(slide);
    // The text lives on the heap so that it can be freed before the popup opens. The board must
    // keep its own copy, because a stored pointer would dangle by then.
    auto name = std::make_unique<std::string>("fz_frozenroad_alert6");
    frozenBoard->BOARD_POP_CHANCECARD_NOTICE(0, nullptr, name->c_str());
    name.reset();  // the caller's text is gone before the notice opens
    // Looks the popup up by type among the stage's children and returns null while none is open.
    auto noticeShown = [&]() -> CChanceNoticePopUp* {
        for (engine::Node* child : stageNode->getChildren())
            if (auto* popup = dynamic_cast<CChanceNoticePopUp*>(child)) return popup;
        return nullptr;
    };
    EXPECT_EQ(noticeShown(), nullptr);
    // Dispatching delivers the queued slide message, which ends the wait and lets the held notice
    // open.
    CMessenger::sharedClass()->dispatchSerializableMessage();
    CChanceNoticePopUp* shown = noticeShown();
    ASSERT_NE(shown, nullptr);
    EXPECT_STREQ(shown->getMultiSceneName().c_str(), "fz_frozenroad_alert6");
}

// Each kind of popup has its own entry point, so each needs its own wait. The numbers passed are
// fillers that no check reads.
TEST_F(FrozenBoardTest, EveryDecisionPopupOfTheFamilyWaitsForTheSlide) {
    defaulTel* slide = defaulTel::alloc(0);
    CMessenger::setCommTel(slide, 0, nullptr, frozenPieces[0], 999);
    CMessenger* messenger = CMessenger::sharedClass();
    messenger->sendSerializableMessage(slide);
    const std::vector<std::function<void()>> asks = {
        [&] { frozenBoard->BOARD_POP_STRUCT_ASK(0, nullptr, 1, 2, 3); },
        [&] { frozenBoard->BOARD_POP_TAKE_OVER(0, nullptr, 1, 2, 3, 4, 5, 6, 7); },
        [&] { frozenBoard->BOARD_POP_ATTACK_DEFENCE(0, nullptr, 1, 2, 3, 4); },
        [&] { frozenBoard->BOARD_POP_TOLL_DEFENCE(0, nullptr, 1, 2, 3, 4); },
        [&] { frozenBoard->BOARD_POP_SELECT_FREEBUILD_NOTICE(0, nullptr); },
        [&] { frozenBoard->BOARD_POP_BANKRUPTCY(0, nullptr, 1, 2, 3); },
        [&] { frozenBoard->BOARD_POP_BANKLOANS(0, nullptr, 1, 2, 3); },
        [&] { frozenBoard->BOARD_POP_ISLAND_CHARGE_CHOOSE(0, nullptr); },
        [&] { frozenBoard->BOARD_POP_CHANCECARD_NOTICE(0, nullptr, "fz_frozenroad_alert4"); },
        [&] { frozenBoard->BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT(0, nullptr, 1, 2); },
        [&] { frozenBoard->BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(0, nullptr, 1); },
        [&] { frozenBoard->BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(0, nullptr, 1); },
        [&] { frozenBoard->BOARD_POP_SELECT_OLYMPIC_NOTICE(0, nullptr, 1); },
        [&] { frozenBoard->BOARD_POP_MUST_SELL_FOR_TOLL(0, nullptr, 1, 2, 3); },
        [&] { frozenBoard->BOARD_POP_CHANCECARD_OPEN(0, nullptr, 1, 2, true); },
    };
    const size_t childrenBefore = stageNode->getChildren().size();
    // The slide message stays queued through the whole loop, so the child count must not move
    // after any request. A popup that skips the wait is named by its index in the list.
    for (size_t i = 0; i < asks.size(); ++i) {
        asks[i]();
        EXPECT_EQ(stageNode->getChildren().size(), childrenBefore) << "popup " << i << " did not wait";
    }
    messenger->dispatchSerializableMessage();
    // The count is only required to grow; how many of the held popups open at once is left open.
    EXPECT_GT(stageNode->getChildren().size(), childrenBefore) << "the held popups open once the slide is done";
}

// The crystal and the effects are children of the board, found by the square's base z-order plus
// an offset: 11 for the crystal, 15 for the freeze effect and 14 for the end effect.
TEST_F(FrozenBoardTest, TheCentresFunctionStartsFreezesAndEndsOnTheActiveCentre) {
    blocks[kCentre]->BLOCK_FROZEN_BUILD_BASE(0, nullptr);
    auto* crystal = dynamic_cast<CCZqSpriteACT*>(frozenBoard->getChildByTag(blocks[kCentre]->getBaseZorder() + 11));
    ASSERT_NE(crystal, nullptr);
    EXPECT_TRUE(crystal->aniIsPlaying());
    // The freeze acts on the active centre, so before a start it must do nothing instead of
    // failing.
    frozenBoard->BOARD_FROZEN_SPECIAL_FUNCITON_FREEZE(0, nullptr);
    EXPECT_EQ(frozenBoard->getChildByTag(blocks[kCentre]->getBaseZorder() + 15), nullptr) << "no active centre yet";
    // A start on an ordinary square is ignored and leaves no centre active.
    frozenBoard->BOARD_FROZEN_SPECIAL_FUNCTION_START(0, nullptr, 5);  // not a centre
    EXPECT_EQ(frozenBoard->firstActiveCentre(), nullptr);
    frozenBoard->BOARD_FROZEN_SPECIAL_FUNCTION_START(0, nullptr, kCentre);
    EXPECT_TRUE(blocks[kCentre]->IsActive());
    // Starting the function stops the crystal, which had been playing since the base was built.
    EXPECT_FALSE(crystal->aniIsPlaying());
    // Ice laid during the function leaves the crystal still; the freeze effect plays.
    blocks[kCentre]->BLOCK_FROZEN_INSTALL_ICE(0, nullptr, CFrozenBlock::FROZEN_ICE_EFFECT_NEW);
    frozenBoard->BOARD_FROZEN_SPECIAL_FUNCITON_FREEZE(0, nullptr);
    EXPECT_NE(frozenBoard->getChildByTag(blocks[kCentre]->getBaseZorder() + 15), nullptr);
    EXPECT_NE(blocks[kCentre]->GetSpecialBlockIceSprite(), nullptr);
    // The end plays the crystal again, iced or not.
    frozenBoard->BOARD_FROZEN_SPECIAL_FUNCTION_DONE(0, nullptr);
    EXPECT_FALSE(blocks[kCentre]->IsActive());
    EXPECT_TRUE(crystal->aniIsPlaying());
    EXPECT_NE(frozenBoard->getChildByTag(blocks[kCentre]->getBaseZorder() + 14), nullptr);
    // Outside the function, laying ice stops the crystal and breaking it plays it.
    blocks[kCentre]->BLOCK_FROZEN_INSTALL_ICE(0, nullptr, CFrozenBlock::FROZEN_ICE_EFFECT_NEW);
    EXPECT_FALSE(crystal->aniIsPlaying());
    blocks[kCentre]->BLOCK_FROZEN_REMOVE_ICE(0, nullptr);
    EXPECT_TRUE(crystal->aniIsPlaying());
}

// The process remembers one square waiting for its remote build. Only a structure change on that
// square completes it: the pending number returns to -1, the effect appears on the board and the
// centre's function ends.
TEST_F(FrozenBoardTest, ARemotelyBuiltSquareShowsItsEffectAndClearsThePendingSquare) {
    frozenBoard->BOARD_FROZEN_SPECIAL_FUNCTION_START(0, nullptr, kCentre);
    process->setRemoteBuildBlock(5);
    stSTRUCT_INFO info = blocks[5]->getStructInfo();
    // A change on square 6 while 5 is pending must leave both the pending number and the active
    // centre alone.
    frozenBoard->changeStructMsg(6, 0, info, 0, 0);
    EXPECT_EQ(process->getRemoteBuildBlock(), 5) << "another square changes nothing";
    EXPECT_TRUE(blocks[kCentre]->IsActive());
    frozenBoard->changeStructMsg(5, 0, info, 0, 0);
    EXPECT_EQ(process->getRemoteBuildBlock(), -1);
    EXPECT_NE(frozenBoard->getChildByTag(CFrozenBlock::kTagRemoteBuildEffect), nullptr);
    EXPECT_FALSE(blocks[kCentre]->IsActive());
    int extra = 0;
    // The last argument hands back the effect's own time, so the 100 passed as the delay is not
    // part of the 400.
    blocks[5]->BLOCK_FROZEN_REMOTE_BUILD_EFFECT(100, nullptr, &extra);
    EXPECT_EQ(extra, 400);  // the "buildstart" entry of the effect
}

// Side squares give 1 to 4 and corners 5 to 8, counted by the square number divided by 8: square 9
// gives 1 + 1 = 2, corner 24 gives 3 + 5 = 8. The centre has 10.
TEST_F(FrozenBoardTest, TheArtIndexFollowsTheSquaresPlace) {
    struct Case {
        int square, index;
    } cases[] = {{1, 1}, {9, 2}, {31, 4}, {0, 5}, {8, 6}, {24, 8}, {kCentre, 10}};
    for (const Case& c : cases) EXPECT_EQ(blocks[c.square]->IndexForFrozenMS(), c.index) << c.square;
    // A number that belongs to neither the ring nor the centre gives 0.
    CFrozenBlock* offBoard = CFrozenBlock::createBlock(frozen::kMapKind, 45);
    ASSERT_NE(offBoard, nullptr);
    EXPECT_EQ(offBoard->IndexForFrozenMS(), 0);
}

// Follows one square's ice from laying to breaking, then lays and removes it again through the
// sync, which reads only the frozen flag.
TEST_F(FrozenBoardTest, LaidIceIsMarkedNewAfterItsStartAndBreaksAway) {
    const int64_t start = nowMs;
    // A land decoration: the square's motions carry it only while the ice lies there.
    blocks[3]->addChild(engine::Node::create(), 0, blocks[3]->getBaseZorder() + CObjectBlock::kTagDecoLand);
    EXPECT_TRUE(blocks[3]->getDecoNodes().empty());
    blocks[3]->BLOCK_FROZEN_INSTALL_ICE(0, nullptr, CFrozenBlock::FROZEN_ICE_EFFECT_NEW);
    ASSERT_NE(blocks[3]->GetIceSprite(), nullptr);
    EXPECT_EQ(blocks[3]->getDecoNodes().size(), 1u);
    // The mark is due at 400 ms, so 380 and 450 ms look at either side of it.
    runTo(start, 380);
    EXPECT_EQ(blocks[3]->GetIceSprite()->getChildByTag(CFrozenBlock::kTagNewIceMark), nullptr);
    runTo(start, 450);  // the start's 0.3 s and 0.1 s more
    ASSERT_NE(blocks[3]->GetIceSprite(), nullptr);
    EXPECT_NE(blocks[3]->GetIceSprite()->getChildByTag(CFrozenBlock::kTagNewIceMark), nullptr);
    blocks[3]->BLOCK_FROZEN_UNMARK_NEW_ICE(0, nullptr);
    // Unmarking a second time finds no mark and must do no harm.
    blocks[3]->BLOCK_FROZEN_UNMARK_NEW_ICE(0, nullptr);
    EXPECT_EQ(blocks[3]->GetIceSprite()->getChildByTag(CFrozenBlock::kTagNewIceMark), nullptr);
    blocks[3]->BLOCK_FROZEN_REMOVE_ICE(0, nullptr);
    // The square gives up its ice sprite at once, without waiting for any breaking animation.
    EXPECT_EQ(blocks[3]->GetIceSprite(), nullptr);
    EXPECT_TRUE(blocks[3]->getDecoNodes().empty());
    // The sync lays the idle ice from the flag alone, and takes it away again.
    setFrozen(3, true);
    process->SyncAllBlockFrozenState();
    EXPECT_NE(blocks[3]->GetIceSprite(), nullptr);
    setFrozen(3, false);
    blocks[3]->SyncFrozenState();
    EXPECT_EQ(blocks[3]->GetIceSprite(), nullptr);
}

// The name is built from a prefix for selection, the square's kind, its ice and a number. The
// number is the square divided by 8, plus 1: square 9 gives 2 and corner 16 gives 3. The centre
// marks selection with a leading underscore instead of the word Point.
TEST_F(FrozenBoardTest, SelectionFramesNameTheSquareKindAndItsIce) {
    setFrozen(9, true);
    setFrozen(8, true);
    struct Case {
        int square;
        bool selected;
        const char* scene;
    } cases[] = {{9, true, "Point_Block_Ice_2"}, {10, true, "Point_Block_2"}, {10, false, "Block_2"},
                 {8, true, "Point_Corner_Ice_2"}, {16, true, "Point_Corner_3"}, {16, false, "Corner_3"},
                 {kCentre, true, "_frozen_2"},     {kCentre, false, "frozen_2"}};
    for (const Case& c : cases) EXPECT_EQ(blocks[c.square]->selectSceneName(c.selected), c.scene) << c.square;
    setFrozen(kCentre, true);
    EXPECT_EQ(blocks[kCentre]->selectSceneName(true), "_frozen_Ice_2");
    blocks[10]->renderBlockSelect(true);
    // The selected frame uses one tag for the whole board, while the unselected frame adds the
    // square's number to its tag.
    EXPECT_NE(frozenBoard->getChildByTag(CObjectBlock::kTagPointSelect), nullptr);
    blocks[10]->renderBlockSelect(false);
    EXPECT_NE(frozenBoard->getChildByTag(10 + CObjectBlock::kTagSelectMark), nullptr);
}

// The digit art stops at 6 but the percentage is looked up with the full count, so 8 shows num6
// beside 80%. A count with no record, here 3, shows 0%.
TEST_F(FrozenBoardTest, TheRipoffEffectShowsAtMostSixDigitsAndTheTablesPercentage) {
    struct Case {
        int count;
        const char* digits;
        const char* percent;
    } cases[] = {{1, "num1", "10%"}, {6, "num6", "60%"}, {8, "num6", "80%"}, {3, "num3", "0%"}};
    for (const Case& c : cases) {
        const size_t before = frozenBoard->getChildren().size();
        blocks[4]->BLOCK_FROZEN_RIPOFF_EFFECT(0, nullptr, c.count);
        // Exactly one child must be added, since the next line takes the board's last child to be
        // the new effect.
        ASSERT_EQ(frozenBoard->getChildren().size(), before + 1) << c.count;
        engine::Node* effect = frozenBoard->getChildren().back();
        EXPECT_EQ(effect->getLocalZOrder(), blocks[4]->getPlayerZorder());
        ASSERT_FALSE(effect->getChildren().empty());
        auto* ui = dynamic_cast<CCZqUILayerEx*>(effect->getChildren().back());
        ASSERT_NE(ui, nullptr);
        cImgNumber* number = ui->getControlAsImgNumber("<_imgNum>total_num");
        ASSERT_NE(number, nullptr);
        EXPECT_STREQ(number->getMultiSceneName().c_str(), c.digits) << c.count;
        EXPECT_STREQ(number->getText().c_str(), c.percent) << c.count;
        effect->removeFromParent();
    }
}

// The normal tint must not brighten ice on a blacked-out square: with a count of 2 the ice ends at
// 90, and once the count is 0 the same call brings it to full white.
TEST_F(FrozenBoardTest, IceUnderBlackoutKeepsItsTintAfterTheNormalTint) {
    blocks[6]->BLOCK_FROZEN_INSTALL_ICE(0, nullptr, CFrozenBlock::FROZEN_ICE_EFFECT_NEW);
    stSTRUCT_INFO info = blocks[6]->getStructInfo();
    // The info is a local copy, so a change reaches the square only through setStructInfo.
    info.cBlackOutCnt = 2;
    blocks[6]->setStructInfo(info);
    const int64_t start = nowMs;
    blocks[6]->blockTintNormal(0.1f);
    runTo(start, 400);
    ASSERT_NE(blocks[6]->GetIceSprite(), nullptr);
    EXPECT_EQ(blocks[6]->GetIceSprite()->getColor(), engine::Color3B(90, 90, 90));
    info.cBlackOutCnt = 0;
    blocks[6]->setStructInfo(info);
    blocks[6]->blockTintNormal(0.1f);
    // The wait is measured from the present clock and is twice the 0.1 s tint, so the colour has
    // settled.
    runTo(nowMs, 200);
    EXPECT_EQ(blocks[6]->GetIceSprite()->getColor(), engine::Color3B(255, 255, 255));
}

}  // namespace
