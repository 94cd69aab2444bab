// A replayed match run to its end: the loopback peer starts the match, then sends the game-over
// record and the player's result data; the match scene hands them to its map process, which
// brings up the result screen. (The turn dispatcher that would replay the rounds themselves is
// not built: the end is driven from the game-over messages directly.)
#include "Classes/InGame/Scene/SceneGameFixture.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "screens/InGame/Result/cResult.h"
#include "ui/CCZqUILayer.h"
#include "support/ScopedRestore.h"

namespace ingamescene {
namespace {

class ReplayedResult : public SceneGame {
protected:
    void SetUp() override {
        SceneGame::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/result"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/ingame"));
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        cGlobal::sharedClass()->setSelectSeedType(3);
    }
    void TearDown() override {
        SceneGame::TearDown();
        g_pObjBoard = nullptr;  // the destroyed match scene does not clear it
    }
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
    cResult* screen() { return dynamic_cast<cResult*>(game()->getChildWithZorderTag(cResult::kTag, 0)); }
};

TEST_F(ReplayedResult, GameOverBringsTheScreenAndLeavesAtTwentyFiveSeconds) {
    startMatch();
    ASSERT_NE(game()->getMapProcess(), nullptr);
    // The game-start fixture leaves the room's start count at 0: two players started.
    cGlobal::sharedClass()->getRoomInfo()->startUserNum = 2;
    gamepeer::ReplayResult result = replay("result_game_over.replay");
    ASSERT_TRUE(result.ok) << result.line << " " << result.message;
    ASSERT_TRUE(frameUntil([&] { return game()->getMapProcess()->getResultPlayerData().arrived; }));
    EXPECT_EQ(game()->getMapProcess()->getResultPlayerData().newRankScore, 5000);
    // The end effect after 4,000 ms (a map that does not end by bankruptcy), its 2 s ending,
    // then the screen 0.2 s later.
    int waited = 0;
    while (!screen() && waited < 8000) {
        advance(100);
        waited += 100;
    }
    EXPECT_GT(waited, 6200);
    EXPECT_LE(waited, 6400);  // each telegram falls due one frame after its time
    cResult* shown = screen();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->getMyWinFlag());
    EXPECT_EQ(shown->getResult()->FinishType, 1);
    ASSERT_NE(shown->getMyResult(), nullptr);
    ASSERT_NE(shown->getMonopolyBtn(), nullptr);  // the triple monopoly's guide
    for (int i = 0; i < 250; ++i) advance(100);
    ASSERT_TRUE(frameUntil([&] {
        for (const gamepeer::PeerMessage& m : peer.Received())
            if (m.id == 2807) return true;
        return false;
    }));
    int leaves = 0;
    for (const gamepeer::PeerMessage& m : peer.Received())
        if (m.id == 2807) {
            ++leaves;
            ASSERT_EQ(m.body.size(), 16u);
            int32_t room = 0, unum = 0;
            int64_t uid = 0;
            std::memcpy(&room, m.body.data(), 4);
            std::memcpy(&unum, m.body.data() + 4, 4);
            std::memcpy(&uid, m.body.data() + 8, 8);
            EXPECT_EQ(room, kRoom);
            EXPECT_EQ(unum, kMyUNum);
            EXPECT_EQ(uid, kMyUID);
        }
    EXPECT_EQ(leaves, 1);
}

}  // namespace
}  // namespace ingamescene
