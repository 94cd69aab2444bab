// The scroll layer's data model: item layout, the scroll range and positions, clamping and
// the lock, playback into range, ensure-visible, culling with its delegate reports and
// changes of the visible rect.
#include "ScrollFixture.h"

#include "ui/CCZqNodeUtil.h"
#include "ui/CCZqScrollBar.h"
#include "ui/CCZqScrollLock.h"

using namespace scrolltest;

namespace {

class ScrollLayerTest : public ScrollTest {
protected:
    // A vertical view of 100 × 60 at the origin.
    CCZqScrollLayer* vertical(int gap = 0, CCZqScrollLayerDelegate* d = nullptr) {
        CCZqScrollLayer* layer = CCZqScrollLayer::createScrollLayer(kScrollLayerType_Vertical,
                                                                   engine::Rect(0, 0, 100, 60), d, gap);
        scene->addChild(layer);
        return layer;
    }
    // A horizontal view of 100 × 40 at the origin.
    CCZqScrollLayer* horizontal(int gap = 0) {
        CCZqScrollLayer* layer = CCZqScrollLayer::createScrollLayer(kScrollLayerType_Horizontal,
                                                                   engine::Rect(0, 0, 100, 40), nullptr, gap);
        scene->addChild(layer);
        return layer;
    }
    static float y(CCZqScrollLayer* l, int i) { return l->getItemByIndex(i)->getPositionY(); }
    static float x(CCZqScrollLayer* l, int i) { return l->getItemByIndex(i)->getPositionX(); }
    static float containerY(CCZqScrollLayer* l) { return l->getContainer()->getPositionY(); }
    static float containerX(CCZqScrollLayer* l) { return l->getContainer()->getPositionX(); }
};

TEST_F(ScrollLayerTest, InitialisationBuildsContainerAndBar) {
    CCZqScrollLayer* layer = vertical(3);
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(layer->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(layer->getContentSize(), engine::Size(100, 60));
    EXPECT_EQ(layer->getClippingRect(), engine::Rect(0, 0, 100, 60));
    EXPECT_EQ(layer->getGapOffSet(), 3);
    ASSERT_NE(layer->getContainer(), nullptr);
    EXPECT_EQ(layer->getContainer()->getContentSize(), engine::Size(0, 0));
    EXPECT_EQ(layer->getContainer()->getLocalZOrder(), -1);
    CCZqScrollBar* bar = layer->getScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getParent(), layer);
    // Its thickness, colour and rectangle show in the thumb it draws (ScrollBarTest).
    EXPECT_EQ(bar->getContainer(), layer->getContainer());
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_TRUE(layer->getTouchEnable());
    // A second initialisation is refused.
    EXPECT_FALSE(layer->initScrollLayer(kScrollLayerType_Vertical, engine::Rect(0, 0, 10, 10), nullptr, 0));
}

TEST_F(ScrollLayerTest, VerticalItemsStackFromTheTop) {
    CCZqScrollLayer* layer = vertical();
    EXPECT_EQ(layer->addItem(item(80, 50)), 0);
    EXPECT_EQ(layer->addItem(item(80, 30)), 1);
    EXPECT_EQ(layer->addItem(item(80, 20)), 2);
    EXPECT_FLOAT_EQ(y(layer, 0), 50);
    EXPECT_FLOAT_EQ(y(layer, 1), 20);
    EXPECT_FLOAT_EQ(y(layer, 2), 0);
    EXPECT_FLOAT_EQ(layer->getContainer()->getContentSize().height, 100);
    EXPECT_EQ(CCZq::ArrayAdapter(layer->getContainer()->getChildren()).count(), 3u);
    layer->setScrollPos(0);
    // Item 0's top edge meets the view's top.
    EXPECT_FLOAT_EQ(containerY(layer) + y(layer, 0) + 50, 60);
    EXPECT_FLOAT_EQ(layer->getScrollPos(), 0);
    layer->setScrollPos(1);
    EXPECT_FLOAT_EQ(containerY(layer), 0);  // the last item sits on the view's bottom
    EXPECT_FLOAT_EQ(layer->getScrollPos(), 1);
    layer->setScrollPos(0.5f);
    EXPECT_FLOAT_EQ(containerY(layer), -20);
    EXPECT_FLOAT_EQ(layer->getScrollPos(), 0.5f);
}

TEST_F(ScrollLayerTest, InsertingAndRemovingKeepTheStack) {
    CCZqScrollLayer* layer = vertical();
    engine::Node* a = item(80, 50, 1);
    engine::Node* c = item(80, 20, 3);
    layer->addItem(a);
    layer->addItem(c);
    engine::Node* b = item(80, 30);
    EXPECT_TRUE(layer->insertItemWithTag(1, b, 2));
    EXPECT_EQ(layer->getIndexOfItem(b), 1);
    EXPECT_EQ(layer->getItemByTag(2), b);
    EXPECT_FLOAT_EQ(a->getPositionY(), 50);
    EXPECT_FLOAT_EQ(b->getPositionY(), 20);
    EXPECT_FLOAT_EQ(c->getPositionY(), 0);
    EXPECT_EQ(c->getLocalZOrder(), 2);
    EXPECT_FLOAT_EQ(layer->getContainer()->getContentSize().height, 100);

    // Index = count appends; count + 1 fails; negative and null fail.
    engine::Node* d = item(80, 10);
    EXPECT_FALSE(layer->insertItem(5, d));
    EXPECT_FALSE(layer->insertItem(-1, d));
    EXPECT_FALSE(layer->insertItem(0, nullptr));
    EXPECT_TRUE(layer->insertItem(3, d));
    EXPECT_EQ(layer->getItemByIndex(3), d);
    EXPECT_FLOAT_EQ(d->getPositionY(), 0);
    EXPECT_FLOAT_EQ(c->getPositionY(), 10);

    EXPECT_TRUE(layer->removeItemByIndex(1));
    EXPECT_EQ(layer->getItemCount(), 3);
    EXPECT_FLOAT_EQ(a->getPositionY(), 30);
    EXPECT_FLOAT_EQ(c->getPositionY(), 10);
    EXPECT_FLOAT_EQ(d->getPositionY(), 0);
    EXPECT_EQ(d->getLocalZOrder(), 2);
    EXPECT_FLOAT_EQ(layer->getContainer()->getContentSize().height, 80);
    EXPECT_FALSE(layer->removeItemByIndex(3));
    layer->removeItemByTag(3);
    EXPECT_EQ(layer->getIndexOfItem(c), -1);
    layer->removeItem(a);
    EXPECT_EQ(layer->getItemCount(), 1);
    EXPECT_EQ(layer->addItem(nullptr), -1);
    EXPECT_EQ(layer->addItemWithTag(nullptr, 4), -1);
    EXPECT_EQ(layer->getItemByIndex(-1), nullptr);
    EXPECT_EQ(layer->getItemByIndex(7), nullptr);

    layer->removeAllItems();
    EXPECT_EQ(layer->getItemCount(), 0);
    EXPECT_EQ(layer->getContainer()->getContentSize(), engine::Size(0, 0));
    EXPECT_TRUE(layer->getIsScrollLock());
}

TEST_F(ScrollLayerTest, OnAnEmptyLayerOnlyIndexZeroInserts) {
    CCZqScrollLayer* layer = vertical();
    EXPECT_FALSE(layer->insertItem(1, item(10, 10)));
    EXPECT_TRUE(layer->insertItem(0, item(10, 10)));
    EXPECT_EQ(layer->getItemCount(), 1);
}

TEST_F(ScrollLayerTest, HorizontalItemsRunLeftToRight) {
    CCZqScrollLayer* layer = horizontal();
    layer->addItem(item(40, 30));
    layer->addItem(item(70, 30));
    EXPECT_FLOAT_EQ(x(layer, 0), 0);
    EXPECT_FLOAT_EQ(x(layer, 1), 40);
    engine::Node* first = item(25, 30);
    EXPECT_TRUE(layer->insertItem(0, first));
    EXPECT_FLOAT_EQ(x(layer, 0), 0);
    EXPECT_FLOAT_EQ(x(layer, 1), 25);
    EXPECT_FLOAT_EQ(x(layer, 2), 65);
    EXPECT_FLOAT_EQ(layer->getContainer()->getContentSize().width, 135);
    layer->setScrollPos(1);
    EXPECT_FLOAT_EQ(containerX(layer), -35);
    EXPECT_FLOAT_EQ(layer->getScrollPos(), 1);
    EXPECT_TRUE(layer->removeItemByIndex(0));
    EXPECT_FLOAT_EQ(x(layer, 0), 0);
    EXPECT_FLOAT_EQ(x(layer, 1), 40);
}

TEST_F(ScrollLayerTest, SortingKeepsTheSlotsAndChangesTheOrder) {
    CCZqScrollLayer* layer = vertical();
    for (int tag : {3, 1, 2}) layer->addItemWithTag(item(80, 20), tag);
    const float slot0 = y(layer, 0), slot1 = y(layer, 1), slot2 = y(layer, 2);
    layer->SortItem([](engine::Node* a, engine::Node* b) { return a->getTag() < b->getTag(); });
    EXPECT_EQ(layer->getItemByIndex(0)->getTag(), 1);
    EXPECT_EQ(layer->getItemByIndex(1)->getTag(), 2);
    EXPECT_EQ(layer->getItemByIndex(2)->getTag(), 3);
    EXPECT_FLOAT_EQ(y(layer, 0), slot0);
    EXPECT_FLOAT_EQ(y(layer, 1), slot1);
    EXPECT_FLOAT_EQ(y(layer, 2), slot2);
}

TEST_F(ScrollLayerTest, ContentThatFitsIsLockedAndHasNoRatio) {
    // With gap 0 the range of a fitting list is empty; the position reads 0, not a point offset.
    CCZqScrollLayer* layer = vertical();
    layer->addItem(item(80, 20));
    EXPECT_TRUE(layer->getIsScrollLock());
    layer->getContainer()->setPositionY(layer->getContainer()->getPositionY() - 7);
    EXPECT_FLOAT_EQ(layer->getScrollPos(), 0);
    // Rows added put a fitting list off its only place; it plays back there in 0.1 s.
    layer->addItem(item(80, 20));
    EXPECT_NE(layer->getActionByTag(CCZqScrollLayer::kScrollActionTag), nullptr);
    step(0.02f, 7);
    EXPECT_FLOAT_EQ(containerY(layer) + 40, 60);  // first item at the view's top
    // Moving it snaps back to the top: content that fits sits there.
    EXPECT_FLOAT_EQ(layer->fixScrollContainerPos(engine::Vec2(0, -30)).y, 20);
    EXPECT_FLOAT_EQ(layer->fixScrollContainerPos(engine::Vec2(0, 5)).y, 20);
}

TEST_F(ScrollLayerTest, ClampingOfLongContent) {
    CCZqScrollLayer* layer = vertical(4);
    for (int i = 0; i < 10; ++i) layer->addItem(item(80, 20));  // 200 high in a 60 view
    EXPECT_FALSE(layer->getIsScrollLock());
    struct Case {
        float in, out;
    } cases[] = {
        {-150, -144},  // past the start: top edge at the view top, gap kept
        {-100, -100},  // inside
        {-1, -1},
        {0, 4},  // past the end: the gap after the last item
        {30, 4},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(layer->fixScrollContainerPos(engine::Vec2(0, c.in)).y, c.out) << c.in;
    layer->setScrollPos(0);
    const float start = containerY(layer);
    EXPECT_FLOAT_EQ(start, 60 - 200 - 4);
    layer->moveScrollContainerPos(-50);  // would pass the start
    EXPECT_FLOAT_EQ(containerY(layer), start);
    layer->moveScrollContainerPos(30);
    EXPECT_FLOAT_EQ(containerY(layer), start + 30);
}

TEST_F(ScrollLayerTest, RemovingRowsPastTheEndScrollsBackToTheEndInATenth) {
    CCZqScrollLayer* layer = vertical();
    for (int i = 0; i < 10; ++i) layer->addItem(item(80, 20));
    layer->setScrollPos(1);
    ASSERT_FLOAT_EQ(containerY(layer), 0);
    layer->removeItemByIndex(0);
    EXPECT_GT(layer->getScrollPos(), 1);
    ASSERT_NE(layer->getActionByTag(CCZqScrollLayer::kScrollActionTag), nullptr);
    step(0.02f);  // the action's first step
    step(0.05f);
    EXPECT_GT(containerY(layer), 0);
    EXPECT_GT(layer->getScrollPos(), 1);
    step(0.05f);
    EXPECT_FLOAT_EQ(containerY(layer), 0);
    EXPECT_FLOAT_EQ(layer->getScrollPos(), 1);
    EXPECT_EQ(layer->getActionByTag(CCZqScrollLayer::kScrollActionTag), nullptr);
}

TEST_F(ScrollLayerTest, UpdatesWaitWhileLocked) {
    CCZqScrollLayer* layer = vertical();
    for (int i = 0; i < 10; ++i) layer->addItem(item(80, 20));
    layer->setScrollPos(1);
    layer->lockUpdateItem();
    layer->removeItemByIndex(0);
    EXPECT_EQ(layer->getActionByTag(CCZqScrollLayer::kScrollActionTag), nullptr);
    layer->unlockUpdateItem();
    EXPECT_NE(layer->getActionByTag(CCZqScrollLayer::kScrollActionTag), nullptr);
}

TEST_F(ScrollLayerTest, AScrollLockHoldsTheListForItsLifetimeAndANestedOneReleasesAtItsEnd) {
    CCZqScrollLayer* layer = vertical();
    // Whether the list is held: a held list does not notice a row taller than its view, so it
    // still counts as fitting (scroll lock on) until the hold ends.
    const auto held = [layer] {
        engine::Node* tall = item(80, 200);
        layer->addItem(tall);
        const bool fits = layer->getIsScrollLock();
        layer->removeItem(tall);
        layer->updateItem(true);
        return fits;
    };
    layer->updateItem(true);
    ASSERT_FALSE(held());
    { CCZqScrollLock none(nullptr); }  // a lock on no list does nothing
    {
        CCZqScrollLock outer(layer);
        EXPECT_TRUE(held());
        {
            CCZqScrollLock inner(layer);
            EXPECT_TRUE(held());
        }
        // The hold is a flag, not a count: the inner end already released the list.
        EXPECT_FALSE(held());
    }
    EXPECT_FALSE(held());
}

TEST_F(ScrollLayerTest, ScrollToRunsTheTaggedMoveOrPlacesAtOnce) {
    CCZqScrollLayer* layer = vertical();
    layer->playScrolling(1, 0.5f);  // no items: nothing runs
    EXPECT_EQ(layer->getActionByTag(CCZqScrollLayer::kScrollActionTag), nullptr);
    for (int i = 0; i < 10; ++i) layer->addItem(item(80, 20));
    layer->setScrollPos(0);
    layer->scrollTo(1, 0.4f);
    step(0.02f);
    step(0.2f);
    EXPECT_NEAR(layer->getScrollPos(), 0.5f, 1e-4);
    step(0.2f);
    EXPECT_FLOAT_EQ(layer->getScrollPos(), 1);
    layer->scrollTo(0.25f, 0);
    EXPECT_FLOAT_EQ(layer->getScrollPos(), 0.25f);
}

TEST_F(ScrollLayerTest, ItemRangesAndEnsureVisible) {
    CCZqScrollLayer* layer = vertical();
    for (int i = 0; i < 10; ++i) layer->addItemWithTag(item(80, 20), i);  // range of 140 points
    float s = -1, e = -1;
    layer->calcItemVisibleRange(layer->getItemByIndex(0), &s, &e);
    EXPECT_FLOAT_EQ(s, 0);  // at the top edge at position 0
    EXPECT_FLOAT_EQ(e, -40.0f / 140);
    layer->calcItemVisibleRange(layer->getItemByIndex(9), &s, &e);
    EXPECT_FLOAT_EQ(s, 140.0f / 140 + 40.0f / 140);
    EXPECT_FLOAT_EQ(e, 1);
    layer->calcItemVisibleRange(nullptr, &s, &e);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, 0);

    layer->setScrollPos(0);
    layer->scrollToItemByIndex(5, 0, 0);  // item 5 at the top edge
    EXPECT_FLOAT_EQ(layer->getScrollPos(), 100.0f / 140);
    layer->scrollToItemByIndexAndEnsureRange(9, 0);  // its start is beyond 1
    EXPECT_FLOAT_EQ(layer->getScrollPos(), 1);
    layer->ensureVisibleItemByTag(0, 0);  // above the view: to its start
    EXPECT_FLOAT_EQ(layer->getScrollPos(), 0);
    layer->ensureVisibleItemByIndex(1, 0);  // in view: nothing
    EXPECT_FLOAT_EQ(layer->getScrollPos(), 0);
    layer->ensureVisibleItemByIndex(6, 0);  // below: to where it sits on the bottom edge
    EXPECT_FLOAT_EQ(layer->getScrollPos(), 80.0f / 140);
    EXPECT_FLOAT_EQ(containerY(layer) + layer->getItemByIndex(6)->getPositionY(), 0);
    layer->ensureVisibleItemByTag(42, 0);  // missing: nothing
    EXPECT_FLOAT_EQ(layer->getScrollPos(), 80.0f / 140);
}

TEST_F(ScrollLayerTest, CullingTellsTheDelegateAboutEveryItemOnEveryPass) {
    DelegateRecord d;
    CCZqScrollLayer* layer = vertical(0, &d);
    for (int i = 0; i < 10; ++i) layer->addItem(item(80, 20));
    layer->setScrollPos(0);
    // 60 points of view: items 0, 1, 2 and the edge-touching item 3.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(layer->getItemByIndex(i)->isVisible(), i <= 3) << i;
    EXPECT_EQ(layer->getIndexOfFirstVisibleItem(), 0);
    d.changes.clear();
    layer->updateItemVisible();
    ASSERT_EQ(d.changes.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(d.changes[i].item, layer->getItemByIndex(i));
        EXPECT_EQ(d.changes[i].visible, i <= 3);
    }
    layer->setScrollPos(1);
    EXPECT_FALSE(layer->getItemByIndex(0)->isVisible());
    EXPECT_TRUE(layer->getItemByIndex(9)->isVisible());
    EXPECT_EQ(layer->getIndexOfFirstVisibleItem(), 6);

    // An item with no size is never visible.
    layer->getItemByIndex(8)->setContentSize(engine::Size(0, 0));
    layer->updateItemVisible();
    EXPECT_FALSE(layer->getItemByIndex(8)->isVisible());

    // Passing turns culling off: all visible, and later passes tell nobody.
    layer->setPassItemVisible(true);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(layer->getItemByIndex(i)->isVisible());
    d.changes.clear();
    layer->setScrollPos(0);
    EXPECT_TRUE(d.changes.empty());
    EXPECT_TRUE(layer->getItemByIndex(9)->isVisible());
}

TEST_F(ScrollLayerTest, ChangingTheVisibleRect) {
    CCZqScrollLayer* layer = vertical();
    for (int i = 0; i < 10; ++i) layer->addItem(item(80, 20));
    layer->setScrollPos(0.5f);
    const float middle = containerY(layer);
    // Growing the view downwards by 20 with the visible start kept: the top stays in place.
    layer->updateClippingRectEx(engine::Rect(0, -20, 100, 80), kScrollPos_VisibleStart);
    EXPECT_FLOAT_EQ(containerY(layer), middle);
    EXPECT_EQ(layer->getClippingRect(), engine::Rect(0, -20, 100, 80));
    EXPECT_EQ(layer->getContentSize(), engine::Size(100, 80));
    // The bar follows the grown view: its thumb, 80 × 80 / 200 long, starts below the old view.
    engine::Vec2 from, to;
    ASSERT_TRUE(layer->getScrollBar()->computeThumb(&from, &to, nullptr));
    EXPECT_FLOAT_EQ(from.x, 95);
    EXPECT_FLOAT_EQ(from.y, 0);
    EXPECT_FLOAT_EQ(to.y, 32);
    // Moving the view up by 10 with the visible end kept: the content follows.
    layer->updateClippingRectEx(engine::Rect(0, -10, 100, 80), kScrollPos_VisibleEnd);
    EXPECT_FLOAT_EQ(containerY(layer), middle + 10);
    layer->updateClippingRectEx(engine::Rect(0, 0, 100, 60), kScrollPos_EntireEnd);
    EXPECT_FLOAT_EQ(layer->getScrollPos(), 1);
    layer->updateClippingRect(engine::Rect(0, 0, 100, 300));
    EXPECT_TRUE(layer->getIsScrollLock());
    EXPECT_FLOAT_EQ(layer->getScrollPos(), 0);
}

TEST_F(ScrollLayerTest, ANewContainerStartsAtTheViewOrigin) {
    CCZqScrollLayer* layer = CCZqScrollLayer::createScrollLayer(kScrollLayerType_Horizontal,
                                                               engine::Rect(10, 5, 100, 40), nullptr, 0);
    scene->addChild(layer);
    CCZqLayer* container = CCZqLayer::create();
    container->setContentSize(engine::Size(0, 0));
    engine::Node* old = layer->getContainer();
    old->retain();
    layer->setContainer(container);
    EXPECT_EQ(old->getParent(), nullptr);
    old->release();
    EXPECT_EQ(container->getParent(), layer);
    EXPECT_EQ(container->getPosition(), engine::Vec2(10, 5));
    EXPECT_EQ(layer->getScrollBar()->getContainer(), container);
    EXPECT_EQ(layer->getItemCount(), 0);
}

}  // namespace
