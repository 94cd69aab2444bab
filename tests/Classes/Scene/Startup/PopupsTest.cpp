// The web-view, language, consent, notice and options popups.
#include <fstream>
#include <sstream>
#include <string>

#include "screens/Platform/cVkWebView.h"
#include "screens/Lobby/cLobbyCornerButtons.h"
#include "screens/Option/cOptionPopupEx.h"
#include "screens/Popup/cLangSelectPopup.h"
#include "screens/Popup/cPolicyPopup.h"
#include "screens/Popup/cWebViewPopup.h"
#include "StartupFixture.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/CLocalizeManager.h"
#include "model/cOption.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqResizablePopup.h"
#include "ui/CCZqWebViewLayer.h"
#include "ui/cLayout.h"
#include "model/Social/cSNSManager.h"
#include "support/ScopedRestore.h"

namespace {

using startuptest::StartupTest;

// Exercises the popups by handing them the command names their buttons carry, then looks at what
// changed around them. The results are read from the popup manager's tags, the shared cGlobal and
// CLocalizeManager, the saved user settings, and the Java calls recorded by the host. Most popups
// are created through their own factory functions; the policy and notice popups must then be added
// to the current scene by the test. OptionPopupTest adds a ready options popup, and the last test
// covers the lobby menu that opens the same popup.
TEST_F(StartupTest, ASecondWebViewPopupClosesTheFirst) {
    EXPECT_EQ(cWebViewPopup::ShowWebViewPopup(ZqString(""), WV_TITLE_1), nullptr);  // an empty address shows nothing
    cWebViewPopup* first = cWebViewPopup::ShowWebViewPopup(ZqString("https://one.invalid/"), WV_TITLE_1);
    ASSERT_NE(first, nullptr);
    // Keeps the first popup alive after the second one replaces it, so its parent can still be
    // read; the release below balances this.
    first->retain();
    EXPECT_EQ(popups->getInstantPopupByTag(cWebViewPopup::kDefaultTag), first);
    EXPECT_EQ(cGlobal::sharedClass()->getWebView(), first);
    EXPECT_FALSE(first->getControl("<btn>back")->isVisible());
    ASSERT_NE(first->getWebViewLayer(), nullptr);
    EXPECT_EQ(first->getWebViewLayer()->getStoredURL(), "https://one.invalid/");

    // Showing the second popup takes the first off its parent at once, without a frame in between,
    // and moves both the default tag and the global web view pointer to the new one.
    cWebViewPopup* second = cWebViewPopup::ShowWebViewPopup(ZqString("https://two.invalid/"), 999, WV_TITLE_2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(popups->getInstantPopupByTag(cWebViewPopup::kDefaultTag), second);
    EXPECT_EQ(cGlobal::sharedClass()->getWebView(), second);
    first->release();

    // The back button starts hidden and appears after this update.
    second->UpdateWebViewPopup(false);
    EXPECT_TRUE(second->getControl("<btn>back")->isVisible());
    char close[] = "<btn>close";
    second->OnCommand(second, close);
    // Closing must also clear the global pointer, or it would be left pointing at a closed popup.
    EXPECT_EQ(cGlobal::sharedClass()->getWebView(), nullptr);
    EXPECT_FALSE(popups->getIsInstantPopupByTag(cWebViewPopup::kDefaultTag));
}

TEST_F(StartupTest, OnlyWebAddressesReachTheSystemBrowser) {
    // The address is stored as given; the check happens when the page is shown. A refused address
    // still yields a popup, but no UrlLink call.
    CLocalizeManager::sharedClass()->setURL(2, "javascript:alert(1)");
    // The scheme is matched without regard to case, and the address is passed on with its capitals
    // unchanged. The recorded call shows that ShowWebViewPopup(2) reads URL 5.
    CLocalizeManager::sharedClass()->setURL(5, "HTTPS://page.invalid/x");
    ASSERT_NE(cWebViewPopup::ShowWebViewPopup(1), nullptr);
    EXPECT_TRUE(host::JavaStaticCalls::instance()->callsOf("UrlLink").empty());
    ASSERT_NE(cWebViewPopup::ShowWebViewPopup(2), nullptr);
    auto calls = host::JavaStaticCalls::instance()->callsOf("UrlLink");
    // The calls are not cleared between the two popups, so a count of one also confirms that the
    // first added none.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[0], "HTTPS://page.invalid/x");
}

TEST_F(StartupTest, OkOnTheCurrentLanguageOnlyCloses) {
    const std::string current = CLocalizeManager::sharedClass()->GetLocale();
    cLangSelectPopup* popup = cLangSelectPopup::ShowLangSelectPopup();
    ASSERT_NE(popup, nullptr);
    char ok[] = "<btn>okBtn";
    // Nothing was picked, so the selection is still the current locale and OK has nothing to
    // restart for.
    popup->OnCommand(popup, ok);
    EXPECT_FALSE(popups->getIsInstantPopupByTag(cLangSelectPopup::kRestartBoxTag)) << "the current language is selected";

    cLangSelectPopup* again = cLangSelectPopup::ShowLangSelectPopup();
    ASSERT_NE(again, nullptr);
    char other[] = "<btn>lang_flag_tr";
    again->OnCommand(again, other);
    // If the fixture's locale were "tr", picking it would be no change and the restart box would
    // rightly not appear.
    ASSERT_NE(current, "tr") << "the fixture's locale is another one";
    again->OnCommand(again, ok);
    EXPECT_TRUE(popups->getIsInstantPopupByTag(cLangSelectPopup::kRestartBoxTag)) << "another language asks for the restart";
}

TEST_F(StartupTest, LanguageCodesFromButtonsArePlainLocaleCodesOnly) {
    // Letters and an underscore pass, up to eight characters: "abcdefgh" is accepted and
    // "abcdefghi", with nine, is not. Digits, dots, slashes, spaces and the empty code are
    // refused.
    struct Case {
        const char* code;
        bool plain;
    } cases[] = {{"en", true}, {"pt_BR", true}, {"abcdefgh", true}, {"abcdefghi", false}, {"../x", false},
                 {"en/..", false}, {"e n", false}, {"", false}, {"tr1", false}};
    for (const Case& c : cases) EXPECT_EQ(cLangSelectPopup::isPlainLocaleCode(c.code), c.plain) << c.code;
    cLangSelectPopup* popup = cLangSelectPopup::ShowLangSelectPopup();
    ASSERT_NE(popup, nullptr);
    // The language code is whatever follows "<btn>lang_flag_" in the command, here "../../etc". A
    // refused code leaves the selection alone, so the OK below acts as it does for the current
    // language.
    char bad[] = "<btn>lang_flag_../../etc";
    popup->OnCommand(popup, bad);
    char ok[] = "<btn>okBtn";
    popup->OnCommand(popup, ok);
    EXPECT_FALSE(popups->getIsInstantPopupByTag(cLangSelectPopup::kRestartBoxTag)) << "the current language stays selected";
}

TEST_F(StartupTest, ConsentCountsAPageWithoutACheckMarkAsAccepted) {
    cPolicyPopup* policy = cPolicyPopup::createPolicyPopup();
    ASSERT_NE(policy, nullptr);
    // The layout has the terms check mark only: OK waits for it, the privacy page counts as accepted.
    ASSERT_NE(policy->getUILayer(), nullptr);
    CCZqMenuItemSprite* okButton = policy->getUILayer()->getControlAsCCZqMenuItemSprite("<btn>ok");
    ASSERT_NE(okButton, nullptr);
    EXPECT_FALSE(okButton->isEnabled());
    scenes->getCurScene()->addChild(policy);
    // Each page opens in its own Java-side view: the terms in view 0, the privacy policy in 1.
    testsupport::AtScopeEnd pages([] {
        // The localize manager is shared by the tests, so the two addresses set below are taken
        // back when the scope ends, even if an ASSERT leaves the test early.
        CLocalizeManager::sharedClass()->setURL(3, nullptr);
        CLocalizeManager::sharedClass()->setURL(4, nullptr);
    });
    CLocalizeManager::sharedClass()->setURL(3, "https://terms.invalid/");
    CLocalizeManager::sharedClass()->setURL(4, "https://privacy.invalid/");
    // Drops calls recorded while the popup was created, so the two loads counted below come from
    // StartWebView.
    host::JavaStaticCalls::instance()->clearCalls();
    policy->StartWebView(2);
    ASSERT_NE(policy->getWebView(0), nullptr);
    const auto loads = host::JavaStaticCalls::instance()->callsOf("UpdateWebView");
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0].args, (std::vector<std::string>{"0", "https://terms.invalid/"}));
    EXPECT_EQ(loads[1].args, (std::vector<std::string>{"1", "https://privacy.invalid/"}));

    // OK with only the privacy page accepted does nothing.
    char ok[] = "<btn>ok";
    // The command goes straight to the popup, past the disabled button, so the handler itself has
    // to refuse.
    policy->OnCommand(policy, ok);
    EXPECT_NE(policy->getParent(), nullptr);
    char check[] = "<btn>check1";
    policy->OnCommand(policy, check);
    EXPECT_TRUE(okButton->isEnabled());
    // OK removes the popup from its parent, which may hold the last reference; the retain keeps it
    // valid for the two checks that follow.
    policy->retain();
    policy->OnCommand(policy, ok);
    EXPECT_EQ(policy->getParent(), nullptr);
    EXPECT_EQ(policy->getWebView(0), nullptr);
    policy->release();
}

// The opposite half of the consent rule: page 0, the terms, is accepted and page 1, the privacy
// policy, is not. The marks are set directly because the layout has no privacy check to press.
TEST_F(StartupTest, TheTermsOnlyAcceptedDoesNotContinue) {
    cPolicyPopup* policy = cPolicyPopup::createPolicyPopup();
    ASSERT_NE(policy, nullptr);
    scenes->getCurScene()->addChild(policy);
    policy->setCheck(0, true);
    policy->setCheck(1, false);
    char ok[] = "<btn>ok";
    policy->OnCommand(policy, ok);
    EXPECT_NE(policy->getParent(), nullptr);
}

TEST_F(StartupTest, ADailyNoticeStaysHiddenForADayAfterItsCheck) {
    // The clock lambda reads this variable by reference, so adding to it moves the device time.
    // The guard below is declared later and so is destroyed first, which removes the clock before
    // the variable goes.
    int64_t now = 1700000000;
    testsupport::AtScopeEnd clock([] { cGlobal::sharedClass()->setDeviceClock(nullptr); });
    cGlobal::sharedClass()->setDeviceClock([&now] { return now; });
    cNoticePopup* notice = cNoticePopup::createNoticePopup("https://n.invalid/", "daily_key", 1, 5);
    ASSERT_NE(notice, nullptr);
    scenes->getCurScene()->addChild(notice);
    // The command is named check1, while the mark it reveals is a separate control, check_ok1.
    char check[] = "<_btn>check1";
    notice->OnCommand(notice, check);
    ASSERT_NE(notice->getUILayer(), nullptr);
    engine::Node* mark = notice->getUILayer()->getControl("<_btn>check_ok1");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());  // the check shows set
    char close[] = "<btn>close";
    notice->OnCommand(notice, close);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("daily_key"), "1700000000");

    // The notice is hidden up to and including 86400 seconds after the saved time. Saved at
    // 1700000000, it stays hidden at 1700086400 and shows again at 1700086401.
    now += 86400;
    EXPECT_EQ(cNoticePopup::createNoticePopup("https://n.invalid/", "daily_key", 1, 5), nullptr);
    now += 1;
    cNoticePopup* shown = cNoticePopup::createNoticePopup("https://n.invalid/", "daily_key", 1, 5);
    ASSERT_NE(shown, nullptr);
    // Creating a notice that is due empties the saved time, so the next showing depends on whether
    // this one is checked before closing.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("daily_key"), "");
    // Closing without the check saves nothing, so it shows again next time.
    scenes->getCurScene()->addChild(shown);
    shown->OnCommand(shown, close);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("daily_key"), "");
    EXPECT_NE(cNoticePopup::createNoticePopup("https://n.invalid/", "daily_key", 1, 5), nullptr);
}

// Builds the options popup directly with node() and InitOption() and puts it under the scene
// manager's option tag. The helpers read button states from the popup's content layer and feed
// commands to its handler.
class OptionPopupTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // The texts' font under the name the game's default font file has, so the tooltip's body
        // is drawn and measured.
        std::ifstream font(testsupport::fixturePath("/fonts/DejaVuSans.ttf"), std::ios::binary);
        std::ostringstream bytes;
        bytes << font.rdbuf();
        // The base SetUp has already made this temporary folder a search path, so the font is
        // found there by its default name.
        ASSERT_TRUE(m_dir.write(std::string("font/") + CLocalizeManager::kDefaultFontFile, bytes.str()));
        USERINFO user{};
        // Set before InitOption() so the popup comes up with the second picture as the current
        // one.
        user.nMyPic = 1;
        cGlobal::sharedClass()->SetMyPlayerInfo(&user);
        popup = cOptionPopupEx::node();
        ASSERT_TRUE(popup->InitOption());
        popups->instantPopupCurSceneAddChild(popup, cSceneManager::kOptionPopupTag, true);
    }
    void TearDown() override {
        // The director outlives the test and the sleep buttons change its interval, so a fixed 60
        // frames a second is put back here.
        engine::Director::getInstance()->setAnimationInterval(1.0f / 60.0f);
        StartupTest::TearDown();
    }
    // Puts the static screen option back when the fixture is destroyed, since the letterbox test
    // overwrites it.
    testsupport::ScopedRestore<int> savedScreenOption{cLayout::ScreenOption};
    // Gives false for a missing content layer or control as well as for a disabled button.
    bool enabled(const char* name) const {
        auto* content = dynamic_cast<CCZqUILayer*>(popup->getpContent());
        CCZqMenuItemSprite* item = content ? content->getControlAsCCZqMenuItemSprite(name) : nullptr;
        return item && item->isEnabled();
    }
    // Calls the handler without going through the button, so a command arrives even when its
    // button is disabled. The name is copied because OnCommand is given a writable buffer.
    void press(const char* name) {
        std::string command = name;
        popup->OnCommand(popup, &command[0]);
    }
    // The text of the tooltip shown over the option popup (empty when none is shown).
    std::string toolTipText() const {
        auto* tip = dynamic_cast<CCZqResizablePopup*>(popups->getInstantPopupByTag(cOptionPopupEx::kToolTipTag));
        CCZqFont* body = tip ? tip->getBodyTextControl() : nullptr;
        return body ? body->getText().c_str() : std::string();
    }
    cOptionPopupEx* popup = nullptr;
};

TEST_F(OptionPopupTest, SleepModeSetsTheFrameIntervalAndIsSaved) {
    ASSERT_NE(popup->getpContent(), nullptr);
    EXPECT_TRUE(enabled("<btn>sleepOn"));
    press("<btn>sleepOn");
    EXPECT_FLOAT_EQ(engine::Director::getInstance()->getAnimationInterval(), 1.0f / 30.0f);
    EXPECT_TRUE(cGlobal::sharedClass()->getOption()->getSleepMode());
    EXPECT_FALSE(enabled("<btn>sleepOn"));
    EXPECT_TRUE(enabled("<btn>sleepOff"));
    // The fixture's string table entries name just gs1056, and the tip's text comes out as its
    // key.
    EXPECT_EQ(toolTipText(), "s2049") << "the sleep tip";
    press("<btn>sleepOff");
    // Leaving sleep mode sets 0.02, which is 50 frames a second, and not the 1/60 that TearDown
    // restores.
    EXPECT_FLOAT_EQ(engine::Director::getInstance()->getAnimationInterval(), 0.02f);
    EXPECT_FALSE(cGlobal::sharedClass()->getOption()->getSleepMode());
}

TEST_F(OptionPopupTest, LetterboxWithoutADeviceModeOnlyShowsTheToolTip) {
    // With the screen option at 0 the press must leave both the saved screen mode and the
    // director's display mode as they were.
    cLayout::ScreenOption = 0;
    const int before = engine::Director::getInstance()->getWorldDisplayMode();
    press("<btn>letterbox");
    EXPECT_EQ(toolTipText(), "gs3351") << "the letterbox tip";
    EXPECT_EQ(cGlobal::sharedClass()->getOption()->getScreenMode(), 0);
    EXPECT_EQ(engine::Director::getInstance()->getWorldDisplayMode(), before);
}

TEST_F(OptionPopupTest, TheCurrentPictureCannotBeChosenAgain) {
    EXPECT_TRUE(enabled("<btn>photo1"));
    EXPECT_FALSE(enabled("<btn>photo2"));  // nMyPic 1
    // The states change within the press: the old picture's button is enabled again and the new
    // one's disabled, with no frame run in between.
    press("<btn>photo3");
    EXPECT_TRUE(enabled("<btn>photo2"));
    EXPECT_FALSE(enabled("<btn>photo3"));
}

TEST_F(OptionPopupTest, OnlyTheThreeListedPacksCanBeDeleted) {
    for (const char* code : {"tr", "ar", "en"}) EXPECT_TRUE(cOptionPopupEx::isDeletableLanguage(code));
    // The match is exact, so another case ("EN") or a path in front of a listed code is refused.
    for (const char* code : {"ko", "", "../en", "EN"}) EXPECT_FALSE(cOptionPopupEx::isDeletableLanguage(code));
    // With at most one installed pack, as here, the deletion list stays closed.
    EXPECT_FALSE(enabled("<btn>Client"));
    // Sent past the disabled button, which shows that the handler refuses to open the list too.
    press("<btn>Client");
    EXPECT_FALSE(popups->getIsInstantPopupByTag(cOptionPopupEx::kDeleteListTag));
}

TEST_F(OptionPopupTest, ThePublisherIdIsCopiedToTheClipboard) {
    press("<btn>pid_copy");
    auto calls = host::JavaStaticCalls::instance()->callsOf("copyToClipboard");
    ASSERT_EQ(calls.size(), 1u);
}

}  // namespace

namespace {
// The menu's part built from the layout scene of that name, or null.
CCZqPopupEx* menuPart(cMenuButton* menu, const char* scene) {
    // Looks at direct children alone; those of another type fail the cast and are skipped, and the
    // first part with a matching scene name is returned.
    for (engine::Node* child : menu->getChildren())
        if (auto* part = dynamic_cast<CCZqPopupEx*>(child))
            if (part->getMultiSceneName().str() == scene) return part;
    return nullptr;
}

TEST_F(StartupTest, TheMenuOpensThroughItsAnimationAndClosesBack) {
    cMenuButton* menu = cMenuButton::node();
    ASSERT_NE(menu, nullptr);
    scenes->getCurScene()->addChild(menu);
    CCZqPopupEx* closed = menuPart(menu, "menu_close");
    CCZqPopupEx* open = menuPart(menu, "menu_open");
    ASSERT_TRUE(closed && open);
    EXPECT_TRUE(closed->isVisible());
    EXPECT_FALSE(open->isVisible());
    char toggle[] = "<btn>menu";
    menu->OnCommand(menu, toggle);
    EXPECT_TRUE(menu->isAnimating());
    EXPECT_TRUE(menu->getAnimation()->isVisible());
    // The closed part is hidden as soon as the animation starts, while the open part has to wait
    // for its end.
    EXPECT_FALSE(closed->isVisible());
    // At most 40 ticks of 0.05, two seconds in all, so an animation that never ends fails the next
    // check and does not hang the test.
    for (int i = 0; i < 40 && menu->isAnimating(); ++i) tick(0.05f);
    EXPECT_FALSE(menu->isAnimating());
    EXPECT_TRUE(open->isVisible());
    EXPECT_FALSE(menu->getAnimation()->isVisible());
    char close[] = "<btn>close";
    menu->OnCommand(menu, close);
    for (int i = 0; i < 40 && menu->isAnimating(); ++i) tick(0.05f);
    EXPECT_TRUE(closed->isVisible());
    EXPECT_FALSE(open->isVisible());
    // Sent after the menu has closed again: the command still opens the options popup although the
    // open part is hidden.
    char options[] = "<btn>menu4";
    menu->OnCommand(menu, options);
    EXPECT_TRUE(popups->getIsInstantPopupByTag(cSceneManager::kOptionPopupTag));
}
}  // namespace
