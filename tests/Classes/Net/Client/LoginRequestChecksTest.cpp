// Checks of the login, connection and account requests: each body as the peer decodes it, on
// the connection it belongs to, and what a request that cannot be built leaves behind.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RequestFixture.h"
#include "GamePeer.h"
#include "client/cNet.h"
#include "screens/Common/cMessageBox.h"
#include "wire/CCommMsg.h"
#include "wire/MsgBuffer.h"
#include "screens/Platform/CQuillstarCallBack.h"
#include "wire/LoginRecords.h"

namespace netclient {
namespace {

class LoginRequestChecks : public Requests {
protected:
    // Connects the client's master connection to a peer of its own.
    void connectMaster(gamepeer::GamePeer& master) {
        ASSERT_TRUE(master.Listen());
        peers.push_back(&master);
        net->setMasterIP("127.0.0.1");
        net->setMasterPort(master.Port());
        net->connectToMaster();
        ASSERT_TRUE(frameUntil([&] {
            master.Pump();
            return net->checkMasterScoket() && master.HasClient();
        }));
    }
    bool masterReceived(gamepeer::GamePeer& master, size_t n) {
        return frameUntil([&] {
            master.Pump();
            return master.Received().size() >= n;
        });
    }
    void TearDown() override {
        peers.resize(1);
        Requests::TearDown();
    }
};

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
    connectMaster(master);
    net->SendCM_HEARTBEAT_RES();
    ASSERT_TRUE(masterReceived(master, 1));
    EXPECT_EQ(master.Received()[0].id, 101);
    EXPECT_TRUE(master.Received()[0].body.empty());
    EXPECT_FALSE(net->isTimeOutRunning());
    EXPECT_TRUE(nothingSent(101));
}

// The address request goes out with a null id as the empty id; when no message can be started
// it gives up as for an overlong id: the disconnect box, and the master connection closed.
TEST_F(LoginRequestChecks, AddressRequestWithANullIdOrNoFreeBuffer) {
    gamepeer::GamePeer master;
    connectMaster(master);
    net->SendMS_ASK_DESTSERVERINFO(2, nullptr, 0);
    ASSERT_TRUE(masterReceived(master, 1));
    EXPECT_EQ(master.Received()[0].id, 1501);
    EXPECT_EQ(master.Received()[0].body, Bytes().i32(2).zeros(65).u8(0).get());

    {
        std::vector<std::unique_ptr<CCommMsg>> held;
        for (int i = 0; i < CMsgBuffer::kUnitCount; ++i) {
            held.push_back(std::make_unique<CCommMsg>());
            held.back()->SetHeader(100);
        }
        net->SendMS_ASK_DESTSERVERINFO(2, "me", 0);
    }
    EXPECT_FALSE(net->checkMasterScoket());
    cMessageBox* box =
        dynamic_cast<cMessageBox*>(scenes->getCurScene()->getChildByTag(cMessageBox::kMessageBoxTag));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getBodyText(), "gs1203");
    EXPECT_TRUE(master.WaitClientClosed());
    EXPECT_EQ(master.Received().size(), 1u);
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

// A game request that cannot be started (every buffer in use) leaves nothing behind: no wait
// indicator, no reply time-out, and the next request goes out.
TEST_F(LoginRequestChecks, RequestWithoutAFreeBufferLeavesNoWaitBehind) {
    {
        std::vector<std::unique_ptr<CCommMsg>> held;
        for (int i = 0; i < CMsgBuffer::kUnitCount; ++i) {
            held.push_back(std::make_unique<CCommMsg>());
            held.back()->SetHeader(100);
        }
        net->SendCS_ASK_MAPKIND(1, "me");
        EXPECT_FALSE(fullScreenIndicator());
        EXPECT_FALSE(net->isTimeOutRunning());
    }
    EXPECT_TRUE(nothingSent(2801));
    net->SendCS_ASK_MAPKIND(2, "me");
    EXPECT_EQ(sent(2801), Bytes().i32(2).text("me", 65).get());
}

}  // namespace
}  // namespace netclient
