// The end-of-match messages: the game-over records, the player's own result data and the
// reward game. Each reads its whole record first; a shorter body is dropped with a log line.
#include <cstring>

#include "InGame/CSceneGame.h"
#include "InGame/Framework/CInGameData.h"
#include "InGame/MapProcess/cMapBase.h"
#include "InGame/cInGameHelper.h"
#include "Net/CCommMsg.h"
#include "Net/Client/cNet.h"
#include "Util/Account/GlobalRecords.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cPlayer.h"
#include "engine/Log.h"

namespace {
// These five ids must match the kResult rows of the dispatch table. An id marked there but not
// listed here would be refused by OnReceiveResultMessage and have no effect.
constexpr int kGameOver = 4310;
constexpr int kSingleGameOver = 4311;
constexpr int kResultExpRankScore = 4411;
constexpr int kMyStateRefresh = 8021;
constexpr int kGamePlayReward = 8022;
// An 8-byte score followed by six 4-byte values, 32 bytes in all.
constexpr int kResultExpRankScoreSize = 8 + 6 * 4;
constexpr int kRewardDelayMs = 100;
constexpr int kEffectDelayBankruptcyMs = 500;
constexpr int kEffectDelayMs = 4000;

// Gives null when there is no in-game data or its scene is not a CSceneGame, so the handlers can
// still store their records without a scene.
CSceneGame* gameScene() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CSceneGame*>(data->getSceneGame()) : nullptr;
}

// Accepts a body longer than the record, since the handlers copy only the part they know; a
// shorter one is logged and refused.
bool longEnough(int id, int length, int need) {
    if (length >= need) return true;
    engine::logError("cMapBase: message %d of %d bytes is shorter than its %d-byte record", id, length, need);
    return false;
}
}  // namespace

// The result says whether the id belongs to this reader, not whether the message was good: a
// malformed game-over packet still returns true, and false means another reader may have it.
bool cMapBase::OnReceiveResultMessage(char* data, int id, int length) {
    if (id != kGameOver && id != kSingleGameOver && id != kResultExpRankScore && id != kMyStateRefresh &&
        id != kGamePlayReward)
        return false;
    CCommMsg msg;
    if (!data || !msg.GetHeader(data, length)) {
        engine::logError("cMapBase: message %d is malformed", id);
        return true;
    }
    // Measured after the header was read, so it counts body bytes only.
    const int bodyLength = msg.GetRemaining();
    void* at = nullptr;
    // An empty body skips the take and leaves the pointer null. The handlers that need data refuse
    // null, while the state refresh takes no body and still runs.
    if (bodyLength > 0 && !msg.TakeData(&at, bodyLength)) return true;
    const char* body = static_cast<const char*>(at);
    switch (id) {
    case kGameOver: RECV_SC_GAME_OVER(body, bodyLength); break;
    case kSingleGameOver: RECV_SC_SINGLE_GAME_OVER(body, bodyLength); break;
    case kResultExpRankScore: RECV_SC_RESULT_PLAYER_EXP_RANKSCORE(body, bodyLength); break;
    case kMyStateRefresh: RECV_SC_MY_STATE_REFRESH(); break;
    // The id test at the top leaves only kGamePlayReward for this case.
    default: RECV_SC_GAME_PLAY_REWARD(body, bodyLength); break;
    }
    return true;
}

// Stores the match result in the map process and the scene, then schedules the ending effect.
// Nothing is changed until the length check has passed.
void cMapBase::RECV_SC_GAME_OVER(const char* body, int length) {
    if (!body || !longEnough(kGameOver, length, static_cast<int>(sizeof(GAMEOVERRESULT)))) return;
    GAMEOVERRESULT record;
    std::memcpy(&record, body, sizeof(record));
    cPlayer* me = myPlayer();
    if (me) {
        me->GetMatchState()[3] = 0;  // ready state: loading
        cNet::sharedClass()->SendCS_READY(me->GetUserInfo()->UNum, me->GetPlayerNum(), 0);
    }
    // The record and the scene's rows are filled before the effect is requested, so the ending
    // that follows can rely on them.
    m_gameOverResult = record;
    m_nFinishType = record.FinishType;
    if (CSceneGame* scene = gameScene()) {
        for (int i = 0; i < 4; ++i) {
            const GAMEOVERUSERINFO& row = record.Gui[i];
            // Rows are matched by index, so the scene keeps the record's order and not an order by
            // rank.
            SceneGameOverRecord* kept = scene->getGameOverRecord(i);
            kept->userUID = row.userUID;
            kept->servPNum = row.ServPNum;
            kept->rank = row.MyRank;
            kept->rankScore = row.getRankScore;
            kept->bonus = row.getRankScoreBonus;
            kept->popularPoint = row.iPopularPointInGame;
        }
    }
    INGAME_GAMEOVER_EFFECT(IsBankruptcyMapKind() ? kEffectDelayBankruptcyMs : kEffectDelayMs, this);
    cGlobal::sharedClass()->setReconnected(false);
}

void cMapBase::RECV_SC_SINGLE_GAME_OVER(const char* body, int length) {
    if (!body || !longEnough(kSingleGameOver, length, static_cast<int>(sizeof(SINGLEGAMEOVERRESULT)))) return;
    SINGLEGAMEOVERRESULT record;
    std::memcpy(&record, body, sizeof(record));
    m_singleGameOverResult = record;
    // Clears the multiplayer record so that rows from an earlier match cannot be taken for this
    // one.
    m_gameOverResult = GAMEOVERRESULT{};
    m_nFinishType = record.FinishType;
    m_bSingleGameWin = record.nClearType != 0;
    INGAME_GAMEOVER_EFFECT(IsBankruptcyMapKind() ? kEffectDelayBankruptcyMs : kEffectDelayMs, this);
}

void cMapBase::RECV_SC_RESULT_PLAYER_EXP_RANKSCORE(const char* body, int length) {
    if (!body || !longEnough(kResultExpRankScore, length, kResultExpRankScoreSize)) return;
    int64_t score = 0;
    int32_t values[6] = {};
    // Copying field by field avoids alignment and padding concerns: the score fills bytes 0 to 7
    // and the six values bytes 8 to 31.
    std::memcpy(&score, body, 8);
    std::memcpy(values, body + 8, sizeof(values));
    ResultPlayerData data;
    data.newRankScore = score;
    cPlayer* me = myPlayer();
    // The old score comes from the local user info, so the result holds both the score before and
    // the new one; without a player it is 0.
    data.oldRankScore = me ? me->GetUserInfo()->weekRankScore : 0;
    // Of the six values, 0 is the experience, 1 the level, 3 goes to the scene with the score, and
    // 5 is the level-up mark; 2 and 4 are not used.
    data.newExp = values[0];
    data.level = values[1];
    data.levelUp = values[5] != 0;
    data.arrived = true;
    m_resultPlayerData = data;
    if (CSceneGame* scene = gameScene()) scene->setPendingScore(score, values[3]);
}

void cMapBase::RECV_SC_MY_STATE_REFRESH() {
    // The flag is set again in both directions: an snsType of 1 or more turns it on, 0 turns it
    // off.
    if (cPlayer* me = myPlayer()) me->setRewardGameFlag(me->GetUserInfo()->snsType >= 1);
}

void cMapBase::RECV_SC_GAME_PLAY_REWARD(const char* body, int length) {
    if (!body || !longEnough(kGamePlayReward, length, 4)) return;
    int32_t value = 0;
    std::memcpy(&value, body, 4);
    // The 4-byte value widens to long long with its sign kept, and the request goes out with a 100
    // ms delay.
    NET_GAME_PLAY_REWARD(kRewardDelayMs, this, value);
}
