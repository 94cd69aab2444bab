// The map carousel: layout by offset, centring the short way round, the drag, the tap and the
// flick with its momentum, all on the suite's virtual clock.
#include <cmath>

#include "MatchFixture.h"
#include "ui/CCZqSprite.h"
#include "support/DrawingSurface.h"
#include "support/TestRoot.h"

namespace matchtest {
namespace {

class MapSelectLayerTest : public MatchTest {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests use match and
    // carousel without checking them again.
    void SetUp() override {
        MatchTest::SetUp();
        match = enterMatch();
        ASSERT_NE(match, nullptr);
        carousel = match->getMapSelectLayer();
        ASSERT_NE(carousel, nullptr);
    }
    // The kind at index i of a list of active maps 0, 1, 2, 4, 5, … (kind 3 is never listed).
    static int kindAt(int i) { return i < 3 ? i : i + 1; }
    // Replaces the enabled maps by n active ones. The carousel must be told through updateMapList,
    // or it would go on with the items of the old list.
    void useMaps(int n) {
        maps()->Clear();
        for (int i = 0; i < n; ++i) maps()->_addMap(kindAt(i), eMAP_ROTATION_IN_DAY);
        carousel->updateMapList();
    }
    // Rounds the time to whole frames of 1/60 s: a third of a second plus 0.1 becomes 26 frames.
    void run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds * 60.0f));
        for (int i = 0; i < frames; ++i) {
            // The touch clock and the frame time are separate, so both move by the same step to
            // keep gestures and animations in agreement.
            advanceClock(1.0 / 60.0);
            engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
        }
    }
    // Takes a point in the carousel's space. The one touch member is filled anew by each call, so
    // a pointer from an earlier call then shows the new point.
    engine::Touch* touchAt(float x, float y) {
        engine::Vec2 world = carousel->convertToWorldSpace(engine::Vec2(x, y));
        touch.setTouchInfo(1, world);
        return &touch;
    }
    // The touch area the layout gives: "<layer>touch_bound" of the "MapRoll" layout, in the
    // carousel's space; its lower and upper y.
    std::pair<float, float> touchBand() const {
        CCZqUILayer* roll = CCZqUILayer::simpleUI("spr/character_matching.zqspr", "MapRoll");
        engine::Node* bound = roll ? roll->getControl("<layer>touch_bound") : nullptr;
        // Without the control the band is 0 to 0; the layout test catches that by asking for a
        // lower edge below the upper one.
        if (!bound) return {0, 0};
        const engine::Vec2 p = bound->getPosition();
        const float top = p.y + bound->getContentSize().height;
        return {carousel->convertToNodeSpace(p).y, carousel->convertToNodeSpace(engine::Vec2(p.x, top)).y};
    }
    // The position of "<layer>roll_<k>" in the "MapRoll" layout.
    static engine::Vec2 rollPosition(int k) {
        CCZqUILayer* roll = CCZqUILayer::simpleUI("spr/character_matching.zqspr", "MapRoll");
        engine::Node* place = roll ? roll->getControl(("<layer>roll_" + std::to_string(k)).c_str()) : nullptr;
        // A missing roll gives a point far off the screen, so position checks fail instead of
        // passing by chance.
        return place ? place->getPosition() : engine::Vec2(-1e6f, -1e6f);
    }
    float touchY() const { return (touchBand().first + touchBand().second) / 2; }

    cMatchScene* match = nullptr;
    cMapSelectLayer* carousel = nullptr;
    engine::Touch touch;
};

TEST_F(MapSelectLayerTest, MapsSitOnTheSevenRollPositionsWithTheirGreys) {
    useMaps(8);
    carousel->updateMap(0);
    const std::vector<int> slots = carousel->visibleTags(0);
    ASSERT_EQ(slots.size(), 7u);
    // The tints are symmetrical about slot 3, the centre of the seven.
    const uint8_t greys[] = {50, 100, 180, 255, 180, 100, 50};
    for (size_t k = 0; k < slots.size(); ++k) {
        auto* item = dynamic_cast<CCZqUILayer*>(carousel->getChildByTag(slots[k]));
        ASSERT_NE(item, nullptr) << k;
        // Every map is raised by 42 above its roll of the layout.
        const engine::Vec2 at = rollPosition(static_cast<int>(k));
        EXPECT_FLOAT_EQ(item->getPositionX(), at.x) << k;
        EXPECT_FLOAT_EQ(item->getPositionY(), at.y + 42.0f) << k;
        CCZqSprite* icon = item->getControlAsCCZqSprite("<scene>map");
        ASSERT_NE(icon, nullptr) << k;
        EXPECT_EQ(icon->getColor().r, greys[k]) << k;
    }
    // The layout's roll 3 is 200 wide: the centre map is scaled to it.
    auto* centre = dynamic_cast<CCZqUILayer*>(carousel->getChildByTag(slots[3]));
    // Layout width times scale gives the width on screen, so the check holds whatever the item's
    // own width is.
    EXPECT_FLOAT_EQ(centre->getUIRect().size.width * centre->getScaleX(), 200.0f);
    EXPECT_LT(touchBand().first, touchBand().second);
    EXPECT_TRUE(carousel->touchMapLayerBegan(touchAt(500, touchY()), nullptr)) << "a touch inside the band is claimed";
    carousel->touchMapLayerEnded(touchAt(500, touchY()), nullptr);
}

TEST_F(MapSelectLayerTest, FewMapsRepeatAcrossTheSlots) {
    useMaps(5);
    // Seven slots over five maps take the index modulo 5, so maps 0 and 1 come round again.
    EXPECT_EQ(carousel->visibleTags(0), (std::vector<int>{0, 1, 2, 3, 4, 0, 1}));
    useMaps(2);
    // Two maps fill only four slots, two rounds of the list.
    EXPECT_EQ(carousel->visibleTags(0), (std::vector<int>{0, 1, 0, 1}));
    // Half-way past the first map the centre is slot 4, which three slots never reach.
    carousel->setOffset(150.0f);
    // One map is 100 units wide, so at 150 the slots begin at index 1, and index 2 wraps to 0.
    EXPECT_EQ(carousel->visibleTags(150.0f), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(carousel->getCurentCenterTag(), -1);
    // Kind 9 is not in the list of kinds 0 and 1, so any hand-over by updateMap would show as a
    // change.
    match->setMapKind(9);
    carousel->updateMap(150.0f);
    EXPECT_EQ(match->getMapKind(), 9) << "no kind is handed over without a centre";
}

// An empty enabled-map list has no length: nothing is laid out and nothing divides by it.
TEST_F(MapSelectLayerTest, EmptyListLaysNothingOut) {
    useMaps(0);
    // One offset below zero and one above it: both would have to be wrapped by the list's length,
    // which is 0 here.
    carousel->updateMap(-250.0f);
    carousel->updateMap(730.0f);
    EXPECT_TRUE(carousel->visibleTags(-250.0f).empty());
    EXPECT_EQ(carousel->getCurentCenterTag(), -1);
    EXPECT_FALSE(carousel->setCenterMap(0, true));
    // The claim is left unchecked on purpose of no result here: the gesture and the frames after
    // it only have to pass without a list.
    carousel->touchMapLayerBegan(touchAt(500, touchY()), nullptr);
    carousel->touchMapLayerEnded(touchAt(400, touchY()), nullptr);
    run(0.5f);
}

TEST_F(MapSelectLayerTest, CentringTakesTheShortWayAcrossTheListEnd) {
    useMaps(8);
    ASSERT_TRUE(carousel->setCenterMap(0, false));
    EXPECT_EQ(carousel->getCurentCenterTag(), 0);
    EXPECT_FLOAT_EQ(carousel->getOffset(), 500.0f) << "index 0 in slot 3: offset -300 wrapped by 800";
    // Index 7 in slot 3 means offset 400. From 500 that is 100 back, or 700 forward across the
    // end, and the shorter way is taken.
    ASSERT_TRUE(carousel->setCenterMap(kindAt(7), true));
    run(1.0f / 3.0f + 0.1f);
    EXPECT_FLOAT_EQ(carousel->getOffset(), 400.0f) << "back one map, not on across the end";
    EXPECT_EQ(carousel->getCurentCenterTag(), 7);
    // Tags are list indexes and the scene holds kinds: index 7 is kind 8, because kind 3 is left
    // out.
    EXPECT_EQ(match->getMapKind(), kindAt(7));
    EXPECT_FALSE(carousel->setCenterMap(kindAt(7), true)) << "already in the middle";
    const float before = carousel->getOffset();
    // From index 7 to 2 it is three maps forward over the end and five back, so the offset grows
    // from 400 to 700.
    ASSERT_TRUE(carousel->setCenterMap(kindAt(2), true));
    run(1.1f);  // a third of a second per map
    EXPECT_FLOAT_EQ(carousel->getOffset(), before + 300.0f) << "three maps on";
    EXPECT_EQ(carousel->getCurentCenterTag(), 2);
}

TEST_F(MapSelectLayerTest, FlickSlidesWithCappedMomentumAndRestsOnAWholeMap) {
    // Twenty maps make a length of 2000, so the offsets from 800 to 1300 below need no wrapping.
    useMaps(20);
    carousel->setOffset(800.0f);
    ASSERT_TRUE(carousel->touchMapLayerBegan(touchAt(700, touchY()), nullptr));
    // The time between touch and release sets the momentum, so the clock is moved by hand before
    // the finger moves.
    advanceClock(0.1);
    // A drag of 200 to the left adds 200 to the offset, 800 to 1000.
    carousel->touchMapLayerMoved(touchAt(500, touchY()), nullptr);
    carousel->touchMapLayerEnded(touchAt(500, touchY()), nullptr);
    EXPECT_FLOAT_EQ(carousel->getOffset(), 1000.0f);
    // factor (0.15 / 0.1) × 1.7 = 2.55 capped at 1.5: c = -300, distance 300 over 1 s.
    run(0.5f);
    EXPECT_GT(carousel->getProgress(), 0.5f) << "sine-out: more than half the way at half the time";
    run(0.6f);
    EXPECT_FLOAT_EQ(carousel->getOffset(), 1300.0f);
    // Offset 1300 puts index 13 in slot 0 and so index 16 in the centre slot 3.
    EXPECT_EQ(carousel->getCurentCenterTag(), 16);
    run(0.2f);
    EXPECT_FLOAT_EQ(carousel->getOffset(), 1300.0f) << "it rests on the whole map, no snap follows";
}

TEST_F(MapSelectLayerTest, SlowDragDoesNotSlideButSnapsToTheNearerMap) {
    useMaps(20);
    carousel->setOffset(800.0f);
    ASSERT_TRUE(carousel->touchMapLayerBegan(touchAt(700, touchY()), nullptr));
    advanceClock(0.5);
    carousel->touchMapLayerMoved(touchAt(640, touchY()), nullptr);
    advanceClock(0.3);
    carousel->touchMapLayerEnded(touchAt(640, touchY()), nullptr);
    // After 0.8 s the release gives no momentum. Offset 860 is 40 short of 900 and 60 past 800, so
    // 900 is the nearer map.
    EXPECT_FLOAT_EQ(carousel->getOffset(), 860.0f);
    run(0.1f);
    EXPECT_NEAR(carousel->getOffset(), 890.0f, 0.01f);  // no slide: the snap moves it
    // At 300 units a second another 0.1 s would reach 920; the snap stops at its target of 900
    // instead.
    run(0.1f);
    EXPECT_FLOAT_EQ(carousel->getOffset(), 900.0f);
    run(0.2f);
    EXPECT_FLOAT_EQ(carousel->getOffset(), 900.0f) << "the snap has ended";
}

TEST_F(MapSelectLayerTest, TouchOutsideTheTouchAreaIsNotClaimed) {
    useMaps(8);
    // Five units outside either edge must be refused, so the band's height decides and not the
    // whole layer.
    EXPECT_FALSE(carousel->touchMapLayerBegan(touchAt(500, touchBand().second + 5), nullptr));
    EXPECT_FALSE(carousel->touchMapLayerBegan(touchAt(500, touchBand().first - 5), nullptr));
    EXPECT_TRUE(carousel->touchMapLayerBegan(touchAt(500, touchY()), nullptr));
}

TEST_F(MapSelectLayerTest, MiddleMapsDimHalfWayBetweenPositions) {
    useMaps(8);
    // Lays the maps out at the offset and reads the icon's opacity in a slot; -1 means there is no
    // icon and matches no expected value.
    auto opacityAt = [&](float offset, int slot) {
        carousel->updateMap(offset);
        const int tag = carousel->visibleTags(offset)[slot];
        auto* item = dynamic_cast<CCZqUILayer*>(carousel->getChildByTag(tag));
        CCZqSprite* icon = item ? item->getControlAsCCZqSprite("<scene>map") : nullptr;
        return icon ? static_cast<int>(icon->getOpacity()) : -1;
    };
    EXPECT_EQ(opacityAt(300.0f, 3), 255);
    // Slots 3 and 4 lose two steps of opacity per unit from the nearest whole position: 25 units
    // give 255 - 50 = 205, 40 give 175 and 50 give 155. At 375 the nearest is 400, again 25 away.
    EXPECT_EQ(opacityAt(325.0f, 3), 205);
    EXPECT_EQ(opacityAt(340.0f, 4), 175);
    EXPECT_EQ(opacityAt(350.0f, 4), 155);
    EXPECT_EQ(opacityAt(375.0f, 4), 205);
    // Slot 2 lies outside the middle pair and keeps full opacity even half-way.
    EXPECT_EQ(opacityAt(350.0f, 2), 255);
}

TEST_F(MapSelectLayerTest, CentreSlotHoldsTheBrightestLargestIconAndTheHelpButtons) {
    useMaps(8);
    carousel->updateMap(300.0f);
    const std::vector<int> tags = carousel->visibleTags(300.0f);
    ASSERT_EQ(tags.size(), 7u);
    auto item = [&](int slot) { return dynamic_cast<CCZqUILayer*>(carousel->getChildByTag(tags[slot])); };
    auto icon = [&](int slot) { return item(slot)->getControlAsCCZqSprite("<scene>map"); };
    // The outermost slot is laid out and listed by visibleTags, yet its item is hidden at this
    // whole offset.
    EXPECT_FALSE(item(0)->isVisible());
    EXPECT_EQ(icon(3)->getColor().r, 255);
    EXPECT_EQ(icon(2)->getColor().r, 180);
    EXPECT_EQ(icon(1)->getColor().r, 100);
    EXPECT_GT(item(3)->getScaleX(), item(2)->getScaleX());
    EXPECT_EQ(item(3)->getLocalZOrder(), 4);
    auto help = [&](int slot) { return dynamic_cast<engine::MenuItem*>(item(slot)->getControl("<btn>mapHelp")); };
    // The help button works on the centre map alone; a neighbour's stays disabled.
    EXPECT_FALSE(help(2)->isEnabled());
    EXPECT_TRUE(help(3)->isEnabled());
    // At offset 300 slot 3 holds index 6, and the button carries kind 7, not the index.
    EXPECT_EQ(help(3)->getUserValue(), kindAt(tags[3]));
}

TEST_F(MapSelectLayerTest, TapOnTheRightNeighbourScrollsOneStep) {
    useMaps(8);
    ASSERT_TRUE(carousel->setCenterMap(kindAt(2), false));
    carousel->updateMap(carousel->getOffset());
    // A point 5 units right of roll 4's position falls on the right-hand neighbour of the centre.
    const float x = rollPosition(4).x + 5;
    const float before = carousel->getOffset();
    ASSERT_TRUE(carousel->touchMapLayerBegan(touchAt(x, touchY()), nullptr));
    // The finger is lifted 3 units further on, which still counts as a tap and not as a drag.
    carousel->touchMapLayerEnded(touchAt(x + 3, touchY()), nullptr);
    run(1.0f / 3.0f + 0.1f);
    // Index 2 in the centre is offset 700, so one step ends at 800, the full length, which is not
    // wrapped to 0.
    EXPECT_FLOAT_EQ(carousel->getOffset(), before + 100.0f);
    EXPECT_EQ(carousel->getCurentCenterTag(), 3);
}

}  // namespace
}  // namespace matchtest

namespace matchtest {
namespace {

// One frame of the carousel on the headless surface, a third of its size.
class MapSelectDrawing : public testsupport::DrawingTest {
protected:
    void SetUp() override {
        testsupport::DrawingTest::SetUp();
        gGlobal = cGlobal::sharedClass();
        testsupport::resetFileUtils();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/matching"));
        ZqFileUtils::ClearSearchPath();
    }
    void TearDown() override {
        gGlobal = nullptr;
        testsupport::resetFileUtils();
        testsupport::DrawingTest::TearDown();
    }
};

TEST_F(MapSelectDrawing, CentreIconIsDrawnBrighterThanItsNeighbours) {
    if (!view()) GTEST_SKIP() << "no GL context";
    CEnableMapInfo* list = cGlobal::sharedClass()->getEnableMapInfo();
    // Kind 3 is left out as in kindAt, which gives the same eight maps as useMaps(8).
    for (int kind : {0, 1, 2, 4, 5, 6, 7, 8}) list->_addMap(kind, eMAP_ROTATION_IN_DAY);
    engine::Scene* scene = engine::Scene::create();
    cMapSelectLayer* carousel = cMapSelectLayer::node();
    ASSERT_NE(carousel, nullptr);
    constexpr float kScale = 0.3f;
    carousel->setScale(kScale);
    scene->addChild(carousel);
    carousel->CheckBounds();
    carousel->updateMapList();
    carousel->updateMap(300.0f);
    engine::Image image;
    ASSERT_TRUE(drawFrame(scene, &image));
    // The red of the frame pixel under the middle of the item laid out in a slot.
    const std::vector<int> tags = carousel->visibleTags(300.0f);
    auto brightness = [&](int slot) {
        auto* item = dynamic_cast<CCZqUILayer*>(carousel->getChildByTag(tags[slot]));
        const engine::Rect rect = item->getUIRect();
        // The middle goes through world space, so the carousel's scale of 0.3 is already in the
        // pixel position.
        const engine::Vec2 middle = item->convertToWorldSpace(
            engine::Vec2(rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2));
        uint8_t px[4];
        pixelAt(image, static_cast<int>(middle.x), static_cast<int>(middle.y), px);
        return static_cast<int>(px[0]);
    };
    // The tints are 255 in the centre and 180 beside it, 75 apart on a white icon, so a margin of
    // 40 leaves room for darker artwork.
    EXPECT_GT(brightness(3), brightness(2) + 40);
    EXPECT_GT(brightness(3), brightness(4) + 40);
    EXPECT_GT(brightness(2), brightness(1));
    // The carousel leaves the scene here, while gGlobal is still set; TearDown clears it.
    scene->removeAllChildren();
}

}  // namespace
}  // namespace matchtest
