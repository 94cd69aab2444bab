// The script layer as a player meets it over a screen: the guide balloon, mask messages and the
// taps they let through or keep, the skip button, and the out-of-game layer leaving its scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "model/Account/cGlobal.h"
#include "engine/EventDispatcher.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "model/CLocalizeManager.h"
#include "model/cPopUpManager.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptLayer.h"
#include "screens/Script/cScriptSystem.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "ui/Text/cStringTable.h"
#include "ui/CCZqResizablePopupEx.h"
#include "support/LayerLinks.h"
#include "support/SourcePaths.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// What lies below the script layer: counts the touches that reach it.
class Below : public CCZqLayer {
public:
    static Below* make() {
        auto* layer = new Below;
        layer->init();
        layer->autorelease();
        layer->setTouchEnabled(true);
        return layer;
    }
    bool onTouchBegan(engine::Touch*, engine::Event*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

class ScriptLayerChecks : public ::testing::Test {
protected:
    void SetUp() override {
        cGlobal::sharedClass();  // as the start-up makes it, before the script manager
        director = engine::Director::getInstance();
        ZqFileUtils::AddSearchPath(testsupport::fixturePath("/scriptlayer"));
        ZqFileUtils::ClearSearchPath();
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        host = new cSceneBase(SCENE_LOBBY);
        host->init();
        host->autorelease();
        stage = cSceneBase::wrapInScene(host, SCENE_LOBBY);
        ASSERT_NE(stage, nullptr);
        director->runWithScene(stage);
        director->mainLoop(0);
        cSceneManager::sharedClass()->AddScene(host);
        cSceneManager::sharedClass()->setCurScene(host);
        system = CScriptMgr::sharedClass()->getScriptSystem();
        below = Below::make();
        host->addChild(below, 0);
        layer = cScriptLayer::node();
        ASSERT_NE(layer, nullptr);
        host->addChild(layer, 10);
        director->mainLoop(0);
    }
    void TearDown() override {
        cSceneManager::sharedClass()->setCurScene(nullptr);
        if (host) host->removeFromParentAndCleanup(true);
        CScriptMgr::purgeSharedClass();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    void step(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) director->mainLoop(0.05f);
    }
    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    void tap(engine::Vec2 at) {
        const float height = director->getWinSize().height;
        director->getEventDispatcher()->touchBegan(1, at.x, height - at.y);
        director->getEventDispatcher()->touchEnded(1, at.x, height - at.y);
    }
    CCZqPopupEx* message() const { return dynamic_cast<CCZqPopupEx*>(layer->getChildByTag(cScriptLayer::kTagMaskMessage)); }
    int childrenThatAre(const engine::Node* node) const {
        int n = 0;
        for (engine::Node* child : layer->getChildren())
            if (child == node) ++n;
        return n;
    }
    engine::LayerColor* dim() const {
        for (engine::Node* child : layer->getChildren())
            if (auto* colour = dynamic_cast<engine::LayerColor*>(child)) return colour;
        return nullptr;
    }

    engine::Director* director = nullptr;
    cSceneBase* host = nullptr;
    engine::Scene* stage = nullptr;
    cScriptSystem* system = nullptr;
    Below* below = nullptr;
    cScriptLayer* layer = nullptr;
    testsupport::LayerLinks links;
};

// The default balloon follows the locale; a second start of the same balloon shows the cached
// one once, not two copies.
TEST_F(ScriptLayerChecks, TheDefaultBalloonFollowsTheLocaleAndIsShownOnce) {
    CLocalizeManager* locale = CLocalizeManager::sharedClass();
    const std::string before = locale->GetLocale();
    const struct {
        const char* code;
        const char* balloon;
    } cases[] = {{"ar", "guide_right"}, {"en", "guide_left"}, {"tr", "guide_left"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        locale->SetLocale(c.code);
        ZqFileUtils::AddSearchPath(testsupport::fixturePath("/scriptlayer"));  // the locale moved the content roots
        ZqFileUtils::ClearSearchPath();
        layer->StartMessage("");
        layer->StartMessage("");
        ASSERT_NE(layer->getUIResizable(), nullptr);
        EXPECT_EQ(childrenThatAre(layer->getUIResizable()), 1);
        EXPECT_EQ(layer->getChildByTag(cScriptLayer::kTagGuide), layer->createGuide(cScriptLayer::kGuideFile, c.balloon));
        EXPECT_EQ(layer->getUIResizable(), layer->createGuide(cScriptLayer::kGuideFile, c.balloon));
    }
    locale->SetLocale(before.c_str());
}

// The balloon's ok button shows only once the text is done; pressing it tells the scripted match
// the player touched and hides the button again.
TEST_F(ScriptLayerChecks, TheBalloonsOkButtonReportsTheTouch) {
    layer->StartMessage("guide_left");
    CCZqResizablePopupEx* balloon = layer->getUIResizable();
    ASSERT_NE(balloon, nullptr);
    engine::Node* ok = balloon->getControl("<btn>ok");
    ASSERT_NE(ok, nullptr);
    layer->SetMessage("Roll the dice", false);
    EXPECT_FALSE(ok->isVisible());
    layer->SetMessage("Roll the dice", true);
    EXPECT_TRUE(ok->isVisible());
    step(0.5f);
    system->setWaitState(cScriptSystem::kWaitMessage);  // the scripted match types the message
    system->setTouch(false);
    EXPECT_TRUE(balloon->sendCommand("<btn>ok"));
    EXPECT_TRUE(system->getTouch());
    EXPECT_FALSE(ok->isVisible());
}

// A mask message lets taps through while its highlight scales in; then a plain one keeps the tap
// from the screen and goes, and one with a touch area goes only on a tap inside the area, which
// the screen below also gets.
TEST_F(ScriptLayerChecks, MaskMessagesFilterTaps) {
    layer->MaskMessage("mask_plain", "<scene>target", "Tap here", 0.5f);
    ASSERT_NE(message(), nullptr);
    EXPECT_FALSE(layer->getMaskRemoved());
    engine::Node* info = message()->getControl("<text>info");
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->isVisible());
    const engine::Vec2 target = centreOf(message()->getControl("<scene>target"));
    tap(target);
    EXPECT_EQ(below->touches, 1);
    EXPECT_NE(message(), nullptr);
    step(1.2f);
    EXPECT_TRUE(info->isVisible());
    tap(engine::Vec2(600, 50));
    EXPECT_EQ(below->touches, 1);
    EXPECT_EQ(message(), nullptr);
    EXPECT_TRUE(layer->getMaskRemoved());

    layer->MaskMessage("mask_area", "<scene>target", "Tap the area", 0.2f);
    step(0.6f);
    ASSERT_NE(message(), nullptr);
    engine::Node* area = message()->getControl("<layer>touchArea");
    ASSERT_NE(area, nullptr);
    tap(engine::Vec2(600, 50));
    EXPECT_EQ(below->touches, 2);
    EXPECT_NE(message(), nullptr);
    tap(area->convertToWorldSpace(engine::Vec2(2, 2)));
    EXPECT_EQ(below->touches, 3);
    EXPECT_EQ(message(), nullptr);
    EXPECT_TRUE(layer->getMaskRemoved());
}

// A timed mask message removed by a tap takes its timer with it: the next message stays up.
// Removing without a message still marks the mask removed.
TEST_F(ScriptLayerChecks, ATimedMaskMessageTappedAwayStopsItsTimer) {
    layer->RemoveMaskMessage();
    EXPECT_TRUE(layer->getMaskRemoved());
    layer->MaskTimeMessage("mask_plain", "<scene>target", "Wait", 0.2f, 2.0f);
    step(0.6f);
    tap(engine::Vec2(600, 50));
    ASSERT_EQ(message(), nullptr);
    layer->MaskMessage("mask_plain", "<scene>target", "Next", 0.2f);
    step(3.0f);
    EXPECT_NE(message(), nullptr);
    EXPECT_FALSE(layer->getMaskRemoved());
}

// With the skip button up, a tap on it passes the mask message's filter (the message stays); a
// tap elsewhere is kept and dismisses the message.
TEST_F(ScriptLayerChecks, TheSkipButtonPassesTheMaskFilter) {
    auto* skip = dynamic_cast<CCZqUILayer*>(layer->ShowSkipBtn());
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(layer->ShowSkipBtn(), skip);
    engine::Node* button = skip->getControl("<btn>skip");
    ASSERT_NE(button, nullptr);
    layer->MaskMessage("mask_plain", "<scene>target", "Tap", 0.2f);
    step(0.6f);
    tap(centreOf(button));
    EXPECT_NE(message(), nullptr);
    tap(engine::Vec2(600, 50));
    EXPECT_EQ(message(), nullptr);
    EXPECT_EQ(below->touches, 0);
}

// The out-of-game layer dims the screen under its balloon, and when it leaves its scene the
// scripted match forgets it.
TEST_F(ScriptLayerChecks, TheOutOfGameLayerDimsAndIsForgottenWhenItLeaves) {
    CScriptMgr::sharedClass()->SetUseOutGameScript(true);
    auto* outGame = dynamic_cast<cScriptLayer*>(system->getOutGameScriptLayer());
    ASSERT_NE(outGame, nullptr);
    host->addChild(outGame, 1024, 587);
    director->mainLoop(0);
    engine::LayerColor* shade = nullptr;
    for (engine::Node* child : outGame->getChildren())
        if (auto* colour = dynamic_cast<engine::LayerColor*>(child)) shade = colour;
    ASSERT_NE(shade, nullptr);
    EXPECT_FALSE(shade->isVisible());
    outGame->StartMessage("");
    EXPECT_TRUE(shade->isVisible());
    outGame->EndMessage();
    EXPECT_FALSE(shade->isVisible());
    outGame->StartMessage("");
    host->removeChildByTag(587, true);
    EXPECT_EQ(system->getOutGameScriptLayer(), nullptr);
    ASSERT_NE(dim(), nullptr);
    EXPECT_FALSE(dim()->isVisible());
}

// A UI animation's ok and exit buttons report button 100 to the script: as held while the popup
// hold is off, as a click while it is on; its text control takes a text-table text.
TEST_F(ScriptLayerChecks, UIAnimationButtonsReportToTheScript) {
    cStringTable::sharedClass()->setEntries({{"to_card", "Your card"}});
    cPopUpManager* popups = cPopUpManager::sharedClass();
    layer->UIAnimationWithNum(4, "tuto_ui.zqspr", "card", engine::Vec2(100, 100), false, false);
    auto* numbered = dynamic_cast<CCZqUILayer*>(popups->getInstantPopupByTag(1914 + 4));
    ASSERT_NE(numbered, nullptr);
    layer->UIAnimationSetText(4, "<text>title", "to_card");
    CCZqFont* title = numbered->getControlAsCCZqFont("<text>title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getText().str(), "Your card");

    layer->UIAnimation("tuto_ui.zqspr", "card", engine::Vec2(200, 100), false);
    auto* popup = dynamic_cast<CCZqUILayer*>(popups->getInstantPopupByTag(cScriptLayer::kTagUIAnimation));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getPosition(), engine::Vec2(200, 100));
    for (bool hold : {false, true}) {
        SCOPED_TRACE(hold);
        system->setButtonClick(-1, false);
        system->setPopupHold(hold);
        EXPECT_TRUE(popup->sendCommand("<btn>ok"));
        EXPECT_EQ(system->getButtonClick(!hold), 100);
        EXPECT_EQ(system->getButtonClick(hold), -1);
    }
    system->setPopupHold(false);
    layer->StopUIAnimation();
    step(0.2f);
    EXPECT_EQ(popups->getInstantPopupByTag(cScriptLayer::kTagUIAnimation), nullptr);
    EXPECT_NE(popups->getInstantPopupByTag(1914 + 4), nullptr);
}

}  // namespace
