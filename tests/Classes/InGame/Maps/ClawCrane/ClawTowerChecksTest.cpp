// Checks of the claw crane tower game's requests as the playing player sends them: a stop after a
// success goes out as kind 0 without the use flag, with the stake in force and the player.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Classes/InGame/Bonus/BettingFixture.h"
#include "screens/InGame/Bonus/BettingRecords.h"
#include "screens/InGame/Maps/ClawCrane/CClawCraneMap.h"
#include "screens/InGame/Maps/ClawCrane/cClawCraneMiniGame.h"

namespace bonustest {
namespace {

// The buttons are pressed by handing their control names straight to the game's command handler,
// so no touch or layout takes part, and the reply a server would give is fed in as a built 4713.
class ClawTowerChecks : public Betting {
protected:
    ClawTowerChecks() { regions.kinds = {0, 11}; }
    void SetUp() override {
        Betting::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the failure is
        // asked for here before anything is built on it.
        if (HasFatalFailure()) return;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/tower"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/bonus"));
        ZqFileUtils::ClearSearchPath();
        use<CClawCraneMap>(11);
        helper->GetPlayerInfo(0)->GetUserInfo()->UNum = 0x01020304;
    }
    cClawCraneMiniGame* tower() const { return game<cClawCraneMiniGame>(); }
    void press(const char* name) { tower()->OnCommand(nullptr, static_cast<void*>(const_cast<char*>(name))); }
};

TEST_F(ClawTowerChecks, StopAfterASuccessSendsKindZeroWithTheStake) {
    start(kMine);
    ASSERT_NE(tower(), nullptr);
    run(1.05f);
    press("<btn>BtnBet3");  // stake 22
    SScBettingMacauResult r = resultOf({kMine, true, 0, 1, false, 0, 22});
    r.iBettingKind = 4;
    const char* p = reinterpret_cast<const char*>(&r);
    receive(4713, std::vector<char>(p, p + sizeof r));
    run(6.0f);
    const int before = count(3215);
    press("<btn>BtnStop");
    ASSERT_TRUE(flushed());
    ASSERT_EQ(count(3215), before + 1);
    std::vector<char> body;
    // Each call to sent hands over the next 3215 in order, so reading before + 1 of them leaves
    // the stop's bytes in body.
    for (int i = 0; i <= before; ++i) body = sent(3215);
    SCsBettingMacau line{};
    ASSERT_EQ(body.size(), sizeof line);
    std::memcpy(&line, body.data(), sizeof line);
    // The record is packed, so its integers are copied into aligned locals first; EXPECT_EQ takes
    // its arguments by reference, which packed fields cannot give.
    const int32_t user = line.iUserNum, kind = line.iBettingKind, stake = line.iBettingMoneyType, server = line.iSvrPNum;
    EXPECT_EQ(user, 0x01020304);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(stake, 22);
    EXPECT_EQ(line.bUseFlag, 0);
    EXPECT_EQ(line.bGetReward, 0);
    EXPECT_EQ(server, kMine);
}

}  // namespace
}  // namespace bonustest
