// The single play scene's two ways out: cancel keeps the single-play flag, exit clears it.
#include <gtest/gtest.h>

#include "Classes/Scene/ClassSelect/ClassSelectFixture.h"
#include "screens/SinglePlay/cAiMatchScene.h"

namespace {

class SinglePlayChecks : public classselect::ClassSelectTest {
protected:
    // The base fixture's search paths are dropped and replaced with the single play layouts and
    // the class select ones, which are needed because both ways out lead back to class select.
    void SetUp() override {
        ClassSelectTest::SetUp();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/singleplay"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/classselect"));
        ZqFileUtils::ClearSearchPath();
    }
    // Gives null if the current scene is not the single play scene after the change, so callers
    // check it before use.
    cAiMatchScene* enterSingle() {
        scenes->ChangeScene(SCENE_AIMATCH);
        testsupport::finishSceneTransition();
        return dynamic_cast<cAiMatchScene*>(scenes->getCurScene());
    }
};

TEST_F(SinglePlayChecks, CancelKeepsTheSinglePlayFlagAndExitClearsIt) {
    cAiMatchScene* scene = enterSingle();
    ASSERT_NE(scene, nullptr);
    scene->OnCommand(scene, const_cast<char*>("<btn>cancelSingle"));
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_CLASS_SELECT);
    EXPECT_TRUE(cGlobal::sharedClass()->getAiPlayFlag());
    // The scene is entered and fetched again, since the first pointer belongs to a scene that was
    // left. The flag was still set after cancel, so finding it cleared below is the work of exit.
    scene = enterSingle();
    ASSERT_NE(scene, nullptr);
    scene->OnCommand(scene, const_cast<char*>("<btn>Exit"));
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_CLASS_SELECT);
    EXPECT_FALSE(cGlobal::sharedClass()->getAiPlayFlag());
}

}  // namespace
