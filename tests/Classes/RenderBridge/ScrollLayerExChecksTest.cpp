// Checks of the extended scroll layer's grid as an inventory screen meets it: inserting into a
// horizontal grid and taking the row out again, and a row that vanishes from a scrolled list.
#include <gtest/gtest.h>

#include "ScrollFixture.h"
#include "ui/CCZqScrollLayerEx.h"

namespace {

class ScrollLayerExChecksTest : public scrolltest::ScrollTest {
protected:
    CCZqScrollLayerEx* grid(int type, int n, const engine::Rect& rect) {
        CCZqScrollLayerEx* layer = CCZqScrollLayerEx::createScrollLayer(type, rect, nullptr, n, 0);
        if (layer) scene->addChild(layer);
        return layer;
    }
    static void expectAt(CCZqScrollLayerEx* layer, int index, float x, float y) {
        SCOPED_TRACE(index);
        ASSERT_NE(layer->getItemByIndex(index), nullptr);
        EXPECT_FLOAT_EQ(layer->getItemByIndex(index)->getPositionX(), x);
        EXPECT_FLOAT_EQ(layer->getItemByIndex(index)->getPositionY(), y);
    }
};

TEST_F(ScrollLayerExChecksTest, InsertingIntoAHorizontalGridShiftsDownAndAcrossColumns) {
    CCZqScrollLayerEx* layer = grid(kScrollLayerType_Horizontal, 2, engine::Rect(0, 0, 300, 100));
    ASSERT_NE(layer, nullptr);
    engine::Node* items[4];
    for (engine::Node*& it : items) {
        it = item(10, 10);
        layer->addItem(it);
    }
    engine::Node* first = item(10, 10);
    ASSERT_TRUE(layer->insertItem(0, first));
    EXPECT_EQ(layer->getItemByIndex(0), first);
    EXPECT_EQ(layer->getItemByIndex(4), items[3]);
    expectAt(layer, 0, 0, 10);
    expectAt(layer, 1, 0, 0);
    expectAt(layer, 2, 10, 10);
    expectAt(layer, 3, 10, 0);
    expectAt(layer, 4, 20, 10);
    EXPECT_FLOAT_EQ(layer->getContainer()->getContentSize().width, 30.0f);

    ASSERT_TRUE(layer->removeItemByIndex(0));
    EXPECT_EQ(layer->getItemByIndex(0), items[0]);
    expectAt(layer, 0, 0, 10);
    expectAt(layer, 1, 0, 0);
    expectAt(layer, 2, 10, 10);
    expectAt(layer, 3, 10, 0);
    EXPECT_FLOAT_EQ(layer->getContainer()->getContentSize().width, 20.0f);
}

TEST_F(ScrollLayerExChecksTest, ARowThatVanishesFromAScrolledListKeepsTheViewInRange) {
    // Three per row, rows of 20 in a view of 50: seven items make three rows.
    CCZqScrollLayerEx* layer = grid(kScrollLayerType_Vertical, 3, engine::Rect(0, 0, 90, 50));
    ASSERT_NE(layer, nullptr);
    for (int i = 0; i < 7; ++i) layer->addItem(item(30, 20, i));
    EXPECT_FLOAT_EQ(layer->getContainer()->getContentSize().height, 60.0f);
    layer->setScrollPos(1);
    layer->removeItemByTag(6);  // the only item of the last row
    ASSERT_EQ(layer->getItemCount(), 6);
    EXPECT_FLOAT_EQ(layer->getContainer()->getContentSize().height, 40.0f);
    expectAt(layer, 0, 0, 20);
    expectAt(layer, 5, 60, 0);
    step(0.05f, 10);
    // The list now fits its view: it sits at the top.
    EXPECT_NEAR(layer->getContainer()->getPositionY() + 40.0f, 50.0f, 1e-3);
}

}  // namespace
