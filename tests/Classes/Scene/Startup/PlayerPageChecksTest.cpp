// The player-information page in the web-view popup: opened from the configured address with
// its placeholders filled, and, when its close button is pressed, the mark cleared and the
// pending rewards asked of the game server (over the loopback peer) exactly once.
#include <string>

#include "Classes/Util/PeerLink.h"
#include "StartupFixture.h"
#include "model/CLocalizeManager.h"
#include "model/Social/cSNSManager.h"
#include "screens/Patch/CJSONObject.h"
#include "screens/Platform/CVRX.h"
#include "screens/Popup/cWebViewPopup.h"
#include "ui/CCZqWebViewLayer.h"

namespace {

class PlayerPageChecksTest : public startuptest::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        ASSERT_TRUE(link.connect());
    }
    void TearDown() override {
        CVRX::setWebPageOpened(false);
        link.stop();
        StartupTest::TearDown();
    }
    popuptest::PeerLink link;
};

TEST_F(PlayerPageChecksTest, ClosingThePlayerPageAsksForThePendingRewardsOnce) {
    CJSONObject config;
    ASSERT_TRUE(config.parse(R"({"VRX_URL":"https://vrx.invalid##LANGUAGE##page?g=##VRX_GAMEID##&p=##PID##",)"
                             R"("VRX_GAMEID_AOS":"aos","VRX_GAMEID":"any"})"));
    CVRX::setURL(config);
    const std::string locale = CLocalizeManager::sharedClass()->GetLocale();
    const std::string language = locale == "en" ? "/" : "/" + locale + "/";
    cSNSManager::getInstance()->setPID("p7");
    CVRX::link();
    EXPECT_TRUE(CVRX::getWebPageOpened());
    auto* page = dynamic_cast<cWebViewPopup*>(popups->getInstantPopupByTag(cWebViewPopup::kDefaultTag));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getWebViewLayer(), nullptr);
    EXPECT_EQ(page->getWebViewLayer()->getStoredURL(), "https://vrx.invalid" + language + "page?g=aos&p=p7");
    char close[] = "<btn>close";
    page->OnCommand(page, close);
    EXPECT_FALSE(CVRX::getWebPageOpened());
    EXPECT_FALSE(popups->getIsInstantPopupByTag(cWebViewPopup::kDefaultTag));
    EXPECT_EQ(link.bodies(netid::CS_REFRESH_BILLING_REWARD).size(), 1u);

    // Another web page's close asks nothing.
    cWebViewPopup* other = cWebViewPopup::ShowWebViewPopup(ZqString("https://other.invalid/"), WV_TITLE_1);
    ASSERT_NE(other, nullptr);
    other->OnCommand(other, close);
    EXPECT_EQ(link.bodies(netid::CS_REFRESH_BILLING_REWARD).size(), 1u);
}

}  // namespace
