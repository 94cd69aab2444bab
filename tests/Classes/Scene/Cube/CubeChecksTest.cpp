// The cube scene's answers, price, queue and popups as a player meets them, driven through the
// loopback peer and the client's receive road.
#include <string>
#include <vector>

#include "CubeFixture.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/cOption.h"
#include "screens/Cube/cCubePopups.h"
#include "screens/Cube/cCubeViewPopup.h"

namespace {

using cubetest::CubeSceneTest;
using testsupport::Body;

// Adds short access to the account's cubes and to the server's clock; cube end times are given
// relative to that clock.
class CubeChecksTest : public CubeSceneTest {
protected:
    // Null once the inventory no longer holds the cube, which is how a test sees that it was used
    // up.
    cCubeItem* cube(int64_t uid) { return g->getInventory()->GetCubeItem(uid); }
    int64_t serverNow() const { return g->getServerTime(); }
};

// The cube ends 5 after the server's present time, so step(7) takes it past its end: the slot goes
// from state 2 to 3 and popup 241 closes unasked.
TEST_F(CubeChecksTest, TheOpenDirectPopupClosesWhenItsCubeCompletes) {
    cubeList({cubeInfo(1, kCube, 0, serverNow() + 5)});
    ASSERT_NE(slot(0), nullptr);
    EXPECT_EQ(slot(0)->getSlotState(), 2);
    me()->Coin = 1000;
    press(slot(0)->getLayout(), "<btn>cubematch2");
    auto* open = popup<cCubeOpenPopup>(241);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->getcubeUID(), 1);
    step(7);
    EXPECT_EQ(slot(0)->getSlotState(), 3);
    EXPECT_EQ(popup<cCubeOpenPopup>(241), nullptr);
}

TEST_F(CubeChecksTest, AnOpenedAnswerWithoutRewardsClosesTheDirectOpenPopupAndOpensNothing) {
    // The end lies 500 ahead, so the cube cannot complete within the two frames below and only the
    // answer can close the popup.
    cubeList({cubeInfo(1, kCube, 0, serverNow() + 500)});
    me()->Coin = 1000;
    press(slot(0)->getLayout(), "<btn>cubematch2");
    ASSERT_NE(popup<cCubeOpenPopup>(241), nullptr);
    assemblyEnded(1, {}, {});
    frames(2, 0.1f);
    EXPECT_EQ(popup<cCubeOpenPopup>(241), nullptr);
    EXPECT_EQ(popup<cCubeViewPopup>(249), nullptr);
    EXPECT_EQ(cube(1), nullptr);
    EXPECT_EQ(slot(0)->getSlotState(), 4);
}

TEST_F(CubeChecksTest, ThePowderAnswerCountsOnlyInTheCubeScene) {
    Body currencies;
    std::string bytes(136, '\0');
    const int64_t powder = 777;
    // The amount fills bytes 96 to 103 of a 136-byte record that is otherwise zero.
    std::memcpy(&bytes[96], &powder, 8);
    for (char ch : bytes) currencies.put(ch);
    showLobby();
    deliver(4208, currencies);
    int64_t shown = me()->mysticPowder;
    // The lobby delivery leaves the earlier 5 in place; the same bytes count once the cube scene
    // is shown.
    EXPECT_EQ(shown, 5);
    showCubes();
    deliver(4208, currencies);
    shown = me()->mysticPowder;
    EXPECT_EQ(shown, 777);
}

TEST_F(CubeChecksTest, AfterAReconnectACompleteCubeOpensAtTheNextTap) {
    // The end time is already past, so the cube arrives complete.
    cubeList({cubeInfo(5, kCube, 0, serverNow() - 1)});
    screen->UpdateCubeScene();
    cCubeSlotScene* s = slot(0);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->getSlotState(), cCubeSlotScene::kComplete);
    press(s->getLayout(), "<btn>cube_open");
    ASSERT_EQ(link.bodies(netid::CS_ASK_CUBE_ASSEMBLY_END).size(), 1u);
    // The connection is lost before the answer; the reconnect brings the cubes back as they were.
    screen->ReconnectBeforeProcess();
    screen->ReconnectAfterProcess();
    cubeList({cubeInfo(5, kCube, 0, serverNow() - 1)});
    // Fetched again, because the slot pointer from before the reconnect may no longer be valid.
    s = slot(0);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->getSlotState(), cCubeSlotScene::kComplete);
    press(s->getLayout(), "<btn>cube_open");
    // The count covers both taps, so 2 shows that the unanswered first request does not block a
    // new one.
    EXPECT_EQ(link.bodies(netid::CS_ASK_CUBE_ASSEMBLY_END).size(), 2u);
}

}  // namespace
