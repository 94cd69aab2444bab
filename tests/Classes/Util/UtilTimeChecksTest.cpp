// Day marks in the settings store and the time left until the server's midnight, on the
// client state's virtual clock.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "UtilTestSupport.h"
#include "engine/UserDefault.h"
#include "model/Account/cGlobal.h"
#include "model/cUtil.h"
#include "support/ScopedRestore.h"

namespace {

using utiltest::utc;

class UtilTimeChecks : public ::testing::Test {
protected:
    void SetUp() override {
        engine::UserDefault::destroyInstance();
        gGlobal->setDeviceClock([this] { return now; });
    }
    void TearDown() override { engine::UserDefault::destroyInstance(); }
    static std::string stored(const char* key) { return engine::UserDefault::getInstance()->getStringForKey(key); }

    utiltest::ContentRoot root;
    testsupport::ScopedRestore<cGlobal*> global{gGlobal, cGlobal::sharedClass()};
    int64_t now = 0;
};

// Day marks count UTC days and the first-date mark local ones, and both are flushed at once:
// in a zone east of UTC the day mark runs out while the first date still holds.
TEST_F(UtilTimeChecks, DayMarkFollowsUtcFirstDateFollowsTheDeviceZone) {
    utiltest::Zone zone("JST-9");
    now = utc(2026, 12, 31, 23, 58, 0);  // 08:58 on 1 January 2027 in the device's zone
    cUtil::SetLastDateAsToday("rebuy");
    EXPECT_EQ("126364", stored("rebuy"));
    EXPECT_FALSE(engine::UserDefault::getInstance()->isDirty());
    cUtil::ResetFirstDate();
    EXPECT_EQ("1270001", stored("FIRSTDATE"));
    EXPECT_FALSE(engine::UserDefault::getInstance()->isDirty());

    now += 120;  // a new UTC day, the same local one
    EXPECT_FALSE(cUtil::CheckLastDateIsToday("rebuy"));
    EXPECT_TRUE(cUtil::TodayIsFirstDate());
    now += 15 * 3600;  // midnight starting 2 January in the device's zone
    EXPECT_FALSE(cUtil::TodayIsFirstDate());
    cUtil::ClearLastDate("rebuy");
    EXPECT_FALSE(engine::UserDefault::getInstance()->isDirty());
}

}  // namespace
