// The slime squares and board on the match: the paint alarm and its last-turn warning, the item
// balloon and its setting, a launcher raised with its neighbour, the move preview beyond the
// king slime, and the launchers' own holes.
#include <gtest/gtest.h>

#include "SlimeFixture.h"
#include "screens/InGame/Popup/CSlimeWarningPopup.h"

namespace {

using namespace slimetest;
using namespace slime;

class SlimeSquaresTest : public Slime {
protected:
    // Puts a square into the painted state and lets it react at once. The struct is read, changed
    // and written back so that its other fields survive. For example, paint(10, kMine, kRival, 2)
    // is my square 10, painted by the rival, with 2 turns left.
    void paint(int square, int owner, int painter, int turns) {
        stSTRUCT_INFO info = blocks[square]->getStructInfo();
        info.bOwnerFlag = 1;
        info.OwnerServPNum = owner;
        // Type 4 marks the square as painted; the fade-out test sets it to 0 to remove the paint.
        info.bBackOwnerType = 4;
        info.bBackOwnerPNum = painter;
        info.cOwnerRollbackCnt = static_cast<int8_t>(turns);
        blocks[square]->setStructInfo(info);
        blocks[square]->checkSlimePaint();
    }
    CCZqAnimationUILayerEx* alarm(int square) const {
        return dynamic_cast<CCZqAnimationUILayerEx*>(boardChild(kTagSlimePaintAlarm + square));
    }
    // Returns 0 for an empty control, but also for a missing control or a missing alarm. A check
    // for 0 therefore needs another one beside it that proves the alarm is there.
    size_t childrenOf(int square, const char* control) const {
        CCZqAnimationUILayerEx* layer = alarm(square);
        engine::Node* slot = layer ? layer->getControl(control) : nullptr;
        return slot ? slot->getChildrenCount() : 0;
    }
    CSlimeWarningPopup* warning() const { return dynamic_cast<CSlimeWarningPopup*>(sceneChild(kTagWarning)); }
};

TEST_F(SlimeSquaresTest, APaintAlarmCountsDownAndWarnsOnItsLastTurn) {
    paint(10, kMine, kRival, 2);
    ASSERT_NE(alarm(10), nullptr);
    EXPECT_EQ(alarm(10)->getLocalZOrder(), blocks[10]->getBaseZorder() + 8);
    EXPECT_EQ(childrenOf(10, "<layer>Paint1"), 1u);
    // The first alarm has no earlier count to run down from, so the count animation stays out.
    EXPECT_EQ(childrenOf(10, "<layer>turn"), 0u);
    EXPECT_EQ(warning(), nullptr);
    // 2 -> 1: the count animation, the warning layers and the warning popup.
    paint(10, kMine, kRival, 1);
    EXPECT_EQ(childrenOf(10, "<layer>turn"), 1u);
    EXPECT_EQ(childrenOf(10, "<layer>paint_warning_back"), 1u);
    EXPECT_EQ(childrenOf(10, "<layer>paint_warning_front"), 1u);
    ASSERT_NE(warning(), nullptr);
    // Kind 1 (the painter's monopoly at stake) goes with the square's game-over warning.
    const bool monopoly = blocks[10]->getGameOverWarning() == 1;
    // The expected scene is chosen from the square's own warning state, so the test ties the popup
    // to that state without fixing which of the two applies.
    EXPECT_EQ(std::string(warning()->getMultiSceneName().c_str()), monopoly ? "pop_paint_alram_01" : "pop_paint_alram_02");
    // The notice closes itself after 3 s.
    const int64_t start = nowMs;
    // Both waits count from the same start, so they bracket the 3 s: still open at 2.9 s, gone at
    // 3.5 s.
    runTo(start, 2900);
    EXPECT_NE(warning(), nullptr);
    runTo(start, 3500);
    EXPECT_EQ(warning(), nullptr);
    // A blocking overlay keeps the next warning back; a new owner shows a new alarm without
    // the count animation.
    auto* overlay = engine::Node::create();
    stageNode->addChildWithZorderTag(overlay, 0x800000, 1);
    paint(10, kRival + 1, kRival, 1);
    EXPECT_EQ(childrenOf(10, "<layer>turn"), 0u);
    // One turn is left, so the warning layers go up for the new owner too; the overlay holds back
    // the popup alone. This child also proves that the alarm exists, which the 0 above can't show.
    EXPECT_EQ(childrenOf(10, "<layer>paint_warning_back"), 1u);
    EXPECT_EQ(warning(), nullptr);
}

TEST_F(SlimeSquaresTest, AnUnpaintedSquaresAlarmFadesOutOverHalfASecond) {
    paint(13, kMine, kRival, 3);
    stSTRUCT_INFO info = blocks[13]->getStructInfo();
    // The painter and the remaining turns stay in the struct, so the type alone has to end the
    // alarm.
    info.bBackOwnerType = 0;
    blocks[13]->setStructInfo(info);
    blocks[13]->checkSlimePaint();
    const int64_t start = nowMs;
    runTo(start, 400);
    ASSERT_NE(alarm(13), nullptr);
    // At 400 ms the alarm must still exist but be partly transparent; by 700 ms, past the half
    // second, the node itself must be gone and not just invisible.
    EXPECT_LT(alarm(13)->getOpacity(), 255);
    runTo(start, 700);
    EXPECT_EQ(alarm(13), nullptr);
}

TEST_F(SlimeSquaresTest, TheBalloonFollowsTheItemInfoSetting) {
    auto balloon = [&](int side) { return stageNode->getChildWithZorderTag(kBalloonZ, kTagBalloon + side); };
    blocks[12]->BLOCK_SLIME_THROW_INIT(0, nullptr, FLYING_TYPE_BLACKHOLE, 0);
    const int64_t start = nowMs;
    runTo(start, 450);
    ASSERT_NE(balloon(1), nullptr);
    // Sides count from 0 and scene names from 1, so launcher 12, side 1, opens the balloon named
    // _02.
    EXPECT_EQ(sceneOf(balloon(1)), "Pop_item_notice_open_02");
    setItemInfoHidden(true);
    blocks[20]->BLOCK_SLIME_THROW_INIT(0, nullptr, FLYING_TYPE_BLACKHOLE, 0);
    runTo(nowMs, 450);
    EXPECT_EQ(balloon(2), nullptr);
    // The idle slime proves that the load went through, so the missing balloon is due to the
    // setting.
    EXPECT_NE(boardChild(kTagIdle + 2), nullptr) << "the slime still loads";
}

TEST_F(SlimeSquaresTest, RaisingASquareNextToALauncherRaisesTheLauncherOnce) {
    blocks[12]->BLOCK_SLIME_THROW_INIT(0, nullptr, FLYING_TYPE_BLACKHOLE, 0);
    // The loading gets 500 ms to settle before the slime's resting height is read; later heights
    // are compared with that value.
    runTo(nowMs, 500);
    engine::Node* idle = boardChild(kTagIdle + 1);
    ASSERT_NE(idle, nullptr);
    const float rest = idle->getPositionY();
    blocks[11]->blockUp(true, false);
    runTo(nowMs, 400);
    EXPECT_FLOAT_EQ(idle->getPositionY(), rest + 10);
    blocks[13]->blockUp(true, false);
    runTo(nowMs, 400);
    EXPECT_FLOAT_EQ(idle->getPositionY(), rest + 10) << "already up";
    // Square 13 is still raised here. Lowering 11 alone brings the launcher's slime back to its
    // resting height.
    blocks[11]->blockPosOrigin();
    runTo(nowMs, 400);
    EXPECT_FLOAT_EQ(idle->getPositionY(), rest);
}

TEST_F(SlimeSquaresTest, APreviewGreysTheSquaresBeyondTheKingSlime) {
    // All squares start as normal, so the list of grey squares holds just what the preview
    // changed.
    for (CSlimeBlock* block : blocks) block->changeState(kStateNormal);
    blocks[4]->setSlimeLevel(kMarkKingSlime);
    slimeBoard->BOARD_ARRIVAL_POSISTION(0, nullptr, true, 1, false, false, static_cast<SKILL_TYPE>(0));
    // The king slime stands on 4, so the grey run starts at 5; square 4 itself is not greyed.
    EXPECT_EQ(inState(kStatePreviewGrey), (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13}));
    ASSERT_NE(warning(), nullptr);
    EXPECT_EQ(std::string(warning()->getMultiSceneName().c_str()), "fs_kingslime_warning");
    // The preview also sets the king slime square's game-over warning to 1.
    EXPECT_EQ(blocks[4]->getGameOverWarning(), 1);
    // Skill 99 previews nothing.
    for (CSlimeBlock* block : blocks) block->changeState(kStateNormal);
    slimeBoard->BOARD_ARRIVAL_POSISTION(0, nullptr, true, 1, false, false, static_cast<SKILL_TYPE>(99));
    EXPECT_TRUE(inState(kStatePreviewGrey).empty());
}

TEST_F(SlimeSquaresTest, AHoleOnALauncherTakesTheLaunchersOwnArt) {
    stSTRUCT_INFO info = blocks[12]->getStructInfo();
    info.cBlackHole = 1;
    blocks[12]->setStructInfo(info);
    // The sprite handed in shows a different scene on purpose: finding blackhole_6_b under the
    // same tag afterwards proves that the launcher's art took its place.
    CCZqSpriteACT* given = CCZqSpriteACT::spriteMultiSceneWithFile("spr/flyslime.zqspr", "attack_common");
    ASSERT_NE(given, nullptr);
    given->setTag(CObjectBoard::tagBLACKHOLE_LOOP);
    slimeBoard->AddBlackHoleEffect(given, 12);
    engine::Node* hole = boardChild(CObjectBoard::tagBLACKHOLE_LOOP);
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(sceneOf(hole), "blackhole_6_b");
    EXPECT_EQ(hole->getLocalZOrder(), blocks[12]->getBaseZorder() + 10);
}

}  // namespace

namespace {

using namespace slimetest;
using namespace slime;

class SlimeLauncherTest : public Slime {};

TEST_F(SlimeLauncherTest, ARemoteBuildShowsItsEffectBeforeTheStructure) {
    // The square is announced before the structure message, which uses the mark up: it must read
    // -1 afterwards, so a later message for 14 isn't taken for the same remote build.
    process->setRemoteBuildBlock(14);
    stSTRUCT_INFO info = blocks[14]->getStructInfo();
    info.bOwnerFlag = 1;
    info.OwnerServPNum = kMine;
    info.stStruct[0] = 1;
    slimeBoard->changeStructMsg(14, 0, info, 0, 0);
    EXPECT_EQ(process->getRemoteBuildBlock(), -1);
    EXPECT_EQ(sceneOf(boardChild(kTagBuildEffect + 1)), "buildEff");
    int startMs = -1;
    // The start time comes back through the pointer; beginning with -1 shows that the call really
    // wrote it.
    blocks[14]->BLOCK_REMOTE_BUILD_EFFECT(0, nullptr, &startMs);
    EXPECT_EQ(startMs, 400) << "the art's build moment";
}

TEST_F(SlimeLauncherTest, AUsedItemPlaysItsUseOnTheLauncherThatShowsIt) {
    slimePieces[0]->setCurBlockNum(20);
    blocks[20]->BLOCK_SLIME_THROW_INIT(0, nullptr, FLYING_TYPE_BLACKHOLE, 0);
    blocks[20]->BLOCK_SLIME_THROW_EQUIP(0, nullptr, FLYING_TYPE_BLACKHOLE, 0);
    // The call names an item and no square, so the launcher has to be found by the item it shows.
    // Square 20 shows the black hole, so asking for the paint ball must leave it alone.
    slimeBoard->deleteUseItemEffect(FLYING_TYPE_PAINT_BOLL);
    EXPECT_EQ(boardChild(kTagUse + 2), nullptr) << "another item";
    slimeBoard->deleteUseItemEffect(FLYING_TYPE_BLACKHOLE);
    EXPECT_EQ(sceneOf(boardChild(kTagUse + 2)), "Use_item_03");
    // The use animation replaces the equipped item, which must leave the board in the same call.
    EXPECT_EQ(boardChild(kTagEquip + 2), nullptr);
}

TEST_F(SlimeLauncherTest, TheTravelLaunchersPassLastsTillTheTurnChanges) {
    blocks[28]->BLOCK_SLIME_THROW_INIT(0, nullptr, FLYING_TYPE_TRAVLE_MOVE, 0);
    slimePieces[0]->setCurBlockNum(28);
    // The pass appears on arrival: the launcher is loaded and the piece set on square 28 first,
    // then moveEnd triggers it. Square 28 is side 3, hence the scene named _04.
    slimePieces[0]->moveEnd(nullptr);
    EXPECT_EQ(sceneOf(boardChild(kTagTourPass + 3)), "worldtour_freepass_ready_04");
    receive(netid::SC_TURN_CHANGED, ints({kRival, 10, 100, 0}));
    EXPECT_EQ(boardChild(kTagTourPass + 3), nullptr);
}

TEST_F(SlimeLauncherTest, TheRuleChangeOpensEveryLauncherOnlyForItsZeroNotice) {
    // The two telegrams differ in their second value alone: 1 opens nothing, 0 opens all four
    // launchers, each with the scene numbered side + 1.
    receive(netid::SC_FLYING_RULE_CHANGE, ints({0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(boardChild(kTagOpening + 0), nullptr);
    receive(netid::SC_FLYING_RULE_CHANGE, ints({0, 0, 0, 0, 0, 0}));
    for (int side = 0; side < 4; ++side)
        EXPECT_EQ(sceneOf(boardChild(kTagOpening + side)), "opening_0" + std::to_string(side + 1)) << side;
}

}  // namespace
