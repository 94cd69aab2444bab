#include <gtest/gtest.h>

#include <cmath>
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
#include "host/JavaStaticCalls.h"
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

// The pages as the banner laid them out: the pages among its descendants, in child order.
void collect(engine::Node* node, std::vector<ScrollEventNode*>& out) {
    for (engine::Node* child : node->getChildren()) {
        if (auto* page = dynamic_cast<ScrollEventNode*>(child))
            out.push_back(page);
        else
            collect(child, out);
    }
}
std::vector<ScrollEventNode*> pages(engine::Node* banner) {
    std::vector<ScrollEventNode*> out;
    collect(banner, out);
    return out;
}
// The shown page standing at x in the strip (0: the centre), or null.
ScrollEventNode* pageAt(engine::Node* banner, float x) {
    for (ScrollEventNode* page : pages(banner))
        if (page->isVisible() && std::fabs(page->getPositionX() - x) < 0.5f) return page;
    return nullptr;
}
// The shown page nearest the centre, or null.
ScrollEventNode* centre(engine::Node* banner) {
    ScrollEventNode* best = nullptr;
    for (ScrollEventNode* page : pages(banner))
        if (page->isVisible() && (!best || std::fabs(page->getPositionX()) < std::fabs(best->getPositionX())))
            best = page;
    return best;
}
// The page nearest the centre runs a slide.
bool centreSlides(engine::Node* banner) {
    ScrollEventNode* page = centre(banner);
    return page && page->getActionByTag(ScrollEventBanner::kScrollActionTag) != nullptr;
}
// The message boxes in the running scene.
std::vector<cMessageBox*> boxes() {
    std::vector<cMessageBox*> out;
    std::vector<engine::Node*> open = {engine::Director::getInstance()->getRunningScene()};
    while (!open.empty()) {
        engine::Node* node = open.back();
        open.pop_back();
        if (!node) continue;
        if (auto* box = dynamic_cast<cMessageBox*>(node)) out.push_back(box);
        for (engine::Node* child : node->getChildren()) open.push_back(child);
    }
    return out;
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
        *cGlobal::sharedClass()->getNoticeList(1) = notices;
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
    const std::vector<ScrollEventNode*> made = pages(b);
    ASSERT_EQ(made.size(), 4u);
    EXPECT_EQ(pageAt(b, 0), made[0]);
    EXPECT_EQ(pageAt(b, 200), made[1]);
    EXPECT_EQ(pageAt(b, -200), made[3]);
    EXPECT_FALSE(made[2]->isVisible());
    std::vector<int> kinds;
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(pageAt(b, 0), nullptr) << i;
        const int kind = pageAt(b, 0)->GetInfo().KIND;  // copied out of the packed record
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
        ScrollEventNode* first = pageAt(b, 0);
        ScrollEventNode* right = pageAt(b, 200);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(right, nullptr);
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
        EXPECT_EQ(pageAt(b, 0), right) << c.start;  // the next page came in
        EXPECT_NE(right->getActionByTag(ScrollEventBanner::kScrollActionTag), nullptr);  // and holds again
        b->removeFromParentAndCleanup(true);
    }
}

TEST_F(BannerTest, SlidingRightLaysPagesOutMirrored) {
    data->setClientOption(1, ScrollEventBanner::kDirectionOption);
    ScrollEventBanner* b = banner(200, three());
    const std::vector<ScrollEventNode*> made = pages(b);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_FALSE(b->DefaultIsLeftScroll());
    // The previous page on the right, the next on the left.
    EXPECT_EQ(pageAt(b, 200), made[2]);
    EXPECT_EQ(pageAt(b, -200), made[1]);
    b->AutoScroll();
    step(0);
    step(0.05f, 47);
    EXPECT_EQ(pageAt(b, 0), made[1]);

    // Before they are placed as neighbours, pages lie at -(i x width).
    ScrollEventBanner* c = ScrollEventBanner::node();
    c->Init(engine::Size(200, 100));
    std::vector<_NOTICE_INFO> four = three();
    four.push_back(notice(0, now - 10, now + 1000));
    c->AddEventList(four);
    ASSERT_EQ(pages(c).size(), 7u);
    EXPECT_FLOAT_EQ(pages(c)[3 + 2]->getPositionX(), -400);
}

TEST_F(BannerTest, TouchesDragFlingTapAndHold) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    scenes->setUseDelayChangeScene(false);
    for (SCENE id : {SCENE_CLASS_SELECT, SCENE_INVENTORY, SCENE_INVENTORYDICE}) scenes->AddScene(PlainScene::make(id));
    scenes->ChangeScene(SCENE_CLASS_SELECT);
    for (int i = 0; i < 20; ++i) step(0.05f);
    ASSERT_EQ(scenes->getCurSceneID(), SCENE_CLASS_SELECT);

    // A 30-point drag released after 200 ms flings by whole pages (80) plus the page's offset:
    // the strip lands on the next page and holds there.
    ScrollEventBanner* b = banner(40, three(20));
    ScrollEventNode* first = pageAt(b, 0);
    ScrollEventNode* second = pageAt(b, 40);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    press(35, 50);
    drag(20, 50);
    drag(5, 50);
    EXPECT_FLOAT_EQ(first->getPositionX(), -30);
    wait(0.2);
    lift(5, 50);
    step(0.02f, 10);
    EXPECT_LE(first->getPositionX(), -40) << "the first page has left the view";
    EXPECT_EQ(centre(b), second);
    EXPECT_NEAR(second->getPositionX(), 0, 40);
    const float landed = second->getPositionX();
    step(0.02f, 10);
    EXPECT_FLOAT_EQ(second->getPositionX(), landed);
    b->removeFromParentAndCleanup(true);

    // A 15-point drag does not fling: the automatic slide finishes the page at its own pace.
    b = banner(40, three(20));
    first = pageAt(b, 0);
    second = pageAt(b, 40);
    ASSERT_NE(first, nullptr);
    press(30, 50);
    drag(15, 50);
    wait(0.2);
    lift(15, 50);
    EXPECT_NE(first->getActionByTag(ScrollEventBanner::kScrollActionTag), nullptr);
    step(0);
    step(0.05f);  // -25 over 0.1875 s, without the hold
    EXPECT_NEAR(first->getPositionX(), -15 - 25 * 0.05f / 0.1875f, 0.5f);
    step(0.05f, 4);
    EXPECT_EQ(pageAt(b, 0), second);
    b->removeFromParentAndCleanup(true);

    // A quick 5-point tap on a page of KIND 20 opens the dice scene; the strip slides on.
    b = banner(40, three(20));
    press(20, 50);
    drag(15, 50);
    wait(0.1);
    lift(15, 50);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_INVENTORYDICE);
    EXPECT_TRUE(centreSlides(b));
    b->removeFromParentAndCleanup(true);
    step(0.05f, 20);  // the scene change settles

    // Held for 1.5 s: no tap, no fling, the slide, which holds the page first.
    b = banner(40, three(10));
    first = pageAt(b, 0);
    press(20, 50);
    wait(1.5);
    lift(20, 50);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_INVENTORYDICE);
    EXPECT_TRUE(centreSlides(b));
    step(0.05f);
    EXPECT_EQ(pageAt(b, 0), first);
    b->removeFromParentAndCleanup(true);

    // Outside the banner the touch is refused.
    b = banner(40, three(10));
    press(60, 50);
    lift(60, 50);
    ASSERT_NE(pageAt(b, 0), nullptr);
    EXPECT_FALSE(centreSlides(b));
}

TEST_F(BannerTest, ABannerWithoutWidthNeitherSlidesNorFlings) {
    ScrollEventBanner* b = banner(0, three());
    const std::vector<ScrollEventNode*> made = pages(b);
    ASSERT_EQ(made.size(), 3u);
    b->FullScroll(90);
    b->AutoScroll();
    for (ScrollEventNode* page : made) EXPECT_EQ(page->getActionByTag(ScrollEventBanner::kScrollActionTag), nullptr);
    step(0.1f, 3);  // nothing scheduled divides by the width
    for (ScrollEventNode* page : made) EXPECT_FLOAT_EQ(page->getPositionX(), 0);
}

TEST_F(BannerTest, OnePageOrNoneDoesNotSlide) {
    ScrollEventBanner* one = banner(200, {notice(0, now - 10, now + 100)});
    ASSERT_NE(pageAt(one, 0), nullptr);
    EXPECT_EQ(pageAt(one, 200), nullptr);
    EXPECT_EQ(pageAt(one, -200), nullptr);
    one->AutoScroll();
    EXPECT_FALSE(centreSlides(one));
    ScrollEventBanner* none = banner(200, {});
    EXPECT_TRUE(pages(none).empty());
    press(100, 50);  // refused: nothing to show
    lift(100, 50);
    // A list arriving later fills the empty banner; the old pages of the other go when passed.
    none->AddEventList(three());
    EXPECT_NE(pageAt(none, 0), nullptr);
    EXPECT_NE(pageAt(none, 200), nullptr);
    one->AddEventList(three());
    EXPECT_EQ(pages(one).size(), 4u);
    ASSERT_NE(pageAt(one, 0), nullptr);
    EXPECT_TRUE(pageAt(one, 0)->IsOver());
    one->UpdateNearNodes();
    one->ChangeCurrNode();
    EXPECT_EQ(pages(one).size(), 3u);  // the passed old page is removed
}

TEST_F(BannerTest, ALinkOpensOnlyAfterConfirmationAndOnlyForWebAddresses) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    scenes->setUseDelayChangeScene(false);
    scenes->AddScene(PlainScene::make(SCENE_CLASS_SELECT));
    scenes->ChangeScene(SCENE_CLASS_SELECT);
    for (int i = 0; i < 20; ++i) step(0.05f);
    host::JavaStaticCalls::reset();
    host::JavaStaticCalls* java = host::JavaStaticCalls::instance();
    ScrollEventBanner* b = banner(200, three());
    ASSERT_TRUE(boxes().empty());
    // A box asks first; its no keeps the browser shut.
    b->GoToScene(ScrollEventBanner::KIND_LINK, "https://example.com/event");
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_EQ(b->GetLink(), "https://example.com/event");
    EXPECT_TRUE(java->callsOf("UrlLink").empty());
    b->OnCommandOpenLink(nullptr, const_cast<char*>("<btn>noBtn"));
    EXPECT_TRUE(java->callsOf("UrlLink").empty());
    // Its yes gives the browser the address.
    b->GoToScene(ScrollEventBanner::KIND_LINK, "https://example.com/event");
    b->OnCommandOpenLink(nullptr, const_cast<char*>("<btn>yesBtn"));
    ASSERT_EQ(java->callsOf("UrlLink").size(), 1u);
    EXPECT_EQ(java->callsOf("UrlLink")[0].args, std::vector<std::string>{"https://example.com/event"});
    // Another scheme is refused with a log line.
    b->GoToScene(ScrollEventBanner::KIND_LINK, "intent://launch");
    b->OnCommandOpenLink(nullptr, const_cast<char*>("<btn>yesBtn"));
    EXPECT_EQ(java->callsOf("UrlLink").size(), 1u);
    // Kinds without an action do nothing.
    const size_t shown = boxes().size();
    b->GoToScene(99, "x");
    EXPECT_EQ(boxes().size(), shown);
    host::JavaStaticCalls::reset();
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
    *cGlobal::sharedClass()->getNoticeList(1) = {notice(0, now - 10, now + 100), notice(0, now - 10, now + 100),
                                                 notice(0, now - 10, now + 100)};
    engine::Scene* scene = engine::Scene::create();
    ScrollEventBanner* b = ScrollEventBanner::node();
    b->Init(engine::Size(100, 60));
    b->setPosition(engine::Vec2(50, 20));
    scene->addChild(b);
    const engine::Color4B colors[] = {{255, 0, 0, 255}, {0, 0, 255, 255}, {0, 255, 0, 255}};
    const std::vector<ScrollEventNode*> made = pages(b);
    ASSERT_EQ(made.size(), 3u);
    for (size_t i = 0; i < made.size(); ++i) {
        engine::LayerColor* face = engine::LayerColor::create(colors[i], 100, 60);
        face->setPosition(engine::Vec2(-50, -30));
        made[i]->addChild(face);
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
