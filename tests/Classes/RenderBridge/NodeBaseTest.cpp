// Node and layer bases, the rotate mix-in and the cczq… utilities.
#include "NodesFixture.h"

#include "ui/CCZqClippingLayer.h"
#include "ui/CCZqMenu.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqNodeUtil.h"
#include "engine/EventListener.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"

using namespace nodestest;

namespace {

// Exercises the node and layer bases without a GL view, mostly by comparing matrices, colours,
// counts and rectangles with values worked out by hand. The matrix tests feed angles, an axis, an
// eye and a field of view into a node and read the result from its view-projection or its combined
// parent transform. The recursive helpers are run on small trees and checked node by node. The
// scissor and drawing tests separate queuing from running: a command is made or queued first, and
// its effect shows only once it is executed or the renderer renders.
class NodeBaseTest : public NodesTest {};

TEST_F(NodeBaseTest, DegreesBecomeRadiansWithTheToolkitFactor) {
    CCZqNode* n = CCZqNode::node();
    // The fourth argument is the field of view, left at 0 here; the first three are degrees around
    // x, y and z.
    n->setRotate(90, 0, -45, 0);
    EXPECT_FLOAT_EQ(n->getRadian().x, 1.57077f);  // 90 × 0.017453, not pi / 2
    // The two constants differ by about 0.000026, far beyond float rounding, so switching the
    // factor to an exact pi / 180 would fail here.
    EXPECT_NE(n->getRadian().x, 1.5707964f);
    EXPECT_FLOAT_EQ(n->getRadian().z, -0.785385f);
    EXPECT_TRUE(n->isRotateEnabled());
    n->disableRotate();
    EXPECT_FALSE(n->isRotateEnabled());
}

// The turn reaches the drawing through the view-projection: compared with an unturned twin
// under the same projection, the pivot stays in place and a point one unit right of it turns to
// one unit above it.
TEST_F(NodeBaseTest, TheRotationTurnsAboutTheAxis) {
    CCZqNode* n = CCZqNode::node();
    CCZqNode* twin = CCZqNode::node();
    // Both nodes get the same field of view, so the turn is the only difference between the two
    // matrices.
    n->setFovy(60);
    twin->setFovy(60);
    n->setAXIS(10, 0, false);
    n->setRadian(0, 0, 1.5707964f);
    const ZqMatrix4& turned = n->getViewProjection();
    const ZqMatrix4& plain = twin->getViewProjection();
    // A quarter turn about z takes the offset (1, 0) from the pivot at x = 10 to (0, 1), hence
    // (11, 0) to (10, 1). The pivot has no offset and stays.
    const struct {
        ZqVector3 from, to;
    } cases[] = {{ZqVector3(10, 0, 0), ZqVector3(10, 0, 0)}, {ZqVector3(11, 0, 0), ZqVector3(10, 1, 0)}};
    for (const auto& c : cases) {
        // The turned matrix gets the starting point and the plain one the expected end point;
        // equal results mean the turn was applied before the shared projection.
        const ZqVector3 got = turned.TransformPoint(c.from), want = plain.TransformPoint(c.to);
        EXPECT_NEAR(got.x, want.x, 1e-4) << c.from.x;
        EXPECT_NEAR(got.y, want.y, 1e-4) << c.from.x;
        EXPECT_NEAR(got.z, want.z, 1e-4) << c.from.x;
    }
}

TEST_F(NodeBaseTest, AnUnturnedNodeKeepsIdentityMatricesUntilAProjectionComes) {
    CCZqNode* n = CCZqNode::node();
    n->setAXIS(7, 2, false);  // no turn yet: the axis alone changes nothing
    EXPECT_TRUE(n->getViewProjection().IsIdentity());
    // With an identity view-projection the combined transform must be the parent's, element for
    // element.
    engine::Mat4 parent = engine::Mat4::createTranslation(5, 6, 0), combined = n->multipleParentTransform(parent);
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(combined.m[i], parent.m[i]) << i;
    // A field of view without any turn: the view-projection is the view and frustum alone.
    n->setEyePos(3, 4);
    n->setFovy(60);
    // Half of 60 degrees gives t = tan(30°), about 0.577. The eye then stands at z = 1 / t, about
    // 1.732, and the near plane at 0.5 reaches m = 0.5 × t, about 0.289, to each side.
    float t = std::tan(60 * 3.1415927f / 360), m = t * 0.5f;
    ZqMatrix4 expected = ZqMatrix4::LookAtRH(ZqVector3(3, 4, 1 / t), ZqVector3(0, 0, 0), ZqVector3(0, 1, 0)) *
                         ZqMatrix4::FrustumRH(-m, m, -m, m, 0.5f, 800);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(n->getViewProjection().m[i], expected.m[i], 1e-4) << i;
}

TEST_F(NodeBaseTest, TheViewProjectionFollowsItsStepsAndWaitsForAFieldOfView) {
    CCZqNode* n = CCZqNode::node();
    n->setEyePos(3, 4);
    EXPECT_TRUE(n->getViewProjection().IsIdentity());  // no field of view yet
    // No turn, only the field of view: the eye set before it was kept, so the matrix now includes
    // (3, 4).
    n->setRotate(0, 0, 0, 60);
    float t = std::tan(60 * 3.1415927f / 360);
    float m = t * 0.5f;
    ZqMatrix4 expected = ZqMatrix4::LookAtRH(ZqVector3(3, 4, 1 / t), ZqVector3(0, 0, 0), ZqVector3(0, 1, 0)) *
                         ZqMatrix4::FrustumRH(-m, m, -m, m, 0.5f, 800);  // far: the larger side, 800 × 480
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(n->getViewProjection().m[i], expected.m[i], 1e-4) << i;
    // A later turn is carried by the view-projection under a projection.
    ZqMatrix4 before = n->getViewProjection();
    n->setRadian(0, 0.5f, 0);
    EXPECT_NE(n->getViewProjection(), before);
    // Taking the turn back to zero must restore the unturned matrix, which lets the expected value
    // be used again below.
    n->setRadian(0, 0, 0);
    engine::Mat4 parent = engine::Mat4::createTranslation(5, 0, 0);
    // The parent's transform stands on the left, so the node's view-projection applies to a point
    // first and the parent's translation after it.
    engine::Mat4 combined = n->multipleParentTransform(parent), wanted = parent * engine::Mat4(expected.m);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(combined.m[i], wanted.m[i], 1e-4) << i;
}

TEST_F(NodeBaseTest, NodesKeepTheirOwnColourBytes) {
    CCZqNode* n = CCZqNode::node();
    n->setColor(engine::Color3B(10, 20, 30));
    n->setOpacity(40);
    // One four-byte colour holds what the two setters wrote: the RGB from the first and the alpha
    // from the second.
    EXPECT_EQ(n->getZqColor(), ZqColorB(10, 20, 30, 40));
    EXPECT_EQ(n->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(n->getOpacity(), 40);
    EXPECT_EQ(n->getDisplayedColor(), engine::Color3B::WHITE);  // the engine node's own is left alone
    EXPECT_FALSE(n->getIsOpacityModifyRGB());
}

TEST_F(NodeBaseTest, RecursiveOpacityMultipliesOnEveryCall) {
    CCZqNode* root = CCZqNode::node();
    CCZqNode* child = CCZqNode::node();
    engine::Node* grandchild = engine::Node::create();
    root->addChild(child);
    child->addChild(grandchild);
    // With the third argument true the value is a factor out of 255: 255 × 128 / 255 = 128 on the
    // first call, then 128 × 128 / 255 = 64 on the second. Repeating the call therefore fades the
    // tree further.
    cczqRecursiveSetOpacity(root, 128, true, false);
    EXPECT_EQ(root->getOpacity(), 128);
    EXPECT_EQ(child->getOpacity(), 128);
    EXPECT_EQ(grandchild->getOpacity(), 128);
    cczqRecursiveSetOpacity(root, 128, true, false);
    EXPECT_EQ(root->getOpacity(), 64);
    EXPECT_EQ(grandchild->getOpacity(), 64);
    // A null root is accepted; the check is simply that the call returns.
    cczqRecursiveSetOpacity(nullptr, 0, false, false);
}

TEST_F(NodeBaseTest, MenuChildrenKeepTheirColourButTheirChildrenChange) {
    engine::Node* root = engine::Node::create();
    CCZqMenu* menu = CCZqMenu::create();
    engine::MenuItem* item = engine::MenuItem::create();
    engine::Node* label = engine::Node::create();
    root->addChild(menu);
    menu->addChild(item);
    item->addChild(label);
    // The third argument false sets the colour outright; the last one true passes over a menu's
    // direct children but still descends into them.
    cczqRecursiveSetColor(root, engine::Color3B(100, 0, 200), false, true);
    EXPECT_EQ(item->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(label->getColor(), engine::Color3B(100, 0, 200));
    EXPECT_EQ(menu->getColor(), engine::Color3B(100, 0, 200));
    // Now the colour multiplies: the label's 100 × 128 / 255 becomes 50 and its 200 × 255 / 255
    // stays 200. With the last argument false the white item is no longer passed over and takes
    // the factor itself.
    cczqRecursiveSetColor(root, engine::Color3B(128, 255, 255), true, false);
    EXPECT_EQ(label->getColor(), engine::Color3B(50, 0, 200));
    EXPECT_EQ(item->getColor(), engine::Color3B(128, 255, 255));
}

TEST_F(NodeBaseTest, TouchStateReachesLayersAndMenus) {
    runScene();
    CCZqLayer* root = CCZqLayer::node();
    CCZqMenu* menu = CCZqMenu::create();
    CCZqLayer* inner = CCZqLayer::node();
    root->addChild(menu);
    root->addChild(inner);
    cczqRecursiveSetIsTouchEnabled(root, true);
    EXPECT_TRUE(root->isTouchEnabled());
    EXPECT_EQ(inner->getTouchMode(), engine::Layer::TouchMode::ONE_BY_ONE);
    auto* listener = dynamic_cast<engine::EventListenerTouchOneByOne*>(menu->getTouchListener());
    ASSERT_NE(listener, nullptr);
    cczqRecursiveSwallowsTouches(root, false);
    // The menu's listener holds a swallow mode rather than a flag: false is stored as 2 and,
    // below, true as 1.
    EXPECT_EQ(listener->getSwallowMode(), 2);
    EXPECT_FALSE(inner->isSwallowsTouches());
    cczqRecursiveSwallowsTouches(root, true);
    // The listener is asked for again, so this check does not rely on the earlier pointer still
    // being the menu's.
    EXPECT_EQ(dynamic_cast<engine::EventListenerTouchOneByOne*>(menu->getTouchListener())->getSwallowMode(), 1);
    root->setTouchPriority(-5);
    EXPECT_EQ(root->getTouchPriority(), -5);
}

TEST_F(NodeBaseTest, ChildrenCountAddsVisibleDescendantsAndReturnsZero) {
    engine::Node* root = engine::Node::create();
    engine::Node* hidden = engine::Node::create();
    hidden->setVisible(false);
    root->addChild(hidden);
    hidden->addChild(engine::Node::create());
    root->addChild(engine::Node::create());
    // The count is added to whatever the caller put in, 5 + 2 = 7 here, and the return value
    // carries nothing. A caller must set the variable first and read the result from it.
    int count = 5;
    EXPECT_EQ(cczqRecursiveGetChildrenCount(root, &count), 0);
    EXPECT_EQ(count, 7);
    // This child was never hidden itself; the false comes from its parent.
    EXPECT_FALSE(cczqGetIsVisibleFromAncestor(hidden->getChildren()[0]));
    EXPECT_TRUE(cczqGetIsVisibleFromAncestor(root->getChildren()[1]));
    EXPECT_FALSE(cczqGetIsVisibleFromAncestor(nullptr));
}

TEST_F(NodeBaseTest, TouchesCountInsideWithoutAClippingAncestor) {
    engine::Node* root = engine::Node::create();
    engine::Node* leaf = engine::Node::create();
    root->addChild(leaf);
    engine::Touch touch;
    touch.setTouchInfo(0, engine::Vec2(500, 500));
    EXPECT_TRUE(cczqTouchOfClippingArea(leaf, &touch));
    EXPECT_FALSE(cczqTouchOfClippingArea(leaf, nullptr));

    CCZqClippingLayer* clip = CCZqClippingLayer::create();
    clip->setAnchorPoint(engine::Vec2(0, 0));  // placed by its anchor: keep its space the world's
    clip->setClippingRect(engine::Rect(0, 0, 100, 100));
    // The leaf now sits two levels below the clipping layer, so the search has to pass through the
    // plain root. The same touch at (500, 500) falls outside the 100 × 100 clip, while (50, 50)
    // falls inside.
    clip->addChild(root);
    EXPECT_FALSE(cczqTouchOfClippingArea(leaf, &touch));
    touch.setTouchInfo(0, engine::Vec2(50, 50));
    EXPECT_TRUE(cczqTouchOfClippingArea(leaf, &touch));
}

TEST_F(NodeBaseTest, RectangleArithmetic) {
    engine::Rect a(0, 0, 10, 10), touching(10, 0, 5, 5), overlap(5, 5, 10, 10);
    EXPECT_EQ(cczqGetIntersectsRect(a, touching), engine::Rect::ZERO);  // an edge is not an overlap
    EXPECT_EQ(cczqGetIntersectsRect(a, overlap), engine::Rect(5, 5, 5, 5));
    EXPECT_EQ(cczqUnionRect(a, overlap), engine::Rect(0, 0, 15, 15));
    // The points may come in either order: the smaller x and y make the origin (1, 2) and the
    // differences the size (3, 7).
    EXPECT_EQ(cczqRectWithTwoPoint(engine::Vec2(4, 9), engine::Vec2(1, 2)), engine::Rect(1, 2, 3, 7));
    // The RECT's top is the larger y here: the origin takes the bottom, 10, and the height is 40 -
    // 10 = 30.
    EXPECT_EQ(cczqConvertRECTtoCCRect(RECT(1, 40, 31, 10)), engine::Rect(1, 10, 30, 30));
    EXPECT_EQ(cczqCenterOfRect(a), engine::Vec2(5, 5));
    EXPECT_EQ(cczqAnchorPointOfRectByPosition(a, 5, 2), engine::Vec2(0.5f, 0.2f));
    // A rectangle without size answers (0, 0) instead of dividing by zero.
    EXPECT_EQ(cczqAnchorPointOfRectByPosition(engine::Rect::ZERO, 5, 2), engine::Vec2(0, 0));
    // The rectangle's origin counts: (10 + 20 / 2) / 20 = 1.0 across and (0 + 10 / 2) / 10 = 0.5
    // up.
    EXPECT_EQ(cczqAnchorPointOfRectCenter(engine::Rect(10, 0, 20, 10)), engine::Vec2(1.0f, 0.5f));
    engine::Node* n = engine::Node::create();
    n->setPosition(100, 50);
    EXPECT_EQ(cczqConvertToWorldSpaceRect(n, a), engine::Rect(100, 50, 10, 10));
    EXPECT_EQ(cczqConvertToWorldSpaceRect(nullptr, a), a);
}

TEST_F(NodeBaseTest, ScissorPairsNestAndPutTheOuterStateBack) {
    engine::CustomCommand outerOn, outerOff, innerOn, innerOff;
    cczqMakeScissorRenderCommand(outerOn, outerOff, [] { return engine::Rect(0, 0, 100, 100); });
    cczqMakeScissorRenderCommand(innerOn, innerOff, [] { return engine::Rect(50, 50, 100, 100); });
    engine::Director* d = director();
    // The restore checks below need the scissor to be off at the start.
    ASSERT_FALSE(d->isScissorEnabled());
    outerOn.execute();
    EXPECT_TRUE(d->isScissorEnabled());
    EXPECT_EQ(d->getScissorRect(), engine::Rect(0, 0, 100, 100));
    innerOn.execute();
    EXPECT_EQ(d->getScissorRect(), engine::Rect(50, 50, 50, 50));  // the overlap with the outer clip
    // Each off command puts back what its own on command found, so pairs must close in reverse
    // order: the inner one returns the outer rectangle, the outer one switches the scissor off.
    innerOff.execute();
    EXPECT_EQ(d->getScissorRect(), engine::Rect(0, 0, 100, 100));
    outerOff.execute();
    EXPECT_FALSE(d->isScissorEnabled());

    // A clip off the screen becomes the zero rect.
    engine::CustomCommand on, off;
    cczqMakeScissorRenderCommand(on, off, [] { return engine::Rect(2000, 2000, 10, 10); });
    on.execute();
    EXPECT_EQ(d->getScissorRect(), engine::Rect::ZERO);
    off.execute();
}

TEST_F(NodeBaseTest, DrawingQueuesOneCommandAtTheGlobalOrder) {
    CCZqNode* n = CCZqNode::node();
    n->setGlobalZOrder(3);
    engine::Renderer renderer;
    n->draw(&renderer, engine::Mat4::IDENTITY, 0);
    EXPECT_EQ(renderer.queuedCommands(), 1u);
    EXPECT_EQ(n->getCustomCommand().getGlobalOrder(), 3);
    renderer.render();  // no GL view: onDraw finds no program and draws nothing
    CCZqLayer* layer = CCZqLayer::node();
    layer->draw(&renderer, engine::Mat4::IDENTITY, 0);
    // One again, not two: rendering emptied the queue of the node's command.
    EXPECT_EQ(renderer.queuedCommands(), 1u);
    renderer.render();
}

// Keeps what its command ran it with.
class DrawProbe : public CCZqNode {
public:
    // The probe is made with new rather than through node(), so it initialises itself.
    DrawProbe() { init(); }
    // The base drawing is not called, so a run only records its arguments.
    void onDraw(const engine::Mat4& transform, uint32_t flags) override {
        drawn = transform;
        drawnFlags = flags;
        ++runs;
    }
    engine::Mat4 drawn;
    uint32_t drawnFlags = 0;
    int runs = 0;
};

TEST_F(NodeBaseTest, TheCommandRunsAtTheTransformAndFlagsOfTheLastDraw) {
    engine::Renderer renderer;
    DrawProbe* parent = new DrawProbe();
    DrawProbe* child = new DrawProbe();
    parent->addChild(child);
    child->setPosition(engine::Vec2(5, 7));
    const engine::Mat4 base = engine::Mat4::createTranslation(100, 0, 0);

    // A walk: the node's own model-view transform.
    parent->visit(&renderer, base, engine::FLAGS_TRANSFORM_DIRTY);
    renderer.render();
    EXPECT_EQ(child->runs, 1);
    EXPECT_EQ(child->drawn, child->getModelViewTransform());
    // The parent stays at the origin, so the child's origin lands at the base's 100 plus its own
    // (5, 7).
    EXPECT_EQ(child->drawn.transformPoint(engine::Vec2(0, 0)), engine::Vec2(105, 7));
    EXPECT_EQ(child->drawnFlags, uint32_t(engine::FLAGS_DIRTY_MASK));  // a new node: both dirty

    // Any other transform, even after a walk: that transform, copied, and its flags.
    engine::Mat4 other = engine::Mat4::createScale(2, 2, 1);
    child->draw(&renderer, other, 0);
    // Overwritten between queuing and rendering: a command that only pointed at this matrix would
    // run with the identity.
    other = engine::Mat4::IDENTITY;
    renderer.render();
    EXPECT_EQ(child->runs, 2);
    EXPECT_EQ(child->drawn, engine::Mat4::createScale(2, 2, 1));
    EXPECT_EQ(child->drawnFlags, 0u);

    // And the walk again: back to the model-view transform, moved with the node.
    child->setPosition(engine::Vec2(1, 2));
    // No dirty flag is passed, yet the child's new position must still show: 100 + 1 and 0 + 2.
    parent->visit(&renderer, base, 0);
    renderer.render();
    EXPECT_EQ(child->drawn.transformPoint(engine::Vec2(0, 0)), engine::Vec2(101, 2));
    // Each new left the test a reference of its own, so the child outlives its parent's release
    // and needs one too.
    parent->release();
    child->release();
}

}  // namespace
