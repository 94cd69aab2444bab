// The end-of-match messages: the game-over records, the player's own result data and the
// reward game. Each reads its whole record first; a shorter body is dropped with a log line.
#include <cstring>
#include <utility>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "cMapBase.h"
#include "screens/InGame/cInGameHelper.h"
#include "wire/NetProtocol.h"
#include "client/cNet.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "screens/Platform/PellaxManager.h"
#include "model/League/cLeagueManager.h"
#include "model/Data/CRgnInfo.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"

namespace {
constexpr int kGameOver = netid::SC_GAME_OVER;
constexpr int kSingleGameOver = netid::SC_SINGLE_GAME_OVER;
constexpr int kResultExpRankScore = netid::SC_RESULT_PLAYER_EXP_RANKSCORE;
constexpr int kMyStateRefresh = netid::SC_MY_STATE_REFRESH;
constexpr int kGamePlayReward = netid::SC_GAME_PLAY_REWARD;
// 8 + 6 * 4 = 32 bytes: one 64-bit score followed by six 32-bit values, the layout that
// RECV_SC_RESULT_PLAYER_EXP_RANKSCORE copies out.
constexpr int kResultExpRankScoreSize = 8 + 6 * 4;
constexpr int kRewardDelayMs = 100;
constexpr int kEffectDelayBankruptcyMs = 500;
constexpr int kEffectDelayMs = 4000;

// Gives null when there is no game data, no scene, or a scene of another class, as dynamic_cast
// turns both a null and a foreign object into null. Callers therefore test the result each time.
CSceneGame* gameScene() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CSceneGame*>(data->getSceneGame()) : nullptr;
}

bool longEnough(int id, int length, int need) {
    // A body longer than the record passes, and the extra bytes are left alone. With a need of 32,
    // 32 and 40 bytes are accepted and 31 is logged and refused.
    if (length >= need) return true;
    engine::logError("cMapBase: message %d of %d bytes is shorter than its %d-byte record", id, length, need);
    return false;
}
}  // namespace

bool cMapBase::OnReceiveResultMessage(int id, char* data, int length) {
    // The result says whose message it is, not whether it worked: false for an id outside these
    // five, true for one of the five even if its body was missing or too short.
    if (id != kGameOver && id != kSingleGameOver && id != kResultExpRankScore && id != kMyStateRefresh &&
        id != kGamePlayReward)
        return false;
    // This test covers the state refresh as well, although its handler reads no body: a refresh
    // that comes with null data is logged and dropped.
    if (!data || length < 0) {
        engine::logError("cMapBase: message %d without a body", id);
        return true;
    }
    const char* body = data;
    const int bodyLength = length;
    switch (id) {
    case kGameOver: RECV_SC_GAME_OVER(body, bodyLength); break;
    case kSingleGameOver: RECV_SC_SINGLE_GAME_OVER(body, bodyLength); break;
    case kResultExpRankScore: RECV_SC_RESULT_PLAYER_EXP_RANKSCORE(body, bodyLength); break;
    case kMyStateRefresh: RECV_SC_MY_STATE_REFRESH(); break;
    // The default can stand for the reward because the filter at the top lets just five ids
    // through. An id added to that filter needs its own case, or it would be read as a reward.
    default: RECV_SC_GAME_PLAY_REWARD(body, bodyLength); break;
    }
    return true;
}

namespace {

constexpr int kLeagueGameOver = 8012;
constexpr int kLeagueExtraBytes = 28;
// These are byte offsets inside a GAMEOVERUSERINFO row and must move with its layout. 509 is odd,
// so the 64-bit score there is copied out with memcpy rather than read through a pointer.
constexpr int kRowLoseFlag = 74;
constexpr int kRowScore = 509;
constexpr int kRowOwnValue = 792;
constexpr int kInstantPopupGameOver = 776;

const char* rowBytes(const GAMEOVERUSERINFO& row) { return reinterpret_cast<const char*>(&row); }

int64_t rowScore(const GAMEOVERUSERINFO& row) {
    int64_t score = 0;
    std::memcpy(&score, rowBytes(row) + kRowScore, sizeof(score));
    return score;
}

int64_t rowUID(const GAMEOVERUSERINFO& row) {
    int64_t uid = 0;
    std::memcpy(&uid, rowBytes(row), sizeof(uid));
    return uid;
}

int64_t magnitude(int64_t v) { return v < 0 ? -v : v; }

}  // namespace

// Step 3 of a game over: the HUDs stop and show the final money and ranking.
void cMapBase::gameOverHuds(bool removeWindows) {
    CObjectBoard* board = g_pObjBoard;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (board) {
        if (CUIHud* first = board->getUIHud(0)) first->setExitBtnVisible(false);
        for (int slot = 0; slot < 4; ++slot) {
            // Slots that fail CheckPlayer are skipped, so their HUDs keep their state. The exit
            // button above is hidden on slot 0 whatever this check says.
            if (!helper->CheckPlayer(slot, false)) continue;
            if (CUIHud* hud = board->getUIHud(slot)) hud->SetIsHudTouchEnable(false);
            board->BOARD_CHANGE_HUD_MONEY(0, this, slot);
            board->BOARD_USE_HUD_RANKING(0, this, slot, true);
        }
    }
    // Stands outside the board test, so the windows are removed even when there is no board. The
    // single-player result passes false and keeps them.
    if (!removeWindows) return;
    if (CSceneGame* scene = gameScene()) scene->removeChildByFrontBitTag(0x2000000);
}

// Step 6: each row's player plays its win or loss.
void cMapBase::gameOverRows(bool keepOwnValue) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    CInGameData* data = CInGameData::instanceIfAny();
    for (const GAMEOVERUSERINFO& row : m_gameOverResult.Gui) {
        const int64_t uid = rowUID(row);
        // A row with user id 0 is an empty seat and is passed over before its slot is looked up.
        if (uid == 0) continue;
        const int slot = helper->GetPlayerPNum(uid);
        const bool lost = rowBytes(row)[kRowLoseFlag] != 0;
        if (slot == 0 && !lost) PellaxManager::getInstance()->actionLevelComplete();
        if (helper->CheckPlayer(slot, false)) {
            if (g_pObjBoard)
                if (CUIHud* hud = g_pObjBoard->getUIHud(slot)) hud->setAutoPlayer(0);
            if (CObjectPlayer* piece = data ? data->getObjectPlayer(slot) : nullptr) {
                if (lost)
                    piece->PLAYER_ACTIVITY_LOSE(200, this);
                else
                    piece->PLAYER_ACTIVITY_WIN(200, this);
            }
        }
        // This sits outside the CheckPlayer block, so slot 0 keeps its value even if the check
        // fails. Slot 0 is treated as this device's own seat, here and in the level-complete call
        // above. A league game over passes false and skips it.
        if (keepOwnValue && slot == 0) {
            std::memcpy(&m_ownGameOverValue, rowBytes(row) + kRowOwnValue, 4);
            // The weekly likes reach my record when the match scene closes its results.
            if (CSceneGame* scene = gameScene()) scene->setPendingPopular(true);
        }
    }
}

void cMapBase::RECV_SC_GAME_OVER(const char* body, int length) {
    if (!body || !longEnough(kGameOver, length, static_cast<int>(sizeof(GAMEOVERRESULT)))) return;
    receiveGameOver(body, false);
}

void cMapBase::RECV_SC_LEAGUE_GAME_OVER(const char* body, int length) {
    // A league record is the common record with 28 more bytes behind it. The length is checked for
    // both together, because receiveGameOver later copies from just past the common part.
    const int need = static_cast<int>(sizeof(GAMEOVERRESULT)) + kLeagueExtraBytes;
    if (!body || !longEnough(kLeagueGameOver, length, need)) return;
    receiveGameOver(body, true);
}

void cMapBase::receiveGameOver(const char* body, bool league) {
    if (CInGameData* data = CInGameData::instanceIfAny())
        if (auto* scene = dynamic_cast<CSceneGame*>(data->getSceneGame())) scene->setGameEndFlag(true);
    cPlayer* me = myPlayer();
    // One value serves two uses: byte 3 of the match state and the ready message. It is 1 after a
    // league game and 0 otherwise, so the local state and the server are told the same.
    const uint8_t ready = league ? 1 : 0;
    if (me) {
        me->GetMatchState()[3] = ready;
        cNet::sharedClass()->SendCS_READY(me->GetUserInfo()->UNum, me->GetPlayerNum(), ready);
    }
    GAMEOVERRESULT record;
    std::memcpy(&record, body, sizeof(record));
    // The member and the local record are equal here but part later: the team-game step may swap
    // rows in the member, while the scene's rows are filled from the local record in the order
    // received.
    m_gameOverResult = record;
    m_nFinishType = record.FinishType;
    if (league) {
        std::memcpy(m_leagueExtra, body + sizeof(GAMEOVERRESULT), kLeagueExtraBytes);
        const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
        // The jackpot league's win reward holds them; without it the rest waits for the result screen.
        if (room && (room->seedType == 4 || room->seedType == 5)) {
            auto* reward =
                dynamic_cast<WinRewardInfo*>(cLeagueManager::sharedClass()->getRewardInfo(LEAGUE_SEASON_JACKPOT, 4));
            // Leaving here keeps what is already done (end flag, ready message, stored records),
            // but the scene gets no rows, no effect is started and m_bMatchOver is not set.
            if (!reward) return;
            reward->setFromGameOver(body + sizeof(GAMEOVERRESULT));
        }
    }
    if (CSceneGame* scene = gameScene()) {
        for (int i = 0; i < 4; ++i) {
            const GAMEOVERUSERINFO& row = record.Gui[i];
            SceneGameOverRecord* kept = scene->getGameOverRecord(i);
            kept->userUID = row.userUID;
            kept->servPNum = row.ServPNum;
            kept->rank = row.MyRank;
            kept->rankScore = row.getRankScore;
            kept->bonus = row.getRankScoreBonus;
            kept->popularPoint = row.iPopularPointInGame;
            kept->weeklyPopularPoint = row.iWeeklyPopularPoint;
        }
    }
    gameOverHuds(true);
    if (!league) cPopUpManager::sharedClass()->removeInstantPopupByTag(kInstantPopupGameOver);
    if (!league && me && me->GetMatchState()[cPlayer::kMatchTeamGame] != 0) {
        // The two rows of the own user: the smaller absolute score goes second.
        const int64_t own = me->GetUserInfo()->userUID;
        int first = -1;
        int second = -1;
        for (int i = 0; i < 4; ++i) {
            if (rowUID(m_gameOverResult.Gui[i]) != own) continue;
            if (first < 0) first = i;
            else if (second < 0) second = i;
        }
        // The rows change places when the later one has the smaller magnitude: 500 in the first
        // and -300 in the second are exchanged, so -300 then comes first. Equal magnitudes stay
        // put, and with fewer than two own rows nothing moves.
        if (second >= 0 &&
            magnitude(rowScore(m_gameOverResult.Gui[second])) < magnitude(rowScore(m_gameOverResult.Gui[first])))
            std::swap(m_gameOverResult.Gui[first], m_gameOverResult.Gui[second]);
    }
    INGAME_GAMEOVER_EFFECT(IsBankruptcyMapKind() ? kEffectDelayBankruptcyMs : kEffectDelayMs, this);
    // Runs after the swap, so the rows are walked in their final order. When both own rows map to
    // slot 0, the later one decides which own value is kept.
    gameOverRows(!league);
    if (g_pObjBoard) g_pObjBoard->BOARD_POP_DEL_AUTOPLAY(0, this);
    m_bMatchOver = true;
    if (!league) cGlobal::sharedClass()->setReconnected(false);
}

void cMapBase::RECV_SC_SINGLE_GAME_OVER(const char* body, int length) {
    if (!body || !longEnough(kSingleGameOver, length, static_cast<int>(sizeof(SINGLEGAMEOVERRESULT)))) return;
    SINGLEGAMEOVERRESULT record;
    std::memcpy(&record, body, sizeof(record));
    m_singleGameOverResult = record;
    // A single game has no rows for four players, so the common record is emptied; rows of an
    // earlier match would otherwise stay in it.
    m_gameOverResult = GAMEOVERRESULT{};
    m_nFinishType = record.FinishType;
    m_bSingleGameWin = record.nClearType != 0;
    gameOverHuds(false);
    INGAME_GAMEOVER_EFFECT(IsBankruptcyMapKind() ? kEffectDelayBankruptcyMs : kEffectDelayMs, this);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    for (int slot = 0; slot < 4; ++slot)
        if (g_pObjBoard && helper->CheckPlayer(slot, false))
            if (CUIHud* hud = g_pObjBoard->getUIHud(slot)) hud->setAutoPlayer(0);
    if (record.nClearType != 0) PellaxManager::getInstance()->actionLevelComplete();
    if (g_pObjBoard) g_pObjBoard->BOARD_POP_DEL_AUTOPLAY(0, this);
    cUtil::AdjustTrackEvent("FIRST_SINGLE_PLAY_END", 0);
}

void cMapBase::RECV_SC_RESULT_PLAYER_EXP_RANKSCORE(const char* body, int length) {
    if (!body || !longEnough(kResultExpRankScore, length, kResultExpRankScoreSize)) return;
    int64_t score = 0;
    int32_t values[6] = {};
    std::memcpy(&score, body, 8);
    // The six values start at byte 8, so values[0] is at byte 8, values[3] at 20 and values[5] at
    // 28.
    std::memcpy(values, body + 8, sizeof(values));
    ResultPlayerData data;
    data.newRankScore = score;
    cPlayer* me = myPlayer();
    // The old score is read from the user record, which this method does not change. The new score
    // goes to the scene as a pending value, so old and new stay distinct for the result display.
    data.oldRankScore = me ? me->GetUserInfo()->weekRankScore : 0;
    data.newExp = values[0];
    data.level = values[1];
    data.levelUp = values[5] != 0;
    data.arrived = true;
    m_resultPlayerData = data;
    const CRgnInfo* table = cGlobal::sharedClass()->getRgnInfo();
    if (data.levelUp) cUtil::AdjustTrackEvent("LEVEL_UP", table ? table->GetExpToLevel(data.level) : 0);
    if (CSceneGame* scene = gameScene()) scene->setPendingScore(score, values[3]);
}

void cMapBase::RECV_SC_MY_STATE_REFRESH() {
    if (cPlayer* me = myPlayer()) me->setRewardGameFlag(me->GetUserInfo()->snsType >= 1);
}

void cMapBase::RECV_SC_GAME_PLAY_REWARD(const char* body, int length) {
    if (!body || !longEnough(kGamePlayReward, length, 4)) return;
    int32_t value = 0;
    std::memcpy(&value, body, 4);
    // The value is not acted on here but handed on with a delay of 100 ms.
    NET_GAME_PLAY_REWARD(kRewardDelayMs, this, value);
}
