// The common attendance progress the login scene keeps from message 8277: each record files
// under its group's contents type when the attendance tables know its group and reward day,
// the first record of a type stays, and every list replaces the one before.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Classes/Util/Data/DataTestSupport.h"
#include "ClientRoad.h"
#include "GamePeer.h"
#include "wire/CCommMsg.h"
#include "client/cNet.h"
#include "model/League/cLeagueManager.h"
#include "screens/Login/cLoginScene.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/SocialRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/EventTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/cPopUpManager.h"
#include "screens/Common/cStaticScheduler.h"
#include "model/cTutorialManager.h"
#include "engine/Director.h"

namespace {

constexpr int kCommonAttendList = 8277;

class CommonAttendanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance();
        scenes = cSceneManager::sharedClass();
        scenes->setUseDelayChangeScene(false);
        scenes->RestoreScene(SCENE_NONE);
        ASSERT_NE(dynamic_cast<cLoginScene*>(scenes->GetSceneBase(SCENE_LOGIN)), nullptr);
        // Groups 3 and 4 share contents type 2, group 5 is type 6; group 8 is switched off.
        datatest::ContentRoot root;
        auto group = [](int index, int day, int onoff, int type) {
            COMMON_ATTEND g{};
            g.index = index;
            g.day = day;
            g.onoff = onoff;
            g.contentsType = type;
            return g;
        };
        root.putRecords("Data/attend.dat",
                        std::vector<COMMON_ATTEND>{group(3, 7, 1, 2), group(4, 5, 1, 2), group(5, 9, 1, 6), group(8, 4, 0, 7)});
        auto day = [](int rewardIdx, int d) {
            COMMON_ATTEND_DAY r{};
            r.rewardIdx = rewardIdx;
            r.day = d;
            return r;
        };
        root.putRecords("Data/attendday.dat", std::vector<COMMON_ATTEND_DAY>{day(3, 1), day(4, 1), day(5, 2), day(8, 1)});
        ASSERT_TRUE(tables.LoadCommonAttend("Data/attend.dat", "Data/attendday.dat"));
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(&tables);
    }
    static COMMON_ATTEND_MYINFO record(int index, int rewardIdx, int attendCount) {
        COMMON_ATTEND_MYINFO r{};
        r.index = index;
        r.rewardIdx = rewardIdx;
        r.attendCount = attendCount;
        r.EVENT_SEQ = 1000 + index;
        return r;
    }
    // The list as the server frames it: a 16-bit count, then the records.
    void receive(const std::vector<COMMON_ATTEND_MYINFO>& records) {
        std::vector<char> body(2 + records.size() * sizeof(COMMON_ATTEND_MYINFO));
        const uint16_t count = static_cast<uint16_t>(records.size());
        std::memcpy(body.data(), &count, sizeof count);
        if (!records.empty()) std::memcpy(body.data() + 2, records.data(), records.size() * sizeof(COMMON_ATTEND_MYINFO));
        gamepeer::WireOptions options;
        options.sendSeq = 1;
        options.compress = false;
        EXPECT_TRUE(gamepeer::DeliverToScenes(kCommonAttendList, body, options));
    }

    cSceneManager* scenes = nullptr;
    RondelItemManager tables;
};

TEST_F(CommonAttendanceTest, RecordsFileUnderTheirContentsTypeAndTheFirstOfATypeStays) {
    // Group 4 comes second for type 2; group 5's reward day 1 is not in its table; group 9 is
    // unknown and group 8 is off.
    receive({record(3, 1, 4), record(4, 1, 6), record(5, 1, 2), record(9, 1, 1), record(8, 1, 1), record(5, 2, 3)});
    auto* progress = cGlobal::sharedClass()->getCommonAttendProgressList();
    ASSERT_NE(progress, nullptr);
    ASSERT_EQ(progress->size(), 2u);
    const stCOMMON_ATTEND_PROGRESS& daily = progress->at(2);
    const COMMON_ATTEND_MYINFO first = daily.CommonAttendMyInfo;  // a packed record: read through a copy
    EXPECT_FALSE(daily.bIsFirstShow);
    EXPECT_EQ(daily.iMaxAttendCount, 7);
    EXPECT_EQ(first.index, 3);
    EXPECT_EQ(first.attendCount, 4);
    EXPECT_EQ(first.EVENT_SEQ, 1003);
    const stCOMMON_ATTEND_PROGRESS& other = progress->at(6);
    const COMMON_ATTEND_MYINFO second = other.CommonAttendMyInfo;
    EXPECT_EQ(other.iMaxAttendCount, 9);
    EXPECT_EQ(second.rewardIdx, 2);
    EXPECT_EQ(second.attendCount, 3);
}

TEST_F(CommonAttendanceTest, EachListReplacesTheLastAndAnEmptyOneClearsIt) {
    receive({record(3, 1, 4)});
    cGlobal::sharedClass()->SetFirstShowCommonAttendancePopup(2);
    receive({record(4, 1, 6)});
    auto* progress = cGlobal::sharedClass()->getCommonAttendProgressList();
    ASSERT_NE(progress, nullptr);
    ASSERT_EQ(progress->size(), 1u);
    const COMMON_ATTEND_MYINFO kept = progress->at(2).CommonAttendMyInfo;
    EXPECT_EQ(kept.index, 4);  // the new list's record, not the kept first one
    EXPECT_FALSE(progress->at(2).bIsFirstShow);  // a fresh entry
    receive({});
    EXPECT_EQ(cGlobal::sharedClass()->getCommonAttendProgressList(), nullptr);  // empty
}

}  // namespace
