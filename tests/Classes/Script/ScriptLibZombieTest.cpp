// The script library's zombie map functions, called from Lua as a tutorial script calls them: a
// match scene whose map process is a zombie map noting every message the scene hands it, byte
// for byte, on the zombie board with a king made from its record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/InGame/Maps/Zombie/ZombieFixture.h"
#include "Classes/Script/LuaChunk.h"
#include "Classes/Script/MadeUpNoting.h"
#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/MapProcess/MapProcessRecords.h"
#include "ui/CCZqFont.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/Library/LuaScriptZombie.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cInventory.h"
#include "model/Data/GlobalDataManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"

namespace {

using scripttest::expectMade;
using scripttest::i32At;
using scripttest::ints;
using scripttest::Made;
using scripttest::Noting;

// The value the test gives to option 152. It comes back as a term of the attack damage, 32 + 5 +
// 40.
constexpr int kCritical = 40;

// Puts a real scene with a noting zombie map in the place of the zombie fixture's stage, so a Lua
// call is followed through the scene to the map, while the zombie board stays that of the fixture.
class ScriptLibZombie : public zombietest::Zombie {
protected:
    void SetUp() override {
        Zombie::SetUp();
        if (HasFatalFailure()) return;
        game = CSceneGame::node();
        ASSERT_NE(game, nullptr);
        game->retain();
        CInGameData::sharedClass()->setSceneGame(game);
        noting = Noting<cZombieMap>::make();
        game->addChildWithZorderTag(noting, CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS);
        CScriptMgr::sharedClass()->SetUseInGameScript(true);
        g_pScriptSystem = &script;
        cInventory* inventory = cGlobal::sharedClass()->getInventory();
        // The inventory is shared between tests, so its own options are kept here and put back in
        // TearDown.
        savedOptions = inventory->getGlobalDataManager();
        options.SetForceOptionData({_OPTION_DATA{152, kCritical}});
        inventory->setGlobalDataManager(&options);
    }
    void TearDown() override {
        // Has to happen before the fixture is destroyed: options is a member, and the inventory
        // would otherwise keep a pointer to it.
        cGlobal::sharedClass()->getInventory()->setGlobalDataManager(savedOptions);
        // The shared data leaves the scene before the scene is released.
        CInGameData::sharedClass()->setSceneGame(stageNode);
        if (game) game->release();
        Zombie::TearDown();
    }
    // The king of 800 of 1000 HP at grade 1 on the square.
    CZombieEnemy* placeKing(int square) {
        const zombie::stZombiKingInfo info{square, 1000, 800, 1, 0, 10, 0};
        CZombieEnemy* made = CZombieEnemy::createZombieEnemy(&info);
        EXPECT_NE(made, nullptr);
        if (!made) return nullptr;
        zombieBoard->addChild(made);
        // The board holds the king as its child, and the map needs its own pointer to him, since
        // the script functions that read the king reach him this way. Without this call they find
        // no king, as the dash test shows first.
        noting->setZombieEnemy(made);
        return made;
    }
    static void lua(const std::string& code) { scripttest::runLua(code); }

    CSceneGame* game = nullptr;
    Noting<cZombieMap>* noting = nullptr;
    GlobalDataManager options;
    GlobalDataManager* savedOptions = nullptr;
};

TEST_F(ScriptLibZombie, MadeUpMessagesCarryTheirArgumentsAndTheKingStartsItsMusic) {
    cSoundManager* sound = cSoundManager::sharedClass();
    const int music = sound->getCurBGM();
    // Set to 0 so that the 1 found after the calls is the king's music; the earlier value is put
    // back at the end, because the sound manager is shared.
    sound->setCurBGM(0);
    const Made cases[] = {
        {"Vk.ZOMBIE_MAP_CREATE_ZOMBIEKING(3000)", 8094, {0, 3000, 3000, 1, 0, 10, 0, 1, 31}, 36},
        {"Vk.ZOMBIE_MAP_MOVE_ZOMBIEKING(3, 9)", 8096, {3, 9, 0, 1}, 16},
        {"Vk.ZOMBIE_MAP_ATT_DICE_READY(2, 4, 5, 6)", 8098, {2, 4, 5, 6}, 16},
        {"Vk.ZOMBIE_MAP_INFO_ATT_DICE(4, 5)", 8101, {4, 5, 0, 0}, 16},
        {"Vk.ZOMBIE_MAP_DEFENCE_ZOMBIEATT(7)", 8104, {7}, 4},
        {"Vk.ZOMBIE_MAP_TRANSFORM_USER(1, 1)", 8097, {1, 1}, 8},
    };
    for (const Made& c : cases) expectMade(noting->got, c);
    EXPECT_EQ(sound->getCurBGM(), 1);
    sound->setCurBGM(music);
}

TEST_F(ScriptLibZombie, TheDashAndTheGradeUpReadTheKing) {
    // Run first without a king and then with one. The message is worked out from his square and
    // grade, so without him there is nothing to send.
    const char* calls[] = {"Vk.ZOMBIE_MAP_DASH_KING(5)", "Vk.ZOMBIE_MAP_DASHREADY_KING(25)",
                           "Vk.ZOMBIE_MAP_UPGRADE_ZOMBIEKING()"};
    for (const char* call : calls) lua(call);
    EXPECT_TRUE(noting->got.empty()) << "no king: nothing made";
    ASSERT_NE(placeKing(20), nullptr);
    // The king stands on 20 at grade 1: a dash of 5 leads to 20 - 5 = 15, a ready dash of 25 to 20
    // - 25 = -5, and the grade goes up to 2.
    const Made cases[] = {
        {calls[0], 8096, {20, 15, 1, 1}, 16},
        // The target may fall below square 0: the zombie map judges it.
        {calls[1], 8103, {1, 20, -5, 1}, 16},
        {calls[2], 8095, {2}, 4},
    };
    for (const Made& c : cases) expectMade(noting->got, c);
}

// The zombie tables of the attack bonus, for squares the test gives an owner.
class ScriptLibZombieBonus : public ScriptLibZombie {
protected:
    // Set in the constructor because gtest runs it before SetUp, so the tables are already named
    // when the fixture sets itself up.
    ScriptLibZombieBonus() { regions.extraFiles = zombietest::writeAttackTables; }
};

// The stored dice and the throw are summed first and then multiplied: 3 + 2 + 3 = 8 stays 8 at
// grade 1, doubles to 16 at grade 4 and becomes 32 at grade 5. At grade 2 the 12 also stays as it
// is.
TEST_F(ScriptLibZombieBonus, TheAttackGradeMultipliesOnlyTheDiceAndTheRiseComesAfter) {
    struct Case {
        int stored, die1, die2, grade, base;
    } sums[] = {{3, 2, 3, 1, 8}, {3, 2, 3, 4, 16}, {3, 2, 3, 5, 32}, {0, 6, 6, 2, 12}};
    for (const Case& c : sums)
        EXPECT_EQ(zombiescript::attackDiceBase(c.stored, c.die1, c.die2, c.grade), c.base) << c.grade;

    CZombieEnemy* made = placeKing(20);
    ASSERT_NE(made, nullptr);
    // A dash-ready king adds the critical damage of the options to the player's rise.
    made->ZOMBIE_ENEMY_ACTIVITY_DASH_READY(0, nullptr, true);
    made->setDashReady(true);
    // The 3 counts towards the attack, and the next free place receives the sum of the throw, 2 +
    // 3 = 5.
    const int stored[3] = {3, 0, 0};
    zombieBoard->setLocalQueue(stored);
    zombietest::ownSquare(12, 2, 0, {1});  // a building of player 2: 5
    addBonusArt();                         // the bonus number's digits
    lua("Vk.ZOMBIE_MAP_ATT_DICE_THROW(0, 2, 3, 2, true, 0, 5, 9)");
    // Dice 8 times 4 for grade 5 is 32, the owned square adds 5 and the critical damage 40,
    // together 77. The last two are added after the multiplication.
    const int damage = 32 + 5 + kCritical;
    EXPECT_EQ(zombieBoard->getAttackDamage(), damage);
    EXPECT_EQ(zombieBoard->getZombieKingAttackGrade(), 5);
    // The loss is noted as pending: 800 - 77 = 723.
    EXPECT_EQ(made->getPendingHp(), 800 - damage);
    EXPECT_TRUE(zombieBoard->getDashCancel());
    EXPECT_TRUE(zombieBoard->getCardDice());
    EXPECT_EQ(zombieBoard->getLocalQueue()[1], 5) << "the throw's sum joins the stored dice";
    EXPECT_TRUE(noting->got.empty()) << "the throw plays without a server message";
    // The end of the throw shows the bonus: the script's critical 9 and the squares of player 2,
    // the thrower. The same throw without the gauge, whose plain end numbers the fixture draws.
    lua("Vk.ZOMBIE_MAP_ATT_DICE_THROW(0, 2, 3, 2, false, 0, 5, 9)");
    EXPECT_FALSE(zombieBoard->getCardDice());
    // The end of the throw is called directly, so the test need not wait for the dice to play.
    zombieBoard->BOARD_ZOMBIEKING_ATTACK_DICE_THROW_DONE(0, nullptr);
    // 9 from the script and 5 from the square of player 2 make 14; the 40 of the options is not
    // part of the number shown.
    EXPECT_EQ(powerPlantShown(3000), "14");
}

TEST_F(ScriptLibZombie, TheAlarmMoveRunsTheKingToTheTargetItKeeps) {
    CZombieEnemy* made = placeKing(20);
    ASSERT_NE(made, nullptr);
    // The target is put on the king beforehand, since the Lua call takes no argument.
    made->setRefreshBlock(23);
    lua("Vk.ZOMBIE_MAP_ALARM_MOVE()");
    // The run from 20 to 23 takes time on the board, and 4000 ms are enough for it to end.
    runFor(4000);
    EXPECT_EQ(made->getCurBlock(), 23);
    EXPECT_TRUE(noting->got.empty());
}

TEST_F(ScriptLibZombie, TheAllZombieNoticeWaitsForItsPopupOrEndsAtOnce) {
    layOutBoard();
    cStringTable::sharedClass()->setEntries({{"s7457", "%d turns left"}, {"s7476", "last %s"}});
    struct Case {
        // Kind 1 fills the remaining turns into its text, and kind 2 shows its text as it stands,
        // %s included. Kind 3 opens no popup and ends the notice at once.
        int kind;
        const char* text;  // null: no popup
        bool posted;
    } cases[] = {{1, "2 turns left", true}, {2, "last %s", true}, {3, nullptr, false}};
    for (const Case& c : cases) {
        // Brings the ordinary panel back before each case through the end flag, so the panel found
        // later is the work of this case.
        zombieBoard->BOARD_CHANGE_PANNEL_GAMEEND_REMAIN_TURN(0, nullptr, -1, 0, true);
        game->removeChildWithZorderTag(0x4000, 0);
        // Stands for a popup already open at the same order: a new notice clears it away, while
        // kind 3 leaves it.
        engine::Node* earlier = engine::Node::create();
        game->addChildWithZorderTag(earlier, 0x4000, 30);
        lua("Vk.ZOMBIE_MAP_ALL_USER_ZOMBIE(" + std::to_string(c.kind) + ", 2)");
        auto* popup = dynamic_cast<CCZqPopupX*>(game->getChildWithZorderTag(0x4000, 0));
        EXPECT_EQ(popup != nullptr, c.text != nullptr) << c.kind;
        EXPECT_EQ(earlier->getParent() == nullptr, c.text != nullptr) << c.kind;
        if (popup) {
            auto* text = dynamic_cast<CCZqFont*>(popup->getControlX("<text>message_2"));
            ASSERT_NE(text, nullptr);
            EXPECT_STREQ(text->getText().c_str(), c.text);
            EXPECT_TRUE(popup->getIsSayingGoodbye());
        }
        // With a popup the change of panel is posted for later, so right after the call the old
        // panel still shows; the 900 ms below let it take effect.
        EXPECT_EQ(pending(cZombieBoard::TEL_CHANGE_PANNEL_GAMEEND_REMAIN_TURN), c.posted) << c.kind;
        EXPECT_EQ(zombietest::panelTurnText(zombieBoard), "<none>") << c.kind;  // the ordinary panel still
        runFor(900);
        // The end flag brings the ordinary panel back; otherwise the remaining-turn panel shows.
        ASSERT_NE(zombieBoard->getGameInfoPanel(), nullptr);
        // The two panels are told apart by the turn_num control, which only the remaining-turn
        // panel has.
        EXPECT_EQ(zombieBoard->getGameInfoPanel()->getControlX("<text>turn_num") != nullptr, c.kind != 3) << c.kind;
        if (c.kind != 3) {
            const std::string turns = zombietest::panelTurnText(zombieBoard);
            EXPECT_NE(turns.find('2'), std::string::npos) << turns;
        }
        // After kind 3 the earlier node is still there and would otherwise stay for the rest of
        // the test.
        game->removeChildWithZorderTag(0x4000, 30);
    }
}

TEST_F(ScriptLibZombie, TheAttackMoneyWaitsThreeSecondsOnAPair) {
    // The player's record is found by client number; the other records hold other money.
    for (int slot = 0; slot < 4; ++slot) helper->GetPlayerInfo(slot)->SetPlayMoney(1000 * (slot + 1));
    // Player 1 holds 1000 * (1 + 1) = 2000. Taking another record would give 1000, 3000 or 4000
    // and show in both sums below.
    const int64_t money = 2000;
    struct Case {
        int dice[3];
        float delay;
    } cases[] = {{{4, 4, 0}, 3.0f}, {{4, 5, 0}, 0.0f}, {{0, 0, 6}, 0.0f}};
    for (const Case& c : cases) {
        zombieBoard->setLocalQueue(c.dice);
        noting->got.clear();
        lua("Vk.ZOMBIE_MAP_MONEY_ATT_ZOMBIEKING(1, 500)");
        ASSERT_EQ(noting->got.size(), 1u);
        EXPECT_EQ(noting->got[0].first, 4622);
        const std::vector<char>& body = noting->got[0].second;
        ASSERT_EQ(body.size(), sizeof(SScPlayMoneyState));
        SScPlayMoneyState state;
        std::memcpy(&state, body.data(), sizeof state);
        // The fields are copied into locals because gtest takes its arguments by reference, which
        // should not point into the byte-laid record.
        const int32_t src = state.iSrcSvrPNum, dst = state.iDstSvrPNum, kind = state.iMoneyState;
        const int32_t skillPlayer = state.iSkillSvrPNum;
        const int64_t srcMoney = state.tSrcPlayMoney, dstMoney = state.tDstPlayMoney, changed = state.tChangedPlayMoney;
        const float delay = state.fDelaySec;
        EXPECT_EQ(src, -1);
        // Both sums start from the same player's 2000: the source, which is no player and has
        // number -1, shows 1500, and the player 2500.
        EXPECT_EQ(srcMoney, money - 500);
        EXPECT_EQ(dst, 1);
        EXPECT_EQ(dstMoney, money + 500);
        EXPECT_EQ(changed, 500);
        EXPECT_EQ(kind, 8);
        EXPECT_EQ(delay, c.delay) << c.dice[0] << c.dice[1];
        EXPECT_EQ(skillPlayer, 0);
    }
    noting->got.clear();
    lua("Vk.ZOMBIE_MAP_MONEY_ATT_ZOMBIEKING(9, 500)");  // no such player: nothing
    EXPECT_TRUE(noting->got.empty());
}

TEST_F(ScriptLibZombie, TheHighlightJoinsTheMapUnderItsTagAndLeavesOnRequest) {
    // Without the second argument, the name of the scene to play, nothing is added.
    lua("Vk.ZOMBIE_MAP_HIGHLIGHT_UI('spr/GameZombieTurn.zqspr')");
    EXPECT_EQ(noting->getChildByTag(99999), nullptr) << "no scene: nothing";
    lua("Vk.ZOMBIE_MAP_HIGHLIGHT_UI('spr/GameZombieTurn.zqspr', 'dot')");
    engine::Node* shown = noting->getChildByTag(99999);
    ASSERT_NE(shown, nullptr);
    // The highlight takes the board's own order in the map.
    EXPECT_EQ(shown->getLocalZOrder(), zombieBoard->getLocalZOrder());
    lua("Vk.ZOMBIE_MAP_HIGHLIGHT_UI_OFF()");
    EXPECT_EQ(noting->getChildByTag(99999), nullptr);
}

}  // namespace
