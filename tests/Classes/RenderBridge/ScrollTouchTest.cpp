// The scroll layer under the finger, through the engine's dispatcher: the 20-point hand-off
// that cancels a pressed row button, resistance past the ends, the fling gain from the touch
// history on the virtual clock, the spring back with its edge reports and the ticker.
#include "ScrollFixture.h"

#include <string>

#include "ui/CCZqMenu.h"
#include "ui/CCZqMenuItemSprite.h"
#include "engine/EventListener.h"

using namespace scrolltest;

namespace {

// Feeds synthetic touches to scroll layers and compares the container's position, the menu's state
// and the reports kept by a delegate record. Each helper builds a layer, puts it in the scene and
// fills it; press, drag and lift then send the touch, wait ages the touch records, and step runs
// the slides and springs that follow. The first step after a release only starts the movement, so
// the tests take one short step before the steps that measure a duration. Expected positions are
// distances from a position read earlier in the same test.
std::string buttons() { return std::string(GAME_FIXTURE_DIR) + "/menu/buttons.zqspr"; }

class Clicks : public engine::Ref {
public:
    void onClick(engine::Ref*) { ++clicks; }
    int clicks = 0;
};

class ScrollTouchTest : public ScrollTest {
protected:
    // A vertical view of 100 × 120 at the origin with rows of 100 × 60.
    CCZqScrollLayer* list(int rows, CCZqScrollLayerDelegate* d = nullptr) {
        CCZqScrollLayer* layer =
            CCZqScrollLayer::createScrollLayer(kScrollLayerType_Vertical, engine::Rect(0, 0, 100, 120), d, 0);
        scene->addChild(layer);
        for (int i = 0; i < rows; ++i) layer->addItem(item(100, 60));
        // The position depends on the content's height, so it is set after the rows. Ten rows make
        // 600 points in a 120-point view: position 0 puts the container at 120 - 600 = -480 with
        // row 0 at the top, and position 1 puts it at 0.
        layer->setScrollPos(0);
        return layer;
    }
    // A row whose 48-point button is centred on (50, 30) of the row.
    engine::Node* buttonRow(CCZqMenu** menuOut) {
        engine::Node* row = item(100, 60);
        auto* button = CCZqMenuItemSprite::itemWithMultiSceneOfFile(buttons().c_str(), "plain", "", "", &clicks,
                                                                    &Clicks::onClick);
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
        // compile in a function that returns a node.
        EXPECT_NE(button, nullptr);
        CCZqMenu* menu = CCZqMenu::menuWithItem(button);
        // With no size there is no anchor offset, so the scale and the position both work from the
        // row's lower left corner.
        menu->setContentSize(engine::Size(0, 0));
        menu->setScale(3);
        menu->setPosition(0, 0);
        // Given in the menu's own units: times the scale of 3 this is (50, 30) in the row, and the
        // 48-point button spans 6 to 54 of the row's height.
        button->setPosition(50.0f / 3, 10);
        row->addChild(menu);
        if (menuOut) *menuOut = menu;
        return row;
    }
    static float containerY(CCZqScrollLayer* l) { return l->getContainer()->getPositionY(); }
    // A flick of `distance` points upwards taking `seconds`, released at once.
    void flick(float fromY, float distance, double seconds) {
        press(50, fromY);
        // The wait lies between the press and the drag, so at the release the press record is
        // `seconds` old and the drag record has no age. That age alone sets the fling's gain.
        wait(seconds);
        drag(50, fromY + distance);
        lift(50, fromY + distance);
    }

    // The buttons get its address as their target. The framework builds a new fixture for each
    // test, so the count starts at 0.
    Clicks clicks;
};

// Leaving touches unswallowed is what lets one touch reach both the layer and a button in its
// rows. Switching touch off drops the listener altogether, so switching it on again must restore
// the same priority.
TEST_F(ScrollTouchTest, ListenerRunsAtFixedPriorityWithoutSwallowing) {
    CCZqScrollLayer* layer = list(10);
    auto* listener = dynamic_cast<engine::EventListenerTouchOneByOne*>(layer->getTouchListener());
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->getFixedPriority(), -1);
    EXPECT_EQ(listener->getAssociatedNode(), nullptr);
    press(50, 60);
    EXPECT_EQ(listener->getSwallowMode(), 0);
    lift(50, 60);
    layer->setTouchEnabled(false);
    EXPECT_EQ(layer->getTouchListener(), nullptr);
    layer->setTouchEnabled(true);
    ASSERT_NE(layer->getTouchListener(), nullptr);
    EXPECT_EQ(layer->getTouchListener()->getFixedPriority(), -1);
}

TEST_F(ScrollTouchTest, ADragShortOfTwentyPointsLeavesTheButtonItsClick) {
    // Starts empty so that the button row becomes item 0. The position must then be set again
    // below, as the helper set it without content.
    CCZqScrollLayer* layer = list(0);
    CCZqMenu* menu = nullptr;
    layer->addItem(buttonRow(&menu));
    for (int i = 0; i < 9; ++i) layer->addItem(item(100, 60));
    layer->setScrollPos(0);
    const float start = containerY(layer);  // row 0 fills 60 … 120, its button 66 … 114
    press(50, 80);
    EXPECT_EQ(menu->getState(), 1);
    EXPECT_EQ(layer->getTouchedChild(), layer->getItemByIndex(0));
    // 19 points of travel, one short of the hand-off. Both 80 and 99 lie on the button, so the
    // release still counts as a click.
    drag(50, 99);
    EXPECT_EQ(layer->getState(), kScrollLayerStateIdle);
    EXPECT_FLOAT_EQ(containerY(layer), start);
    EXPECT_EQ(menu->getState(), 1);
    lift(50, 99);
    EXPECT_EQ(clicks.clicks, 1);
    EXPECT_FLOAT_EQ(containerY(layer), start);
}

TEST_F(ScrollTouchTest, ATwentyPointDragMovesTheFullTwentyAndCancelsThePress) {
    CCZqScrollLayer* layer = list(0);
    CCZqMenu* menu = nullptr;
    layer->addItem(buttonRow(&menu));
    for (int i = 0; i < 9; ++i) layer->addItem(item(100, 60));
    layer->setScrollPos(0);
    const float start = containerY(layer);
    press(50, 80);
    ASSERT_EQ(menu->getState(), 1);
    // Exactly 20 points is enough, and the list moves by all of them, not just by what exceeds the
    // threshold. The finger is still over the button at 100, so the missing click below comes from
    // the cancelled press and not from leaving the button.
    drag(50, 100);
    EXPECT_EQ(layer->getState(), kScrollLayerStateSliding);
    EXPECT_TRUE(layer->getIsDragging());
    EXPECT_FLOAT_EQ(containerY(layer), start + 20);
    EXPECT_EQ(menu->getState(), 0);
    wait(0.5);  // no fling
    lift(50, 100);
    EXPECT_EQ(clicks.clicks, 0);
    EXPECT_FALSE(layer->getIsDragging());
    EXPECT_EQ(layer->getState(), kScrollLayerStateIdle);
}

TEST_F(ScrollTouchTest, TheGainFollowsTheAgeOfTheOldestUsableRecord) {
    struct Case {
        double age;
        // The gains fit 0.255 / age, with the age taken as at least 1/60 s: 0.255 / 0.05 = 5.1 and
        // 0.255 / 0.15 = 1.7, while 0.005 s gives the same 15.3 as 1/60 s.
        float gain;
    } cases[] = {{0.05, 5.1f}, {0.02, 12.75f}, {1.0 / 60, 15.3f}, {0.005, 15.3f}, {0.15, 1.7f}};
    for (const Case& c : cases) {
        DelegateRecord d;
        CCZqScrollLayer* layer = list(100, &d);  // 6,000 points: no end is reached
        layer->setScrollPos(0.5f);
        flick(30, 30, c.age);
        const float released = containerY(layer);
        ASSERT_EQ(d.ends.size(), 1u) << c.age;
        EXPECT_EQ(d.ends[0], kScrollLayerSlidingEndType_Next);
        const float distance = 30 * c.gain;
        // Slides run at 900 points a second but last at least 0.2 s. Gain 15.3 gives 459 points in
        // 0.51 s; gain 5.1 gives 153 points, which would take 0.17 s and is stretched to 0.2 s.
        const float duration = std::max(distance / 900, 0.2f);
        step(0.01f);  // the slide's first step
        // Stops 0.02 s early, where the list must still be short of its goal; the next 0.02 s must
        // bring it there. The two checks together pin the duration and not just the distance.
        step(duration - 0.02f);
        EXPECT_LT(containerY(layer), released + distance - 0.01f) << c.age;
        step(0.02f);
        EXPECT_NEAR(containerY(layer), released + distance, 0.05f) << c.age;
        // Takes the layer out before the next case presses at the same place, and before the
        // record it reports to goes out of scope.
        layer->removeFromParent();
    }
}

TEST_F(ScrollTouchTest, OnlyRecordsAtMostAFractionOfASecondOldCount) {
    CCZqScrollLayer* layer = list(100);
    layer->setScrollPos(0.5f);
    press(50, 30);
    wait(0.3);
    drag(50, 60);  // the start record is now too old
    wait(0.05);
    drag(50, 70);
    // At the release the records are 0.35, 0.05 and 0 s old. The oldest usable one is at y 60, so
    // the fling counts 10 points of travel at gain 5.1, or 51 points; the press at y 30 adds
    // nothing.
    lift(50, 70);
    const float released = containerY(layer);
    step(0.01f);
    step(0.25f);
    EXPECT_NEAR(containerY(layer), released + 10 * 5.1f, 0.05f);
}

TEST_F(ScrollTouchTest, ASlowDragOnlySpringsBack) {
    DelegateRecord d;
    CCZqScrollLayer* layer = list(100, &d);
    layer->setScrollPos(0.5f);
    press(50, 30);
    wait(0.3);
    drag(50, 60);
    // Both records are now at least 0.3 s old, so none can feed a fling: the delegate hears None
    // and the list stays where the finger left it.
    wait(0.3);
    const float released = containerY(layer);
    lift(50, 60);
    ASSERT_EQ(d.ends.size(), 1u);
    EXPECT_EQ(d.ends[0], kScrollLayerSlidingEndType_None);
    step(0.1f, 5);
    EXPECT_FLOAT_EQ(containerY(layer), released);
}

TEST_F(ScrollTouchTest, ASlideNeverLastsLessThanAFifthOfASecond) {
    CCZqScrollLayer* layer = list(100);
    layer->setScrollPos(0.5f);
    flick(30, 20, 0.15);  // gain 1.7: 34 points, 0.038 s at full speed
    const float released = containerY(layer);
    step(0.01f);
    // At full speed the slide would be over by now; the 0.2 s minimum keeps it short of its goal
    // until the next 0.06 s.
    step(0.15f);
    EXPECT_LT(containerY(layer), released + 34 - 0.1f);
    step(0.06f);
    EXPECT_NEAR(containerY(layer), released + 34, 0.05f);
}

TEST_F(ScrollTouchTest, AFlingStopsTenGainsPastTheEndAndSpringsBack) {
    DelegateRecord d;
    CCZqScrollLayer* layer = list(10, &d);  // 600 points in a 120 view; the end is at y 0
    // Places the list 100 points before its end, near enough for the fling to overrun it.
    layer->getContainer()->setPositionY(-100);
    flick(30, 30, 0.05);  // gain 5.1 would carry it 153 points, to 83
    EXPECT_FLOAT_EQ(containerY(layer), -70);
    step(0.01f);
    step(0.2f);
    EXPECT_NEAR(containerY(layer), 51, 0.05f);  // 10 × 5.1 past the end
    ASSERT_EQ(d.edges.size(), 1u);
    EXPECT_FALSE(d.edges[0].top);
    EXPECT_TRUE(d.edges[0].bottom);
    step(0.01f);
    // The spring back is still under way after 0.05 s and has ended by 0.08 s.
    step(0.05f);
    EXPECT_GT(containerY(layer), 0);
    step(0.03f);
    EXPECT_NEAR(containerY(layer), 0, 0.01f);
}

TEST_F(ScrollTouchTest, PastTheStartTheListMovesAtThirtyPercentAndGivesNoFling) {
    DelegateRecord d;
    CCZqScrollLayer* layer = list(10);
    layer->setDelegate(&d);
    const float start = containerY(layer);  // -480
    press(50, 100);
    drag(50, 70);  // crosses the threshold: the full 30
    EXPECT_FLOAT_EQ(containerY(layer), start - 30);
    EXPECT_FALSE(layer->getIsSlidingCancel());
    drag(50, 60);  // more than 10 points beyond with this step: damped
    // The 10-point step counts for 3, and so does the next one: -480 - 30 - 3 - 3 = -516.
    EXPECT_FLOAT_EQ(containerY(layer), start - 33);
    drag(50, 50);
    EXPECT_FLOAT_EQ(containerY(layer), start - 36);
    // Once the damping has set this flag the release gives no fling, although the touch records
    // are fresh.
    EXPECT_TRUE(layer->getIsSlidingCancel());
    lift(50, 50);
    ASSERT_EQ(d.ends.size(), 1u);
    EXPECT_EQ(d.ends[0], kScrollLayerSlidingEndType_None);
    ASSERT_EQ(d.edges.size(), 1u);
    EXPECT_TRUE(d.edges[0].top);
    EXPECT_FALSE(d.edges[0].bottom);
    step(0.01f);
    step(0.04f);
    EXPECT_LT(containerY(layer), start);
    step(0.04f);
    EXPECT_NEAR(containerY(layer), start, 0.01f);
}

TEST_F(ScrollTouchTest, DraggingUpPastTheEndIsDampedToo) {
    CCZqScrollLayer* layer = list(10);
    layer->setScrollPos(1);  // container at 0
    press(50, 20);
    drag(50, 40);  // 20 up: beyond by more than 10 + the step? 0 - 20 - 10 < 0: not yet
    EXPECT_FLOAT_EQ(containerY(layer), 20);
    // The test looks at the position before the move, which is why the first drag could go 20
    // points past the end at full rate. From here 10 points of finger travel move the list by 3.
    drag(50, 50);  // d = -10: 20 - 10 - 10 >= 0: damped
    EXPECT_FLOAT_EQ(containerY(layer), 23);
    lift(50, 50);
}

TEST_F(ScrollTouchTest, ALockedListSnapsBackBelowTheTopWithItsGap) {
    CCZqScrollLayer* layer =
        CCZqScrollLayer::createScrollLayer(kScrollLayerType_Vertical, engine::Rect(0, 0, 100, 120), nullptr, 5);
    scene->addChild(layer);
    // One 30-point row in a 120-point view leaves nothing to scroll, so the list is locked. With
    // the gap of 5 the container rests at 120 - 5 - 30 = 85, and a 40-point drag must come back to
    // exactly that.
    layer->addItem(item(100, 30));
    layer->setScrollPos(0);
    EXPECT_TRUE(layer->getIsScrollLock());
    EXPECT_FLOAT_EQ(containerY(layer) + 30, 115);  // gap points below the top
    press(50, 100);
    drag(50, 60);
    lift(50, 60);
    step(0.01f);
    step(0.1f);
    EXPECT_FLOAT_EQ(containerY(layer) + 30, 115);
}

TEST_F(ScrollTouchTest, TouchesAreDeclinedWhileDisabledOrHidden) {
    CCZqScrollLayer* layer = list(10);
    const float start = containerY(layer);
    layer->setTouchEnable(false);
    press(50, 60);
    // Each drag in this test travels 40 points, twice the threshold, so an accepted touch would
    // have moved the list.
    drag(50, 100);
    lift(50, 100);
    EXPECT_FLOAT_EQ(containerY(layer), start);
    layer->setTouchEnable(true);
    // Hides the parent and not the layer, so visibility has to be judged up the tree.
    scene->setVisible(false);
    press(50, 60);
    drag(50, 100);
    lift(50, 100);
    EXPECT_FLOAT_EQ(containerY(layer), start);
    scene->setVisible(true);
    press(50, 200);  // outside the view
    drag(50, 240);
    lift(50, 240);
    EXPECT_FLOAT_EQ(containerY(layer), start);
}

TEST_F(ScrollTouchTest, TheHistoryLookupWalksFromTheNewest) {
    CCZqScrollLayer* layer = list(100);
    layer->setScrollPos(0.5f);
    EXPECT_EQ(layer->findTouchHistoryIndex(CCZqClock::now(), 0.15f), -1);
    press(50, 10);
    wait(0.1);
    drag(50, 40);
    wait(0.1);
    drag(50, 50);
    const CCZqTimeOfDay t = CCZqClock::now();
    EXPECT_EQ(layer->getTouchHistory().size(), 3u);
    // The records are 0.2, 0.1 and 0 s old. The lookup gives the oldest one within the limit:
    // index 1 for 0.15 s and index 0 for 0.25 s. It gives -1 when the history is empty or when
    // even the newest record is too old.
    EXPECT_EQ(layer->findTouchHistoryIndex(t, 0.15f), 1);
    EXPECT_EQ(layer->findTouchHistoryIndex(t, 0.25f), 0);
    wait(0.2);
    EXPECT_EQ(layer->findTouchHistoryIndex(CCZqClock::now(), 0.15f), -1);
    lift(50, 50);
}

class TickerTest : public ScrollTest {
protected:
    // A horizontal strip of 100 × 40 holding 600 points of content.
    CCZqScrollLayer* strip(float contentWidth = 600) {
        CCZqScrollLayer* layer =
            CCZqScrollLayer::createScrollLayer(kScrollLayerType_Horizontal, engine::Rect(0, 0, 100, 40), nullptr, 0);
        scene->addChild(layer);
        layer->addItem(item(contentWidth, 40));
        return layer;
    }
    static float containerX(CCZqScrollLayer* l) { return l->getContainer()->getPositionX(); }
};

TEST_F(TickerTest, ATouchStopsThePassAndTheReleaseResumesTheRemainingFraction) {
    CCZqScrollLayer* layer = strip();
    // The pass carries the container from 0 to 100 - 600 = -500 in 10 s.
    layer->autoScroll(10, kAutoScrollType_Horizontal);
    EXPECT_FLOAT_EQ(containerX(layer), 0);
    step(0.1f, 3);
    press(50, 20);
    EXPECT_TRUE(layer->getAutoScrollStop());
    const float held = containerX(layer);
    step(0.5f, 2);
    EXPECT_FLOAT_EQ(containerX(layer), held);
    // Moved by hand while held: 300 of the 500 points remain, so the resumed move must take 60 %
    // of 10 s, which is 6 s.
    layer->getContainer()->setPositionX(-200);  // 40 % along the 500-point pass
    lift(50, 20);
    EXPECT_FALSE(layer->getAutoScrollStop());
    step(0.1f);  // the move's first step
    step(0.1f, 58);
    EXPECT_LT(containerX(layer), -200);
    EXPECT_GT(containerX(layer), -500);
    step(0.1f, 2);  // 6 s: the pass ends and starts again from the beginning
    EXPECT_FLOAT_EQ(containerX(layer), 0);
    // Still a single action: starting over replaces the finished move and does not add to it.
    EXPECT_EQ(layer->getContainer()->getNumberOfRunningActions(), 1u);
}

TEST_F(TickerTest, ACancelledTouchResumesToo) {
    CCZqScrollLayer* layer = strip();
    layer->autoScroll(10, kAutoScrollType_Horizontal);
    press(50, 20);
    EXPECT_EQ(layer->getContainer()->getNumberOfRunningActions(), 0u);
    // A cancel arrives in place of a lift, so it has to restart the pass by itself or the strip
    // would stay still.
    cancel(50, 20);
    EXPECT_FALSE(layer->getAutoScrollStop());
    EXPECT_EQ(layer->getContainer()->getNumberOfRunningActions(), 1u);
}

TEST_F(TickerTest, AnAdvertisementPassRunsTheContentThroughTheWholeView) {
    CCZqScrollLayer* layer =
        CCZqScrollLayer::createScrollLayer(kScrollLayerType_Vertical, engine::Rect(0, 0, 100, 60), nullptr, 0);
    scene->addChild(layer);
    layer->addItem(item(100, 200));
    // Set before the pass begins, since it changes where the pass starts: the content enters from
    // outside the view and leaves it completely, from -200 to 60.
    layer->setAutoScrollAdvertisement(true);
    layer->autoScroll(13, kAutoScrollType_Vertical);
    EXPECT_FLOAT_EQ(layer->getContainer()->getPositionY(), -200);  // just below the view
    layer->stopAutoScroll();
    layer->getContainer()->setPositionY(-70);  // half of the 260-point pass
    // Carries on from the current position. 130 of the 260 points are left, so half of the 13 s
    // remains.
    layer->playAutoScroll();
    step(0.1f);
    step(0.1f, 64);
    EXPECT_GT(layer->getContainer()->getPositionY(), -70);
    EXPECT_LT(layer->getContainer()->getPositionY(), 60);
    step(0.1f, 1);  // 6.5 s: back below the view
    EXPECT_FLOAT_EQ(layer->getContainer()->getPositionY(), -200);
}

TEST_F(TickerTest, ContentThatFitsTheViewDoesNotScroll) {
    // 50 points of content in a 100-point view leave no distance to travel, so no action is
    // started.
    CCZqScrollLayer* layer = strip(50);
    layer->autoScroll(10, kAutoScrollType_Horizontal);
    EXPECT_EQ(layer->getContainer()->getNumberOfRunningActions(), 0u);
    step(0.5f, 4);
    EXPECT_FLOAT_EQ(containerX(layer), 0);
}

}  // namespace
