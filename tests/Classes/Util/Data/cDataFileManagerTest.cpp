/*
 * Checks the data file manager by writing small table files into a content root, running a load
 * phase and comparing the values it holds with the files it reports as failed. The fixture hooks
 * the manager's load errors into one vector of paths, so a test can assert which files were
 * refused and in what order. The item, skill and global managers exist only after clearData, so
 * tests that need the phases filling them call it first. Several tests load twice, to show what a
 * second or refused file does to the table read before.
 */
#include "model/Data/cDataFileManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/CLocalizeManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "DataTestSupport.h"
#include "engine/Log.h"

namespace {

class cDataFileManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        mgr = cDataFileManager::sharedClass();
        gDataFileMan = mgr;
        // The report text starts with the path in quotes, and the hook keeps what lies between
        // them. For Data/X.dat the closing quote is at index 11, so substr(1, 10) yields the bare
        // path.
        mgr->setLoadErrorHook([this](const std::string& text) { errors.push_back(text.substr(1, text.find('"', 1) - 1)); });
    }
    datatest::ContentRoot root;
    cDataFileManager* mgr = nullptr;
    std::vector<std::string> errors;
    engine::ScopedLogCapture quiet;
};

TEST_F(cDataFileManagerTest, ClientOptionsReadWholeValuesUpTo103) {
    std::vector<int64_t> values(120);
    for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<int64_t>(i) + 1;
    std::string bytes = datatest::ContentRoot::bytesOf(values);
    // Twenty bytes hold two 8-byte values and half of a third.
    root.put("Data/Short.dat", bytes.substr(0, 20));
    ASSERT_TRUE(mgr->LoadClientOptionData("Data/Short.dat"));
    EXPECT_EQ(mgr->getClientOption(0), 1);
    EXPECT_EQ(mgr->getClientOption(1), 2);
    EXPECT_EQ(mgr->getClientOption(2), 0);  // the 4 trailing bytes are ignored
    // 900 bytes hold 112 whole values, more than the table's 103 slots, so slot 102 takes the
    // value 103 and the rest is dropped.
    root.put("Data/Long.dat", bytes.substr(0, 900));
    ASSERT_TRUE(mgr->LoadClientOptionData("Data/Long.dat"));
    EXPECT_EQ(mgr->getClientOption(102), 103);
    // The getter answers -1 outside 0 to 102, so a stored -1 could not be told from a bad index.
    struct { int n; int64_t v; } outside[] = {{103, -1}, {-1, -1}, {1000000, -1}};
    for (auto& c : outside) EXPECT_EQ(mgr->getClientOption(c.n), c.v) << c.n;
    // The value comes first and the index second. Index 103 is one past the end, so the write has
    // no effect.
    mgr->setClientOption(5, 103);
    EXPECT_EQ(mgr->getClientOption(103), -1);
    // 0x100000007 is 4294967303: the int getter returns its low 32 bits, 7, while the double
    // getter keeps the whole number.
    mgr->setClientOption(0x1'0000'0007LL, 4);
    EXPECT_EQ(mgr->getClientOption_int(4), 7);
    EXPECT_DOUBLE_EQ(mgr->getClientOption_double(4), 4294967303.0);
    EXPECT_FALSE(mgr->LoadClientOptionData("Data/none.dat"));
    EXPECT_EQ(mgr->getClientOption(102), 0);  // zeroed first
}

TEST_F(cDataFileManagerTest, PatchStringsAreTrimmedAndTheLastOccurrenceWins) {
    CLocalizeManager::sharedClass()->SetLocaleUserWant("tr");
    // Only the wanted locale's array is read, so "english" does not show. Keys and values are
    // trimmed and taken in order: A becomes "x", then the third entry overwrites it with "y". The
    // empty key, the number under C and the bare 7 are passed over without ending the load.
    root.put("Data/patch_str.dat", R"({"en":[{"A":"english"}],"tr":[{"  A ":"  x  "},{"B":"b"},{"A":"y"},{"":"skip"},{"C":5},7]})");
    mgr->loadPatchPrevString();
    EXPECT_EQ(mgr->getPatchPrevString("A"), "y");
    EXPECT_EQ(mgr->getPatchPrevString("B"), "b");
    EXPECT_EQ(mgr->getPatchPrevString("C"), "C");  // not a text: skipped, reads as itself
    EXPECT_EQ(mgr->getPatchPrevString(nullptr), "");
    root.put("Data/patch_str.dat", R"({"tr":[{"  A ":"  x  "}]})");
    mgr->loadPatchPrevString();
    EXPECT_EQ(mgr->getPatchPrevString("A"), "x");
    mgr->clearData();  // patch strings survive clearData
    EXPECT_EQ(mgr->getPatchPrevString("A"), "x");
    EXPECT_EQ(mgr->getPatchPrevString("B"), "B");  // the second load replaced the map
    EXPECT_TRUE(errors.empty());
}

TEST_F(cDataFileManagerTest, PatchStringFailuresLeaveTheMapEmpty) {
    CLocalizeManager::sharedClass()->SetLocaleUserWant("en");
    mgr->loadPatchPrevString();
    EXPECT_EQ(errors, (std::vector<std::string>{"Data/patch_str.dat"}));
    root.put("Data/patch_str.dat", "{ not json");
    mgr->loadPatchPrevString();
    EXPECT_EQ(errors.size(), 2u);
    root.put("Data/patch_str.dat", R"({"en":{"A":"x"}})");  // not an array: silently nothing
    mgr->loadPatchPrevString();
    EXPECT_EQ(errors.size(), 2u);
    // A key without a string reads as itself, so "A" here means that nothing was stored.
    EXPECT_EQ(mgr->getPatchPrevString("A"), "A");
}

TEST_F(cDataFileManagerTest, ClearDataCreatesTheManagersOnceAndEmptiesThem) {
    EXPECT_EQ(mgr->getRondelItem(), nullptr);
    EXPECT_FALSE(mgr->loadRondelItem());  // a phase without its manager does nothing
    mgr->clearData();
    RondelItemManager* items = mgr->getRondelItem();
    ASSERT_NE(items, nullptr);
    ASSERT_NE(mgr->getSkillItem(), nullptr);
    ASSERT_NE(mgr->getGlobalData(), nullptr);
    mgr->setClientOption(9, 3);
    mgr->clearData();
    // The second call empties the manager in place, so a pointer fetched before clearData still
    // refers to the one in use.
    EXPECT_EQ(mgr->getRondelItem(), items);
    EXPECT_EQ(mgr->getClientOption(3), 0);
}

// The comparison is exact in names and order, so moving a loader within the phases, or changing
// whether it refuses a missing file, calls for a new expected list. GetCardAbility_ is reported by
// its prefix alone.
TEST_F(cDataFileManagerTest, FailedFilesAreReportedInPhaseOrderAndLoadingGoesOn) {
    mgr->clearData();
    engine::ScopedLogCapture log;
    root.put("Data/ItemList.dat", "bad");
    root.put("Data/CubeData.dat", "bad");
    root.put("Data/SubAbility.dat", "bad");
    root.put("Data/Option.dat", "bad");
    root.put("Data/ClassEntranceCost.dat", "bad");
    root.put("Data/Guide.dat", "bad");
    std::vector<int64_t> options(103, 0);
    options[76] = 1;
    root.putRecords("Data/ClientOption.dat", options);
    // Refused files do not make the whole load return false; they show only in the reports.
    EXPECT_TRUE(mgr->loadDataFiles());
    // Besides the bad files, the tables whose loaders refuse a missing file are reported.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "Data/ItemList.dat", "Data/GetCardProbability.dat", "Data/GetCardAbility_", "Data/CardMixRate.dat",
                          "Data/GetCardSkinMix.dat", "Data/GetCardSkin.dat", "Data/DiceEnchantInfo.dat",
                          "Data/RankRewardInfo.dat", "Data/BuffAbilityIndex.dat", "Data/TermDailyRewardEvent.dat",
                          "Data/achievementkind.dat", "Data/CubeData.dat", "Data/RewardGameResult.dat", "Data/tutorial.dat",
                          "Data/Reselling.dat", "Data/AlbumReward.dat", "Data/MileageOption.dat",
                          "Data/GetCardItemGradeToSkill.dat", "Data/SubAbility.dat", "Data/MixPrice.dat", "Data/Option.dat",
                          "Data/ClassEntranceCost.dat", "Data/Characterbook.dat", "Data/IconInfo.dat",
                          "Data/RepurchaseItemInfo.dat", "Data/IngameLoading.dat", "Data/DiceEffectInfo.dat",
                          "Data/SlideShowLoadingTips.dat", "Data/SnsInviteReward.dat", "Data/AdjustLog.dat",
                          "Data/InviteFriendRewardItem.dat", "Data/ExtendSocketinfo.dat", "Data/TreasureCharacterSpeech.dat",
                          "Data/Guide.dat", "Data/recommenditem1.dat", "Data/recommenditem2.dat", "Data/psytest_dicegroup.dat",
                          "Data/psytest_question.dat", "Data/ToolTip.dat", "Data/ConWinModeEmblem.dat", "Data/ConWinModeCpReward.dat",
                          "Data/ConEventType.dat", "Data/SlimeAngle.dat", "Data/ServerCheckReward.dat", "Data/AttendanceSet.dat",
                          "Data/TreasurePvpNickName.dat"}));
    EXPECT_EQ(mgr->getClientOption(76), 1);  // files after a failure still load
    EXPECT_FALSE(log.contains("has no reader")) << "every file of the phases has its loader";
}

TEST_F(cDataFileManagerTest, GroupLoadsReportTheirOwnNames) {
    auto missionErrors = [this] {
        std::vector<std::string> out;
        for (const std::string& e : errors)
            if (e.find("Mission") != std::string::npos) out.push_back(e);
        return out;
    };
    mgr->clearData();
    root.put("Data/FamilyMissionReward.dat", "bad");
    root.put("Data/MissionItem.dat", "bad");
    mgr->loadRondelItem();
    // The three mission files load as one group: only MissionItem.dat is malformed, yet the report
    // names the three joined by commas. FamilyMissionReward.dat has a report of its own.
    EXPECT_EQ(missionErrors(), (std::vector<std::string>{"Data/Mission.dat, Data/MissionItem.dat, Data/MissionReward.dat",
                                                         "Data/FamilyMissionReward.dat"}));
    errors.clear();
    std::remove((root.path() + "Data/FamilyMissionReward.dat").c_str());
    std::remove((root.path() + "Data/MissionItem.dat").c_str());
    ZqFileUtils::ClearSearchPath();
    // With both files removed, the same phase reports no mission file: these loaders accept a
    // missing file but refuse a malformed one.
    mgr->loadRondelItem();
    EXPECT_TRUE(missionErrors().empty());
}

TEST_F(cDataFileManagerTest, ItemPhaseSkipsNoCardRewardEventOrShopFile) {
    mgr->clearData();
    std::vector<_ITEM_INFO> items(2, datatest::zeroed<_ITEM_INFO>());
    items[0].itemInfoUID = 20001;
    items[1].itemInfoUID = 20002;
    items[1].randomBoxIndex = 1;
    root.putRecords("Data/ItemList.dat", items);
    // Box 0 gets a file with one row of rate 10, while box 1 has none. The rate sums become {10,
    // 0}: the missing box keeps its slot with a sum of 0 instead of shortening the vector.
    root.putRecords("Data/RandomBoxProbability_0.dat", std::vector<RANDOM_BOX_INFO>{{10, 0, 20001}});
    engine::ScopedLogCapture log;
    mgr->loadRondelItem();
    const char* built[] = {"Data/AbilityCorrect.dat", "Data/GetCardProbability.dat", "Data/GetCardAbility_",
                           "Data/CardMixPoint.dat", "Data/CardMixRate.dat", "Data/GetCardSkinMix.dat", "Data/GetCardExp.dat",
                           "Data/GetCardExpRaito.dat", "Data/EnchantRate.dat", "Data/GetCardSkin.dat",
                           "Data/DiceEnchantInfo.dat", "Data/ReturnRecommenderReward.dat", "Data/RankRewardInfo.dat",
                           "Data/PlayRewardInfo.dat", "Data/AllRankRewardInfoPro.dat", "Data/AllRankRewardInfo.dat",
                           "Data/BuffAbilityIndex.dat", "Data/TermDailyRewardEvent.dat", "Data/achievementkind.dat",
                           "Data/ClassEnchant_SP.dat", "Data/RandomBoxProbability_%d.dat", "Data/RewardGameResult.dat",
                           "Data/Reselling.dat", "Data/AlbumReward.dat", "Data/MileageOption.dat", "Data/MileageStore.dat"};
    for (const char* file : built)
        EXPECT_FALSE(log.contains(std::string("\"") + file + "\" has no reader")) << file;
    // Each random box has its own file and its own report.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Data/RandomBoxProbability_1.dat"), 1);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Data/RandomBoxProbability_0.dat"), 0);
    EXPECT_EQ(mgr->getRondelItem()->GetRandomBoxProbabilityRateSumVector(), (std::vector<int32_t>{10, 0}));
}

TEST_F(cDataFileManagerTest, PrePatchDataGoesToTheInventory) {
    EXPECT_FALSE(mgr->loadPatchPrevData());
    mgr->clearData();
    gGlobal = cGlobal::sharedClass();
    EXPECT_TRUE(mgr->loadPatchPrevData());
    EXPECT_EQ(gGlobal->getInventory()->getRondelItemManager(), mgr->getRondelItem());
    EXPECT_EQ(gGlobal->getInventory()->getGlobalDataManager(), mgr->getGlobalData());
    // The tutorial rewards refuse a missing file; the skill group needs its option file.
    EXPECT_EQ(errors, (std::vector<std::string>{"Data/tutorial.dat", "Data/Option.dat"}));
    // The skill manager is compared only after LoadItemInfo, unlike the other two, which are in
    // place once the load returns.
    gGlobal->getInventory()->LoadItemInfo();
    EXPECT_EQ(gGlobal->getInventory()->getSkillManager(), mgr->getSkillItem());
}

TEST_F(cDataFileManagerTest, IntroLoadReadsOnlyThePackage) {
    testsupport::TempDir downloaded;
    // The downloaded copy is a single value of eight 0x05 bytes. Had it been read, option 0 would
    // be nonzero and option 76 would be 0, so the checks below tell the two files apart.
    downloaded.write("Data/ClientOption.dat", std::string(8, '\x05'));
    ZqFileUtils::SetDownloadedCachePath(downloaded.path().c_str());
    std::vector<int64_t> options(103, 0);
    options[76] = 1;
    root.putRecords("Data/ClientOption.dat", options);
    EXPECT_TRUE(mgr->LoadIntroClientData(true));
    EXPECT_EQ(mgr->getClientOption(76), 1);
    EXPECT_EQ(mgr->getClientOption(0), 0);
    // The package-only lookup is a static flag; left on, it would reach past this phase into later
    // file lookups.
    EXPECT_FALSE(ZqFileUtils::sm_findOnlyPackage);
    EXPECT_TRUE(errors.empty());  // this phase reports nothing
}

TEST_F(cDataFileManagerTest, ReportTextCarriesThePath) {
    std::string seen;
    // This replaces the fixture's hook, so the full report text arrives here and errors gets
    // nothing.
    mgr->setLoadErrorHook([&seen](const std::string& t) { seen = t; });
    mgr->showLoadError("Data/X.dat");
    EXPECT_EQ(seen, "\"Data/X.dat\"\n파일 로드를 실패했습니다.");
    EXPECT_TRUE(quiet.contains("Data/X.dat"));
}

TEST_F(cDataFileManagerTest, FrozenSlideSpeedsReadTheirFieldsAndARefusedFileKeepsTheTable) {
    const std::vector<_stFrozenMoveInfo> rows = {{1, 3, 30.0f, 50.0f, 1.3f, 1000.0f, 1.0f, 0.5f},
                                                 {4, 9, 45.5f, 60.0f, 1.1f, -1.0f, 0.8f, 0.25f}};
    root.putRecords("Data/FrozenMoveInfo.dat", rows);
    mgr->loadClientExclusiveData();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Data/FrozenMoveInfo.dat"), 0);
    std::vector<_stFrozenMoveInfo> read = mgr->getFrozenMoveInfo();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].iMinSlipCount, 4);
    EXPECT_EQ(read[1].iMaxSlipCount, 9);
    EXPECT_FLOAT_EQ(read[1].fSpeedIncrement, 45.5f);
    EXPECT_FLOAT_EQ(read[1].fStartSpeed, 60.0f);
    EXPECT_FLOAT_EQ(read[1].fSpeedFactor, 1.1f);
    EXPECT_FLOAT_EQ(read[1].fMaxSpeed, -1.0f);
    EXPECT_FLOAT_EQ(read[1].fIceStepSeconds, 0.8f);
    EXPECT_FLOAT_EQ(read[1].fOwnedLandingWait, 0.25f);
    // A row is 32 bytes, two ints and six floats, so 33 bytes make one row and a stray byte. An
    // empty file is refused as well. Either way there is one report and the two former rows
    // remain.
    for (const std::string& bad : {std::string(33, '\0'), std::string()}) {
        errors.clear();
        root.put("Data/FrozenMoveInfo.dat", bad);
        mgr->loadClientExclusiveData();
        EXPECT_EQ(std::count(errors.begin(), errors.end(), "Data/FrozenMoveInfo.dat"), 1) << bad.size();
        // The local vector is a copy, so it has to be fetched again after each load to show the
        // manager's current table.
        read = mgr->getFrozenMoveInfo();
        ASSERT_EQ(read.size(), 2u) << "the table read before stays after " << bad.size() << " bytes";
        EXPECT_EQ(read[0].iMaxSlipCount, 3);
    }
}

}  // namespace

namespace {

TEST_F(cDataFileManagerTest, AManagerTableRefusedForARepeatedKeyKeepsWhatItHeld) {
    // Builds a zeroed row with the key at byte 0 and the value at byte 4, where the checks below
    // read it.
    auto orbit = [](int32_t key, int32_t value) {
        stOrbitMoveInfo row{};
        datatest::setAt<int32_t>(row, 0, key);
        datatest::setAt<int32_t>(row, 4, value);
        return row;
    };
    root.putRecords("Data/OrbitMoveInfo.dat", std::vector<stOrbitMoveInfo>{orbit(1, 10), orbit(2, 20)});
    mgr->loadClientExclusiveData();
    ASSERT_NE(mgr->getOrbitMoveInfo(1), nullptr);
    EXPECT_EQ(datafile::readAt<int32_t>(*mgr->getOrbitMoveInfo(1), 4), 10);
    errors.clear();
    // Key 5 occurs twice, so the whole file is refused, including its valid row for key 6.
    root.putRecords("Data/OrbitMoveInfo.dat", std::vector<stOrbitMoveInfo>{orbit(5, 50), orbit(5, 51), orbit(6, 60)});
    mgr->loadClientExclusiveData();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Data/OrbitMoveInfo.dat"), 1);
    // A lookup past the last key returns the last row instead of null. With keys 1 and 2 held, key
    // 6 yields the row of key 2 and its 20; a 60 would mean that the refused file had got in.
    ASSERT_NE(mgr->getOrbitMoveInfo(6), nullptr);
    EXPECT_EQ(datafile::readAt<int32_t>(*mgr->getOrbitMoveInfo(6), 4), 20);  // past the held keys: the last, 2
    ASSERT_NE(mgr->getOrbitMoveInfo(2), nullptr);
    EXPECT_EQ(datafile::readAt<int32_t>(*mgr->getOrbitMoveInfo(2), 4), 20);
    // A key past the last one reads the last row held, not the refused file's row of key 5.
    ASSERT_NE(mgr->getOrbitMoveInfo(5), nullptr);
    EXPECT_EQ(datafile::readAt<int32_t>(*mgr->getOrbitMoveInfo(5), 4), 20);
}

}  // namespace
