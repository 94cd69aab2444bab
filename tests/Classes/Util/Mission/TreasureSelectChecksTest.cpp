// The treasure select scene takes the PvE attack-ready answer only while it is the current scene.
#include <cstring>

#include "TreasureHubFixture.h"
#include "../PeerLink.h"
#include "ClientRoad.h"

namespace {
using namespace treasurehub;

// The answer is delivered through the peer link after the player has left the select scene, which
// must leave both the saved difficulty and the screen as they were.
TEST_F(TreasureHubTest, TheAttackReadyAnswerOutsideTheSelectSceneIsIgnored) {
    popuptest::PeerLink link;
    ASSERT_TRUE(link.connect());
    info->treasureAttUser.pveNextPveStage = 1;
    info->treasureAttUser.pveTodayDifficulty = 0;
    enter(SCENE_TREASURE_SELECT);
    ASSERT_NE(select->getPveMenu(), nullptr);
    enter(SCENE_LOBBY);
    TreasureAttackReadyInfo ready{};
    ready.isPve = 1;
    ready.difficulty = 2;
    ready.diceID = 60003;
    ACTIVE_SKILL_INFO skill{};
    // The body is the ready info followed directly by one skill record, so the buffer has their
    // combined size.
    std::string body(sizeof ready + sizeof skill, '\0');
    std::memcpy(&body[0], &ready, sizeof ready);
    std::memcpy(&body[sizeof ready], &skill, sizeof skill);
    ASSERT_TRUE(link.deliver(netid::SC_TREASURE_ATTACK_READY, body.data(), static_cast<int>(body.size())));
    // The message carries difficulty 2, so a value still at 0 shows that nothing was copied from
    // it.
    EXPECT_EQ(int64_t{info->treasureAttUser.pveTodayDifficulty}, 0);
    EXPECT_EQ(popups->getInstantPopupByTag(cTreasureStageAnimationLayer::kTag), nullptr);
}

}  // namespace
