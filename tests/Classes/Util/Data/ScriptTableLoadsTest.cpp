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
    // The script finds the same rows through the binding's lookups.
    EXPECT_EQ(run("local r = ScriptDataTables:RondelItem()\n"
                  "return r:GetShopPackage(200000011) ~= nil and r:GetShopPackage(200000010) == nil"
                  " and r:GetCubeRewardGroup(4, 2) ~= nil and r:GetMileageGradeDiffSum(1) == 15"
                  " and r:GetMileageGradeDiff(3) == 1 and r:GetEventMacouReward(2007) ~= nil"
                  " and r:GetNewPlayerReward(2) ~= nil and r:GetNewPlayerReward(3) == nil"
                  " and r:GetCardLevelRate(5, 3) ~= nil and r:GetCardLevelRate(5, 4) == nil"),
              1);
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
        "GlobalData():LoadBonusPenaltyTimeData", "GlobalData():LoadAutoMatchDateData",
    };
    root.put("outside.dat", std::string(64, '\0'));
    for (const char* call : calls) {
        SCOPED_TRACE(call);
        EXPECT_EQ(run(std::string("return ScriptDataTables:") + call + "('../outside.dat') == false"), 1);
    }
    EXPECT_EQ(run("return ScriptDataTables:SkillItem():LoadstSKILL_TRIGGER_ACTIVE('../outside.dat', 'Data/a.dat') == false"), 1);
    EXPECT_EQ(run("return ScriptDataTables:RondelItem():LoadSkinInfo('../outside.dat', 'Data/SkinAbility_') == false"), 1);
}

// Every lookup of the binding is there and, over tables that nothing filled, answers the neutral
// result its table gives for a missing row (nil, -1, 0 or false); a missing operation would be a
// script error instead.
TEST_F(ScriptTableLoadsTest, EveryBoundLookupAnswersNeutrallyOverEmptyTables) {
    const char* const checks[] = {
        "RondelItem():GetCharacterCardAbilityInfo(1, 0) == nil", "RondelItem():GetCharacterCardLevelToExp(1, 0, 1) == -1",
        "RondelItem():GetCharacterEnchatDifferentCharacterLimitLevel(0, 1) == -1",
        "RondelItem():GetCharacterSkinMixTotal(0) == 0", "RondelItem():GetEquipAbleSkin(1, 2) == false",
        "RondelItem():GetSkinInfo(2) == nil", "RondelItem():GetCardGradeMixPoint(9) == -1",
        "RondelItem():GetCharacterCardEnchantGradeDiff(0, 3) == -1",
        "RondelItem():GetCharacterCardEnchantGradeDiffApplyRate(3) == -1",
        "RondelItem():GetAttendRewardInfo(1) == nil", "RondelItem():GetAttendRewardInfo(1, 1) == nil",
        "RondelItem():GetCommonAttend(1) == nil", "RondelItem():GetCommonAttendReward(1, 1, 0) == nil",
        "RondelItem():GetCommonAttendRewardCount(1, 1) == 0", "RondelItem():GetDailyBonusGameNow() == nil",
        "RondelItem():GetEventMacouReward(1) == nil", "RondelItem():GetNewUserPackageDaily(1) == nil",
        "RondelItem():GetRPSProbability(1, 1) == nil", "RondelItem():FindChampionInfo(1) == nil",
        "RondelItem():FindChampionOntimeReward(1, 1) == nil", "RondelItem():FindChampionRepeatReward(1, 1) == nil",
        "RondelItem():FindJackpotChampionOntimeReward(1, 1) == nil",
        "RondelItem():FindJackpotChampionRepeatReward(1, 1) == nil",
        "RondelItem():FindJackpotChampionMatchScoreModifier(1) == nil",
        "RondelItem():FindJackpotRankingRewardInfo(1, 1, 10) == nil",
        "RondelItem():GetChampionLeagueEntrance(1, 1, 0, 0) == nil",
        "RondelItem():GetJackpotChampionLeagueEntrance(1, 1, 0, 0) == nil", "RondelItem():GetRouletter(1) == nil",
        "RondelItem():GetRouletterReward(1, 0) == nil", "RondelItem():CheckNationalFlag(1) == false",
        "RondelItem():GetBuffSystemDataInfo(1) == nil", "RondelItem():GetPKWinnerRewardInfoSize() == 0",
        "RondelItem():GetPKWinnerRewardInfo(0) == nil", "RondelItem():GetRankRewardInfoSize() == 0",
        "RondelItem():GetTREASURE_ATTACK_REWARD(1) == nil", "RondelItem():GetTREASURE_CARD_GRADE(1) == nil",
        "RondelItem():GetTREASURE_DEFENCE_CARD_CHANCE(1) == nil", "RondelItem():GetTREASURE_DICE_PROBARBILITY(1) == nil",
        "RondelItem():GetTREASURE_DICE_TIME_RANGE(1) == nil", "RondelItem():GetTREASURE_DIFFICULY_OPTION(1) == nil",
        "RondelItem():GetTREASURE_PVE_STAGE(1) == nil", "RondelItem():GetTREASURE_RETRY_PRICE(1) == nil",
        "RondelItem():CheckInteractiveTutorialGroup_Index(1, 1) == false",
        "RondelItem():CheckMapRotateOpenTime(-1) == true", "RondelItem():GetConWinModeCpReward(1) == nil",
        "RondelItem():GetConWinModeEvent(1) == nil", "RondelItem():GetConWinModeStockReward(1) == nil",
        "RondelItem():GetFamilyMissionLevel(100) == 0", "RondelItem():GetMapEventInfo(1, 1, 2, 1, false) == nil",
        "RondelItem():GetWorldTourContinentRegionCount(1) == 0", "RondelItem():GetNewPlayerReward(1) == nil",
        "RondelItem():GetPlayRewardInfo(6) == nil", "RondelItem():GetServerCheckRewardInfo() == nil",
        "RondelItem():GetCubeInfo(1) == nil", "RondelItem():GetCubeTimeGroup(1) == nil",
        "RondelItem():GetDailyLimitBuyItem(1) == nil", "RondelItem():GetHiddenShop(1) == nil",
        "RondelItem():GetMileageStore(1) == nil", "RondelItem():GetPieceInfo(1) == nil",
        "RondelItem():GetRandomTreasureDefenceCardChance(1) == nil",
        "RondelItem():GetRandomTreasureDiceProbarbility(2) == nil", "RondelItem():GetRandomTreasurePveStage(1, 1) == nil",
        "RondelItem():GetTreasureDefenceGoldPerMin(1, 1) == 0", "RondelItem():GetTreasurePveStage(1, 1, 1) == nil",
        "RondelItem():GetItemInfo(1) == nil", "RondelItem():GetResellDicePrice(nil, 0) == 0",
        "SkillItem():GetSkillUIDInfo(1) == nil", "SkillItem():GetCardItemGradeToSkill(0, 1) == nil",
        "SkillItem():GetRandSubSkillType(nil) == nil", "SkillItem():GetSkillUidInfotoSkillType(1) == nil",
        "SkillItem():GetFailedEnchantReward(7, 0, 0, 0) == -1", "SkillItem():GetRandSkillMixProbability(0) == nil",
        "SkillItem():GetSkillProbabilitySkillUID(1) == -1", "GlobalData():CheckChampionTime(1, 10, 0) == nil",
        "GlobalData():CheckAutoMatchingTime(1, 10, 0) == nil", "GlobalData():GetAutoMatchClassEnterCost(1, 0) == nil",
        "GlobalData():GetSeedCfg(9) ~= nil",  // a seed out of range reads seed 0
        "DataFile():FindPackageItem(1) == nil", "DataFile():findVipGuidePopupItems(1) == nil",
        "DataFile():findConEventType(1) == nil", "DataFile():getFamilyPlayTimeIndex('night') == -1",
        "RecommendItem():GetPsyDiceGroup(1) == nil", "RecommendItem():GetPsyQuestion(1) == nil",
    };
    for (const char* check : checks) {
        SCOPED_TRACE(check);
        EXPECT_EQ(run(std::string("return ScriptDataTables:") + check), 1);
    }
    // The static ones are called on their class.
    EXPECT_EQ(run("return RondelItemManager:MakeWorldTourKey(3, 7) == 307"
                  " and cDataFileManager:getCardDictionaryByKind(1, 5) == nil"),
              1);
}

// A lookup that fills an array takes a table of the array's length and writes the values into it.
TEST_F(ScriptTableLoadsTest, ALookupFillsTheTableTheScriptHandsIt) {
    // Points 0 and 100; point 50 lies halfway between the two rows.
    root.putRecords("Data/LuckyMix.dat", std::vector<CARD_MIX_RATE_ROW>{{0, {10, 20, 30, 40, 0, 0}},
                                                                       {100, {30, 40, 50, 60, 20, 0}}});
    EXPECT_EQ(run("local r = ScriptDataTables:RondelItem()\n"
                  "if not r:LoadCardMixRateLucky('Data/LuckyMix.dat') then return false end\n"
                  "local rates, total = {0, 0, 0, 0, 0, 0}, {0}\n"
                  "local ok = r:GetCharacterCardMixRate(true, 50, rates, total)\n"
                  "return ok and rates[1] == 20 and rates[2] == 30 and rates[5] == 10 and rates[6] == 0"
                  " and total[1] == 150"),
              1);
    // Missing rows leave the tables as handed in and answer false or 0.
    EXPECT_EQ(run("local r = ScriptDataTables:RondelItem()\n"
                  "local skin, jewel, index = {}, {}, {7}\n"
                  "for i = 1, 13 do skin[i] = 0 jewel[i] = 0 end\n"
                  "return r:GetSkinAbilityInfo(5, skin) == false and r:GetCharacterTypeAbilityInfo(5, jewel) == false"
                  " and r:GetCharacterCardMixRate(false, 50, {0, 0, 0, 0, 0, 0}, {0}) == false"
                  " and r:GetDailyGoldReward(index) == 0 and index[1] == 7"),
              1);
    // Without a calendar the league is closed at any hour: the time-out code, the rewards untouched.
    EXPECT_EQ(run("local rewards = {1, 2, 3, 4, 5, 6}\n"
                  "local code = ScriptDataTables:GlobalData():CheckChampionOpen(1, 10, 0, false, 3, rewards)\n"
                  "return code == 1146 and rewards[6] == 6"),
              1);
}

// The option loads, the forced options and their application belong to the client's own load
// phases and the server's answers: a script does not reach them.
TEST_F(ScriptTableLoadsTest, TheOptionLoadsAndTheirApplicationAreNotTheScriptsToCall) {
    EXPECT_EQ(run("local g = ScriptDataTables:GlobalData()\n"
                  "return g.LoadOptionData == nil and g.LoadSeedInfo == nil and g.LoadConwinDate == nil"
                  " and g.ApplyOptionData == nil and g.SetForceOptionData == nil and g.GetForceOptionData == nil"
                  " and g.RestoreOptionData ~= nil and g.GetOptionData ~= nil"),
              1);
}

// A lookup with result arguments gives them back as further results, after its own; one that
// finds no row leaves them as the script passed them.
TEST_F(ScriptTableLoadsTest, ALookupsResultArgumentsComeBackAsFurtherResults) {
    EXPECT_EQ(run("local found, kind, value = ScriptDataTables:SkillItem():GetFirstSubAbility(5, 7, 9)\n"
                  "local grow, grows = ScriptDataTables:SkillItem():GetSkillGrowValue(5, 1, true)\n"
                  "return found == false and kind == 7 and value == 9 and grow == 0 and grows == true"),
              1);
}

TEST_F(ScriptTableLoadsTest, BeforeTheManagersExistTheScriptGetsNil) {
    cDataFileManager::purgeSharedClass();
    EXPECT_EQ(run("return ScriptDataTables:RondelItem() == nil and ScriptDataTables:SkillItem() == nil"
                  " and ScriptDataTables:GlobalData() == nil and ScriptDataTables:DataFile() == nil"
                  " and ScriptDataTables:RecommendItem() == nil and ScriptDataTables:RgnInfo() == nil"),
              1);
}

}  // namespace
