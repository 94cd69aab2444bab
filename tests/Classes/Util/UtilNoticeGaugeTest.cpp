// Guide notices, balloons, notice boxes and ability gauges on a stepped clock, with one gauge
// drawn on the headless surface.
#include <gtest/gtest.h>
#include <tolua++.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/Common/CStateMachine.h"
#include "PeerLink.h"
#include "PopupFixture.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqSprite.h"
#include "UtilRulesFixture.h"
#include "model/Account/cItemBuffManager.h"
#include "model/BallonNoticeManager.h"
#include "screens/Script/CLua.h"
#include "model/CLocalizeManager.h"
#include "screens/Common/cNoticeBox.h"
#include "model/Account/cGlobal.h"
#include "model/cUtil.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "sdk/QuillstarSDK.h"
#include "support/DrawingSurface.h"
#include "support/LayerLinks.h"
#include "support/ScopedRestore.h"

namespace {

constexpr const char* kUi = "spr/gauge_ui.zqspr";

// A match scene as the framework sees it.
class MatchScene : public CStateMachine, public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return false; }
};

// Extends the table fixture with sprite files, three scenes with the lobby current, and engine
// time that moves just through step(). Timed tests therefore look shortly before and shortly after
// a limit instead of waiting for real seconds.
class NoticeGauge : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // The director is a singleton, so it is dropped and made again here; otherwise actions and
        // scenes left by an earlier test would run on in this one.
        engine::Director::destroyInstance();
        engine::Director::getInstance();
        // The sprite files go into the content root the tables are read from.
        for (const char* name : {"lobby_notice", "lobby_bg", "balloon", "gauge", "gauge_ui"}) {
            std::ifstream in(std::string(::testsupport::fixturePath("/utilnotice/spr/")) + name + ".zqspr",
                             std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            root.put(std::string("spr/") + name + ".zqspr", bytes.str());
        }
        CCZqUILayer::s_defaultFontName = popuptest::kDejaVu;
        engine::AudioEngine::getInstance()->setBackend(nullptr);
        cSoundManager::sharedClass()->Init();
        scenes = cSceneManager::sharedClass();
        for (SCENE id : {SCENE_INTRO, SCENE_LOBBY, SCENE_INGAME}) {
            // The scenes are entered by hand, and TearDown exits the same ones through built, so
            // each onEnter has its onExit.
            popuptest::TestScene* scene = popuptest::TestScene::make(id);
            scene->onEnter();
            scenes->AddScene(scene);
            built.push_back(scene);
        }
        // The change goes through a transition. Until that is finished, the lobby is not reliably
        // the current scene, and notices attach to the current scene.
        scenes->ChangeScene(SCENE_LOBBY);
        testsupport::finishSceneTransition();
        popups = cPopUpManager::sharedClass();
        // The once-a-minute limit on poor-signal notices outlives a single test, so it has to
        // start fresh or a reading in one test could silence the first one in the next.
        cNetworkNoticeBox::resetState();
        setLocale("en");
    }
    // The locale brings its own font; the tests draw with a system one.
    static void setLocale(const char* code) {
        // The order matters: SetLocale writes the default font itself, so the test font has to be
        // put back after it.
        CLocalizeManager::sharedClass()->SetLocale(code);
        CCZqUILayer::s_defaultFontName = popuptest::kDejaVu;
    }
    void TearDown() override {
        for (auto* scene : built) scene->onExit();
        built.clear();
        // The signal test installs a lambda that refers to its own local tick count. That variable
        // is gone by now, so the source has to be dropped before anything reads it again.
        cNetworkNoticeBox::setTickSource(nullptr);
        engine::AudioEngine::end();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        RulesTest::TearDown();
    }
    static void step(float seconds) {
        // Time advances in frames of 0.1 s. Rounding instead of truncating keeps a quotient just
        // under a whole number from losing a frame: 2.9 s gives 29 frames and 0.2 s gives 2.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / 0.1f)); i < n; ++i)
            engine::Director::getInstance()->mainLoop(0.1f);
    }
    cSceneBase* current() { return scenes->getCurScene(); }

    // The popup manager reaches the current scene through the app's wiring.
    testsupport::LayerLinks links;
    cSceneManager* scenes = nullptr;
    cPopUpManager* popups = nullptr;
    std::vector<popuptest::TestScene*> built;
    // Takes its copy of the font name when the fixture is constructed, before SetUp overwrites it,
    // and puts it back on destruction, after TearDown has run.
    testsupport::ScopedRestore<std::string> m_font{CCZqUILayer::s_defaultFontName};
};

// --- guide notices and balloons ---

TEST_F(NoticeGauge, ASecondGuideNoticeReplacesTheFirstAndClosesAfterThreeSeconds) {
    CCZqResizablePopupEx* first = cUtil::ShowGuideNotice("one", false, true);
    ASSERT_NE(first, nullptr);
    // Showing the second notice removes the first from its parent. The extra reference keeps the
    // first alive so that its parent can still be read afterwards.
    first->retain();
    CCZqResizablePopupEx* second = cUtil::ShowGuideNotice("two", false, true);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(popups->getInstantPopupByTag(cUtil::kGuideNoticeTag), second);
    first->release();
    // 2.9 s and then 3.1 s in total lie on either side of the three-second life of the notice.
    step(2.9f);
    EXPECT_EQ(popups->getInstantPopupByTag(cUtil::kGuideNoticeTag), second);
    step(0.2f);
    EXPECT_FALSE(popups->getIsInstantPopupByTag(cUtil::kGuideNoticeTag));
    // In a match the bubble goes under its z-order tag of the match scene.
    auto* game = new MatchScene();
    game->init();
    // The in-game variant finds its parent through CInGameData and not through the scene manager,
    // so the match scene has to be registered before the call.
    CInGameData::sharedClass()->setSceneGame(game);
    CCZqResizablePopupEx* inGame = cUtil::ShowGuideNoticeIngame("three", false, false);
    ASSERT_NE(inGame, nullptr);
    EXPECT_EQ(game->getChildWithZorderTag(cUtil::kGuideNoticeIngameZTag, 0), inGame);
    EXPECT_EQ(inGame->getLocalZOrder(), cUtil::kGuideNoticeIngameZTag);
    // The fourth notice takes the place of the third, so the scene still has one child. From here
    // on inGame may point to a destroyed popup and is not used again.
    cUtil::ShowGuideNoticeIngame("four", false, false);
    EXPECT_EQ(game->getChildrenCount(), 1u);
    // The shared game data keeps a plain pointer to the scene, so it is cleared before the release
    // that balances the new above.
    CInGameData::sharedClass()->setSceneGame(nullptr);
    game->release();
}

TEST_F(NoticeGauge, BalloonsShowOnlyStrictlyInsideTheirWindow) {
    // A clock that stands still makes now, read once below, the same moment that the balloon check
    // sees. With a running clock the test at the exact end could go either way.
    gGlobal->setDeviceClock([] { return int64_t(5000); });
    const int64_t now = gGlobal->getServerTime();
    _NOTICE_INFO n = datatest::zeroed<_NOTICE_INFO>();
    n.KIND = 1;
    n.STATE = 1;
    n.START_DATETIME = now - 10;
    n.END_DATETIME = now;  // ends now: not shown
    BallonNoticeManager* m = BallonNoticeManager::sharedClass();
    m->Add(n);
    _NOTICE_INFO later = n;
    later.END_DATETIME = now + 10;
    m->Add(later);  // a second record of a kind is ignored
    // The stored end is still now and not now + 10, so the second Add did not overwrite the record
    // that was there.
    const int64_t storedEnd = m->GetNoticeInfo(1)->END_DATETIME;
    EXPECT_EQ(storedEnd, now);
    engine::Node* button = engine::Node::create();
    m->CheckBallon("spr/balloon.zqspr", "btn", button, 1, 5);
    // A balloon is tagged 3000 plus its kind, so kind 1 is looked up as 3001 and kind 2 as 3002.
    EXPECT_EQ(button->getChildByTag(3001), nullptr);
    // Without this Clear the longer record would be ignored again, because its kind is already
    // taken.
    m->Clear();
    m->Add(later);
    m->CheckBallon("spr/balloon.zqspr", "btn", button, 1, 5);
    ASSERT_NE(button->getChildByTag(3001), nullptr);
    EXPECT_EQ(button->getChildByTag(3001)->getLocalZOrder(), 5);
    // Without records the old balloons still go.
    button->addChild(engine::Node::create(), 0, 3002);
    m->Clear();
    // Two balloons hang on the button here: 3001 from the check above and 3002 added by hand. With
    // no record left for either kind, both have to go.
    m->CheckAllBallon("spr/balloon.zqspr", "btn", button, 5);
    EXPECT_EQ(button->getChildrenCount(), 0u);
}

// Runs the same rules through the Lua binding: the first record of a kind wins, a missing kind
// reads as nil, and the balloons follow the records.
TEST_F(NoticeGauge, TheHookScriptsReachTheBalloonManager) {
    gGlobal->setDeviceClock([] { return int64_t(5000); });
    const int64_t now = gGlobal->getServerTime();
    _NOTICE_INFO first = datatest::zeroed<_NOTICE_INFO>();
    first.KIND = 2;
    first.STATE = 1;
    first.START_DATETIME = now - 10;
    first.END_DATETIME = now + 10;
    _NOTICE_INFO second = first;
    second.END_DATETIME = now + 99;
    lua_State* L = CLua::sharedClass()->getLuaState();
    // tolua hands Lua the address of the record and not a copy, so the global is usable just as
    // long as this local variable lives.
    tolua_pushusertype(L, &first, "NOTICE_INFO");
    lua_setglobal(L, "first");
    tolua_pushusertype(L, &second, "NOTICE_INFO");
    lua_setglobal(L, "second");
    engine::Node* button = engine::Node::create();
    button->addChild(engine::Node::create(), 0, 3001);  // an old balloon of kind 1
    tolua_pushusertype(L, button, "Node");
    lua_setglobal(L, "button");
    // executeString gives 0 on success. Adding 42 must not raise a Lua error, because that would
    // end the script before the globals read below are set.
    ASSERT_EQ(CLua::sharedClass()->executeString(
                  "local m = BallonNoticeManager:sharedClass()\n"
                  "m:Add(first)\n"
                  "m:Add(second)\n"
                  "m:Add(42)\n"  // not a record: logged and ignored
                  "local n = m:GetNoticeInfo(2)\n"
                  "seenKind = n.KIND\n"
                  "seenEnd = n.END_DATETIME - n.START_DATETIME\n"
                  "missing = m:GetNoticeInfo(1) == nil\n"
                  "m:CheckAllBallon('spr/balloon.zqspr', 'btn', button, 4)\n"),
              0);
    lua_getglobal(L, "seenKind");
    EXPECT_EQ(lua_tonumber(L, -1), 2);
    lua_getglobal(L, "seenEnd");
    // The first record spans 10 + 10 = 20 seconds; the second would have given 99 + 10 = 109.
    EXPECT_EQ(lua_tonumber(L, -1), 20);  // the first record of the kind stayed
    lua_getglobal(L, "missing");
    EXPECT_TRUE(lua_toboolean(L, -1));
    // Each of the three lua_getglobal calls left its value on the stack, so three are popped to
    // return it to its earlier height.
    lua_pop(L, 3);
    EXPECT_EQ(button->getChildByTag(3001), nullptr);
    ASSERT_NE(button->getChildByTag(3002), nullptr);
    EXPECT_EQ(button->getChildByTag(3002)->getLocalZOrder(), 4);
    ASSERT_EQ(CLua::sharedClass()->executeString("BallonNoticeManager:sharedClass():Clear()"), 0);
    EXPECT_EQ(BallonNoticeManager::sharedClass()->GetNoticeInfo(2), nullptr);
    // The Lua state is shared and outlives this test, while the globals point to locals and to a
    // button that will be freed. Setting them to nil leaves no stale pointers behind.
    for (const char* name : {"first", "second", "button"}) {
        lua_pushnil(L);
        lua_setglobal(L, name);
    }
}

// --- notice boxes ---

TEST_F(NoticeGauge, EventNoticesReplaceEachOtherAndSpareAnOpenMessageBoxInTheMatch) {
    cNoticeBox* first = cNoticeBox::ShowNoticeBox("first");
    ASSERT_NE(first, nullptr);
    cNoticeBox* second = cNoticeBox::ShowNoticeBox("second");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(popups->getInstantPopupByTag(cNoticeBox::kInstantTag), second);
    // 9.9 s and then 10.1 s in total lie on either side of the ten-second life. The clock counts
    // from the second notice, since no time passed between the two.
    step(9.9f);
    EXPECT_TRUE(popups->getIsInstantPopupByTag(cNoticeBox::kInstantTag));
    step(0.2f);
    EXPECT_FALSE(popups->getIsInstantPopupByTag(cNoticeBox::kInstantTag));

    scenes->ChangeScene(SCENE_INGAME);
    engine::Node* messageBox = engine::Node::create();
    current()->addChild(messageBox, 0, cNoticeBox::kNodeTag);
    // Two notices are shown so that a replacement really takes place while the message box is
    // open.
    cNoticeBox::ShowNoticeBox("a");
    cNoticeBox* inMatch = cNoticeBox::ShowNoticeBox("b");
    ASSERT_NE(inMatch, nullptr);
    EXPECT_EQ(messageBox->getParent(), current());
    EXPECT_EQ(current()->getChildByTag(cNoticeBox::kInstantTag), inMatch);
    // The number kNodeTag is used as the z-order here, although the notice itself is tagged
    // kInstantTag.
    EXPECT_EQ(inMatch->getLocalZOrder(), cNoticeBox::kNodeTag);
}

// Follows the ticker through its phases: about two seconds of standing still, the run across the
// strip, then a short slide away. The label's position tells which phase it is in.
TEST_F(NoticeGauge, RollingNoticeRunsAfterItsWaitAndRightwardsInArabic) {
    for (const char* locale : {"en", "ar"}) {
        setLocale(locale);
        cRollNoticeBox* box = cRollNoticeBox::ShowNoticeBox("a short ticker line", true);
        ASSERT_NE(box, nullptr) << locale;
        CCZqFont* label = box->getBodyTextControl();
        ASSERT_NE(label, nullptr);
        const float w = label->getTextBounding().size.width;
        CCZqLayer* strip = box->getControlAsCCZqLayer("<_layer>layer");
        ASSERT_NE(strip, nullptr);
        const float W = strip->getBoundingBox().size.width;
        const float Rx = strip->getBoundingBox().origin.x;
        EXPECT_FLOAT_EQ(W, 400.0f);
        // The run time grows with the text: a text 200 wide on the strip of 400 takes 200 / 400 *
        // 3 = 1.5 s.
        const float run = (w / W) * 3.0f;  // option 3 unset: speed 100
        const bool rtl = std::string(locale) == "ar";
        // Left to right, the text starts at the strip's left edge and ends 20 past its own width
        // on the left. In Arabic it starts flush with the right side and ends 20 beyond the
        // strip's right edge.
        const float startX = rtl ? W - w : Rx;
        const float endX = rtl ? Rx + W + 20.0f : -(w + 20.0f);
        step(1.0f);
        EXPECT_NEAR(label->getPositionX(), startX, 0.5f) << locale;
        // With the first second this makes 2 + run - 0.3 s, just before the end of the run; the
        // next 0.4 s pass it by about 0.1 s. For a run of 1.5 s the checks fall at 3.2 s and 3.6
        // s, around the end at 3.5 s.
        step(1.0f + run - 0.3f);
        EXPECT_GT(std::fabs(label->getPositionX() - endX), 1.0f) << locale;  // still running
        step(0.4f);
        EXPECT_NEAR(label->getPositionX(), endX, 0.5f) << locale;
        step(1.2f);  // the slide away, then gone
        EXPECT_FALSE(popups->getIsInstantPopupByTag(cRollNoticeBox::kInstantTag)) << locale;
    }
}

TEST_F(NoticeGauge, SystemAnnouncementThatFitsStaysForFourSeconds) {
    cRollSystemNoticeBox* box = cRollSystemNoticeBox::ShowNoticeBox("fits\n", 1);
    ASSERT_NE(box, nullptr);
    // 3.9 s and then 4.1 s in total lie on either side of the four seconds. The line break at the
    // end of the text does not stop it from counting as fitting.
    step(3.9f);
    EXPECT_TRUE(popups->getIsInstantPopupByTag(cRollSystemNoticeBox::kInstantTag));
    step(0.2f);
    EXPECT_FALSE(popups->getIsInstantPopupByTag(cRollSystemNoticeBox::kInstantTag));
    EXPECT_EQ(cRollSystemNoticeBox::ShowNoticeBox("x", 2), nullptr);  // no layout for other forms
}

// The readings map out the levels: -70 shows nothing, -71 and -75 count as poor, and -85 counts as
// weak. A poor signal just warns, while a weak one also ends the connection once its notice goes.
TEST_F(NoticeGauge, PoorSignalShowsAtMostOnceAMinuteAndWeakSignalAlways) {
    popuptest::PeerLink link;
    // A failing ASSERT leaves the test at once, so stopping the link is tied to the end of the
    // scope and not to the last line.
    testsupport::AtScopeEnd unlink([&link] { link.stop(); });
    ASSERT_TRUE(link.connect());
    unsigned tick = 10;  // the first reading shows even this early
    // The lambda refers to tick itself, so adding to the variable is enough to move the notice
    // box's clock; step() does not touch it.
    cNetworkNoticeBox::setTickSource([&tick] { return tick; });
    EXPECT_NE(cNetworkNoticeBox::ShowNetworkNoticeBox(-75), nullptr);
    tick += 30000;
    EXPECT_EQ(cNetworkNoticeBox::ShowNetworkNoticeBox(-75), nullptr);
    EXPECT_EQ(cNetworkNoticeBox::ShowNetworkNoticeBox(-70), nullptr);  // good enough
    // The notice was shown at tick 10 and it is now 60011, which is 60001 later. Had the refused
    // reading at 30010 restarted the minute, just 30001 would have passed and nothing would show.
    tick += 30001;
    cNetworkNoticeBox* poor = cNetworkNoticeBox::ShowNetworkNoticeBox(-71);
    ASSERT_NE(poor, nullptr);
    EXPECT_EQ(current()->getChildByTag(cNetworkNoticeBox::kNodeTag), poor);
    step(3.1f);
    EXPECT_EQ(current()->getChildByTag(cNetworkNoticeBox::kNodeTag), nullptr);
    EXPECT_TRUE(link.net->checkServerScoket()) << "a poor signal only warns";
    // tick has not moved since the poor notice, so the minute is far from over; the weak notice
    // appears all the same.
    cNetworkNoticeBox* weak = cNetworkNoticeBox::ShowNetworkNoticeBox(-85);
    ASSERT_NE(weak, nullptr);
    EXPECT_EQ(current()->getChildByTag(cNetworkNoticeBox::kNodeTag), weak);
    // The connection has to last as long as the notice: still open at 2.9 s, closed at 3.1 s
    // together with the notice's removal.
    step(2.9f);
    EXPECT_TRUE(link.net->checkServerScoket());
    step(0.2f);
    EXPECT_EQ(current()->getChildByTag(cNetworkNoticeBox::kNodeTag), nullptr);
    EXPECT_EQ(link.net->getGameSocket(), nullptr) << "a weak signal closes the sockets as it goes";
    // Checks the other end as well: the peer sees the connection close, so the client did more
    // than forget its socket pointer.
    EXPECT_TRUE(link.peer.WaitClientClosed());
}

TEST_F(NoticeGauge, BlockedPopupTellsTheDaysLeft) {
    gStrTable->setEntries({{"s3317", "%d days left"},
                           {"s3318", "long block"},
                           {"s3335", "less than a day"},
                           {"s2254", "hacking"}});
    // The clock is put back at scope end so that the fixed time does not leak into later tests,
    // even when an ASSERT ends this one early.
    testsupport::AtScopeEnd clock([] { cGlobal::sharedClass()->setDeviceClock(nullptr); });
    cGlobal::sharedClass()->setDeviceClock([] { return int64_t(1000000); });
    const struct {
        int64_t left;
        const char* text;
    } cases[] = {{3 * 86400 + 7200, "3 days left"},
                 {40 * 86400, "long block"},
                 {3600, "less than a day"},
                 {-5, "long block"}};
    for (const auto& c : cases) {
        cBlockedUserPopup* pop = cBlockedUserPopup::ShowBlockedUserPopup(1000000 + c.left, 60);
        ASSERT_NE(pop, nullptr);
        EXPECT_STREQ(pop->getControlAsCCZqFont("<text>index2")->getText().c_str(), c.text) << c.left;
        EXPECT_STREQ(pop->getControlAsCCZqFont("<text>index")->getText().c_str(), "hacking");
        // The global keeps a pointer to the open popup, and each round has to replace it with its
        // own.
        EXPECT_EQ(gGlobal->getBlockMsgBox(), pop);
        EXPECT_EQ(pop->getLocalZOrder(), cBlockedUserPopup::kZOrder);
        pop->removeFromParent();
    }
    // A content text with another conversion is shown as it is, never used as a format.
    gStrTable->setEntries({{"s3317", "%s days"}});
    cBlockedUserPopup* pop = cBlockedUserPopup::ShowBlockedUserPopup(1000000 + 3 * 86400, 60);
    // The days are a number, and a printf-style call would read a number given for %s as an
    // address. The text therefore has to arrive unchanged.
    EXPECT_STREQ(pop->getControlAsCCZqFont("<text>index2")->getText().c_str(), "%s days");
}

TEST_F(NoticeGauge, BlockedPopupSupportButtonOpensThePublishersSupportView) {
    sdk::QuillstarSDK::instance().reset();
    cBlockedUserPopup* pop = cBlockedUserPopup::ShowBlockedUserPopup(gGlobal->getServerTime() + 86400 * 3, 60);
    ASSERT_NE(pop, nullptr);
    engine::Node* button = pop->getControl("<btn>notice1");
    ASSERT_NE(button, nullptr);
    // The command is sent straight to the popup with the button as sender, so no touch or hit test
    // is involved.
    pop->OnCommand(button, nullptr);
    const std::vector<std::string>& calls = sdk::QuillstarSDK::instance().calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "displayCustomerSupportView 2"), 1);
    // The command also clears the global pointer to the popup, so pop is not touched after it.
    EXPECT_EQ(gGlobal->getBlockMsgBox(), nullptr);
    sdk::QuillstarSDK::instance().reset();
}

// --- gauges ---

class Gauges : public NoticeGauge {
protected:
    CCZqSprite* bar(const char* scene = "gauge_3") {
        return CCZqSprite::spriteMultiSceneWithFile("spr/gauge.zqspr", scene);
    }
    // Cards of character types 7, 8 and 9 whose first ability is 50, 49 and 20 (ability 11: 33).
    void cardTables() {
        // The items differ in their third value, the character type, which picks the ability row:
        // 20001 goes with type 7, 20002 with 8 and 20003 with 9.
        putItems({rulestest::item(20001, 2, 7), rulestest::item(20002, 2, 8), rulestest::item(20003, 2, 9)});
        std::vector<CARD_ABILITY_INFO> rows;
        const int first[] = {50, 49, 20};
        for (int i = 0; i < 3; ++i) {
            CARD_ABILITY_INFO row = rulestest::cardRow(7 + i, 1);
            // Base and top hold the same number, so the expected value is the same wherever
            // between the two the lookup lands.
            row.baseAbility[0] = row.topAbility[0] = first[i];
            row.baseAbility[11] = row.topAbility[11] = 33;
            rows.push_back(row);
        }
        putCards(rows, {0});
    }
};

TEST_F(Gauges, RatioIsClampedAndAZeroBoundSetsNoFill) {
    CCZqLayer* layer = CCZqLayer::create();
    layer->setContentSize(engine::Size(200, 10));
    current()->addChild(layer);  // running, so the fill action advances
    CCZqSprite* s = bar();
    layer->addChild(s);
    // Each pair is the ratio asked for and the fill expected: 1.5 is cut to 1, -0.2 is raised to
    // 0, and 0.25 passes unchanged.
    const float cases[][2] = {{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.25f, 0.25f}};
    for (const auto& c : cases) {
        cUtil::UpdateGauge(layer, s, c[0], false);
        EXPECT_NEAR(s->aniGetProgressRatio(), c[1], 1e-3) << c[0];
    }
    // With the last argument true the fill moves there over time, so frames have to run before it
    // is read. With false, as above, it is set at once.
    cUtil::UpdateGauge(layer, s, 0.8f, true);
    step(0.3f);
    EXPECT_NEAR(s->aniGetProgressRatio(), 0.8f, 1e-3);
    // A bar without a "<bound>" keeps its fill.
    CCZqSprite* plain = CCZqSprite::spriteSceneWithFile("spr/gauge.zqspr", "bar");
    ASSERT_NE(plain, nullptr);
    // Starts from 0.4 so that an unwanted update to the requested 1.0 would be seen.
    plain->aniSetProgressRatio(0.4f);
    cUtil::UpdateGauge(layer, plain, 1.0f, false);
    EXPECT_NEAR(plain->aniGetProgressRatio(), 0.4f, 1e-3);
}

TEST_F(Gauges, ArabicMovesAWideBarLeftByItsExcess) {
    CCZqLayer* layer = CCZqLayer::create();
    layer->setContentSize(engine::Size(200, 10));
    CCZqSprite* wide = bar("re_gauge1");
    // The bar is 40 wider than the layer of 200, yet in a left-to-right language it stays at 0.
    // The same bar moves to -40 once the locale is Arabic.
    cUtil::AdjustGauge(layer, wide);
    EXPECT_FLOAT_EQ(wide->getPositionX(), 0.0f);
    setLocale("ar");
    cUtil::AdjustGauge(layer, wide);
    EXPECT_FLOAT_EQ(wide->getPositionX(), -40.0f);
    // A bar no wider than its layer has no excess to make up for, so Arabic leaves it at 0.
    CCZqSprite* fits = bar("gauge_3");
    cUtil::AdjustGauge(layer, fits);
    EXPECT_FLOAT_EQ(fits->getPositionX(), 0.0f);
}

TEST_F(Gauges, TableCardColourSplitsAtFiftyAndSClassShowsPassMoney) {
    cardTables();
    // The two values sit on either side of the split: 50 already gets the upper colour, 49 still
    // gets the lower one.
    for (int value : {50, 49}) {
        _ITEM_INFO card = rulestest::item(value == 50 ? 20001 : 20002, 2, value == 50 ? 7 : 8);
        CCZqUILayer* ui = CCZqUILayer::simpleUI(kUi, "card");
        ASSERT_NE(ui, nullptr);
        // The fill is an action and advances just in a running scene, so the layout has to hang on
        // the current one for the ratio check below.
        current()->addChild(ui);
        cUtil::UpdateAbilityGauge(ui, &card, 2, false);
        CCZqLayer* row = ui->getControlAsCCZqLayer("<layer>gage_1");
        // The tag also tells the colours apart: 1501 for the upper bar and 1500 for the lower. The
        // row must hold one of them and not both.
        const int tag = value >= 50 ? 1501 : 1500;
        auto* s = dynamic_cast<CCZqSprite*>(row->getChildByTag(tag));
        ASSERT_NE(s, nullptr) << value;
        EXPECT_EQ(row->getChildByTag(value >= 50 ? 1500 : 1501), nullptr);
        EXPECT_STREQ(s->getMultiSceneName(s->aniGetDrawingNo()), value >= 50 ? "gauge_4" : "gauge_3");
        EXPECT_STREQ(ui->getControlAsCCZqFont("<text>gageNum_1")->getText().c_str(),
                     std::to_string(value).c_str());
        EXPECT_STREQ(ui->getControlAsCCZqFont("<text>gageNum_2")->getText().c_str(), "");
        EXPECT_STREQ(ui->getControlAsCCZqFont("<text>gageInfoText_1")->getText().c_str(), "s1531");
        step(0.3f);
        // The fill is the value out of 100, so 50 gives 0.5 and 49 gives 0.49.
        EXPECT_NEAR(s->aniGetProgressRatio(), value / 100.0f, 1e-3);
    }
    _ITEM_INFO card = rulestest::item(20003, 2, 9);
    CCZqUILayer* ui = CCZqUILayer::simpleUI(kUi, "card");
    // For the S-class, row 1 shows ability 11, which is 33, in place of the first ability, which
    // is 20 for this card. Texts and visibility are set at once, so this layout needs no running
    // scene.
    cUtil::UpdateAbilityGauge(ui, &card, 4, false);  // S-class
    EXPECT_STREQ(ui->getControlAsCCZqFont("<text>gageNum_1")->getText().c_str(), "33");
    EXPECT_STREQ(ui->getControlAsCCZqFont("<text>gageInfoText_1")->getText().c_str(), "s2388");
    EXPECT_TRUE(ui->getControl("<scene>SclassBG")->isVisible());
}

TEST_F(Gauges, StoredCardHasOneBasicBarPerKindWhateverTheValue) {
    cardTables();
    cRondelItem* owned = addCard(5, 20001, 2, 0);  // first ability 50
    const struct {
        // For a stored card the kind alone picks the bar. The value of 50, which switches a table
        // card to gauge_4, makes no difference here.
        int kind;
        const char* scene;
    } cases[] = {{0, "re_gauge1"}, {2, "re_gauge3"}, {4, "gauge_3"}};
    for (const auto& c : cases) {
        CCZqUILayer* ui = CCZqUILayer::simpleUI(kUi, "card");
        ASSERT_NE(ui, nullptr);
        cUtil::UpdateAbilityGauge(ui, owned->GetHaveItem(), nullptr, nullptr, c.kind, false);
        auto* s = dynamic_cast<CCZqSprite*>(ui->getControlAsCCZqLayer("<layer>gage_1")->getChildByTag(0));
        ASSERT_NE(s, nullptr) << c.kind;
        EXPECT_STREQ(s->getMultiSceneName(s->aniGetDrawingNo()), c.scene) << c.kind;
        EXPECT_EQ(s->getLocalZOrder(), 3);
        EXPECT_STREQ(ui->getControlAsCCZqFont("<text>gageNum_1")->getText().c_str(), "50");
        // A stored card lists its abilities by index, with ability n in row n + 1, so ability 11
        // appears in row 12.
        EXPECT_STREQ(ui->getControlAsCCZqFont("<text>gageNum_12")->getText().c_str(), "33");
    }
}

// Builds the whole chain a buff needs: the card names event buff 55, that buff names table row 3,
// and the row lists an opening level and an amount for each ability.
TEST_F(Gauges, StoredCardAddsItsItemBuffOnlyWhileItApplies) {
    cardTables();
    cRondelItem* owned = addCard(5, 20001, 2, 0);  // first ability 50, level 1
    BUFF_ABILITY_INFO table = datatest::zeroed<BUFF_ABILITY_INFO>();
    table.index = 3;
    // Zeroed slots would read as opening at level 0, so the unused ones are marked with level -1.
    for (auto& p : table.ability) p = {-1, 0};
    table.ability[0] = {1, 7};   // opens at level 1
    table.ability[1] = {2, 9};   // the card is still level 1
    root.putRecords("Data/BuffAbilityIndex.dat", std::vector<BUFF_ABILITY_INFO>{table});
    ASSERT_TRUE(items.LoadBuffAbilityIndexList("Data/BuffAbilityIndex.dat"));
    // The manager is shared, so the old instance is dropped first; buffs added by earlier tests
    // could otherwise match this card.
    cItemBuffManager::purgeSharedClass();
    _ITEM_BUFF_INFO buff{};
    buff.EventBuffUID = 55;
    buff.StockUID = 20001;
    buff.Grade = 2;
    buff.BuffUID = 3;
    buff.ApplyLevel = 5;
    // An end of -1 means the buff does not run out, unlike the past time set further down.
    buff.DurationDate = -1;
    cItemBuffManager::sharedClass()->AddItemBuffInfo(&buff);
    owned->setEventBuffUID(55);
    // Every call builds a new layout, so no number from the previous drawing can be mistaken for
    // the current one.
    auto draw = [&] {
        CCZqUILayer* ui = CCZqUILayer::simpleUI(kUi, "card");
        cUtil::UpdateAbilityGauge(ui, owned->GetHaveItem(), nullptr, nullptr, 0, false);
        return std::make_pair(std::string(ui->getControlAsCCZqFont("<text>gageNum_1")->getText().c_str()),
                              std::string(ui->getControlAsCCZqFont("<text>gageNum_2")->getText().c_str()));
    };
    // 50 + 7 = 57 in the first row. The 9 of the second ability needs level 2, so that row stays
    // empty at level 1.
    EXPECT_EQ(draw(), std::make_pair(std::string("57"), std::string("")));
    // An ended buff still links the card but adds nothing.
    buff.DurationDate = gGlobal->getServerTime() - 1;
    // Adding a record with the same EventBuffUID again makes its new end time count for the card,
    // whose link to buff 55 is unchanged.
    cItemBuffManager::sharedClass()->AddItemBuffInfo(&buff);
    EXPECT_EQ(draw(), std::make_pair(std::string("50"), std::string("")));
}

TEST_F(Gauges, DiceRowsSplitAtThirty) {
    putItems({rulestest::item(30001, 3)});
    CCZqUILayer* ui = CCZqUILayer::simpleUI(kUi, "dice");
    ASSERT_NE(ui, nullptr);
    CCZqLayer* row = ui->getControlAsCCZqLayer("<layer>gauge_1");
    CCZqSprite* first = bar("gauge_9");
    CCZqSprite* second = bar("gauge_9");
    // The two bars of a dice row carry tags six apart, 1000 and 1006, which is how the update
    // finds them.
    row->addChild(first, 0, 1000);
    row->addChild(second, 0, 1006);
    // A visible fill is set first; without it the check for an empty bar would hold even if the
    // reset did nothing.
    first->aniSetProgressRatio(0.7f);
    // Without dice rows in the tables only the reset runs.
    _ITEM_INFO dice = rulestest::item(30001, 3);
    cUtil::UpdateAbilityDiceGauge(ui, &dice, false, false);
    EXPECT_FALSE(first->isVisible());
    EXPECT_NEAR(first->aniGetProgressRatio(), 0.0f, 1e-3);
    EXPECT_STREQ(ui->getControlAsCCZqFont("<text>status_1")->getText().c_str(), "s1731");
    // The split itself: 45 fills the first bar and half the second.
    cUtil::UpdateGauge(row, first, std::min(45 / 30.0f, 1.0f), false);
    // 45 / 30 = 1.5, so the first bar is capped at 1 and the second gets the remaining 0.5. For a
    // value under 30, such as 15, this would ask for -0.5, which UpdateGauge raises to 0.
    cUtil::UpdateGauge(row, second, 45 / 30.0f - 1.0f, false);
    EXPECT_NEAR(first->aniGetProgressRatio(), 1.0f, 1e-3);
    EXPECT_NEAR(second->aniGetProgressRatio(), 0.5f, 1e-3);
}

// Adds a GL surface to the gauge tests. Where none can be made, SetUp stops early and the test
// skips itself by asking for the view.
class GaugeDrawing : public Gauges {
protected:
    void SetUp() override {
        Gauges::SetUp();
        if (!m_surface.setUp()) return;
        // Design size and world size match the surface of 320 by 240, so one unit of layout is one
        // pixel and columns can be compared with widths.
        m_surface.view()->setDesignResolutionSize(320, 240, engine::ResolutionPolicy::EXACT_FIT);
        engine::Director::getInstance()->setLogicalWorldSize(engine::Size(320, 240));
    }
    void TearDown() override {
        m_surface.tearDown();
        Gauges::TearDown();
    }
    testsupport::DrawingSurface m_surface{320, 240, testsupport::DrawingSurface::Director::Bound};
};

TEST_F(GaugeDrawing, ARowAtFiftyLightsHalfItsLayer) {
    if (!m_surface.view()) GTEST_SKIP();
    cardTables();
    _ITEM_INFO card = rulestest::item(20001, 2, 7);
    CCZqUILayer* ui = CCZqUILayer::simpleUI(kUi, "row");
    ASSERT_NE(ui, nullptr);
    engine::Scene* scene = engine::Scene::create();
    scene->retain();
    scene->addChild(ui);
    engine::Image image;
    ASSERT_TRUE(m_surface.drawFrame(scene, &image));  // the scene runs from here on
    // This has to come after the first drawn frame: the scene is running by then, and the three
    // frames that follow can carry the fill to its end.
    cUtil::UpdateAbilityGauge(ui, &card, 2, false);
    for (int i = 0; i < 3; ++i) engine::Director::getInstance()->mainLoop(0.1f);
    ASSERT_TRUE(m_surface.drawFrame(scene, &image));
    image.saveToFile(std::string(root.path()) + "/gauge.png");
    // Keeps the rightmost column that is clearly green. If nothing is lit it stays at -1 and the
    // check below fails.
    int last = -1;
    for (int x = 0; x < 320; ++x) {
        uint8_t rgba[4];
        testsupport::DrawingSurface::pixelAt(image, x, 15, rgba);
        if (rgba[1] > 200 && rgba[0] < 60) last = x;
    }
    // Columns count from 0, so a lit half of 100 pixels ends at column 99. One pixel either way is
    // allowed for the edge of the bar.
    EXPECT_NEAR(last, 99, 1);
    scene->release();
}

}  // namespace
