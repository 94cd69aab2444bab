// The clover send-back box in the lobby: whatever the answer, the received list is emptied and the
// lobby asks for it again from the start.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "LobbyPanelFixture.h"
#include "model/Account/cGlobal.h"
#include "screens/Common/cMessageBox.h"
#include "wire/NetProtocol.h"

namespace {

class LobbyCloverChecks : public lobbypanel::LobbyPanelTest {
protected:
    void SetUp() override {
        LobbyPanelTest::SetUp();
        enterLobby();
        lobby->OnReconnectAfterProcess();
        cPopUpManager::sharedClass()->removeAllOrderPopup();
        clearSent();
    }
};

TEST_F(LobbyCloverChecks, TheSendBackBoxAsksTheLobbysReceivedListAgain) {
    g->setLastOwnedReceiveSPUid(9);
    g->setTotalReceiveSPCount(3);
    cMessageBox* box = cMessageBox::ShowAllAutoSendClover(1);
    ASSERT_NE(box, nullptr);
    box->retain();
    // The lobby's layouts draw the box without its buttons: the press goes to its handler.
    box->OnCommandAutoSendClover(nullptr, const_cast<char*>("<btn>noBtn"));
    box->release();
    EXPECT_EQ(g->getTotalReceiveSPCount(), 0);
    const std::vector<std::vector<char>> asked = sent(netid::CS_SPOINT_RECEIVE_LIST);
    ASSERT_EQ(asked.size(), 1u);
    int64_t from = 0;
    ASSERT_EQ(asked[0].size(), 8u);
    std::memcpy(&from, asked[0].data(), 8);
    EXPECT_EQ(from, -1) << "from the start: the last owned id was forgotten first";
}

}  // namespace
