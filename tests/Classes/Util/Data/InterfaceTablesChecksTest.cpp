/*
 * Loads each table twice: first from whole records, then from a file whose byte count does not fit
 * the record size. The second load must return false while the getters still give the rows of the
 * first. The manager comes from sharedClass(), so SetUp empties it before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "model/Data/cDataFileManager.h"
#include "engine/Log.h"

// A display table whose file is cut part-way keeps what it held before that load.
namespace {

using datatest::zeroed;

class InterfaceTablesChecks : public ::testing::Test {
protected:
    void SetUp() override {
        mgr = cDataFileManager::sharedClass();
        mgr->clearData();
    }
    datatest::ContentRoot root;
    cDataFileManager* mgr = nullptr;
    engine::ScopedLogCapture quiet;
};

TEST_F(InterfaceTablesChecks, CutFilesKeepTheEarlierTipsImagesAndMaintenanceReward) {
    root.putRecords("Data/SlideShowLoadingTips.dat", std::vector<stSlideShowLoadingTips>(2, zeroed<stSlideShowLoadingTips>()));
    ASSERT_TRUE(mgr->LoadSlideShowLoadingTips("Data/SlideShowLoadingTips.dat"));
    // One whole record plus three bytes. A reader that took the whole record and dropped the tail
    // would leave one tip, so the count of 2 shows that nothing was replaced.
    root.put("Data/SlideShowLoadingTips.dat", std::string(sizeof(stSlideShowLoadingTips) + 3, '\0'));
    EXPECT_FALSE(mgr->LoadSlideShowLoadingTips("Data/SlideShowLoadingTips.dat"));
    EXPECT_EQ(2u, mgr->getSlideShowLoadingTips().size());

    root.putRecords("Data/IngameLoading.dat", std::vector<LoadingImageInfo>(3, zeroed<LoadingImageInfo>()));
    ASSERT_TRUE(mgr->LoadLoadingImageData("Data/IngameLoading.dat"));
    // One byte short of a single image. A missing file, by contrast, empties this list.
    root.put("Data/IngameLoading.dat", std::string(sizeof(LoadingImageInfo) - 1, '\0'));
    EXPECT_FALSE(mgr->LoadLoadingImageData("Data/IngameLoading.dat"));
    EXPECT_EQ(3u, mgr->getLoadingImageInfoList().size());

    stServerCheckReward reward{{5, 6, 7}, 0, 0};
    root.putRecords("Data/ServerCheckReward.dat", std::vector<stServerCheckReward>{reward});
    ASSERT_TRUE(mgr->LoadServerCheckReward("Data/ServerCheckReward.dat"));
    // Zero bytes copied in would make stock[0] 0, and a reset to defaults would make it -1, so 5
    // can come only from the first load.
    root.put("Data/ServerCheckReward.dat", std::string(sizeof(stServerCheckReward) - 1, '\0'));
    EXPECT_FALSE(mgr->LoadServerCheckReward("Data/ServerCheckReward.dat"));
    EXPECT_EQ(5, mgr->getServerCheckRewardInfo().stock[0]);
}

TEST_F(InterfaceTablesChecks, ACutAlarmFileKeepsTheEarlierAlarms) {
    stAlarmInfo alarm = zeroed<stAlarmInfo>();
    // Offsets 0 and 4 hold the two key numbers that getAlarmInfo(2, 9) looks up.
    datatest::setAt<int32_t>(alarm, 0, 2);
    datatest::setAt<int32_t>(alarm, 4, 9);
    root.putRecords("Data/AlarmInfo.dat", std::vector<stAlarmInfo>{alarm});
    ASSERT_TRUE(mgr->LoadAlarmInfo("Data/AlarmInfo.dat"));
    ASSERT_NE(nullptr, mgr->getAlarmInfo(2, 9));
    root.put("Data/AlarmInfo.dat", std::string(sizeof(stAlarmInfo) + 1, '\0'));
    EXPECT_FALSE(mgr->LoadAlarmInfo("Data/AlarmInfo.dat"));
    EXPECT_NE(nullptr, mgr->getAlarmInfo(2, 9));
}

}  // namespace
