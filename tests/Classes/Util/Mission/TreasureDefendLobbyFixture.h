#pragma once
// The treasure defence lobby over the hub fixture and the loopback peer, with its gold table, the
// registered defence of the login info and the bodies of the check and reward answers.
#include <cstring>
#include <string>
#include <vector>

#include "screens/Treasure/TreasureDefenceRecords.h"
#include "TreasureHubFixture.h"

namespace treasurehub {

class TreasureDefendLobbyTest : public TreasureHubTest {
protected:
    void SetUp() override {
        TreasureHubTest::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/hud"));
        ZqFileUtils::ClearSearchPath();
        cGlobal::sharedClass()->setDeviceClock([this] { return now; });
        TREASURE_DEFENCE_GOLD_PER_MIN gold{};
        gold.treasureLevel = 3;
        gold.goldPerMin = 30;
        write("Data/Gold.dat", std::vector<TREASURE_DEFENCE_GOLD_PER_MIN>{gold});
        ASSERT_TRUE(tables.LoadTreasureGoldPerMin("Data/Gold.dat"));
        ASSERT_TRUE(link.connect());
    }
    void TearDown() override {
        link.stop();
        TreasureHubTest::TearDown();
    }
    CCZqLayer* gate() { return defend->getBgLayer()->getControlAsCCZqLayer("<layer>DiceGate"); }
    bool deliver(int id, const std::vector<char>& body) { return link.deliver(id, body.data(), static_cast<int>(body.size())); }
    std::vector<char> checkBody() { return std::vector<char>(4, '\0'); }
    // A registered defence of three grade-5 cards (owned 1-3) and the dice 12.
    void registered(int64_t start, int64_t end) {
        TreasureDefUser& def = info->treasureDefUser;
        def.defRewardFlag = 1;
        def.difficulty = 3;
        def.defRegistTime = start;
        def.defRewardTime = end;
        for (int i = 0; i < 3; ++i) {
            TreasureItem card{kCard, 5, i + 1};
            std::memcpy(def.pvpSelectTreasureDefInfo.bytes + 16 * i, &card, sizeof card);
        }
    }
    static std::vector<char> rewardBody(int32_t flag, uint32_t count, int records) {
        std::vector<char> body(CSC_TREASURE_DEF_REWARD::kHead + 20 * records, '\0');
        const int32_t wins = 4;
        std::memcpy(body.data(), &wins, 4);
        std::memcpy(body.data() + 80, &flag, 4);
        std::memcpy(body.data() + 116, &count, 4);
        for (int i = 0; i < records; ++i) {
            TREASURE_REWARD r{0, 5, 100 * (i + 1), 0, 0};
            std::memcpy(body.data() + 120 + 20 * i, &r, sizeof r);
        }
        return body;
    }
    int64_t now = kNow;
    popuptest::PeerLink link;
};

}  // namespace treasurehub
