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
    EXPECT_EQ(LATENCY::GetAvgTime(), 0);
    LATENCY::TestStart();
    for (int64_t rtt : {10, 20, 30, 40}) sample(rtt);
    EXPECT_EQ(LATENCY::GetAvgTime(), 0);  // four answers keep the average
    sample(50);
    EXPECT_EQ(LATENCY::GetAvgTime(), 30);
    EXPECT_EQ(LATENCY::GetAvgTime(), 30);  // kept until five new answers
    for (int i = 0; i < 4; ++i) sample(100);
    EXPECT_EQ(LATENCY::GetAvgTime(), 30);
    // The fifth new answer averages the new samples alone: the lists started again.
    sample(100);
    EXPECT_EQ(LATENCY::GetAvgTime(), 100);
}

TEST_F(Latency, OneSampleAtATimeAndStopResets) {
    LATENCY::TestStart();
    LATENCY::CS_SendTime();
    now += 5;
    LATENCY::CS_SendTime();  // still waiting: the second leaving is not a new sample
    EXPECT_TRUE(LATENCY::getIsWaiting());
    now += 20;
    LATENCY::SC_RecvTime();
    LATENCY::SC_RecvTime();  // no heartbeat pending
    EXPECT_FALSE(LATENCY::getIsWaiting());
    now += 1000;
    // Four more samples of 25 ms: the round trip counts from the first leaving, and the
    // doubled leaving and answer left no sample of their own that would shift the pairs.
    for (int i = 0; i < 4; ++i) sample(25);
    EXPECT_EQ(LATENCY::GetAvgTime(), 25);
    LATENCY::TestStop();
    EXPECT_FALSE(LATENCY::getIsTesting());
    EXPECT_EQ(LATENCY::GetAvgTime(), 0);
}

TEST_F(Latency, WithoutTheGameConnectionTheListsEmpty) {
    LATENCY::TestStart();
    LATENCY::CS_SendTime();
    now += 500;
    LATENCY::SendPacket();
    EXPECT_FALSE(LATENCY::getIsWaiting());
    // The dropped leaving is no part of the next five samples.
    for (int i = 0; i < 5; ++i) sample(10);
    EXPECT_EQ(LATENCY::GetAvgTime(), 10);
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
