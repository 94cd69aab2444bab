// The receivers' route tables: a short body is dropped with its line, and the receivers of one
// fanned-out message write one refusal line between them.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "wire/MessageRoutes.h"

namespace {

struct Receiver {
    int handled = 0;
    void onAnswer(char*, int) { ++handled; }
};

constexpr netroute::Route<void (Receiver::*)(char*, int)> kRoutes[] = {
    {netid::SC_TUTORIAL_CLEAR, 4, &Receiver::onAnswer},
    {netid::SC_SERVER_TIME, 8, &Receiver::onAnswer},
};
static_assert(netroute::Sorted(kRoutes), "routes sorted by id");

TEST(MessageRoutes, AShortBodyIsDroppedWithOneLineAndAWholeOneAdmitted) {
    char body[8] = {};
    engine::ScopedLogCapture logs;
    EXPECT_EQ(netroute::Admit(kRoutes, "first", netid::SC_SERVER_TIME, body, 7), nullptr);
    EXPECT_EQ(logs.lines(), 1);
    EXPECT_TRUE(logs.contains("first: message 8035 has 7 body bytes, 8 needed; dropped"));
    EXPECT_NE(netroute::Admit(kRoutes, "first", netid::SC_SERVER_TIME, body, 8), nullptr);
    EXPECT_EQ(netroute::Admit(kRoutes, "first", netid::SC_GAME_START, body, 0), nullptr);  // no route: silent
    EXPECT_EQ(logs.lines(), 1);
}

TEST(MessageRoutes, ReceiversOfOneMessageWriteOneRefusalLine) {
    char body[4] = {};
    engine::ScopedLogCapture logs;
    {
        netroute::RefusalScope message;
        EXPECT_EQ(netroute::Admit(kRoutes, "first", netid::SC_TUTORIAL_CLEAR, body, 3), nullptr);
        EXPECT_EQ(netroute::Admit(kRoutes, "second", netid::SC_TUTORIAL_CLEAR, body, 3), nullptr);
        netroute::LogRefusal("third: its own reader refused it");
    }
    EXPECT_EQ(logs.lines(), 1);
    EXPECT_TRUE(logs.contains("first:"));
    {
        // The next message writes its own line.
        netroute::RefusalScope message;
        netroute::LogRefusal("fourth: refused");
        {
            // A message delivered from inside a receiver has a line of its own, and the outer
            // message keeps the one it wrote.
            netroute::RefusalScope inner;
            netroute::LogRefusal("inner: refused");
        }
        netroute::LogRefusal("fifth: refused");
    }
    EXPECT_EQ(logs.lines(), 3);
    EXPECT_FALSE(logs.contains("fifth:"));
    // Outside a fan-out every refusal writes its line.
    netroute::LogRefusal("alone: refused");
    netroute::LogRefusal("alone again: refused");
    EXPECT_EQ(logs.lines(), 5);
}

}  // namespace
