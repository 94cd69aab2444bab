// The end-of-match messages as the map process takes them.
#include "ClientRoad.h"
#include "wire/CCommMsg.h"
#include "ResultFixture.h"
#include "screens/InGame/Result/cGameRewardPopup.h"

namespace resulttest {
namespace {

class Messages : public ResultScreen {
protected:
    // Hands the map process a message as the server sends it, through the client's receive road.
    void receive(int id, const std::vector<char>& body, int cut = 0) {
        std::vector<char> sent(body.begin(), body.end() - cut);
        ASSERT_TRUE(gamepeer::DeliverTo(*map, id, sent));
    }
};

std::vector<char> gameOverBody(int finish) {
    GAMEOVERRESULT r{};
    r.Gui[0].userUID = 777;
    r.Gui[0].ServPNum = 2;
    r.Gui[1].userUID = 900;
    r.Gui[1].MyRank = 1;
    r.FinishType = finish;
    std::vector<char> body(sizeof(r));
    std::memcpy(body.data(), &r, sizeof(r));
    return body;
}

// 4310: the ready answer at once, the record kept, the end effect after 4,000 ms on a map that
// does not end by bankruptcy, then the screen when the effect is over.
TEST_F(Messages, GameOverAnswersReadyAndOpensTheScreenAfterTheEffect) {
    receive(4310, gameOverBody(1));
    EXPECT_FALSE(sent(3003).empty());
    EXPECT_EQ(+map->getGameOverResult()->Gui[1].userUID, 900);
    EXPECT_EQ(game->getGameOverRecord(1)->rank, 1);
    at(nowMs + 4001);
    EXPECT_EQ(game->getChildByFrontBitTag(cResult::kTag), nullptr);
    at(nowMs + 2201);  // a triple monopoly's ending runs 2 s, the screen 0.2 s after
    auto* screen = dynamic_cast<cResult*>(game->getChildWithZorderTag(cResult::kTag, 0));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getResult(), map->getGameOverResult());
    EXPECT_TRUE(screen->getMyWinFlag());
}

TEST_F(Messages, OnABankruptcyMapTheEffectComesAfterHalfASecond) {
    cGlobal::sharedClass()->getRoomInfo()->mapKind = 8;
    receive(4310, gameOverBody(0));
    at(nowMs + 500);
    EXPECT_TRUE(pending(TEL_MAP_GAMEOVER_EFFECT));
    at(nowMs + 1);
    EXPECT_FALSE(pending(TEL_MAP_GAMEOVER_EFFECT));
}

TEST_F(Messages, ShortBodiesAreDropped) {
    std::vector<char> body = gameOverBody(1);
    receive(4310, body, 1);
    receive(4411, body, 3276 - 31);
    receive(8022, body, 3276 - 3);
    map->OnReceive(4310, body.data(), 10);  // a body far too short
    EXPECT_TRUE(nothingSent(3003));
    EXPECT_FALSE(pending(TEL_MAP_GAMEOVER_EFFECT));
    EXPECT_FALSE(pending(TEL_MAP_GAME_PLAY_REWARD));
    EXPECT_FALSE(map->getResultPlayerData().arrived);
    EXPECT_FALSE(map->OnReceiveResultMessage(4312, body.data(), 10));
}

TEST_F(Messages, OwnResultDataKeepsTheOldScore) {
    me->GetUserInfo()->weekRankScore = 1200;
    receive(4411, netclient::Bytes().i64(1500).i32(44).i32(6).i32(0).i32(9).i32(0).i32(1));
    const cMapBase::ResultPlayerData& data = map->getResultPlayerData();
    EXPECT_TRUE(data.arrived);
    EXPECT_EQ(data.newRankScore, 1500);
    EXPECT_EQ(data.oldRankScore, 1200);
    EXPECT_EQ(data.newExp, 44);
    EXPECT_EQ(data.level, 6);
    EXPECT_TRUE(data.levelUp);
    // The new score waits for the scene's result step, which gives it to the player.
    const int64_t before = me->GetUserInfo()->weekRankScore;
    EXPECT_EQ(before, 1200);
    game->applyResultData();
    const int64_t after = me->GetUserInfo()->weekRankScore;
    EXPECT_EQ(after, 1500);
}

// 8021 offers the reward game to a player with a social login; 8022's prize reaches the open
// screen 100 ms later.
TEST_F(Messages, RewardGameOfferAndPrize) {
    receive(8021, {});
    EXPECT_FALSE(me->getRewardGameFlag());
    me->GetUserInfo()->snsType = 2;
    receive(8021, {});
    EXPECT_TRUE(me->getRewardGameFlag());

    row(record, 0, 777, kServer, 0);
    cResult* screen = open(&record);
    receive(8022, netclient::Bytes().i32(4321));
    tick(0.1);
    EXPECT_EQ(screen->getChildByTag(RESULT_POP_GAME_REWARD), nullptr);  // not before 100 ms
    at(nowMs + 101);
    tick(0.1);  // the screen's queue opens the prize popup with the prize
    auto* prize = dynamic_cast<cGameRewardPopup*>(screen->getChildByTag(RESULT_POP_GAME_REWARD));
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->getRewardItemUID(), 4321);
}

}  // namespace
}  // namespace resulttest
