// A square's motion and touch: its set (structures, board items and the pieces standing on it)
// rises and returns together, bounces once at a time, tints by its counters, keeps its
// decorations off until asked, and a tap inside its area completes a choice.
#include <gtest/gtest.h>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Scene.h"
#include "support/SeatPiece.h"

namespace {

// Minimal scene link for the fixture; it reports that no invisible process is running.
class FakeScene : public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return false; }
};

// Counts completed taps in place of the real click handling, and lets a test write the square's
// record directly.
class TapBlock : public CObjectBlock {
public:
    // The index is set after init, so init runs without knowing it. The result is autoreleased: a
    // caller that needs the square beyond the pool's next release must give it a parent or retain
    // it.
    static TapBlock* make(int index) {
        auto* block = new TapBlock();
        block->init();
        block->m_index = index;
        block->autorelease();
        return block;
    }
    void clickBlock() override { ++taps; }
    // Assigns the record and nothing else. Tint, motion and children stay as they are until a test
    // calls the method that reads the record.
    void setRecord(const stSTRUCT_INFO& info) { m_structInfo = info; }
    int taps = 0;
};

// A board whose touch-down flag a test sets: a touch on the board is being followed.
class PressedBoard : public CObjectBoard {
public:
    // The board comes back autoreleased and without a parent, so a test that stores it in a raw
    // pointer has to retain it.
    static PressedBoard* make() {
        auto* board = new PressedBoard();
        board->init();
        board->autorelease();
        return board;
    }
    void press(bool down) { m_touchDown = down; }
};

// Builds one square at index 9 with a land node inside it, plus a board item and a seated player's
// piece beside it on the same stage. Tests start a motion, let time pass through seconds(), then
// compare the positions, colours or opacities of these nodes.
class BlockMotionTest : public ::testing::Test {
protected:
    static constexpr int kBase = 100, kFront = 300, kIndex = 9;

    void SetUp() override {
        engine::Director::getInstance()->setLogicalWorldSize(engine::Size(1280, 720));
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->mainLoop(0);
        gGlobal = cGlobal::sharedClass();
        // Messenger time stands still at 1000 ms. The motions under test advance by the frame time
        // given to mainLoop instead.
        CMessenger::setTimeSource([] { return int64_t(1000); });
        CInGameData::sharedClass()->setSceneGame(&link);
        helper = cInGameHelper::sharedClass();
        helper->GetPlayerInfo(1)->GetUserInfo()->userUID = 101;
        stage = engine::Node::create();
        scene->addChild(stage);
        block = TapBlock::make(kIndex);
        // The base order is set before children are added because their tags are counted from it:
        // the land node below is tagged kBase + kTagLand.
        block->setZorders(kBase, kFront, 0);
        stage->addChild(block);
        land = engine::Node::create();
        block->addChild(land, kBase + CObjectBlock::kTagLand, kBase + CObjectBlock::kTagLand);
        item = engine::Node::create();
        item->setPosition(engine::Vec2(50, 50));
        // The item is a sibling of the square, not a child, so it does not inherit the square's
        // movement. What ties it to the square is its tag, 9 + 5060 = 5069.
        stage->addChild(item, 1, kIndex + 5060);
        piece = testsupport::seatPiece(1);
        // Equal square number and walk target mean the piece is standing on this square, so it
        // belongs to the set that moves.
        piece->setCurBlockNum(kIndex);
        piece->setWalkTarget(kIndex);
        piece->setPosition(engine::Vec2(200, 100));
        stage->addChild(piece);
        CInGameData::sharedClass()->setObjectPlayer(1, piece);
    }
    // The square's art gives its tap area, a rhombus: corner 0 (0, 0), 1 (40, 20), 2 (0, 40), 3 (-40, 20).
    void takeArea() {
        // Called just by the tests that touch the square; the motion tests run without any square
        // art.
        ASSERT_TRUE(block->activityFromMultiScene(testsupport::fixturePath("/nodes/block_area.zqspr"), "rhombus"));
    }
    void TearDown() override {
        // Also covers a test that ends before clearing the board pointer itself, so the next test
        // does not start with a stale board.
        g_pObjBoard = nullptr;
        CMessenger::setTimeSource(nullptr);
        gGlobal = nullptr;
    }
    static void seconds(float s) {
        // Adding one half rounds to the nearest step count. A quotient such as 34.99 for 0.35 /
        // 0.01 would otherwise be cut to 34 and leave a motion one frame short.
        const int steps = static_cast<int>(s / 0.01f + 0.5f);
        for (int i = 0; i < steps; ++i) engine::Director::getInstance()->mainLoop(0.01f);
    }

    engine::Scene* scene = nullptr;
    FakeScene link;
    cInGameHelper* helper = nullptr;
    engine::Node* stage = nullptr;
    TapBlock* block = nullptr;
    engine::Node* land = nullptr;
    engine::Node* item = nullptr;
    CObjectPlayer* piece = nullptr;
};

// Each rise adds 10, so two of them take the land from 0 to 20, the item from 50 to 70 and the
// piece from 100 to 120. Calling the second before the first has finished must not lose height.
TEST_F(BlockMotionTest, TwoRisesLiftTheSetByTwentyAndTheReturnRestsIt) {
    block->blockUp(false, false);
    block->blockUp(false, false);
    EXPECT_EQ(block->getUpCount(), 2);
    seconds(0.35f);
    EXPECT_FLOAT_EQ(land->getPositionY(), 20.0f);
    EXPECT_FLOAT_EQ(item->getPositionY(), 70.0f);
    EXPECT_FLOAT_EQ(piece->getPositionY(), 120.0f);
    block->blockPosOrigin();
    EXPECT_EQ(block->getUpCount(), 0);
    seconds(0.26f);
    EXPECT_EQ(land->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(item->getPosition(), engine::Vec2(50, 50));
    // The piece does not go back to the (200, 100) it was given. It comes to rest at the standing
    // position the square works out, unlike the land and the item, which return to where they
    // began.
    EXPECT_EQ(piece->getPosition(), block->getBlockPositionByPlayer());
}

// The rise is allowed to finish first, so the item goes from 50 to 60 and back to 50, and the
// count from 1 to 0.
TEST_F(BlockMotionTest, LoweringUndoesOneRise) {
    block->blockUp(false, false);
    seconds(0.31f);
    block->blockDown();
    EXPECT_EQ(block->getUpCount(), 0);
    seconds(0.31f);
    EXPECT_FLOAT_EQ(land->getPositionY(), 0.0f);
    EXPECT_FLOAT_EQ(item->getPositionY(), 50.0f);
}

TEST_F(BlockMotionTest, ABounceRunsOnceAtATime) {
    block->blockBounce();
    EXPECT_TRUE(block->isBouncing());
    // Taken after the first bounce has started. An equal number after the second call shows that
    // no further action was stacked on the land node.
    const size_t running = land->getNumberOfRunningActions();
    block->blockBounce();
    EXPECT_EQ(land->getNumberOfRunningActions(), running);
    seconds(0.25f);
    EXPECT_FALSE(block->isBouncing());
    EXPECT_FLOAT_EQ(land->getPositionY(), 0.0f);
    block->blockBounce();
    EXPECT_TRUE(block->isBouncing());
    // A disabled square does not bounce.
    seconds(0.25f);
    // The bounce started above has ended by now, so a true reading below could only come from the
    // new call on the disabled square.
    stSTRUCT_INFO disabled{};
    disabled.bDisable = 1;
    block->setRecord(disabled);
    block->blockBounce();
    EXPECT_FALSE(block->isBouncing());
}

TEST_F(BlockMotionTest, TheEarthquakeShakesAndEndsWhereItStarted) {
    block->blockEarthquake();
    seconds(0.06f);
    EXPECT_LT(land->getPositionY(), 0.0f);  // down first
    // 24 * 0.055 = 1.32 s, which with the 0.06 s above gives 1.38 s for the shake to finish. The
    // small tolerance leaves room for float rounding over many moves.
    seconds(24 * 0.055f);
    EXPECT_NEAR(land->getPositionY(), 0.0f, 1e-3);
}

// The rows fix the priority. Yellow sand wins when all three counters are set, blackout wins over
// disease, disease shows when it is alone, and no counter gives plain white.
TEST_F(BlockMotionTest, NormalTintFollowsTheCounters) {
    struct Case {
        int8_t yellow, blackOut, disease;
        engine::Color3B colour;
    } cases[] = {
        {0, 1, 1, {90, 90, 90}},
        {1, 1, 1, {198, 156, 8}},
        {0, 0, 2, {156, 206, 140}},
        {0, 0, 0, {255, 255, 255}},
    };
    for (const Case& c : cases) {
        stSTRUCT_INFO info{};
        info.cYellowSandCnt = c.yellow;
        info.cBlackOutCnt = c.blackOut;
        info.cDiseaseWideCnt = c.disease;
        block->setRecord(info);
        block->blockTintNormal(0.25f);
        seconds(0.26f);
        const engine::Color3B got = land->getColor();
        EXPECT_EQ(got.r, c.colour.r);
        EXPECT_EQ(got.g, c.colour.g);
        EXPECT_EQ(got.b, c.colour.b);
        // Red alone is enough for the piece, since 90, 198, 156 and 255 differ in every row.
        EXPECT_EQ(piece->getColor().r, c.colour.r);
    }
}

TEST_F(BlockMotionTest, TheOpacityMaskFadesOnlyTheChosenParts) {
    engine::Node* villa = engine::Node::create();
    block->addChild(villa, kBase + CObjectBlock::kTagVilla, kBase + CObjectBlock::kTagVilla);
    // Mask 0x1 selects the land and not the villa: the land fades to 40 while the villa keeps 255.
    block->changeStructOpacity(0x1, 0.1f, 40);
    seconds(0.11f);
    EXPECT_EQ(land->getOpacity(), 40);
    EXPECT_EQ(villa->getOpacity(), 255);
    block->blockOpacityNormal(0.1f);
    seconds(0.11f);
    EXPECT_EQ(land->getOpacity(), 255);
}

TEST_F(BlockMotionTest, DecorationsStayOffUntilEnabled) {
    engine::Node* deco = engine::Node::create();
    // The node carries the land decoration's tag from the start, yet the square does not list it
    // until decorations are enabled.
    block->addChild(deco, kBase + 3, kBase + CObjectBlock::kTagDecoLand);
    EXPECT_TRUE(block->getDecoNodes().empty());
    block->blockUp(false, false);
    block->blockTint(0.1f, 10, 20, 30, false);
    block->changeStructOpacity(0x1f, 0.1f, 0);
    block->manageDecoEffect(kBase + CObjectBlock::kTagDecoVilla, "Villa", 0, 1, 0, true);
    block->BLOCK_EFFECT_STRUCTURE_DECO(0, nullptr, kBase + CObjectBlock::kTagDecoHotel, "Hotel", 0, 1, 0, true);
    seconds(0.31f);
    EXPECT_EQ(deco->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(deco->getOpacity(), 255);
    EXPECT_EQ(deco->getColor().r, 255);
    // Both requests to create a decoration were dropped, not queued: no node exists under either
    // tag even after 0.31 s.
    EXPECT_EQ(block->getChildByTag(kBase + CObjectBlock::kTagDecoVilla), nullptr);
    EXPECT_EQ(block->getChildByTag(kBase + CObjectBlock::kTagDecoHotel), nullptr);
    block->EnableDecoEffect();
    // Enabling picks up the decoration that was already a child, and it is the only one because
    // the two earlier requests made nothing.
    ASSERT_EQ(block->getDecoNodes().size(), 1u);
    // The earlier blockUp was counted although the decoration did not move. Resetting the count to
    // 0 makes the next rise the first one, so the decoration ends at 10 and not at 20.
    block->blockPosOrigin();
    block->blockUp(false, false);
    seconds(0.31f);
    EXPECT_FLOAT_EQ(deco->getPositionY(), 10.0f);
}

// Case does not matter in the names, and "resort1" shares the land's tag. Drawing order does not
// follow tag order: the hotel has tag 17 but order 4, below the building's 5 and the villa's 6.
TEST_F(BlockMotionTest, DecorationNamesAndTheirDrawingOrder) {
    struct Case {
        const char* name;
        int tag, z;
    } cases[] = {{"Land", 14, 3},     {"resort1", 14, 3}, {"VILLA", 15, 6},
                 {"building", 16, 5}, {"Hotel", 17, 4},   {"landmark", 18, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(CObjectBlock::DecoTagFromName(c.name), c.tag) << c.name;
        EXPECT_EQ(CObjectBlock::getDecoZorder(c.tag), c.z) << c.name;
    }
}

// The point (30, 35) lies in the bounding box but outside the rhombus, since the edge from (40,
// 20) to (0, 40) is at x = 10 when y = 35. The points at y = 20 run level with two corners, where
// a crossing must not be counted twice.
TEST(BlockPolygon, EvenOddCrossingOfTheTapArea) {
    const float xs[4] = {0, 40, 0, -40}, ys[4] = {0, 20, 40, 20};
    struct Case {
        engine::Vec2 point;
        bool inside;
    } cases[] = {{{0, 20}, true}, {{30, 35}, false}, {{-20, 20}, true}, {{0, 41}, false}, {{39, 20}, true},
                 {{-41, 20}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(CObjectBlock::InsidePolygon(xs, ys, 4, c.point), c.inside) << c.point.x << "," << c.point.y;
    // Two corners enclose no area, so the answer is false even for a point lying between them.
    EXPECT_FALSE(CObjectBlock::InsidePolygon(xs, ys, 2, engine::Vec2(0, 20)));
}

TEST_F(BlockMotionTest, ATapSelectsOnlyWhenItEndsInsideTheArea) {
    takeArea();
    engine::Touch touch;
    touch.setTouchInfo(0, engine::Vec2(0, 20));
    ASSERT_TRUE(block->onTouchBegan(&touch, nullptr));
    EXPECT_TRUE(block->isPressed());
    // The touch lifts at the point where it began, inside the rhombus, so it counts as one tap and
    // the pressed state is cleared.
    block->onTouchEnded(&touch, nullptr);
    EXPECT_EQ(block->taps, 1);
    EXPECT_FALSE(block->isPressed());

    // The finger left the area before lifting.
    ASSERT_TRUE(block->onTouchBegan(&touch, nullptr));
    engine::Touch away;
    away.setTouchInfo(0, engine::Vec2(30, 35));
    block->onTouchMoved(&away, nullptr);
    block->onTouchEnded(&away, nullptr);
    // The count is still the 1 from the first tap: a touch that began inside but was dragged to
    // (30, 35) selects nothing.
    EXPECT_EQ(block->taps, 1);

    // Starting at that same outside point is refused at once, so the square never follows this
    // touch.
    touch.setTouchInfo(0, engine::Vec2(30, 35));
    EXPECT_FALSE(block->onTouchBegan(&touch, nullptr));
}

// The same touch at the same point is refused while the board's flag is set and accepted once it
// is cleared, which leaves the flag as the only difference.
TEST_F(BlockMotionTest, ATouchFollowedByTheBoardIsIgnored) {
    takeArea();
    PressedBoard* board = PressedBoard::make();
    // g_pObjBoard is a raw pointer and the board has no parent, so this reference keeps it alive
    // through the test. At the end the pointer is cleared before the reference is given up, so it
    // never names a destroyed board.
    board->retain();
    g_pObjBoard = board;
    engine::Touch touch;
    touch.setTouchInfo(0, engine::Vec2(0, 20));
    board->press(true);
    EXPECT_FALSE(block->onTouchBegan(&touch, nullptr));
    EXPECT_FALSE(block->isPressed());
    board->press(false);
    EXPECT_TRUE(block->onTouchBegan(&touch, nullptr));
    g_pObjBoard = nullptr;
    board->release();
}

}  // namespace
