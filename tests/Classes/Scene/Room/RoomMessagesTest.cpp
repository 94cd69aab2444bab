// The server's room messages: seats, master, ready states, names and their bounds.
#include "RoomSceneFixture.h"

#include "Classes/Scene/Family/FriendPictures.h"
#include "RoomScript.h"
#include "screens/Scene/cSceneManager.h"
#include "wire/NetProtocol.h"
#include "engine/Log.h"

namespace roomtest {
namespace {

// Builds the body of an entering message from a zeroed struct, so fields that are not set here
// arrive as 0. Names longer than their field are cut and still terminated by snprintf.
std::vector<char> userBody(int32_t seat, int64_t uid, const char* name, const char* snsUID = "") {
    stSC_ENTERING entering{};
    entering.servPNum = seat;
    USERINFO user{};
    user.userUID = uid;
    std::snprintf(user.NickName, sizeof user.NickName, "%s", name);
    std::snprintf(user.snsUID, sizeof user.snsUID, "%s", snsUID);
    user.tUserMoney = 700;
    entering.userInfo = user;
    std::vector<char> body(sizeof entering);
    std::memcpy(body.data(), &entering, sizeof entering);
    return body;
}

std::vector<char> readyBody(int32_t seat, uint8_t ready) { return gamepeer::RoomScript::ReadyBody(seat, ready); }

// The room with a loopback picture server for the players' pictures, drawn on the headless
// surface.
class RoomPictures : public RoomSceneTest {
protected:
    // The base runs first because it prepares the room fixture, including the directory handed to
    // the picture server. The result is kept so that a test can tell whether the server is
    // running.
    void SetUp() override {
        RoomSceneTest::SetUp();
        ready = pictures.start(dir);
    }
    // The server is stopped while the fixture still stands, in the reverse order of SetUp.
    void TearDown() override {
        pictures.stop();
        RoomSceneTest::TearDown();
    }
    // The width of the picture a seat shows, 0 without one.
    int pictureWidth(int seat) {
        engine::Node* photo = room->getSlot(seat) ? room->getSlot(seat)->getControl("<layer>userPhoto") : nullptr;
        // The picture hangs under the photo layer as the child with tag 2. An empty seat or a
        // missing layer gives 0 instead of a crash.
        return photo ? friendpictures::pictureWidth(photo->getChildByTag(2)) : 0;
    }
    // A finished download is not yet a shown picture: the frames afterwards let the seats take it
    // up before a width is read.
    void settle() {
        ASSERT_TRUE(pictures.downloaded());
        frames(3, 0.1f);
    }
    friendpictures::PictureServer pictures;
    bool ready = false;
};

// A member's picture from the platform's answer loads in the seat of the player with that
// network id, the id read as digits or as text; an empty picture or a text that is not JSON
// changes no seat.
TEST_F(RoomPictures, AMembersPictureLoadsInTheSeatOfThatNetworkId) {
    if (!ready) return;
    picturepeer::PicturePeer& peer = pictures.peer;
    // The two pictures differ in width, so a measured 30 or 20 tells which one landed in which
    // seat.
    peer.setPicture("/1.png", friendpictures::redPicture(30, 30), "image/png");
    peer.setPicture("/2.png", friendpictures::redPicture(20, 20), "image/png");
    makeRoom(false, CTEAM_AUTOSINGLE, 3, 1);
    room->UpdateRoomScene();
    // Both ids lie just above 2 to the power of 53, where a double holds only even numbers. Read
    // through a double, 9007199254740993 would become 9007199254740992 and match no seat, so the
    // digits must be read as an integer.
    receive(4306, userBody(1, 3001, "Jade", "9007199254740993"));
    receive(4306, userBody(2, 3002, "Iris", "9007199254740995"));
    settle();
    EXPECT_EQ(pictureWidth(1), friendpictures::kDefaultWidth) << "no picture yet";
    // Entering alone asks the server for nothing; requests start with the platform's answer.
    EXPECT_EQ(peer.totalRequests(), 0);
    cSceneManager* scenes = cSceneManager::sharedClass();
    scenes->ParseUserPicture("{\"0\":{\"uid\":9007199254740993,\"pic_square\":\"" + peer.url("/1.png") + "\"}}");
    scenes->ParseUserPicture("{\"0\":{\"uid\":\"9007199254740995\",\"pic_square\":\"" + peer.url("/2.png") + "\"}}");
    settle();
    EXPECT_EQ(pictureWidth(1), 30);
    EXPECT_EQ(pictureWidth(2), 20);
    scenes->ParseUserPicture("{\"0\":{\"uid\":9007199254740993,\"pic_square\":\"\"}}");
    scenes->ParseUserPicture("not json");
    settle();
    EXPECT_EQ(pictureWidth(1), 30);
    EXPECT_EQ(pictureWidth(2), 20);
    // Still one request for each picture: the empty and the broken answer neither cleared a seat
    // nor loaded a picture again.
    EXPECT_EQ(peer.requestCount("/1.png"), 1);
    EXPECT_EQ(peer.requestCount("/2.png"), 1);
}

TEST_F(RoomSceneTest, AnEnteringPlayerTakesTheFreeSeatOrIsIgnoredInAFullRoom) {
    // The third argument is the room's size and the fourth the number of players in it, counting
    // me in seat 0; a master's id and a seed type may follow.
    makeRoom(false, CTEAM_AUTOSINGLE, 3, 1);
    room->UpdateRoomScene();
    receive(4306, userBody(2, 3002, "Iris"));
    const ROOMINFO* r = g->getRoomInfo();
    EXPECT_EQ(val(r->NowUserNum), 2);
    EXPECT_EQ(val(r->PlayerInfo[2].bExist), 1);
    EXPECT_EQ(val(r->PlayerInfo[2].tUserMoney), 700);
    EXPECT_EQ(val(client(2)->GetUserInfo()->userUID), 3002);
    EXPECT_EQ(val(client(2)->GetPlayerNum()), 2);
    EXPECT_EQ(label(room->getSlot(2), "<text>userName"), "Iris");
    // With no seat named, the first free one.
    receive(4306, userBody(-1, 3001, "Jade"));
    EXPECT_EQ(val(client(1)->GetUserInfo()->userUID), 3001);
    EXPECT_EQ(val(r->NowUserNum), 3);
    // A full room has no free client number: nothing changes.
    makeRoom(false, CTEAM_AUTOSINGLE, 4, 4);
    // The room record is copied whole and compared byte by byte, so a change to any field fails
    // the test, not only one to the fields named here.
    const ROOMINFO before = *g->getRoomInfo();
    receive(4306, userBody(-1, 3005, "Kite"));
    EXPECT_EQ(std::memcmp(&before, g->getRoomInfo(), sizeof before), 0);
    // Starts at 1 because client number 0 is me.
    for (int c = 1; c < 4; ++c) EXPECT_NE(val(client(c)->GetUserInfo()->userUID), 3005);
}

TEST_F(RoomSceneTest, ALeavingPlayerIsLookedForAmongTheOthersUnlessWatching) {
    makeRoom(false, CTEAM_AUTOSINGLE, 4, 3);
    // The message carries the seat at offset 4 and the user id at offset 8, 16 bytes in all.
    std::vector<char> body(16, 0);
    const int32_t seat = 0;
    const int64_t uid = kMe;
    std::memcpy(body.data() + 4, &seat, sizeof seat);
    std::memcpy(body.data() + 8, &uid, sizeof uid);
    receive(4304, body);
    EXPECT_EQ(val(g->getRoomInfo()->NowUserNum), 3) << "client number 0 is not searched";
    EXPECT_EQ(val(me()->userUID), kMe);

    const int32_t two = 2;
    const int64_t guest = 2002;
    std::memcpy(body.data() + 4, &two, sizeof two);
    std::memcpy(body.data() + 8, &guest, sizeof guest);
    receive(4304, body);
    // The same body with another player's seat and id does take effect: the count drops from 3 to
    // 2, and both the room's record of the seat and the client are cleared.
    EXPECT_EQ(val(g->getRoomInfo()->NowUserNum), 2);
    EXPECT_EQ(val(g->getRoomInfo()->PlayerInfo[2].bExist), 0);
    EXPECT_EQ(val(client(2)->GetUserInfo()->userUID), 0);
}

TEST_F(RoomSceneTest, AMasterChangeToMeWhileReadySendsUnreadyOnce) {
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 2, 2001);
    state(g->GetMyPlayerInfoInLobby(), offsetof(PLAYSTATE, cReadyState)) = READY_STATE_READY;
    room->UpdateRoomScene();
    // Drops whatever building the room sent, so that the count of ready messages below belongs to
    // the master change alone.
    clearSent();
    std::vector<char> body(20, 0);
    const int32_t unum = 5, seat = 0;
    const int64_t uid = kMe;
    std::memcpy(body.data() + 4, &unum, sizeof unum);
    std::memcpy(body.data() + 8, &seat, sizeof seat);
    std::memcpy(body.data() + 12, &uid, sizeof uid);
    receive(4305, body);
    EXPECT_EQ(val(g->getRoomInfo()->userUID), kMe);
    EXPECT_EQ(val(g->getRoomInfo()->PNum), 0);
    EXPECT_EQ(val(g->getMasterPlayerUID()), kMe);
    const auto ready = sent(netid::CS_READY);
    ASSERT_EQ(ready.size(), 1u);
    // The byte at offset 4 of the request is the new state, so this is a withdrawal and not a
    // second ready.
    EXPECT_EQ(static_cast<uint8_t>(ready[0][4]), READY_STATE_NONE);
    // An unknown user id, or 0, changes nothing.
    const int64_t stranger = 9999;
    std::memcpy(body.data() + 12, &stranger, sizeof stranger);
    // Only the id has changed and the seat is still 0, so it is the id that decides whether the
    // message is taken.
    receive(4305, body);
    EXPECT_EQ(val(g->getRoomInfo()->userUID), kMe);
}

TEST_F(RoomSceneTest, ReadyStatesAreAppliedForSeatsZeroToThreeOnly) {
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 2);
    room->UpdateRoomScene();
    receive(4301, readyBody(1, READY_STATE_READY));
    EXPECT_EQ(state(client(1), offsetof(PLAYSTATE, cReadyState)), READY_STATE_READY);
    EXPECT_TRUE(visible(room->getSlot(1), "<scene>ready"));
    // The only other player is ready, which is what enables the start button.
    EXPECT_TRUE(enabled("<btn>start"));
    // 4 is the first number past the last seat and -1 the first below seat 0. The messages carry
    // the unready state while the player is ready, so one applied by mistake would show.
    for (int32_t bad : {7, -1, 4}) {
        const ROOMINFO before = *g->getRoomInfo();
        receive(4301, readyBody(bad, READY_STATE_NONE));
        EXPECT_EQ(std::memcmp(&before, g->getRoomInfo(), sizeof before), 0) << bad;
        EXPECT_EQ(state(client(1), offsetof(PLAYSTATE, cReadyState)), READY_STATE_READY) << bad;
    }
    // The room takes no ready states of a league seed; the jackpot league scene, which receives
    // every message, keeps them for its league room.
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 2, kMe, 5);
    const ROOMINFO before = *g->getRoomInfo();
    receive(4301, readyBody(1, READY_STATE_READY));
    EXPECT_EQ(std::memcmp(&before, g->getRoomInfo(), sizeof before), 0);
    EXPECT_EQ(state(client(1), offsetof(PLAYSTATE, cReadyState)), READY_STATE_READY);
}

TEST_F(RoomSceneTest, TheMastersSeatNeverShowsAReadyMark) {
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 2, 2001);
    // The stored state really is ready, so the missing marks come from being the master and not
    // from the state.
    state(client(1), offsetof(PLAYSTATE, cReadyState)) = READY_STATE_READY;
    room->UpdateRoomScene();
    cRoomUserSlot* master = room->getSlot(1);
    ASSERT_NE(master, nullptr);
    for (const char* mark : {"<scene>ready", "<scene>ready_d", "<scene>loading"}) EXPECT_FALSE(visible(master, mark)) << mark;
    EXPECT_TRUE(visible(master, "<scene>roomMaster"));
    EXPECT_TRUE(visible(room->getSlot(0), "<scene>ready_d")) << "my own seat, not ready";
}

TEST_F(RoomSceneTest, BodiesWithSeatsOutsideTheRoomOrTooShortAreIgnored) {
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 2);
    room->UpdateRoomScene();
    const ROOMINFO before = *g->getRoomInfo();
    // The list mixes two causes: a seat the room does not have, such as 9, and bodies cut short
    // for a seat it does have, such as 20 bytes for seat 1.
    const std::vector<std::pair<int, std::vector<char>>> bad = {
        {8188, seatBody(9, 8 + sizeof(PLAYSTATE))}, {8188, seatBody(1, 20)},
        {8269, std::vector<char>(10, 0)},           {4306, seatBody(1, 40)},
        {4300, std::vector<char>(5, 1)},            {4304, std::vector<char>(3, 0)},
        {4305, std::vector<char>(7, 0)},            {8265, std::vector<char>(20, 0)},
        {7000, std::vector<char>(1, 0)},
    };
    for (const auto& m : bad) {
        receive(m.first, m.second);
        EXPECT_EQ(std::memcmp(&before, g->getRoomInfo(), sizeof before), 0) << m.first;
    }
    // This body has the full length and only its seat is wrong. The 0x7f filling would leave a
    // grade other than 0 if it were copied to any player looked at below.
    std::vector<char> card(4 + sizeof(USERINFO), 0x7f);
    const int32_t seat = 11;
    std::memcpy(card.data(), &seat, sizeof seat);
    receive(8269, card);
    EXPECT_EQ(val(client(1)->GetUserInfo()->stCharInfo.gradeType), 0);
}

TEST_F(RoomSceneTest, TheSecondPiecesNameIsCopiedBoundedAndTerminated) {
    makeRoom(false, CTEAM_TEAM, 4, 2);
    // The message concerns the second piece's name, so the player must have one; this state is
    // what marks it.
    state(client(1), offsetof(PLAYSTATE, cDualControl)) = 2;
    std::vector<char> body(276, 0);
    const int64_t uid = 2001;
    const int32_t roomNum = 12, seat = 1;
    std::memcpy(body.data(), &uid, sizeof uid);
    std::memcpy(body.data() + 8, &roomNum, sizeof roomNum);
    std::memcpy(body.data() + 12, &seat, sizeof seat);
    std::memset(body.data() + 16, 'N', 64);  // no terminator in the 64 bytes
    // The 196 bytes after the name are filled with another letter, so a copy that runs past the 64
    // bytes would show an X in the name.
    std::memset(body.data() + 80, 'X', 196);
    receive(8265, body);
    const USERINFO* info = client(1)->GetUserInfo();
    EXPECT_EQ(val(std::string(info->NickName)), std::string(64, 'N'));
    // The field is longer than the 64 bytes sent and must be closed at index 64, because the
    // message brings no terminator of its own.
    EXPECT_EQ(val(info->NickName[64]), '\0');
    // Another room's number or a player without the second piece keeps its name.
    const int32_t other = 13;
    std::memcpy(body.data() + 8, &other, sizeof other);
    std::memset(body.data() + 16, 'M', 10);
    // Seat and user id still match, so the room number alone turns this message away.
    receive(8265, body);
    EXPECT_EQ(val(std::string(info->NickName)), std::string(64, 'N'));
}

// The room's route table holds each message's least body: one byte less is dropped before its
// handler runs, with one log line naming the message and the bytes it needs.
TEST_F(RoomSceneTest, ABodyShorterThanItsMessagesLeastIsDroppedWithOneLogLine) {
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 2);
    room->UpdateRoomScene();
    const ROOMINFO before = *g->getRoomInfo();
    // The ticket count is watched on its own because it is read from my player's user info and not
    // from the room record compared in the loop.
    const int tickets = val(g->GetMyPlayerInfoInLobby()->GetUserInfo()->friendPlayTicketCount);
    const struct {
        netid::eNET_PACKET_ID id;
        int least;
    } cases[] = {
        {netid::SC_FRIEND_PLAY_TICKET, 4}, {netid::SC_MAX_USER, 8}, {netid::SC_TEAMS, 33},
        {netid::SC_READY, 18},             {netid::SC_LEAVING, 16}, {netid::SC_MASTER, 20},
        {netid::CSC_LOGIN_FRIENDINFO, 2},  {netid::SC_DECK_NAME, 276},
    };
    // The body is filled with ones, so a handler that ran in spite of the length would have
    // something other than 0 to write. For a least of 20, 19 bytes are sent and the line must name
    // both numbers.
    for (const auto& c : cases) {
        // The capture lives for one round, so each message is judged by its own log lines alone.
        engine::ScopedLogCapture logs;
        receive(c.id, std::vector<char>(static_cast<size_t>(c.least - 1), 1));
        const std::string line = "cRoomScene: message " + std::to_string(c.id) + " has " + std::to_string(c.least - 1) +
                                 " body bytes, " + std::to_string(c.least) + " needed; dropped";
        EXPECT_TRUE(logs.contains(line)) << logs.text();
        size_t lines = 0;
        // Counts the scene's name in the captured text, stepping one character past each find so
        // that the search moves on and ends.
        for (size_t at = logs.text().find("cRoomScene"); at != std::string::npos;
             at = logs.text().find("cRoomScene", at + 1))
            ++lines;
        EXPECT_EQ(lines, 1u) << logs.text();
        EXPECT_EQ(std::memcmp(&before, g->getRoomInfo(), sizeof before), 0) << c.id;
    }
    EXPECT_EQ(val(g->GetMyPlayerInfoInLobby()->GetUserInfo()->friendPlayTicketCount), tickets);
}

TEST_F(RoomSceneTest, TeamsAndCardRecordsReachTheSeatsPlayers) {
    makeRoom(true, CTEAM_TEAM, 4, 2);
    // The 33 bytes are one leading byte, four 32-bit teams from offset 1 and four 32-bit colours
    // from offset 17. The values are not aligned, hence the memcpy.
    std::vector<char> teams(33, 0);
    teams[0] = 1;
    const int32_t team[4] = {1, 2, 1, 2}, colour[4] = {3, 4, 5, 6};
    std::memcpy(teams.data() + 1, team, sizeof team);
    std::memcpy(teams.data() + 17, colour, sizeof colour);
    receive(4300, teams);
    // Seat 1 takes the second entry of each array, team 2 and colour 4, and my seat 0 takes the
    // first.
    EXPECT_EQ(state(client(1), offsetof(PLAYSTATE, Team)), 2);
    EXPECT_EQ(state(client(1), offsetof(PLAYSTATE, cTeamColor)), 4);
    EXPECT_EQ(state(g->GetMyPlayerInfoInLobby(), offsetof(PLAYSTATE, Team)), 1);

    std::vector<char> card(4 + sizeof(USERINFO), 0);
    const int32_t seat = 1;
    std::memcpy(card.data(), &seat, sizeof seat);
    const int32_t grade = 6;
    // The grade sits in a struct inside USERINFO, so its place is the 4 bytes of the seat plus
    // both offsets.
    std::memcpy(card.data() + 4 + offsetof(USERINFO, stCharInfo) + offsetof(stCHARINFO, gradeType), &grade, sizeof grade);
    receive(8269, card);
    EXPECT_EQ(val(client(1)->GetUserInfo()->stCharInfo.gradeType), 6);
}

TEST_F(RoomSceneTest, TheGameEnteredAndTheStartTimeOutSetAndClearTheTimeOutFlag) {
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 2);
    // Both messages work with an empty body. The flag is a static member and outlives the room, so
    // the test raises it first and then leaves it cleared.
    receive(4230, {});
    EXPECT_TRUE(cRoomScene::m_StartTimeOut);
    receive(4220, {});
    EXPECT_FALSE(cRoomScene::m_StartTimeOut);
    EXPECT_TRUE(g->getNeedShowEventPopup());
    const int32_t count = 3;
    std::vector<char> tickets(4);
    std::memcpy(tickets.data(), &count, sizeof count);
    receive(4104, tickets);
    EXPECT_EQ(val(me()->friendPlayTicketCount), 3);
    // The new maximum is read from offset 4; the four bytes before it stay 0. The room was made
    // for 2, so a 3 can only come from the message.
    std::vector<char> max(8, 0);
    const int32_t four = 3;
    std::memcpy(max.data() + 4, &four, sizeof four);
    receive(4201, max);
    EXPECT_EQ(val(g->getRoomInfo()->MaxUserNum), 3);
}

}  // namespace
}  // namespace roomtest
