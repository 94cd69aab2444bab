// The language-pack deletion list of the options popup: which flags may be chosen and the
// greyed look a flag shows while it may not.
#include <fstream>
#include <string>

#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "screens/Option/cOptionPopupEx.h"
#include "StartupFixture.h"
#include "model/Account/cPlayer.h"
#include "model/CLocalizeManager.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

namespace {

using startuptest::StartupTest;

class LanguageDeletionTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        CLocalizeManager::purgeSharedClass();
        CLocalizeManager* locale = CLocalizeManager::sharedClass();
        locale->SetWritableRootPath(packs.path());
        locale->SetLocale("en");
        // The locale's download path replaces the search paths; the layouts come back.
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/startup"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::ClearSearchPath();
        for (const char* code : {"tr", "en"}) ASSERT_TRUE(packs.write(std::string("_LanguagePack/") + code + "/text.dat", "x"));
        USERINFO user{};
        cGlobal::sharedClass()->SetMyPlayerInfo(&user);
        popup = cOptionPopupEx::node();
        ASSERT_TRUE(popup->InitOption());
        popups->instantPopupCurSceneAddChild(popup, cSceneManager::kOptionPopupTag, true);
    }
    void TearDown() override {
        StartupTest::TearDown();
    }
    CCZqMenuItemSprite* flag(const char* code) const {
        auto* list = dynamic_cast<CCZqUILayer*>(popups->getInstantPopupByTag(cOptionPopupEx::kDeleteListTag));
        return list ? list->getControlAsCCZqMenuItemSprite((std::string("<btn>lang_flag_") + code).c_str()) : nullptr;
    }
    static std::string sceneOf(CCZqSprite* sprite) {
        const char* name = sprite ? sprite->getSceneName(sprite->aniGetDrawingNo()) : nullptr;
        return name ? name : "<none>";
    }

    testsupport::TempDir packs;
    cOptionPopupEx* popup = nullptr;
};

TEST_F(LanguageDeletionTest, FlagsGetTheirGreyedTwinAndOnlyAnInstalledOtherLanguageMayBeChosen) {
    // Installed: "en" (the current language) and "tr"; the flags below show which.
    std::string client = "<btn>Client";
    popup->OnCommand(popup, &client[0]);
    ASSERT_TRUE(popups->getIsInstantPopupByTag(cOptionPopupEx::kDeleteListTag));

    const struct {
        const char* code;
        bool enabled;
        const char* disabledLook;
    } cases[] = {
        {"tr", true, "flag_tr_B"},   // installed, not the current language
        {"ar", false, "flag_ar_B"},  // not installed
        {"en", false, nullptr},      // the current language; no greyed twin in the file
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        CCZqMenuItemSprite* button = flag(c.code);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isEnabled(), c.enabled);
        if (!c.disabledLook) continue;
        CCZqSprite* greyed = button->getDisabledSprite();
        ASSERT_NE(greyed, nullptr);
        EXPECT_EQ(sceneOf(greyed), c.disabledLook);
        EXPECT_EQ(greyed->getPosition(), button->getNormalSprite()->getPosition());
    }
}

}  // namespace
