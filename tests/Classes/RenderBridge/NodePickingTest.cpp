// The developer node picker over a running scene: priorities, origins, drags, exits, names and
// the hit tests.
#include <gtest/gtest.h>

#include <string>

#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/cInGameHelper.h"
#include "screens/InGame/NodePickingManager.h"
#include "NodesFixture.h"
#include "ui/CCZqMenuItemSprite.h"
#include "engine/LayerColor.h"
#include "support/SeatPiece.h"

using namespace nodestest;

namespace {

class NodePickingTest : public NodesTest {
protected:
    void SetUp() override {
        NodesTest::SetUp();
        // The picker is one shared object, so it is purged before each test. Otherwise it would
        // keep the last test's callbacks, which capture that test's locals by reference, and its
        // move switch.
        NodePickingManager::purgeSharedClass();
        m_scene = runScene();
    }
    void TearDown() override {
        NodesTest::TearDown();
    }
    static NodePickingManager* picker() { return NodePickingManager::sharedClass(); }
    // The screen point of a GL point.
    static engine::Vec2 screen(float x, float y) { return director()->convertToUI(engine::Vec2(x, y)); }
    // The picker works in screen points while the tests place nodes in GL points, so the point is
    // converted first. The result tells whether a node was found, and type is handed on unchanged.
    bool pick(float x, float y, int type) {
        engine::Vec2 s = screen(x, y);
        return picker()->FindPickingNodeStart(s.x, s.y, type);
    }
    // A 16 × 16 red sheet sprite at (x, y) with its content from the lower left.
    CCZqSprite* sprite(engine::Node* parent, float x, float y, int z = 0) {
        // A null result is passed on for the caller to assert. With the anchor at (0, 0) and a
        // size of 16, a sprite placed at (50, 50) covers 50 to 66 on both axes, so a pick at (55,
        // 55) lands on it.
        CCZqSprite* s = CCZqSprite::spriteSheetWithFile(nodes().c_str(), 0);
        if (!s) return nullptr;
        s->setContentSize(engine::Size(16, 16));
        s->setAnchorPoint(engine::Vec2(0, 0));
        s->setPosition(x, y);
        parent->addChild(s, z);
        return s;
    }
    engine::Scene* m_scene = nullptr;
};

TEST_F(NodePickingTest, WithButtonsFirstAButtonBeatsASpriteDrawnInFrontOfIt) {
    // The button covers 100 to 140 and the sprite 105 to 121 with a higher z, so the point (110,
    // 110) lies in both and only the search type decides between them.
    CCZqMenuItemSprite* button = CCZqMenuItemSprite::itemWithSheetOfFile(nodes().c_str(), 0, 0, 0, {});
    ASSERT_NE(button, nullptr);
    button->setContentSize(engine::Size(40, 40));
    button->setAnchorPoint(engine::Vec2(0, 0));
    button->setPosition(100, 100);
    m_scene->addChild(button, 0);
    CCZqSprite* front = sprite(m_scene, 105, 105, 5);
    ASSERT_NE(front, nullptr);
    engine::Node* picked = nullptr;
    // The callback writes into a local of this test, so each later pick overwrites what the one
    // before it stored.
    picker()->setPickedCallback([&](engine::Node* n) { picked = n; });
    ASSERT_TRUE(pick(110, 110, NodePickingManager::FIND_PICKING_CHECK_BUTTON));
    EXPECT_EQ(picked, button);
    // Sprites only: the one in front.
    ASSERT_TRUE(pick(110, 110, NodePickingManager::FIND_PICKING_CHECK_SPRITE));
    EXPECT_EQ(picked, front);
    // The filter skips what the host says: here every sprite but the button's own pictures.
    picker()->setFilterCallback([&](engine::Node* n) { return n->getParent() != button; });
    // A filter that returns true rules a node out. The front sprite's parent is the scene, so it
    // is skipped, and what remains under the point is a picture whose parent is the button.
    ASSERT_TRUE(pick(110, 110, NodePickingManager::FIND_PICKING_CHECK_SPRITE));
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->getParent(), button);
    // This filter rules out every node, so a pick over two overlapping nodes finds nothing.
    picker()->setFilterCallback([](engine::Node*) { return true; });
    EXPECT_FALSE(pick(110, 110, NodePickingManager::FIND_PICKING_CHECK_SPRITE));
    EXPECT_FALSE(pick(300, 300, NodePickingManager::FIND_PICKING_CHECK_SPRITE));
}

TEST_F(NodePickingTest, PickingTwiceKeepsTheFirstOriginAndRevertPutsNodesBack) {
    CCZqSprite* a = sprite(m_scene, 50, 50);
    CCZqSprite* b = sprite(m_scene, 150, 50);
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(pick(55, 55, 0));
    // A pick marks its node with a shake action under a fixed tag. Placing the node through the
    // picker has to end that action, which the check after the next call shows.
    EXPECT_TRUE(a->getActionByTag(NodePickingManager::kShakeActionTag) != nullptr);
    picker()->SetPickingNodePosition(a, engine::Vec2(70, 70), false);
    EXPECT_EQ(a->getActionByTag(NodePickingManager::kShakeActionTag), nullptr);
    // The sprite now covers 70 to 86, so the second pick has to aim at its new place. That pick
    // must not record 70 as the origin: the distance stays 70 - 50 = 20.
    ASSERT_TRUE(pick(75, 75, 0));
    EXPECT_EQ(picker()->getOriginPosition(a).x, 50);
    EXPECT_EQ(picker()->GetDistanceToOriginPosition(a).x, 20);
    ASSERT_TRUE(pick(155, 55, 0));
    picker()->SetPickingNodePosition(b, engine::Vec2(160, 60), false);
    // Both nodes have their own entry although only the second one is picked now: 70 - 50 = 20 for
    // the first and 160 - 150 = 10 for the second.
    ASSERT_EQ(picker()->GetDistanceToOriginPosition(a).x, 20);
    ASSERT_EQ(picker()->GetDistanceToOriginPosition(b).x, 10);
    // Revert moves back every node that has an entry, not just the picked one.
    picker()->RevertPickingNodePosition();
    EXPECT_EQ(a->getPosition().x, 50);
    EXPECT_EQ(b->getPosition().x, 150);
    // Only the picked node keeps its entry (a node without one is 0 from its origin); the walk
    // went on past the erased one.
    a->setPosition(engine::Vec2(90, 50));
    b->setPosition(engine::Vec2(170, 50));
    EXPECT_EQ(picker()->GetDistanceToOriginPosition(a).x, 0);
    // The entry of the picked node still holds 150, so the new place gives 170 - 150 = 20. The
    // first node was moved by 40 and reads 0 because its entry is gone.
    EXPECT_EQ(picker()->GetDistanceToOriginPosition(b).x, 20);
}

TEST_F(NodePickingTest, ANodeLeavingTheSceneLosesItsEntryAndItsHighlight) {
    CCZqSprite* a = sprite(m_scene, 50, 50);
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(pick(55, 55, 0));
    engine::LayerColor* bg = engine::LayerColor::create(engine::Color4B(0, 0, 255, 100));
    // The test holds its own share of the layer, because it still reads the layer after the picker
    // and the sprite have let go of it.
    bg->retain();
    a->addChild(bg);
    picker()->setBackgroundNode(bg);
    picker()->UpdatePickingNodeBG();
    // The update fits the highlight to the picked node, here the 16 point width of the sprite.
    EXPECT_EQ(bg->getContentSize().width, 16);
    // Without this share, removal from the scene could destroy the sprite that the next lines move
    // and ask about.
    a->retain();
    a->removeFromParent();
    // Had the entry survived, the distance would be 90 - 50 = 40 instead of 0.
    a->setPosition(engine::Vec2(90, 50));
    EXPECT_EQ(picker()->GetDistanceToOriginPosition(a).x, 0);  // its origin entry went
    EXPECT_EQ(bg->getParent(), nullptr);  // the picked node's highlight goes with it
    picker()->UpdatePickingNodeBG();      // nothing is picked or highlighted any more
    EXPECT_EQ(bg->getParent(), nullptr);
    bg->release();
    a->release();
}

TEST_F(NodePickingTest, DraggingMovesOnlyWithMoveEnabledAndADragStarted) {
    CCZqSprite* a = sprite(m_scene, 50, 50);
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(pick(55, 55, 0));
    picker()->OnMouseLButtonUp();  // the pick's own drag ends
    engine::Vec2 to = screen(95, 95);
    picker()->OnMouseMove(to.x, to.y);
    EXPECT_EQ(a->getPosition().x, 50);
    engine::Vec2 from = screen(55, 55);
    // The press grabs the sprite 5 points in from its corner at (50, 50). The drag keeps that
    // offset, so moving the pointer to 95 later puts the corner at 90.
    ASSERT_TRUE(picker()->OnMouseRButtonDown(from.x, from.y));
    // The extra point in x keeps this position different from the next one. The picker ignores a
    // repeated position, so the move to the exact target would otherwise be dropped.
    picker()->OnMouseMove(to.x + 1, to.y);
    EXPECT_EQ(a->getPosition().x, 50);  // move not enabled
    picker()->setMoveEnabled(true);
    std::vector<engine::Node*> moved;
    picker()->setMovedCallback([&](engine::Node* n) { moved.push_back(n); });
    picker()->OnMouseMove(to.x, to.y);
    EXPECT_NEAR(a->getPosition().x, 90, 0.01);
    EXPECT_NEAR(a->getPosition().y, 90, 0.01);
    EXPECT_EQ(moved.size(), 1u);
    picker()->OnMouseMove(to.x, to.y);  // the same position again is ignored
    EXPECT_EQ(moved.size(), 1u);
    picker()->OnMouseRButtonUp();
    // If the drag were still on, this move back to the starting point would return the sprite to
    // 50.
    picker()->OnMouseMove(from.x, from.y);
    EXPECT_NEAR(a->getPosition().x, 90, 0.01);
    // A press outside the window hits no node, and the return value says so.
    EXPECT_FALSE(picker()->OnMouseRButtonDown(-1, -1));
}

TEST_F(NodePickingTest, ABoardSquarePicksInsideItsCornersAndNamesItsIndex) {
    // The second argument, 7, is the index that shows up in the block's name below.
    CObjectBlock* block = CObjectBlock::createBlock(1, 7);
    ASSERT_NE(block, nullptr);
    block->setPosition(100, 100);
    // The square's art gives a diamond: corner 0 bottom, 1 left, 2 top, 3 right.
    ASSERT_TRUE(block->activityFromMultiScene(fixturePath("block_area.zqspr").c_str(), "diamond"));
    CCZqSprite* picture = CCZqSprite::spriteSheetWithFile(nodes().c_str(), 0);
    ASSERT_NE(picture, nullptr);
    block->setBlockSprite(picture);
    m_scene->addChild(block);
    // The question is about the picture, but the answer comes from the corners of the block around
    // it. The box is 80 by 40 at (100, 100), so (140, 120) is its centre.
    EXPECT_TRUE(picker()->IsSelect(picture, engine::Vec2(140, 120)));
    EXPECT_FALSE(picker()->IsSelect(picture, engine::Vec2(105, 105)));  // inside the box, outside the diamond
    engine::Rect rect;
    // The highlight rect also takes the block's 80 by 40 area, in coordinates that start at 0
    // rather than at the block's position.
    ASSERT_TRUE(picker()->GetPickingNodeBgRect(picture, &rect));
    EXPECT_EQ(rect.origin.x, 0);
    EXPECT_EQ(rect.size.width, 80);
    EXPECT_EQ(rect.size.height, 40);
    std::string name = picker()->GetNodeName(block);
    // The name goes on with an address that differs from run to run, so only its start is
    // compared; a find result of 0 means that the name begins with this text.
    EXPECT_EQ(name.find("CObjectBlock[7] (0x"), 0u) << name;
    EXPECT_EQ(picker()->GetNodeName(testsupport::seatPiece(2)).find("CObjectPlayer[2]"), 0u);
    CUIHud* hud = CUIHud::creatUIHud();
    ASSERT_NE(hud, nullptr);
    hud->doHud(nullptr, cInGameHelper::sharedClass()->GetServPNum_ByPN(3), 3, true);  // seat 3, no layout
    EXPECT_EQ(picker()->GetNodeName(hud).find("CUIHud[3]"), 0u);
    EXPECT_EQ(picker()->GetNodeName(nullptr), "");
}

TEST_F(NodePickingTest, ZOrderComparesByZThenByChildIndex) {
    engine::Node* parent = engine::Node::create();
    m_scene->addChild(parent);
    engine::Node* low = engine::Node::create();
    engine::Node* high = engine::Node::create();
    engine::Node* later = engine::Node::create();
    parent->addChild(low, 0);
    parent->addChild(high, 3);
    parent->addChild(later, 0);
    // The node has z -10 inside a parent with z 3. Against a child of the common parent only the 3
    // counts, so it still compares above a node with z 0.
    engine::Node* deep = engine::Node::create();
    high->addChild(deep, -10);
    EXPECT_TRUE(NodePickingManager::CompareZOrder(low, high));
    EXPECT_FALSE(NodePickingManager::CompareZOrder(high, low));
    // Both have z 0, so the child index decides: 0 against 1.
    EXPECT_TRUE(NodePickingManager::CompareZOrder(low, later));
    EXPECT_FALSE(NodePickingManager::CompareZOrder(later, low));
    EXPECT_TRUE(NodePickingManager::CompareZOrder(low, deep));  // decided where the chains part
    EXPECT_FALSE(NodePickingManager::CompareZOrder(nullptr, low));
    // This child was added third, but sorting by z puts it before the one with z 3, which gives it
    // index 1.
    EXPECT_EQ(NodePickingManager::GetChildIndex(parent, later), 1);  // children stay in z order
    EXPECT_EQ(NodePickingManager::GetChildIndex(parent, deep), -1);
}

TEST(NodePickingHitTests, RectanglesAndPolygons) {
    engine::Mat4 identity;
    float hit[3] = {0, 0, 0};
    // With an identity matrix the screen point and the rect share one space. The hit point is
    // written to the array, and a caller that does not need it may pass null, as the next calls
    // do.
    EXPECT_TRUE(NodePickingManager::isScreenPointInRect(engine::Vec2(5, 5), identity, engine::Rect(0, 0, 10, 10), hit));
    EXPECT_FLOAT_EQ(hit[2], 0);
    EXPECT_FALSE(NodePickingManager::isScreenPointInRect(engine::Vec2(15, 5), identity, engine::Rect(0, 0, 10, 10), nullptr));
    // A rect without width contains nothing, not even the point at its own corner.
    EXPECT_FALSE(NodePickingManager::isScreenPointInRect(engine::Vec2(0, 0), identity, engine::Rect(0, 0, 0, 10), nullptr));
    const float xs[4] = {0, 10, 10, 0};
    const float ys[4] = {0, 0, 10, 10};
    EXPECT_TRUE(NodePickingManager::InsidePolygon(xs, ys, 4, engine::Vec2(5, 5)));
    EXPECT_FALSE(NodePickingManager::InsidePolygon(xs, ys, 4, engine::Vec2(11, 5)));
    // Two points enclose no area, so the count is enough to refuse them although the arrays hold
    // four.
    EXPECT_FALSE(NodePickingManager::InsidePolygon(xs, ys, 2, engine::Vec2(5, 5)));
}

}  // namespace
