// Checks of the login, connection and account requests: each body as the peer decodes it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RequestFixture.h"
#include "GamePeer.h"
#include "client/cNet.h"
#include "screens/Platform/CQuillstarCallBack.h"
#include "support/ScopedRestore.h"
#include "wire/LoginRecords.h"

namespace netclient {
namespace {

using LoginRequestChecks = Requests;

// The answer to the server's heartbeat goes out empty on either connection and arms no reply
// time-out; the long-text rows send their field empty.
TEST_F(LoginRequestChecks, HeartbeatAnswerAndEmptyWhenLongerFields) {
    net->SendCS_HEARTBEAT_RES();
    EXPECT_TRUE(sent(101).empty());
    EXPECT_FALSE(net->isTimeOutRunning());

    const std::string long257(257, 't');
    const std::string long65(65, 'x');
    const RequestCase cases[] = {
        {"external auth, long text", 6044, [&](cNet* n) { n->SendCS_ASK_AUTH_EXTERNAL(5, long257.c_str(), "key"); },
         Bytes().i32(5).zeros(257).text("key", 65)},
        {"sns use, long text", 6082, [&](cNet* n) { n->SendCS_USE_SNS(1, long65.c_str()); },
         Bytes().i32(1).i32(0).zeros(65).zeros(257)},
    };
    for (const RequestCase& c : cases) {
        c.send(net);
        EXPECT_EQ(sent(c.id), c.body) << c.what;
    }
}

TEST_F(LoginRequestChecks, MasterHeartbeatAnswerGoesToTheMasterConnection) {
    gamepeer::GamePeer master;
    ASSERT_TRUE(master.Listen());
    peers.push_back(&master);
    testsupport::AtScopeEnd unlist([this] { peers.pop_back(); });
    net->setMasterIP("127.0.0.1");
    net->setMasterPort(master.Port());
    net->connectToMaster();
    ASSERT_TRUE(frameUntil([&] {
        master.Pump();
        return net->checkMasterScoket() && master.HasClient();
    }));
    net->SendCM_HEARTBEAT_RES();
    ASSERT_TRUE(frameUntil([&] {
        master.Pump();
        return !master.Received().empty();
    }));
    EXPECT_EQ(master.Received()[0].id, 101);
    EXPECT_TRUE(master.Received()[0].body.empty());
    EXPECT_FALSE(net->isTimeOutRunning());
    EXPECT_TRUE(nothingSent(101));
}

// Null arguments from a caller: a missing record sends nothing, a missing text is the empty
// text in its field.
TEST_F(LoginRequestChecks, NullRecordsSendNothingAndNullTextsSendEmptyFields) {
    net->SendCS_ASK_LOGIN(static_cast<const ASK_LOGININFO_QUILLSTAR*>(nullptr));
    net->SendCS_ASK_LOGIN(static_cast<const ASK_LOGININFO*>(nullptr));
    net->SendCS_SET_OPTION(nullptr);
    EXPECT_TRUE(nothingSent(6043));
    EXPECT_TRUE(nothingSent(2800));
    EXPECT_TRUE(nothingSent(3105));

    const RequestCase cases[] = {
        {"map kind", 2801, [](cNet* n) { n->SendCS_ASK_MAPKIND(4, nullptr); }, Bytes().i32(4).zeros(65)},
        {"linked id", 6087, [](cNet* n) { n->SendCS_CHECK_SNSUID(nullptr, true); }, Bytes().zeros(65).u8(1)},
        {"external auth", 6044, [](cNet* n) { n->SendCS_ASK_AUTH_EXTERNAL(2, nullptr, nullptr); },
         Bytes().i32(2).zeros(257).zeros(65)},
        {"sns use", 6082, [](cNet* n) { n->SendCS_USE_SNS(1, nullptr); }, Bytes().i32(1).i32(0).zeros(65).zeros(257)},
        {"greeting", 3018, [](cNet* n) { n->SendCS_CHANGE_GREETING(nullptr); }, Bytes().i16(1).u8(0)},
    };
    for (const RequestCase& c : cases) {
        c.send(net);
        EXPECT_EQ(sent(c.id), c.body) << c.what;
    }
    CQuillstarCallBack::sharedClass()->onCommonLogElement("");
    net->SendCS_CREATE_GAME_CHAR(1, 2, nullptr, 3);
    EXPECT_EQ(sent(2808), Bytes().i32(1).i32(2).zeros(64).i32(3).zeros(1025).get());
}

}  // namespace
}  // namespace netclient
