// Checks of the water cannon bonus game as the playing player meets it: a result that names
// another stake moves the game to that stake, and the next line goes out with it.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "WaterCannonFixture.h"
#include "screens/InGame/Bonus/BettingRecords.h"
#include "screens/InGame/Maps/WaterCannon/CWaterCannonMiniGame.h"
#include "model/Account/cInventory.h"

namespace watertest {
namespace {

class WaterBonusChecks : public WaterCannon {
protected:
    // Set in the constructor so that the edit is in place before SetUp runs. The loop gives option
    // 22 the value 1000, 23 the value 2000 and 24 the value 3000.
    WaterBonusChecks() {
        regions.editOptions = [](std::vector<int64_t>& options) {
            options[0] = 1000000;
            for (int i = 0; i < 3; ++i) options[static_cast<size_t>(22 + i)] = 1000 * (i + 1);
        };
    }
    void SetUp() override {
        WaterCannon::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone; without this check
        // the lines below would go on with a half-built match.
        if (HasFatalFailure()) return;
        cGlobal::sharedClass()->getInventory()->setGlobalDataManager(&regions.globalData());
        for (int slot = 0; slot < 4; ++slot) {
            const int64_t money = 1000000;
            // Money lies at a byte offset inside the raw match state, so its eight bytes are
            // copied in. 1000000 covers even the highest stake, 3000.
            std::memcpy(helper->GetPlayerInfo(slot)->GetMatchState() + cPlayer::kPlayStateMoney, &money, sizeof money);
        }
        helper->setNowTurnPNum(0);
    }
    void TearDown() override {
        // The inventory hangs off the global singleton while the data manager belongs to this
        // fixture's region table, so the pointer is cleared before the fixture goes away.
        cGlobal::sharedClass()->getInventory()->setGlobalDataManager(nullptr);
        WaterCannon::TearDown();
    }
    CWaterCannonMiniGame* open() {
        SScBettingMacau record{};
        record.iSvrPNum = kMine;
        const char* p = reinterpret_cast<const char*>(&record);
        receive(netid::SC_BETTING_MACAU, std::vector<char>(p, p + sizeof record));
        // The game is not there as soon as the message arrives; these frames let it open. The
        // lookup gives null if it has not.
        runTo(nowMs, 800);
        return dynamic_cast<CWaterCannonMiniGame*>(stageNode->getChildWithZorderTag(watercannon::kMiniGameZ, 0));
    }
    void result(int stake, bool stop) {
        SScBettingMacauResult r{};
        r.iSvrPNum = kMine;
        r.bSucceedFlag = 1;
        r.cBettingCount = 1;
        r.iBettingMoneyType = stake;
        r.iBettingKind = 1;
        r.bStopFlag = stop ? 1 : 0;
        const char* p = reinterpret_cast<const char*>(&r);
        receive(netid::SC_BETTING_MACAU_RESULT, std::vector<char>(p, p + sizeof r));
    }
    static void command(CWaterCannonMiniGame* g, const char* name) {
        g->OnCommand(nullptr, static_cast<void*>(const_cast<char*>(name)));
    }
    SCsBettingMacau sentLine() {
        SCsBettingMacau line{};
        const std::vector<char> body = sent(netid::CS_BETTING_MACAU);
        EXPECT_EQ(body.size(), sizeof line);
        // A body of the wrong size is recorded as a failure and leaves the line zeroed, so a short
        // body is never read past its end.
        if (body.size() == sizeof line) std::memcpy(&line, body.data(), sizeof line);
        return line;
    }
};

// A success that reports stake 22 while 23 is selected moves the game to 22; the next line
// carries it.
TEST_F(WaterBonusChecks, AResultsStakeIsAdopted) {
    CWaterCannonMiniGame* game = open();
    ASSERT_NE(game, nullptr);
    command(game, "<btn>choice1");
    const SCsBettingMacau first = sentLine();
    EXPECT_EQ(first.iBettingMoneyType, 23);
    EXPECT_EQ(first.iBettingKind, 1);
    EXPECT_EQ(first.bUseFlag, 1);
    result(22, false);
    // Long enough for the won line to play out, so that the next line is chosen in a game that
    // waits for one.
    runTo(nowMs, 6000);
    command(game, "<btn>choice3");
    const SCsBettingMacau second = sentLine();
    EXPECT_EQ(second.iBettingMoneyType, 22);
    EXPECT_EQ(second.iBettingKind, 3);
    const int32_t server = second.iSvrPNum;
    EXPECT_EQ(server, kMine);
}

}  // namespace
}  // namespace watertest
