// The cube tutorial: its script functions drive the screen with the inventory's tutorial cube,
// and the screen's controls hand their commands to the script manager instead of acting.
#include "CubeFixture.h"

#include "screens/Cube/cCubePopups.h"
#include "screens/Cube/cCubeViewPopup.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "support/GuideLua.h"

namespace cubetest {
namespace {

// Plays the cube tutorial in the order of its script: mount, powder popup, start, opening and end.
// Each Vk call changes the screen that the next one builds on, so the order cannot be changed.
// SetUp loads the reward table and gives the inventory its tutorial cube, makes the tutorial
// current and redraws the screen last, so that cube 900 stands in the queue when the test begins.
class Tutorial : public CubeSceneTest {
protected:
    void SetUp() override {
        CubeSceneTest::SetUp();
        TUTORIAL_REWARD_INFO row{};
        row.tutorialIndex = cube::kTutorial;
        const int32_t noCurrency = -1, rewardItem = kMailItem;  // the reward is the item alone
        // The two fields are written by their byte offsets in the record. The rest of the row
        // stays zero, so no currency amount comes with it.
        std::memcpy(reinterpret_cast<char*>(&row) + 40, &noCurrency, 4);
        std::memcpy(reinterpret_cast<char*>(&row) + 52, &rewardItem, 4);
        root.putRecords("Data/tutorial.dat", std::vector<TUTORIAL_REWARD_INFO>{row});
        ASSERT_TRUE(items->LoadTutorialReward("Data/tutorial.dat"));
        ZqFileUtils::AddSearchPath(testsupport::fixturePath("/cube"));
        cCubeItem* cube = inv->getTutorialCube();
        cube->setCubeItem(cubeInfo(900));
        cube->setCubeInfo(items->GetCubeDataInfo(kCube));
        cTutorialManager::sharedClass()->setCurrentTutorial(cube::kTutorial);
        screen->UpdateCubeScene();
    }
    testsupport::GuideLua lua;
};

TEST_F(Tutorial, TheScriptMountsStartsAndOpensTheTutorialCube) {
    ASSERT_NE(screen->GetCubeInvenByNum(0), nullptr);
    EXPECT_EQ(screen->GetCubeInvenByNum(0)->getCubeUID(), 900);
    ASSERT_TRUE(lua.run("Vk.CUBE_DUMMY_EQUIP_SLOT()"));
    EXPECT_EQ(slot(0)->getSlotState(), cCubeSlotScene::kMounted);
    // During the tutorial the start button is the tutorial's own.
    EXPECT_FALSE(visible(slot(0)->getLayout(), "<btn>cubematch1"));
    // The slot has two start buttons, and the current tutorial decides which of them shows.
    EXPECT_TRUE(visible(slot(0)->getLayout(), "<btn>cubematch3"));
    // Its presses go to the script: no popup opens.
    press(slot(0)->getLayout(), "<btn>cubematch3");
    EXPECT_EQ(popup<cCubePowderUsePopup>(tagPOPMGR_instant_cCubePowderUsePopup), nullptr);

    ASSERT_TRUE(lua.run("Vk.CUBE_SHOW_MYSTIC_POWDER_POPUP()"));
    auto* use = popup<cCubePowderUsePopup>(tagPOPMGR_instant_cCubePowderUsePopup);
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(std::string(use->getMultiSceneName().c_str()), "pop_powderuse1");
    press(use, "<btn>use_clover");
    // The link is flushed first, so the zero count below covers everything the press could have
    // sent.
    EXPECT_TRUE(link.flushed());
    EXPECT_EQ(link.count(netid::CS_ASK_CUBE_ASSEMBLY_BEGIN), 0) << "the tutorial's clover goes to the script";

    ASSERT_TRUE(lua.run("Vk.CUBE_MATCHING(30)"));
    EXPECT_EQ(popup<cCubePowderUsePopup>(tagPOPMGR_instant_cCubePowderUsePopup), nullptr);
    EXPECT_EQ(slot(0)->getSlotState(), cCubeSlotScene::kAssembling);
    // The script's 30 becomes the completion time directly, with no answer from the server.
    EXPECT_EQ(val(inv->getTutorialCube()->GetCubeItem()->completeTime), now + 30);
    EXPECT_EQ(screen->GetCubeInvenByNum(0), nullptr) << "the cube left the queue";

    ASSERT_TRUE(lua.run("Vk.CUBE_OPEN_PROCESS()"));
    auto* view = popup<cCubeViewPopup>(tagPOPMGR_instant_cCubeViewPopup);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(screen->getRewardList().size(), 1u);
    EXPECT_EQ(val(screen->getRewardList()[0].stockId), kMailItem);
    // The reward made from the table's item row is an open one, not a blind one.
    EXPECT_EQ(val(screen->getRewardList()[0].blind), 0);

    ASSERT_TRUE(lua.run("Vk.CUBE_TUTORIAL_END_PROCESS()"));
    EXPECT_EQ(popup<cCubeViewPopup>(tagPOPMGR_instant_cCubeViewPopup), nullptr);
    EXPECT_TRUE(screen->getRewardList().empty());
}

}  // namespace
}  // namespace cubetest
