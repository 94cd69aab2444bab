// The game-over rows of the match scene written into the friend rankings, for the result
// screen's rank among friends and the observer's result.
#include <algorithm>
#include <cstring>
#include <string>

#include "CSceneGame.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/cUtil.h"
#include "model/cUtilRank.h"

// Writes only my own row and those of known friends. For anyone else the key stays empty and the
// row is skipped.
void CSceneGame::applyGameOverResultRankScore() {
    cGlobal* global = cGlobal::sharedClass();
    cPlayer* me = global->GetMyPlayerInfoInLobby();
    const int64_t myUid = me ? me->GetUserInfo()->userUID : 0;
    for (const SceneGameOverRecord& record : m_gameOver) {
        if (record.userUID == 0) continue;
        // A negative total is raised to zero: -30 with a bonus of 10 gives 0, while 120 with 30
        // gives 150.
        const int64_t score = std::max<int64_t>(0, record.rankScore + record.bonus);
        std::string key;
        if (me && record.userUID == myUid) {
            const USERINFO* user = me->GetUserInfo();
            // The bounded length keeps the read inside the array even when the id fills it without
            // a terminator.
            key.assign(user->snsUID, strnlen(user->snsUID, sizeof user->snsUID));
        } else if (cFriendInfo* f = global->getFriendInfo(record.userUID)) {
            f->setScore(score);
            f->setPopularPoint(static_cast<int>(record.popularPoint));
            // An update time that is already set is kept; only a zero is replaced by the server
            // time.
            if (f->getUpdateDateTime() == 0) f->setUpdateDateTime(global->getServerTime());
            key = f->getUID();
        }
        if (key.empty()) continue;
        _RankSortInfo info;
        info.uid = key;
        info.score = score;
        cUtil::rankingMan.AddScoreInfo(info);
        cUtil::addPopularPointRank(key, record.popularPoint);
    }
}
