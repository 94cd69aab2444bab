// The script layer as a guide meets it: the out-of-game layer over a screen, driven by a guide
// script through the Vk library and by touches through the event dispatcher, on the virtual
// clock. Balloons and their cache, the dim layer, the mask message filter, timed masks, skip
// buttons, animations, UI animation popups and their commands, sounds and the drawn iris.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/LayerColor.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cLuaManager.h"
#include "screens/Script/cLuaScript.h"
#include "screens/Script/cScriptLayer.h"
#include "screens/Script/cScriptSystem.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cPlayer.h"
#include "model/CLocalizeManager.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/GlobalTags.h"
#include "ui/Text/cStringTable.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "support/DrawingSurface.h"
#include "support/LayerLinks.h"
#include "support/ScopedRestore.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace {

const char* const kSans = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
// One tick of the virtual clock: each main loop call in frames() moves time by exactly this much,
// so the waits in the tests come out as whole numbers of frames.
constexpr float kFrame = 1.0f / 60.0f;

// A screen control under the script layer that counts the touches reaching it.
class Below : public CCZqLayer {
public:
    // The result is autoreleased, so the caller owns nothing and must hand it to a parent to keep
    // it alive.
    static Below* make() {
        auto* below = new Below();
        below->init();
        below->setTouchEnabled(true);
        below->autorelease();
        return below;
    }
    // Returning true claims the touch, so one tap that gets past the script layer adds exactly one
    // to the count. A tap swallowed above leaves the count as it was.
    bool onTouchBegan(engine::Touch*, engine::Event*) override {
        ++began;
        return true;
    }
    int began = 0;
};

class ScriptLayerTest : public ::testing::Test {
protected:
    // The order matters: the screen is running and current before the script manager is set up,
    // the main script is loaded before its layer is fetched, and the effect table is swapped last.
    // An ASSERT that fails returns early and leaves the later members null, which TearDown allows
    // for.
    void SetUp() override {
        director = engine::Director::getInstance();
        setLocale("en");
        host = new cSceneBase(SCENE_LOBBY);
        host->init();
        host->autorelease();
        stage = cSceneBase::wrapInScene(host, SCENE_LOBBY);
        ASSERT_NE(stage, nullptr);
        director->runWithScene(stage);
        // A frame of zero length lets the director take up the new scene without moving the
        // virtual clock.
        director->mainLoop(0);
        below = Below::make();
        below->setContentSize(director->getWinSize());
        // At z 0 it lies beneath the script layer, which is added at 1024, and it covers the whole
        // window. Whatever tap the layer lets through lands here, wherever it is aimed.
        host->addChild(below, 0);
        cSceneManager::sharedClass()->AddScene(host);
        cSceneManager::sharedClass()->setCurScene(host);
        mgr = CScriptMgr::sharedClass();
        system = mgr->getScriptSystem();
        g_pScriptSystem = system;
        mgr->SetUseOutGameScript(true);
        // The guide's main script: the manager's frame update runs the script frames.
        ASSERT_TRUE(m_dir.write("Script/Guide/main.lua", "function Update(ms) return 0 end\n"));
        // Needed after each file written or path added, so that the next lookup sees it. It does
        // not drop the paths themselves: setLocale() calls it right after adding them, and files
        // are still found through them.
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(mgr->LoadScript("Script/Guide/main.lua"));
        layer = dynamic_cast<cScriptLayer*>(system->getOutGameScriptLayer());
        ASSERT_NE(layer, nullptr);
        host->addChild(layer, 1024, tagSCENE_cScriptLayer_OutGame_Tutorial);
        savedSE = cSoundManager::sharedClass()->getSETable();
        cSoundManager::sharedClass()->setSETable(&seTable);
        // Set only once the swap has happened. A null savedSE could not tell "not swapped" from
        // "there was no table before".
        seSwapped = true;
        cStringTable::sharedClass()->setEntries({{"k_hi", "Hello there"}, {"k_tip", "Tap the target"}});
        CCZqUILayer::s_defaultFontName = kSans;
    }
    void TearDown() override {
        // The sound manager holds a pointer to seTable, a member of this fixture, so the old table
        // must go back before the fixture is destroyed.
        if (seSwapped) cSoundManager::sharedClass()->setSETable(savedSE);
        // The scene manager lets go of the host before it is taken off the stage and cleaned up.
        cSceneManager::sharedClass()->setCurScene(nullptr);
        if (host) host->removeFromParentAndCleanup(true);
        // The manager is shared between tests. Purging it gives the next one a new Lua state
        // without this test's globals; mgr, system and layer must not be used after this.
        CScriptMgr::purgeSharedClass();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    // The locale's content folders replace the search paths: the fixtures go on them again,
    // and the default font after the locale's own.
    void setLocale(const char* code) {
        CLocalizeManager::sharedClass()->SetLocale(code);
        ZqFileUtils::AddSearchPath(testsupport::fixturePath("/scriptlayer"));
        ZqFileUtils::AddSearchPath(m_dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
        CCZqUILayer::s_defaultFontName = kSans;
    }
    void frames(float seconds) {
        // The small allowance absorbs the rounding error of adding kFrame again and again. For
        // 0.05 s, t runs through 0, 0.0167 and 0.0333 and stops at about 0.05, which makes three
        // frames; without the allowance a sum just short of 0.05 would run a fourth. A length that
        // is not a whole number of frames is rounded up.
        for (float t = 0; t + 1e-6f < seconds; t += kFrame) director->mainLoop(kFrame);
    }
    // A chunk in the script runtime's state (not the scenario script: it never waits).
    void lua(const std::string& code) {
        lua_State* L = mgr->getLuaManager()->getLuaState();
        // A nonzero result means that the chunk did not compile or raised an error; the message is
        // then on top of the stack, where the next line reads it for the failure text.
        const int failed = luaL_dostring(L, code.c_str());
        EXPECT_EQ(failed, 0) << (failed ? lua_tostring(L, -1) : "") << " in " << code;
        // Drops results and the error message alike, so repeated calls do not grow the stack of
        // this long-lived state.
        lua_settop(L, 0);
    }
    // The guide's scenario script "Script/Guide/<name>", started at once.
    void startScenario(const std::string& source) {
        ASSERT_TRUE(m_dir.write("Script/Guide/scenario.lua", source));
        ZqFileUtils::ClearSearchPath();
        // The script runs up to its first wait inside this call: tests read the wait state, and
        // globals still at 0, straight after it with no frame in between.
        ASSERT_TRUE(system->RegisterCore("scenario.lua"));
    }
    int global(const char* name) {
        // Reads through the scenario's own thread. A name not set yet is nil, which lua_tonumber
        // turns into 0, so step == 0 means that the script has not got past its first wait.
        lua_State* L = system->getScenarioScript()->getThread();
        lua_getglobal(L, name);
        const int value = static_cast<int>(lua_tonumber(L, -1));
        // The thread may be suspended in the middle of a wait, so its stack has to be left as it
        // was found.
        lua_pop(L, 1);
        return value;
    }
    // A tap at a world point (the dispatcher takes window points, y from the top).
    void tap(engine::Vec2 at) {
        // World y counts from the bottom and window y from the top: in a window 240 high, world y
        // 20 becomes 220.
        const float y = director->getWinSize().height - at.y;
        director->getEventDispatcher()->touchBegan(1, at.x, y);
        director->getEventDispatcher()->touchEnded(1, at.x, y);
    }
    static engine::Vec2 centreOf(engine::Node* node) {
        // The bounding box is in the parent's coordinates, so the parent does the conversion, not
        // the node. The node must therefore be attached to a parent.
        const engine::Rect box = node->getBoundingBox();
        return node->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
    }
    // The layer's dim background: its colour layer under everything (z -1).
    static engine::LayerColor* dimOf(cScriptLayer* of) {
        for (engine::Node* child : of->getChildren())
            if (auto* dim = dynamic_cast<engine::LayerColor*>(child); dim && dim->getLocalZOrder() == -1) return dim;
        return nullptr;
    }
    // Looked up anew at each call, so null tells that the message has left the layer. Do not keep
    // the pointer across a tap or frames that may end the mask.
    CCZqPopupEx* maskMessage() const {
        return dynamic_cast<CCZqPopupEx*>(layer->getChildByTag(cScriptLayer::kTagMaskMessage));
    }

    testsupport::LayerLinks links;
    testsupport::TempDir m_dir;
    // Takes its copy when the fixture is constructed, before SetUp overwrites the default font,
    // and puts it back when the fixture is destroyed.
    testsupport::ScopedRestore<std::string> m_font{CCZqUILayer::s_defaultFontName};
    engine::Director* director = nullptr;
    engine::Scene* stage = nullptr;
    cSceneBase* host = nullptr;
    Below* below = nullptr;
    CScriptMgr* mgr = nullptr;
    cScriptSystem* system = nullptr;
    cScriptLayer* layer = nullptr;
    std::map<int, std::string> seTable;  // the sound manager's effect table while a test runs
    std::map<int, std::string>* savedSE = nullptr;
    bool seSwapped = false;
};

// The third locale leads back to the scene of the first, so that row proves that the balloon comes
// from the cache: it must be the very object noted in row one.
TEST_F(ScriptLayerTest, TheDefaultBalloonFollowsTheLocaleAndEachSceneIsCachedOnce) {
    const struct {
        const char* locale;
        const char* scene;
    } rows[] = {{"en", "guide_left"}, {"ar", "guide_right"}, {"ko", "guide_left"}};
    std::map<std::string, CCZqResizablePopupEx*> firstShown;
    for (const auto& row : rows) {
        setLocale(row.locale);
        // Without a scene name the call picks the default balloon of the locale, which is the
        // mirrored one for Arabic.
        lua("Vk.SMES()");
        auto* shown = dynamic_cast<CCZqResizablePopupEx*>(layer->getChildByTag(cScriptLayer::kTagGuide));
        ASSERT_NE(shown, nullptr) << row.locale;
        EXPECT_EQ(shown->getMultiSceneName().str(), row.scene) << row.locale;
        // A scene shown before comes back as the same balloon.
        if (!firstShown.count(row.scene)) firstShown[row.scene] = shown;
        EXPECT_EQ(shown, firstShown[row.scene]) << row.locale;
        EXPECT_EQ(shown->getLocalZOrder(), 3);
        EXPECT_TRUE(shown->isVisible());
        // The button stays hidden until a message has been typed out in full; no text has been
        // given yet.
        EXPECT_FALSE(shown->getControl("<btn>ok")->isVisible());
    }
    setLocale("en");
    EXPECT_NE(firstShown["guide_left"], firstShown["guide_right"]);
    // The same scene again: the cached balloon, once among the layer's children.
    lua("Vk.SMESWO('guide_left')");
    CCZqResizablePopupEx* guide = firstShown["guide_left"];
    int children = 0;
    // Compares pointers rather than tags: a lookup by tag returns a single child and would not
    // reveal the same balloon added twice.
    for (engine::Node* child : layer->getChildren()) children += child == guide ? 1 : 0;
    EXPECT_EQ(children, 1);
    EXPECT_EQ(layer->getChildByTag(cScriptLayer::kTagGuide), guide);
    // Time for the balloon to fade in; after these 18 frames it has to be fully opaque.
    frames(0.3f);
    EXPECT_EQ(guide->getUINode()->getOpacity(), 255);
    // Out of the game the dim layer shows under the balloon, and goes with it.
    engine::LayerColor* dim = dimOf(layer);
    ASSERT_NE(dim, nullptr);
    EXPECT_TRUE(dim->isVisible());
    EXPECT_EQ(dim->getOpacity(), cScriptLayer::kDimAlpha);
    // Ending the message hides the balloon but leaves it alive in the cache, which is why guide
    // can still be read afterwards.
    lua("Vk.EMES()");
    EXPECT_FALSE(guide->isVisible());
    EXPECT_FALSE(dim->isVisible());

    // A layer of the match shows no dim layer.
    mgr->SetUseOutGameScript(false);
    // Created after the switch to in-game use, since the layer of SetUp belongs to the out-of-game
    // script.
    cScriptLayer* match = cScriptLayer::node();
    host->addChild(match);
    match->StartMessage("guide_top");
    ASSERT_NE(match->getUIResizable(), nullptr);
    // The dim layer exists here too and is merely hidden, so the check is on visibility and not on
    // null.
    ASSERT_NE(dimOf(match), nullptr);
    EXPECT_FALSE(dimOf(match)->isVisible());
}

TEST_F(ScriptLayerTest, AMessageIsTypedIntoTheBalloonAndGoesOnAfterATouchOnIt) {
    // Entry 7 is the effect that the tap on the balloon plays; the search at the end of the test
    // looks for this file name.
    seTable[7] = "sound/press.ogg";
    // The script stops inside MES, so step stays unset until the reader has tapped the balloon.
    startScenario("Vk.SMES()\nVk.MES('k_hi')\nstep = 1\n");
    auto* guide = dynamic_cast<CCZqResizablePopupEx*>(layer->getChildByTag(cScriptLayer::kTagGuide));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(system->getWaitState(), cScriptSystem::kWaitMessage);
    frames(0.05f);  // one script frame: three characters
    EXPECT_EQ(std::string(guide->getBodyTextControl()->getText().c_str()), "Hel");
    // Eleven characters at three to a script frame take four script frames. At one script frame
    // per 0.05 s that is 0.2 s, well within this half second.
    frames(0.5f);
    EXPECT_EQ(std::string(guide->getBodyTextControl()->getText().c_str()), "Hello there");
    engine::Node* ok = guide->getControl("<btn>ok");
    ASSERT_TRUE(ok->isVisible());
    EXPECT_EQ(global("step"), 0);
    tap(centreOf(ok));
    // The tap hides the button at once, but the script goes on only from a frame update, hence the
    // frames before step is read again.
    EXPECT_FALSE(ok->isVisible());
    frames(0.1f);
    EXPECT_EQ(global("step"), 1);
    const std::vector<std::string>& calls = engine::AudioEngine::getInstance()->getRecorder()->calls();
    // A recorded call is a line of text that contains the file name among other things, so the
    // name is searched for inside each one.
    EXPECT_NE(
        std::find_if(calls.begin(), calls.end(),
                     [](const std::string& c) { return c.find("sound/press.ogg") != std::string::npos; }),
        calls.end());
}

TEST_F(ScriptLayerTest, AReplacedMessageNamesPlayerZeroWhereverItsTokenStands) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // Player numbers of the server and local slots are different numberings; the name has to be
    // written to the slot that the helper gives for player 0. A negative slot would mean that
    // there is none.
    const int slot = helper->GetPNum_ByServPN(0);
    ASSERT_GE(slot, 0);
    USERINFO* user = helper->GetPlayerInfo(slot)->GetUserInfo();
    // The copy is bounded by the size of the record's name field and always ends in a zero, so a
    // longer name would be cut.
    std::snprintf(user->NickName, sizeof user->NickName, "%s", "Bora");
    // The token stands twice on purpose: replacing only the first would give "Hi Bora, ##NAME##!"
    // and fail the comparison.
    cStringTable::sharedClass()->setEntries({{"k_name", "Hi ##NAME##, ##NAME##!"}});
    startScenario("Vk.SMES()\nVk.RPMES('k_name', '##NAME##')\nstep = 1\n");
    EXPECT_EQ(system->getWaitState(), cScriptSystem::kWaitMessage);
    // The system holds the whole text as soon as the call is made, unlike the balloon, which shows
    // it a few characters at a time.
    EXPECT_EQ(system->getMessageText(), "Hi Bora, Bora!");
    EXPECT_EQ(global("step"), 0);
}

TEST_F(ScriptLayerTest, AnEmptyMessageWithNothingToWaitForResumesOnTheNextUpdate) {
    // The empty text waits as a delay, not as a message, so no tap is needed. One resume then runs
    // through both assignments, because the call without a key returns at once.
    startScenario("Vk.MES('')\nstep = 1\nVk.MES()\nstep = 2\n");
    EXPECT_EQ(global("step"), 0);
    EXPECT_EQ(system->getWaitState(), cScriptSystem::kWaitDelay);
    frames(0.05f);
    EXPECT_EQ(global("step"), 2);  // MES() without a key does not wait
    // Nothing called SMES, and a message by itself opens no balloon.
    EXPECT_EQ(layer->getChildByTag(cScriptLayer::kTagGuide), nullptr);
}

// The mask goes through two phases. With a scale-in of 0.5 s the filter is off and the text hidden
// until twice that time, 1.0 s, has passed; after that a tap anywhere ends the mask and goes no
// further.
TEST_F(ScriptLayerTest, AMaskMessageLetsTapsThroughWhileItsHighlightScalesInThenAnyTapEndsIt) {
    startScenario("Vk.MASK_MSG('mask_plain', '<scene>target', 'k_tip', 0.5)\nstep = 1\n");
    EXPECT_EQ(system->getWaitState(), cScriptSystem::kWaitMask);
    CCZqPopupEx* message = maskMessage();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getLocalZOrder(), 2);
    EXPECT_FALSE(message->getControl("<text>info")->isVisible());
    // Still inside the scale-in: 0.2 s of 0.5 s.
    frames(0.2f);
    tap(engine::Vec2(20, 20));
    EXPECT_EQ(below->began, 1);  // not filtered during the scale-in
    EXPECT_NE(maskMessage(), nullptr);
    frames(1.0f);  // scale-in and as long again: the text shows, taps are filtered (below)
    auto* info = dynamic_cast<CCZqFont*>(message->getControl("<text>info"));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(std::string(info->getText().c_str()), "Tap the target");
    EXPECT_EQ(global("step"), 0);
    // At about 1.2 s the filter is on. The point is the same as before, so the different outcome
    // comes from the phase and not from the place.
    tap(engine::Vec2(20, 20));
    EXPECT_EQ(below->began, 1);  // swallowed
    EXPECT_EQ(maskMessage(), nullptr);
    // The flag is raised together with the removal, during the tap itself; the script notices it
    // on a later frame.
    EXPECT_TRUE(layer->getMaskRemoved());
    frames(0.1f);
    EXPECT_EQ(global("step"), 1);
}

TEST_F(ScriptLayerTest, AMaskMessageOfAMissingSceneDoesNotHoldTheScript) {
    // The wait of the script ends when the mask counts as removed. With no scene to show, the flag
    // has to be up from the start, or no tap could ever release the script.
    startScenario("Vk.MASK_MSG('no_such_mask', '<scene>target', 'k_tip', 0.5)\nstep = 1\n");
    EXPECT_EQ(maskMessage(), nullptr);
    EXPECT_TRUE(layer->getMaskRemoved());
    frames(0.05f);
    EXPECT_EQ(global("step"), 1);
}

TEST_F(ScriptLayerTest, WithATouchAreaOnlyTapsInsideEndTheMaskAndTheyReachTheControlBelow) {
    // Called on the layer directly, so no script waits here. The filter is on after twice 0.1 s,
    // which the half second below covers.
    layer->MaskMessage("mask_area", "<scene>target", "tip", 0.1f);
    frames(0.5f);
    CCZqPopupEx* message = maskMessage();
    ASSERT_NE(message, nullptr);
    engine::Node* area = message->getControl("<layer>touchArea");
    ASSERT_NE(area, nullptr);
    // The area's size is in its own coordinates, so the area itself converts the point, which is
    // its middle.
    const engine::Vec2 inside = area->convertToWorldSpace(
        engine::Vec2(area->getContentSize().width / 2, area->getContentSize().height / 2));
    // 60 to the right of the area and 40 below its lower edge.
    const engine::Vec2 outside =
        area->convertToWorldSpace(engine::Vec2(area->getContentSize().width + 60, -40));
    tap(outside);
    EXPECT_NE(maskMessage(), nullptr);
    // The tap outside reaches the control as well: with a touch area the filter swallows neither
    // tap, and the place only decides whether the mask ends.
    EXPECT_EQ(below->began, 1);
    tap(inside);
    EXPECT_EQ(maskMessage(), nullptr);
    EXPECT_EQ(below->began, 2);
}

TEST_F(ScriptLayerTest, TheSkipButtonPassesTheFilterAndATapElsewhereEndsTheMask) {
    engine::Node* skip = layer->ShowSkipBtn();
    ASSERT_NE(skip, nullptr);
    // A second call hands back the button already shown instead of adding another.
    EXPECT_EQ(layer->ShowSkipBtn(), skip);
    // Top of the layer's own order: dim -1, iris mask 1, mask message 2, balloon 3, skip button 4.
    EXPECT_EQ(skip->getLocalZOrder(), 4);
    layer->MaskMessage("mask_plain", "<scene>target", "tip", 0.1f);
    frames(0.5f);
    engine::Node* button = dynamic_cast<CCZqUILayer*>(skip)->getControl("<btn>skip");
    ASSERT_NE(button, nullptr);
    // The tap falls on the skip button while the filter is on: it does not count as the tap that
    // ends the mask.
    tap(centreOf(button));
    EXPECT_NE(maskMessage(), nullptr);
    tap(engine::Vec2(20, 20));
    EXPECT_EQ(maskMessage(), nullptr);
    // Neither tap got through, neither the one on the button nor the one that ended the mask.
    EXPECT_EQ(below->began, 0);
    lua("Vk.HIDE_SKIP_BTN()");
    EXPECT_EQ(layer->getChildByTag(cScriptLayer::kTagSkipButton), nullptr);
}

TEST_F(ScriptLayerTest, ATimedMaskEndsByItselfAndAnEarlyTapStopsItsTimer) {
    layer->MaskTimeMessage("mask_plain", "<scene>target", "tip", 0.1f, 1.0f);
    // With a time of 1.0 s the mask is still up at 0.9 s and gone at 1.1 s.
    frames(0.9f);
    EXPECT_NE(maskMessage(), nullptr);  // still within its time
    frames(0.2f);
    EXPECT_EQ(maskMessage(), nullptr);
    EXPECT_TRUE(layer->getMaskRemoved());
    // Its timer went with it: a new message stays past the old timer's next tick.
    layer->MaskMessage("mask_plain", "<scene>target", "tip", 0.1f);
    // Longer than the old period of 1.0 s, so a repeating timer left behind would fire once within
    // it.
    frames(1.2f);
    EXPECT_NE(maskMessage(), nullptr);
    layer->RemoveMaskMessage();

    layer->MaskTimeMessage("mask_plain", "<scene>target", "tip", 0.1f, 1.0f);
    // A new message takes back the flag that the removal just before had raised.
    EXPECT_FALSE(layer->getMaskRemoved());
    frames(0.5f);
    tap(engine::Vec2(20, 20));
    EXPECT_EQ(maskMessage(), nullptr);
    // A new message after the early tap is not ended by the old timer.
    layer->MaskMessage("mask_plain", "<scene>target", "tip", 0.1f);
    // The old timer began 0.5 s before the tap, so it would have come due halfway through this
    // second.
    frames(1.0f);
    EXPECT_NE(maskMessage(), nullptr);
    layer->RemoveMaskMessage();
    // Removing a message that is no longer there does nothing, and the flag stays up.
    layer->RemoveMaskMessage();
    EXPECT_TRUE(layer->getMaskRemoved());
}

TEST_F(ScriptLayerTest, AnimationsByNumberAndOnlyRelativeContentFiles) {
    lua("Vk.ANI_PLAY('tuto_ui.zqspr', 'sparks', 1, 10, 20, 3)");
    // The last argument of ANI_PLAY, here 3, is added to the base tag, so each number has its own
    // place among the layer's children.
    auto* sparks = dynamic_cast<CCZqSprite*>(layer->getChildByTag(cScriptLayer::kTagAnimationBase + 3));
    ASSERT_NE(sparks, nullptr);
    EXPECT_TRUE(sparks->aniGetPlayLoop());
    EXPECT_TRUE(sparks->aniIsPlaying());
    EXPECT_FLOAT_EQ(sparks->getPositionX(), 10);
    // Nothing plays under number 4; stopping it must leave number 3 alone.
    lua("Vk.ANI_STOP(4)");
    EXPECT_NE(layer->getChildByTag(cScriptLayer::kTagAnimationBase + 3), nullptr);
    lua("Vk.ANI_STOP(3)");
    EXPECT_EQ(layer->getChildByTag(cScriptLayer::kTagAnimationBase + 3), nullptr);
    // One path for each refused form: a step to the parent folder, a leading slash and a
    // backslash. The last is escaped twice, since C++ turns the four backslashes into two and Lua
    // turns those into one.
    for (const char* file :
         {"../scriptlayer/spr/tuto_ui.zqspr", "/spr/tuto_ui.zqspr", "x\\\\tuto_ui.zqspr"}) {
        lua(std::string("Vk.ANI_PLAY('") + file + "', 'sparks', 1, 10, 20, 5)");
        EXPECT_EQ(layer->getChildByTag(cScriptLayer::kTagAnimationBase + 5), nullptr) << file;
    }
}

TEST_F(ScriptLayerTest, UIAnimationsOpenSideBySideAndTheirButtonReachesTheScript) {
    // The first argument is the popup's own number and goes into its tag, so 2 and 5 are open
    // together and can be closed one by one.
    lua("Vk.UIPLAY_WITH_NUM(2, 'tuto_ui.zqspr', 'card', 100, 100, 1, 0)");
    lua("Vk.UIPLAY_WITH_NUM(5, 'tuto_ui.zqspr', 'card', 300, 100, 0, 0)");
    cPopUpManager* popups = cPopUpManager::sharedClass();
    auto* second =
        dynamic_cast<CCZqUILayer*>(popups->getInstantPopupByTag(cScriptLayer::kTagUIAnimationBase + 2));
    ASSERT_NE(second, nullptr);
    ASSERT_NE(popups->getInstantPopupByTag(cScriptLayer::kTagUIAnimationBase + 5), nullptr);
    lua("Vk.UI_SET_TEXT(2, '<text>title', 'k_hi')");
    EXPECT_EQ(std::string(dynamic_cast<CCZqFont*>(second->getControl("<text>title"))->getText().c_str()),
              "Hello there");

    // "<btn>ok" reports button 100: held while popups are not held, clicked while they are.
    ASSERT_TRUE(second->sendCommand("<btn>ok"));
    // The argument picks which of the two states is read: true for held, false for clicked.
    EXPECT_EQ(system->getButtonClick(true), 100);
    lua("Vk.POPUP_HOLD(1)");
    ASSERT_TRUE(second->sendCommand("<btn>ok"));
    EXPECT_EQ(system->getButtonClick(false), 100);

    lua("Vk.STOPUI_WITH_NUM(2)");
    // The popup needs some frames to close, so its absence is checked only after half a second.
    frames(0.5f);
    EXPECT_EQ(popups->getInstantPopupByTag(cScriptLayer::kTagUIAnimationBase + 2), nullptr);
    EXPECT_NE(popups->getInstantPopupByTag(cScriptLayer::kTagUIAnimationBase + 5), nullptr);

    lua("Vk.UIPLAY('tuto_ui.zqspr', 'card', 0, 0, 0)");
    EXPECT_NE(popups->getInstantPopupByTag(cScriptLayer::kTagUIAnimation), nullptr);
    // A refused path must not raise a Lua error; lua() itself checks that.
    lua("Vk.UIPLAY('../tuto_ui.zqspr', 'card', 0, 0, 0)");
    lua("Vk.MAKE_INGAME_SKIP_BTN('')");
    EXPECT_EQ(popups->getInstantPopupByTag(cScriptLayer::kTagMadeSkipButton), nullptr);  // in-game only
    // Called directly, this skips the in-game condition that stopped the script call, so there is
    // a button for the next call to hide.
    layer->SkipButtonMake(nullptr);
    engine::Node* made = popups->getInstantPopupByTag(cScriptLayer::kTagMadeSkipButton);
    ASSERT_NE(made, nullptr);
    lua("Vk.SHOW_INGAME_SKIP_BTN(false)");
    EXPECT_FALSE(made->isVisible());
}

TEST_F(ScriptLayerTest, AScriptSoundKeepsTheFirstFileOfItsIndex) {
    std::map<int, std::string>& table = seTable;
    lua("Vk.SOUND_INSERT(3, 'sound/a.ogg')");
    lua("Vk.SOUND_INSERT(3, 'sound/b.ogg')");
    lua("Vk.SOUND_INSERT(4, '../b.ogg')");
    // Script indexes are moved up by 72 in the table: index 3 is id 75, and the refused index 4
    // would have been id 76. Inserting an index again leaves its first file in place.
    EXPECT_EQ(table.at(75), "sound/a.ogg");
    EXPECT_EQ(table.count(76), 0u);
    engine::RecordingAudioBackend* audio = engine::AudioEngine::getInstance()->getRecorder();
    audio->clear();
    lua("Vk.SOUND_EFFECT_INDEX_PLAY(3)");
    // An absolute path is refused, so only the sound played by index is counted below.
    lua("Vk.SOUND_EFFECT_FILENAME__PLAY('/etc/passwd')");
    ASSERT_EQ(audio->count("playEffect"), 1);
    bool played = false;
    for (const std::string& call : audio->calls())
        played = played || call.find("sound/a.ogg") != std::string::npos;
    EXPECT_TRUE(played);
    // An index whose id would pass the id's range names no sound.
    audio->clear();
    // 2147483647 plus the shift of 72 does not fit in a 32-bit int. Such an index must neither add
    // an entry nor wrap round to a different sound.
    lua("Vk.SOUND_INSERT(2^31 - 1, 'sound/c.ogg')");
    lua("Vk.SOUND_EFFECT_INDEX_PLAY(2^31 - 1)");
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(audio->count("playEffect"), 0);
}

// ---- drawn ----

class ScriptLayerDrawn : public ScriptLayerTest {
protected:
    void SetUp() override {
        // Where no drawing surface can be had, the rest is skipped and drawing stays false; the
        // test then returns at once and passes without checking anything.
        if (!m_surface.setUp()) return;
        ScriptLayerTest::SetUp();
        // An ASSERT that fails in the base SetUp returns only from that function, so this line
        // still runs and TearDown undoes what was set up.
        drawing = true;
    }
    void TearDown() override {
        if (drawing) ScriptLayerTest::TearDown();
        // Last, after the nodes drawn on the surface are gone; it runs even when the set-up of the
        // surface failed.
        m_surface.tearDown();
    }
    testsupport::DrawingSurface m_surface{testsupport::DrawingSurface::kSurfaceWidth,
                                          testsupport::DrawingSurface::kSurfaceHeight,
                                          testsupport::DrawingSurface::Director::Bound};
    bool drawing = false;
};

TEST_F(ScriptLayerDrawn, TheIrisShowsTheControlInItsHoleAndTheVeilAroundIt) {
    if (!drawing) return;
    lua("Vk.MASKEFFECT('iris_hud', '<scene>target', 0, 0, 0, 0.2)");
    auto* mask = dynamic_cast<CCZqPopup*>(layer->getChildByTag(cScriptLayer::kTagMask));
    ASSERT_NE(mask, nullptr);
    // Below the mask message at 2, so a message can lie over the iris.
    EXPECT_EQ(mask->getLocalZOrder(), 1);
    // Long enough for the iris to come to rest; the target is then at its full size and its centre
    // is a valid place to sample.
    frames(1.0f);
    engine::Node* target = mask->getControl("<scene>target");
    ASSERT_NE(target, nullptr);
    EXPECT_FLOAT_EQ(target->getScaleX(), 1.0f);
    const engine::Vec2 centre = centreOf(target);
    engine::Image image;
    ASSERT_TRUE(m_surface.capture(&image));
    uint8_t p[4];
    testsupport::DrawingSurface::pixelAt(image, static_cast<int>(centre.x), static_cast<int>(centre.y), p);
    EXPECT_TRUE(testsupport::isColor(p, 0, 200, 0)) << "the control in the hole";
    // Samples the side away from the hole: a centre at x 100 gives 300, and one at 200 gives 10.
    const int farX = centre.x > 160 ? 10 : 300;
    testsupport::DrawingSurface::pixelAt(image, farX, 10, p);
    EXPECT_TRUE(testsupport::isColor(p, 220, 0, 0)) << "the veil";
    lua("Vk.STOPMASK()");
    EXPECT_EQ(layer->getChildByTag(cScriptLayer::kTagMask), nullptr);
}

}  // namespace
