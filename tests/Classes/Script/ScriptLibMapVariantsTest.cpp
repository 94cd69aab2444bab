// The script library's control and taxi map functions and the made-up choices the frozen and
// taxi maps read, called from Lua as a tutorial script calls them: a match scene whose map
// process is the control map (or the base one) notes every message the scene hands it, byte for
// byte, and the player records, the dice mode and the race win popup read back as set.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Classes/InGame/MapProcess/MoneyMatchFixture.h"
#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Maps/Control/cControlMap.h"
#include "ui/cImgNumber.h"
#include "Classes/Script/LuaChunk.h"
#include "Classes/Script/MadeUpNoting.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cInventory.h"
#include "ui/Text/cStringTable.h"
#include "zqrender/ZqFileUtils.h"

namespace {

using scripttest::expectMade;
using scripttest::i32At;
using scripttest::ints;
using scripttest::Made;
using scripttest::Noting;

class ScriptLibMapVariants : public moneytest::Match {
protected:
    // The constructor runs before SetUp, so the edit of group 141 is in place before the base
    // fixture sets up its match.
    ScriptLibMapVariants() {
        regions.editGroups = [](std::vector<stOption_Group>& groups) { groups[141] = {8, 0, 250}; };
    }
    void SetUp() override {
        moneytest::Match::SetUp();
        if (HasFatalFailure()) return;
        game = CSceneGame::node();
        ASSERT_NE(game, nullptr);
        // The fixture's own reference; TearDown releases it.
        game->retain();
        CInGameData::sharedClass()->setSceneGame(game);
        CScriptMgr::sharedClass()->SetUseInGameScript(true);
        g_pScriptSystem = &script;
        gGlobal = cGlobal::sharedClass();
        // The inventory reads its settings from the fixture's tables, so TearDown must take this
        // pointer back before the fixture is destroyed.
        gGlobal->getInventory()->setGlobalDataManager(&regions.globalData());
        ZqFileUtils::AddSearchPath(testsupport::fixturePath("/scriptlayer"));
        ZqFileUtils::ClearSearchPath();
    }
    void TearDown() override {
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        // gGlobal is set late in SetUp and is still null when that stopped early.
        if (gGlobal) gGlobal->getInventory()->setGlobalDataManager(nullptr);
        gGlobal = nullptr;
        // Points the shared data back at the base fixture's scene before game is released.
        CInGameData::sharedClass()->setSceneGame(&scene);
        if (game) game->release();
        moneytest::Match::TearDown();
    }
    // The match's map process becomes a noting one of kind Map.
    template <class Map>
    Noting<Map>* run() {
        // The process there before must go first, or two nodes would share the layer and tag by
        // which the scene finds its map. This also drops the scene's hold on a process from an
        // earlier run(), so do not use that pointer any more.
        game->removeChildWithZorderTag(CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS);
        Noting<Map>* made = Noting<Map>::make();
        game->addChildWithZorderTag(made, CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS);
        return made;
    }
    static void lua(const std::string& code) { scripttest::runLua(code); }

    CSceneGame* game = nullptr;
};

TEST_F(ScriptLibMapVariants, ControlMessagesCarryTheirArgumentsAndNeedTheControlMap) {
    // Each row holds the Lua call, the message id, the ints the body starts with and the size of
    // the whole body in bytes. A size beyond four times the listed ints, as in 52 for five of
    // them, means that more follows. A nil argument arrives as 0.
    const Made cases[] = {
        {"Vk.POSCONTROL_RANDOM_BUILD_START(2)", 8145, {2}, 4},
        {"Vk.POSCONTROL_RANDOM_BUILD_EFFECT(2, 7, 1, 3)", 8146, {2, 7, 1, 3}, 16},
        {"Vk.POSCONTROL_RANDOM_BUILD_EFFECT(2, 7, nil, 3)", 8146, {2, 7, 0, 3}, 16},
        {"Vk.POSCONTROL_NOTICE_FORCEMOVE_ENABLE(4)", 8140, {4, 0}, 8},
        {"Vk.POSCONTROL_CHOICE_FORCEMOVE(1)", 8147, {1, 32}, 8},
        {"Vk.POSCONTROL_FORCEMOVE_DICE_DONE(1, 3, 4)", 8149, {1, 3, 4, 0, 0}, 52},
        {"Vk.POSCONTROL_FORCEMOVE_EFFECT_END(3, 1)", 8152, {3, 1}, 8},
        {"Vk.LUA_SC_ATTACK_THROW_DICE(3)", 8148, {3, 0, 0, 0, 0, 0, 0}, 28},
    };
    Noting<cControlMap>* control = run<cControlMap>();
    for (const Made& c : cases) expectMade(control->got, c);
    // Another map takes none of the control map's messages; the throw result needs no map.
    Noting<cMapBase>* other = run<cMapBase>();
    // The same eight calls again. Seven need the control map and make nothing here;
    // LUA_SC_ATTACK_THROW_DICE is the one that gets through.
    for (const Made& c : cases) lua(c.call);
    lua("Vk.LUA_SC_ATTACK_THROW_DICE_DONE(2, 5, 6)");
    // One message from the repeated list and one from the call after it. The 8149 is from that
    // later call, because the other function that makes this id needs the control map.
    ASSERT_EQ(other->got.size(), 2u);
    EXPECT_EQ(other->got[0].first, 8148);
    EXPECT_EQ(other->got[1].first, 8149);
    EXPECT_EQ(ints(other->got[1].second, 4), (std::vector<int32_t>{2, 5, 6, 0}));
}

TEST_F(ScriptLibMapVariants, TheForcedMoveThrowMarksTheSelectedPlayerOnly) {
    Noting<cControlMap>* control = run<cControlMap>();
    lua("Vk.POSCONTROL_FORCEMOVE_DICE_ROLL(0, 1, 12)");
    ASSERT_EQ(control->got.size(), 1u);
    EXPECT_EQ(control->got[0].first, 8148);
    // The third argument, 12, goes into the second field and the selected player, 1, into the
    // third; the rest stays 0.
    EXPECT_EQ(ints(control->got[0].second, 7), (std::vector<int32_t>{0, 12, 1, 0, 0, 0, 0}));
    // The mark is kept by local slot while the call names a server number, so the expected slot is
    // looked up and not taken to be 1.
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(helper->GetPlayerInfo(slot)->GetRipOffPriceMark(), slot == helper->GetPNum_ByServPN(1)) << slot;
}

TEST_F(ScriptLibMapVariants, TheFunctionChoiceIsOnlyForTheOwnPlayer) {
    run<cControlMap>();
    const int own = helper->GetMyPlayerInfoServerPnum();
    struct Case {
        int player;
        bool replaced;
    } cases[] = {{own == 0 ? 1 : 0, false}, {own, true}};
    // The first row takes a number sure to differ from the own one: 1 if the own number is 0, and
    // otherwise 0.
    for (const Case& c : cases) {
        // Clears what the round before left under this tag, so that the marker is the only node
        // there.
        game->removeChildWithZorderTag(cControlMap::kChoiceLayer, cControlMap::kTagFunctionChoice);
        engine::Node* earlier = engine::Node::create();
        game->addChildWithZorderTag(earlier, cControlMap::kChoiceLayer, cControlMap::kTagFunctionChoice);
        lua("Vk.POSCONTROL_CHOICE_FUNCTION(" + std::to_string(c.player) + ", 1)");
        // The marker loses its parent only if the call put a new choice layer in its place; for
        // another player it stays where it was.
        EXPECT_EQ(earlier->getParent() == nullptr, c.replaced) << c.player;
    }
}

TEST_F(ScriptLibMapVariants, TheLineEffectsEndWithAQuietTurnStateAndNoRequest) {
    Noting<cControlMap>* control = run<cControlMap>();
    // Starts from a mode other than 0, so that the reset checked below can be seen.
    control->setDiceButtonMode(cControlMap::kDiceModeRandBuild);
    lua("Vk.POSCONTROL_RANDOM_BUILD_EFFECT_DISABLE()");
    ASSERT_EQ(control->got.size(), 1u);
    EXPECT_EQ(control->got[0].first, 4508);
    const std::vector<char>& state = control->got[0].second;
    // Two ints, 0 and 8, and then nine bytes that all have to be 0.
    ASSERT_EQ(state.size(), 17u);
    EXPECT_EQ(i32At(state, 0), 0);
    EXPECT_EQ(i32At(state, 4), 8);
    for (size_t i = 8; i < state.size(); ++i) EXPECT_EQ(state[i], 0) << i;
    EXPECT_EQ(control->getDiceButtonMode(), 0);
    EXPECT_TRUE(nothingSent(6097));
}

TEST_F(ScriptLibMapVariants, MadeUpChoicesOfTheFrozenAndTaxiMaps) {
    Noting<cMapBase>* map = run<cMapBase>();
    // In the special choice the last three values are cut down to 0 or 1: the 5 of the first row
    // and the 7 of the second both arrive as 1. The taxi row keeps its -1 as it is. The bobsleigh
    // body has ten ints, of which the call fills four.
    const Made cases[] = {
        {"Vk.LUA_SC_SPECIAL_CHOICE(0, 3, 5, 1, 0)", 20032, {0, 3, 1, 1, 0}, 20},
        {"Vk.LUA_SC_SPECIAL_CHOICE(2, 1, 0, 0, 7)", 20032, {2, 1, 0, 0, 1}, 20},
        {"Vk.LUA_SC_REMOTE_BUILD_CHOICE(3)", 8169, {3}, 4},
        {"Vk.LUA_SC_SC_TAXI_INFO(1, 14, 2, -1)", 20044, {1, 14, 2, -1}, 16},
        {"Vk.LUA_SC_TARGET_PLAYER_CHOICE(1, 2)", 20040, {1, 2}, 8},
        {"Vk.LUA_SC_BOBSLEIGH_INFO(1, 0, 2, 0)", 20039, {1, 0, 2, 0, 0, 0, 0, 0, 0, 0}, 40},
    };
    for (const Made& c : cases) expectMade(map->got, c);
}

// Both calls make the same message, so the test compares the one list entry in which they differ.
TEST_F(ScriptLibMapVariants, TheTaxiTravelListHoldsSevenWhereTheTravelSettingHoldsZero) {
    Noting<cMapBase>* map = run<cMapBase>();
    struct Case {
        const char* call;
        int32_t kind;
    } cases[] = {{"Vk.LUA_TAXI_TRAVEL_CHOOSE(9, 0)", 7}, {"Vk.TRAVEL_SETTING(9, 0, 0)", 0}};
    for (const Case& c : cases) {
        map->got.clear();
        lua(c.call);
        ASSERT_FALSE(map->got.empty()) << c.call;
        EXPECT_EQ(map->got[0].first, 4608) << c.call;
        const std::vector<char>& body = map->got[0].second;
        // 40 bytes come before the list, then a 16-bit count and a single 4-byte entry, which
        // therefore starts at offset 42.
        ASSERT_EQ(body.size(), 40u + 2u + 4u) << c.call;
        uint16_t count = 0;
        std::memcpy(&count, body.data() + 40, sizeof count);
        EXPECT_EQ(count, 1) << c.call;
        EXPECT_EQ(i32At(body, 42), c.kind) << c.call;
        EXPECT_EQ(script.getOwnSquare(), 9) << c.call;
    }
}

TEST_F(ScriptLibMapVariants, ThePassStartCountIsCutToAByteAndKeepsTheRestOfTheBuffCount) {
    cPlayer* player = helper->GetPlayerInfo(1);
    struct Case {
        int count;
        int laps;
    } cases[] = {{3, 3}, {300, 255}, {-5, 0}, {255, 255}};
    for (const Case& c : cases) {
        // Set anew in each round, with the low byte 0 and 5 in the byte above it. A count of 300
        // is cut to 255 and gives 0x05FF; -5 becomes 0 and leaves 0x0500. The value 77 and the
        // flag 2 must come through unchanged.
        player->SetBuffState(77, 0x0500, 2);
        lua("Vk.LUA_CHANGE_PASS_START_CNT(1, " + std::to_string(c.count) + ", 0)");
        EXPECT_EQ(player->GetBuffStateCount(), 0x0500 | c.laps) << c.count;
        EXPECT_EQ(player->GetBuffStateValue(), 77);
        EXPECT_EQ(player->GetBuffStateFlag(), 2);
    }
    lua("Vk.LUA_CHANGE_PASS_START_CNT(9, 4, 1)");  // no record: nothing changes, nothing breaks
}

TEST_F(ScriptLibMapVariants, TheRaceWinShowsItsMultiplierOnlyAboveOne) {
    // The number's text is made from this entry, with the multiplier put in for the token, as in
    // "x2".
    cStringTable::sharedClass()->setEntries({{"v62_1024", "x##VALUE##"}});
    struct Case {
        int64_t option;
        const char* shown;  // "0": the number control as the art made it
    } cases[] = {{250, "x2"}, {150, "0"}};
    // The option acts as hundredths, rounded down: 250 gives 2 and is shown, while 150 gives 1,
    // which is not above one, so the control keeps the text it came with.
    for (const Case& c : cases) {
        // The edit holds a reference to c, so install() has to run within the same round of the
        // loop.
        regions.editGroups = [&c](std::vector<stOption_Group>& groups) { groups[141] = {8, 0, c.option}; };
        // The edit takes effect only when the tables are installed again.
        ASSERT_TRUE(regions.install(cGlobal::sharedClass()));
        lua("Vk.LUA_RACING_WIN()");
        auto* popup = dynamic_cast<CCZqPopupX*>(game->getChildWithZorderTag(0x400000, 0));
        ASSERT_NE(popup, nullptr) << c.option;
        auto* number = dynamic_cast<cImgNumber*>(popup->getControlX("<_imgNum>multiple"));
        ASSERT_NE(number, nullptr);
        EXPECT_STREQ(number->getText().c_str(), c.shown) << c.option;
        EXPECT_FALSE(popup->getControlX("<scene>reward")->isVisible());
        EXPECT_FALSE(popup->getControlX("<scene>multiple")->isVisible());
        // The popup is already on its way out when the call returns, with no tap needed to close
        // it.
        EXPECT_TRUE(popup->getIsSayingGoodbye());
        // Takes the popup away by its layer number, so that the next round finds its own and not
        // this one.
        lua("Vk.REMOVE_SCENEGAME_TAG(0x400000)");
    }
}

}  // namespace
