// A scroll delegate that overrides nothing takes every call of a drag past the top and its spring
// back, and the list moves as one without a delegate.
#include "ScrollFixture.h"

using namespace scrolltest;

namespace {

class ScrollDelegateChecksTest : public ScrollTest {
protected:
    float dragPastTheTop(CCZqScrollLayerDelegate* d) {
        CCZqScrollLayer* layer =
            CCZqScrollLayer::createScrollLayer(kScrollLayerType_Vertical, engine::Rect(0, 0, 100, 120), d, 0);
        scene->addChild(layer);
        for (int i = 0; i < 6; ++i) layer->addItem(item(100, 60));
        layer->setScrollPos(0);
        press(50, 60);
        wait(0.1);
        drag(50, 20);
        wait(0.1);
        lift(50, 20);
        step(0.1f, 10);
        const float y = layer->getContainer()->getPositionY();
        scene->removeChild(layer, true);
        return y;
    }
};

TEST_F(ScrollDelegateChecksTest, ADelegateThatOverridesNothingChangesNothing) {
    CCZqScrollLayerDelegate plain;
    const float with = dragPastTheTop(&plain);
    const float without = dragPastTheTop(nullptr);
    EXPECT_FLOAT_EQ(with, without);
}

}  // namespace
