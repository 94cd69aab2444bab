#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "BootRun.h"
#include "SdkBridgeReset.h"
#include "shell/SceneID.h"
#include "wire/NetProtocol.h"
#include "engine/Log.h"
#include "support/ScopedRestore.h"
#include "support/TempDir.h"

// The main run's flow with its game server breaking the connection at one message: the client
// shows the disconnect notice from the content pack, the player presses its OK, and the client
// takes its road back: the restart through the intro to the lobby from the login; from a screen
// after the login the reconnect scene, whose new login (not a re-entry into a match) leads to the
// lobby; and inside a match the reconnect into the same match, its board and turn restored by the
// server and the next turn played on it.
namespace {

using gamepeer::PeerFault;

enum class Road {
    Restart,    // the intro, the patch, the login, the lobby
    Reconnect,  // the reconnect scene, then the restored scene
    Match,      // the reconnect into the running match: re-entry, state, the next turn
};

struct BreakPoint {
    const char* name;
    PeerFault::Kind kind;
    PeerFault::Side side;
    int id;
    int nth;
    Road road;
    int restored;          // the scene the reconnect ends in
    bool stay = false;     // the configuration's stay-reconnect switch on
};

std::ostream& operator<<(std::ostream& out, const BreakPoint& p) { return out << p.name; }

constexpr PeerFault::Kind Drop = PeerFault::Drop, Stall = PeerFault::Stall, Cut = PeerFault::Cut;
constexpr PeerFault::Side Sent = PeerFault::OnSend, Received = PeerFault::OnReceive;

// The notices' titles as the content pack's text table gives them, by notice kind (a lost
// connection's by the network status, which picks the second layout).
std::string titleOf(int kind, const std::string& scene) {
    switch (kind) {
    case 0: return scene == "server_notice2" ? "Connection lost" : "Notice";
    case 1: return "Cannot connect";
    case 2: return "Disconnected";
    case 5: return "The server does not answer";
    case 6: return "The game did not answer";
    default: return "";
    }
}

class BrokenConnection : public ::testing::TestWithParam<BreakPoint> {};

TEST_P(BrokenConnection, TheClientShowsTheNoticeAndTakesItsRoadBack) {
    const BreakPoint& point = GetParam();
    testsupport::AtScopeEnd bridge(apptest::releaseSdkBridge);
    testsupport::TempDir dir;
    apprun::BootOptions options;
    options.virtualClock = true;
    options.captureDir = "";
    options.dataDir = dir.path() + "data";
    options.maxFrames = 20000;
    options.fault = {point.kind, point.side, point.id, point.nth};
    options.stayReconnect = point.stay;
    const apprun::BootResult result = apprun::runBoot(options);
    ASSERT_TRUE(result.started);
    const apprun::BreakResult& b = result.broken;
    ASSERT_TRUE(b.fired) << "the break never came";
    EXPECT_EQ(b.messageId, point.id);
    EXPECT_EQ(b.failure, "");

    // The notice, with its title from the content pack, and its OK pressed where it is drawn.
    ASSERT_TRUE(b.noticeShown);
    EXPECT_EQ(b.noticeTitle, titleOf(b.noticeKind, b.noticeScene)) << "kind " << b.noticeKind;
    EXPECT_FALSE(b.noticeBody.empty());
    EXPECT_EQ(b.noticeInMatch, b.sceneAtBreak == SCENE_INGAME);
    EXPECT_TRUE(b.okPressed);

    // A stay-reconnect keeps the scene on screen: its road shows no other scene.
    ASSERT_EQ(b.road.empty(), point.stay);
    const bool reconnected = std::find(b.road.begin(), b.road.end(), SCENE_RECONNECT) != b.road.end();
    switch (point.road) {
    case Road::Restart:
        EXPECT_EQ(b.road.front(), SCENE_INTRO);
        EXPECT_FALSE(reconnected);
        EXPECT_EQ(b.roadEnd, SCENE_LOBBY);
        break;
    case Road::Reconnect:
        EXPECT_EQ(reconnected, !point.stay);
        EXPECT_EQ(b.roadEnd, point.restored);
        break;
    case Road::Match:
        EXPECT_EQ(reconnected, !point.stay);
        EXPECT_EQ(b.roadEnd, SCENE_INGAME);
        EXPECT_TRUE(b.reEntered);
        EXPECT_TRUE(b.boardBack);
        EXPECT_TRUE(b.moneyBack);
        EXPECT_TRUE(b.turnPlayed) << "seat " << b.turnSeat << " to square " << b.turnSquare;
        EXPECT_FALSE(b.stayShownAfterState);
        break;
    }
    std::string road;
    for (int scene : b.road) road += std::to_string(scene) + " ";
    std::printf("break %s at %d in scene %d: notice %d (%s), road %s-> %d\n", point.name, b.messageId,
                b.sceneAtBreak, b.noticeKind, b.noticeScene.c_str(), road.c_str(), b.roadEnd);
}

// A spread of points over the login, the lobby, the room and each phase of a match's turn, with
// each kind of break.
const BreakPoint kPoints[] = {
    // The login: the server's greeting, the map-kind answer, the login request, its acceptance,
    // the cleared tutorials.
    {"LoginGreeting", Drop, Sent, netid::SC_GAME_SERVER_VERSION, 1, Road::Restart, 0},
    {"LoginMapKind", Cut, Sent, netid::SC_MAPKIND, 1, Road::Restart, 0},
    {"LoginRequest", Stall, Received, netid::CS_ASK_LOGIN_QUILLSTAR, 1, Road::Restart, 0},
    {"LoginAccepted", Drop, Sent, netid::SC_ACCEPT_LOGIN_ID, 1, Road::Restart, 0},
    {"LoginTutorials", Cut, Sent, netid::SC_COMPLETE_TUTORIAL_LIST, 1, Road::Restart, 0},
    // The lobby: its friend list request, the week's attendance, the lobby's channel request.
    {"LobbyFriendInfo", Drop, Received, netid::CS_ASK_LOGIN_FRIENDINFO, 1, Road::Reconnect, SCENE_LOBBY},
    {"LobbyAttendance", Cut, Sent, netid::CSC_ATTEND_LIST, 1, Road::Reconnect, SCENE_LOBBY},
    {"LobbyAutoMatch", Stall, Received, netid::CS_ASK_AUTO_MATCH, 1, Road::Reconnect, SCENE_LOBBY},
    // The room: entering the channel, the room made, a guest entering, a guest ready, the start.
    {"RoomChannel", Drop, Sent, netid::SC_ENTERCHAN, 1, Road::Reconnect, SCENE_LOBBY},
    {"RoomCreated", Cut, Sent, netid::SC_CREATEROOM, 1, Road::Reconnect, SCENE_LOBBY},
    {"RoomGuest", Drop, Sent, netid::SC_ENTERING, 2, Road::Reconnect, SCENE_LOBBY},
    {"RoomReady", Stall, Sent, netid::SC_READY, 3, Road::Reconnect, SCENE_LOBBY},
    {"RoomStart", Cut, Received, netid::CS_ASK_STARTGAME, 1, Road::Reconnect, SCENE_LOBBY},
    // The match: its start in the loading scene, the turn state and turn change of the first
    // turn, the ping check, the roll (invitation, dice, the player's request), the walk, the
    // purchase (offer, request, building), the payment, the chance card, a later turn change,
    // the game over (the match then gone: back to the lobby); and a walk lost with the
    // stay-reconnect switch on.
    {"GameStart", Cut, Sent, netid::SC_GAME_START, 1, Road::Match, 0},
    {"TurnState", Drop, Sent, netid::SC_TURN_STATE, 1, Road::Match, 0},
    {"TurnChanged", Cut, Sent, netid::SC_TURN_CHANGED, 2, Road::Match, 0},
    {"TurnPing", Stall, Received, netid::CS_ASK_PING_CHECK, 1, Road::Match, 0},
    {"RollInvitation", Drop, Sent, netid::SC_DO_TO_THROW_DICE, 3, Road::Match, 0},
    {"RollDice", Cut, Sent, netid::SC_DONE_THROW_DICE, 2, Road::Match, 0},
    {"RollRequest", Drop, Received, netid::CS_DONE_THROW_DICE, 1, Road::Match, 0},
    {"Walk", Drop, Sent, netid::SC_MOVE_PLAYER, 3, Road::Match, 0},
    {"PurchaseOffer", Cut, Sent, netid::SC_CHANGE_STRUCT_ASK, 1, Road::Match, 0},
    {"PurchaseRequest", Stall, Received, netid::CS_CHANGE_STRUCT, 1, Road::Match, 0},
    {"PurchaseBuilt", Drop, Sent, netid::SC_CHANGE_STRUCT, 2, Road::Match, 0},
    {"Payment", Cut, Sent, netid::SC_PLAY_MONEY_STATE, 1, Road::Match, 0},
    {"ChanceCard", Drop, Sent, netid::SC_CHANCE_CARD_OPEN, 1, Road::Match, 0},
    {"NextTurn", Drop, Sent, netid::SC_TURN_CHANGED, 6, Road::Match, 0},
    {"GameOver", Drop, Sent, netid::SC_SINGLE_GAME_OVER, 1, Road::Reconnect, SCENE_LOBBY},
    {"LobbyStayReconnect", Drop, Received, netid::CS_ASK_LOGIN_FRIENDINFO, 1, Road::Reconnect, SCENE_LOBBY, true},
    {"RoomStayReconnect", Drop, Sent, netid::SC_ENTERING, 2, Road::Reconnect, SCENE_ROOM, true},
    {"WalkStayReconnect", Drop, Sent, netid::SC_MOVE_PLAYER, 2, Road::Match, 0, true},
};

INSTANTIATE_TEST_SUITE_P(AtEachPoint, BrokenConnection, ::testing::ValuesIn(kPoints),
                         [](const ::testing::TestParamInfo<BreakPoint>& info) { return std::string(info.param.name); });

}  // namespace
