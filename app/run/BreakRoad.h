#pragma once
// The run's road after its game server broke the connection at one message (BootOptions::fault):
// the player waits for the disconnect notice, reads it, presses its OK where the layout put it,
// and the client takes its road back: the restart through the intro to the lobby, or the
// reconnect scene and the scene it restores. Inside a match the server re-enters the client
// (ReconnectScript.h) and, once the match scene is back, re-sends the whole state; then one more
// turn (the next computer player's throw of 2 and 3 and its walk) is played on the restored board.
#include <memory>
#include <string>
#include <vector>

namespace host {
class Host;
}
namespace gamepeer {
class GamePeer;
class ReconnectScript;
}

namespace apprun {

class PlayerTaps;

struct BreakResult {
    bool fired = false;
    int messageId = 0;       // the message the break came at
    int sceneAtBreak = 0;    // the scene shown then
    bool noticeShown = false;
    int noticeKind = -1;     // the network client's DisconnectType
    bool noticeInMatch = false;  // under the match scene's notice tag, not as an instant popup
    std::string noticeScene, noticeTitle, noticeBody;
    bool okPressed = false;
    std::vector<int> road;   // the scenes shown after the OK, in order
    int roadEnd = 0;         // the settled scene the road ended in: the client connected to the
                             // game server again and no stay-reconnect popup is up
    bool reEntered = false;  // the server re-entered the client into its match (4307)
    bool boardBack = false;
    bool moneyBack = false;  // every seat's cash as the server last set it
    bool stayShownAfterState = false;  // the stay-reconnect's popup still up once the state came  // after the state, every seat's piece on its square, the turn player's turn
    bool turnPlayed = false; // the next turn walked its piece onto the square the server named
    int turnSeat = -1;       // the seat that played it, and where to
    int turnSquare = -1;
    std::string failure;     // why the road stopped short, or ""
};

class BreakRoad {
public:
    BreakRoad(host::Host& hostLoop, gamepeer::GamePeer& game, gamepeer::ReconnectScript& reconnect,
              BreakResult& out, int windowHeight);
    ~BreakRoad();
    // One frame's look once the break has come; true when the road has ended or stopped short.
    bool Step(int currentScene, bool settled);
    // A stalled server is given up only after 25 s of silence: while the notice is awaited the
    // run moves its clock on faster.
    bool AwaitingNotice() const { return m_phase == Notice; }

private:
    enum Phase { Notice, Press, Road, State, Turn, Done };
    bool fail(const std::string& why);
    bool noticeUp(int currentScene);
    bool roadEnded(int currentScene, bool settled);

    host::Host& m_host;
    gamepeer::GamePeer& m_game;
    gamepeer::ReconnectScript& m_reconnect;
    BreakResult& m_out;
    int m_height;
    Phase m_phase = Notice;
    int m_frames = 0;       // frames in the current phase
    int m_settledIn = 0;    // frames the current scene has rested
    int m_lastScene = -1;
    int m_reEntriesBefore = 0;
    int m_connectionsBefore = 0;
    std::unique_ptr<PlayerTaps> m_taps;
};

}  // namespace apprun
