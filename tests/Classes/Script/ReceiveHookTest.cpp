// The receive hooks of "luaMain.lua": every received message but the heartbeat passes
// "BegineReceive" and "FinishReceive" with its text, id and length, the file re-run each time.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "wire/NetProtocol.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CLua.h"
#include "support/TempDir.h"

namespace {

class QuietScene : public cSceneBase {
public:
    static QuietScene* make(SCENE id) {
        auto* layer = new QuietScene(id);
        layer->init();
        layer->autorelease();
        return layer;
    }

private:
    explicit QuietScene(SCENE id) : cSceneBase(id) {}
};

class ReceiveHookTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.write(
            "luaMain.lua",
            "topRuns = (topRuns or 0) + 1\n"
            "log = log or {}\n"
            "function BegineReceive(text, id, length)\n"
            "  table.insert(log, 'B[' .. text .. '] ' .. id .. ' ' .. length .. ' ' .. type(id)) end\n"
            "function FinishReceive(text, id, length)\n"
            "  table.insert(log, 'F[' .. text .. '] ' .. id .. ' ' .. length) end\n"
            "function readLog() return table.concat(log, ';') end\n"
            "function readRuns() return topRuns end\n"));
        CLua::setScriptPath(m_dir.path().c_str());
        CLua::sharedClass();
        cSceneManager::sharedClass()->AddScene(QuietScene::make(SCENE_LOBBY));
    }
    void TearDown() override {
        CLua::release();
        CLua::setScriptPath("");
    }
    std::string log() {
        CCLuaValue out;
        CLua::sharedClass()->executeFunction("readLog", {}, out);
        CLua::sharedClass()->executeString("log = {}");
        return out.asString();
    }
    static void deliver(int id, std::vector<char> body) {
        cSceneManager::sharedClass()->RecvPacketProcess(id, body.data(), static_cast<int>(body.size()));
    }

    testsupport::TempDir m_dir;
};

TEST_F(ReceiveHookTest, TheTextStopsAtTheFirstZeroAndEachHookRerunsTheFile) {
    std::vector<char> body(12, 0);
    std::memcpy(body.data(), "hi\0there", 8);
    deliver(8002, body);
    EXPECT_EQ(log(), "B[hi] 8002 12 number;F[hi] 8002 12");
    EXPECT_EQ(CLua::sharedClass()->executeFunction("readRuns", {}), 2);

    deliver(8002, std::vector<char>(5, 0));  // starts with a zero byte: empty text, id and length kept
    EXPECT_EQ(log(), "B[] 8002 5 number;F[] 8002 5");
    deliver(8002, std::vector<char>(3, 'z'));  // no zero byte: read only to the length
    EXPECT_EQ(log(), "B[zzz] 8002 3 number;F[zzz] 8002 3");
    EXPECT_EQ(CLua::sharedClass()->executeFunction("readRuns", {}), 6);
}

TEST_F(ReceiveHookTest, TheHeartbeatNeverAndLoginMessagesWithoutTheirText) {
    deliver(netid::CS_HEARTBEAT, std::vector<char>(4, 'a'));
    EXPECT_EQ(log(), "");
    EXPECT_EQ(CLua::sharedClass()->executeFunction("readRuns", {}), 0);
    deliver(netid::CS_ASK_LOGIN, std::vector<char>{'t', 'o', 'k', 'e', 'n', 0});
    EXPECT_EQ(log(), "B[] 2800 6 number;F[] 2800 6");
}

}  // namespace
