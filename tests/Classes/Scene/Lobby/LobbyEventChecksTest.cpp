// The lobby's invitation board refresh, what leaving the lobby drops and the reconnect's popup close.
#include <gtest/gtest.h>

#include <vector>

#include "LobbyPanelFixture.h"
#include "model/Account/cGlobal.h"
#include "screens/Lobby/cLobbyEvent.h"
#include "wire/NetProtocol.h"

namespace {

// False for a missing layer or control as well as for a hidden one.
bool shown(CCZqUILayer* layer, const char* control) {
    engine::Node* n = layer ? layer->getControl(control) : nullptr;
    return n && n->isVisible();
}

class LobbyEventChecksTest : public lobbypanel::LobbyPanelTest {
protected:
    void SetUp() override {
        LobbyPanelTest::SetUp();
        enterLobby();
        // The reconnect step runs here once; the ordered popups and sent messages present after it
        // are then removed, so that a test starts without them.
        lobby->OnReconnectAfterProcess();
        cPopUpManager::sharedClass()->removeAllOrderPopup();
        clearSent();
    }
};

TEST_F(LobbyEventChecksTest, AnInvitationResultRefreshesTheOpenInvitationBoard) {
    me()->inviteCount = 3;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    lobby->OnCommand(lobby, const_cast<char*>("<btn>inviteevent"));
    // The button's command must have opened the board under tag 516. The pointer is kept, so the
    // checks after the message look at this same open board and not at a new one.
    auto* board = dynamic_cast<cLobbyEvent*>(popups->getInstantPopupByTag(516));
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(shown(board, "<scene>content"));
    // The reader's record: result, count, the friend's id, two words, the limit time.
    std::vector<char> body(4 + 4 + 65 + 4 + 4 + 8, 0);
    // Result 1 and count 200 fill the first eight bytes. The limit time follows the 65-byte id and
    // two words, at 4 + 4 + 65 + 4 + 4 = 81.
    lobbypanel::put<int32_t>(body, 0, 1);
    lobbypanel::put<int32_t>(body, 4, 200);
    lobbypanel::put<int64_t>(body, 81, g->getServerTime() + 60);
    receive(netid::CSC_SNS_INVITE_FRIEND, body);
    // The unary plus turns the field into a plain number for the comparison and for a failure's
    // output.
    EXPECT_EQ(+me()->inviteCount, 200);
    EXPECT_TRUE(shown(board, "<scene>content"));
    EXPECT_TRUE(shown(board, "<scene>check3"));
}

TEST_F(LobbyEventChecksTest, LeavingTheLobbyDropsItsNoticeMarksAndTimers) {
    // Notice, timer and pushed entry are set by hand, so that the checks after the scene change
    // see them being dropped and not merely never set.
    g->setNoticeKind(4);
    g->setNoticeNode(lobby);
    lobby->schedule(&cLobbyScene::UpdateRequestHiddenShopInfo, 30.0f);
    lobby->PushSpData(3, 10);
    scenes->ChangeScene(SCENE_CLASS_SELECT);
    testsupport::finishSceneTransition();
    EXPECT_EQ(g->getNoticeKind(), -1);
    EXPECT_EQ(g->getNoticeNode(), nullptr);
    EXPECT_FALSE(lobby->isScheduled(&cLobbyScene::UpdateHiddenShop));
    EXPECT_FALSE(lobby->isScheduled(&cLobbyScene::UpdateRequestHiddenShopInfo));
    // A popped type of -1 means that nothing is queued: the entry of type 3 pushed above is gone.
    EXPECT_EQ(lobby->PopSpData().type, -1);
}

TEST_F(LobbyEventChecksTest, AReconnectClosesTheFriendSortPopup) {
    lobby->showLobbyFriendListSortPopup(lobby->getUIFront() ? lobby->getUIFront()->getControl("<btn>sorting") : nullptr);
    // Without the popup there is nothing for the reconnect to close, so the test is skipped
    // instead of passing without a check.
    if (!cPopUpManager::sharedClass()->getIsInstantPopupByTag(142)) GTEST_SKIP() << "no sort popup";
    lobby->OnReconnectBeforeProcess();
    EXPECT_FALSE(cPopUpManager::sharedClass()->getIsInstantPopupByTag(142));
}

}  // namespace
