// The league model as the server's reward messages of both league kinds fill it while the lobby
// is current.
#include <vector>

#include "../Lobby/LobbyPanelFixture.h"
#include "model/League/cLeagueManager.h"

namespace {

using lobbypanel::put;

class LeagueChecksTest : public lobbypanel::LobbyPanelTest {
protected:
    void SetUp() override {
        LobbyPanelTest::SetUp();
        enterLobby();
    }
    // Five int32 values sit at offsets 4, 8, 12, 16 and 20, so the last one ends exactly at byte
    // 24. The first four bytes stay zero.
    static std::vector<char> rewardBody(int type, int a, int b, int c, int skill) {
        std::vector<char> body(24, 0);
        put<int32_t>(body, 4, type);
        put<int32_t>(body, 8, a);
        put<int32_t>(body, 12, b);
        put<int32_t>(body, 16, c);
        put<int32_t>(body, 20, skill);
        return body;
    }
};

TEST_F(LeagueChecksTest, EachLeaguesRewardMessageFillsItsOwnRewardOfTheNamedKind) {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    struct Case { int id; int kind; int rewardType; };
    for (const Case& c : {Case{8282, 1, 2}, Case{8288, 2, 1}}) {
        // The middle item is 0, so the checks also show that an empty slot keeps its place: 101,
        // 0, 103 and not 101, 103.
        receive(c.id, rewardBody(c.rewardType, 101, 0, 103, 55));
        auto* reward = dynamic_cast<SeasonRewardInfo*>(leagues->getRewardInfo(c.kind, c.rewardType));
        ASSERT_NE(reward, nullptr) << c.id;
        EXPECT_EQ(reward->rewardItemIds[0], 101) << c.id;
        EXPECT_EQ(reward->rewardItemIds[1], 0) << c.id;
        EXPECT_EQ(reward->rewardItemIds[2], 103) << c.id;
        EXPECT_EQ(reward->skillStoreListId, 55) << c.id;
        EXPECT_EQ(reward->rewardType, c.rewardType) << c.id;
        EXPECT_EQ(reward->resultPending, 1) << c.id;
        const int other = c.kind == 1 ? 2 : 1;
        auto* untouched = dynamic_cast<SeasonRewardInfo*>(leagues->getRewardInfo(other, c.rewardType));
        // The other kind may have no reward of this type, so null is accepted. The rounds differ
        // in type: round two asks kind 1 for type 1, not for the type 2 that round one filled with
        // the same 55.
        if (untouched) {
            EXPECT_NE(untouched->skillStoreListId, 55) << c.id;
        }
    }
}

}  // namespace
