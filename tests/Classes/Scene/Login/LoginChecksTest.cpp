// The login scene's receivers as they serve every scene, driven over the lobby and the loopback
// peer: the map-kind answer of a stay-reconnect and the server time.
#include <string>
#include <vector>

#include "../Lobby/LobbyPanelFixture.h"
#include "model/Account/GlobalRecords.h"
#include "screens/Login/cLoginScene.h"
#include "wire/LoginRecords.h"

namespace {

using lobbypanel::put;
using lobbypanel::read;

// The lobby is entered before each test, so the login scene is not current and its receivers have
// to act from the background.
class LoginChecksTest : public lobbypanel::LobbyPanelTest {
protected:
    void SetUp() override {
        LobbyPanelTest::SetUp();
        enterLobby();
    }
};

TEST_F(LoginChecksTest, AMapKindAnswerOfNoMatchDuringAStayReconnectLogsInAtOnceOutsideTheLoginScene) {
    ASSERT_NE(g->getRoomInfo(), nullptr);
    g->setStayReconnect(true);
    Ms_DestServerInfo* server = g->getGameServerInfo();
    ASSERT_NE(server, nullptr);
    // Distinct numbers, so that finding 77 and 3 in the login request shows they were taken from
    // this server record.
    server->SeqNo = 77;
    server->GroupNo = 3;
    // Drops what entering the lobby has sent, so the request counted below can only come from the
    // answer.
    clearSent();
    std::vector<char> body;
    // A map kind of -1 means no match to return to, so the login goes out at once.
    put<int32_t>(body, 0, -1);
    put<int32_t>(body, 4, 0);
    receive(4002, body);
    const int32_t kind = g->getRoomInfo()->mapKind;
    EXPECT_EQ(kind, -1);
    const auto logins = sent(6043);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(read<int64_t>(logins[0], offsetof(ASK_LOGININFO, SeqNo)), 77);
    EXPECT_EQ(read<int16_t>(logins[0], offsetof(ASK_LOGININFO, GroupNo)), 3);
    EXPECT_EQ(read<int32_t>(logins[0], offsetof(ASK_LOGININFO, nVersion)), 63);
    EXPECT_EQ(read<int32_t>(logins[0], offsetof(ASK_LOGININFO, nWithDrawal_rollback)), 0);
}

TEST_F(LoginChecksTest, TheServerTimeSetsTheDifferenceInAnyScene) {
    // One time ahead of the device clock and one behind it, so the sign of the difference is
    // covered too.
    for (int64_t ahead : {int64_t{7200}, int64_t{-3600}}) {
        std::vector<char> body;
        put<int64_t>(body, 0, clock + ahead);
        receive(8035, body);
        EXPECT_EQ(g->getServerTimeDiff(), ahead);
    }
}

}  // namespace
