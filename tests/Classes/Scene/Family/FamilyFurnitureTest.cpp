// The family's furniture and missions: received lists replace entries of the same id, buffs end
// on time, and the settle timer asks the server once when the earliest timed mission expires.
#include "FamilyFixture.h"
#include "Util/Data/MissionTableRecords.h"

namespace familytest {
namespace {

stFurniture furniture(int id, int buffEnd, uint8_t installed = 1) {
    stFurniture f{};
    f.iFurnitureID = id;
    f.iBuffEndTime = buffEnd;
    f.bInstallHome = installed;
    return f;
}

TEST_F(FamilyTest, ReceivedFurnitureReplacesTheSameIdAndBuffsEndOnTime) {
    family->setFurnitureList({{1001, furniture(1001, 5)}, {2001, furniture(2001, 6)}});
    family->setFurnitureList({{1001, furniture(1001, static_cast<int>(clock - 1))}});
    ASSERT_NE(family->getInventoryFurniture(1001), nullptr);
    EXPECT_EQ(+family->getInventoryFurniture(1001)->iBuffEndTime, clock - 1);
    EXPECT_EQ(family->getFurnitureInvetoryList().size(), 2u);
    family->setFurnitureList({});
    EXPECT_EQ(family->getFurnitureInvetoryList().size(), 2u);
    EXPECT_FALSE(family->getIsActiveFurnitureBuff(1001));  // ended a second ago
    stFurniture running = furniture(1001, static_cast<int>(clock + 1));
    family->updateFurniture(&running);
    EXPECT_TRUE(family->getIsActiveFurnitureBuff(1001));
    family->updateFurniture(nullptr);
    family->uninstallFurniture(1001);
    EXPECT_EQ(family->getInventoryFurniture(1001)->bInstallHome, 0);
    family->uninstallFurniture(9999);
    EXPECT_EQ(family->getInventoryFurniture(9999), nullptr);
    stGetBuffCount counted{2001, 4};
    family->updateBuffCount(&counted);
    EXPECT_EQ(+family->getBuffCountInfo(2001).iGetBuffCount, 4);
    EXPECT_EQ(+family->getBuffCountInfo(1).iGetBuffCount, 0);
    family->clearFamilyManager();
    EXPECT_TRUE(family->getFurnitureInvetoryList().empty());
}

class FamilyMissionTest : public FamilyTest {
protected:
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
    loadMissions({{10, 3}, {11, 3}, {12, 1}});
    family->InsertFamilyMission(mission(10, clock + 90));
    family->InsertFamilyMission(mission(11, clock + 200));
    family->InsertFamilyMission(mission(12, clock + 30));  // not a timed kind
    EXPECT_TRUE(family->checkPlayingFamilyMission());
    clearSent();
    family->checkMostEarlyFamMissionScheduled();
    frames(89, 1.0f);
    EXPECT_TRUE(sent(6161).empty());
    frames(2, 1.0f);
    EXPECT_EQ(sent(6161).size(), 1u);
    frames(300, 1.0f);
    EXPECT_EQ(sent(6161).size(), 1u);
    EXPECT_EQ(family->getFamilyMissionMaxItemCount(family->getFamilyMissionInfo(10)), 1);
}

TEST_F(FamilyMissionTest, APastExpiryArmsNoTimer) {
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

}  // namespace
}  // namespace familytest
