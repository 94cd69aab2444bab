// The terms consent that the login scene asks for before the first sign-in on a device: two
// native web views on the Java side, and the connection once both pages are accepted.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Util/Data/DataTestSupport.h"
#include "client/cNet.h"
#include "screens/Login/cLoginScene.h"
#include "screens/Patch/KaroPatchManager.h"
#include "screens/Platform/cVkWebView.h"
#include "screens/Popup/cPolicyPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "model/CLocalizeManager.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqPopupEx.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "host/JavaSide.h"
#include "host/JavaStaticCalls.h"
#include "support/LayerLinks.h"
#include "support/SceneTransition.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

namespace {

constexpr const char* kTerms = "https://terms.invalid/tos";
constexpr const char* kPrivacy = "https://privacy.invalid/policy";

// The web view's refusal lines in a log.
int refusals(const std::string& log) {
    int n = 0;
    for (std::size_t at = log.find("cVkWebView"); at != std::string::npos; at = log.find("cVkWebView", at + 1)) ++n;
    return n;
}

class LoginConsent : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance();
        host::JavaStaticCalls::reset();
        host::JavaSide::reset();
        side = host::JavaSide::instance();
        // The consent page of the start-up layouts; the loading screen of the login layouts.
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/startup"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/login"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::ClearSearchPath();
        m_savedWritable = engine::FileUtils::getInstance()->getWritablePath();
        engine::FileUtils::getInstance()->setWritablePath(m_dir.path());
        engine::UserDefault::destroyInstance();
        scenes = cSceneManager::sharedClass();
        scenes->Init();
        scenes->RestoreScene(SCENE_NONE);
    }
    void TearDown() override {
        CLocalizeManager::sharedClass()->setURL(3, nullptr);
        CLocalizeManager::sharedClass()->setURL(4, nullptr);
        // The scene's start asked the patch manager to clear left-over data on a job thread.
        KaroPatchManager::getInstance()->release();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        engine::UserDefault::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath(m_savedWritable);
        host::JavaStaticCalls::reset();
        host::JavaSide::reset();
    }
    // The login scene started as the patch scene leaves it, with these page addresses.
    void startLogin(const char* terms, const char* privacy) {
        CLocalizeManager::sharedClass()->setURL(3, terms);
        CLocalizeManager::sharedClass()->setURL(4, privacy);
        scenes->ChangeScene(SCENE_LOGIN);
        testsupport::finishSceneTransition();
        login = dynamic_cast<cLoginScene*>(scenes->GetSceneBase(SCENE_LOGIN));
        ASSERT_NE(login, nullptr);
        ASSERT_EQ(scenes->getCurSceneID(), SCENE_LOGIN);
    }
    cPolicyPopup* policy() const {
        return login ? dynamic_cast<cPolicyPopup*>(login->getChildByTag(cLoginScene::kTagPolicyPopup)) : nullptr;
    }
    // Presses a button of the consent page as a touch on it would.
    void press(const char* name) {
        CCZqMenuItemSprite* button = policy()->getUILayer()->getControlAsCCZqMenuItemSprite(name);
        ASSERT_NE(button, nullptr) << name;
        button->activate();
    }
    // The screen rectangle (top-left corner, size) of a layer of the consent page.
    host::JavaSide::WebView screenBox(const char* layer) const {
        engine::Node* holder = policy()->getUILayer()->getControl(layer);
        host::JavaSide::WebView box;
        if (!holder) return box;
        engine::Director* director = engine::Director::getInstance();
        const engine::Size size = holder->getContentSize();
        const engine::Vec2 low = director->convertToUI(holder->convertToWorldSpace(engine::Vec2(0, 0)));
        const engine::Vec2 high = director->convertToUI(holder->convertToWorldSpace(engine::Vec2(size.width, size.height)));
        box.x = static_cast<int>(low.x);
        box.y = static_cast<int>(high.y);
        box.width = static_cast<int>(high.x - low.x);
        box.height = static_cast<int>(low.y - high.y);
        return box;
    }

    host::JavaSide* side = nullptr;
    cSceneManager* scenes = nullptr;
    cLoginScene* login = nullptr;
    testsupport::TempDir m_dir;
    std::string m_savedWritable;
    testsupport::LayerLinks m_links;
};

TEST_F(LoginConsent, TheFirstLoginShowsBothPagesAndOkOnBothAcceptedSignsIn) {
    startLogin(kTerms, kPrivacy);
    for (int i = 0; i < 3; ++i) engine::Director::getInstance()->mainLoop(0.25f);  // the page as it settles
    cPolicyPopup* consent = policy();
    ASSERT_NE(consent, nullptr);
    // Started for a fresh login: the sign-in waits for the consent and follows its OK (below).
    EXPECT_NE(login->getConnectState(), CONNECTING_STATE_SIGN_IN);

    // Each page in its own Java-side view over its layer of the page.
    struct Page {
        int id;
        const char* layer;
        const char* url;
    };
    for (const Page& page : {Page{0, "<layer>notice1", kTerms}, Page{1, "<layer>notice2", kPrivacy}}) {
        SCOPED_TRACE(page.layer);
        const host::JavaSide::WebView shown = side->getWebView(page.id);
        const host::JavaSide::WebView box = screenBox(page.layer);
        EXPECT_TRUE(shown.open);
        EXPECT_EQ(shown.url, page.url);
        EXPECT_GT(box.width, 0);
        EXPECT_EQ(shown.x, box.x);
        EXPECT_EQ(shown.y, box.y);
        EXPECT_EQ(shown.width, box.width);
        EXPECT_EQ(shown.height, box.height);
    }

    // The page has the terms check only, so the privacy page counts as accepted; OK waits for
    // the terms.
    press("<btn>ok");
    EXPECT_EQ(policy(), consent);
    EXPECT_TRUE(side->getWebView(0).open);
    press("<btn>check1");
    press("<btn>ok");
    EXPECT_EQ(policy(), nullptr);
    EXPECT_FALSE(side->getWebView(0).open);
    EXPECT_FALSE(side->getWebView(1).open);
    EXPECT_EQ(host::JavaStaticCalls::instance()->callsOf("CloseWebView").size(), 2u);
    EXPECT_EQ(login->getConnectState(), CONNECTING_STATE_SIGN_IN);

    // Accepted once on this device: the next start signs in at once.
    host::JavaStaticCalls::instance()->clearCalls();
    login->OnStartScene();
    EXPECT_EQ(policy(), nullptr);
    EXPECT_TRUE(host::JavaStaticCalls::instance()->callsOf("ShowWebView").empty());
    EXPECT_EQ(login->getConnectState(), CONNECTING_STATE_SIGN_IN);
}

TEST_F(LoginConsent, ALostConnectionClosesThePagesAndTheConsentStillGoesOn) {
    startLogin(kTerms, kPrivacy);
    ASSERT_NE(policy(), nullptr);
    ASSERT_TRUE(side->getWebView(0).open);
    // The lost-connection notice takes every web view out of the scene.
    cNet::sharedClass()->ShowMessageBoxDisconnect(0, 0, "", "");
    EXPECT_FALSE(side->getWebView(0).open);
    EXPECT_FALSE(side->getWebView(1).open);
    ASSERT_NE(policy(), nullptr);
    EXPECT_EQ(policy()->getWebView(0)->getParent(), nullptr);
    // The consent itself still answers; its pages are let go without a second close.
    host::JavaStaticCalls::instance()->clearCalls();
    press("<btn>check1");
    press("<btn>ok");
    EXPECT_EQ(policy(), nullptr);
    EXPECT_TRUE(host::JavaStaticCalls::instance()->callsOf("CloseWebView").empty());
    EXPECT_EQ(login->getConnectState(), CONNECTING_STATE_SIGN_IN);
}

TEST_F(LoginConsent, WithoutATermsAddressTheLoginSignsInAtOnce) {
    startLogin("", kPrivacy);
    EXPECT_EQ(policy(), nullptr);
    EXPECT_TRUE(host::JavaStaticCalls::instance()->callsOf("ShowWebView").empty());
    EXPECT_EQ(login->getConnectState(), CONNECTING_STATE_SIGN_IN);
}

TEST_F(LoginConsent, APageThatIsNotAWebAddressIsNotOpened) {
    startLogin(kTerms, kPrivacy);
    for (const char* bad : {"javascript:alert(1)", "file:///data/data/app/shared_prefs/a.xml", "intent://x#Intent;end",
                            "data:text/html,<b>x</b>", " https://lead.invalid/"}) {
        SCOPED_TRACE(bad);
        // The scene shown again (as after a logout) with the new terms address.
        login->OnEndScene();
        host::JavaSide::reset();
        side = host::JavaSide::instance();
        CLocalizeManager::sharedClass()->setURL(3, bad);
        engine::ScopedLogCapture log;
        login->OnStartScene();
        ASSERT_NE(policy(), nullptr);
        EXPECT_FALSE(side->getWebView(0).open);
        EXPECT_FALSE(policy()->getWebView(0)->isOpen());
        EXPECT_EQ(policy()->getWebView(0)->getURL(), "");
        EXPECT_EQ(refusals(log.text()), 1) << log.text();
        EXPECT_EQ(log.text().find(bad), std::string::npos) << log.text();  // the address itself is not logged
        EXPECT_TRUE(side->getWebView(1).open);  // the other page opens
        EXPECT_EQ(side->getWebView(1).url, kPrivacy);
    }
    // Leaving the scene closes the page that did open.
    login->OnEndScene();
    EXPECT_FALSE(side->getWebView(1).open);
}

}  // namespace
