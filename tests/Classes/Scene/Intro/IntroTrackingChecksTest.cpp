// The intro's first-language tracking event, sent after the intro has cleared and reloaded the
// client tables: it still finds the token of the tracking table loaded at application start.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/JavaSide.h"
#include "model/CLocalizeManager.h"
#include "model/Data/cDataFileManager.h"
#include "screens/Intro/cIntroScene.h"
#include "screens/Scene/cSceneManager.h"
#include "engine/Director.h"
#include "support/LayerLinks.h"
#include "support/TempDir.h"
#include "support/TestRoot.h"
#include "zqrender/ZqFileUtils.h"

namespace {

TEST(IntroTrackingChecksTest, FirstLanguageEventFindsTheTrackingTableOfTheApplicationStart) {
    testsupport::LayerLinks links;
    testsupport::TempDir dir;
    testsupport::resetFileUtils();
    ZqFileUtils::SetIsPopupNotify(false);
    ZqFileUtils::SetResourcePath(dir.path().c_str());
    stAdjustLog row{};
    row.key = 1;
    std::strncpy(row.eventName, "FIRST_LANGUAGE_EN", sizeof row.eventName - 1);
    std::strncpy(row.token, "lang-en", sizeof row.token - 1);
    ASSERT_TRUE(dir.write("Data/AdjustLog.dat", std::string(reinterpret_cast<const char*>(&row), sizeof row)));
    ZqFileUtils::ClearSearchPath();
    host::JavaSide::reset();
    host::JavaSide* java = host::JavaSide::instance();

    engine::Director::getInstance();
    cSceneManager::sharedClass();  // no scene registered: the intro cannot move on
    cDataFileManager::sharedClass()->LoadAdjustLog("Data/AdjustLog.dat");  // as the application start does
    CLocalizeManager::sharedClass()->setLastLocaleLoaded(false);  // a first run
    cIntroScene* intro = cIntroScene::node();
    ASSERT_NE(intro, nullptr);
    intro->retain();
    intro->StartScene();  // loads the client data from the package
    intro->EndResourceCopy();
    ASSERT_EQ(java->getTrackEvents().size(), 1u);
    EXPECT_EQ(java->getTrackEvents()[0].token, "lang-en");
    intro->release();
    host::JavaSide::reset();
    testsupport::resetFileUtils();
}

}  // namespace
