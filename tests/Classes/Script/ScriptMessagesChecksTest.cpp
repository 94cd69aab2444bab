// The scripted match's made-up turn messages as the match scene receives them: their records
// byte for byte and the wait each leaves the script in.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/InGame/MapProcess/MoneyMatchFixture.h"
#include "model/Account/cGlobal.h"
#include "screens/InGame/CObjectBlock.h"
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
    static constexpr int kPriced = 5;  // a city whose building k costs 100 (k + 1)
    void editSquares(std::vector<stRgnInfo>& squares) override {
        squares[kPriced].iPosType = 0;
        for (int k = 0; k < 5; ++k) squares[kPriced].i64Price[k][0] = 100 * (k + 1);
    }
    stSTRUCT_INFO square(int at) const { return CInGameData::sharedClass()->getObjectBlock(at)->getStructInfo(); }
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const auto& m : process->got) out.push_back(m.id);
        return out;
    }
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
        gGlobal = cGlobal::sharedClass();  // as the start-up points it
    }
    void TearDown() override {
        gGlobal = nullptr;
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

// The computer's build sets buildings 0 to last and pays their summed price to the bank; the
// price with the first-only flag counts the first built kind alone, and a ratio discounts it.
TEST_F(ScriptMessagesChecks, TheComputersBuildPaysItsBuildings) {
    for (int slot = 0; slot < 4; ++slot) helper->GetPlayerInfo(slot)->SetPlayMoney(10000);
    script.CHANGE_STRUCT_ASK(1, kPriced, 2, 0);
    ASSERT_EQ(ids(), (std::vector<int>{4604, 4622}));
    const std::vector<char> build = process->got[0].body;
    ASSERT_EQ(build.size(), 152u);
    EXPECT_EQ(i32At(build, 0), 1);
    EXPECT_EQ(i32At(build, 4), kPriced);
    EXPECT_EQ(build[8], 1);
    EXPECT_EQ(i32At(build, 9), 1);
    EXPECT_EQ(std::string(build.data() + 13, 5), std::string("\x01\x01\x01\x00\x00", 5));
    EXPECT_EQ(i32At(build, 148), 0);
    const std::vector<char> pay = process->got[1].body;
    EXPECT_EQ(i32At(pay, 0), 1);
    EXPECT_EQ(i32At(pay, 12), -1);
    EXPECT_EQ(i64At(pay, 24), 600);
    EXPECT_EQ(i64At(pay, 4), 10000 - 600);
    const int32_t owner = square(kPriced).OwnerServPNum;
    EXPECT_EQ(owner, 1);

    stSTRUCT_INFO built{};
    built.stStruct[1] = 1;
    built.stStruct[3] = 1;
    EXPECT_EQ(cScriptSystem::GetRealConPrice(0, kPriced, &built, nullptr, 0.0, true, 0), 200);
    EXPECT_EQ(cScriptSystem::GetRealConPrice(0, kPriced, &built, nullptr, 0.0, false, 0), 600);
    int64_t discount = 0;
    EXPECT_EQ(cScriptSystem::GetRealConPrice(0, kPriced, &built, &discount, 0.25, false, 0), 450);
    EXPECT_EQ(discount, 150);
    EXPECT_EQ(cScriptSystem::GetRealConPrice(18, kPriced, &built, nullptr, 0.0, false, 0), 0);
    EXPECT_EQ(cScriptSystem::GetRealConPrice(0, -1, &built, nullptr, 0.0, false, 0), 0);
    EXPECT_EQ(cScriptSystem::GetRealConPrice(0, 32, &built, nullptr, 0.0, false, 0), 0);
}

// Landing on an unowned city asks player 0 to build (4603) and lets player 1 build at once; a
// take-over the player cannot afford sends nothing.
TEST_F(ScriptMessagesChecks, LandingAsksOrBuildsAndAnUnaffordableTakeOverDoesNothing) {
    for (int slot = 0; slot < 4; ++slot) helper->GetPlayerInfo(slot)->SetPlayMoney(10000);
    script.ProcessBoardBlock(0, kPriced);
    ASSERT_EQ(ids(), std::vector<int>{4603});
    EXPECT_EQ(i32At(process->got[0].body, 0), 0);
    EXPECT_EQ(i32At(process->got[0].body, 4), kPriced);
    process->got.clear();
    script.ProcessBoardBlock(1, kPriced);
    ASSERT_EQ(ids(), (std::vector<int>{4604, 4622}));
    EXPECT_EQ(i64At(process->got[1].body, 24), 100);

    for (int slot = 0; slot < 4; ++slot) helper->GetPlayerInfo(slot)->SetPlayMoney(0);
    process->got.clear();
    const stSTRUCT_INFO before = square(kPriced);
    script.TAKE_OVER_OK(0, kPriced);
    EXPECT_TRUE(process->got.empty());
    const uint8_t flagBefore = before.bOwnerFlag;
    const uint8_t flagAfter = square(kPriced).bOwnerFlag;
    EXPECT_EQ(flagAfter, flagBefore);
}

}  // namespace
