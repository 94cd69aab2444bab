// The global data manager's day calendars as a script reads them: the script makes the list,
// the manager fills it with the day's open windows and answers the one that holds the time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "model/Data/cDataFileManager.h"
#include "screens/Script/CLua.h"
#include "engine/Log.h"
#include "support/TempDir.h"

namespace {

class ScriptDataTablesChecks : public ::testing::Test {
protected:
    // The script path is set before run() first asks for the Lua engine. clearData() creates the
    // managers; without them the script would get nil from ScriptDataTables:GlobalData().
    void SetUp() override {
        CLua::setScriptPath(m_scripts.path().c_str());
        gDataFileMan = cDataFileManager::sharedClass();
        gDataFileMan->clearData();
    }
    // Lua goes first, so no script state outlives the managers it can reach.
    void TearDown() override {
        CLua::release();
        CLua::setScriptPath("");
        cDataFileManager::purgeSharedClass();
    }
    // 1 when the statements return true, 0 for false or a script error.
    int run(const std::string& body) {
        // Wrapping the statements in a named function lets executeFunction hand back their return
        // value. A chunk that executeString does not accept gives -1, which is distinct from a
        // false result.
        const std::string code = "function calendarCheck()\n" + body + "\nend";
        if (CLua::sharedClass()->executeString(code.c_str()) != 0) return -1;
        return CLua::sharedClass()->executeFunction("calendarCheck", {});
    }

    datatest::ContentRoot root;
    testsupport::TempDir m_scripts;
};

// The row with 0 in its second field spans the whole day yet is not listed, which leaves two
// windows for day 1. Of the day 3 rows, the one starting at hour -1 is likewise left out.
TEST_F(ScriptDataTablesChecks, DayCalendarsFillTheScriptsList) {
    CONWIN_MODE_DATE closed = {1, 0, 0, 0, 23, 59, {3, -1, -1, -1, -1}, {}};
    CONWIN_MODE_DATE morning = {1, 1, 10, 0, 12, 0, {3, -1, -1, -1, -1}, {}};
    CONWIN_MODE_DATE noon = {1, 2, 11, 0, 13, 0, {3, -1, -1, -1, -1}, {}};
    root.putRecords("Data/ConWin.dat", std::vector<CONWIN_MODE_DATE>{closed, morning, noon});
    root.putRecords("Data/AutoTime.dat", std::vector<AUTO_MATCH_DATE>{{3, -1, 0, 23, 59}, {3, 8, 30, 9, 0}});
    GlobalDataManager* global = gDataFileMan->getGlobalData();
    // Loaded from C++ because LoadConwinDate is not bound for scripts.
    ASSERT_TRUE(global->LoadConwinDate("Data/ConWin.dat"));
    ASSERT_TRUE(global->LoadAutoMatchDateData("Data/AutoTime.dat"));
    engine::ScopedLogCapture log;
    // 11:30 lies in both listed windows. For day 3, 8:45 falls in 8:30 to 9:00, the only entry, so
    // the answer is 0; 9:01 is past its end and gives -1. The script creates both lists and
    // deletes them itself, after the sizes have gone into ok.
    EXPECT_EQ(run("local g = ScriptDataTables:GlobalData()\n"
                  "local day = std.vector_CONWIN_MODE_DATE_:new()\n"
                  "local at = g:GetChampionDateInDay(1, 11, 30, day)\n"
                  "local ok = at == 1 and day:size() == 2\n"
                  "local auto = std.vector_AUTO_MATCH_DATE_:new()\n"
                  "ok = ok and g:GetAutoMatchingDateInDay(3, 8, 45, auto) == 0 and auto:size() == 1\n"
                  "ok = ok and g:GetAutoMatchingDateInDay(3, 9, 1, auto) == -1\n"
                  "day:delete()\n"
                  "auto:delete()\n"
                  "return ok"),
              1)
        << log.text();
}

}  // namespace
