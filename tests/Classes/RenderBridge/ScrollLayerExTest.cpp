// The extended scroll layer: grid layout of N items per line, the control factory, sprite
// items measured by their bound, the drag threshold and the fling timing on the virtual clock.
#include <cmath>
#include <string>

#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "ScrollFixture.h"
#include "engine/EventListener.h"
#include "zqrender/ZqFileUtils.h"

namespace {

using scrolltest::ScrollTest;

// Drives grid layers through their public calls and reads back item positions, the container's
// size and offset, and the drag state. Layers from grid() join the running scene, so step() can
// advance their moves and injected touches can reach them, while those built by the factory are
// only inspected. Item positions are in container space with y up: the last row sits at y 0 and
// earlier rows are lifted above it, so a new row changes the y of the rows before it. Time passes
// only through step(), so frame counts decide how far a move has got.
class ScrollLayerExTest : public ScrollTest {
protected:
    // Creates the layer with a gap of 0 and no delegate. A failed creation skips addChild and
    // comes back as null, which the caller's ASSERT_NE then reports.
    CCZqScrollLayerEx* grid(int type, int n, const engine::Rect& rect = engine::Rect(0, 0, 300, 100)) {
        CCZqScrollLayerEx* layer = CCZqScrollLayerEx::createScrollLayer(type, rect, nullptr, n, 0);
        if (layer) scene->addChild(layer);
        return layer;
    }
    // The index must exist, because the item is dereferenced without a check.
    static engine::Vec2 at(CCZqScrollLayerEx* layer, int index) { return layer->getItemByIndex(index)->getPosition(); }
    // How many of four small items added to an empty list share the first one's line.
    static int perLine(CCZqScrollLayerEx* layer) {
        // The list has to be empty on entry, since indexes 0 to 3 are taken to be these four
        // items. A line longer than four would also read as 4.
        for (int i = 0; i < 4; ++i) layer->addItem(item(10, 10));
        const bool across = layer->getScrollType() == kScrollLayerType_Horizontal;
        int n = 0;
        // A line is a column in a horizontal layer, so its items share x, and a row in a vertical
        // one, so they share y. With three per row, items 0 to 2 sit at y 10 and item 3 at y 0,
        // which gives 3. Item 0 matches itself, so the result is at least 1.
        for (int i = 0; i < 4; ++i)
            n += (across ? at(layer, i).x == at(layer, 0).x : at(layer, i).y == at(layer, 0).y) ? 1 : 0;
        return n;
    }
    static void expectAt(CCZqScrollLayerEx* layer, int index, float x, float y) {
        // Several callers loop over indexes, so the trace tells which item a failure belongs to.
        SCOPED_TRACE(index);
        EXPECT_FLOAT_EQ(at(layer, index).x, x);
        EXPECT_FLOAT_EQ(at(layer, index).y, y);
    }
};

TEST_F(ScrollLayerExTest, VerticalGridStartsARowEveryNItems) {
    CCZqScrollLayerEx* layer = grid(kScrollLayerType_Vertical, 3);
    ASSERT_NE(layer, nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(layer->addItem(item(50, 40)), i);
    EXPECT_FLOAT_EQ(layer->getContainer()->getContentSize().height, 40);
    expectAt(layer, 0, 0, 0);
    expectAt(layer, 1, 50, 0);
    expectAt(layer, 2, 100, 0);
    // Taken while there is one row, to compare with the offset after the second row appears.
    const float containerY = layer->getContainer()->getPositionY();

    EXPECT_EQ(layer->addItem(item(50, 40)), 3);
    EXPECT_FLOAT_EQ(layer->getContainer()->getContentSize().height, 80);
    // The new row takes y 0 and lifts the first row by its height of 40. The container drops by
    // the same 40 below, so the first row stays where it was on the screen.
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(at(layer, i).y, 40);
    expectAt(layer, 3, 0, 0);
    EXPECT_FLOAT_EQ(layer->getContainer()->getPositionY(), containerY - 40);

    // The 4th was the only item of its row: the row goes.
    ASSERT_TRUE(layer->removeItemByIndex(3));
    EXPECT_FLOAT_EQ(layer->getContainer()->getContentSize().height, 40);
    for (int i = 0; i < 3; ++i) expectAt(layer, i, 50.0f * float(i), 0);
}

TEST_F(ScrollLayerExTest, RemovingFromAFullLastRowKeepsTheRowAndShiftsTheRest) {
    CCZqScrollLayerEx* layer = grid(kScrollLayerType_Vertical, 3);
    ASSERT_NE(layer, nullptr);
    // Tags 100 to 105 identify the items once removals have shifted their indexes.
    for (int i = 0; i < 6; ++i) layer->addItem(item(50, 40, 100 + i));
    ASSERT_TRUE(layer->removeItemByIndex(5));
    // Five items at three per row still need two rows, so the height stays 2 × 40 = 80.
    EXPECT_FLOAT_EQ(layer->getContainer()->getContentSize().height, 80);

    // Four items: removing the first pulls each one slot back; the 4th climbs to the row above.
    ASSERT_TRUE(layer->removeItemByIndex(0));
    EXPECT_FLOAT_EQ(layer->getContainer()->getContentSize().height, 80);
    EXPECT_EQ(layer->getItemByIndex(0)->getTag(), 101);
    expectAt(layer, 0, 0, 40);
    expectAt(layer, 1, 50, 40);
    expectAt(layer, 2, 100, 40);
    expectAt(layer, 3, 0, 0);
    EXPECT_FALSE(layer->removeItemByIndex(9));
}

TEST_F(ScrollLayerExTest, InsertingShiftsItemsOneSlotForwardAndAddsARowWhenFull) {
    CCZqScrollLayerEx* layer = grid(kScrollLayerType_Vertical, 3);
    ASSERT_NE(layer, nullptr);
    for (int i = 0; i < 3; ++i) layer->addItem(item(50, 40, 100 + i));
    // Four items need two rows. The new one takes slot 0, and the item tagged 102 goes from the
    // end of the first row to the start of the second.
    ASSERT_TRUE(layer->insertItem(0, item(50, 40, 7)));
    EXPECT_EQ(layer->getItemCount(), 4);
    EXPECT_EQ(layer->getItemByIndex(0)->getTag(), 7);
    EXPECT_FLOAT_EQ(layer->getContainer()->getContentSize().height, 80);
    expectAt(layer, 0, 0, 40);
    expectAt(layer, 1, 50, 40);
    expectAt(layer, 2, 100, 40);
    expectAt(layer, 3, 0, 0);
    EXPECT_EQ(layer->getItemByIndex(3)->getTag(), 102);
    // At the count it appends; past it nothing.
    EXPECT_TRUE(layer->insertItem(4, item(50, 40)));
    // Slot 4 is the second place of the second row: x is 1 × 50 and y is 0.
    expectAt(layer, 4, 50, 0);
    EXPECT_FALSE(layer->insertItem(9, item(50, 40)));
}

TEST_F(ScrollLayerExTest, HorizontalGridFillsColumnsFromTheTop) {
    CCZqScrollLayerEx* layer = grid(kScrollLayerType_Horizontal, 2);
    ASSERT_NE(layer, nullptr);
    for (int i = 0; i < 3; ++i) layer->addItem(item(50, 40));
    EXPECT_FLOAT_EQ(layer->getContainer()->getContentSize().width, 100);
    // With two per column, slot i lies in column i / 2 at place i % 2 from the top. Slot 2
    // therefore opens the second column at x 50, level with slot 0.
    expectAt(layer, 0, 0, 40);
    expectAt(layer, 1, 0, 0);
    expectAt(layer, 2, 50, 40);
    ASSERT_TRUE(layer->removeItemByIndex(0));
    expectAt(layer, 0, 0, 40);
    expectAt(layer, 1, 0, 0);
    // Two items left fill one column: the second column went.
    EXPECT_FLOAT_EQ(layer->getContainer()->getContentSize().width, 50);
}

TEST_F(ScrollLayerExTest, LineItemCountComesFromTheTrackText) {
    // The key matches in any case and its number may follow an equals sign or stand in brackets. A
    // count below 1, a key without a number and a text without the key all give 1.
    const struct {
        const char* text;
        int count;
    } cases[] = {
        {"LineItemCount=3", 3}, {"lineitemcount(0)", 1}, {"LineItemCount = -2", 1},
        {"Other=4", 1},         {"LineItemCount", 1},    {"", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(CCZqScrollLayerEx::parseLineItemCount(c.text), c.count) << c.text;
    // A count of 0 passed straight to the creator also lays out one item per line.
    CCZqScrollLayerEx* layer = grid(kScrollLayerType_Vertical, 0);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(perLine(layer), 1);
}

TEST_F(ScrollLayerExTest, BuildsTheScrollControlFromATrack) {
    // The path has to be added before the sprite is loaded, as the sprite is named without a
    // directory.
    ZqFileUtils::AddSearchPath((std::string(GAME_FIXTURE_DIR) + "/scrollex").c_str());
    CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile("scrollex.zqspr", "main");
    ASSERT_NE(sprite, nullptr);
    // Each property differs only in its track number, looked up by name in the shared sprite.
    auto property = [&](const char* track) {
        ControlProperty p;
        p.mainSprite = sprite;
        p.trackNo = sprite->aniGetTrackNo(track);
        p.boundRect = engine::Rect(10, 20, 300, 200);
        return p;
    };
    ControlProperty gridTrack = property("<scroll>grid");
    CCZqScrollLayerEx* layer = CCZqScrollLayerEx::createFromMetaInfo(&gridTrack);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getScrollType(), kScrollLayerType_Vertical);
    EXPECT_FLOAT_EQ(layer->getClippingRect().size.width, 300);
    EXPECT_EQ(layer->getDelegate(), nullptr);
    EXPECT_EQ(perLine(layer), 3);

    ControlProperty across = property("<scroll>across");
    layer = CCZqScrollLayerEx::createFromMetaInfo(&across);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getScrollType(), kScrollLayerType_Horizontal);
    EXPECT_EQ(perLine(layer), 1);
    ControlProperty back = property("<scroll>back");
    layer = CCZqScrollLayerEx::createFromMetaInfo(&back);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getScrollType(), kScrollLayerType_Vertical);

    ControlProperty bare = property("<scroll>bare");  // no data script
    EXPECT_EQ(CCZqScrollLayerEx::createFromMetaInfo(&bare), nullptr);
    ControlProperty missing = property("<scroll>none");
    EXPECT_EQ(CCZqScrollLayerEx::createFromMetaInfo(&missing), nullptr);
    // No sprite is assigned here, and the factory answers null just as it does for an unknown
    // track.
    ControlProperty noSprite;
    EXPECT_EQ(CCZqScrollLayerEx::createFromMetaInfo(&noSprite), nullptr);
    // The search paths are static state, so they are cleared to keep this fixture directory out of
    // later tests.
    ZqFileUtils::RemoveAllSearchPaths();
}

TEST_F(ScrollLayerExTest, SpriteItemsAreMeasuredByTheirBound) {
    ZqFileUtils::AddSearchPath((std::string(GAME_FIXTURE_DIR) + "/scrollex").c_str());
    CCZqScrollLayerEx* layer = grid(kScrollLayerType_Vertical, 1);
    ASSERT_NE(layer, nullptr);
    CCZqSprite* bounded = CCZqSprite::spriteMultiSceneWithFile("scrollex.zqspr", "item");
    CCZqSprite* plain = CCZqSprite::spriteMultiSceneWithFile("scrollex.zqspr", "plainItem");
    ASSERT_TRUE(bounded && plain);
    EXPECT_FLOAT_EQ(layer->itemContentSize(bounded).width, 60);
    EXPECT_FLOAT_EQ(layer->itemContentSize(bounded).height, 30);
    EXPECT_FLOAT_EQ(layer->itemContentSize(plain).width, 20);
    EXPECT_FLOAT_EQ(layer->itemContentSize(plain).height, 10);
    layer->addItem(bounded);
    layer->addItem(plain);
    // The bounds stack as 30 + 10 = 40.
    EXPECT_FLOAT_EQ(layer->getContainer()->getContentSize().height, 40);
    EXPECT_FLOAT_EQ(layer->itemContentWorldRect(bounded).size.width, 60);

    // The size-bound form takes the size it is given.
    EXPECT_EQ(layer->addItemSizeBound(item(5, 5), engine::Size(10, 25)), 2);
    // The given height of 25 counts, not the item's own 5: 40 + 25 = 65.
    EXPECT_FLOAT_EQ(layer->getContainer()->getContentSize().height, 65);
    ZqFileUtils::RemoveAllSearchPaths();
}

TEST_F(ScrollLayerExTest, UpdateItemPositionRestacksFromCurrentSizes) {
    CCZqScrollLayerEx* layer = grid(kScrollLayerType_Vertical, 1);
    ASSERT_NE(layer, nullptr);
    for (int i = 0; i < 3; ++i) layer->addItem(item(50, 40));
    // The middle item shrinks after it was placed, so the stack is out of date until
    // updateItemPosition() runs.
    layer->getItemByIndex(1)->setContentSize(engine::Size(50, 10));
    layer->updateItemPosition();
    EXPECT_FLOAT_EQ(layer->getContainer()->getContentSize().height, 90);
    // Restacking builds up from the bottom: item 2 at 0, item 1 above its 40, item 0 at 40 + 10 =
    // 50, and 90 in total.
    expectAt(layer, 2, 0, 0);
    expectAt(layer, 1, 0, 40);
    expectAt(layer, 0, 0, 50);
    // Content of 90 fits the view of 100, so there is no range to scroll and the position reads 0.
    EXPECT_FLOAT_EQ(layer->getScrollPos(), 0);
}

TEST_F(ScrollLayerExTest, FlingLastsByItsLength) {
    // The cases follow 0.003 s per point, held between 0.3 and 2 s: 600 gives 1.8, 30 would give
    // 0.09 and is raised to 0.3, and 1000 would give 3 and is cut to 2.
    const struct {
        float distance, seconds;
    } cases[] = {{600, 1.8f}, {100, 0.3f}, {1000, 2.0f}, {30, 0.3f}, {450, 1.35f}};
    for (const auto& c : cases)
        EXPECT_NEAR(CCZqScrollLayerEx::flingDuration(c.distance), c.seconds, 1e-5) << c.distance;

    for (const auto& c : cases) {
        // These two distances are checked on the formula alone.
        if (c.distance == 30 || c.distance == 450) continue;
        SCOPED_TRACE(c.distance);
        CCZqScrollLayerEx* layer = grid(kScrollLayerType_Vertical, 1);
        ASSERT_NE(layer, nullptr);
        // 3000 points of content in a view of 100 leave a range of 2900, so even the 1000 point
        // fling ends inside it and is not cut short by an edge.
        for (int i = 0; i < 30; ++i) layer->addItem(item(300, 100));
        engine::Node* container = layer->getContainer();
        const engine::Vec2 start = container->getPosition();
        const engine::Vec2 target = start + engine::Vec2(0, c.distance);
        // No touch takes part here, so the flag is set by hand to show that the end of the move
        // clears it.
        layer->setIsDragging(true);
        layer->MoveAction(5.0f, target);  // the passed duration gives way to the fling's own
        // Stops 0.05 s before the end: for 1.8 s that is 175 frames. Rounding keeps a float
        // quotient just under a whole number from losing a frame. The ten frames further down then
        // carry the move past its end.
        step(0.01f, int(std::lround((c.seconds - 0.05f) / 0.01f)));
        EXPECT_EQ(container->getNumberOfRunningActions(), 1u);
        EXPECT_LT(container->getPositionY(), target.y);
        EXPECT_TRUE(layer->getIsDragging());
        step(0.01f, 10);
        EXPECT_FLOAT_EQ(container->getPositionY(), target.y);
        EXPECT_FALSE(layer->getIsDragging());
        // Takes the layer out so that the next distance starts without it in the scene.
        layer->removeFromParentAndCleanup(true);
    }
}

TEST_F(ScrollLayerExTest, FlingPastTheTopEdgeStopsAtIt) {
    CCZqScrollLayerEx* layer = grid(kScrollLayerType_Vertical, 1);
    ASSERT_NE(layer, nullptr);
    for (int i = 0; i < 30; ++i) layer->addItem(item(300, 100));
    engine::Node* container = layer->getContainer();
    const float startY = container->getPositionY();  // content top at the view top
    // Starts 50 below the top edge position and aims 250 further down, so both the start and the
    // target are out of range.
    container->setPositionY(startY - 50);
    layer->MoveAction(0, engine::Vec2(0, startY - 300));
    // 2.1 s outlasts the longest fling of 2 s, whatever duration this one gets.
    step(0.01f, 210);
    EXPECT_FLOAT_EQ(container->getPositionY(), startY);
}

TEST_F(ScrollLayerExTest, DragStartsAtTheSlidingOffsetWithoutAJump) {
    CCZqScrollLayerEx* layer = grid(kScrollLayerType_Vertical, 1);
    ASSERT_NE(layer, nullptr);
    for (int i = 0; i < 30; ++i) layer->addItem(item(300, 100));
    auto* listener = layer->getTouchListener();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->getAssociatedNode(), layer);  // scene-graph order, not a fixed priority
    engine::Node* container = layer->getContainer();
    const float y0 = container->getPositionY();
    press(50, 50);
    // 19 points of travel stay under the default sliding offset; the 20 reached by the next drag
    // start the slide.
    drag(50, 69);
    EXPECT_EQ(layer->getState(), kScrollLayerStateIdle);
    drag(50, 70);
    EXPECT_EQ(layer->getState(), kScrollLayerStateSliding);
    EXPECT_TRUE(layer->getIsDragging());
    // The travel used up to reach the offset is not applied, so the container has not moved yet.
    // The next drag counts from 70, and 80 moves it by 10, not by 30.
    EXPECT_FLOAT_EQ(container->getPositionY(), y0);
    drag(50, 80);
    EXPECT_FLOAT_EQ(container->getPositionY(), y0 + 10);

    layer->setSlidingOffset(5);
    lift(50, 80);
    // Lets any movement left after the lift run out, so that y1 is a resting position.
    step(0.01f, 210);
    const float y1 = container->getPositionY();
    press(50, 50);
    // Exactly 5 points meet the new offset, so the limit is inclusive here as well, and again the
    // container does not jump.
    drag(50, 55);
    EXPECT_EQ(layer->getState(), kScrollLayerStateSliding);
    EXPECT_FLOAT_EQ(container->getPositionY(), y1);
}

}  // namespace
