/*
 * Exercises the node tree: child order, enter and exit, visits, transforms, and cascading of
 * opacity and colour. Probe nodes write their enter, exit and draw calls to a shared log, and
 * their hooks change the tree in the middle of a walk, so the expected log shows both the order
 * and which nodes were still reached. Tests of timers and actions put nodes in a running scene and
 * advance it with step. Created nodes belong to the autorelease pool until a parent holds them, so
 * several tests retain a node they still use after its removal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/EventDispatcher.h"
#include "engine/ActionInterval.h"
#include "engine/Renderer.h"

using namespace engine;

namespace {

class NodeTest : public enginetest::EngineTest {};

// Records lifecycle calls and can run a hook from inside them.
class Probe : public Node {
public:
    // The log is borrowed and must outlive the probe; null switches logging off. After
    // autorelease() the pool holds the creation reference, so a probe that gets no parent and is
    // not retained dies when the pool drains.
    static Probe* make(std::vector<std::string>* log, const std::string& name) {
        auto* p = new Probe();
        p->m_log = log;
        p->setName(name);
        p->autorelease();
        return p;
    }
    void onEnter() override {
        // The base call enters the children, so they are logged before their parent: "enter a",
        // "enter b", "enter parent". onExit keeps the same order.
        Node::onEnter();
        if (m_log) m_log->push_back("enter " + getName());
        // The hook runs last, after this node's own line is in the log, so whatever it triggers is
        // logged later. An unset hook is empty and is skipped.
        if (onEnterHook) onEnterHook();
    }
    void onExit() override {
        Node::onExit();
        if (m_log) m_log->push_back("exit " + getName());
        if (onExitHook) onExitHook();
    }
    void draw(Renderer*, const Mat4&, uint32_t) override {
        if (m_log) m_log->push_back("draw " + getName());
        if (onDrawHook) onDrawHook();
    }
    std::function<void()> onEnterHook, onExitHook, onDrawHook;

private:
    std::vector<std::string>* m_log = nullptr;
};

std::vector<std::string> names(const Node* parent) {
    std::vector<std::string> out;
    for (Node* c : parent->getChildren()) out.push_back(c->getName());
    return out;
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenArrival) {
    Node* root = Node::create();
    // Z -1 holds b and e, 0 holds a and d, and 2 holds c. Within a group the order of adding
    // decides, which gives b, e, a, d, c.
    const struct { const char* name; int z; } adds[] = {{"a", 0}, {"b", -1}, {"c", 2}, {"d", 0}, {"e", -1}};
    for (auto& a : adds) {
        Node* n = Node::create();
        n->setName(a.name);
        root->addChild(n, a.z);
    }
    EXPECT_EQ(names(root), (std::vector<std::string>{"b", "e", "a", "d", "c"}));
    // Reordering makes the child the latest arrival of its new z group.
    root->reorderChild(root->getChildByName("a"), 0);
    EXPECT_EQ(names(root), (std::vector<std::string>{"b", "e", "d", "a", "c"}));
    // Setting z on the child itself must also re-sort the parent's list: c moves from the last
    // group to the end of the -1 group, behind b and e.
    root->getChildByName("c")->setLocalZOrder(-1);
    EXPECT_EQ(names(root), (std::vector<std::string>{"b", "e", "c", "d", "a"}));
}

TEST_F(NodeTest, TagsNamesAndRemovalByTag) {
    Node* root = Node::create();
    Node* a = Node::create();
    // The third argument is a tag when it is a number and a name when it is a string.
    root->addChild(a, 0, -7);
    root->addChild(Node::create(), 0, std::string("named"));
    EXPECT_EQ(root->getChildByTag(-7), a) << "negative tags are ordinary tags";
    EXPECT_NE(root->getChildByName("named"), nullptr);
    EXPECT_EQ(root->getChildByTag(99), nullptr);
    root->removeChildByTag(-7);
    EXPECT_EQ(root->getChildByTag(-7), nullptr);
    EXPECT_EQ(root->getChildrenCount(), 1u);
}

TEST_F(NodeTest, DrawOrderPutsNegativeZBehindTheParent) {
    std::vector<std::string> log;
    Probe* root = Probe::make(&log, "root");
    root->addChild(Probe::make(&log, "front"), 1);
    root->addChild(Probe::make(&log, "back"), -1);
    Renderer renderer;
    // The root is in no running scene, so nothing is entered and the log holds draw lines only.
    root->visit(&renderer, Mat4::IDENTITY, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"draw back", "draw root", "draw front"}));
}

TEST_F(NodeTest, RemovingSiblingsDuringVisitIsSafe) {
    std::vector<std::string> log;
    Probe* root = Probe::make(&log, "root");
    Probe* first = Probe::make(&log, "first");
    Probe* second = Probe::make(&log, "second");
    Probe* third = Probe::make(&log, "third");
    root->addChild(first, 1);
    root->addChild(second, 2);
    root->addChild(third, 3);
    // The first child removes a later sibling and itself; the removed sibling is not drawn.
    first->onDrawHook = [&] {
        // second goes while its turn is still ahead, and first goes while its own draw is still
        // running; third must be reached all the same.
        second->removeFromParent();
        first->removeFromParent();
    };
    Renderer renderer;
    root->visit(&renderer, Mat4::IDENTITY, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"draw root", "draw first", "draw third"}));
    EXPECT_EQ(names(root), (std::vector<std::string>{"third"}));
}

// The nodes below are held by the tree alone (the pool is drained): a visit must keep every
// node it still walks alive while draws remove them, and free them once it is done.
TEST_F(NodeTest, NodesHeldOnlyByTheTreeOutliveTheirRemovalDuringVisit) {
    std::vector<std::string> log;
    Probe* root = Probe::make(&log, "root");
    // The root has no parent, so without this reference the pool drain below would delete it.
    root->retain();
    Probe* parent = Probe::make(&log, "parent");
    Probe* a = Probe::make(&log, "a");
    Probe* b = Probe::make(&log, "b");
    Probe* c = Probe::make(&log, "c");
    root->addChild(parent);
    parent->addChild(a, 1);
    parent->addChild(b, 2);
    parent->addChild(c, 3);
    // From here parent, a, b and c are each held by their parent alone, so removing one drops its
    // last lasting reference.
    AutoreleasePool::current()->clear();
    // Counted after the drain, so nodes freed by the drain itself do not distort the difference
    // checked at the end.
    const int live = Node::getLiveNodeCount();
    a->onDrawHook = [&] {
        // b loses its owner before its turn, then parent during the walk over its children, and
        // last a, whose hook is this very code.
        b->removeFromParent();
        parent->removeFromParent();  // the node whose children are being walked
        a->removeFromParent();
    };
    Renderer renderer;
    root->visit(&renderer, Mat4::IDENTITY, 0);
    // c is still parent's child, so parent's walk draws it; b left before its turn.
    EXPECT_EQ(log, (std::vector<std::string>{"draw root", "draw parent", "draw a", "draw c"}));
    EXPECT_TRUE(root->getChildren().empty());
    EXPECT_EQ(Node::getLiveNodeCount(), live - 4) << "parent, a, b and c go once the visit ends";
    root->release();
}

TEST_F(NodeTest, RemovingParentsChildrenDuringExitIsSafe) {
    Scene* scene = runScene();
    std::vector<std::string> log;
    Probe* parent = Probe::make(&log, "parent");
    Probe* a = Probe::make(&log, "a");
    Probe* b = Probe::make(&log, "b");
    parent->addChild(a);
    parent->addChild(b);
    scene->addChild(parent);
    // Empties the child list while the parent's exit is walking it. The walk must neither skip b
    // nor send it a second exit.
    a->onExitHook = [&] { parent->removeAllChildren(); };
    scene->removeChild(parent);
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "enter b", "enter parent", "exit a", "exit b",
                                             "exit parent"}))
        << "b was running when a removed it, so it still gets its exit";
    // No step has run since the removal, so the pool still holds parent and it can be read.
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene) {
    Scene* scene = runScene();
    Node* child = Node::create();
    EXPECT_FALSE(child->isRunning());
    scene->addChild(child);
    EXPECT_TRUE(child->isRunning());
    // Keeps the child alive past its removal so that its state can still be read.
    child->retain();
    child->removeFromParent();
    EXPECT_FALSE(child->isRunning());
    child->release();
}

TEST_F(NodeTest, CleanupStopsTheSubtreesTimersAndActions) {
    Scene* scene = runScene();
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    int ticks = 0;
    child->schedule([&](float) { ++ticks; }, "t");
    child->runAction(MoveBy::create(1, Vec2(10, 0)));
    // The steps below drain the pool while parent is outside the scene, so this reference is what
    // keeps it and its child alive.
    parent->retain();
    // Without clean-up a node keeps its work and resumes it when it comes back.
    parent->removeFromParentAndCleanup(false);
    step(0.02f, 2);
    EXPECT_EQ(ticks, 0) << "paused while out of the scene";
    scene->addChild(parent);
    // One step gives one tick: the two steps spent outside the scene are not made up for.
    step(0.02f);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(child->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(child->getScene(), scene);
    // This form does clean up, and it has to reach the child too, since the timer and the action
    // belong to the child and not to the node being removed.
    parent->removeFromParent();
    EXPECT_FALSE(child->isScheduled("t"));
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(child->getScene(), nullptr);
    parent->release();
}

TEST_F(NodeTest, WorldConversionRoundTripsUnderScaleAndRotation) {
    Node* outer = Node::create();
    outer->setPosition(100, 50);
    // Unequal scales combined with a rotation make the inner node's world transform a skewed one,
    // so the way back needs a true matrix inverse, not just separate position, angle and scale
    // steps.
    outer->setScale(2.0f, 0.5f);
    outer->setRotation(30);
    Node* inner = Node::create();
    inner->setContentSize(Size(40, 20));
    inner->setAnchorPoint(Vec2(0.5f, 0.5f));
    inner->setPosition(10, -20);
    inner->setRotation(-75);
    inner->setScale(1.5f);
    inner->setSkewX(10);
    outer->addChild(inner);
    const Vec2 points[] = {{0, 0}, {40, 20}, {-13.5f, 7.25f}, {300, -120}};
    for (const Vec2& p : points) {
        Vec2 back = inner->convertToNodeSpace(inner->convertToWorldSpace(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
        // The AR pair measures from the anchor, which is (20, 10) in this 40 × 20 node, instead of
        // from the corner.
        Vec2 backAR = inner->convertToNodeSpaceAR(inner->convertToWorldSpaceAR(p));
        EXPECT_NEAR(backAR.x, p.x, 1e-3f);
        EXPECT_NEAR(backAR.y, p.y, 1e-3f);
    }
}

TEST_F(NodeTest, RotationIsClockwiseAboutTheAnchor) {
    Node* n = Node::create();
    n->setContentSize(Size(100, 100));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(200, 200);
    n->setRotation(90);
    // The anchor stays put; the right edge's middle swings down.
    Vec2 anchor = n->convertToWorldSpace(Vec2(50, 50));
    // The point lies 50 to the right of the anchor. Turned 90 degrees clockwise that offset
    // becomes (0, -50), so it lands at (200, 150).
    Vec2 right = n->convertToWorldSpace(Vec2(100, 50));
    EXPECT_NEAR(anchor.x, 200, 1e-3f);
    EXPECT_NEAR(anchor.y, 200, 1e-3f);
    EXPECT_NEAR(right.x, 200, 1e-3f);
    EXPECT_NEAR(right.y, 150, 1e-3f);
    // Ignoring the anchor places the corner at the position instead.
    n->setRotation(0);
    n->ignoreAnchorPointForPosition(true);
    // With the anchor counted, this corner would be at (150, 150), half the content size below and
    // left of the position.
    Vec2 corner = n->convertToWorldSpace(Vec2::ZERO);
    EXPECT_NEAR(corner.x, 200, 1e-3f);
    EXPECT_NEAR(corner.y, 200, 1e-3f);
}

TEST_F(NodeTest, TheModelViewIsTheParentsTimesTheNodesToTheBit) {
    // A parent under a perspective-like matrix, so every entry of the product counts.
    Mat4 root = Mat4::createPerspective(60, 1.5f, 1, 500) * Mat4::createTranslation(3, -7, -40);
    Node* parent = Node::create();
    parent->setPosition(12.5f, -3.25f);
    parent->setRotation(33);
    parent->setScale(1.5f, 0.75f);
    Node* flat = Node::create();
    flat->setContentSize(Size(40, 20));
    flat->setAnchorPoint(Vec2(0.5f, 0.5f));
    flat->setPosition(7, 9);
    // Different angles for the two axes, plus the skew, z scale and z position below, keep the
    // node from taking any shortcut meant for plain flat transforms.
    flat->setRotationSkewX(10);
    flat->setRotationSkewY(-25);
    flat->setSkewX(5);
    flat->setScaleZ(2);
    flat->setPositionZ(3);
    Node* extra = Node::create();
    Mat4 tilt = Mat4::createRotationX(0.3f);
    extra->setAdditionalTransform(&tilt);
    extra->setPosition(-4, 2);
    parent->addChild(flat);
    flat->addChild(extra);
    parent->visit(director()->getRenderer(), root, FLAGS_TRANSFORM_DIRTY);
    director()->getRenderer()->discard();
    const Mat4 parentMv = root * parent->getNodeToParentTransform();
    EXPECT_EQ(parent->getModelViewTransform(), parentMv);
    // The product is built step by step from the parent's result, as the visit does. Float
    // multiplication is not associative, so grouping the same matrices differently could change
    // the last bits and fail the exact comparison.
    const Mat4 flatMv = parentMv * flat->getNodeToParentTransform();
    EXPECT_EQ(flat->getModelViewTransform(), flatMv);
    EXPECT_EQ(extra->getModelViewTransform(), flatMv * extra->getNodeToParentTransform());
    // The additional transform and the inverse, made on first use, hold what was given.
    EXPECT_EQ(extra->getNodeToParentTransform(), Mat4::createTranslation(-4, 2, 0) * tilt);
    // An inverse is subject to rounding, so this product is compared with the identity within a
    // tolerance and not exactly.
    const Mat4 back = extra->getParentToNodeTransform() * extra->getNodeToParentTransform();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(back.m[i], Mat4::IDENTITY.m[i], 1e-5f) << i;
}

TEST_F(NodeTest, BoundingBoxCoversTheTransformedContent) {
    Node* n = Node::create();
    n->setContentSize(Size(100, 50));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(10, 10);
    n->setScale(2);
    // The 100 × 50 content doubles to 200 × 100 about its centre at (10, 10), so the box runs from
    // -90 to 110 across and from -40 to 60 up.
    Rect box = n->getBoundingBox();
    EXPECT_NEAR(box.origin.x, -90, 1e-3f);
    EXPECT_NEAR(box.origin.y, -40, 1e-3f);
    EXPECT_NEAR(box.size.width, 200, 1e-3f);
    EXPECT_NEAR(box.size.height, 100, 1e-3f);
}

TEST_F(NodeTest, OpacityCascadesOnlyWhenAsked) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    child->setOpacity(128);
    EXPECT_EQ(child->getOpacity(), 128);
    // The displayed value is the product of both opacities: 128 * 128 / 255 is about 64.25, stored
    // as 64. The child's own value stays at 128.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    parent->setCascadeColorEnabled(true);
    parent->setColor(Color3B(255, 0, 128));
    // The child is white, so multiplying by the parent's colour gives exactly that colour, while
    // getColor() still reports the child's own.
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 128));
    EXPECT_EQ(child->getColor(), Color3B::WHITE);
}

TEST_F(NodeTest, UserDataAndValueAreSeparate) {
    Node* n = Node::create();
    int x = 0;
    n->setUserData(&x);
    // The value needs more than 32 bits, so storing it in a narrower field would show, as would
    // sharing storage with the pointer.
    n->setUserValue(0x123456789abcLL);
    EXPECT_EQ(n->getUserData(), &x);
    EXPECT_EQ(n->getUserValue(), 0x123456789abcLL);
}

TEST_F(NodeTest, AddingAnAncestorOrAParentedChildIsRefused) {
    ScopedLogCapture capture;
    Node* a = Node::create();
    Node* b = Node::create();
    a->addChild(b);
    // The first refusal prevents a cycle through an ancestor, the next a node inside itself, and
    // the one for c a child with two parents. Each leaves the tree as it was and logs one line,
    // hence the count of 3.
    b->addChild(a);
    a->addChild(a);
    Node* c = Node::create();
    c->addChild(b);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(b->getParent(), a);
    EXPECT_EQ(capture.lines(), 3);
}

TEST_F(NodeTest, ExitEventIsDispatchedWhenAsked) {
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    void* seen = nullptr;
    int calls = 0;
    director()->getEventDispatcher()->addCustomEventListener("onExit", [&](EventCustom* e) {
        seen = e->getUserData();
        ++calls;
    });
    // This node never asks for the event, so its removal must not reach the listener, although the
    // listener is already registered.
    Node* quiet = Node::create();
    scene->addChild(quiet);
    quiet->removeFromParent();
    EXPECT_EQ(calls, 0);
    n->setExitEventEnabled(true);
    // Keeps the node alive after it leaves the scene, until the release at the end of the test.
    n->retain();
    n->removeFromParent();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, n);
    n->release();
}

}  // namespace
