/*
 * Keeps a small copy of the running match by reading what the peer sends, and builds from it the
 * messages for a returning client. Watch hooks see() to the peer; a game start fills the state,
 * later messages change it, and a game over clears the running flag. The re-entry body is the
 * stored game start with current cash, master and seat order laid over it, while the game info
 * body is put together from the squares, structures and turn. Seats run from 0 to 3, and numbers
 * outside that range leave the state alone.
 */
#include "ReconnectScript.h"

#include <cstddef>
#include <cstring>
#include <memory>

#include "GamePeer.h"
#include "screens/InGame/EnterRoomInfo.h"
#include "screens/InGame/MapProcess/MapProcessRecords.h"
#include "screens/Lobby/LobbyScoreRecords.h"
#include "model/InGame/GameOverRecords.h"

namespace gamepeer {

namespace {
constexpr int kGameStart = 4220;
constexpr int kReEnter = 4307;
constexpr int kGameInfo = 4308;
constexpr int kGameOver = 4310;
constexpr int kSingleGameOver = 4311;
constexpr int kLeagueGameOver = 8012;
constexpr int kTurnState = 4508;
constexpr int kTurnChanged = 4511;
constexpr int kMove = 4514;
constexpr int kForceMove = 4515;
constexpr int kChangeStruct = 4604;
constexpr int kPlayMoneyState = 4622;
constexpr int kInvisibleEnd = 4724;
constexpr int kScoreList = 4406;
constexpr int kGameInfoLength = 4356;
constexpr int kStructAt = 28;
constexpr int kTurnAt = 4348;

// The cash of a seat's play state, at its place in the record.
constexpr size_t kCashAt = offsetof(PLAYSTATE, tPlayMoney);

// Gives 0 when the body is too short, which is also a valid seat and square, so callers have to
// check the size themselves.
int32_t readInt(const std::vector<char>& body, size_t at) {
    int32_t v = 0;
    if (body.size() >= at + sizeof v) std::memcpy(&v, body.data() + at, sizeof v);
    return v;
}
}  // namespace

void ReconnectScript::Watch(GamePeer& peer) {
    // The callback holds this, so the script must stay in place while the peer can still send.
    peer.WatchSent([this](int id, const std::vector<char>& body) { see(id, body); });
}

void ReconnectScript::see(int id, const std::vector<char>& body) {
    switch (id) {
    case kGameStart:
        // This check lets MapKindAnswer and ReEntryBody copy a whole ENTERROOMINFO out of m_enter
        // with no size test of their own: m_running becomes true only here, together with a record
        // that is long enough.
        if (body.size() < sizeof(ENTERROOMINFO)) return;
        m_running = true;
        m_enter = body;
        m_square.fill(0);
        m_struct.fill(stSTRUCT_INFO{});
        m_turn = 0;
        // The seats' play states lie 89 bytes apart, so seat 2's cash is read at 178 + kCashAt
        // past the start of playState.
        for (std::size_t seat = 0; seat < 4; ++seat)
            std::memcpy(&m_money[seat], body.data() + offsetof(ENTERROOMINFO, playState) + seat * 89 + kCashAt,
                        sizeof(int64_t));
        return;
    case kPlayMoneyState: {
        if (body.size() < sizeof(SScPlayMoneyState)) return;
        SScPlayMoneyState state{};
        std::memcpy(&state, body.data(), sizeof state);
        const int32_t payer = state.iSrcSvrPNum, payee = state.iDstSvrPNum;
        // The amounts replace the stored cash and are not added to it. A side whose number is not
        // a seat is skipped while the other still counts.
        if (payer >= 0 && payer < 4) m_money[static_cast<std::size_t>(payer)] = state.tSrcPlayMoney;
        if (payee >= 0 && payee < 4) m_money[static_cast<std::size_t>(payee)] = state.tDstPlayMoney;
        return;
    }
    case kGameOver:
    case kSingleGameOver:
    case kLeagueGameOver:
        m_running = false;
        return;
    case kTurnState:
    case kTurnChanged:
        if (body.size() >= 4 && readInt(body, 0) >= 0 && readInt(body, 0) < 4) m_turn = readInt(body, 0);
        return;
    case kMove:
    case kForceMove: {
        const int32_t server = readInt(body, 0), square = readInt(body, 4);
        if (body.size() >= 8 && server >= 0 && server < 4 && square >= 0 && square < kSquares)
            m_square[static_cast<size_t>(server)] = square;
        return;
    }
    case kChangeStruct: {
        const int32_t square = readInt(body, 4);
        if (body.size() >= 8 + sizeof(stSTRUCT_INFO) && square >= 0 && square < kSquares)
            std::memcpy(&m_struct[static_cast<size_t>(square)], body.data() + 8, sizeof(stSTRUCT_INFO));
        return;
    }
    default:
        return;
    }
}

int ReconnectScript::MapKindAnswer() const {
    if (!m_running) return -1;
    ENTERROOMINFO info{};
    std::memcpy(&info, m_enter.data(), sizeof info);
    return info.roomInfo.mapKind;
}

std::vector<char> ReconnectScript::ReEntryBody() const {
    if (!m_running) return {};
    auto info = std::make_unique<ENTERROOMINFO>();
    std::memcpy(info.get(), m_enter.data(), sizeof *info);
    // The player at seat 0 is the room's master; the seats play in their order.
    const int64_t master = info->userInfo[0].userUID;
    // The 64-bit id is split with its low half first: 0x100000002 gives values[0] = 2 and
    // values[1] = 1.
    info->stEtcRoomInfo.values[0] = static_cast<int32_t>(static_cast<uint64_t>(master) & 0xffffffffu);
    info->stEtcRoomInfo.values[1] = static_cast<int32_t>(static_cast<uint64_t>(master) >> 32);
    for (int seat = 0; seat < 4; ++seat) {
        info->stEtcRoomInfo.values[3 + seat] = seat;
        const int64_t cash = m_money[static_cast<std::size_t>(seat)];
        info->userInfo[seat].tUserMoney = cash;
        std::memcpy(info->playState[seat] + kCashAt, &cash, sizeof cash);
    }
    // Starting from the stored message keeps whatever bytes it had beyond ENTERROOMINFO.
    std::vector<char> body(m_enter);
    std::memcpy(body.data(), info.get(), sizeof *info);
    return body;
}

bool ReconnectScript::SendReEntry(GamePeer& peer) {
    std::vector<char> body = ReEntryBody();
    if (body.empty()) return false;
    // Counted before the send, so an attempt that fails counts too.
    ++m_reEntries;
    return peer.Send(kReEnter, body.data(), static_cast<int>(body.size()));
}

std::vector<char> ReconnectScript::GameInfoBody() const {
    // Bytes not written below stay zero. The squares' records lie between 28 and 4348, which
    // leaves 4320 / 40 = 108 bytes for one stSTRUCT_INFO; a larger one would run into the turn.
    std::vector<char> body(kGameInfoLength, 0);
    for (int server = 0; server < 4; ++server)
        std::memcpy(body.data() + 4 + 4 * server, &m_square[static_cast<size_t>(server)], sizeof(int32_t));
    for (int square = 0; square < kSquares; ++square)
        std::memcpy(body.data() + kStructAt + square * static_cast<int>(sizeof(stSTRUCT_INFO)),
                    &m_struct[static_cast<size_t>(square)], sizeof(stSTRUCT_INFO));
    std::memcpy(body.data() + kTurnAt, &m_turn, sizeof m_turn);
    return body;
}

bool ReconnectScript::SendState(GamePeer& peer) {
    if (!m_running) return false;
    std::vector<char> info = GameInfoBody();
    // The end of the replay goes out only when the state was sent.
    return peer.Send(kGameInfo, info.data(), static_cast<int>(info.size())) && peer.Send(kInvisibleEnd);
}

bool ReconnectScript::SendOwnScore(GamePeer& peer) {
    const int32_t counts[2] = {1, 0};  // scores, last-week ranks
    std::vector<char> body(sizeof counts + sizeof(UserScoreInfo), 0);
    std::memcpy(body.data(), counts, sizeof counts);
    return peer.Send(kScoreList, body.data(), static_cast<int>(body.size()));
}

}  // namespace gamepeer
