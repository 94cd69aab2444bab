// The daily bonus game's lobby button once the game's reset time has passed: it asks for the next
// game's info, and an info answer that fails does not keep it from asking again after its gap.
#include <vector>

#include "LobbyHudFixture.h"
#include "screens/DailyBonus/DailyBonusGameRecords.h"

namespace {
using namespace lobbyhud;

class DailyBonusChecksTest : public LobbyHudTest {
protected:
    void SetUp() override {
        LobbyHudTest::SetUp();
        cGlobal::sharedClass()->setDeviceClock([this] { return clock; });
        DAILY_BONUS_GAME_ON_OFF = 1;
        saveAllBut({});
        enterLobby();
    }
    void info(int32_t result, int64_t resetTime) {
        stSC_DAILY_BONUS_GAME_INFO record{};
        record.result = result;
        record.info.GroupID = 3;
        record.info.ResetTime = resetTime;
        std::vector<char> body(sizeof record);
        std::memcpy(body.data(), &record, sizeof record);
        receive(netid::SC_DAILY_BONUS_GAME_INFO, body);
    }
    int64_t clock = kNow;
};

TEST_F(DailyBonusChecksTest, AFailedInfoAnswerLetsTheButtonAskAgainAfterItsGap) {
    cDailyBonusGameManager* daily = cDailyBonusGameManager::sharedClass();
    // No game known yet: the button has asked for the info, and asks not again while it is on its way.
    daily->UpdateDailyBonusGameTime();
    const int first = requests(netid::CS_DAILY_BONUS_GAME_INFO);
    ASSERT_GE(first, 1);
    EXPECT_TRUE(daily->getIsBusy());
    clock += cDailyBonusGameManager::kInfoRequestGap + 1;
    daily->UpdateDailyBonusGameTime();
    EXPECT_EQ(requests(netid::CS_DAILY_BONUS_GAME_INFO), first);

    info(30, 0);  // the server answers without a game
    EXPECT_FALSE(daily->getIsBusy());
    EXPECT_EQ(daily->getGroupID(), 0);  // nothing of a failed answer is kept
    daily->UpdateDailyBonusGameTime();  // the gap since the request has passed
    EXPECT_EQ(requests(netid::CS_DAILY_BONUS_GAME_INFO), first + 1);
}

}  // namespace
