/*
 * Follows the client, one call of Step a frame, from a broken game connection to the place where
 * it comes to rest again. Step is a phase machine: it waits for the notice, taps its OK, lets
 * roadEnded watch the scenes go by and, when they end in a match, sends the state, compares the
 * board with it and plays one more turn. A phase that waits starts with m_frames at zero, so its
 * limit counts that phase's own frames. What is found goes into the caller's BreakResult, which
 * must outlive this object like the other references it holds.
 */
#include "BreakRoad.h"

#include <cstdint>
#include <cstring>

#include "GamePeer.h"
#include "PlayerTaps.h"
#include "ReconnectScript.h"
#include "client/cNet.h"
#include "client/cNetNoticePopup.h"
#include "model/cPopUpManager.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/cPlayer.h"
#include "screens/Scene/cSceneManager.h"
#include "shell/SceneID.h"
#include "engine/Log.h"

namespace apprun {

namespace {
constexpr int kNoticeFrames = 3000;   // the notice of a stalled server comes after 25 s (faster clock)
constexpr int kRoadFrames = 4000;     // the road back: the restart's patch and login, or the reconnect
constexpr int kRestFrames = 60;       // a scene the road ends in has rested this long
constexpr int kStateFrames = 120;     // the restored board is read this long after the state
constexpr int kTurnFrames = 900;      // the next turn's throw and walk
constexpr int kBoardSquares = 32;     // the run's board
constexpr int kThrow = 5;             // the next turn's dice: 2 and 3

// The match scene's own child is tried first. A missing child or one of another type makes the
// cast null, and the search then falls through to the instant popups, so a notice over a match can
// come from either place.
cNetNoticePopup* shownNotice(int scene) {
    if (scene == SCENE_INGAME)
        if (cSceneBase* game = cSceneManager::sharedClass()->getCurScene())
            if (auto* notice = dynamic_cast<cNetNoticePopup*>(game->getChildByTag(cNet::kMatchNoticeTag))) return notice;
    return dynamic_cast<cNetNoticePopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cNet::kDisconnectNoticeTag));
}

// Takes the server's seat number, which the helper turns into the client's slot. Null means there
// is no match data or the slot fails CheckPlayer: the State phase passes over such a seat, the
// Turn phase keeps waiting.
CObjectPlayer* pieceOfSeat(int server) {
    CInGameData* data = CInGameData::instanceIfAny();
    const int slot = cInGameHelper::sharedClass()->GetPNum_ByServPN(server);
    if (!data || !cInGameHelper::sharedClass()->CheckPlayer(slot, false)) return nullptr;
    return data->getObjectPlayer(slot);
}

// Copies the value in the machine's own byte order; memcpy makes odd offsets such as 13 valid.
// Nothing is checked here, so at + 4 must stay within the body.
void putInt(std::vector<char>& body, size_t at, int32_t value) { std::memcpy(body.data() + at, &value, sizeof value); }
}  // namespace

BreakRoad::BreakRoad(host::Host& hostLoop, gamepeer::GamePeer& game, gamepeer::ReconnectScript& reconnect,
                     BreakResult& out, int windowHeight)
    : m_host(hostLoop), m_game(game), m_reconnect(reconnect), m_out(out), m_height(windowHeight) {
    // Both counts are the base for "again": the road needs a connection beyond them, so this
    // object has to be built before the client reconnects.
    m_reEntriesBefore = reconnect.ReEntries();
    m_connectionsBefore = game.Connections();
}

// Defined here because the header only declares PlayerTaps, and unique_ptr needs the complete type
// to delete it.
BreakRoad::~BreakRoad() = default;

// Returns true, Step's "finished" answer, so that a phase can end the run with "return fail(...)".
bool BreakRoad::fail(const std::string& why) {
    m_out.failure = why;
    engine::log("boot: after the break at %d: %s", m_out.messageId, why.c_str());
    m_phase = Done;
    return true;
}

// A notice still playing its opening counts as not yet up, which keeps the tap on OK from starting
// before the opening is over.
bool BreakRoad::noticeUp(int currentScene) {
    cNetNoticePopup* notice = shownNotice(currentScene);
    if (!notice || notice->isPlayingOpenAction()) return false;
    m_out.noticeShown = true;
    m_out.noticeKind = cNet::sharedClass()->getDisconnectType();
    // Being in the match scene is not enough: the notice may have been found among the instant
    // popups, and then the pointers are equal and this stays false.
    m_out.noticeInMatch = currentScene == SCENE_INGAME &&
                          cPopUpManager::sharedClass()->getInstantPopupByTag(cNet::kDisconnectNoticeTag) != notice;
    m_out.noticeScene = notice->getSceneName();
    m_out.noticeTitle = notice->getTitle();
    m_out.noticeBody = notice->getBody();
    return true;
}

// Must run once a frame, since it also records scene changes and counts the rest. The scene of the
// notice is not recorded unless the client comes back to it after another one.
bool BreakRoad::roadEnded(int currentScene, bool settled) {
    if (currentScene != m_lastScene) {
        m_lastScene = currentScene;
        m_out.road.push_back(currentScene);
        m_settledIn = 0;
    }
    // One unsettled frame starts the count over, so the rest has to be kRestFrames settled frames
    // in a row.
    m_settledIn = settled ? m_settledIn + 1 : 0;
    // The patch's size alert of a restart is accepted as at the first start.
    if (currentScene == SCENE_PATCH && settled && PlayerTaps::FindButton("<btn>yes")) {
        // The taps live across frames until their step is done; dropping them then lets a later
        // alert get a fresh set.
        if (!m_taps) m_taps = std::make_unique<PlayerTaps>(std::vector<Tap>{{SCENE_PATCH, "<btn>yes"}});
        if (m_taps->Step(m_host, currentScene, m_height)) m_taps.reset();
        return false;
    }
    if (m_settledIn < kRestFrames) return false;
    // A scene can rest while the client is still cut off; without a new connection that is not the
    // end.
    if (m_game.Connections() <= m_connectionsBefore) return false;
    // The match ends its stay-reconnect with the state the server sends after the road.
    if (currentScene == SCENE_INGAME) return m_reconnect.ReEntries() > m_reEntriesBefore;
    if (cSceneManager::sharedClass()->IsStayReconnected()) return false;
    // Scenes not named in the switch count when the reconnect scene was passed or when the scene
    // did not change at all. A road of reconnect and then a room ends in the room; intro and then
    // a room does not.
    bool reconnected = false;
    for (int scene : m_out.road) reconnected = reconnected || scene == SCENE_RECONNECT;
    switch (currentScene) {
    case SCENE_LOBBY: return true;
    case SCENE_INTRO:
    case SCENE_PATCH:
    case SCENE_LOGIN:
    case SCENE_INGAMELOADING:
    case SCENE_RECONNECT:
    case SCENE_RESTART: return false;
    default: return reconnected || m_out.road.empty();  // a stay-reconnect keeps its scene
    }
}

bool BreakRoad::Step(int currentScene, bool settled) {
    ++m_frames;
    switch (m_phase) {
    case Notice:
        if (noticeUp(currentScene)) {
            m_phase = Press;
            m_frames = 0;
            m_taps = std::make_unique<PlayerTaps>(std::vector<Tap>{{currentScene, "<btn>ok"}});
        } else if (m_frames > kNoticeFrames) {
            return fail("no disconnect notice");
        }
        return false;
    case Press:
        if (m_taps->Step(m_host, currentScene, m_height)) {
            m_out.okPressed = true;
            m_taps.reset();
            m_lastScene = currentScene;  // the road is the scenes after this one
            m_phase = Road;
            m_frames = 0;
        } else if (m_frames > kNoticeFrames) {
            return fail("the notice's OK could not be pressed");
        }
        return false;
    case Road:
        if (roadEnded(currentScene, settled)) {
            m_out.roadEnd = currentScene;
            m_out.reEntered = m_reconnect.ReEntries() > m_reEntriesBefore;
            // Outside a match there is no board to restore, so the road's end is the run's end.
            if (currentScene != SCENE_INGAME) {
                m_phase = Done;
                return true;
            }
            if (!m_reconnect.SendState(m_game)) return fail("the state could not be sent");
            m_phase = State;
            m_frames = 0;
        } else if (m_frames > kRoadFrames) {
            return fail(std::string("the road did not end: ") +
                        (m_game.Connections() > m_connectionsBefore ? "" : "no new game connection, ") +
                        (cSceneManager::sharedClass()->IsStayReconnected() ? "the stay-reconnect popup still up" : ""));
        }
        return false;
    case State: {
        if (m_frames < kStateFrames) return false;
        // A null board skips the loop and also short-circuits the turn check below, which would
        // otherwise dereference it. A mismatch is recorded in the result but does not stop the
        // run.
        bool back = g_pObjBoard != nullptr;
        for (int server = 0; server < 4 && back; ++server)
            if (CObjectPlayer* piece = pieceOfSeat(server)) back = piece->getCurBlockNum() == m_reconnect.Square(server);
        const int turnSlot = cInGameHelper::sharedClass()->GetPNum_ByServPN(m_reconnect.TurnPlayer());
        back = back && g_pObjBoard->getNowTurnPNum() == turnSlot;
        m_out.boardBack = back;
        bool money = true;
        for (int server = 0; server < 4; ++server) {
            const int slot = cInGameHelper::sharedClass()->GetPNum_ByServPN(server);
            // Empty seats are passed over, while a seated player without a record counts as a
            // mismatch.
            if (!cInGameHelper::sharedClass()->CheckPlayer(slot, false)) continue;
            const cPlayer* record = cInGameHelper::sharedClass()->GetPlayerInfo(slot);
            money = money && record && record->GetPlayMoney() == m_reconnect.Money(server);
        }
        m_out.moneyBack = money;
        m_out.stayShownAfterState = cSceneManager::sharedClass()->IsStayReconnected();
        // The next turn: the first computer player after the turn player.
        int seat = (m_reconnect.TurnPlayer() + 1) % 4;
        // Seat 0 is skipped: after turn player 3 the sum wraps to 0 and becomes 1, after turn
        // player 1 it is simply 2.
        if (seat == 0) seat = 1;
        m_out.turnSeat = seat;
        // The board is a ring: from square 30 a throw of 5 gives 35 % 32 = 3.
        m_out.turnSquare = (m_reconnect.Square(seat) + kThrow) % kBoardSquares;
        // The sizes must match the lengths given to Send below. Bytes not written by putInt go out
        // as zero.
        std::vector<char> state(17, 0), changed(16, 0), invite(42, 0), dice(220, 0), move(21, 0);
        putInt(state, 0, seat), putInt(state, 4, 10), putInt(state, 8, 30);
        putInt(changed, 0, seat), putInt(changed, 4, 10), putInt(changed, 8, 300);
        putInt(invite, 0, seat);
        // The dice at offsets 8 and 12 are 2 and 3; their sum has to stay kThrow, because the move
        // names the square that many steps on.
        putInt(dice, 0, seat), putInt(dice, 4, 2), putInt(dice, 8, 2), putInt(dice, 12, kThrow - 2);
        putInt(move, 0, seat), putInt(move, 4, m_out.turnSquare), putInt(move, 13, -1);
        m_game.Send(4508, state.data(), 17);
        m_game.Send(4511, changed.data(), 16);
        m_game.Send(4512, invite.data(), 42);
        m_game.Send(4513, dice.data(), 220);
        m_game.Send(4514, move.data(), 21);
        m_phase = Turn;
        m_frames = 0;
        return false;
    }
    case Turn: {
        CObjectPlayer* piece = pieceOfSeat(m_out.turnSeat);
        // Arrival is tested before the limit, so a piece that arrives on the last frame still
        // counts.
        if (piece && piece->getCurBlockNum() == m_out.turnSquare) {
            m_out.turnPlayed = true;
            m_phase = Done;
            return true;
        }
        if (m_frames > kTurnFrames) return fail("the next turn's piece did not arrive");
        return false;
    }
    // Further calls after the end keep answering true and change nothing but the frame count.
    case Done: return true;
    }
    return true;
}

}  // namespace apprun
