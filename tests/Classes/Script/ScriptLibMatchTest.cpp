// The script library's turn and board functions called from Lua as a tutorial script calls
// them: the server messages they make reach the match scene's message entry with their records
// laid out byte for byte, and the player records and squares they write read back as written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Classes/InGame/MapProcess/MoneyMatchFixture.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/Library/ScriptLibRecords.h"
#include "screens/Script/ScriptMatchRecords.h"
#include "screens/Script/cLuaManager.h"
#include "screens/Script/cScriptSystem.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Popup/CCharInfoPopUp.h"
#include "ui/cImgNumber.h"
#include "ui/CCZqSprite.h"
#include "ui/Text/cStringTable.h"
#include "engine/Director.h"
#include "zqrender/XSprAniData.h"
#include "zqrender/ZqFileUtils.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace {

// The match's map process, noting each message the scene hands it.
class NotingProcess : public cMapBase {
public:
    // The node comes back autoreleased, so it lives on only if something retains it; SetUp adds it
    // to the scene straight after for that reason.
    static NotingProcess* make() {
        auto* map = new NotingProcess();
        map->init();
        map->autorelease();
        return map;
    }
    // Copies the bytes before anything plays them, so a test can read a message after the call
    // that made it has returned. With play false the base map process is skipped, and what changes
    // on the board then comes from the script function itself.
    void OnReceive(int id, char* body, int length) override {
        got.emplace_back(id, std::vector<char>(body, body + length));
        if (play) cMapBase::OnReceive(id, body, length);
    }
    // Notes the request in place of the base behaviour, which is not called, so a test can check
    // its delay and square. The state machine and the flag are dropped. NET_SPACE_TRAVEL does the
    // same under its own name.
    void NET_CREATE_OLYMPIC(int delayMs, CStateMachine*, int square, bool) override {
        sends.push_back({"olympic", delayMs, square});
    }
    void NET_SPACE_TRAVEL(int delayMs, CStateMachine*, int square, bool) override {
        sends.push_back({"travel", delayMs, square});
    }
    // One noted request; name tells which of the two overrides took it.
    struct Send {
        std::string name;
        int delayMs;
        int square;
    };
    // Messages in order of arrival, id first and then the copied body. Tests that run several
    // cases clear it between them, so that body(0) belongs to the latest call.
    std::vector<std::pair<int, std::vector<char>>> got;
    std::vector<Send> sends;
    bool play = false;  // the base map process plays what it noted
};

// Reads through memcpy because many fields sit at odd offsets, such as 13 or 17, where a cast
// pointer would be misaligned. The offset is not checked against the size, so assert the body's
// size first.
int32_t i32At(const std::vector<char>& body, size_t at) {
    int32_t v = 0;
    std::memcpy(&v, body.data() + at, sizeof v);
    return v;
}

// The size check does not stop the test, so the copy takes the smaller of the two sizes: a short
// body leaves zeros at the end of the record and a long one cannot run past it.
SScChangeStruct as(const std::vector<char>& body) {
    auto record = scriptrecords::zeroed<SScChangeStruct>();
    EXPECT_EQ(body.size(), sizeof record);
    std::memcpy(static_cast<void*>(&record), body.data(), std::min(body.size(), sizeof record));
    return record;
}

// Compares with a record that Clear() has just filled, so the test needs no knowledge of the
// cleared values, which are not all zero. The record takes 32 bytes: a body of 56 that holds it
// from byte 24 ends with it. A body too short gives false instead of a read past its end.
bool clearedSkillAt(const std::vector<char>& body, size_t at) {
    ACTIVE_SKILL_INFO cleared;
    cleared.Clear();
    return body.size() >= at + sizeof cleared && std::memcmp(body.data() + at, &cleared, sizeof cleared) == 0;
}

// Puts a real CSceneGame with a NotingProcess under it in the place of the base fixture's scene. A
// Lua call then runs through the library and the scene to the map process, while the board, the
// pieces, the helper and the script system stay those of the base fixture.
class ScriptLibMatch : public moneytest::Match {
protected:
    void SetUp() override {
        moneytest::Match::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so the failure has to
        // be asked for here before its objects are used.
        if (HasFatalFailure()) return;
        game = CSceneGame::node();
        ASSERT_NE(game, nullptr);
        // This reference is the fixture's own and is given back in TearDown.
        game->retain();
        process = NotingProcess::make();
        // As the child with the map process tag, this node receives the scene's messages.
        // SkillAndMagnetRecords takes it out again, and nothing arrives from then on.
        game->addChildWithZorderTag(process, CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS);
        CInGameData::sharedClass()->setSceneGame(game);
        CScriptMgr::sharedClass()->SetUseInGameScript(true);
        g_pScriptSystem = &script;
        gGlobal = cGlobal::sharedClass();
        ZqFileUtils::AddSearchPath(testsupport::fixturePath("/scriptlayer"));
        ZqFileUtils::ClearSearchPath();
    }
    // The shared data is pointed back at the base fixture's scene before game is released, so it
    // does not keep a pointer to a freed scene. The base TearDown comes last because it takes down
    // what the steps above still use. The test on game covers a SetUp that stopped early.
    void TearDown() override {
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        gGlobal = nullptr;
        CInGameData::sharedClass()->setSceneGame(&scene);
        if (game) game->release();
        moneytest::Match::TearDown();
    }
    // Runs a chunk in the script runtime's state; its first result as a number.
    double lua(const std::string& code) {
        lua_State* L = CScriptMgr::sharedClass()->getLuaManager()->getLuaState();
        // Results are read relative to this height and the stack is cut back to it at the end, so
        // thousands of calls in one test do not fill the Lua stack.
        const int top = lua_gettop(L);
        // luaL_dostring gives nonzero on failure and leaves the error message on top of the stack,
        // where the expectation below reads it.
        const int failed = luaL_dostring(L, code.c_str());
        EXPECT_EQ(failed, 0) << (failed ? lua_tostring(L, -1) : "") << " in " << code;
        // A chunk that returns nothing gives 0, so a test that expects 0 from a function must use
        // a return statement, or it would pass whatever the function did.
        const double result = lua_gettop(L) > top ? lua_tonumber(L, top + 1) : 0;
        lua_settop(L, top);
        return result;
    }
    // Comparing the whole list checks the order of the messages and also that no further one was
    // made.
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const auto& m : process->got) out.push_back(m.first);
        return out;
    }
    // at() throws for a message that did not arrive. The reference points into got and ends when
    // got is cleared or grows, which is why tests that go on calling Lua take a copy.
    const std::vector<char>& body(size_t i) const { return process->got.at(i).second; }
    // Gives a copy, so a change to it reaches the square only through setSquare.
    stSTRUCT_INFO squareInfo(int at) const {
        return CInGameData::sharedClass()->getObjectBlock(at)->getStructInfo();
    }
    void setSquare(int at, const stSTRUCT_INFO& info) {
        CInGameData::sharedClass()->getObjectBlock(at)->setStructInfo(info);
    }

    CSceneGame* game = nullptr;
    // Not owned here: the scene tree holds it. A test that takes it out of the tree must set this
    // to null.
    NotingProcess* process = nullptr;
};

// Five of the calls send their arguments as ints in the order given. The gate select differs: its
// body is a single 0, and its argument 3 goes to the script system as the own square.
TEST_F(ScriptLibMatch, MadeUpMessagesCarryTheirArgumentsByteForByte) {
    struct Case {
        const char* call;
        int id;
        std::vector<int32_t> ints;  // the body as ints from byte 0, where it is all ints
        size_t size;
    };
    const Case cases[] = {
        {"Vk.GAME_NOTIFY(1, 7, 9)", 4710, {1, 7, 9}, 12},
        {"Vk.RECV_FORCE_MOVE(2, 14, 3)", 4515, {2, 14, 3}, 12},
        {"Vk.THEMEPARK_FORCE_GATE_SET(4, 12)", 7008, {4, 12}, 8},
        {"Vk.THEMEPARK_PARADE_CARD_COMEOUT(6)", 7004, {6}, 4},
        {"Vk.THEMEPARK_PARADE_CARD_MOVE(8)", 7005, {8}, 4},
        {"Vk.THEMEPARK_GATE_SELECT(3)", 7007, {0}, 4},
    };
    for (const Case& c : cases) {
        // Without this, body(0) would still be the message of the row before.
        process->got.clear();
        lua(c.call);
        // Fatal, since the lines after it index the message this one proves to be there.
        ASSERT_EQ(ids(), std::vector<int>{c.id}) << c.call;
        ASSERT_EQ(body(0).size(), c.size) << c.call;
        for (size_t i = 0; i < c.ints.size(); ++i)
            EXPECT_EQ(i32At(body(0), 4 * i), c.ints[i]) << c.call << " " << i;
    }
    EXPECT_EQ(script.getOwnSquare(), 3);  // the gate's square is the one to tap
}

// The body is a leading byte and four int marks, 1 + 4 * 4 = 17 bytes, so mark p starts at 1 + 4p.
// Player 2 sets the mark at byte 9. Player 5 is outside the four marks and sets none, yet still
// becomes the board's turn number.
TEST_F(ScriptLibMatch, ParadeCarArrivalMarksOnlyTheGivenPlayer) {
    for (int player : {2, 5}) {
        process->got.clear();
        lua("Vk.THEMEPARK_PARADE_CARD_ARRIVAL(" + std::to_string(player) + ")");
        ASSERT_EQ(ids(), std::vector<int>{7006});
        const std::vector<char>& b = body(0);
        ASSERT_EQ(b.size(), 17u);
        EXPECT_EQ(b[0], 0);
        for (int p = 0; p < 4; ++p) EXPECT_EQ(i32At(b, 1 + 4 * p), p == player ? 1 : 0) << player << " " << p;
        EXPECT_EQ(board->getNowTurnPNum(), player);
    }
}

// The five calls run first and their ids are checked as one list, so body(0) to body(4) below
// follow the order of the calls.
TEST_F(ScriptLibMatch, MovesAndChoicesLayTheirRecords) {
    lua("Vk.LUA_SC_MOVE_PLAYER(1, 9, 2, 5)");
    lua("Vk.LUA_SC_FORCE_MOVE_SELECT_PLAYER(1, 2, 3, 4, 5, 6)");
    lua("Vk.LUA_SC_SEND_GK_STATE(1, 2, 3, 4, 5, 6, 7, 8, 9, 10)");
    lua("Vk.BLOCK_MONOPOLY(3, 2)");
    lua("Vk.BLOCK_BLACKHOLE_SETTING(17)");
    ASSERT_EQ(ids(), (std::vector<int>{4514, 4600, 4708, 4618, 4722}));

    const auto move = body(0);
    // Three ints, a byte and two ints: 12 + 1 + 8 = 21. The byte at 12 pushes the last two ints to
    // the odd offsets 13 and 17.
    ASSERT_EQ(move.size(), 21u);
    EXPECT_EQ(i32At(move, 0), 1);
    EXPECT_EQ(i32At(move, 4), 9);
    EXPECT_EQ(i32At(move, 8), 2);
    EXPECT_EQ(move[12], 1);
    EXPECT_EQ(i32At(move, 13), 0);  // gate
    EXPECT_EQ(i32At(move, 17), 0);  // move count
    // 5 is the wait that PLAYER_MOVE and TRAVEL_SETTING leave after their moves; this call sends
    // the same message id without it.
    EXPECT_NE(script.getWaitState(), 5);

    const auto select = body(1);
    // The six arguments as ints take 24 bytes, and a cleared skill record of 32 follows them.
    ASSERT_EQ(select.size(), 56u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(i32At(select, 4 * i), i + 1);
    EXPECT_TRUE(clearedSkillAt(select, 24));

    const auto state = body(2);
    // An int, two bytes, the 32 bytes of a cleared skill and eight single bytes: 4 + 2 + 32 + 8 =
    // 46, so the tail starts at 38.
    ASSERT_EQ(state.size(), 46u);
    EXPECT_EQ(i32At(state, 0), 1);
    EXPECT_EQ(state[4], 2);
    EXPECT_EQ(state[5], 3);
    EXPECT_TRUE(clearedSkillAt(state, 6));
    // Arguments four to eight go out unchanged in bytes 38 to 42. The ninth, 9, arrives as a 1 in
    // byte 43, then comes a 0, and the tenth, 10, closes the body in byte 45.
    const char tail[] = {4, 5, 6, 7, 8, 1, 0, 10};
    EXPECT_EQ(std::memcmp(state.data() + 38, tail, sizeof tail), 0);
    EXPECT_EQ(state[43], 1);  // the jack-knife buff

    const auto monopoly = body(3);
    ASSERT_EQ(monopoly.size(), 5u);
    EXPECT_EQ(i32At(monopoly, 0), 3);
    // The second argument was 2, but the byte is a flag and carries 1.
    EXPECT_EQ(monopoly[4], 1);

    const auto hole = body(4);
    // Three ints and a cleared skill record, 12 + 32 = 44. The square 17 is kept by the script
    // system as the own square, as with the gate select.
    ASSERT_EQ(hole.size(), 44u);
    EXPECT_EQ(i32At(hole, 0), 0);
    EXPECT_EQ(i32At(hole, 8), 0);
    EXPECT_TRUE(clearedSkillAt(hole, 12));
    EXPECT_EQ(script.getOwnSquare(), 17);
}

TEST_F(ScriptLibMatch, SkillAndMagnetRecords) {
    lua("Vk.RECV_SKILL_EFFECT(1, 2, 13, 500, 7, 1.5, 40)");
    lua("Vk.RECV_POWERFUL_MAGNET(3, 21, 4, 600, 8)");
    ASSERT_EQ(ids(), (std::vector<int>{8033, 8032}));
    const auto skill = body(0);
    // Three ints, a skill record of 32 bytes from byte 12, then a float at 44 and an int at 48, 52
    // in all. The arguments 500 and 7 are the first two ints of the skill record.
    ASSERT_EQ(skill.size(), 52u);
    EXPECT_EQ(i32At(skill, 0), 1);
    EXPECT_EQ(i32At(skill, 4), 2);
    EXPECT_EQ(i32At(skill, 8), 13);
    EXPECT_EQ(i32At(skill, 12), 500);
    EXPECT_EQ(i32At(skill, 16), 7);
    EXPECT_EQ(i32At(skill, 24), -1);  // the rest of the skill stays cleared
    // The float is copied out of the bytes for the same reason as in i32At.
    float delay = 0;
    std::memcpy(&delay, skill.data() + 44, sizeof delay);
    EXPECT_FLOAT_EQ(delay, 1.5f);
    EXPECT_EQ(i32At(skill, 48), 40);

    const auto magnet = body(1);
    // One byte and seventeen ints, 1 + 68 = 69. The 600 and 8 at 25 and 29 open a stretch of 32
    // bytes, the size of a skill record, which ends where the third argument, 4, stands at 57.
    ASSERT_EQ(magnet.size(), 69u);
    EXPECT_EQ(magnet[0], 0);
    // Four ints stay at -1, although the call names player 3; his number stands after them at byte
    // 17.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(i32At(magnet, 1 + 4 * i), -1);
    EXPECT_EQ(i32At(magnet, 17), 3);
    EXPECT_EQ(i32At(magnet, 21), 21);
    EXPECT_EQ(i32At(magnet, 25), 600);
    EXPECT_EQ(i32At(magnet, 29), 8);
    EXPECT_EQ(i32At(magnet, 57), 4);
    EXPECT_EQ(i32At(magnet, 61), 0);
    EXPECT_EQ(i32At(magnet, 65), 0);

    // Without a map process the skill effect is not made.
    process->got.clear();
    // The tree may hold the last reference, so one is taken before the removal; otherwise got
    // would be read from a freed node below.
    process->retain();
    process->removeFromParentAndCleanup(false);
    lua("Vk.RECV_SKILL_EFFECT(1, 2, 13, 500, 7, 1.5, 40)");
    // The plain force move is lost in the same way, so this holds for more than the skill effect.
    lua("Vk.RECV_FORCE_MOVE(2, 14, 3)");
    EXPECT_TRUE(process->got.empty());
    process->release();
    // The node may be gone after the release, so the member must not keep pointing to it.
    process = nullptr;
}

// The base map process does not play in this test, so what is read back from the squares was
// written by the script functions, not by the messages they sent.
TEST_F(ScriptLibMatch, BuildClearsLeaveTheOwnerFlagAndSendTheirTollCounts) {
    stSTRUCT_INFO owned{};
    owned.bOwnerFlag = 1;
    owned.OwnerServPNum = 0;
    owned.stStruct[0] = owned.stStruct[1] = 1;
    setSquare(5, owned);
    lua("Vk.SELECT_BUILD_CLEAR(5)");
    ASSERT_EQ(ids(), std::vector<int>{4604});
    const auto clear = as(body(0));
    // The unary plus hands gtest a promoted copy: no reference is bound to a field inside the
    // record, and a byte-sized field is printed as a number and not as a character.
    EXPECT_EQ(+clear.iSvrPNum, 1);
    EXPECT_EQ(+clear.iRgnNum, 5);
    EXPECT_EQ(+clear.stStructInfo.bOwnerFlag, 0);
    // The message and the square differ after the clear: the message carries flag 0 and owner 1,
    // while the square below keeps flag 1 and gets owner -1.
    EXPECT_EQ(+clear.stStructInfo.OwnerServPNum, 1);
    EXPECT_EQ(+clear.stStructInfo.iPayTollCnt, 0);
    for (uint8_t cell : clear.stStructInfo.stStruct) EXPECT_EQ(cell, 0);
    EXPECT_EQ(+clear.iChangeType, 0);
    EXPECT_EQ(+squareInfo(5).bOwnerFlag, 1);
    EXPECT_EQ(+squareInfo(5).OwnerServPNum, -1);

    process->got.clear();
    lua("Vk.ALL_BUILD_CLEAR()");
    // One message for each of the squares 0 to 31, in the order of the squares.
    ASSERT_EQ(process->got.size(), 32u);
    for (size_t i = 0; i < process->got.size(); ++i) {
        const auto each = as(body(i));
        EXPECT_EQ(+each.iRgnNum, static_cast<int>(i));
        // The toll count tells the two clears apart: 1 here, 0 when a single square is cleared.
        EXPECT_EQ(+each.stStructInfo.iPayTollCnt, 1);
    }
    EXPECT_EQ(+squareInfo(5).bOwnerFlag, 1);
    // Square 9 was not set up by the test, and it too ends with owner -1: the clear does not pick
    // out owned squares.
    EXPECT_EQ(+squareInfo(9).OwnerServPNum, -1);
}

// The calls for players 1, 2 and 3 come first and must leave the list empty, so the one id found
// afterwards can come only from the call for player 0.
TEST_F(ScriptLibMatch, IslandFunctionsActOnlyForPlayerZero) {
    lua("Vk.ISLAND_OPEN(1, 1, 1)");
    lua("Vk.ISLAND_PAY(2)");
    lua("Vk.ISLAND_CARD(3, 1, 2)");
    EXPECT_TRUE(process->got.empty());
    lua("Vk.ISLAND_OPEN(0, 1, 0)");
    ASSERT_EQ(ids(), std::vector<int>{4606});
    EXPECT_EQ(i32At(body(0), 4), 2);  // turns left to escape
}

TEST_F(ScriptLibMatch, BuildingsAnsweredByIsStruct) {
    // Here the message has to take effect: the base map process puts the building on the square,
    // and IS_STRUCT then looks for it there.
    process->play = true;
    lua("Vk.STRUCT_BUILD(0, 5, 2)");
    ASSERT_EQ(ids(), std::vector<int>{4604});
    // The first row asks for what was built. The others change one argument each, to player 1, to
    // 5 as the last argument and to square 6, and are answered with 0.
    const struct {
        const char* call;
        double answer;
    } rows[] = {{"return Vk.IS_STRUCT(0, 5, 0)", 1},
                {"return Vk.IS_STRUCT(1, 5, 0)", 0},
                {"return Vk.IS_STRUCT(0, 5, 5)", 0},
                {"return Vk.IS_STRUCT(0, 6, 0)", 0}};
    for (const auto& row : rows) EXPECT_EQ(lua(row.call), row.answer) << row.call;
}

TEST_F(ScriptLibMatch, OlympicAndTravelForAnotherPlayerSendTheirChoicesASecondLater) {
    // The count is put on the square beforehand, and the 3 comes back at byte 4 of the message;
    // the call itself does not carry it.
    stSTRUCT_INFO olympic{};
    olympic.cOlympicCnt = 3;
    setSquare(12, olympic);
    lua("Vk.OLYMPIC_SETTING(12, 1)");
    ASSERT_EQ(ids(), std::vector<int>{4619});
    // Two ints and a cleared skill record, 8 + 32 = 40.
    ASSERT_EQ(body(0).size(), 40u);
    EXPECT_EQ(i32At(body(0), 0), 1);
    EXPECT_EQ(i32At(body(0), 4), 3);
    EXPECT_TRUE(clearedSkillAt(body(0), 8));
    EXPECT_EQ(script.getUserNum(), 1);
    EXPECT_EQ(script.getOwnSquare(), 12);
    // For player 1 the script chooses in his place, so besides the offer there is a request, noted
    // with a delay of 1000 ms.
    ASSERT_EQ(process->sends.size(), 1u);
    EXPECT_EQ(process->sends[0].name, "olympic");
    EXPECT_EQ(process->sends[0].delayMs, 1000);

    process->got.clear();
    process->sends.clear();
    lua("Vk.TRAVEL_SETTING(20, 1, 4)");
    // The offer comes first and the move second; body(1) below relies on that order.
    ASSERT_EQ(ids(), (std::vector<int>{4608, 4514}));
    const auto travel = body(0);
    // An int, a cleared skill of 32 bytes and an int make the 40, then come two single bytes and
    // an int that starts at byte 42: 46 in all.
    ASSERT_EQ(travel.size(), 40u + 2u + 4u);
    EXPECT_EQ(i32At(travel, 0), 1);
    EXPECT_TRUE(clearedSkillAt(travel, 4));
    EXPECT_EQ(i32At(travel, 36), 0);
    EXPECT_EQ(travel[40], 1);
    EXPECT_EQ(travel[41], 0);
    EXPECT_EQ(i32At(travel, 42), 0);
    // The move record is laid out as in MovesAndChoicesLayTheirRecords, with the destination at
    // byte 4 and the move type at byte 8.
    EXPECT_EQ(i32At(body(1), 4), 20);
    EXPECT_EQ(i32At(body(1), 8), 4);  // the move type goes out with the move
    EXPECT_EQ(script.getWaitState(), 5);
    ASSERT_EQ(process->sends.size(), 1u);
    EXPECT_EQ(process->sends[0].name, "travel");
    EXPECT_EQ(process->sends[0].square, 20);

    // Player 0 chooses himself: only the offer.
    process->got.clear();
    // Both lists are emptied, or the move and the request made for player 1 would hide that player
    // 0 gets neither.
    process->sends.clear();
    lua("Vk.TRAVEL_SETTING(20, 0, 4)");
    EXPECT_EQ(ids(), std::vector<int>{4608});
    EXPECT_TRUE(process->sends.empty());
}

TEST_F(ScriptLibMatch, ExcludedDiceTotalNeverThrown) {
    // Seeds the drand48 family of the C library, so dice drawn from it fall the same way on each
    // run.
    srand48(89);
    // Indexed by the total itself, so 13 slots are needed to reach 12; slots 0 and 1 stay unused.
    int seen[13] = {};
    for (int i = 0; i < 10000; ++i) {
        lua("Vk.EXCEPT_NUMBER_DICE_THROW(7)");
        const int first = board->getFirstDie();
        const int second = board->getSecondDie();
        ASSERT_GE(first, 1);
        ASSERT_LE(second, 6);
        ++seen[first + second];
    }
    EXPECT_EQ(seen[7], 0);
    // Checks that leaving out 7 loses no other total. With fair dice a 2 or a 12 comes about once
    // in 36 throws, so 10000 throws are ample to show each.
    for (int total = 2; total <= 12; ++total)
        if (total != 7) { EXPECT_GT(seen[total], 0) << total; }
}

// The record is filled with values that can be told apart before the first call, to show which
// arguments mean leave as it is and which are written.
TEST_F(ScriptLibMatch, PlayerRecordsTakeWhatTheScriptSets) {
    cPlayer* me = helper->GetPlayerInfo(0);
    USERINFO* user = me->GetUserInfo();
    user->userUID = 77;
    user->stCharInfo.itemInfoUID = 11;
    user->stCharInfo.gradeType = 2;
    user->stCharInfo.EquipDiceItemInfoUID = 33;
    user->stCharInfo.EnchantExp = 9;
    // The 0 for the item and the dice and the -1 for the grade keep the 11, 33 and 2 set above,
    // while EnchantExp falls from 9 to 0.
    lua("Vk.SET_PLAYER_INFO(0, 500000, 0, -1, 0, 0, 0, 0)");
    EXPECT_EQ(+user->userUID, 77);
    EXPECT_EQ(+user->stCharInfo.itemInfoUID, 11);
    EXPECT_EQ(+user->stCharInfo.gradeType, 2);
    EXPECT_EQ(+user->stCharInfo.EquipDiceItemInfoUID, 33);
    EXPECT_EQ(+user->stCharInfo.EnchantExp, 0);
    // The money is held in two places, and both must show the new amount.
    EXPECT_EQ(cash(me), 500000);
    EXPECT_EQ(me->GetPlayMoney(), 500000);
    EXPECT_EQ(me->GetOddEvenRemain(), 1);

    // With real values the fields are written. The user id becomes the player number 2, where
    // player 0 kept his 77, and a negative amount of money is taken as it is.
    lua("Vk.SET_PLAYER_INFO(2, -5, 40, 3, 120, 60, 4, 32)");
    cPlayer* other = helper->GetPlayerInfo(2);
    EXPECT_EQ(+other->GetUserInfo()->userUID, 2);
    EXPECT_EQ(cash(other), -5);
    EXPECT_EQ(+other->GetUserInfo()->stCharInfo.ownedItemUID, 40);
    EXPECT_EQ(+other->GetUserInfo()->stCharInfo.gradeType, 3);
    EXPECT_EQ(+other->GetUserInfo()->stCharInfo.EquipDiceOwnedItemUID, 60);
    EXPECT_EQ(+other->GetUserInfo()->stCharInfo.EquipDiceEnchantNum, 4);
    EXPECT_EQ(other->GetKeptChanceCard(), 32);
    EXPECT_EQ(other->GetPlayerColorIndex(), 2);

    // A copy and not a reference, since the calls below change the slot.
    const OWNED_SKILL_INFO before = user->skillSlotinfo[3];
    // Slot 4 is not taken. Had this call landed in slot 3, its 1 could show as the subType
    // compared below, and slots 0 to 2 are checked for its 10.
    lua("Vk.SET_PLAYER_LUCKYITEM_INFO(0, 4, 10, 1, 1)");
    lua("Vk.SET_PLAYER_LUCKYITEM_INFO(0, 3, 10, 0, 6)");
    const OWNED_SKILL_INFO after = user->skillSlotinfo[3];
    EXPECT_EQ(+after.ownedSkillUID, 10);
    EXPECT_EQ(+after.SkillUID, 10);
    // The second call gives 0 for this field, which leaves the old value, while its 6 is written
    // to subValue.
    EXPECT_EQ(+after.subType, +before.subType);
    EXPECT_EQ(+after.subValue, 6);
    for (int slot = 0; slot < 3; ++slot) EXPECT_NE(+user->skillSlotinfo[slot].SkillUID, 10);

    // The amount is above 2147483647, the largest 32-bit signed int, so it shows that the money
    // keeps its full width from Lua to the record.
    lua("Vk.SET_USER_MONEY(1, 3000000000)");
    EXPECT_EQ(cash(helper->GetPlayerInfo(1)), 3000000000LL);
}

TEST_F(ScriptLibMatch, NicknamesStopAtSixtyThreeBytesOnACharacterBoundary) {
    std::string long3;
    for (int i = 0; i < 22; ++i) long3 += "\xea\xb0\x80";  // 22 three-byte characters, 66 bytes
    cStringTable::sharedClass()->setEntries({{"nick_long", long3}, {"nick_short", "Bora"}});
    USERINFO* user = helper->GetPlayerInfo(0)->GetUserInfo();
    lua("Vk.SET_USER_NICKNAME(0, 'nick_long')");
    // 21 characters of three bytes fill the 63 bytes exactly, so the last of the 22 is dropped
    // whole and byte 63 is left for the terminator.
    EXPECT_EQ(std::string(user->NickName), long3.substr(0, 63));
    EXPECT_EQ(user->NickName[63], 0);
    lua("Vk.SET_USER_NICKNAME(0, 'nick_short')");
    // The shorter name must end at its own terminator; otherwise the rest of the long name would
    // follow it here.
    EXPECT_EQ(std::string(user->NickName), "Bora");
    lua("Vk.SET_USER_NICKNAME(0, '')");
    // A number outside the match's players writes nothing, and player 0 keeps the name Bora.
    lua("Vk.SET_USER_NICKNAME(7, 'nick_long')");
    EXPECT_EQ(std::string(user->NickName), "Bora");
}

// The function names the player by server number: 0 finds the record of client 1. Another card, 12
// against the kept 32, and an unknown player, 9, both leave the card in place before the matching
// call clears it.
TEST_F(ScriptLibMatch, ChanceCardUseClearsOnlyThatCardOfAKnownPlayer) {
    cPlayer* record = helper->GetPlayerInfo(1);  // server 0
    record->GetMatchState()[cPlayer::kMatchChanceCard] = 32;
    lua("Vk.CHANCE_CARD_USE_EFFECT(0, 12)");
    EXPECT_EQ(record->GetKeptChanceCard(), 32);
    lua("Vk.CHANCE_CARD_USE_EFFECT(9, 32)");
    EXPECT_EQ(record->GetKeptChanceCard(), 32);
    lua("Vk.CHANCE_CARD_USE_EFFECT(0, 32)");
    EXPECT_EQ(record->GetKeptChanceCard(), 0);
}

// The numbers 4 and -1 lie just outside the range. That piece 2 has a single alarm and the others
// none shows that they were not turned into another piece.
TEST_F(ScriptLibMatch, PieceAlarmsOnlyForPiecesZeroToThree) {
    lua("Vk.PLAYER_ALRAM(2, 300, 27, 4000)");
    lua("Vk.PLAYER_ALRAM(4, 300, 27, 4000)");
    lua("Vk.PLAYER_ALRAM(-1, 300, 27, 4000)");
    const auto alarms = pieces[2]->named("alarm");
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].delayMs, 300);
    EXPECT_EQ(alarms[0].a, 27);
    for (int slot : {0, 1, 3}) EXPECT_TRUE(pieces[slot]->named("alarm").empty());
}

// The same SET_DICE call sets the wait to 5 when its fourth argument is 0 and leaves it alone when
// it is 1. Both send 4513, so the script gets the throw in either case and the difference is only
// whether it waits.
TEST_F(ScriptLibMatch, WaitingTurnFunctionsOnlySetTheirWaitOutsideTheScenario) {
    lua("Vk.SET_DICE(0, 3, 3, 0, 0)");
    EXPECT_EQ(script.getWaitState(), 5);
    // A value other than 5, so that a wait left alone can be told from one set again.
    script.setWaitState(1);
    lua("Vk.SET_DICE(0, 2, 5, 1, 0)");
    EXPECT_EQ(script.getWaitState(), 1);
    lua("Vk.PLAYER_MOVE(0, 7)");
    EXPECT_EQ(script.getWaitState(), 5);
    EXPECT_EQ(ids(), (std::vector<int>{4513, 4513, 4514}));
}

// The magnify call keeps the HUD's pose and the return call uses it up, so the calls work as a
// pair.
TEST_F(ScriptLibMatch, TheHudMagnifiesOnceAndReturnsToItsFirstPose) {
    CUIHud* hud = CUIHud::node();
    ASSERT_NE(hud, nullptr);
    stage->addChild(hud);
    board->putHud(0, hud);
    hud->setPosition(100, 50);
    hud->setRankingOn(true);
    script.setIsScriptLayer(true);
    // The change of pose runs over time, so the main loop is driven by hand in frames of a
    // sixtieth of a second. The 0.4 seconds used below are enough for it to end.
    auto step = [](float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) engine::Director::getInstance()->mainLoop(1.0f / 60);
    };
    lua("Vk.HUD_SCALE(1)");
    step(0.4f);
    EXPECT_FLOAT_EQ(hud->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(hud->getPositionX(), 1090);
    EXPECT_FLOAT_EQ(hud->getPositionY(), 400);
    lua("Vk.HUD_SCALE(1)");  // a pose is kept: ignored
    step(0.4f);
    lua("Vk.HUD_SCALE(0)");
    step(0.4f);
    EXPECT_FLOAT_EQ(hud->getScaleX(), 1.0f);
    // Back at 100, not at 1090: had the second magnify call kept the pose it found, the return
    // would have ended at the magnified place.
    EXPECT_FLOAT_EQ(hud->getPositionX(), 100);
    EXPECT_FLOAT_EQ(hud->getPositionY(), 50);
    lua("Vk.HUD_SCALE(0)");  // nothing kept: the HUD stays
    step(0.4f);
    EXPECT_FLOAT_EQ(hud->getScaleX(), 1.0f);
    // Takes the HUD off the board, so that the board does not keep a pointer to it after the test.
    board->putHud(0, nullptr);
}

TEST_F(ScriptLibMatch, TheTutorialGaugeSweepsInTheGivenTimeAndShowsOnlyItsZone) {
    lua("Vk.GAUGEBAR_EASYMODE_CHANGE(2, 1.5)");
    CCZqSprite* gauge = board->getDiceGauge();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->getParent(), board);
    EXPECT_EQ(gauge->getLocalZOrder(), CObjectBoard::ZORDER_GAUGE);
    // The call prepares the gauge only; it is not shown yet.
    EXPECT_FALSE(gauge->isVisible());
    EXPECT_TRUE(gauge->aniGetPlayLoop());
    // Speed is length divided by time: at 1.5 seconds a gauge of length 3000 would play 2000 a
    // second and so sweep once in the time given. The board keeps the same speed for itself.
    EXPECT_FLOAT_EQ(gauge->aniGetSpeed(), gauge->aniGetLength() / 1.5f);
    EXPECT_FLOAT_EQ(board->getGaugeSpeed(), gauge->aniGetSpeed());
    ASSERT_EQ(gauge->getChildrenCount(), 1u);
    // The zones are a sprite of their own on top of the gauge, added only when a zone is asked
    // for.
    auto* zones = dynamic_cast<CCZqSprite*>(gauge->getChildren().at(0));
    ASSERT_NE(zones, nullptr);
    for (int zone = 1; zone <= 4; ++zone) {
        const std::string track = "<scene>ef" + std::to_string(zone);
        // The zones are told apart by the tracks ef1 to ef4 of the one sprite. An override hides
        // three of them and leaves the track of zone 2 to be seen.
        XOVERRIDETRACKINFO* info = zones->aniGetOverrideTrackInfo(track.c_str());
        ASSERT_NE(info, nullptr) << track;
        EXPECT_EQ(+info->bHidden, zone == 2 ? 0 : 1) << track;
    }

    // The plain gauge replaces it; a time of 0 sweeps once a second.
    lua("Vk.GAUGEBAR_EASYMODE_CHANGE(0, 0)");
    // Asked for again, because the sprite held in gauge has been replaced and must not be used
    // after the second call.
    CCZqSprite* plain = board->getDiceGauge();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getChildrenCount(), 0u);
    EXPECT_FLOAT_EQ(plain->aniGetSpeed(), plain->aniGetLength());
    // Counts the gauges on the board, since a new one placed beside the old would pass the checks
    // above.
    int gauges = 0;
    for (engine::Node* child : board->getChildren())
        gauges +=
            dynamic_cast<CCZqSprite*>(child) && child->getLocalZOrder() == CObjectBoard::ZORDER_GAUGE ? 1 : 0;
    EXPECT_EQ(gauges, 1);
}

TEST_F(ScriptLibMatch, MonopolyEffectsShowTheirMultiplierAndCloseThemselves) {
    // The text is a pattern whose ##VALUE## gives way to the multiplier, so a 3 is shown as x3.
    cStringTable::sharedClass()->setEntries({{"v62_1024", "x##VALUE##"}});
    const struct {
        const char* call;
        const char* shown;
    } rows[] = {{"Vk.LINE_MONOPOLY_EFFECT()", "x3"},
                {"Vk.TRIPLE_MONOPOLY_EFFECT()", "x2"},
                {"Vk.TOURISM_MONOPOLY_EFFECT()", "x5"}};
    // Finds the effects by the bit 0x400000 in their order, in the order they were added: the
    // popup first, then the fireworks.
    auto effects = [this] {
        std::vector<engine::Node*> out;
        for (engine::Node* child : game->getChildren())
            if ((child->getLocalZOrder() & 0x400000) != 0) out.push_back(child);
        return out;
    };
    for (const auto& row : rows) {
        lua(row.call);
        const std::vector<engine::Node*> shown = effects();
        ASSERT_EQ(shown.size(), 2u) << row.call;
        auto* popup = dynamic_cast<CCZqPopupX*>(shown[0]);
        ASSERT_NE(popup, nullptr) << row.call;
        auto* number = dynamic_cast<cImgNumber*>(popup->getControlX("<_imgNum>multiple"));
        ASSERT_NE(number, nullptr);
        EXPECT_STREQ(number->getText().c_str(), row.shown);
        EXPECT_TRUE(popup->getIsSayingGoodbye());  // it closes after its animation
        auto* fireworks = dynamic_cast<CCZqSpriteACT*>(shown[1]);
        ASSERT_NE(fireworks, nullptr);
        EXPECT_TRUE(fireworks->getVolatilize());  // removed when it has played
        EXPECT_TRUE(fireworks->aniIsPlaying());
        // Takes both nodes off, so the next row again finds exactly two. The pointers gathered in
        // shown must not be used after it.
        lua("Vk.REMOVE_SCENEGAME_TAG(0x400000)");
        EXPECT_TRUE(effects().empty());
    }
}

TEST_F(ScriptLibMatch, TheCharacterInfoPopupOpensOnDemandAndGoesWhenHidden) {
    // The popup's layout lies in a folder of its own, which the fixture's SetUp does not add;
    // TearDown drops the path with the others.
    ZqFileUtils::AddSearchPath(testsupport::fixturePath("/popups"));
    ZqFileUtils::ClearSearchPath();
    // Looks the popup up afresh by order and tag each time, so no pointer to a closed popup is
    // used.
    auto open = [this] { return dynamic_cast<CCharInfoPopUp*>(game->getChildWithZorderTag(0x40000, 43)); };
    // Hiding a popup that is not open must not create one.
    lua("Vk.CHAR_INFO_POP_VISIBLE(0)");
    EXPECT_EQ(open(), nullptr);
    lua("Vk.CHAR_INFO_POP_VISIBLE(1)");
    CCharInfoPopUp* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    lua("Vk.CHAR_INFO_POP()");
    EXPECT_NE(open(), nullptr);
    int infos = 0;
    for (engine::Node* child : game->getChildren()) infos += dynamic_cast<CCharInfoPopUp*>(child) ? 1 : 0;
    // Asking for the popup while it is open must not put a second one beside it, which a lookup by
    // tag alone would not show.
    EXPECT_EQ(infos, 1);
    lua("Vk.CHAR_INFO_POP_VISIBLE(0)");
    EXPECT_EQ(open(), nullptr);
}

TEST_F(ScriptLibMatch, ReturnedChanceCardsPayAndMoveOrOnlyMove) {
    const stMapRgnInfo* map = cGlobal::sharedClass()->getRgnInfo()->GetMapRgnInfo(0);
    ASSERT_NE(map, nullptr);
    // Card 8 sends 4623 and then moves the player to the start square, card 10 moves him to the
    // tax square alone, and card 5 sends nothing, so its destination is not read.
    const struct {
        int card;
        std::vector<int> ids;
        int destination;
    } rows[] = {{8, {4623, 4514}, map->iStartPos}, {10, {4514}, map->iTaxPos}, {5, {}, -1}};
    for (const auto& row : rows) {
        process->got.clear();
        // Set back for each row, so that a 5 found afterwards comes from this row's move.
        script.setWaitState(cScriptSystem::kWaitRunning);
        lua("Vk.RETURN_CCARD(0, " + std::to_string(row.card) + ", 0)");
        ASSERT_EQ(ids(), row.ids) << row.card;
        if (row.ids.empty()) continue;
        // The move is the last message in both cases: index 1 for card 8, index 0 for card 10.
        const auto& move = body(row.ids.size() - 1);
        EXPECT_EQ(i32At(move, 0), 0);
        EXPECT_EQ(i32At(move, 4), row.destination) << row.card;
        EXPECT_EQ(script.getWaitState(), 5);
    }
}

// Placing sets the current square and the destination together and refreshes the piece there.
// Moving by force sets the destination and has the piece walk to it.
TEST_F(ScriptLibMatch, PiecesArePlacedAndMovedByForce) {
    lua("Vk.SET_START_POS(2, 9)");
    EXPECT_EQ(pieces[2]->getCurBlockNum(), 9);
    EXPECT_EQ(pieces[2]->getDestBlockNum(), 9);
    ASSERT_EQ(pieces[2]->named("refresh").size(), 1u);
    EXPECT_EQ(pieces[2]->named("refresh")[0].a, 9);
    lua("Vk.FORCE_MOVE(1, 14, 2)");
    EXPECT_EQ(pieces[1]->getWalkTarget(), 14);
    EXPECT_EQ(pieces[1]->getDestBlockNum(), 14);
    // The numbers 7 and -1 name no piece; these two calls only have to return.
    lua("Vk.SET_START_POS(7, 9)");
    lua("Vk.FORCE_MOVE(-1, 14, 2)");
    lua("Vk.SET_ROUND_COUNT(3, 2)");
    EXPECT_EQ(pieces[3]->getSalaryCount(), 2);
}

// Of the pieces looked at, 0 and 1 have a HUD and get an order counted from 0, while piece 2 has
// none and is passed over.
TEST_F(ScriptLibMatch, TheTurnOrderDecisionOrdersThePiecesWithAHudAndWaits) {
    CUIHud* huds[2] = {CUIHud::node(), CUIHud::node()};
    for (int slot : {0, 1}) {
        ASSERT_NE(huds[slot], nullptr);
        stage->addChild(huds[slot]);
        board->putHud(slot, huds[slot]);
        // Different ids, so that the two players can be told apart.
        helper->GetPlayerInfo(slot)->GetUserInfo()->userUID = 900 + slot;
    }
    const struct {
        const char* call;
        // With DECISION_PLAY player 1 begins, so piece 1 gets order 0 and piece 0 order 1;
        // DECISION_MYPLAY is the other way round.
        int first, orderOf0, orderOf1;
    } rows[] = {{"Vk.DECISION_PLAY()", 1, 1, 0}, {"Vk.DECISION_MYPLAY()", 0, 0, 1}};
    for (const auto& row : rows) {
        process->got.clear();
        script.setWaitState(cScriptSystem::kWaitRunning);
        // A value that an order among two cannot give, so a write to this piece would show.
        pieces[2]->setTurnOrder(7);
        lua(row.call);
        ASSERT_EQ(ids(), std::vector<int>{4509}) << row.call;
        EXPECT_EQ(i32At(body(0), 0), row.first);
        EXPECT_EQ(pieces[0]->getTurnOrder(), row.orderOf0) << row.call;
        EXPECT_EQ(pieces[1]->getTurnOrder(), row.orderOf1) << row.call;
        EXPECT_EQ(pieces[2]->getTurnOrder(), 7);  // no HUD: left as it was
        EXPECT_EQ(script.getWaitState(), 5);
    }
    for (int slot : {0, 1}) board->putHud(slot, nullptr);
}

TEST_F(ScriptLibMatch, TheDiceSwitchGivesTheTurnsPlayerOneOddEvenUse) {
    cPlayer* mover = helper->GetMyControlPlayerInfoByNowTurn();
    ASSERT_NE(mover, nullptr);
    // Starts from none left, so the 1 found after switching on is the use given by the call;
    // switching off adds none.
    mover->SetOddEvenRemain(0);
    lua("Vk.ENABLE_DICE(0, 0)");
    EXPECT_FALSE(script.getOddEvenStep());
    EXPECT_EQ(mover->GetOddEvenRemain(), 0);
    lua("Vk.ENABLE_DICE(0, 1)");
    EXPECT_TRUE(script.getOddEvenStep());
    EXPECT_EQ(mover->GetOddEvenRemain(), 1);
    lua("Vk.SET_DICE(0, 2, 5, 1, 0)");
    EXPECT_FALSE(script.getOddEvenStep());  // the throw ends the step
}

// The script is not marked as a script layer here, as the HUD test does, so none of the three
// calls may set a wait, and the state stays as it was.
TEST_F(ScriptLibMatch, MaskAndMessageWaitsNeedAScriptLayer) {
    script.setWaitState(cScriptSystem::kWaitRunning);
    lua("Vk.MASK_MSG('mask_plain', '<scene>target', 'k', 0.5)");
    lua("Vk.MES('k')");
    lua("Vk.RPMES('k', '##NAME##')");
    EXPECT_EQ(script.getWaitState(), cScriptSystem::kWaitRunning);
}

}  // namespace
