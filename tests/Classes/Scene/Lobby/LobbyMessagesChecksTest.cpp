// The lobby's server messages as the scene manager hands them on: server time, restart, currency
// acknowledgement, social points and experience, user options, scores, rank reward, new mail and
// cheer-up points, read from what the client sends and stores.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "LobbyPanelFixture.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/cInventory.h"
#include "model/CLocalizeManager.h"
#include "model/cOption.h"
#include "screens/Common/cMessageBox.h"
#include "ui/CCZqPopupEx.h"
#include "wire/NetProtocol.h"

namespace {

using lobbypanel::put;

// Builds one 146-byte score record with fields at fixed, unaligned offsets. The friend test reads
// them back as connect id 3 at 0, level 12 at 4, last week's score 40 at 24, update time at 32,
// picture 2 at 110, nation 82 at 114, win runs 4 and 5 at 118 and 122, and popularity 66 at 126.
// opt0 ends up as the points block and opt1 as the hidden login.
std::vector<char> scoreRecord(int64_t uid, const std::string& sns, int64_t score, uint8_t opt0, uint8_t opt1) {
    std::vector<char> r(146, 0);
    put<int32_t>(r, 0, 3);
    put<int32_t>(r, 4, 12);
    put<int64_t>(r, 8, uid);
    put<int64_t>(r, 16, score);
    put<int64_t>(r, 24, 40);
    put<int64_t>(r, 32, 1700000000);
    r[40] = 1;
    r[41] = 1;
    r[42] = static_cast<char>(opt0);
    r[43] = static_cast<char>(opt1);
    // The text field runs from 45 up to the number at 110, which leaves 65 bytes. Keep sns to 64
    // characters or fewer so that a zero from the vector's fill still ends it.
    std::memcpy(r.data() + 45, sns.data(), sns.size());
    put<int32_t>(r, 110, 2);
    put<int32_t>(r, 114, 82);
    put<int32_t>(r, 118, 4);
    put<int32_t>(r, 122, 5);
    put<int32_t>(r, 126, 66);
    put<int64_t>(r, 130, 9);
    return r;
}

class LobbyMessagesChecksTest : public lobbypanel::LobbyPanelTest {
protected:
    // Entering and reconnecting make the client send requests of its own. clearSent comes last so
    // that the counts in the tests hold only what the tested message caused.
    void SetUp() override {
        LobbyPanelTest::SetUp();
        enterLobby();
        lobby->OnReconnectAfterProcess();
        cPopUpManager::sharedClass()->removeAllOrderPopup();
        clearSent();
    }
};

TEST_F(LobbyMessagesChecksTest, ServerTimeStoresItsDifferenceFromTheLocalClock) {
    std::vector<char> body;
    // The device clock is the fixture's and stands still between this line and the check, so the
    // difference is exactly 321 and needs no tolerance.
    put<int64_t>(body, 0, static_cast<int64_t>(g->getDeviceTime()) + 321);
    receive(netid::SC_SERVER_TIME, body);
    EXPECT_EQ(g->getServerTimeDiff(), 321);
}

TEST_F(LobbyMessagesChecksTest, RestartForgetsTheGuestOnlyWithItsFlag) {
    g->getOption()->setGuestUUID("guest-1");
    std::vector<char> body;
    put<int32_t>(body, 0, 0);
    receive(netid::SC_RESTART, body);
    EXPECT_EQ(g->getOption()->getGuestUUID(), "guest-1");
    // The second put writes over the same four bytes, so the two messages differ in the flag
    // alone.
    put<int32_t>(body, 0, 1);
    receive(netid::SC_RESTART, body);
    EXPECT_EQ(g->getOption()->getGuestUUID(), "");
}

TEST_F(LobbyMessagesChecksTest, CurrencyAddedIsAcknowledged) {
    receive(netid::SC_CURRENCY_ADDED, {});
    EXPECT_EQ(sent(netid::CS_CURRENCY_ADDED_ANS).size(), 1u);
}

TEST_F(LobbyMessagesChecksTest, SocialPointsAreStored) {
    std::vector<char> body;
    put<int64_t>(body, 0, 4242);
    receive(netid::SC_SPOINT, body);
    // The unary plus hands EXPECT_EQ a plain value instead of a reference to the field of the
    // record.
    EXPECT_EQ(+me()->sPoint, 4242);
}

TEST_F(LobbyMessagesChecksTest, NewSocialPointsAskTheReceivedList) {
    receive(netid::SC_NEW_SPOINT, std::vector<char>(20, 0));
    EXPECT_EQ(sent(netid::CS_SPOINT_RECEIVE_LIST).size(), 1u);
}

TEST_F(LobbyMessagesChecksTest, AllRankRewardStoresTheRewardOnTheLobby) {
    // The fields are packed behind a single leading byte: rank at 1, currency type at 5, an
    // eight-byte value at 9, the two items at 17 and 21 and the user total at 25, which ends at
    // byte 29.
    std::vector<char> body(29, 0);
    body[0] = 1;
    put<int32_t>(body, 1, 12);
    put<int32_t>(body, 5, 3);
    put<int64_t>(body, 9, 900);
    put<int32_t>(body, 17, 41);
    put<int32_t>(body, 21, 42);
    put<int32_t>(body, 25, 5000);
    // Starts at 1 so that the 0 checked below can only come from handling the message.
    g->setMyAllRankReward(1);
    receive(netid::SC_ALL_RANK_REWARD, body);
    EXPECT_EQ(g->getMyAllRankReward(), 0);
    EXPECT_EQ(lobby->getAllRankPlayRank(), 12);
    EXPECT_EQ(lobby->getAllRankPlayTotalUser(), 5000);
    EXPECT_EQ(lobby->getAllRankCurrencyType(), 3);
    EXPECT_EQ(lobby->getAllRankCurrencyValue(), 900);
    EXPECT_EQ(lobby->getAllRankItemUID1(), 41);
    EXPECT_EQ(lobby->getAllRankItemUID2(), 42);
}

TEST_F(LobbyMessagesChecksTest, NewMailAsksTheMailbox) {
    clearSent();
    receive(netid::SC_NEW_MAIL, std::vector<char>(12, 0));
    EXPECT_EQ(sent(netid::CS_MAIL_BOX_LIMIT_DATE_LIST).size(), 1u);
}

TEST_F(LobbyMessagesChecksTest, OwnCheerUpPointsAreStored) {
    std::vector<char> body;
    put<int32_t>(body, 0, 9);
    // The eight-byte reset time follows the four-byte count directly, at offset 4 and without
    // padding.
    put<int64_t>(body, 4, 12345);
    receive(netid::SC_OWN_CHEERUP_POINT, body);
    EXPECT_EQ(+me()->GiftCheerUpPoint, 9);
    EXPECT_EQ(+me()->GiftCheerUpNextResetTime, 12345);
}

TEST_F(LobbyMessagesChecksTest, FriendScoresFillTheFriendAndTheOwnEntryFillsTheRecord) {
    cFriendInfo* f = addFriend(501);
    // With the send count at 1, this one list is enough for getCompleteScoreRankInfo to be true at
    // the end.
    g->setRankscoreSendCount(1);
    std::vector<char> body;
    // The list opens with two counts, 2 score records and 1 rank record, and the records follow in
    // that order: 8 + 2 * 146 + 12 = 312 bytes. A count that does not match the records appended
    // below would shift everything read after it.
    put<int32_t>(body, 0, 2);
    put<int32_t>(body, 4, 1);
    std::vector<char> friendScore = scoreRecord(501, "501", 700, 1, 0);
    // 1000 is the id the panel fixture gives the player, so this record must land in the own data
    // and not in a friend. Its flags are the reverse of the friend's, which shows up a mix-up
    // between the two.
    std::vector<char> own = scoreRecord(1000, "1000", 333, 0, 1);
    body.insert(body.end(), friendScore.begin(), friendScore.end());
    body.insert(body.end(), own.begin(), own.end());
    // A rank record is the user id followed by last week's rank. It reaches the friend separately
    // from the score record, which has no such field checked here.
    std::vector<char> rank(12, 0);
    put<int64_t>(rank, 0, 501);
    put<int32_t>(rank, 8, 7);
    body.insert(body.end(), rank.begin(), rank.end());
    receive(netid::CSC_RESULT_SCORE_RANK_INFO_LIST, body);
    EXPECT_EQ(f->getScore(), 700);
    EXPECT_EQ(f->getLastWeekScore(), 40);
    EXPECT_EQ(f->getLevel(), 12);
    EXPECT_EQ(f->getDBConnectID(), 3);
    EXPECT_TRUE(f->getSPBlocked());
    EXPECT_FALSE(f->getHideLoginInfo());
    EXPECT_TRUE(f->getQuiescence());
    EXPECT_TRUE(f->getPlayLastWeek());
    EXPECT_EQ(f->getNationNum(), 82);
    EXPECT_EQ(f->getConsecutiveWin(), 4);
    EXPECT_EQ(f->getClConsecutiveWin(), 5);
    EXPECT_EQ(f->getPopularPoint(), 66);
    EXPECT_EQ(f->getMyPic(), 2);
    EXPECT_EQ(f->getLastWeekRank(), 7);
    EXPECT_EQ(+me()->weekRankScore, 333);
    EXPECT_EQ(g->getMyUpdateDateTime(), 1700000000);
    EXPECT_EQ(+me()->OPTION.isHideFlag, 1);
    EXPECT_TRUE(g->getCompleteScoreRankInfo());
    // One changed score: the friend's score and the own record again.
    receive(netid::SC_USER_SCORE, scoreRecord(501, "501", 900, 0, 1));
    // A single changed score comes as the bare record, without the two counts. Both flags are
    // swapped against the list, so the checks see one cleared and one set.
    EXPECT_EQ(f->getScore(), 900);
    EXPECT_FALSE(f->getSPBlocked());
    EXPECT_TRUE(f->getHideLoginInfo());
    receive(netid::SC_USER_SCORE, scoreRecord(1000, "1000", 444, 0, 0));
    EXPECT_EQ(+me()->weekRankScore, 444);
}

TEST_F(LobbyMessagesChecksTest, UserOptionsGoToTheOwnRecordOrTheFriend) {
    cFriendInfo* f = addFriend(502);
    // The body has 23 bytes: twelve left at zero, the user id at 12 and three flag bytes at 20, 21
    // and 22. For a friend the first two are checked as points block and hidden login. For the
    // player they are the reject flag, the hide flag and the bookmark option.
    auto options = [](int64_t uid, uint8_t a, uint8_t b, uint8_t c) {
        std::vector<char> body(23, 0);
        put<int64_t>(body, 12, uid);
        body[20] = static_cast<char>(a);
        body[21] = static_cast<char>(b);
        body[22] = static_cast<char>(c);
        return body;
    };
    receive(netid::SC_USER_OPTION, options(502, 1, 1, 0));
    EXPECT_TRUE(f->getSPBlocked());
    EXPECT_TRUE(f->getHideLoginInfo());
    // Sending zeros to the same friend shows that the message also clears flags and does not
    // merely set them.
    receive(netid::SC_USER_OPTION, options(502, 0, 0, 1));
    EXPECT_FALSE(f->getSPBlocked());
    EXPECT_FALSE(f->getHideLoginInfo());
    receive(netid::SC_USER_OPTION, options(1000, 1, 0, 1));
    EXPECT_EQ(+me()->OPTION.isSPointRejectFlag, 1);
    EXPECT_EQ(+me()->OPTION.isHideFlag, 0);
    EXPECT_EQ(+me()->OPTION.bookmarkFriendOption, 1);
}

TEST_F(LobbyMessagesChecksTest, SocialExperienceStoresTheCountsAndQueuesTheTicketRewardInTheEvent) {
    _EVENT_INFO_CL e{};
    e.EVENT_SEQ = 71;
    e.KIND = 7;
    e.STATE = 1;
    // The event runs from ten seconds before to ten seconds after the server time, so it is open
    // when the message arrives.
    e.START_DATETIME = g->getServerTime() - 10;
    e.END_DATETIME = g->getServerTime() + 10;
    g->getInventory()->AddEventInfo(&e);
    // The player holds 1 ticket and the message brings a count of 2, so the stored count has to
    // rise for the reward.
    me()->characterTicketCount = 1;
    std::vector<char> body;
    // Experience, ticket count and quiescence count stand at 0, 4 and 8. The remaining fields are
    // zero and fill the body up to 32 bytes.
    put<int32_t>(body, 0, 55);
    put<int32_t>(body, 4, 2);
    put<int32_t>(body, 8, 3);
    put<int32_t>(body, 12, 0);
    put<int64_t>(body, 16, 0);
    put<int32_t>(body, 24, 0);
    put<int32_t>(body, 28, 0);
    receive(netid::CSC_UPDATE_SEND_SPOINT_EXP, body);
    EXPECT_EQ(+me()->sendSPointExp, 55);
    EXPECT_EQ(+me()->characterTicketCount, 2);
    EXPECT_EQ(+me()->sendSPointQuiescenceCount, 3);
    // The reward is looked up in the popup queue, where it waits under order 13 for the lobby
    // scene.
    EXPECT_NE(cPopUpManager::sharedClass()->getChildByOrderAndScene(13, SCENE_LOBBY), nullptr);
}

}  // namespace

namespace {

// A result message needs nothing but its four-byte code; the tests differ only in that number.
std::vector<char> resultCode(int32_t rc) {
    std::vector<char> body;
    put<int32_t>(body, 0, rc);
    return body;
}

TEST_F(LobbyMessagesChecksTest, AReconnectWithTheMailboxOpenAsksOnlyTheSentPoints) {
    // A popup held open under the mailbox's tag.
    CCZqPopupEx* mailbox = CCZqPopupEx::simplePopup("spr/lobby_pop.zqspr", "greeting_pop", false);
    ASSERT_NE(mailbox, nullptr);
    // The reconnect tells an open mailbox by tag 71 alone, so any popup under that tag will do.
    // The assertion after this makes sure the tag is taken before the reconnect runs.
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(mailbox, 71, false);
    ASSERT_TRUE(cPopUpManager::sharedClass()->getIsInstantPopupByTag(71));
    clearSent();
    lobby->OnReconnectAfterProcess();
    EXPECT_TRUE(sent(netid::CS_MAIL_BOX_LIMIT_DATE_LIST).empty());
    EXPECT_TRUE(sent(netid::CS_SPOINT_RECEIVE_LIST).empty());
    EXPECT_EQ(sent(netid::CS_SPOINT_SEND_LIST).size(), 1u);
}

TEST_F(LobbyMessagesChecksTest, MailReceiveFailuresStartTheMailboxOver) {
    for (int32_t rc : {1103, 1104}) {
        // Both ids get real values first, so the -1 checked below proves a reset. -1 is the value
        // that makes a list start from the beginning.
        g->setLastLimitDateMailUid(40);
        g->setLastNoLimitMailUid(41);
        clearSent();
        receive(netid::SC_RESULT, resultCode(rc));
        EXPECT_EQ(g->getLastLimitDateMailUid(), -1) << rc;
        EXPECT_EQ(g->getLastNoLimitMailUid(), -1) << rc;
        const auto asks = sent(netid::CS_MAIL_BOX_LIMIT_DATE_LIST);
        ASSERT_EQ(asks.size(), 1u) << rc;
    }
}

TEST_F(LobbyMessagesChecksTest, ChannelRefusalsForgetTheAutomaticJoin) {
    for (int32_t rc : {54, 55, 96}) {
        // All three automatic-join values are set again in each round, so every code has to clear
        // them itself and cannot profit from the round before.
        g->setAutoJoinRoomNum(12);
        g->setAutoJoinRoomNumUniqueKey(99);
        g->setAutoCreateRoom(true);
        receive(netid::SC_RESULT, resultCode(rc));
        EXPECT_EQ(g->getAutoJoinRoomNum(), -1) << rc;
        EXPECT_EQ(g->getAutoJoinRoomNumUniqueKey(), -1) << rc;
        EXPECT_FALSE(g->getAutoCreateRoom()) << rc;
    }
}

TEST_F(LobbyMessagesChecksTest, AnExistingProtectionBuffSwitchesTheChannelsProtectionOff) {
    CLocalizeManager::sharedClass()->setServerFuncEnable(LOCALIZE_WEND_FUNCID_SOCIAL_POINT_RP_DEFENCE, true);
    g->setSelectSeedType(1);
    // The buff is stored as on, under the key that goes with seed type 1, so the refusal has
    // something to switch off.
    engine::UserDefault::getInstance()->setBoolForKey("CloverRPDefence_business", true);
    receive(netid::SC_RESULT, resultCode(1258));
    // The default passed here is true, so a key that was merely removed would fail the check; only
    // a stored false passes.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("CloverRPDefence_business", true));
}

TEST_F(LobbyMessagesChecksTest, AFailedSingleMatchRoomLeavesTheRoomAndMarksTheFailure) {
    g->setFaildAiMatchStart(false);
    // Gives the client a room number, so there is a room to ask to leave when the code arrives.
    g->getRoomInfo()->RoomNum = 21;
    clearSent();
    receive(netid::SC_RESULT, resultCode(100));
    EXPECT_TRUE(g->getFaildAiMatchStart());
    EXPECT_EQ(sent(netid::CS_ASK_OUTROOM).size(), 1u);
}

// The clover send-back box in the lobby: whatever the answer, the received list is emptied and the
// lobby asks for it again from the start.
TEST_F(LobbyMessagesChecksTest, TheSendBackBoxAsksTheLobbysReceivedListAgain) {
    // A leftover id and count stand for a list already partly read; both must be gone when the
    // lobby asks again.
    g->setLastOwnedReceiveSPUid(9);
    g->setTotalReceiveSPCount(3);
    cMessageBox* box = cMessageBox::ShowAllAutoSendClover(1);
    ASSERT_NE(box, nullptr);
    // The extra reference keeps the box alive while its own handler runs, since closing it there
    // could otherwise drop the last one.
    box->retain();
    // The lobby's layouts draw the box without its buttons: the press goes to its handler.
    box->OnCommandAutoSendClover(nullptr, const_cast<char*>("<btn>noBtn"));
    box->release();
    EXPECT_EQ(g->getTotalReceiveSPCount(), 0);
    const std::vector<std::vector<char>> asked = sent(netid::CS_SPOINT_RECEIVE_LIST);
    ASSERT_EQ(asked.size(), 1u);
    int64_t from = 0;
    // The size is asserted before the copy: the request is exactly one eight-byte id, and a
    // shorter body must not be read.
    ASSERT_EQ(asked[0].size(), 8u);
    std::memcpy(&from, asked[0].data(), 8);
    EXPECT_EQ(from, -1) << "from the start: the last owned id was forgotten first";
}

}  // namespace
