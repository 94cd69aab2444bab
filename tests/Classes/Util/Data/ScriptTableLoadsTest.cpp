// The tables that no load phase loads reach the client through the script binding: a script takes
// the item, skill and global data managers from the data-file manager and loads them from its own
// paths, over the content folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "model/Data/cDataFileManager.h"
#include "screens/Script/CLua.h"
#include "engine/Log.h"
#include "support/TempDir.h"

namespace {

class ScriptTableLoadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        CLua::setScriptPath(m_scripts.path().c_str());
        gDataFileMan = cDataFileManager::sharedClass();
        gDataFileMan->clearData();  // the intro's first clear creates the managers
    }
    void TearDown() override {
        CLua::release();
        CLua::setScriptPath("");
        cDataFileManager::purgeSharedClass();
    }
    // Runs the statements as the body of a script function and gives back what it returns: 1 for
    // true, 0 for false or a script error (the engine logs the error).
    int run(const std::string& body) {
        const std::string code = "function tableLoad()\n" + body + "\nend";
        if (CLua::sharedClass()->executeString(code.c_str()) != 0) return -1;
        return CLua::sharedClass()->executeFunction("tableLoad", {});
    }

    datatest::ContentRoot root;
    testsupport::TempDir m_scripts;
    engine::ScopedLogCapture quiet;
};

TEST_F(ScriptTableLoadsTest, AScriptFillsTheItemManagersTablesFromItsOwnPaths) {
    root.putRecords("Data/ShopPackage.dat", std::vector<_SHOP_PACKAGE>{{10, 0, 0, 0}, {11, 0, 0, 1}});
    root.putRecords("Data/OldCubeReward.dat", std::vector<_CUBE_REWARD_INFO>{{4, 2, 100, 0, 5}, {4, 2, 101, 0, 7}});
    root.putRecords("Data/rot.dat", std::vector<MAP_ROTATION_OPEN_TIME>{{5, 9, 0, 18, 0}});
    root.putRecords("Data/MileageGradeDiff.dat", std::vector<int32_t>{0, 0, 0, 1, 2, 3, 4, 5, 6});
    EVENT_MACOU_REWARD macou = datatest::zeroed<EVENT_MACOU_REWARD>();
    macou.Step = 2;
    macou.Index = 7;
    root.putRecords("Data/Macou.dat", std::vector<EVENT_MACOU_REWARD>{macou});
    NEWPLAYER_REWARD_INFO player = datatest::zeroed<NEWPLAYER_REWARD_INFO>();
    player.userType = 2;
    root.putRecords("Data/NewPlayer.dat", std::vector<NEWPLAYER_REWARD_INFO>{player});
    CARD_LEVEL_RATE_ROW rate = datatest::zeroed<CARD_LEVEL_RATE_ROW>();
    rate.key = 3;
    for (int i = 0; i < 30; ++i) rate.rate[i] = 1;
    for (int g = 0; g < 6; ++g) root.putRecords("Data/Rate" + std::to_string(g) + ".dat", std::vector<CARD_LEVEL_RATE_ROW>{rate});

    EXPECT_EQ(run("local r = ScriptDataTables:RondelItem()\n"
                  "return r:LoadShopPackages('Data/ShopPackage.dat') and r:LoadCubeRewardInfo('Data/OldCubeReward.dat')"
                  " and r:LoadMapRotateOpenTime('Data/rot.dat') and r:LoadMileageGradeDiff('Data/MileageGradeDiff.dat')"
                  " and r:LoadEventMacouReward('Data/Macou.dat') and r:LoadNewPlayerRewardItem('Data/NewPlayer.dat')"
                  " and r:LoadCardLevelRate('Data/Rate')"),
              1);

    RondelItemManager* items = gDataFileMan->getRondelItem();
    ASSERT_NE(items->GetShopPackage(200000011), nullptr);
    EXPECT_EQ(items->GetShopPackage(200000010), nullptr);  // only packages in state 1 stay
    ASSERT_NE(items->GetCubeRewardGroup(4, 2), nullptr);
    EXPECT_EQ(items->GetCubeRewardGroup(4, 2)->totalPercent, 12);
    EXPECT_TRUE(items->CheckMapRotateOpenTimeAt(5, 18, 0));
    EXPECT_EQ(items->GetMileageGradeDiffSum(1), 15);
    EXPECT_NE(items->GetEventMacouReward(2007), nullptr);
    EXPECT_NE(items->GetNewPlayerReward(2), nullptr);
    ASSERT_NE(items->GetCardLevelRate(5, 3), nullptr);
    EXPECT_EQ(+items->GetCardLevelRate(5, 3)->rateSum, 30);
}

TEST_F(ScriptTableLoadsTest, AScriptFillsTheSkillAndGlobalDataTablesAndReadsTheOptionGroupCount) {
    using Merged = _SKILL_PROBABILITY_MERGED_READ;
    root.putRecords("Data/merged.dat", std::vector<Merged>{{2, 11, 5}, {2, 12, 3}});
    root.putRecords("Data/penalty.dat", std::vector<BONUS_PENALTY_TIME>{{3, 20, 0, 22, 30}});

    EXPECT_EQ(run("return ScriptDataTables:SkillItem():LoadSkillProbability_Merged('Data/merged.dat')"
                  " and ScriptDataTables:GlobalData():LoadBonusPenaltyTimeData('Data/penalty.dat')"
                  " and OptionGroupDefineCount == 142"),
              1);
    const auto& groups = gDataFileMan->getSkillItem()->GetSkillProbabilityInfoMap();
    ASSERT_EQ(groups.count(2), 1u);
    EXPECT_EQ(groups.at(2).size(), 2u);
    EXPECT_TRUE(gDataFileMan->getGlobalData()->CheckGameResultBonusPenaltyTime(3, 21, 0));
    EXPECT_FALSE(gDataFileMan->getGlobalData()->CheckGameResultBonusPenaltyTime(3, 23, 0));
    // The script reads the same answer through the binding.
    EXPECT_EQ(run("return ScriptDataTables:GlobalData():CheckGameResultBonusPenaltyTime(3, 21, 0)"), 1);
}

// Every loader of the binding is there and refuses a path outside the content folder, as each
// loader does; a missing operation would be a script error instead of false.
TEST_F(ScriptTableLoadsTest, EveryBoundLoaderAnswersThroughTheScript) {
    const char* const calls[] = {
        "RondelItem():LoadCardLevelRate", "RondelItem():LoadCardEnchantGradediff", "RondelItem():LoadCardEnchantCount",
        "RondelItem():LoadCardEnchantApplyRate", "RondelItem():LoadCardMixRateLucky", "RondelItem():LoadNewPlayerRewardItem",
        "RondelItem():LoadFacebook_first_login_reward", "RondelItem():LoadServerCheckReward",
        "RondelItem():LoadDailyBonusGameSetTable", "RondelItem():LoadEventMacouReward", "RondelItem():LoadNewUserPackageDaily",
        "RondelItem():LoadCubeRewardInfo", "RondelItem():LoadMileageGradeDiff", "RondelItem():LoadShopPackages",
        "RondelItem():LoadHiddenShopInfo", "RondelItem():LoadChampionMatchScoreModifier",
        "RondelItem():LoadJackpotChampionMatchScoreModifier", "RondelItem():LoadMapRotateOpenTime",
        "RondelItem():LoadConWinModeCpReward", "SkillItem():LoadRewardTutorialSkill", "SkillItem():LoadFailedRewardSPointExp",
        "SkillItem():LoadMixProbability", "SkillItem():LoadstSKILL_MAP_METHOD", "SkillItem():LoadstSKILL_NO_DUP",
        "SkillItem():LoadstSKILL_LINK_KILL", "SkillItem():LoadstSKILL_CHANGE", "SkillItem():LoadSkillProbability_Merged",
        "GlobalData():LoadBonusPenaltyTimeData", "GlobalData():LoadAutoMatchDateData", "GlobalData():LoadOptionData",
    };
    root.put("outside.dat", std::string(64, '\0'));
    for (const char* call : calls) {
        SCOPED_TRACE(call);
        EXPECT_EQ(run(std::string("return ScriptDataTables:") + call + "('../outside.dat') == false"), 1);
    }
    EXPECT_EQ(run("return ScriptDataTables:SkillItem():LoadstSKILL_TRIGGER_ACTIVE('../outside.dat', 'Data/a.dat') == false"), 1);
    EXPECT_EQ(run("return ScriptDataTables:RondelItem():LoadSkinInfo('../outside.dat', 'Data/SkinAbility_') == false"), 1);
}

TEST_F(ScriptTableLoadsTest, BeforeTheManagersExistTheScriptGetsNil) {
    cDataFileManager::purgeSharedClass();
    EXPECT_EQ(run("return ScriptDataTables:RondelItem() == nil and ScriptDataTables:SkillItem() == nil"
                  " and ScriptDataTables:GlobalData() == nil"),
              1);
}

}  // namespace
