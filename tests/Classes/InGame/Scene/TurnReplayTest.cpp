// A replayed turn of this device's player: the peer sends the turn state, the turn change, the
// throw invitation, the dice and the move; on the wire the client answers the turn change with
// its ping check at once and the move with its done-move request once the piece has landed.
#include "Classes/InGame/Board/BoardRegionFixture.h"
#include "Classes/InGame/Scene/SceneGameFixture.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "support/SeatPiece.h"

namespace ingamescene {
namespace {

class TurnReplay : public SceneGame {
protected:
    void SetUp() override {
        SceneGame::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/board"));
        ASSERT_TRUE(regions.install(cGlobal::sharedClass()));
        gGlobal = cGlobal::sharedClass();
    }
    void TearDown() override {
        SceneGame::TearDown();
        g_pObjBoard = nullptr;  // the destroyed match scene does not clear it
        gGlobal = nullptr;
    }
    int sentCount(int id) {
        int n = 0;
        for (const gamepeer::PeerMessage& m : peer.Received())
            if (m.id == id) ++n;
        return n;
    }
    boardtest::RegionTable regions;
};

TEST_F(TurnReplay, TheMoveIsAcknowledgedWhenThePieceHasWalkedItsSquares) {
    startMatch();
    ASSERT_NE(game()->getMapProcess(), nullptr);
    ASSERT_NE(g_pObjBoard, nullptr);
    ASSERT_EQ(cInGameHelper::sharedClass()->GetServPNum_ByPN(0), 2);
    // The game start does not place the pieces yet; the turn needs them on the board.
    for (int slot = 0; slot < 4; ++slot) {
        if (CInGameData::sharedClass()->getObjectPlayer(slot)) continue;
        CObjectPlayer* made = testsupport::seatPiece(slot);
        g_pObjBoard->addChild(made);
        CInGameData::sharedClass()->setObjectPlayer(slot, made);
    }
    gamepeer::ReplayResult result = replay("turn_walk.replay");
    ASSERT_TRUE(result.ok) << result.line << " " << result.message;
    CObjectPlayer* piece = cInGameHelper::sharedClass()->GetPlayer(0, false);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->getDestBlockNum(), 5);
    ASSERT_TRUE(piece->isMoving());
    // Five jumps of 0.15 s: nothing before 750 ms, the request within a frame after it.
    int waited = 0;
    while (sentCount(3112) == 0 && waited < 2000) {
        advance(16);
        waited += 16;
    }
    ASSERT_TRUE(frameUntil([&] { return sentCount(3112) == 1; }));
    EXPECT_GE(waited, 750 - 16);
    EXPECT_LE(waited, 750 + 3 * 16);
    EXPECT_EQ(piece->getCurBlockNum(), 5);
    EXPECT_FALSE(piece->isMoving());
}

}  // namespace
}  // namespace ingamescene
