// The patch scene's answer to a failed run: the notice each failed patch state shows.
#include <gtest/gtest.h>

#include <string>

#include "client/cNet.h"
#include "screens/Patch/KaroPatchManager.h"
#include "screens/Patch/cPatchScene.h"
#include "screens/Scene/cSceneManager.h"
#include "engine/Director.h"
#include "support/LayerLinks.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// Drives the patch scene by hand against the shared patch manager and checks which disconnect
// notice it leaves in cNet. The test hands an end state to patchEnd, calls UpdateScene once and
// reads the disconnect type back, so no main loop takes part. The patch manager is shared by the
// whole process, so the fixture releases it both before and after the test to keep one run's state
// out of the next.
class PatchSceneChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::ClearSearchPath();
        KaroPatchManager::getInstance()->release();
    }
    void TearDown() override {
        KaroPatchManager::getInstance()->release();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    testsupport::LayerLinks links;
};

TEST_F(PatchSceneChecksTest, EachFailedRunShowsTheNoticeOfItsState) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    scenes->Init();
    auto* patch = dynamic_cast<cPatchScene*>(scenes->GetSceneBase(SCENE_PATCH));
    ASSERT_NE(patch, nullptr);
    scenes->setCurScene(patch);
    struct Case { PM_PATCH_STATE state; int kind; };
    // A network failure has a notice of its own, the open-file and download failures share the
    // SC7001 one, and the other states listed here, the stopped run included, end in
    // DISCONNECT_LOST.
    for (const Case& c : {Case{PM_PATCH_STATE_FAIL_NETWORK, cNet::DISCONNECT_MATCH_ERROR},
                          Case{PM_PATCH_STATE_FAIL_OPEN_FILE, cNet::DISCONNECT_MATCH_ERROR_SC7001},
                          Case{PM_PATCH_STATE_FAIL_DOWNLOAD, cNet::DISCONNECT_MATCH_ERROR_SC7001},
                          Case{PM_PATCH_STATE_FAIL_THREAD, cNet::DISCONNECT_LOST},
                          Case{PM_PATCH_STATE_FAIL_JSON_INFO, cNet::DISCONNECT_LOST},
                          Case{PM_PATCH_STATE_FAIL_DOWNLOADER, cNet::DISCONNECT_LOST},
                          Case{PM_PATCH_STATE_STOPPED, cNet::DISCONNECT_LOST}}) {
        // -1 marks "no notice yet". Without this reset a row could pass on the value left by the
        // row before it, since neighbouring rows expect the same kind.
        cNet::sharedClass()->setDisconnectType(-1);
        KaroPatchManager::getInstance()->patchEnd(c.state);
        patch->UpdateScene(0.01f);
        EXPECT_EQ(cNet::sharedClass()->getDisconnectType(), c.kind) << c.state;
        EXPECT_FALSE(patch->isPolling()) << c.state;
    }
    // These two states are not failures, so the -1 marker has to survive the update.
    for (PM_PATCH_STATE quiet : {PM_PATCH_STATE_NONE, PM_PATCH_STATE_PATCHING}) {
        cNet::sharedClass()->setDisconnectType(-1);
        KaroPatchManager::getInstance()->patchEnd(quiet);
        patch->UpdateScene(0.01f);
        EXPECT_EQ(cNet::sharedClass()->getDisconnectType(), -1) << quiet;
    }
    cNet::purgeSharedClass();
}

}  // namespace
