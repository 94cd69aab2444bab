// The treasure attack lobby's search view does not outlive the lobby: leaving it forgets the
// searched opponent and takes the item chance effects away.
#include "TreasureAttackLobbyFixture.h"
#include "support/HeldRef.h"

namespace {
using namespace treasurehub;

class TreasureAttackLobbyChecksTest : public TreasureAttackLobbyTest {};

TEST_F(TreasureAttackLobbyChecksTest, LeavingTheLobbyForgetsTheSearchView) {
    enterWithChances({5});
    if (HasFatalFailure()) return;
    const int32_t pieces[3] = {5, 0, 0};
    ASSERT_TRUE(deliver(netid::SC_TREASURE_USER_SEARCH, searchBody(pieces, "Bob", 1)));
    step(0.5f);
    EXPECT_TRUE(attack->getIsSearched());
    engine::Node* background = lobby();
    ASSERT_NE(background, nullptr);
    ASSERT_NE(background->getChildByTag(cTreasurePvpAttackLobby::kChanceEffectTag), nullptr);
    testsupport::HeldRef hold(background);
    enter(SCENE_LOBBY);
    EXPECT_FALSE(attack->getIsSearched());
    EXPECT_EQ(background->getChildByTag(cTreasurePvpAttackLobby::kChanceEffectTag), nullptr);
}

}  // namespace
