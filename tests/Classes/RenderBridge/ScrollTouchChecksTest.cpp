// Checks of a fling as a list screen meets it: the end type the delegate is told for each
// direction of both kinds of list.
#include <gtest/gtest.h>

#include "ScrollFixture.h"
#include "ui/CCZqScrollLayer.h"

namespace {

using scrolltest::DelegateRecord;

class ScrollTouchChecksTest : public scrolltest::ScrollTest {};

TEST_F(ScrollTouchChecksTest, AFlingTellsTheDelegateWhichWayItWent) {
    struct Case {
        int type;
        float dx, dy;  // the finger's travel, y up
        enScrollLayerSlidingEndType end;
    };
    const Case cases[] = {
        {kScrollLayerType_Vertical, 0, 30, kScrollLayerSlidingEndType_Next},
        {kScrollLayerType_Vertical, 0, -30, kScrollLayerSlidingEndType_Prev},
        {kScrollLayerType_Horizontal, -30, 0, kScrollLayerSlidingEndType_Next},
        {kScrollLayerType_Horizontal, 30, 0, kScrollLayerSlidingEndType_Prev},
    };
    for (const Case& c : cases) {
        DelegateRecord record;
        CCZqScrollLayer* layer = CCZqScrollLayer::createScrollLayer(c.type, engine::Rect(0, 0, 200, 200), &record, 0);
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);
        for (int i = 0; i < 100; ++i) layer->addItem(item(60, 60));
        layer->setScrollPos(0.5f);
        const engine::Vec2 before = layer->getContainer()->getPosition();
        press(100, 100);
        drag(100 + c.dx, 100 + c.dy);
        wait(0.05);
        lift(100 + c.dx, 100 + c.dy);
        ASSERT_EQ(record.ends.size(), 1u) << c.type << " " << c.dx << " " << c.dy;
        EXPECT_EQ(record.ends[0], c.end) << c.type << " " << c.dx << " " << c.dy;
        step(0.05f, 20);
        const engine::Vec2 after = layer->getContainer()->getPosition();
        // The content follows the finger.
        if (c.dx != 0) { EXPECT_EQ(after.x > before.x, c.dx > 0) << c.dx; }
        if (c.dy != 0) { EXPECT_EQ(after.y > before.y, c.dy > 0) << c.dy; }
        layer->removeFromParent();
    }
}

}  // namespace
