// The picking tool after its picked node has gone from the scene and from memory.
#include <gtest/gtest.h>

#include "NodesFixture.h"
#include "screens/InGame/NodePickingManager.h"

using namespace nodestest;

namespace {

class NodePickingChecksTest : public NodesTest {
protected:
    void SetUp() override {
        NodesTest::SetUp();
        NodePickingManager::purgeSharedClass();
        scene = runScene();
    }
    void TearDown() override {
        NodePickingManager::purgeSharedClass();
        NodesTest::TearDown();
    }
    static NodePickingManager* picker() { return NodePickingManager::sharedClass(); }
    engine::Scene* scene = nullptr;
};

// A picked node that leaves and is freed is forgotten: a right-button drag, a move, a revert
// and the visibility switch touch nothing, and the moved callback hears nothing more.
TEST_F(NodePickingChecksTest, AFreedPickedNodeIsForgottenByEveryMouseRoad) {
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(20, 20));
    node->setPosition(40, 40);
    scene->addChild(node);
    int moved = 0;
    picker()->setMovedCallback([&moved](engine::Node*) { ++moved; });
    picker()->setMoveEnabled(true);
    picker()->SetPickingNode(node, engine::Vec2(45, 45));
    EXPECT_EQ(moved, 1);
    EXPECT_TRUE(picker()->isDragging());
    picker()->OnMouseLButtonUp();
    node->removeFromParent();
    step(0.016f, 2);
    moved = 0;
    EXPECT_FALSE(picker()->OnMouseRButtonDown(10, 10));
    picker()->OnMouseMove(12, 12);
    picker()->OnMouseMove(30, 30);
    picker()->RevertPickingNodePosition();
    picker()->SwitchVisiblePickingNode(node);
    EXPECT_EQ(moved, 0);
    EXPECT_FALSE(picker()->isDragging());
}

}  // namespace
