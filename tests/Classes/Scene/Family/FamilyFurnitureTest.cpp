// The family's furniture and missions: received lists replace entries of the same id, buffs end
// on time, the buff texts take owned counts or the table's limits, and the settle timer asks the
// server once when the earliest timed mission expires.
#include "FamilyFixture.h"
#include "model/Mission/cMissionManager.h"
#include "model/Data/MissionTableRecords.h"

namespace familytest {
namespace {

// Fields not passed in stay zero because of the value-initialised struct. The buff end time is on
// the same scale in seconds as the fixture's clock, so clock + 1 means a buff that is still
// running.
stFurniture furniture(int id, int buffEnd, uint8_t installed = 1) {
    stFurniture f{};
    f.iFurnitureID = id;
    f.iBuffEndTime = buffEnd;
    f.bInstallHome = installed;
    return f;
}

TEST_F(FamilyTest, ReceivedFurnitureReplacesTheSameIdAndBuffsEndOnTime) {
    family->setFurnitureList({{1001, furniture(1001, 5)}, {2001, furniture(2001, 6)}});
    // The second list names 1001 alone. That 2001 is still there afterwards, giving a size of 2,
    // shows that a list is merged by id and does not replace the whole inventory.
    family->setFurnitureList({{1001, furniture(1001, static_cast<int>(clock - 1))}});
    ASSERT_NE(family->getInventoryFurniture(1001), nullptr);
    // Unary plus turns the field into a temporary int, so the macro's reference parameter does not
    // bind to the struct member itself.
    EXPECT_EQ(+family->getInventoryFurniture(1001)->iBuffEndTime, clock - 1);
    EXPECT_EQ(family->getFurnitureInvetoryList().size(), 2u);
    family->setFurnitureList({});
    EXPECT_EQ(family->getFurnitureInvetoryList().size(), 2u);
    EXPECT_FALSE(family->getIsActiveFurnitureBuff(1001));  // ended a second ago
    stFurniture running = furniture(1001, static_cast<int>(clock + 1));
    family->updateFurniture(&running);
    EXPECT_TRUE(family->getIsActiveFurnitureBuff(1001));
    // Null has to be accepted without effect; reaching the next line is the check.
    family->updateFurniture(nullptr);
    // Uninstalling clears the installed flag but keeps the entry, which is why the pointer can
    // still be read. An unknown id such as 9999 must not create an entry on the way.
    family->uninstallFurniture(1001);
    EXPECT_EQ(family->getInventoryFurniture(1001)->bInstallHome, 0);
    family->uninstallFurniture(9999);
    EXPECT_EQ(family->getInventoryFurniture(9999), nullptr);
    // Counts are stored by furniture id and read back by value: 2001 gives 4, while id 1, which
    // was never stored, reads as a zero count.
    stGetBuffCount counted{2001, 4};
    family->updateBuffCount(&counted);
    EXPECT_EQ(+family->getBuffCountInfo(2001).iGetBuffCount, 4);
    EXPECT_EQ(+family->getBuffCountInfo(1).iGetBuffCount, 0);
    family->clearFamilyManager();
    EXPECT_TRUE(family->getFurnitureInvetoryList().empty());
}

class FamilyMissionTest : public FamilyTest {
protected:
    // Each pair is a mission code and its type. The list must not be empty, since front() supplies
    // the code of the single step row. A failing ASSERT in here ends this helper, not the calling
    // test, which goes on to its next statement.
    void loadMissions(const std::vector<std::pair<int, int>>& codesAndTypes) {
        std::vector<_MISSION> missions;
        for (const auto& ct : codesAndTypes) {
            _MISSION m{};
            m.MissionCD = ct.first;
            m.MissionType = static_cast<uint8_t>(ct.second);
            missions.push_back(m);
        }
        writeRecords("Data/Mission.dat", missions);
        _MISSION_ITEM step{};
        step.MissionCD = codesAndTypes.front().first;
        step.DayNo = 1;
        step.AchieveCount = 3;
        writeRecords("Data/MissionItem.dat", std::vector<_MISSION_ITEM>{step});
        writeRecords("Data/MissionReward.dat", std::vector<_MISSION_REWARD>{_MISSION_REWARD{}});
        ASSERT_TRUE(items.LoadMissionTables("Data/Mission.dat", "Data/MissionItem.dat", "Data/MissionReward.dat"));
    }
    // DayNo 1 matches the day of the step row that loadMissions writes.
    static FAMILY_MISSION_PLAY_INFO mission(int code, int64_t expire, uint8_t status = 1) {
        FAMILY_MISSION_PLAY_INFO m{};
        m.MissionCD = code;
        m.ExpireTime = expire;
        m.PlayStatus = status;
        m.DayNo = 1;
        return m;
    }
};

TEST_F(FamilyMissionTest, TheSettleTimerAsksOnceWhenTheEarliestTimedMissionExpires) {
    // Codes 10 and 11 are of type 3 and 12 is of type 1. Mission 12 would expire first, at +30,
    // but must be passed over, so the timer has to aim at +90 from mission 10.
    loadMissions({{10, 3}, {11, 3}, {12, 1}});
    family->InsertFamilyMission(mission(10, clock + 90));
    family->InsertFamilyMission(mission(11, clock + 200));
    family->InsertFamilyMission(mission(12, clock + 30));  // not a timed kind
    EXPECT_TRUE(family->checkPlayingFamilyMission());
    clearSent();
    family->checkMostEarlyFamMissionScheduled();
    // 89 frames of one second stop just short of the 90 second expiry, and two more reach 91. The
    // last 300 go past mission 11's expiry at +200 as well, and still no second request goes out.
    frames(89, 1.0f);
    EXPECT_TRUE(sent(6161).empty());
    frames(2, 1.0f);
    EXPECT_EQ(sent(6161).size(), 1u);
    frames(300, 1.0f);
    EXPECT_EQ(sent(6161).size(), 1u);
    // Mission 10 is the code that got a step row. The expected 1 differs from that step's
    // AchieveCount of 3, so the two must not be confused.
    EXPECT_EQ(family->getFamilyMissionMaxItemCount(family->getFamilyMissionInfo(10)), 1);
}

TEST_F(FamilyMissionTest, APastExpiryArmsNoTimer) {
    // The mission is of the timed type 3, so its expiry one second ago is what keeps the timer
    // from being armed.
    loadMissions({{10, 3}});
    family->InsertFamilyMission(mission(10, clock - 1));
    clearSent();
    family->checkMostEarlyFamMissionScheduled();
    frames(10, 1.0f);
    EXPECT_TRUE(sent(6161).empty());
    family->clearFamilyMissionData();
    EXPECT_EQ(family->getFamilyMissionInfo(10), nullptr);
    EXPECT_FALSE(family->checkPlayingFamilyMission());
}

TEST_F(FamilyMissionTest, ClearingTheFamilyMissionsTakesTheirPlayRecordsFromTheAccount) {
    cMissionManager* missions = cMissionManager::sharedClass();
    // The account's mission manager gets three play records, but just 10 and 11 are also inserted
    // as family missions. Clearing therefore has to go by the family's own codes and must not wipe
    // the manager.
    for (int code : {10, 11, 40}) {
        MISSION_PLAY_INFO play{};
        play.MissionCD = code;
        play.PlayStatus = 1;
        missions->checkMissionData(play);
    }
    family->InsertFamilyMission(mission(10, clock + 90));
    family->InsertFamilyMission(mission(11, clock + 90));
    family->clearFamilyMissionData();
    EXPECT_EQ(missions->getMissionPlayInfo(10), nullptr);
    EXPECT_EQ(missions->getMissionPlayInfo(11), nullptr);
    EXPECT_NE(missions->getMissionPlayInfo(40), nullptr);  // not a family mission of the manager
}

}  // namespace
}  // namespace familytest

namespace familytest {
namespace {

// Table rows hold string keys, not the texts themselves, so a lookup passes from the furniture row
// to its buff row and then through cStringTable before the ## marks are filled in.
class FamilyFurnitureTextTest : public FamilyTest {
protected:
    void SetUp() override {
        FamilyTest::SetUp();
        FAMILY_FURNITURE_INFO row{};
        row.iFurnitureID = 1001;
        std::snprintf(row.cFurnitureName, sizeof row.cFurnitureName, "%s", "fname");
        std::snprintf(row.cFurnitureDist, sizeof row.cFurnitureDist, "%s", "fdesc");
        row.iBuffActiveType = 3;
        // iBuffID links this row to the buff row with BuffCD 50 below. The limits 10 and 2 are
        // what the texts show for ##GETALLMAX## and ##GETMAX##.
        row.iBuffID = 50;
        row.iBuffAllGetCnt = 10;
        row.iBuffUserGetCnt = 2;
        FAMILY_FURNITURE_INFO plain{};
        plain.iFurnitureID = 2001;
        std::snprintf(plain.cFurnitureDist, sizeof plain.cFurnitureDist, "%s", "pdesc");
        writeRecords("Data/FamilyFurniture.dat", std::vector<FAMILY_FURNITURE_INFO>{row, plain});
        ASSERT_TRUE(items.LoadFamilyFurnitureInfo("Data/FamilyFurniture.dat"));
        _BUFF_SYSTEM_DATA_INFO buff{};
        buff.BuffCD = 50;
        std::snprintf(buff.BuffName, sizeof buff.BuffName, "%s", "bname");
        buff.BuffValue = 5;
        writeRecords("Data/BuffSystem.dat", std::vector<_BUFF_SYSTEM_DATA_INFO>{buff});
        ASSERT_TRUE(items.LoadBuffTable("Data/BuffSystem.dat"));
        for (const auto& kv : std::vector<std::pair<const char*, const char*>>{
                 {"fname", "Lamp"}, {"fdesc", "+##VALUE## all ##GETALLCURRENT##/##GETALLMAX## mine ##GETCURRENT##/##GETMAX##"},
                 {"pdesc", "just a chair"}, {"bname", "Buff ##VALUE##"}, {"v66_1048", "timed"},
                 {"v64_1067", "##FamilyMemberName## lit ##FamilyFurnitureName##: ##BuffName##"}})
            cStringTable::sharedClass()->setText(kv.first, kv.second);
    }
};

TEST_F(FamilyFurnitureTextTest, BuffTextsTakeTheOwnedCountsOrTheTablesLimits) {
    stFurniture owned{};
    owned.iFurnitureID = 1001;
    owned.iBuffAllGetCnt = 3;
    family->updateFurniture(&owned);
    stGetBuffCount mine{1001, 1};
    family->updateBuffCount(&mine);
    // With false the current numbers come from the owned furniture (3) and the user's buff count
    // (1), giving 3/10 and 1/2. With true the limits stand in for them, giving 10/10 and 2/2. The
    // +5 is BuffValue in both cases.
    EXPECT_EQ(family->getFurnitureBuffDesc(1001, false), "+5 all 3/10 mine 1/2");
    EXPECT_EQ(family->getFurnitureBuffDesc(1001, true), "+5 all 10/10 mine 2/2");
    EXPECT_EQ(family->getFurnitureBuffDesc(2001, false), "just a chair");  // no buff: the description
    EXPECT_EQ(family->getFurnitureBuffDesc(3001, false), "");
    EXPECT_EQ(family->getFurnitureName(1001), "Lamp");
    EXPECT_EQ(family->getFurnitureBuffTypeDesc(1001), "timed");
    EXPECT_EQ(family->getFurnitureBuffTypeDesc(2001), "");
    EXPECT_EQ(family->getBuffName(50), "Buff 5");
    EXPECT_EQ(family->getBuffName(51), "");
    // A furniture buff line of the chat names the furniture and its buff text.
    stSC_FAM_CHAT_LIST r{};
    r.ChatKind = FAM_CHAT_NOTICE_FURNITURE_PASSIVE;
    // The data is split at tabs into member name, furniture id and a number. While the furniture
    // has a table row the 7 is not shown, because the buff text takes its place.
    std::snprintf(r.ChatData, sizeof r.ChatData, "%s", "Ann\t1001\t7");
    stFAMILY_CHAT_LIST_DATA line;
    family->makeChatData(line, r);
    EXPECT_EQ(line.strText, "Ann lit Lamp: +5 all 3/10 mine 1/2");
    std::snprintf(r.ChatData, sizeof r.ChatData, "%s", "Ann\t3001\t7");  // no row: the id and the number
    family->makeChatData(line, r);
    EXPECT_EQ(line.strText, "Ann lit 3001: 7");
}

}  // namespace
}  // namespace familytest
