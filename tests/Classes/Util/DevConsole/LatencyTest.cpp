// The latency samples of the developer console and its cheat-key file.
#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <string>

#include "Classes/Util/Data/DataTestSupport.h"
#include "model/DevConsole/LATENCY.h"
#include "screens/DevConsole/cRondelCheatData.h"
#include "engine/Log.h"

namespace {

class Latency : public ::testing::Test {
protected:
    void SetUp() override {
        LATENCY::setClock([this] { return now; });
        LATENCY::TestStop();
    }
    void TearDown() override {
        LATENCY::TestStop();
        LATENCY::setClock(nullptr);
    }
    // One heartbeat out at the current time and its answer rtt ms later.
    void sample(int64_t rtt) {
        LATENCY::CS_SendTime();
        now += rtt;
        LATENCY::SC_RecvTime();
        now += 1000;
    }
    int64_t now = 5000000;
};

TEST_F(Latency, FiveAnswersMakeTheAverageAndStartTheListsAgain) {
    sample(40);  // not testing: nothing is recorded
    EXPECT_TRUE(LATENCY::getSendTimes().empty());
    LATENCY::TestStart();
    for (int64_t rtt : {10, 20, 30, 40}) sample(rtt);
    EXPECT_EQ(LATENCY::GetAvgTime(), 0);  // four answers keep the average
    EXPECT_EQ(LATENCY::getRecvTimes().size(), 4u);
    sample(50);
    EXPECT_EQ(LATENCY::GetAvgTime(), 30);
    EXPECT_TRUE(LATENCY::getSendTimes().empty());
    EXPECT_TRUE(LATENCY::getRecvTimes().empty());
    EXPECT_EQ(LATENCY::GetAvgTime(), 30);  // kept until five new answers
}

TEST_F(Latency, OneSampleAtATimeAndStopResets) {
    LATENCY::TestStart();
    LATENCY::CS_SendTime();
    LATENCY::CS_SendTime();  // still waiting: the second leaving is not a new sample
    EXPECT_EQ(LATENCY::getSendTimes().size(), 1u);
    EXPECT_TRUE(LATENCY::getIsWaiting());
    LATENCY::SC_RecvTime();
    LATENCY::SC_RecvTime();  // no heartbeat pending
    EXPECT_EQ(LATENCY::getRecvTimes().size(), 1u);
    LATENCY::TestStop();
    EXPECT_FALSE(LATENCY::getIsTesting());
    EXPECT_TRUE(LATENCY::getRecvTimes().empty());
}

TEST_F(Latency, WithoutTheGameConnectionTheListsEmpty) {
    LATENCY::TestStart();
    LATENCY::CS_SendTime();
    LATENCY::SendPacket();
    EXPECT_FALSE(LATENCY::getIsWaiting());
    EXPECT_TRUE(LATENCY::getSendTimes().empty());
}

TEST(CheatData, KeysOfTheCheatListUnderASizeCap) {
    datatest::ContentRoot root;
    engine::ScopedLogCapture quiet;
    cRondelCheatData data;
    EXPECT_FALSE(data.LoadCheatData());  // no file
    root.put("DeviceCheatInfo.json", "{\"CHEAT_LIST\":[{\"cheat_key\":\"/next\"},{\"cheat_key\":7},{\"x\":1},"
                                     "{\"cheat_key\":\"/allmaxlv\"}]}");
    ASSERT_TRUE(data.LoadCheatData());
    EXPECT_EQ(data.getCheatKeys(), (std::list<std::string>{"/next", "/allmaxlv"}));

    root.put("DeviceCheatInfo.json", "{\"CHEAT_LIST\": [");
    cRondelCheatData broken;
    EXPECT_FALSE(broken.LoadCheatData());
    root.put("DeviceCheatInfo.json", std::string(cRondelCheatData::kMaxFileBytes + 1, ' '));
    EXPECT_FALSE(broken.LoadCheatData());
    EXPECT_TRUE(broken.getCheatKeys().empty());
}

}  // namespace
