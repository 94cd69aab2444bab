#pragma once
// The boot run of `make run` and of its test: the real start-up flow (intro, patch, login)
// against loopback servers started here. A content server over HTTPS (its CA made at start,
// trusted alone, with every check on) serves the server state, a configuration naming a
// loopback master, and a small patch; two scripted peers play the master (1500, 1501 -> 4000)
// and the game server (2500, 2801 -> 4002, then the login request -> 4004 accepting a returning
// player and 8011 with the cleared tutorials, so that the login goes on into the lobby). The
// player's part is the steps file (app/content/run/main.steps, RunSteps.h): the size alert
// accepted, the way by touches into the channel choice, the match scene and a room that the game
// peer's room script creates and fills (RoomScript.h), the start; out of the room by the back
// key and into single play. After the in-game loading the peer hands over a single room and
// starts the match (SinglePlayScript.h), which the steps play to its end as replays between the
// player's taps (the roll button, the purchase popup, a chance card), then the result's exit and
// back to the lobby; there the card script (CardScript.h) gives the player's cards, lucky items
// and decks, which the steps enchant, equip and edit. Each later single match the loading asks
// for is seated on the map it names:
// the steps play one on the zombie map, with its bonus game, to its result and back. A frame is kept at each scene change, at the start effect, at each step that
// names one and at the end; with a capture folder the frames are written as PNG and on one
// contact sheet.
// With newPlayer the account has no character yet: the game peer answers the login with 4004,
// the no-character notice 4313 and an empty list of cleared tutorials, the patch carries the
// tables character creation reads, and the run (app/content/run/new-player.steps) ends in
// character creation with the name input popup open ("char-create").
#include <memory>
#include <string>
#include <vector>

#include "BreakRoad.h"
#include "GamePeer.h"
#include "host/Clock.h"

namespace apprun {

struct BootOptions {
    int width = 800;
    int height = 480;
    bool virtualClock = true;
    // Where the frames go as PNG files ("" keeps them in memory only).
    std::string captureDir = "out";
    // The writable data folder of the run; emptied at start.
    std::string dataDir = "out/boot-data";
    // The installed package's content.
    std::string contentDir;
    int maxFrames = 4000;
    // Frames drawn after the lobby was reached (or, when the run stops at the login request,
    // after that request arrived), before the last frame is kept.
    int framesAfterLogin = 10;
    // The game peer accepts the login and the run goes on into the lobby.
    bool enterLobby = true;
    // From the lobby the player goes on into a room of an automatic solo match for four in the
    // economy channel; three players join and get ready, the player starts the game, and the
    // run ends once the start effect has played (framesAfterStart frames later).
    bool enterRoom = true;
    int framesAfterStart = 10;
    // After the start effect the player leaves the room and plays a single-play match to its end
    // and back to the lobby; the run ends framesAfterTurns frames after the last step.
    bool singlePlay = true;
    int framesAfterTurns = 10;
    // A new account without a character: the login leads into character creation instead of
    // the lobby (the room and single-play parts are left out); the run ends framesAfterNameInput
    // frames after the name input popup's opening has played and the login's friend-list step
    // has asked for the friend list.
    bool newPlayer = false;
    int framesAfterNameInput = 10;
    // The steps file of the run ("": the content's run/main.steps, or run/new-player.steps).
    std::string stepsFile;
    // The most frames one step may wait for its screen or control before the run ends there.
    int stepFrameLimit = 1200;
    // A break of the game server's connection at one of its messages (GamePeer.h): once it has
    // come the steps stop and the run takes the road back (BreakRoad.h), then ends.
    gamepeer::PeerFault fault;
    // The client configuration's stay-reconnect switch (a lost connection reconnects under a
    // popup over the scene, not through the reconnect scene).
    bool stayReconnect = false;
};

// A piece on the board as the frame drew it: its sprite's centre in the window (counted from
// the lower left) and its opacity (the pieces whose turn is not running are drawn half faded).
struct BootPiece {
    int slot = 0;
    bool shown = false;
    float x = 0, y = 0;
    int opacity = 0;
};

struct BootFrame {
    std::string name;  // "scene-<id>" or "end"
    int sceneId = 0;
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;  // rows top-down, 4 bytes a pixel
    std::string file;  // written PNG, when a capture folder is set
    std::vector<BootPiece> pieces;  // in the match: the four seats' pieces
};

struct BootResult {
    bool started = false;
    bool loginRequested = false;
    bool lobbyReached = false;
    int framesRun = 0;
    std::vector<int> sceneOrder;
    std::vector<BootFrame> frames;
    std::vector<int> masterMessages;  // ids the master received, in order
    std::vector<int> gameMessages;    // ids the game server received, in order
    int patchArchiveRequests = 0;
    size_t loginBodyLength = 0;
    std::string loginPlayerId;
    // The room part of the run.
    bool roomReached = false;
    bool guestsSeated = false;
    bool startEffectShown = false;
    bool startEffectEnded = false;
    std::vector<std::string> pressed;        // the buttons the player pressed, in order
    std::vector<gamepeer::PeerMessage> roomRequests;  // the requests the room script answered
    // The single-play part of the run.
    bool roomLeft = false;            // 2807 answered by 4009
    bool singleMatchRequested = false;
    std::vector<char> singleMatchBody;  // the 2905 the loading scene sent
    bool matchReached = false;        // the match scene (11) shown
    bool turnsPlayed = false;         // every step of the match passed
    std::string turnsMessage;         // why it failed, with its line
    bool resultReached = false;       // the match's result screen shown
    bool lobbyAgain = false;          // after the match, the run ended in the lobby
    std::vector<std::string> matchTexts;  // the texts drawn on the match's kept frames
    // The community screens after the match: the requests their script answered, in order.
    std::vector<gamepeer::PeerMessage> communityRequests;
    // The item shop after them: the purchases its script answered, in order.
    std::vector<gamepeer::PeerMessage> shopRequests;
    // The family screens: the requests their script answered, in order.
    std::vector<gamepeer::PeerMessage> familyRequests;
    // The world tour: the requests its script answered, in order.
    std::vector<gamepeer::PeerMessage> tourRequests;
    // The card screens: the requests their script answered, in order.
    std::vector<gamepeer::PeerMessage> cardRequests;
    // The room chat's lines sent, as the chat script received them.
    std::vector<gamepeer::PeerMessage> chatRequests;
    // The friends' requests their script answered (the friend list's upload, a cheer-up), in order.
    std::vector<gamepeer::PeerMessage> friendRequests;
    // The new player's run.
    bool charCreateReached = false;   // the character creation scene (5) shown
    bool nameInputOpen = false;       // its name input popup open and its opening played
    bool friendListAsked = false;     // the friend-list step went on (3100 sent)
    // The whole run.
    std::string stuckStep;                // the step that never happened ("line N (text)"), or ""
    std::vector<std::string> errorLines;  // every error line logged while it ran, in order
    std::vector<std::string> lobbyTexts;  // the texts the lobby showed when it was reached
    int messagesSent = 0;                 // by the client, to the master and the game server
    int messagesReceived = 0;             // by the client, from both servers
    std::string contactSheet;             // the written contact sheet, when a capture folder is set
    BreakResult broken;                   // the road after the options' fault, once it came
};

// Runs the flow to the login request (or maxFrames) and returns what it saw. Starts and stops
// everything it needs; false in result.started when a server or the host could not start.
BootResult runBoot(const BootOptions& options);

}  // namespace apprun
