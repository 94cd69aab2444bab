// Leaving the result screen: the exit button and the close timer lead out of the room once;
// the defence answer reaching the screen through the match's route table.
#include <cstring>
#include <string>
#include <vector>

#include "ClientRoad.h"
#include "ResultFixture.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/Result/cDefenceRP.h"
#include "support/ScopedRestore.h"
#include "wire/NetProtocol.h"

namespace resulttest {
namespace {

class ResultChecks : public ResultScreen {};

// A press of "<btn>Exit" leaves; the close timer at 25 s then sends no second leave request.
TEST_F(ResultChecks, ExitThenTheCloseTimerLeavesOnce) {
    record.Gui[0].userUID = 777;
    record.Gui[0].ServPNum = kServer;
    record.Gui[0].MyRank = 0;
    record.Gui[1].userUID = 900;
    record.Gui[1].ServPNum = 0;
    record.Gui[1].MyRank = 1;
    me->GetUserInfo()->snsType = 1;
    cGlobal::sharedClass()->setSelectSeedType(4);
    resultArrived(5000);
    cResult* r = open(&record);
    ASSERT_NE(r, nullptr);
    tick(1.0);
    ASSERT_NE(exitButton(r), nullptr);
    ASSERT_TRUE(exitButton(r)->isEnabled());
    r->getCurResult()->sendCommand("<btn>Exit");
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(2807), 1);
    tick(25.0);
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(2807), 1);
}

// The server's defence answer (code, new score) through the route table: a body one byte short
// is dropped and leaves the offer open; the full success answer takes the offer away and writes
// the restored week score.
TEST_F(ResultChecks, TheDefenceAnswerArrivesThroughTheRouteTable) {
    ZqFileUtils::RemoveAllSearchPaths();  // the offer's layout of the result fixtures first
    for (const char* folder : {"/result", "/ingame", "/popups"})
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath(folder));
    ZqFileUtils::ClearSearchPath();
    // The match's board stays under the result screen; the match's messages need it.
    CObjectBoard* board = CObjectBoard::node();
    ASSERT_NE(board, nullptr);
    game->addChild(board);
    g_pObjBoard = board;
    testsupport::AtScopeEnd dropBoard([&] {
        g_pObjBoard = nullptr;
        board->removeFromParent();
    });
    GAMEOVERUSERINFO& mine = map->getGameOverResult()->Gui[0];
    mine.ServPNum = kServer;
    mine.iFriendRankShield = 0;
    row(record, 0, 777, kServer, 1);
    row(record, 1, 900, 0, 0);
    cResult* screen = open(&record);
    ASSERT_NE(screen, nullptr);
    _stRPDefenceValue value;
    value.currencyValue = 100;
    value.rankScoreShield = 60;
    value.notDefenceScore = 25;
    cDefenceRP* popup = cDefenceRP::node();
    ASSERT_TRUE(popup && popup->InitDefenceRP(value));
    screen->addChild(popup, 0, RESULT_POP_DEFENCE_RP);
    std::string body;
    const int32_t code = 31;
    const int64_t score = 5000;
    body.append(reinterpret_cast<const char*>(&code), 4);
    body.append(reinterpret_cast<const char*>(&score), 8);
    const std::vector<char> full(body.begin(), body.end());
    const std::vector<char> shortBody(body.begin(), body.end() - 1);
    gamepeer::DeliverTo(*map, netid::SC_RANK_DEFENCE_RESULT, shortBody);
    EXPECT_EQ(screen->getDefenceRpPopup(), popup);
    ASSERT_TRUE(gamepeer::DeliverTo(*map, netid::SC_RANK_DEFENCE_RESULT, full));
    EXPECT_EQ(screen->getDefenceRpPopup(), nullptr);
    const int64_t week = me->GetUserInfo()->weekRankScore;
    EXPECT_EQ(week, 5000);
}

// The single-play game-over message (4311) in a single-play room brings the screen in its
// single-play form through the same road: the clear reward's count-up runs.
TEST_F(ResultChecks, TheSinglePlayGameOverMessageOpensTheSinglePlayScreen) {
    cGlobal::sharedClass()->getRoomInfo()->cTeamFlag = 2;
    SINGLEGAMEOVERRESULT r{};
    r.nServPNum = static_cast<uint8_t>(kServer);
    r.FinishType = 1;
    r.tBasicReward = 500;
    r.tClearReward = 0;
    r.nClearType = 2;
    std::vector<char> body(sizeof r);
    std::memcpy(body.data(), &r, sizeof r);
    ASSERT_TRUE(gamepeer::DeliverTo(*map, netid::SC_SINGLE_GAME_OVER, body));
    cResult* screen = nullptr;
    for (int waited = 0; !screen && waited < 8000; waited += 100) {
        at(nowMs + 100);
        screen = dynamic_cast<cResult*>(game->getChildWithZorderTag(cResult::kTag, 0));
    }
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isScheduled(&cResult::singleAniTimer));
}

// The relative bonus takes the scene of the outcome ("bonus" won, "Penalty" lost) and is not
// shown in the champion channel.
TEST_F(ResultChecks, RelativeBonusSceneByOutcomeAndNoneInTheChampionChannel) {
    struct Case {
        int seed;
        int myRank;
        const char* scene;  // null: nothing shown
    };
    for (const Case& c : {Case{3, 0, "bonus"}, Case{3, 1, "Penalty"}, Case{6, 0, nullptr}}) {
        SCOPED_TRACE(std::to_string(c.seed) + " rank " + std::to_string(c.myRank));
        cGlobal::sharedClass()->setSelectSeedType(c.seed);
        GAMEOVERRESULT r{};
        row(r, 0, 777, kServer, c.myRank);
        row(r, 1, 900, 0, 1 - c.myRank);
        r.Gui[0].shRelativeBonus = -15;
        cResult* screen = open(&r);
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->getResultMyInfoUI(), nullptr);
        CCZqLayer* holder = screen->getResultMyInfoUI()->getControlAsCCZqLayer("<layer>bonus");
        ASSERT_NE(holder, nullptr);
        if (!c.scene) {
            EXPECT_TRUE(holder->getChildren().empty());
        } else {
            ASSERT_EQ(holder->getChildren().size(), 1u);
            auto* shown = dynamic_cast<CCZqUILayer*>(holder->getChildren().front());
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(std::string(shown->getMultiSceneName().c_str()), c.scene);
        }
        screen->removeFromParent();
    }
}

}  // namespace
}  // namespace resulttest
