// The scripted match's made-up turn messages as the match scene receives them: their records
// byte for byte and the wait each leaves the script in.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Classes/InGame/MapProcess/MoneyMatchFixture.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"

namespace {

class NotingProcess : public cMapBase {
public:
    static NotingProcess* make() {
        auto* map = new NotingProcess();
        map->init();
        map->autorelease();
        return map;
    }
    void OnReceive(int id, char* body, int length) override { got.push_back({id, std::vector<char>(body, body + length)}); }
    struct Got {
        int id;
        std::vector<char> body;
    };
    std::vector<Got> got;
};

int64_t i64At(const std::vector<char>& body, size_t at) {
    int64_t v = 0;
    if (body.size() >= at + 8) std::memcpy(&v, body.data() + at, sizeof v);
    return v;
}

int32_t i32At(const std::vector<char>& body, size_t at) {
    int32_t v = 0;
    if (body.size() >= at + 4) std::memcpy(&v, body.data() + at, sizeof v);
    return v;
}

class ScriptMessagesChecks : public moneytest::Match {
protected:
    void SetUp() override {
        moneytest::Match::SetUp();
        if (HasFatalFailure()) return;
        game = CSceneGame::node();
        ASSERT_NE(game, nullptr);
        game->retain();
        process = NotingProcess::make();
        game->addChildWithZorderTag(process, CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS);
        CInGameData::sharedClass()->setSceneGame(game);
        CScriptMgr::sharedClass()->SetUseInGameScript(true);
        g_pScriptSystem = &script;
    }
    void TearDown() override {
        CInGameData::sharedClass()->setSceneGame(&scene);
        if (game) game->release();
        moneytest::Match::TearDown();
    }
    CSceneGame* game = nullptr;
    NotingProcess* process = nullptr;
};

// TURN_CHANGED(0, 30, 5) leaves 5 turns and 30 seconds; the dice record carries its dice, the
// double and gauge bytes, and only player 0's throw makes the script wait.
TEST_F(ScriptMessagesChecks, TurnAndDiceRecords) {
    script.TURN_CHANGED(0, 30, 5);
    ASSERT_EQ(process->got.size(), 1u);
    EXPECT_EQ(process->got[0].id, 4511);
    const std::vector<char> turn = process->got[0].body;
    ASSERT_EQ(turn.size(), 16u);
    EXPECT_EQ(i32At(turn, 0), 0);
    EXPECT_EQ(i32At(turn, 4), 5);
    EXPECT_EQ(i32At(turn, 8), 30);
    EXPECT_EQ(i32At(turn, 12), 0);

    const struct {
        int player, die1, die2, gauge;
        bool waits;
    } cases[] = {{0, 3, 3, 1, true}, {1, 2, 5, 0, false}, {1, 4, 4, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.player * 100 + c.die1 * 10 + c.die2);
        process->got.clear();
        script.setWaitState(0);
        script.DICE_THROW(9, c.die1, c.die2, c.player, c.gauge);
        ASSERT_EQ(process->got.size(), 1u);
        EXPECT_EQ(process->got[0].id, 4513);
        const std::vector<char> dice = process->got[0].body;
        ASSERT_EQ(dice.size(), 220u);
        EXPECT_EQ(i32At(dice, 0), c.player);
        EXPECT_EQ(i32At(dice, 4), 2);
        EXPECT_EQ(i32At(dice, 8), c.die1);
        EXPECT_EQ(i32At(dice, 12), c.die2);
        EXPECT_EQ(i32At(dice, 16), 0);
        EXPECT_EQ(i32At(dice, 20), 1);
        EXPECT_EQ(dice[24], c.die1 == c.die2 ? 1 : 0);
        EXPECT_EQ(dice[25], 0);
        EXPECT_EQ(dice[26], c.gauge != 0 ? 1 : 0);
        EXPECT_EQ(dice[27], 0);
        EXPECT_EQ(script.getWaitState() == 5, c.waits);
    }
}

// A payment to the bank leaves the bank at 0 and the payer at money - amount; one to a player adds
// to the receiver's money. Player 1's tax reaches the match as a payment (4622), player 0's as
// the tax message (4616).
TEST_F(ScriptMessagesChecks, PaymentsAndTax) {
    for (int slot = 0; slot < 4; ++slot) helper->GetPlayerInfo(slot)->SetPlayMoney(10000);
    const struct {
        int source, state;
        int64_t amount;
        int destination;
        int64_t sourceAfter, destinationAfter;
    } cases[] = {{0, 0, 500, -1, 9500, 0}, {1, 2, 300, 0, 9700, 10300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        process->got.clear();
        script.MONEY_STATE(c.source, c.state, c.amount, 0, c.destination);
        ASSERT_EQ(process->got.size(), 1u);
        EXPECT_EQ(process->got[0].id, 4622);
        const std::vector<char> pay = process->got[0].body;
        ASSERT_EQ(pay.size(), 76u);
        EXPECT_EQ(i32At(pay, 0), c.source);
        EXPECT_EQ(i64At(pay, 4), c.sourceAfter);
        EXPECT_EQ(i32At(pay, 12), c.destination);
        EXPECT_EQ(i64At(pay, 16), c.destinationAfter);
        EXPECT_EQ(i64At(pay, 24), c.amount);
        EXPECT_EQ(i32At(pay, 32), c.state);
        EXPECT_EQ(i32At(pay, 36), 0);  // no delay
        ACTIVE_SKILL_INFO cleared;
        cleared.Clear();
        EXPECT_EQ(std::memcmp(pay.data() + 40, &cleared, sizeof cleared), 0);
        EXPECT_EQ(i32At(pay, 72), 0);
    }

    process->got.clear();
    script.DOTOTAX(1);
    ASSERT_EQ(process->got.size(), 1u);
    EXPECT_EQ(process->got[0].id, 4622);
    EXPECT_EQ(i32At(process->got[0].body, 0), 1);
    EXPECT_EQ(i32At(process->got[0].body, 12), -1);
    EXPECT_EQ(i32At(process->got[0].body, 32), 3);
    process->got.clear();
    script.DOTOTAX(0);
    ASSERT_EQ(process->got.size(), 1u);
    EXPECT_EQ(process->got[0].id, 4616);
    EXPECT_EQ(process->got[0].body.size(), 52u);
    EXPECT_EQ(i32At(process->got[0].body, 0), 0);
}

}  // namespace
