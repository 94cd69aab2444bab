#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "client/cNet.h"
#include "ui/CCZqClock.h"
#include "screens/ClassSelect/ScrollEventBanner.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Data/cDataFileManager.h"
#include "model/Mission/cMissionManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "support/DrawingSurface.h"
#include "support/ScopedRestore.h"

namespace {

class PlainScene : public cSceneBase {
public:
    static PlainScene* make(SCENE id) {
        auto* layer = new PlainScene(id);
        layer->init();
        layer->autorelease();
        return layer;
    }
    bool OnInit() override { return true; }

private:
    explicit PlainScene(SCENE id) : cSceneBase(id) {}
};

_NOTICE_INFO notice(int kind, int64_t start, int64_t end, int state = 1, const char* content = "") {
    _NOTICE_INFO info;
    std::memset(&info, 0, sizeof info);
    info.KIND = kind;
    info.STATE = state;
    info.START_DATETIME = start;
    info.END_DATETIME = end;
    std::strncpy(info.CONTENT, content, sizeof info.CONTENT - 1);
    return info;
}

class BannerTest : public ::testing::Test {
protected:
    void SetUp() override {
        CCZqClock::setSource([this] { return CCZqClock::fromSeconds(m_now); });
        director()->runWithScene(engine::Scene::create());
        director()->mainLoop(0);
        data = cDataFileManager::sharedClass();
        data->setClientOption(2, ScrollEventBanner::kHoldTimeOption);  // two seconds' hold
        data->setClientOption(0, ScrollEventBanner::kDirectionOption);
        now = cGlobal::sharedClass()->getServerTime();
    }
    void TearDown() override {
        CCZqClock::setSource(nullptr);
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    void step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            m_now += dt;
            director()->mainLoop(dt);
        }
    }
    void wait(double seconds) { m_now += seconds; }
    // A banner of the width in the running scene, built from the global notice list.
    ScrollEventBanner* banner(float width, const std::vector<_NOTICE_INFO>& notices, float height = 100) {
        *cGlobal::sharedClass()->getNoticeList(0) = notices;
        ScrollEventBanner* b = ScrollEventBanner::node();
        b->Init(engine::Size(width, height));
        director()->getRunningScene()->addChild(b);
        return b;
    }
    std::vector<_NOTICE_INFO> three(int kind = 0) {
        return {notice(kind, now - 10, now + 1000), notice(kind, now - 10, now + 1000),
                notice(kind, now - 10, now + 1000)};
    }
    // Touches in world points (the window has y down).
    void press(float x, float y) { director()->getEventDispatcher()->touchBegan(1, x, 480 - y); }
    void drag(float x, float y) { director()->getEventDispatcher()->touchMoved(1, x, 480 - y); }
    void lift(float x, float y) { director()->getEventDispatcher()->touchEnded(1, x, 480 - y); }

    cDataFileManager* data = nullptr;
    int64_t now = 0;
    double m_now = 5000;
};

TEST_F(BannerTest, ValidityIsStrictAndBeingOnIsInclusive) {
    struct Case {
        int64_t start, end;
        int state;
        bool valid;
    } cases[] = {
        {-10, 10, 1, true},  {0, 10, 1, false},  // starts now: not yet valid
        {-10, 0, 1, false},  {-10, 10, 0, false},  // ends now; not switched on
        {-10, 10, 2, false},
    };
    ScrollEventBanner* b = banner(200, {});
    for (const Case& c : cases) {
        EXPECT_EQ(b->IsValid(notice(0, now + c.start, now + c.end, c.state)), c.valid) << c.start << " " << c.end;
    }
    // A page is on at both ends of its window.
    ScrollEventNode* edge = ScrollEventNode::Create(notice(0, now, now), engine::Size(10, 10));
    EXPECT_TRUE(edge->IsOn());
    EXPECT_TRUE(edge->IsOver());
    ScrollEventNode* later = ScrollEventNode::Create(notice(0, now - 5, now + 5), engine::Size(10, 10));
    EXPECT_FALSE(later->IsOver());
    later->SetOver();
    EXPECT_TRUE(later->IsOver());
    EXPECT_FALSE(later->IsOn());
}

TEST_F(BannerTest, TwoNoticesGiveFourPagesThatAlternateInBothDirections) {
    std::vector<_NOTICE_INFO> list = {notice(10, now - 10, now + 100), notice(20, now - 10, now + 100),
                                      notice(30, now + 50, now + 100)};  // not yet started
    ScrollEventBanner* b = banner(200, list);
    ASSERT_EQ(b->GetNodes().size(), 4u);
    const std::vector<ScrollEventNode*>& pages = b->GetNodes();
    EXPECT_EQ(b->GetCurrNode(), pages[0]);
    EXPECT_EQ(b->GetRightNode(), pages[1]);
    EXPECT_EQ(b->GetLeftNode(), pages[3]);
    EXPECT_NE(b->GetLeftNode(), b->GetRightNode());
    EXPECT_FLOAT_EQ(b->GetRightNode()->getPositionX(), 200);
    EXPECT_FLOAT_EQ(b->GetLeftNode()->getPositionX(), -200);
    EXPECT_FALSE(pages[2]->isVisible());
    std::vector<int> kinds;
    for (int i = 0; i < 5; ++i) {
        const int kind = b->GetCurrNode()->GetInfo().KIND;  // copied out of the packed record
        kinds.push_back(kind);
        b->ChangeDirection(i < 3 ? 0 : 1);
        b->ChangeCurrNode();
    }
    EXPECT_EQ(kinds, std::vector<int>({10, 20, 10, 20, 10}));
    EXPECT_EQ(b->CurrNodeIndex(), 1);
    EXPECT_FALSE(b->CurrNodeIsLast());
}

TEST_F(BannerTest, TheSlideHoldsThenMovesOnePageAndDependsOnWhereThePageStands) {
    struct Case {
        float start;        // the current page's x when the slide begins
        float firstTime;    // the move back to the centre (0: none)
        bool hold;
        float lastBy;       // the move that ends on the next page
    } cases[] = {{0, 0, true, -200}, {50, 0.075f, true, -200}, {-50, 0, false, -150}};
    for (const Case& c : cases) {
        ScrollEventBanner* b = banner(200, three());
        ScrollEventNode* first = b->GetCurrNode();
        ScrollEventNode* right = b->GetRightNode();
        b->MoveBy(c.start);
        b->AutoScroll();
        ASSERT_NE(first->getActionByTag(ScrollEventBanner::kScrollActionTag), nullptr);
        ASSERT_NE(right->getActionByTag(ScrollEventBanner::kScrollActionTag), nullptr);
        const float base = c.start == 50 ? 0 : c.start;
        const float lastTime = -c.lastBy / 200 * 0.3f;
        step(0);
        const float before = c.firstTime + (c.hold ? 2.0f : 0.0f);
        if (before > 0) {
            step(before - 0.01f);
            EXPECT_NEAR(first->getPositionX(), base, 1.0f) << c.start;
            step(0.01f);
        }
        step(lastTime / 2);
        EXPECT_NEAR(first->getPositionX(), base + c.lastBy / 2, 3.0f) << c.start;
        step(lastTime / 2 + 0.02f);
        EXPECT_EQ(b->GetCurrNode(), right) << c.start;  // the next page came in
        EXPECT_FLOAT_EQ(right->getPositionX(), 0);
        EXPECT_NE(right->getActionByTag(ScrollEventBanner::kScrollActionTag), nullptr);  // and holds again
        b->removeFromParentAndCleanup(true);
    }
}

TEST_F(BannerTest, SlidingRightLaysPagesOutMirrored) {
    data->setClientOption(1, ScrollEventBanner::kDirectionOption);
    ScrollEventBanner* b = banner(200, three());
    const std::vector<ScrollEventNode*>& pages = b->GetNodes();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_FALSE(b->DefaultIsLeftScroll());
    // The previous page on the right, the next on the left.
    EXPECT_EQ(b->GetRightNode(), pages[2]);
    EXPECT_EQ(b->GetLeftNode(), pages[1]);
    b->AutoScroll();
    step(0);
    step(0.05f, 47);
    EXPECT_EQ(b->GetCurrNode(), pages[1]);

    // Before they are placed as neighbours, pages lie at -(i x width).
    ScrollEventBanner* c = ScrollEventBanner::node();
    c->Init(engine::Size(200, 100));
    std::vector<_NOTICE_INFO> four = three();
    four.push_back(notice(0, now - 10, now + 1000));
    c->AddEventList(four);
    ASSERT_EQ(c->GetNodes().size(), 7u);
    EXPECT_FLOAT_EQ(c->GetNodes()[3 + 2]->getPositionX(), -400);
}

TEST_F(BannerTest, TouchesDragFlingTapAndHold) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    scenes->setUseDelayChangeScene(false);
    for (SCENE id : {SCENE_CLASS_SELECT, SCENE_INVENTORY, SCENE_INVENTORYDICE}) scenes->AddScene(PlainScene::make(id));
    scenes->ChangeScene(SCENE_CLASS_SELECT);
    for (int i = 0; i < 20; ++i) step(0.05f);
    ASSERT_EQ(scenes->getCurSceneID(), SCENE_CLASS_SELECT);

    // A 30-point drag released after 200 ms flings by whole pages (80) plus the page's offset.
    ScrollEventBanner* b = banner(40, three(20));
    ScrollEventNode* first = b->GetCurrNode();
    press(35, 50);
    drag(20, 50);
    drag(5, 50);
    EXPECT_FLOAT_EQ(first->getPositionX(), -30);
    wait(0.2);
    lift(5, 50);
    EXPECT_FLOAT_EQ(b->GetFlingDistance(), 80 - 30);
    EXPECT_FLOAT_EQ(b->GetFlingDuration(), 0.05f);
    step(0.02f, 10);
    EXPECT_NEAR(b->GetCurrNode()->getPositionX(), 0, 40);
    EXPECT_NE(b->GetCurrNode(), first);
    b->removeFromParentAndCleanup(true);

    // A 15-point drag does not fling: the automatic slide finishes the page.
    b = banner(40, three(20));
    first = b->GetCurrNode();
    press(30, 50);
    drag(15, 50);
    wait(0.2);
    lift(15, 50);
    EXPECT_FLOAT_EQ(b->GetFlingDistance(), 0);
    EXPECT_NE(first->getActionByTag(ScrollEventBanner::kScrollActionTag), nullptr);
    step(0.05f, 5);  // -25 over 0.1875 s, without the hold
    EXPECT_NE(b->GetCurrNode(), first);
    b->removeFromParentAndCleanup(true);

    // A quick 5-point tap on a page of KIND 20 opens the dice scene; the strip slides on.
    b = banner(40, three(20));
    press(20, 50);
    drag(15, 50);
    wait(0.1);
    lift(15, 50);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_INVENTORYDICE);
    EXPECT_NE(b->GetCurrNode()->getActionByTag(ScrollEventBanner::kScrollActionTag), nullptr);
    b->removeFromParentAndCleanup(true);
    step(0.05f, 20);  // the scene change settles

    // Held for 1.5 s: no tap, no fling, the slide.
    b = banner(40, three(10));
    press(20, 50);
    wait(1.5);
    lift(20, 50);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_INVENTORYDICE);
    EXPECT_FLOAT_EQ(b->GetFlingDistance(), 0);
    EXPECT_NE(b->GetCurrNode()->getActionByTag(ScrollEventBanner::kScrollActionTag), nullptr);
    b->removeFromParentAndCleanup(true);

    // Outside the banner the touch is refused.
    b = banner(40, three(10));
    press(60, 50);
    lift(60, 50);
    EXPECT_EQ(b->GetCurrNode()->getActionByTag(ScrollEventBanner::kScrollActionTag), nullptr);
}

TEST_F(BannerTest, ABannerWithoutWidthNeitherSlidesNorFlings) {
    ScrollEventBanner* b = banner(0, three());
    ASSERT_NE(b->GetCurrNode(), nullptr);
    b->FullScroll(90);
    EXPECT_FLOAT_EQ(b->GetFlingDistance(), 0);
    b->AutoScroll();
    EXPECT_EQ(b->GetCurrNode()->getActionByTag(ScrollEventBanner::kScrollActionTag), nullptr);
    step(0.1f, 3);  // nothing scheduled divides by the width
}

TEST_F(BannerTest, OnePageOrNoneDoesNotSlide) {
    ScrollEventBanner* one = banner(200, {notice(0, now - 10, now + 100)});
    EXPECT_EQ(one->GetRightNode(), nullptr);
    one->AutoScroll();
    EXPECT_EQ(one->GetCurrNode()->getActionByTag(ScrollEventBanner::kScrollActionTag), nullptr);
    ScrollEventBanner* none = banner(200, {});
    EXPECT_EQ(none->GetCurrNode(), nullptr);
    press(100, 50);  // refused: nothing to show
    lift(100, 50);
    // A list arriving later fills the empty banner; the old pages of the other go when passed.
    none->AddEventList(three());
    EXPECT_NE(none->GetCurrNode(), nullptr);
    EXPECT_NE(none->GetRightNode(), nullptr);
    one->AddEventList(three());
    EXPECT_EQ(one->GetNodes().size(), 4u);
    EXPECT_TRUE(one->GetCurrNode()->IsOver());
    one->UpdateNearNodes();
    one->ChangeCurrNode();
    EXPECT_EQ(one->GetNodes().size(), 3u);  // the passed old page is removed
}

TEST_F(BannerTest, ALinkOpensOnlyAfterConfirmationAndOnlyForWebAddresses) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    scenes->setUseDelayChangeScene(false);
    scenes->AddScene(PlainScene::make(SCENE_CLASS_SELECT));
    scenes->ChangeScene(SCENE_CLASS_SELECT);
    for (int i = 0; i < 20; ++i) step(0.05f);
    ScrollEventBanner* b = banner(200, three());
    b->GoToScene(ScrollEventBanner::KIND_LINK, "https://example.com/event");
    ASSERT_NE(b->GetLinkBox(), nullptr);
    EXPECT_EQ(b->GetLink(), "https://example.com/event");
    b->OnCommandOpenLink(nullptr, const_cast<char*>("<btn>noBtn"));
    EXPECT_EQ(b->GetLinkBox(), nullptr);
    b->GoToScene(ScrollEventBanner::KIND_LINK, "intent://launch");
    b->OnCommandOpenLink(nullptr, const_cast<char*>("<btn>yesBtn"));  // refused with a log line
    EXPECT_EQ(b->GetLinkBox(), nullptr);
    // Kinds without an action do nothing.
    b->GoToScene(99, "x");
    EXPECT_EQ(b->GetLinkBox(), nullptr);
}

class BannerDrawing : public testsupport::DrawingTest {
protected:
    BannerDrawing() : testsupport::DrawingTest(200, 100) {}
};

TEST_F(BannerDrawing, MidSlideShowsBothPagesInsideTheClipOnly) {
    if (!view()) GTEST_SKIP() << "no GL context";
    testsupport::AtScopeEnd clock([] { CCZqClock::setSource(nullptr); });
    CCZqClock::setSource([] { return CCZqClock::fromSeconds(0); });
    cDataFileManager::sharedClass()->setClientOption(2, ScrollEventBanner::kHoldTimeOption);
    const int64_t now = cGlobal::sharedClass()->getServerTime();
    *cGlobal::sharedClass()->getNoticeList(0) = {notice(0, now - 10, now + 100), notice(0, now - 10, now + 100),
                                                 notice(0, now - 10, now + 100)};
    engine::Scene* scene = engine::Scene::create();
    ScrollEventBanner* b = ScrollEventBanner::node();
    b->Init(engine::Size(100, 60));
    b->setPosition(engine::Vec2(50, 20));
    scene->addChild(b);
    const engine::Color4B colors[] = {{255, 0, 0, 255}, {0, 0, 255, 255}, {0, 255, 0, 255}};
    for (size_t i = 0; i < b->GetNodes().size(); ++i) {
        engine::LayerColor* face = engine::LayerColor::create(colors[i], 100, 60);
        face->setPosition(engine::Vec2(-50, -30));
        b->GetNodes()[i]->addChild(face);
    }
    b->MoveBy(-40);  // page A has slid 40 points to the left, B follows
    engine::Image image;
    ASSERT_TRUE(drawFrame(scene, &image));
    uint8_t px[4];
    pixelAt(image, 60, 50, px);
    EXPECT_TRUE(testsupport::isColor(px, 255, 0, 0));  // A on the left
    pixelAt(image, 140, 50, px);
    EXPECT_TRUE(testsupport::isColor(px, 0, 0, 255));  // B on the right
    pixelAt(image, 20, 50, px);
    EXPECT_TRUE(testsupport::isColor(px, 0, 0, 0));  // left of the clip: nothing
    pixelAt(image, 180, 50, px);
    EXPECT_TRUE(testsupport::isColor(px, 0, 0, 0));  // right of the clip: nothing
    pixelAt(image, 100, 90, px);
    EXPECT_TRUE(testsupport::isColor(px, 0, 0, 0));  // above it
    scene->removeAllChildren();
}

}  // namespace
