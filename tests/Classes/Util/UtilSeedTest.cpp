// Seed open hours read from the map-rotation calendar of the data-file manager.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/cUtil.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"
#include "support/TestRoot.h"

namespace {

// Loads the calendar through the real file path and reads it back through cUtil, with an empty
// item manager, since the lookup only needs one to be present.
class UtilSeed : public ::testing::Test {
protected:
    void SetUp() override {
        // File settings are global, so they are reset before this test's folder becomes the
        // resource path and again in TearDown, when the folder is about to go away.
        testsupport::resetFileUtils();
        ZqFileUtils::SetIsPopupNotify(false);
        ZqFileUtils::SetResourcePath(dir.path().c_str());
        cGlobal::purgeSharedClass();
        gGlobal = cGlobal::sharedClass();
        gGlobal->getInventory()->setRondelItemManager(&items);
        gDataFileMan = cDataFileManager::sharedClass();
    }
    void TearDown() override {
        gDataFileMan = nullptr;
        gGlobal = nullptr;
        testsupport::resetFileUtils();
    }
    // Each row must hold at least four values, seed, weekday, opening hour and closing hour,
    // because 16 bytes are copied from it whatever its length.
    void loadRows(const std::vector<std::vector<int32_t>>& rows) {
        std::string bytes;
        for (const auto& r : rows) bytes.append(reinterpret_cast<const char*>(r.data()), 16);
        dir.write("Data/MapRotationTime.dat", bytes);
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(gDataFileMan->LoadMapRotateSeedOpenTime("Data/MapRotationTime.dat"));
    }
    // Turns the result into a plain list so that one comparison covers the four fields and a
    // failure prints them together.
    static std::vector<int> hours(const cUtil::SeedOpenTime& t) { return {t.seed, t.weekday, t.openHour, t.closeHour}; }

    testsupport::TempDir dir;
    RondelItemManager items;
};

TEST_F(UtilSeed, TheFirstRowOfSeedAndWeekdayGivesTheHours) {
    // Seed 3 has two rows for weekday 2, and the later one must not replace the first. The row
    // with opening hour -1 must come back unchanged, as -1 is a value a row may hold.
    loadRows({{3, 2, 9, 18}, {3, 2, 1, 2}, {3, 5, -1, 23}, {0, 0, 6, 7}});
    EXPECT_EQ(hours(cUtil::GetSeedOpenTime(3, 2)), (std::vector<int>{3, 2, 9, 18}));  // the first of two
    EXPECT_EQ(hours(cUtil::GetSeedOpenTime(3, 5)), (std::vector<int>{3, 5, -1, 23}));
    EXPECT_EQ(hours(cUtil::GetSeedOpenTime(0, 0)), (std::vector<int>{0, 0, 6, 7}));
    // No row, or no item tables yet: no limit either way.
    EXPECT_EQ(hours(cUtil::GetSeedOpenTime(3, 3)), (std::vector<int>{0, 0, -1, -1}));
    gGlobal->getInventory()->setRondelItemManager(nullptr);
    EXPECT_EQ(hours(cUtil::GetSeedOpenTime(3, 2)), (std::vector<int>{0, 0, -1, -1}));
    gGlobal = nullptr;
    EXPECT_EQ(hours(cUtil::GetSeedOpenTime(3, 2)), (std::vector<int>{0, 0, -1, -1}));
    // The manager was detached and the pointer cleared to test both gaps; the pointer is set again
    // before the fixture's cleanup.
    gGlobal = cGlobal::sharedClass();
}

}  // namespace
