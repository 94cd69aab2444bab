// The friend rankings: the three ranking lists of cUtil and the operations that join them with
// the friend records.
#include "cUtilRank.h"

#include <algorithm>
#include <cstring>

#include "ui/CCZqMutableArray.h"
#include "model/Social/cSNSManager.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "cUtil.h"

// These lists are shared by all the ranking functions below, which read them in stored order.
// Adding or updating an entry does not sort, so positions are ranks only after Sort or
// ApplyScoreCache has run.
cUtilRank cUtil::rankingMan;
cUtilRank cUtil::lastWeekRankingMan;
cUtilRank cUtil::popularPointRankingMan;

namespace {
// Empty while there is no lobby player, so callers must not take an empty key for a match. The
// length is bounded by the array size because the field may have no terminator.
std::string ownSocialId() {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!me) return std::string();
    const USERINFO* user = me->GetUserInfo();
    return std::string(user->snsUID, strnlen(user->snsUID, sizeof user->snsUID));
}

bool mutualBookmark(cFriendInfo* f) {
    // The bookmark record is read only after checkBookFriendInfo has confirmed it.
    return f && f->checkBookFriendInfo() &&
           f->peekBookMarkInfo().friendType == eBookmarkFriendType_EachRegistered;
}

// A friend counts when it plays the game as an SNS friend, or its bookmark is mutual.
bool counts(cFriendInfo* f) {
    if (!f) return false;
    if (f->checkSnsFriendInfo() && f->getIsFriend()) return true;
    return f->checkBookFriendInfo() && f->peekBookMarkInfo().friendType == eBookmarkFriendType_EachRegistered;
}

// The SNS friend record of a key, else its mutual bookmark record.
cFriendInfo* rankedFriend(const std::string& uid) {
    cGlobal* global = cGlobal::sharedClass();
    if (cFriendInfo* f = global->getSnsFriendInfo(uid)) return f;
    cFriendInfo* f = global->getBookMarkFriendInfo(uid);
    return mutualBookmark(f) ? f : nullptr;
}
}  // namespace

// The comparison must stay strict: the sort requires that equal elements compare false both ways,
// and this is also what lets ties keep their order.
bool compareRank(const _RankSortInfo& a, const _RankSortInfo& b) {
    return a.score > b.score;
}

bool cUtilRank::admitted(const std::string& uid) {
    cFriendInfo* f = cGlobal::sharedClass()->getFriendInfo(uid);
    // A key without a friend record passes only as the player's own. The empty test is needed
    // because ownSocialId is also empty without a lobby player, and the two would otherwise match.
    if (!f) return !uid.empty() && uid == ownSocialId();
    if (f->getFriendType() == FRIEND_TYPE_BOOKMARK) return mutualBookmark(f);
    return true;
}

// A known key gets its score replaced in place and a new one goes to the end, which keeps keys
// unique. Neither case moves entries into order.
void cUtilRank::AddScoreInfo(const _RankSortInfo& info) {
    if (!admitted(info.uid)) return;
    for (_RankSortInfo& e : m_list)
        if (e.uid == info.uid) {
            e.score = info.score;
            return;
        }
    m_list.push_back(info);
}

// Only keys not yet in the ranking list wait in the cache; a listed key gets its new score at
// once. The cache itself is not searched, so one key can be queued twice.
void cUtilRank::AddScoreInfoCache(const _RankSortInfo& info) {
    if (!admitted(info.uid)) return;
    for (_RankSortInfo& e : m_list)
        if (e.uid == info.uid) {
            e.score = info.score;
            return;
        }
    m_cache.push_back(info);
}

void cUtilRank::ApplyScoreCache() {
    std::vector<_RankSortInfo> cache;
    // Swapping empties the pending cache before the replay. Each entry then passes admission
    // again, and a key queued twice ends as one entry with the later score, since AddScoreInfo
    // updates the first.
    cache.swap(m_cache);
    for (const _RankSortInfo& e : cache) AddScoreInfo(e);
    Sort();
}

void cUtilRank::Sort() {
    if (m_list.empty()) return;
    std::stable_sort(m_list.begin(), m_list.end(), compareRank);
}

int cUtilRank::GetRankScore(const std::string& uid) const {
    // With sorted scores 90, 40 and -1 the ranks are 1, 2 and -1: a negative score marks an entry
    // that is listed but unranked.
    for (size_t i = 0; i < m_list.size(); ++i)
        if (m_list[i].uid == uid) return m_list[i].score < 0 ? -1 : static_cast<int>(i) + 1;
    return -1;
}

_RankSortInfo cUtilRank::GetRankSortInfo(const std::string& uid) const {
    for (const _RankSortInfo& e : m_list)
        if (e.uid == uid) return e;
    // An absent key gives score 0 and an empty uid, so the uid is what tells it from a real score
    // of 0.
    return _RankSortInfo();
}

// Changes an existing entry only: an absent key is ignored, admission is not asked, and the order
// stays until the next Sort.
void cUtilRank::UpdateRankScoreMyInfo(const _RankSortInfo& info) {
    for (_RankSortInfo& e : m_list)
        if (e.uid == info.uid) {
            e.score = info.score;
            return;
        }
}

// --- cUtil's ranking operations ---

int cUtil::GetRank(const std::string& uid, bool lastWeek) {
    return (lastWeek ? lastWeekRankingMan : rankingMan).GetRankScore(uid);
}

int cUtil::getPopularPointRank(const std::string& uid) {
    return popularPointRankingMan.GetRankScore(uid);
}

void cUtil::addPopularPointRank(const std::string& uid, int64_t points) {
    _RankSortInfo info;
    info.uid = uid;
    // Anything below 1 is stored as -1, so GetRankScore reports no rank for it and a sort puts it
    // behind every positive score.
    info.score = points < 1 ? -1 : points;
    popularPointRankingMan.AddScoreInfo(info);
}

// Appends to the array in two passes: ranked friends in the list's stored order, then the
// remaining friends of the SNS map. The array is not emptied first, and the ranking list is not
// sorted here.
void cUtil::SortRankList(CCZqMutableArray<cFriendInfo*>* array, bool lastWeek) {
    if (!array) return;
    std::vector<std::string> taken;
    for (const _RankSortInfo& e : (lastWeek ? lastWeekRankingMan : rankingMan).getList()) {
        cFriendInfo* f = rankedFriend(e.uid);
        if (!f) continue;
        bool take = lastWeek ? f->getPlayLastWeek() : (f->getUpdateDateTime() != 0 || f->getQuiescence());
        // A friend skipped here in the current ranking can still be appended by the second pass,
        // behind the ranked ones. For last week, the same play test in that pass keeps it out.
        if (!take) continue;
        array->addObject(f);
        taken.push_back(e.uid);
    }
    cSNSManager* sns = cSNSManager::getInstance();
    if (!sns) return;
    for (const auto& e : *sns->getFriendMap()) {
        cFriendInfo* f = e.second;
        if (!counts(f)) continue;
        if (lastWeek && !f->getPlayLastWeek()) continue;
        if (std::find(taken.begin(), taken.end(), f->getUID()) != taken.end()) continue;
        array->addObject(f);
    }
}

void cUtil::getPopularPointRankFriendList(CCZqMutableArray<cFriendInfo*>* array) {
    if (!array) return;
    // Four buckets put friends with points first, then those with an update time, then the
    // quiescent ones, then the rest. Each bucket keeps the order of the ranking list.
    std::vector<cFriendInfo*> groups[4];
    std::vector<std::string> listed;
    for (const _RankSortInfo& e : popularPointRankingMan.getList()) {
        cFriendInfo* f = cGlobal::sharedClass()->getFriendInfo(e.uid);
        if (!f) continue;
        // Remembered so that the pass over the friend map does not add the same friend again.
        listed.push_back(e.uid);
        int group = f->getPopularPoint() >= 1     ? 0
                    : f->getUpdateDateTime() != 0 ? 1
                    : f->getQuiescence()          ? 2
                                                  : 3;
        groups[group].push_back(f);
    }
    for (const auto& group : groups)
        for (cFriendInfo* f : group) array->addObject(f);
    cSNSManager* sns = cSNSManager::getInstance();
    if (!sns) return;
    for (const auto& e : *sns->getFriendMap()) {
        cFriendInfo* f = e.second;
        if (!counts(f)) continue;
        if (std::find(listed.begin(), listed.end(), f->getUID()) != listed.end()) continue;
        array->addObject(f);
    }
}

void cUtil::getScoreRankFriendObserveGameList(CCZqMutableArray<cFriendInfo*>* array) {
    if (!array) return;
    CCZqMutableArray<cFriendInfo*> ranked;
    // Ranks into a temporary array first, so the result keeps ranking order after filtering.
    // Observed games are looked up by getUserUID, not by the getUID key that the rankings use.
    SortRankList(&ranked, false);
    for (cFriendInfo* f : ranked.data())
        if (cGlobal::sharedClass()->getObserveGameInfo(f->getUserUID())) array->addObject(f);
}

// Answers the key of the friend directly below the player by score: with own score 50 and friends
// at 80 and 30, the order is 80, 50, 30 and the friend at 30 is returned. The result is empty when
// nobody is below. It builds its own list and does not touch the shared rankings.
std::string cUtil::GetJuniorFriendUID() {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    cSNSManager* sns = cSNSManager::getInstance();
    if (!me || !sns) return std::string();
    std::vector<_RankSortInfo> list;
    _RankSortInfo own;
    own.uid = ownSocialId();
    own.score = me->GetUserInfo()->weekRankScore;
    list.push_back(own);
    for (const auto& e : *sns->getFriendMap()) {
        cFriendInfo* f = e.second;
        // Stricter than counts(): a friend known only through a mutual bookmark is left out here.
        if (!f || !f->checkSnsFriendInfo() || !f->getIsFriend()) continue;
        _RankSortInfo info;
        info.uid = f->getUID();
        info.score = f->getScore();
        list.push_back(info);
    }
    // The exchange sort of the account model: each position against every later one.
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j)
            if (list[j].score > list[i].score) std::swap(list[i], list[j]);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].uid == own.uid) return i + 1 < list.size() ? list[i + 1].uid : std::string();
    return std::string();
}
