// The pieces of a running match: the turn marker leaves a bankrupt player alone.
#include <gtest/gtest.h>

#include "RegionSceneGame.h"
#include "screens/InGame/CObjectPlayer.h"

namespace ingamescene {
namespace {

class PieceAlarmChecks : public RegionSceneGame {
protected:
    // Starts a fresh match itself, so call it once per test; seating comes second because the
    // pieces are added to the board.
    CObjectPlayer* piece(int slot) {
        startMatch();
        seatPieces();
        return CInGameData::sharedClass()->getObjectPlayer(slot);
    }
};

TEST_F(PieceAlarmChecks, TheTurnMarkerSkipsABankruptPlayer) {
    CObjectPlayer* p = piece(1);
    ASSERT_NE(nullptr, p);
    cPlayer* player = cInGameHelper::sharedClass()->GetPlayerInfo(1);
    player->SetBankrupt(true);
    p->PLAYER_ACTIVE(0, nullptr);
    EXPECT_FALSE(p->getActive());
    player->SetBankrupt(false);
    p->PLAYER_ACTIVE(0, nullptr);
    EXPECT_TRUE(p->getActive());
    // The marker is on from the step before, so still reading true after PLAYER_DEACTIVE shows
    // that bankruptcy blocks switching off as well as on.
    player->SetBankrupt(true);
    p->PLAYER_DEACTIVE(0, nullptr);
    EXPECT_TRUE(p->getActive());
    player->SetBankrupt(false);
    p->PLAYER_DEACTIVE(0, nullptr);
    EXPECT_FALSE(p->getActive());
}

}  // namespace
}  // namespace ingamescene
