// The account model asks the running match through the start-up's wiring: the match's in-game
// flag 1 scales the money options by skill type 182.
#include <gtest/gtest.h>

#include <vector>

#include "../Data/DataTestSupport.h"
#include "screens/InGame/cInGameHelper.h"
#include "shell/cSceneNavigator.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cMatchState.h"
#include "model/Account/cPlayer.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "support/LayerLinks.h"

namespace {

class MatchStateWiring : public ::testing::Test {
protected:
    void SetUp() override {
        g = gGlobal = cGlobal::sharedClass();
        gInGameHelper = cInGameHelper::sharedClass();
        // Skill type 182 holds the percentage that flag 1 applies.
        root.putRecords("Data/SkillTypeList.dat", std::vector<_SKILL_TYPE_INFO>{{182, {40, 0, 0, 0}, 0}});
        ASSERT_TRUE(skills.LoadSkillTypeList("Data/SkillTypeList.dat"));
        g->getInventory()->setSkillManager(&skills);
        g->getInventory()->setGlobalDataManager(&data);
        // The option table: the money options 22 and 117, and option 25 beside them.
        std::vector<int64_t> options(GlobalDataManager::kOptionCount, 0);
        options[22] = 1000;
        options[117] = 250;
        options[25] = 300;
        root.putRecords("Data/Option.dat", options);
        ASSERT_TRUE(data.LoadOptionData("Data/Option.dat"));
        data.RestoreOptionData();  // the loaded values become the ones in force
    }
    void TearDown() override {
        g->getInventory()->setGlobalDataManager(nullptr);
        g->getInventory()->setSkillManager(nullptr);
        gInGameHelper = nullptr;
        gGlobal = nullptr;
    }
    datatest::ContentRoot root;
    SkillManager skills;
    GlobalDataManager data;
    cGlobal* g = nullptr;
};

TEST_F(MatchStateWiring, InGameFlagOneScalesTheMoneyOptions) {
    testsupport::LayerLinks links;
    EXPECT_EQ(g->GetOptionData(0, 22), 1000);
    gInGameHelper->SetIngameFlagValue(1, 7, '1');
    EXPECT_EQ(g->GetOptionData(0, 22), 400);
    EXPECT_EQ(g->GetOptionData(0, 117), 100);
    EXPECT_EQ(g->GetOptionData(0, 25), 300);  // outside 22-24 and 117-119
    gInGameHelper->SetIngameFlagValue(0, 7, '1');
    gInGameHelper->SetIngameFlagValue(1, 7, '0');
    EXPECT_EQ(g->GetOptionData(0, 22), 1000);  // flag 0 is not the scaling one
}

TEST_F(MatchStateWiring, WithoutTheWiringNoMatchRuns) {
    gInGameHelper->SetIngameFlagValue(1, 7, '1');
    EXPECT_FALSE(cMatchState::get().GetIngameFlagOnOff(1));
    EXPECT_EQ(g->GetOptionData(0, 22), 1000);
    EXPECT_EQ(cSceneNavigator::get().getCurSceneID(), SCENE_NONE);
}

}  // namespace
