// Horizontal placement by anchor with chosen safe and screen areas.
#include "ExtendedFixture.h"

#include "ui/cLayout.h"

namespace {

class LayoutChecksTest : public extest::ExtendedTest {};

// Every offset anchor on a plain node at x = 100, with safe sides L = 30, R = -20 and screen
// sides SL = 40, SR = 25; setX writes the result, without it the node stays. A plain node
// stretched by "<>" grows by R - L and answers x + L; a null node answers 0.
TEST_F(LayoutChecksTest, OffsetAnchorsAddTheirSideAndStretchGrowsAPlainNode) {
    cLayout::virtualSize.left = 30;
    cLayout::virtualSize.right = -20;
    cLayout::virtualScreenSize.left = 40;
    cLayout::virtualScreenSize.right = 25;
    struct Case {
        int anchor;
        float x;
    };
    for (Case c : {Case{1, 130}, Case{3, 80}, Case{4, 70}, Case{5, 120}, Case{9, 115}, Case{10, 90}, Case{17, 140},
                   Case{18, 125}, Case{19, 180}, Case{20, 150}, Case{7, 0}, Case{8, 0}, Case{13, 0}}) {
        engine::Node* node = engine::Node::create();
        node->setPosition(100, 7);
        auto anchor = static_cast<cLayout::eHorizontalAnchor>(c.anchor);
        EXPECT_FLOAT_EQ(cLayout::getDesginedHorizontalPosition(anchor, node, false, nullptr), c.x) << c.anchor;
        EXPECT_FLOAT_EQ(node->getPositionX(), 100) << c.anchor;
        EXPECT_FLOAT_EQ(cLayout::getDesginedHorizontalPosition(anchor, node, true, nullptr), c.x) << c.anchor;
        EXPECT_FLOAT_EQ(node->getPositionX(), c.x) << c.anchor;
        EXPECT_FLOAT_EQ(node->getPositionY(), 7) << c.anchor;
        EXPECT_FLOAT_EQ(cLayout::getDesginedHorizontalPosition(anchor, nullptr, true, nullptr), 0) << c.anchor;
    }
    struct Stretch {
        int anchor;
        float grow, x;
    };
    for (Stretch s : {Stretch{6, -50, 130}, Stretch{14, -15, 140}, Stretch{15, -60, 140}, Stretch{16, -5, 130}}) {
        engine::Node* node = engine::Node::create();
        node->setContentSize(engine::Size(200, 50));
        node->setPosition(100, 0);
        auto anchor = static_cast<cLayout::eHorizontalAnchor>(s.anchor);
        EXPECT_FLOAT_EQ(cLayout::getDesginedHorizontalPosition(anchor, node, true, nullptr), s.x) << s.anchor;
        EXPECT_FLOAT_EQ(node->getContentSize().width, 200 + s.grow) << s.anchor;
        EXPECT_FLOAT_EQ(node->getContentSize().height, 50) << s.anchor;
    }
}

}  // namespace
