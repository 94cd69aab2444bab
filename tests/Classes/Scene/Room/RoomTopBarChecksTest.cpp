// The top bar's buttons in a room while the player is ready: each shop button takes the ready
// back (the "not ready" request) and remembers which button asked, so the room can open the
// shop once the server confirms; the shop itself stays shut until then.
#include <string>

#include "RoomSceneFixture.h"
#include "model/GlobalTags.h"

namespace roomtest {
namespace {

TEST_F(RoomSceneTest, ATopBarShopButtonWhileReadyTakesTheReadyBackAndRemembersItself) {
    struct Case { const char* button; int remembered; };
    for (const Case& c : {Case{"<btn>plus1", 1}, Case{"<btn>plus2", 2}, Case{"<btn>plus3", 3}, Case{"<btn>point", 4}}) {
        makeRoom(false, CTEAM_AUTOSINGLE, 2, 2);
        room->UpdateRoomScene();
        cPlayer* mine = g->GetMyPlayerInfoInLobby();
        mine->GetMatchState()[offsetof(PLAYSTATE, cReadyState)] = READY_STATE_READY;
        room->setInforButtonState(0);
        clearSent();
        std::string press = c.button;
        room->OnInforCommnad(nullptr, &press[0]);
        const auto ready = sent(netid::CS_READY);
        ASSERT_EQ(ready.size(), 1u) << c.button;
        ASSERT_GE(ready[0].size(), 5u);
        EXPECT_EQ(static_cast<uint8_t>(ready[0][4]), READY_STATE_NONE) << c.button;
        EXPECT_EQ(mine->GetMatchState()[offsetof(PLAYSTATE, cReadyState)], READY_STATE_NONE) << c.button;
        EXPECT_EQ(room->getInforButtonState(), c.remembered) << c.button;
        EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(tagItemShopPopup), nullptr) << c.button;
    }
}

TEST_F(RoomSceneTest, OtherTopBarNamesWhileReadySendNothing) {
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 2);
    room->UpdateRoomScene();
    cPlayer* mine = g->GetMyPlayerInfoInLobby();
    mine->GetMatchState()[offsetof(PLAYSTATE, cReadyState)] = READY_STATE_READY;
    room->setInforButtonState(3);
    clearSent();
    std::string press = "<btn>other";
    room->OnInforCommnad(nullptr, &press[0]);
    EXPECT_TRUE(sent(netid::CS_READY).empty());
    EXPECT_EQ(mine->GetMatchState()[offsetof(PLAYSTATE, cReadyState)], READY_STATE_READY);
    EXPECT_EQ(room->getInforButtonState(), 3);
}

}  // namespace
}  // namespace roomtest
