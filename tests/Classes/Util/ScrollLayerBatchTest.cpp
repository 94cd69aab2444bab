// A batch of items joins a grid scroll list where adding them one by one puts them.
#include <gtest/gtest.h>

#include <vector>

#include "ui/CCZqScrollLayerEx.h"
#include "engine/Director.h"

namespace {

struct BatchCase {
    int lineItemCount;
    int before;  // items added one by one first
    int batch;
};

class ScrollLayerBatch : public ::testing::TestWithParam<BatchCase> {
protected:
    void SetUp() override { engine::Director::getInstance(); }

    static engine::Node* item(int i) {
        engine::Node* node = engine::Node::create();
        node->setContentSize(engine::Size(40.0f + float(i % 3), 30.0f + float(i % 2)));
        node->setPosition(float(i), 0);
        return node;
    }
    static CCZqScrollLayerEx* list(int lineItemCount) {
        return CCZqScrollLayerEx::createScrollLayer(kScrollLayerType_Vertical, engine::Rect(0, 0, 300, 100), nullptr,
                                                    lineItemCount, 0);
    }
};

TEST_P(ScrollLayerBatch, ItemsLandWhereSingleAddsPutThem) {
    const BatchCase c = GetParam();
    CCZqScrollLayerEx* single = list(c.lineItemCount);
    CCZqScrollLayerEx* batched = list(c.lineItemCount);
    ASSERT_NE(single, nullptr);
    ASSERT_NE(batched, nullptr);
    for (int i = 0; i < c.before; ++i) {
        single->addItem(item(i));
        batched->addItem(item(i));
    }
    std::vector<engine::Node*> nodes;
    single->lockUpdateItem();
    batched->lockUpdateItem();
    for (int i = c.before; i < c.before + c.batch; ++i) {
        single->addItem(item(i));
        nodes.push_back(item(i));
    }
    batched->addItems(nodes);
    single->unlockUpdateItem();
    batched->unlockUpdateItem();
    ASSERT_EQ(batched->getItemCount(), single->getItemCount());
    for (int i = 0; i < single->getItemCount(); ++i) {
        EXPECT_EQ(batched->getItemByIndex(i)->getPosition(), single->getItemByIndex(i)->getPosition()) << i;
        EXPECT_EQ(batched->getItemByIndex(i)->isVisible(), single->getItemByIndex(i)->isVisible()) << i;
    }
    EXPECT_EQ(batched->getContainer()->getPosition(), single->getContainer()->getPosition());
    EXPECT_EQ(batched->getContainer()->getContentSize(), single->getContainer()->getContentSize());
    EXPECT_FLOAT_EQ(batched->getScrollPos(), single->getScrollPos());
}

INSTANTIATE_TEST_SUITE_P(Grids, ScrollLayerBatch,
                         ::testing::Values(BatchCase{1, 0, 7}, BatchCase{1, 3, 5}, BatchCase{6, 0, 20},
                                           BatchCase{6, 4, 9}, BatchCase{3, 3, 0}, BatchCase{4, 0, 1}));

}  // namespace
