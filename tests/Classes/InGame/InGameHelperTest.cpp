// The in-game helper: seat numbering, control, turn order, flags and the region colour files.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "screens/InGame/cInGameHelper.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/RgnRecords.h"
#include "support/TempDir.h"

namespace {

// The helper and cGlobal are shared objects reached through sharedClass(), so a seat position,
// team flag or dual control set by one test can still be there in the next. SetUp renews only the
// local player's record and the helper pointer; a test sets whatever else its result depends on.
class InGameHelper : public ::testing::Test {
protected:
    void SetUp() override {
        USERINFO me{};
        me.userUID = 501;
        cGlobal::sharedClass()->SetMyPlayerInfo(&me);
        helper = cInGameHelper::sharedClass();
    }
    // A seat holding a playing user of a server number.
    cPlayer* seat(int slot, int64_t uid, int server) {
        // Slot and server number are separate arguments. They are the same seat only when the own
        // position is 0, as the tests that call this arrange first.
        USERINFO user{};
        user.userUID = uid;
        helper->SetPlayerInfo(slot, &user);
        cPlayer* p = helper->GetPlayerInfo(slot);
        p->SetPlayerNum(server);
        p->GetMatchState()[cPlayer::kMatchPlayState] = 1;
        p->GetMatchState()[cPlayer::kMatchPlaySet] = 1;
        return p;
    }
    cInGameHelper* helper = nullptr;
};

TEST_F(InGameHelper, SeatsMapToSlotsBothWays) {
    helper->setMyPosPNum(2);
    // Indexed by server number. The own seat, 2, moves to slot 0, seats before it shift up by one
    // (0 to 1, 1 to 2) and seats after it stay (3 to 3), so this is not a rotation.
    const int slots[4] = {1, 2, 0, 3};
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(helper->GetPNum_ByServPN(s), slots[s]) << s;
        EXPECT_EQ(helper->GetServPNum_ByPN(slots[s]), s) << s;
    }
    for (int bad : {4, -1}) {
        EXPECT_EQ(helper->GetPNum_ByServPN(bad), -1);
        EXPECT_EQ(helper->GetServPNum_ByPN(bad), -1);
    }
    // With the own seat at 0 nothing has to shift, and both numberings are equal.
    helper->setMyPosPNum(0);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(helper->GetPNum_ByServPN(s), s);
}

TEST_F(InGameHelper, ControlFollowsDualControlAndWatching) {
    helper->SetMyPlayerInfoInGame();
    EXPECT_TRUE(helper->IsEnableControlByClientPnum(0));
    EXPECT_FALSE(helper->IsEnableControlByClientPnum(1));
    helper->setDualControl(true);
    helper->setDualPartnerSlot(2);
    // The partner slot is added to slot 0 and does not replace it; slots 1 and 3 stay out of
    // reach.
    for (int c = 0; c < 4; ++c) EXPECT_EQ(helper->IsEnableControlByClientPnum(c), c == 0 || c == 2) << c;
    // Watching wins over dual control, which is still switched on here.
    cGlobal::sharedClass()->setWatchingObserveGame(true);
    for (int c = 0; c < 4; ++c) EXPECT_FALSE(helper->IsEnableControlByClientPnum(c)) << c;
    // The flag lives in the shared cGlobal, so it is put back for the tests that follow.
    cGlobal::sharedClass()->setWatchingObserveGame(false);
}

TEST_F(InGameHelper, NextTurnSkipsBankruptSeatsAndFallsBackToTheAsker) {
    helper->setMyPosPNum(0);
    for (int s = 0; s < 4; ++s) seat(s, 900 + s, s);
    stETC_ROOM_INFO* etc = cGlobal::sharedClass()->getEtcRoomInfo();
    const int order[4] = {2, 0, 3, 1};  // seat order: server numbers
    // The turn order starts at values[3]: entry 3 + i is the server number that plays i-th, giving
    // the round 2, 0, 3, 1 and back to 2.
    for (int i = 0; i < 4; ++i) etc->values[3 + i] = order[i];
    EXPECT_EQ(helper->GetNextTurnSvrPnum(2), 0);
    // Own position 0 makes slot and server number equal, so this is server 0, the one due after 2.
    helper->GetPlayerInfo(0)->SetBankrupt(true);
    EXPECT_EQ(helper->GetNextTurnSvrPnum(2), 3);
    helper->GetPlayerInfo(3)->SetBankrupt(true);
    helper->GetPlayerInfo(1)->SetBankrupt(true);
    // With 0, 3 and 1 bankrupt the search comes full circle and answers with the asker.
    EXPECT_EQ(helper->GetNextTurnSvrPnum(2), 2);
    EXPECT_EQ(helper->GetNextTurnSvrPnum(7), -1);  // not seated
}

TEST_F(InGameHelper, FlagsOnlyForTheTwoPositionsSwitchedOn) {
    helper->SetIngameFlagValue(0, 17, '1');
    helper->SetIngameFlagValue(1, 5, '0');
    // Position 2 is outside the pair, so even a '1' leaves it reading -1.
    helper->SetIngameFlagValue(2, 9, '1');
    EXPECT_EQ(helper->GetIngameFlagValue(0), 17);
    EXPECT_EQ(helper->GetIngameFlagValue(1), -1);
    EXPECT_EQ(helper->GetIngameFlagValue(2), -1);
    EXPECT_TRUE(helper->GetIngameFlagOnOff(0));
    helper->ClearIngameFlag();
    EXPECT_EQ(helper->GetIngameFlagValue(0), -1);
}

TEST_F(InGameHelper, TeamsAndEnemies) {
    cGlobal::sharedClass()->getRoomInfo()->cTeamFlag = 1;
    helper->setMyPosPNum(0);
    for (int s = 0; s < 4; ++s) helper->GetPlayerInfo(s)->GetMatchState()[cPlayer::kMatchTeam] = 0;
    for (int s = 0; s < 4; ++s) {
        // s % 2 + 1 puts servers 0 and 2 in team 1, and 1 and 3 in team 2.
        seat(s, 700 + s, s)->GetMatchState()[cPlayer::kMatchTeam] = static_cast<uint8_t>(s % 2 + 1);
    }
    EXPECT_EQ(helper->getTeamPlayerNum(0), 2);
    EXPECT_FALSE(helper->checkEnemyBySvrPnum(1, 3));
    EXPECT_TRUE(helper->checkEnemyBySvrPnum(0, 1));
    cGlobal::sharedClass()->getRoomInfo()->cTeamFlag = 0;
    EXPECT_EQ(helper->getTeamPlayerNum(0), -1);
    // The same pair was allied above; without team play any two different players are enemies,
    // while a player is not its own enemy.
    EXPECT_TRUE(helper->checkEnemyBySvrPnum(1, 3));
    EXPECT_FALSE(helper->checkEnemyBySvrPnum(2, 2));
}

// Colour files: a missing file, or a kind without a region table, makes the load fail.
TEST_F(InGameHelper, ColourFilesFailClosed) {
    testsupport::TempDir dir;
    const std::string prefix = dir.path() + "/RgnColor";
    EXPECT_FALSE(helper->LoadRgnColorInfo(prefix.c_str()));
    {
        // The inner block closes the stream, so the record is on disk before the load reads it.
        std::ofstream out(prefix + "0.dat", std::ios::binary);
        stRgnColorInfo record{};
        out.write(reinterpret_cast<const char*>(&record), sizeof(record));
    }
    EXPECT_FALSE(helper->LoadRgnColorInfo(prefix.c_str()));  // no region table to match
    EXPECT_EQ(helper->GetRgnColorInfo(0, 0), nullptr);
    EXPECT_FALSE(helper->LoadRgnColorInfo(nullptr));
}

}  // namespace

#include "Classes/Util/Data/DataTestSupport.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "engine/Log.h"

namespace {

// An alarm record's file name is used only when it stays under "spr/".
TEST_F(InGameHelper, AlarmFileNamesStayUnderTheSpriteFolder) {
    datatest::ContentRoot root;
    cDataFileManager* tables = cDataFileManager::sharedClass();
    tables->clearData();
    auto alarm = [](int id, const char* file, const char* scene) {
        stAlarmInfo a{};
        // The record is filled by byte offset: id at 4, file name at 8, scene at 72. The zeroed
        // struct supplies the terminators that memcpy with strlen leaves out.
        std::memcpy(a.raw + 4, &id, 4);
        std::memcpy(a.raw + 8, file, std::strlen(file));
        std::memcpy(a.raw + 72, scene, std::strlen(scene));
        std::memcpy(a.raw + 136, "-1", 2);
        std::memcpy(a.raw + 152, "-1", 2);
        return a;
    };
    // Alarm 1 has an acceptable name and serves as the fallback look. Alarm 5 climbs out with
    // "..", and alarm 6 uses a backslash.
    root.putRecords("Data/AlarmInfo.dat", std::vector<stAlarmInfo>{alarm(1, "alarm.zqspr", "bubble"),
                                                                   alarm(5, "../secret.zqspr", "x"),
                                                                   alarm(6, "sub\\a.zqspr", "x")});
    ASSERT_TRUE(tables->LoadAlarmInfo("Data/AlarmInfo.dat"));
    gDataFileMan = tables;  // the tables the match reads
    for (int id : {5, 6}) {
        // A fresh capture per id keeps the message logged for alarm 5 from satisfying the check
        // for alarm 6.
        engine::ScopedLogCapture logs;
        EXPECT_EQ(helper->makeAlarmPopup(id, -1), nullptr);  // no sprite files here
        EXPECT_TRUE(logs.contains("alarm 1's look is used")) << id;
    }
    engine::ScopedLogCapture logs;
    // An unknown id also returns null, but without the fallback; only the log tells the two cases
    // apart.
    EXPECT_EQ(helper->makeAlarmPopup(999, -1), nullptr);
    EXPECT_FALSE(logs.contains("alarm 1's look is used"));
    cDataFileManager::purgeSharedClass();
    // The global pointed at the manager just purged, so it must not outlive it.
    gDataFileMan = nullptr;
}

}  // namespace
