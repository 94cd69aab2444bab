// The receive hooks of "luaMain.lua": every received message but the heartbeat passes
// "BegineReceive" and "FinishReceive" as the server framed it (the framed buffer's text up to
// its first zero byte, the id, 16 + the header's body length), the file re-run each time,
// while the scenes get the plain body.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Net/Client/NetClientFixture.h"
#include "wire/MsgHeader.h"
#include "wire/NetProtocol.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CLua.h"
#include "support/TempDir.h"

namespace {

// Each hook call is logged as "<hook> <text in hex> <id> <length> <type of id>".
constexpr const char* kHookScript =
    "topRuns = (topRuns or 0) + 1\n"
    "log = log or {}\n"
    "local function hex(s) return (s:gsub('.', function(c) return string.format('%02x', c:byte()) end)) end\n"
    "function BegineReceive(text, id, length)\n"
    "  table.insert(log, 'B ' .. hex(text) .. ' ' .. id .. ' ' .. length .. ' ' .. type(id)) end\n"
    "function FinishReceive(text, id, length)\n"
    "  table.insert(log, 'F ' .. hex(text) .. ' ' .. id .. ' ' .. length .. ' ' .. type(id)) end\n"
    "function readLog() return table.concat(log, ';') end\n"
    "function readRuns() return topRuns end\n";

std::string hex(const char* bytes, std::size_t n) {
    std::string out;
    char digits[3];
    for (std::size_t i = 0; i < n; ++i) {
        std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(bytes[i]));
        out += digits;
    }
    return out;
}

// What both hooks log for a framed message: its text stops at the first zero byte.
std::string hookLine(const char* framed, int id, int length) {
    const std::string text = hex(framed, strnlen(framed, nethdr::kHeaderSize));
    const std::string rest = " " + text + " " + std::to_string(id) + " " + std::to_string(length) + " number";
    return "B" + rest + ";F" + rest;
}

std::string readLog() {
    CCLuaValue out;
    CLua::sharedClass()->executeFunction("readLog", {}, out);
    CLua::sharedClass()->executeString("log = {}");
    return out.asString();
}

int readRuns() { return CLua::sharedClass()->executeFunction("readRuns", {}); }

// Messages through the network client's own receive road, from a game peer on loopback.
class ReceiveHookRoad : public netclient::NetClient {
protected:
    void SetUp() override {
        NetClient::SetUp();
        ASSERT_TRUE(m_dir.write("luaMain.lua", kHookScript));
        CLua::setScriptPath(m_dir.path().c_str());
        CLua::sharedClass();
    }
    void TearDown() override {
        CLua::release();
        CLua::setScriptPath("");
        NetClient::TearDown();
    }
    // Sends the packet and frames until the lobby has one more message.
    bool deliver(const std::vector<char>& packet) {
        netclient::RecordingScene* lobby = scene(SCENE_LOBBY);
        const std::size_t before = lobby->received.size();
        if (!peer.SendRaw(packet)) return false;
        return frameUntil([&] { return lobby->received.size() > before; });
    }

    testsupport::TempDir m_dir;
};

TEST_F(ReceiveHookRoad, TheHooksGetTheMessageAsTheServerFramedItAndTheScenesThePlainBody) {
    connectGame();
    netclient::RecordingScene* lobby = scene(SCENE_LOBBY);

    // A small scrambled message: the header as it arrived (scrambled id field, state 2).
    std::vector<char> body(12, 0);
    std::memcpy(body.data(), "hi\0there", 8);
    const std::vector<char> small = peer.Build(8002, body.data(), static_cast<int>(body.size()));
    ASSERT_EQ(small.size(), 16u + body.size());
    ASSERT_EQ(nethdr::State(small.data()), nethdr::kStateScrambled);
    ASSERT_TRUE(deliver(small));
    EXPECT_EQ(readLog(), hookLine(small.data(), 8002, 28));
    EXPECT_EQ(readRuns(), 2);  // the file ran once for each hook
    ASSERT_EQ(lobby->received.size(), 1u);
    EXPECT_EQ(lobby->received[0].id, 8002);
    EXPECT_EQ(lobby->received[0].size, 12);  // the receivers get the plain body alone
    EXPECT_EQ(lobby->received[0].seq, 0x74006968);  // "hi\0t"

    // A compressed one: the hooks get the length as it arrived (16 + the compressed body).
    std::vector<char> large(5000, 'q');
    const std::vector<char> packed = peer.Build(8035, large.data(), static_cast<int>(large.size()));
    ASSERT_TRUE(nethdr::IsCompressedType(nethdr::CompressType(packed.data())));
    ASSERT_LT(packed.size(), 16u + large.size());
    ASSERT_TRUE(deliver(packed));
    EXPECT_EQ(readLog(), hookLine(packed.data(), 8035, static_cast<int>(packed.size())));
    ASSERT_EQ(lobby->received.size(), 2u);
    EXPECT_EQ(lobby->received[1].size, 5000);

    // A plain (unscrambled) message is rejected by the client before any hook.
    gamepeer::WireOptions plain;
    plain.scramble = false;
    const std::size_t runs = static_cast<std::size_t>(readRuns());
    ASSERT_TRUE(peer.SendRaw(peer.Build(8002, body.data(), static_cast<int>(body.size()), plain)));
    // The heartbeat is answered and passes no hook; the next message does.
    ASSERT_TRUE(peer.SendRaw(peer.Build(netid::CS_HEARTBEAT, nullptr, 0)));
    const std::vector<char> after = peer.Build(4010, body.data(), 4);
    ASSERT_TRUE(deliver(after));
    EXPECT_EQ(readLog(), hookLine(after.data(), 4010, 20));
    EXPECT_EQ(static_cast<std::size_t>(readRuns()), runs + 2);
}

// At the fan-out itself: a framed buffer that starts with a zero byte, and a message framed
// here rather than received.
class ReceiveHookTest : public ::testing::Test {
protected:
    class QuietScene : public cSceneBase {
    public:
        static QuietScene* make(SCENE id) {
            auto* layer = new QuietScene(id);
            layer->init();
            layer->autorelease();
            return layer;
        }
        void OnReceive(int id, char* body, int length) override {
            seen.push_back(std::to_string(id) + " " + std::string(body, static_cast<std::size_t>(length)));
        }
        std::vector<std::string> seen;

    private:
        explicit QuietScene(SCENE id) : cSceneBase(id) {}
    };

    void SetUp() override {
        ASSERT_TRUE(m_dir.write("luaMain.lua", kHookScript));
        CLua::setScriptPath(m_dir.path().c_str());
        CLua::sharedClass();
        m_scene = QuietScene::make(SCENE_LOBBY);
        cSceneManager::sharedClass()->AddScene(m_scene);
    }
    void TearDown() override {
        CLua::release();
        CLua::setScriptPath("");
    }

    testsupport::TempDir m_dir;
    QuietScene* m_scene = nullptr;
};

TEST_F(ReceiveHookTest, AFramedBufferStartingWithZeroIsAnEmptyTextWithItsIdAndLength) {
    char header[nethdr::kHeaderSize] = {};
    nethdr::SetMsgIdField(header, 8002);
    nethdr::SetBodyLength(header, 5);
    std::vector<char> body{'a', 'b', 'c', 'd', 'e'};
    cSceneManager::sharedClass()->RecvPacketProcess(8002, body.data(), 5, header);
    EXPECT_EQ(readLog(), "B  8002 21 number;F  8002 21 number");
    EXPECT_EQ(m_scene->seen, std::vector<std::string>{"8002 abcde"});
}

TEST_F(ReceiveHookTest, AMessageWithoutAReceivedHeaderGetsThePlainHeaderOfItsIdAndBody) {
    std::vector<char> body{'z', 'z', 'z'};
    cSceneManager::sharedClass()->RecvPacketProcess(8002, body.data(), 3, nullptr);
    // "Vk", id 8002 (42 1f), body length 3 and its zero high bytes end the text.
    EXPECT_EQ(readLog(), "B 566b421f03 8002 19 number;F 566b421f03 8002 19 number");
    EXPECT_EQ(m_scene->seen, std::vector<std::string>{"8002 zzz"});
    // A header without any zero byte gives its 16 bytes, never the body.
    char full[nethdr::kHeaderSize];
    std::memset(full, 0x41, sizeof full);
    nethdr::SetBodyLength(full, 0x41414141u);
    cSceneManager::sharedClass()->RecvPacketProcess(8002, body.data(), 3, full);
    std::string all41;
    for (int i = 0; i < nethdr::kHeaderSize; ++i) all41 += "41";
    EXPECT_EQ(readLog(), "B " + all41 + " 8002 1094795601 number;F " + all41 + " 8002 1094795601 number");
    cSceneManager::sharedClass()->RecvPacketProcess(netid::CS_HEARTBEAT, body.data(), 3, nullptr);
    EXPECT_EQ(readLog(), "");
}

}  // namespace
