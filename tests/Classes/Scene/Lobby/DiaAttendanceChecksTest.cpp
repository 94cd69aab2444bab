// The answer to the dia attendance check-in reaching the lobby with no progress of kind 1 and no
// event popup: no progress is made up and no check-in request goes back.
#include <cstring>
#include <string>
#include <vector>

#include "LobbyPanelFixture.h"
#include "model/Account/SocialRecords.h"

namespace {

class DiaAttendanceChecksTest : public lobbypanel::LobbyPanelTest {
protected:
    static std::vector<char> answer(int index, int day, int attendCount, int rewardCount, int stockId) {
        std::string b(68, '\0');
        COMMON_ATTEND_MYINFO my{};
        my.index = index;
        my.attendCount = attendCount;
        my.rewardCount = rewardCount;
        std::memcpy(&b[4], &index, 4);
        std::memcpy(&b[8], &day, 4);
        std::memcpy(&b[12], &my, sizeof my);
        std::memcpy(&b[60], &stockId, 4);
        return std::vector<char>(b.begin(), b.end());
    }
};

TEST_F(DiaAttendanceChecksTest, AnAnswerWithoutTheProgressOfKindOneMakesNoneAndSendsNoCheckIn) {
    g->clearCommonAttendProgress();
    clearSent();
    receive(8276, answer(7, 4, 4, 1, 5001));
    EXPECT_EQ(g->getCommonAttendProgress(1), nullptr);
    EXPECT_TRUE(link.flushed());
    for (const gamepeer::PeerMessage& m : link.peer.Received()) {
        EXPECT_NE(m.id, 6180) << "no check-in request goes back";
    }
}

}  // namespace
