// The client state's operations on the friend records of the SNS manager's friend map: lookups,
// counts, login states, invite timers, the merge of a fresh SNS friend list, the registration
// notices and the weekly rankings.
#include <cstdlib>
#include <cstring>

#include "model/Family/cFamilyMemberInfo.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMutableArray.h"
#include "model/Social/cSNSManager.h"
#include "shell/cSceneNavigator.h"
#include "CountedMaps.h"
#include "cAccountHost.h"
#include "cAllRankInfo.h"
#include "cFriendInfo.h"
#include "cGlobal.h"
#include "cInventory.h"
#include "cPlayer.h"
#include "cRequestSender.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "model/cUtilRank.h"

namespace {
constexpr int kMaxAddMeBookmarks = 59;
constexpr int kDefaultRankRewardMinPlayer = 11;
constexpr int kRankRewardRows = 4;
constexpr int kNoRewardBox = 10;

// Null when the SNS manager or its map does not exist yet; helpers in this file that go through it
// treat that as having no friends.
cSNSManager::FriendMap* friendMap() {
    cSNSManager* sns = cSNSManager::getInstance();
    return sns ? sns->getFriendMap() : nullptr;
}

// Calls fn for each record in key order until the first null value.
template <class Fn>
void eachFriend(Fn fn) {
    cSNSManager::FriendMap* friends = friendMap();
    if (!friends) return;
    for (const auto& e : *friends) {
        // A false result from fn ends the walk early, which the uid lookup uses to stop at its
        // match. fn must not erase records, since the loop is iterating the same map.
        if (!e.second) return;
        if (!fn(e.second)) return;
    }
}

int32_t bookmarkType(cFriendInfo* f) {
    return f->peekBookMarkInfo().friendType;
}

std::string ownSocialId(const cPlayer* me) {
    const USERINFO* user = me->GetUserInfo();
    // The length is bounded by the field, so an id that fills the whole array without a terminator
    // is still read correctly.
    return std::string(user->snsUID, strnlen(user->snsUID, sizeof user->snsUID));
}

// A name from a server message goes into a text-table text: the text is the format, the name
// only an argument.
std::string formatted(const char* key, const char* a, const char* b = nullptr) {
    std::string format = cStringTable::sharedClass()->getText(key).str();
    std::string out;
    // The format argument string has to match the number of names passed, "s" or "ss". If
    // formatting fails, the unformatted text is returned, so the notice still shows something.
    if (b ? SafeFormat::format(out, format.c_str(), "ss", a ? a : "", b)
          : SafeFormat::format(out, format.c_str(), "s", a ? a : ""))
        return out;
    return format;
}

// Stores a registration notice that arrives while a game is loading instead of opening a box. The
// index records which one it was: 1 from procEachRegistered, 2 from procRegisteredSomeone, 3 from
// ImRegistered. A second notice replaces the first.
void emFriendAlertSet(cGlobal* global, const char* name, int index) {
    global->setAddFriendNickName(ZqString(name ? name : ""));
    global->setAddFriendAlertIndex(static_cast<emFriendAlert>(index));
}
}  // namespace

// --- lookups ---

cFriendInfo* cGlobal::getFriendInfo(int64_t uid) const {
    cFriendInfo* found = nullptr;
    eachFriend([&](cFriendInfo* f) {
        if (f->getUserUID() != uid) return true;
        found = f;
        return false;
    });
    return found;
}

cFriendInfo* cGlobal::getFriendInfo(const std::string& key) const {
    cSNSManager::FriendMap* friends = friendMap();
    if (!friends) return nullptr;
    // A direct key lookup, so unlike the uid scan it also reaches records placed after a null
    // value.
    auto it = friends->find(key);
    return it == friends->end() ? nullptr : it->second;
}

cFriendInfo* cGlobal::getSnsFriendInfo(int64_t uid) const {
    cFriendInfo* f = getFriendInfo(uid);
    return f && f->checkSnsFriendInfo() ? f : nullptr;
}

cFriendInfo* cGlobal::getSnsFriendInfo(const std::string& key) const {
    cFriendInfo* f = getFriendInfo(key);
    return f && f->checkSnsFriendInfo() ? f : nullptr;
}

cFriendInfo* cGlobal::getBookMarkFriendInfo(int64_t uid) const {
    cFriendInfo* f = getFriendInfo(uid);
    return f && f->checkBookFriendInfo() ? f : nullptr;
}

cFriendInfo* cGlobal::getBookMarkFriendInfo(const std::string& key) const {
    cFriendInfo* f = getFriendInfo(key);
    return f && f->checkBookFriendInfo() ? f : nullptr;
}

cFriendInfo* cGlobal::GetJuniorFriend() const {
    return getFriendInfo(cUtil::GetJuniorFriendUID());
}

// Reduces the friend type to 0, 1, 2 or 3; an unknown uid or any other type gives 0.
int cGlobal::getInviteFriendType(int64_t uid) const {
    cFriendInfo* f = getFriendInfo(uid);
    if (!f) return 0;
    int type = f->getFriendType();
    if (type == 2 || type == 3) return type;
    return type == 1 ? 1 : 0;
}

bool cGlobal::isShowFriendPicture(int64_t uid, int kind) const {
    cPlayer* me = GetMyPlayerInfoInLobby();
    // The player's own picture is shown whatever the setting. After that, kind 0 shows everyone, 1
    // anyone in the friend map, 2 bookmarked friends only, and any other kind nobody.
    if (me && me->GetUserInfo()->userUID == uid) return true;
    if (kind == 0) return true;
    if (kind == 1) return getFriendInfo(uid) != nullptr;
    if (kind == 2) return getBookMarkFriendInfo(uid) != nullptr;
    return false;
}

bool cGlobal::isShowFriendPicture(const char* key, int kind) const {
    std::string k = key ? key : "";
    cPlayer* me = GetMyPlayerInfoInLobby();
    if (me && ownSocialId(me) == k) return true;
    if (kind == 0) return true;
    if (kind == 1) return getFriendInfo(k) != nullptr;
    if (kind == 2) return getBookMarkFriendInfo(k) != nullptr;
    return false;
}

void cGlobal::procUpdateBookMarkInfo(const BookMarkFriendInfo& info) {
    // Only a record that is already a bookmark friend is updated; information about anyone else is
    // dropped rather than added.
    if (cFriendInfo* f = getBookMarkFriendInfo(static_cast<int64_t>(info.friendUserUID)))
        f->setBookMarkInfo(info);
}

cFriendInfo* cGlobal::GetRandomFriendInfo() const {
    std::vector<cFriendInfo*> candidates;
    eachFriend([&](cFriendInfo* f) {
        // Candidates are friends not yet using the app, who accept messages and whose invite timer
        // has run out, so the same person is not suggested again while waiting.
        if (!f->getIsFriend() && f->getMessageBlocked() == 0 && f->getUpdateInvitingTime() <= 0.0f)
            candidates.push_back(f);
        return true;
    });
    // The early return also keeps the modulo below from dividing by zero.
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<size_t>(lrand48()) % candidates.size()];
}

// --- counts ---

int cGlobal::GetAppFriendCount() const {
    int n = 0;
    eachFriend([&](cFriendInfo* f) {
        if (f->getIsFriend()) ++n;
        return true;
    });
    return n;
}

int cGlobal::GetAppFriendLastWeekRankCount() const {
    int n = 0;
    eachFriend([&](cFriendInfo* f) {
        if (f->getIsFriend() && f->getPlayLastWeek()) ++n;
        return true;
    });
    return n;
}

int cGlobal::GetAppFriendRankCount() const {
    CCZqMutableArray<cFriendInfo*> ranked;
    // Counts from the sorted ranking list for the current week instead of walking the friend map,
    // and leaves out friends whose score is 0.
    cUtil::SortRankList(&ranked, false);
    int n = 0;
    for (cFriendInfo* f : ranked.data()) {
        if (!f) break;
        if (f->getIsFriend() && f->getScore() != 0) ++n;
    }
    return n;
}

int cGlobal::getMyBookMarkFriendCount() const {
    int n = 0;
    eachFriend([&](cFriendInfo* f) {
        int32_t type = bookmarkType(f);
        // Bookmark types 2 to 4 count as the player's own; getAddMeBookMarkFriendCount counts the
        // records of the RegisteredSomeone type separately.
        if (f->checkBookFriendInfo() && type >= 2 && type <= 4) ++n;
        return true;
    });
    return n;
}

int cGlobal::getAddMeBookMarkFriendCount() const {
    int n = 0;
    eachFriend([&](cFriendInfo* f) {
        if (f->checkBookFriendInfo() && bookmarkType(f) == eBookmarkFriendType_RegisteredSomeone) ++n;
        return true;
    });
    return n;
}

// --- login state and timers ---

void cGlobal::updateLoginFriendInfo(int count, const LOGIN_INFO* list) {
    // A null list or a count of zero skips the loop, but the screens below are still refreshed.
    for (int i = 0; list && i < count; ++i) {
        LOGIN_INFO entry;
        // Copying the entry into a local lets its fields be read from aligned storage wherever the
        // list lies.
        std::memcpy(&entry, &list[i], sizeof entry);
        if (cFriendInfo* f = getFriendInfo(static_cast<int64_t>(entry.userUID)))
            f->setIsLogin(entry.bLogin != 0);
    }
    cAccountHost& screens = cAccountHost::get();
    SCENE current = cSceneNavigator::get().getCurSceneID();
    if (current == SCENE_ROOM) {
        screens.UpdateFriendList();
        return;
    }
    if (current != SCENE_LOBBY) return;
    screens.UpdateGameInviteState();
    // A friend whose details were asked for is queried only now, after the loop has updated the
    // login states. Clearing the pointer makes the request go out once per choice.
    if (cFriendInfo* detail = getFriendInfoForUserDetail()) {
        cRequestSender::get().SendCS_ASK_FRIEND_INFO(detail->getDBConnectID(), detail->getUserUID());
        setFriendInfoForUserDetail(nullptr);
    }
}

void cGlobal::ClearFriendInfoLogin() {
    eachFriend([](cFriendInfo* f) {
        f->setIsLogin(false);
        return true;
    });
}

void cGlobal::ClearBookMarkFriendInfoLogin() {
    eachFriend([](cFriendInfo* f) {
        if (f->checkBookFriendInfo()) f->setIsLogin(false);
        return true;
    });
}

void cGlobal::ResetFriendInviteTime() {
    eachFriend([](cFriendInfo* f) {
        f->setUpdateInvitingTime(0.0f);
        return true;
    });
}

void cGlobal::UpdateFriendTime(float dt) {
    cSNSManager* sns = cSNSManager::getInstance();
    // Merging a waiting friend list first means its new records are already in the map when the
    // timers are stepped.
    if (sns && sns->getIsPendingFriendMap()) RefreshSNSUserinfo();
    eachFriend([dt](cFriendInfo* f) {
        // A timer may end slightly below zero, as 0.010 minus 0.016 gives -0.006, and is then left
        // alone. Code that reads it must therefore test for <= 0, as GetRandomFriendInfo does, not
        // for exactly 0.
        if (f->getUpdateInvitingTime() > 0.0f) f->setUpdateInvitingTime(f->getUpdateInvitingTime() - dt);
        if (f->getUpdateAppInvitingTime() > 0.0f)
            f->setUpdateAppInvitingTime(f->getUpdateAppInvitingTime() - dt);
        return true;
    });
    cAccountHost& screens = cAccountHost::get();
    if (auto* members = screens.getFamilyMemberList())
        for (auto& e : *members)
            if (e.second.getInviteRemainTime() > 0.0f) e.second.updateInvitingTime(dt);
    screens.updateBluetoothInvitingTime(dt);
}

// Merges the pending SNS list into the live map: new users are added, known ones get a fresh name,
// picture and block state, and then untyped records absent from the new list are muted. Existing
// record objects are kept, so pointers to them held elsewhere stay valid.
void cGlobal::RefreshSNSUserinfo() {
    cSNSManager* sns = cSNSManager::getInstance();
    if (!sns) return;
    cSNSManager::FriendMap* pending = sns->getPendingFriendMap();
    if (!pending) {
        sns->setPendingFriendMap(nullptr);  // only the flag was left
        return;
    }
    cSNSManager::FriendMap* friends = sns->getFriendMap();
    for (const auto& e : *pending) {
        cFriendInfo* user = e.second;
        if (!user) break;
        auto it = friends->find(e.first);
        if (it == friends->end()) {
            // The live map needs its own reference, because the pending table gives up its own at
            // the end of this method.
            user->retain();
            friends->emplace(e.first, user);
            continue;
        }
        cFriendInfo* existing = it->second;
        if (!existing) continue;
        // The SNS bit is added to whatever type the record has, so a bookmark stays a bookmark. A
        // record with no type keeps none.
        if (existing->getFriendType() != FRIEND_TYPE_NONE)
            existing->setFriendType(static_cast<emFRIEND_TYPE>(existing->getFriendType() | FRIEND_TYPE_SNS));
        existing->setName(user->getName());
        existing->setPicture(user->getPicture());
        existing->setMessageBlocked(user->getMessageBlocked());
    }
    for (const auto& e : *friends) {
        cFriendInfo* f = e.second;
        // Records that have a type are passed over even if the new list lacks them. The others
        // stay in the map but are blocked from messages and have their login state hidden.
        if (!f || f->getFriendType() != FRIEND_TYPE_NONE || pending->count(f->getUID())) continue;
        f->setMessageBlocked(1);
        f->setHideLoginInfo(true);
        f->setSPBlocked(true);
    }
    // Releases the pending users and the table.
    sns->setPendingFriendMap(nullptr);
}

// --- registration notices ---

void cGlobal::procEachRegistered(const char* name, int64_t) {
    if (cSceneNavigator::get().getCurSceneID() == SCENE_INGAMELOADING) {
        emFriendAlertSet(this, name, 1);
        return;
    }
    cAccountHost::get().ShowBookMarkNoticeBox(formatted("s3104", name).c_str());
}

void cGlobal::ImRegistered(const char* name) {
    if (cSceneNavigator::get().getCurSceneID() == SCENE_INGAMELOADING) {
        emFriendAlertSet(this, name, 3);
        return;
    }
    cAccountHost::get().ShowBookMarkNoticeBox(formatted("s2916", name).c_str());
}

// The notice names both the sender and the player, so without a lobby player nothing happens, not
// even the trimming at the end.
void cGlobal::procRegisteredSomeone(const char* name) {
    cPlayer* me = GetMyPlayerInfoInLobby();
    if (!me) return;
    if (cSceneNavigator::get().getCurSceneID() == SCENE_INGAMELOADING) {
        emFriendAlertSet(this, name, 2);
    } else {
        const USERINFO* user = me->GetUserInfo();
        std::string own(user->NickName, strnlen(user->NickName, sizeof user->NickName));
        cAccountHost::get().ShowBookMarkNoticeBox(formatted("s2917", name, own.c_str()).c_str());
    }
    // Keeps at most 59 such bookmarks by dropping one per notice: a count of 60 triggers a removal
    // and leaves 59, while 59 is left as it is.
    if (getAddMeBookMarkFriendCount() > kMaxAddMeBookmarks) removeLastAddMeBookMark();
}

// Finds the RegisteredSomeone bookmark with the smallest registration date and removes its record
// from the map. With dates 30, 10 and 10, the third goes.
void cGlobal::removeLastAddMeBookMark() {
    cSNSManager::FriendMap* friends = friendMap();
    if (!friends) return;
    auto oldest = friends->end();
    int64_t oldestDate = 0;
    for (auto it = friends->begin(); it != friends->end(); ++it) {
        cFriendInfo* f = it->second;
        if (!f) break;
        if (!f->checkBookFriendInfo() || bookmarkType(f) != eBookmarkFriendType_RegisteredSomeone) continue;
        int64_t date = f->peekBookMarkInfo().regDate;
        // On equal dates the one met later goes.
        if (oldest == friends->end() || date <= oldestDate) {
            oldest = it;
            oldestDate = date;
        }
    }
    if (oldest == friends->end()) return;
    // The pointer is taken before the erase, which invalidates the iterator. Releasing last means
    // the map never holds a record that may already be destroyed.
    cFriendInfo* f = oldest->second;
    friends->erase(oldest);
    f->release();
}

// --- rankings ---

void cGlobal::RenewWeek() {
    cUtil::rankingMan.Clear();
    cUtil::lastWeekRankingMan.Clear();
    cUtil::popularPointRankingMan.Clear();
    eachFriend([](cFriendInfo* f) {
        if (!f->getIsFriend()) return true;
        // A nonzero update time is the sign that the friend played this week; without it the
        // friend gets no entry in last week's ranking, whatever the score says.
        if (f->getUpdateDateTime() != 0) {
            f->setPlayLastWeek(true);
            f->setLastWeekScore(f->getScore());
            _RankSortInfo info;
            info.score = f->getScore();
            info.uid = f->getUID();
            cUtil::lastWeekRankingMan.AddScoreInfoCache(info);
        } else {
            f->setPlayLastWeek(false);
            f->setLastWeekScore(0);
        }
        f->setScore(0);
        f->setUpdateDateTime(0);
        f->setLastWeekRank(0);
        f->setPopularPoint(0);
        return true;
    });
    cPlayer* me = GetMyPlayerInfoInLobby();
    if (me) {
        USERINFO* user = me->GetUserInfo();
        // The same rule for the player, who is not in the friend map and is added under the social
        // id.
        if (m_MyUpdateDateTime != 0) {
            setMyPlayLastWeek(true);
            int64_t score = user->weekRankScore;
            setMyLastWeekRankScore(score);
            _RankSortInfo info;
            info.score = score;
            info.uid = ownSocialId(me);
            cUtil::lastWeekRankingMan.AddScoreInfoCache(info);
            // Without a positive score the player has no place in the overall ranking: rank 0 of
            // 1. Otherwise the current overall rank and total are carried over.
            if (score <= 0) {
                setMyLastWeekAllRank(0);
                setMyLastWeekAllRankTotalUser(1);
            } else {
                setMyLastWeekAllRank(m_MyCurrentAllRank);
                setMyLastWeekAllRankTotalUser(m_MyCurrentAllRankTotalUser);
            }
        } else {
            setMyPlayLastWeek(false);
            setMyLastWeekRankScore(0);
        }
        // Must come after the test above, which reads this time to decide whether the player took
        // part.
        setMyUpdateDateTime(0);
        setMywinNum(0);
        setMyloseNum(0);
        setMyTeamWinNum(0);
        setMyTeamLoseNum(0);
        setMycurrentWeekScore(0);
        setMycurrentWeekScore2(0);
        user->weekRankScore = 0;
        user->stGamePlay.WeeklyPopularPoint = 0;
        for (auto& e : m_observeGames) e.second.i64WeeklyPopularPoint = 0;
    }
}

// Overwrites the real scores of app friends and the player with random ones from 0 to 999998,
// marks everyone as having played, and then runs the normal week change.
void cGlobal::TestRenewWeek() {
    eachFriend([](cFriendInfo* f) {
        if (!f->getIsFriend()) return true;
        f->setScore(lrand48() % 999999);
        f->setUpdateDateTime(1);
        return true;
    });
    if (cPlayer* me = GetMyPlayerInfoInLobby()) {
        me->GetUserInfo()->weekRankScore = lrand48() % 999999;
        setMyUpdateDateTime(1);
    }
    RenewWeek();
}

int cGlobal::GetRankRewardMinPlayer() const {
    RondelItemManager* items = getRondelItemManager();
    const RANK_REWARD_INFO* row = items ? items->GetRankRewardInfo(0) : nullptr;
    // The minimum comes from the first reward row; if that is not loaded, 11 players are required.
    return row ? row->minFriend : kDefaultRankRewardMinPlayer;
}

// Works out the reward box for the player's rank among friends. minRank and rate describe the rule
// that applied: a rank limit with rate 0, or minRank -1 with a percentage. A boxType of -1 means
// no box was set.
void cGlobal::GetRankRange(int& minRank, int& rate, int& boxType, bool lastWeek) const {
    // The friend counts leave the player out, so one is added if the player took part in that
    // week.
    int players = lastWeek ? GetAppFriendLastWeekRankCount() + (m_MyPlayLastWeek ? 1 : 0)
                           : GetAppFriendRankCount() + (m_MyUpdateDateTime != 0 ? 1 : 0);
    cSNSManager* sns = cSNSManager::getInstance();
    int myRank = cUtil::GetRank(sns ? sns->getPID() : std::string(), lastWeek);
    minRank = 0;
    rate = 0;
    boxType = -1;
    if (players < GetRankRewardMinPlayer()) {
        if (m_MyPlayLastWeek && m_MyLastWeekRankScore > 0) boxType = kNoRewardBox;
        return;
    }
    RondelItemManager* items = getRondelItemManager();
    for (int i = 0; items && i < kRankRewardRows; ++i) {
        const RANK_REWARD_INFO* row = items->GetRankRewardInfo(i);
        if (!row) continue;
        int32_t minFriend = row->minFriend;
        int32_t maxFriend = row->maxFriend;
        int32_t rowRate = row->minRewardRank_Rate;
        // The first matching row wins, so row order matters. A row with a rate needs only enough
        // players and ignores maxFriend; a row without one also needs maxFriend to cover the
        // player count, so -1 there never matches.
        if (players < minFriend || !((maxFriend != -1 && maxFriend >= players) || rowRate > 0)) continue;
        if (rowRate > 0) {
            minRank = -1;
            rate = rowRate;
            // The rank as a percentage of all players: with a rate of 20, rank 3 of 20 is 15 and
            // earns the box, while rank 5 is 25 and does not. That early return also skips the
            // first-place check below.
            double percent = static_cast<double>(myRank) / static_cast<double>(players) * 100.0;
            if (percent > static_cast<double>(rowRate)) {
                boxType = kNoRewardBox;
                return;
            }
            boxType = row->boxType_Other;
        } else {
            minRank = row->minRewardRank;
            // With a minRewardRank of 3, ranks 1 to 3 get the box, and rank 4 leaves boxType at
            // -1.
            if (row->minRewardRank >= myRank) boxType = row->boxType_Other;
        }
        // First place replaces the box chosen above, so this has to stay after both branches.
        if (myRank == 1) boxType = row->boxType_First;
        return;
    }
    // Reached when no row fits the player count or the item tables are not available.
    boxType = kNoRewardBox;
}

cAllRankInfo* cGlobal::GetAllRankInfo(int64_t uid) const {
    return countedmap::findIn(m_allRankData, uid);
}

void cGlobal::DeleteAllRankInfo(int64_t uid) {
    countedmap::releaseEntry(m_allRankData, uid);
}

void cGlobal::SetRPPointToFont(CCZqFont* font, const USERINFO& info) const {
    if (!font) return;
    // The text is made from the weekly rank score, which RenewWeek sets back to 0 for the player.
    int64_t score = info.weekRankScore;
    font->setText(cUtil::NumToMoney(score, -1, "_").c_str());
}
