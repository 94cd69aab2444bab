// The hook scripts reach the game-rule functions through the binding: structure flags on records
// the script makes, the kind tests, the number rules and the local reset times.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/Log.h"
#include "screens/Script/CLua.h"
#include "support/TempDir.h"

namespace {

// Runs snippets through the shared CLua with the process's time zone set to UTC, since the reset
// times are computed in local time. The zone belongs to the whole process, so TearDown puts back
// what SetUp found.
class GameRulesBindingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The value is copied into m_tz before setenv, which may invalidate the pointer getenv
        // returned.
        const char* tz = std::getenv("TZ");
        m_hadTz = tz != nullptr;
        if (tz) m_tz = tz;
        setenv("TZ", "UTC", 1);
        // The C library takes up the changed TZ here; TearDown needs the same call after restoring
        // it.
        tzset();
        CLua::setScriptPath(m_scripts.path().c_str());
    }
    void TearDown() override {
        CLua::release();
        CLua::setScriptPath("");
        // An unset TZ and an empty one mean different things to the C library, so the flag decides
        // between setting and unsetting.
        if (m_hadTz)
            setenv("TZ", m_tz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // 1 when the script's expression is true, 0 when false or on a script error (logged).
    int check(const std::string& body) {
        // The body must contain its own return. Each call redefines the global rulesCheck.
        const std::string code = "function rulesCheck()\n" + body + "\nend";
        // Returning here keeps a chunk that does not compile from running the rulesCheck left by
        // an earlier call, which could still give 1.
        if (CLua::sharedClass()->executeString(code.c_str()) != 0) return -1;
        return CLua::sharedClass()->executeFunction("rulesCheck", {});
    }

    testsupport::TempDir m_scripts;
    engine::ScopedLogCapture quiet;
    std::string m_tz;
    bool m_hadTz = false;
};

TEST_F(GameRulesBindingTest, AScriptBuildsAndReadsTheStructureFlagsOfItsOwnRecords) {
    // The early answers are kept in locals because SetStructEmpty changes s before the final
    // return. In mode 0, a record with flag 0 set leaves flag 1 but not flag 0 in out, so out
    // differs from s.
    EXPECT_EQ(check("local s = stSTRUCT_INFO:new_local()\n"
                    "local empty = IsEmptyStruct(s)\n"
                    "SetStructBuild(s, 0)\n"
                    "local onlyLand = IsOnlyStructBuild(s, 0) and IsStructBuild(s, 0)\n"
                    "local out = stSTRUCT_INFO:new_local()\n"
                    "local more = GetCanBuildStruct(s, 0, out)\n"
                    "local same = IsStructSame(s, out)\n"
                    "SetStructEmpty(s, 0)\n"
                    "local c = stSTRUCT_CELL:new_local()\n"
                    "SetStructBuild(c, 4)\n"
                    "return empty and onlyLand and more and not same and IsEmptyStruct(s)\n"
                    "  and IsStructBuild(out, 1) and not IsStructBuild(out, 0)\n"
                    "  and IsOnlyStructBuild(c, 4) and not IsEmptyStruct(c)\n"
                    "  and IsStructSame(stSTRUCT_CELL:new_local(), stSTRUCT_CELL:new_local())"),
              1);
    // Land only in modes 1 and 2: nothing is left to build on a square that has its land.
    EXPECT_EQ(check("local s = stSTRUCT_INFO:new_local()\nSetStructBuild(s, 0)\n"
                    "return GetCanBuildStruct(s, 1, stSTRUCT_INFO:new_local()) == false"),
              1);
}

TEST_F(GameRulesBindingTest, AScriptAsksTheKindAndNumberRules) {
    // CheckTimeOut counts modulo 2^32: from 4294967290 to 5 is 6 + 5 = 11, past a limit of 10 but
    // not of 12. GetWinPro(3, 1) is 3 of 4, or 75 percent, and no games at all give 0.
    const char* const checks[] = {
        "CheckItemTypeToCurrency(7) and not CheckItemTypeToCurrency(1)",
        "IsWendSNS(6) and IsWendSNS(7) and not IsWendSNS(11)",
        "IsWendGuest(7) and not IsWendGuest(6)",
        "IsVestanSNS(11) and not IsVestanSNS(7)",
        "IsOnlyEvent(2) and not IsOnlyEvent(5)",
        "IsTermEvent(5) and not IsTermEvent(2)",
        "IsFamilyPlayTimeType(6, 2) and not IsFamilyPlayTimeType(4, 2)",
        "GetLevel(4999999) == 1 and GetLevel(5000000) == 2 and GetLevel(-1) == 1",
        "GetWinPro(3, 1) == 75 and GetWinPro(0, 0) == 0",
        // The counter wraps: started near its end, checked just after 0.
        "CheckTimeOut(5, 4294967290, 10) and not CheckTimeOut(5, 4294967290, 12)",
        "CheckDatFileCount(0, 'x', false)",
    };
    for (const char* expression : checks) {
        SCOPED_TRACE(expression);
        EXPECT_EQ(check(std::string("return ") + expression), 1);
    }
}

// In UTC: Wednesday 15 November 2023, 12:30:00 is 1700051400.
TEST_F(GameRulesBindingTest, AScriptComputesTheLocalResetTimes) {
    // Midnight is 45000 seconds (12.5 hours) before the sample time, and Monday's midnight two
    // days before that. Hour 5 has already passed, so its next reset falls tomorrow, while hour 13
    // is still to come today. A daily mission ends 86399 seconds after midnight. Kind 9 gives -1
    // as index and 0 as end time, and kind 7 hands back its third argument, 60.
    const char* const checks[] = {
        "GetResetTime(1700051400) == 1700006400 and GetMidnightTime(1700051400) == 1700006400",
        "GetResetTime_Monday(1700051400) == 1699833600",
        "GetResetTime_Monthly1stDday(1700051400) == 1698796800",
        "GetNextResetTime(5, 1700051400) == 1700110800 and GetNextResetTime(13, 1700051400) == 1700053200",
        "GetMissionCycleIndex(1700051400, 1) == 3 and GetMissionCycleIndex(1700051400, 9) == -1",
        "GetMissionResetTime(1700051400, 1, 0) == 1700006400 and GetMissionResetTime(1700051400, 7, 60) == 60",
        "GetMissionEndTime(1700051400, 1, 0) == 1700092799 and GetMissionEndTime(1700051400, 9, 0) == 0",
    };
    for (const char* expression : checks) {
        SCOPED_TRACE(expression);
        EXPECT_EQ(check(std::string("return ") + expression), 1);
    }
}

}  // namespace
