// A batch of items joins a scroll list (a grid, or a plain vertical or horizontal list) where
// adding them one by one puts them.
#include <gtest/gtest.h>

#include <vector>

#include "ui/CCZqScrollLayerEx.h"
#include "engine/Director.h"

namespace {

// One parameter set; type keeps its vertical default when a case lists just three values, so
// BatchCase{6, 4, 9} is a vertical grid.
struct BatchCase {
    int lineItemCount;  // 0: a plain list
    int before;         // items added one by one first
    int batch;
    int type = kScrollLayerType_Vertical;
};

class ScrollLayerBatch : public ::testing::TestWithParam<BatchCase> {
protected:
    void SetUp() override { engine::Director::getInstance(); }

    static engine::Node* item(int i) {
        // Sizes differ from item to item, so a batch laid out with one shared size would show:
        // item 0 is 40 by 30, item 5 is 42 by 31.
        engine::Node* node = engine::Node::create();
        node->setContentSize(engine::Size(40.0f + float(i % 3), 30.0f + float(i % 2)));
        node->setPosition(float(i), 0);
        return node;
    }
    static CCZqScrollLayer* list(const BatchCase& c) {
        if (c.lineItemCount == 0) return CCZqScrollLayer::createScrollLayer(c.type, engine::Rect(0, 0, 300, 100), nullptr, 0);
        return CCZqScrollLayerEx::createScrollLayer(c.type, engine::Rect(0, 0, 300, 100), nullptr, c.lineItemCount, 0);
    }
};

TEST_P(ScrollLayerBatch, ItemsLandWhereSingleAddsPutThem) {
    const BatchCase c = GetParam();
    CCZqScrollLayer* single = list(c);
    CCZqScrollLayer* batched = list(c);
    ASSERT_NE(single, nullptr);
    ASSERT_NE(batched, nullptr);
    // item(i) runs once per list because a node can hang in just one parent; the two nodes are
    // equal in size and start position.
    for (int i = 0; i < c.before; ++i) {
        single->addItem(item(i));
        batched->addItem(item(i));
    }
    std::vector<engine::Node*> nodes;
    // Both lists take the same lock and unlock, which leaves addItem against addItems as the one
    // difference under comparison.
    single->lockUpdateItem();
    batched->lockUpdateItem();
    for (int i = c.before; i < c.before + c.batch; ++i) {
        single->addItem(item(i));
        nodes.push_back(item(i));
    }
    batched->addItems(nodes);
    single->unlockUpdateItem();
    batched->unlockUpdateItem();
    // This has to be fatal: the loop below indexes both lists by the count of the single one.
    ASSERT_EQ(batched->getItemCount(), single->getItemCount());
    for (int i = 0; i < single->getItemCount(); ++i) {
        EXPECT_EQ(batched->getItemByIndex(i)->getPosition(), single->getItemByIndex(i)->getPosition()) << i;
        EXPECT_EQ(batched->getItemByIndex(i)->isVisible(), single->getItemByIndex(i)->isVisible()) << i;
    }
    EXPECT_EQ(batched->getContainer()->getPosition(), single->getContainer()->getPosition());
    EXPECT_EQ(batched->getContainer()->getContentSize(), single->getContainer()->getContentSize());
    EXPECT_FLOAT_EQ(batched->getScrollPos(), single->getScrollPos());
}

// BatchCase{6, 4, 9} starts its batch inside an unfinished line of six: two items fill it, six
// make the next line and one is left over. BatchCase{3, 3, 0} hands addItems an empty vector,
// which must change nothing.
INSTANTIATE_TEST_SUITE_P(Grids, ScrollLayerBatch,
                         ::testing::Values(BatchCase{1, 0, 7}, BatchCase{1, 3, 5}, BatchCase{6, 0, 20},
                                           BatchCase{6, 4, 9}, BatchCase{3, 3, 0}, BatchCase{4, 0, 1}));
INSTANTIATE_TEST_SUITE_P(PlainLists, ScrollLayerBatch,
                         ::testing::Values(BatchCase{0, 0, 7}, BatchCase{0, 3, 5}, BatchCase{0, 2, 0},
                                           BatchCase{0, 0, 6, kScrollLayerType_Horizontal},
                                           BatchCase{0, 4, 9, kScrollLayerType_Horizontal}));

}  // namespace
