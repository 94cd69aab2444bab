// Library calls of the tutorial scripts whose arguments the script library re-orders before it
// makes its server message: each argument lands in its own field.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/InGame/MapProcess/MoneyMatchFixture.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cLuaManager.h"
#include "screens/Script/cScriptSystem.h"
#include "zqrender/ZqFileUtils.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace {

// Takes the place of the map process in the scene, so that each message the library makes ends
// here with its id and bytes and no map acts on it.
class NotingMap : public cMapBase {
public:
    static NotingMap* make() {
        auto* map = new NotingMap();
        map->init();
        map->autorelease();
        return map;
    }
    // The bytes are copied, because the buffer belongs to the caller and need not outlive the
    // call.
    void OnReceive(int id, char* body, int length) override { got.emplace_back(id, std::vector<char>(body, body + length)); }
    std::vector<std::pair<int, std::vector<char>>> got;
};

// Copies the bytes instead of casting the pointer, as fields may start at odd offsets such as 13.
// A body too short gives 0, so a field expected to be 0 proves something only once the size has
// been checked.
int32_t i32At(const std::vector<char>& body, size_t at) {
    int32_t v = 0;
    if (at + 4 <= body.size()) std::memcpy(&v, body.data() + at, sizeof v);
    return v;
}

class ScriptLibChecks : public moneytest::Match {
protected:
    void SetUp() override {
        moneytest::Match::SetUp();
        // A fatal failure in the base SetUp returns only from that function; without this check
        // the set-up would go on with a half-made match.
        if (HasFatalFailure()) return;
        game = CSceneGame::node();
        ASSERT_NE(game, nullptr);
        // The fixture keeps its own reference to the scene, given back in TearDown.
        game->retain();
        process = NotingMap::make();
        // The scene finds its map process by this layer and tag, so both must match for messages
        // to arrive here.
        game->addChildWithZorderTag(process, CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS);
        CInGameData::sharedClass()->setSceneGame(game);
        CScriptMgr::sharedClass()->SetUseInGameScript(true);
        g_pScriptSystem = &script;
        gGlobal = cGlobal::sharedClass();
    }
    void TearDown() override {
        gGlobal = nullptr;
        // The shared game data goes back to the base fixture's scene before game is released, so
        // it does not point to a scene that may be gone.
        CInGameData::sharedClass()->setSceneGame(&scene);
        if (game) game->release();
        moneytest::Match::TearDown();
    }
    void lua(const std::string& code) {
        lua_State* L = CScriptMgr::sharedClass()->getLuaManager()->getLuaState();
        const int top = lua_gettop(L);
        const int failed = luaL_dostring(L, code.c_str());
        EXPECT_EQ(failed, 0) << (failed ? lua_tostring(L, -1) : "") << " in " << code;
        // Puts the stack back to its earlier height, whatever the chunk returned or reported.
        lua_settop(L, top);
    }
    // The one message a call made, with its id checked.
    std::vector<char> only(int id) {
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns one. The empty result then fails the size check of the caller.
        EXPECT_EQ(process->got.size(), 1u);
        if (process->got.empty()) return {};
        EXPECT_EQ(process->got[0].first, id);
        return process->got[0].second;
    }

    CSceneGame* game = nullptr;
    NotingMap* process = nullptr;
};

// PLAYER_MOVE(player, square, reverse, gate, type) makes the move record (player, destination,
// move type, reverse, gate, move count 0).
TEST_F(ScriptLibChecks, PlayerMovePutsEachArgumentInItsField) {
    lua("Vk.PLAYER_MOVE(1, 9, 1, 5, 2)");
    const std::vector<char> move = only(4514);
    // Packed without padding: three ints, one byte and two ints make 12 + 1 + 8 = 21, which puts
    // the gate at offset 13.
    ASSERT_EQ(move.size(), 21u);
    EXPECT_EQ(i32At(move, 0), 1);
    EXPECT_EQ(i32At(move, 4), 9);
    EXPECT_EQ(i32At(move, 8), 2);
    EXPECT_EQ(move[12], 1);
    EXPECT_EQ(i32At(move, 13), 5);
    EXPECT_EQ(i32At(move, 17), 0);
}

TEST_F(ScriptLibChecks, TurnChangeAndFinishWarningFields) {
    lua("Vk.TURN_CHANGED(1, 30, 5)");
    const std::vector<char> turn = only(4511);
    ASSERT_GE(turn.size(), 16u);
    EXPECT_EQ(i32At(turn, 0), 1);
    // The last two arguments change places: 5, given third, comes before 30.
    EXPECT_EQ(i32At(turn, 4), 5);
    EXPECT_EQ(i32At(turn, 8), 30);
    EXPECT_EQ(i32At(turn, 12), 0);
    // only() wants exactly one message, so the first has to go before the next call.
    process->got.clear();
    lua("Vk.CHECK_FINISH(1, 12)");
    const std::vector<char> warning = only(4717);
    ASSERT_EQ(warning.size(), 8u);
    EXPECT_EQ(i32At(warning, 0), 1);
    EXPECT_EQ(i32At(warning, 4), 12);
}

TEST_F(ScriptLibChecks, TakeOverOfferAndFestivalSquares) {
    lua("Vk.TAKE_OVER_ASK(1, 14)");
    const std::vector<char> offer = only(4612);
    // A lower bound, because just the first three ints are checked.
    ASSERT_GE(offer.size(), 12u);
    EXPECT_EQ(i32At(offer, 0), 1);
    EXPECT_EQ(i32At(offer, 4), 14);
    EXPECT_EQ(i32At(offer, 8), 0);
    process->got.clear();
    lua("Vk.FESTIVAL(3, 7, 9)");
    const std::vector<char> festival = only(4709);
    // 12 bytes of squares leave 324 for the records.
    ASSERT_EQ(festival.size(), 336u);  // the three squares, then their structure records
    EXPECT_EQ(i32At(festival, 0), 3);
    EXPECT_EQ(i32At(festival, 4), 7);
    EXPECT_EQ(i32At(festival, 8), 9);
}

// The buy question carries the build type of REMOTE_STRUCT_ASK and 0 for STRUCT_ASK.
TEST_F(ScriptLibChecks, BuyQuestionsCarryTheirBuildType) {
    struct Case {
        const char* call;
        int square, buildType;
    };
    // The third argument, 2 in both calls, must not turn up as the build type: the remote call
    // sends its fourth, 3, and the plain one sends 0.
    for (const Case& c : {Case{"Vk.REMOTE_STRUCT_ASK(0, 5, 2, 3)", 5, 3}, Case{"Vk.STRUCT_ASK(0, 6, 2)", 6, 0}}) {
        process->got.clear();
        lua(c.call);
        const std::vector<char> ask = only(4603);
        ASSERT_GE(ask.size(), 12u) << c.call;
        EXPECT_EQ(i32At(ask, 0), 0) << c.call;
        EXPECT_EQ(i32At(ask, 4), c.square) << c.call;
        EXPECT_EQ(i32At(ask, 8), c.buildType) << c.call;
    }
}

}  // namespace
