// The tutorial cube's opening as the guide script calls it: its reward is the first row of the
// tutorial's reward rows, added to the screen's reward list; a tutorial without reward rows opens
// nothing.
#include "CubeFixture.h"

#include "screens/Cube/cCubeViewPopup.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "support/GuideLua.h"

namespace cubetest {
namespace {

class TutorialOpening : public CubeSceneTest {
protected:
    void SetUp() override {
        CubeSceneTest::SetUp();
        ZqFileUtils::AddSearchPath(testsupport::fixturePath("/cube"));
        cCubeItem* cube = inv->getTutorialCube();
        cube->setCubeItem(cubeInfo(900));
        cube->setCubeInfo(items->GetCubeDataInfo(kCube));
        cTutorialManager::sharedClass()->setCurrentTutorial(cube::kTutorial);
        screen->UpdateCubeScene();
    }
    // Tutorial 28's reward: a currency kind (-1: none) and an item (-1: none).
    void reward(int32_t kind, int32_t item) {
        TUTORIAL_REWARD_INFO row{};
        row.tutorialIndex = cube::kTutorial;
        std::memcpy(reinterpret_cast<char*>(&row) + 40, &kind, 4);
        const int64_t amount = kind == -1 ? 0 : 100;
        std::memcpy(reinterpret_cast<char*>(&row) + 44, &amount, 8);
        std::memcpy(reinterpret_cast<char*>(&row) + 52, &item, 4);
        root.putRecords("Data/tutorial.dat", std::vector<TUTORIAL_REWARD_INFO>{row});
        ASSERT_TRUE(items->LoadTutorialReward("Data/tutorial.dat"));
    }
    testsupport::GuideLua lua;
};

TEST_F(TutorialOpening, TheRewardIsTheFirstRewardRowAddedToTheList) {
    struct Case {
        int32_t kind, item;
        bool opens;
        int32_t stock;  // the added reward's item
    };
    const Case cases[] = {
        {-1, kMailItem, true, kMailItem},  // the item row
        {1, kMailItem, true, -1},          // the currency row comes first: it names no item
        {-1, -1, false, 0},                // no rows: nothing opens
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        SCOPED_TRACE(c.item);
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cCubeViewPopup);
        _CUBE_REWARD earlier{};
        earlier.stockId = 77;
        screen->setRewardInfo(900, {earlier}, {});
        reward(c.kind, c.item);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(lua.run("Vk.CUBE_OPEN_PROCESS()"));
        EXPECT_EQ(popup<cCubeViewPopup>(tagPOPMGR_instant_cCubeViewPopup) != nullptr, c.opens);
        const std::vector<_CUBE_REWARD>& list = screen->getRewardList();
        ASSERT_EQ(list.size(), c.opens ? 2u : 1u);
        EXPECT_EQ(val(list[0].stockId), 77);
        if (c.opens) {
            EXPECT_EQ(val(list[1].stockId), c.stock);
            EXPECT_EQ(val(list[1].blind), 0);
            EXPECT_EQ(val(list[1].skillStoreId), 0);
        }
    }
}

}  // namespace
}  // namespace cubetest
