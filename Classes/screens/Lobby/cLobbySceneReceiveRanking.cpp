// The lobby's messages about ranking, scores and game history: the friends' and the own score
// records, the all-user ranking pages, the new week, last week's rewards, the auto-play result
// and the played games. Every record is read whole first; a short body or a count the body
// cannot hold drops the message. The setters take references: packed fields reach them as
// copies (+field).
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "client/cNet.h"
#include "wire/AnswerReaders.h"
#include "wire/NetProtocol.h"
#include "screens/Platform/PellaxManager.h"
#include "screens/Family/cFamilyManager.h"
#include "LobbyMessageReader.h"
#include "LobbyScoreRecords.h"
#include "cLobbyScene.h"
#include "screens/Mail/cMailBoxPopup.h"
#include "screens/Ranking/RankRewardLines.h"
#include "screens/Ranking/RankRewardRecords.h"
#include "screens/Ranking/cLastWeekAllRank.h"
#include "screens/Ranking/cLastWeekRank.h"
#include "screens/Reconnect/cReConnectScene.h"
#include "screens/Shop/cCubeScene.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/CountedMaps.h"
#include "model/Account/cAllRankInfo.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGameResultHistoryInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/GlobalTags.h"
#include "model/PopupOrders.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"
#include "model/cUtilRank.h"
#include "engine/Log.h"

#pragma pack(push, 1)
// Wire image of the own score record, packed so that the offsets match the message. The three
// option bytes push famID to offset 103, so the fields after them are unaligned. The unused
// members only keep the later ones in place and must not be removed.
struct USER_SCORE {
    int64_t unused0;
    int64_t currentScore;
    int64_t LastWeekScore;
    int64_t updateDateTime;
    int64_t lastWeekRewardMarker;
    int32_t playLastWeek;
    int32_t unused44;
    int32_t winNum;
    int32_t loseNum;
    int32_t teamWinNum;
    int32_t teamLoseNum;
    int32_t currentAllRank;
    int32_t totUserThisWeek;
    int32_t rankLastWeek;
    int32_t totUserLastWeek;
    int32_t rankrewardible;
    int64_t currentWeekScore;
    int64_t currentWeekScore2;
    uint8_t OPTION[3];
    int64_t famID;
    int64_t CurrentFamilyScore;
    int32_t rankFamily;
};

// One row of the all-user ranking. The 65-byte name puts rank at offset 89, and the 8 raw bytes at
// the end must stay, since rows follow each other without a gap.
struct ALL_RANK_ENTRY {
    int64_t userUID;
    int32_t DBConnectID;
    int32_t itemInfoUID;
    int32_t itemGrade;
    int32_t skinInfoUID;
    char name[65];
    int32_t rank;
    int64_t score;
    int32_t lastWeekRank;
    int32_t nation;
    int64_t famID;
    uint8_t raw[8];
};

// Partner list to the friend scores: entry i here belongs to score i, matched by position and not
// by userUID.
struct LAST_WEEK_RANK_ENTRY {
    int64_t userUID;
    int32_t lastWeekRank;
};
#pragma pack(pop)
// These checks tie the structs to the wire. In USER_SCORE, five 8-byte and eleven 4-byte fields
// make 84 bytes, two scores bring it to 100, and the options and family fields to 123.
static_assert(sizeof(USER_SCORE) == 123, "USER_SCORE is 123 bytes");
static_assert(offsetof(USER_SCORE, rankrewardible) == 80 && offsetof(USER_SCORE, OPTION) == 100, "USER_SCORE");
static_assert(sizeof(ALL_RANK_ENTRY) == 125, "the all-user rank entry is 125 bytes");
static_assert(offsetof(ALL_RANK_ENTRY, rank) == 89 && offsetof(ALL_RANK_ENTRY, famID) == 109, "rank entry");
static_assert(sizeof(LAST_WEEK_RANK_ENTRY) == 12, "the last week's rank entry is 12 bytes");

namespace {

constexpr int kHistoryCap = 30;
// Games with this seed type are kept out of the game history, both in the full list and when a
// single game arrives.
constexpr int kChampionSeed = 6;
constexpr int kBookMarkOnly = 4;
constexpr int kRankRewardSize = 21;
// A result byte, two 4-byte fields, an 8-byte value and two 4-byte item ids: 1 + 8 + 8 + 8 = 25.
constexpr int kAllRankRewardSize = 25;
// Length of the block before the matching class. Not all of it is used, but it has to be read
// whole so that the next field starts at offset 72.
constexpr int kScoreAfterGameSize = 72;

SCENE currentScene() { return cSceneManager::sharedClass()->getCurSceneID(); }
bool inLobby() { return currentScene() == SCENE_LOBBY; }

std::string ownSocialId() {
    cSNSManager* sns = cSNSManager::getInstance();
    return sns ? sns->getPID() : std::string();
}

// Asks for the login flag as well as the lobby player; callers must expect null and skip the own
// record then.
USERINFO* ownRecord() {
    cGlobal* g = cGlobal::sharedClass();
    if (!g->getIsLogin()) return nullptr;
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    return me ? me->GetUserInfo() : nullptr;
}

cFriendInfo* snsFriend(const std::string& key) {
    cSNSManager* sns = cSNSManager::getInstance();
    if (!sns) return nullptr;
    return cLobbyScene::MapGet(*sns->getFriendMap(), key);
}

// Puts a score into the manager's cache only. For the friend ranking, RecvFriendScores later calls
// ApplyScoreCache once the last awaited list has come in.
void cacheScore(cUtilRank& manager, int64_t score, const std::string& key) {
    _RankSortInfo info;
    info.score = score;
    info.uid = key;
    manager.AddScoreInfoCache(info);
}

}  // namespace

void cLobbyScene::RecvRankReward(char* data, int length) {
    LobbyMessageReader r(data, length);
    RANK_REWARD_RECORD record{};
    r.bytes(record.bytes, kRankRewardSize);
    // A zero first byte means there is no reward to store, and the record kept so far stays.
    if (!r.ok() || record.bytes[0] == 0) return;
    cGlobal::sharedClass()->setRankRewardRecord(record);
    UpdateRankingRewardButton();
}

void cLobbyScene::RecvAllRankReward(char* data, int length) {
    LobbyMessageReader r(data, length);
    // Points to the record's bytes, so nothing may be read through it until ok() has confirmed
    // that the body was long enough.
    const char* record = r.bytes(kAllRankRewardSize);
    const int32_t total = r.take<int32_t>();
    if (!r.ok()) return;
    // A non-zero result byte switches the reward flag off. The fields below are stored whatever
    // this byte says.
    if (record[0] != 0) cGlobal::sharedClass()->setMyAllRankReward(false);
    // After the leading result byte the fields sit at offsets 1, 5, 9, 17 and 21. Copying them out
    // avoids reading integers at unaligned addresses.
    auto field32 = [record](int at) {
        int32_t v = 0;
        std::memcpy(&v, record + at, sizeof v);
        return v;
    };
    int64_t value = 0;
    std::memcpy(&value, record + 9, sizeof value);
    setAllRankPlayRank(field32(1));
    setAllRankPlayTotalUser(total);
    setAllRankCurrencyType(field32(5));
    setAllRankCurrencyValue(value);
    setAllRankItemUID1(field32(17));
    setAllRankItemUID2(field32(21));
    UpdateRankingRewardButton();
}

// Fills the ranking list with one page. A first page replaces the list; in add mode the page joins
// the existing list, and its rows are also collected in a second map.
void cLobbyScene::RecvAllRankPage(char* data, int length) {
    LobbyMessageReader r(data, length);
    const int32_t n = r.take<int32_t>();
    // Checked before either map is touched, so a page whose count does not fit leaves the shown
    // list as it was.
    if (!r.ok() || !r.fits(n, sizeof(ALL_RANK_ENTRY))) {
        engine::log("lobby: all-user ranking page of %d entries does not fit its body", n);
        return;
    }
    cGlobal* g = cGlobal::sharedClass();
    auto* all = g->getAllRankData();
    auto* added = g->getAllRankAddData();
    const bool add = getCheckAllRankListADD();
    if (!add) countedmap::releaseMap(*all);
    // The second map describes the current page only and is emptied on each page, in add mode or
    // not.
    countedmap::releaseMap(*added);
    // Without a lobby player -1 stands in for the own id when the rows are compared below.
    const int64_t own = g->GetMyPlayerInfoInLobby() ? g->GetMyPlayerInfoInLobby()->GetUserInfo()->userUID : -1;
    for (int i = 0; i < n; ++i) {
        const auto entry = r.take<ALL_RANK_ENTRY>();
        if (!r.ok()) return;
        bool created = false;
        // A user already in the list gets his existing entry back, which is then overwritten, so a
        // repeated userUID updates a row instead of adding a second one.
        cAllRankInfo* info = countedmap::findOrCreate(*all, entry.userUID, &created);
        if (add && added->find(entry.userUID) == added->end()) {
            // The same object now sits in two maps that are released separately, so the second one
            // needs its own reference. Without it, releasing both maps would drop one reference
            // too many.
            info->retain();
            (*added)[entry.userUID] = info;
        }
        info->setUserUID(+entry.userUID);
        info->setDBConnectID(+entry.DBConnectID);
        info->setItemInfoUID(+entry.itemInfoUID);
        info->setItemGrade(+entry.itemGrade);
        info->setSkinInfoUID(+entry.skinInfoUID);
        // The length is passed along because the 65-byte field is not certain to end with a zero.
        info->setName(LobbyMessageReader::text(entry.name, sizeof entry.name));
        info->setRank(+entry.rank);
        info->setScore(+entry.score);
        info->setLastWeekRank(+entry.lastWeekRank);
        info->setNationNum(+entry.nation);
        info->setFamID(+entry.famID);
        if (entry.userUID == own) g->setMyCurrentAllRank(+entry.rank);
        // The total number of users is not part of the page. It is the one RecvOwnScore or
        // RecvScoreAfterGame stored last, so the percentile is as fresh as that total.
        info->setAverageRank(rankreward::Percentile(entry.rank, g->getMyCurrentAllRankTotalUser()));
    }
    // The data is stored in any scene; widgets are redrawn only in the lobby while list type 1 is
    // selected.
    if (inLobby() && getRankListType() == 1) {
        UpdateMyInfo();
        UpdateFriendList();
    }
}

// Copies one score record into a friend entry. The two flags limit what is touched: without a
// rank, last week's rank, picture and family stay as they were; for a bookmark, level and family
// are left alone.
void cLobbyScene::applyFriendScore(cFriendInfo* f, const UserScoreInfo& e, bool withRank, int lastWeekRank,
                                   bool bookmark) {
    if (!bookmark) f->setLevel(+e.level);
    f->setScore(+e.currentScore);
    f->setLastWeekScore(+e.lastWeekScore);
    f->setUpdateDateTime(+e.updateDateTime);
    f->setDBConnectID(+e.DBConnectID);
    f->setUserUID(+e.userUID);
    f->setPlayLastWeek(e.playLastWeek != 0);
    // Two of the option bytes are used here, the first for blocking SP and the second for hiding
    // the login information; only the value 1 switches either on.
    f->setSPBlocked(e.OPTION[0] == 1);
    f->setHideLoginInfo(e.OPTION[1] == 1);
    f->setQuiescence(e.bQuiescence != 0);
    f->setNationNum(+e.nationalFlag);
    f->setConsecutiveWin(+e.ConsecutiveWin);
    f->setClConsecutiveWin(+e.clConsecutiveWin);
    f->setPopularPoint(+e.WeeklyPopularPoint);
    if (withRank) {
        f->setLastWeekRank(lastWeekRank);
        f->setMyPic(+e.nMyPic);
    }
    if (withRank && !bookmark) {
        f->setFamID(+e.FamID);
        stEMBLEM_INFO emblem{};
        std::memcpy(&emblem, e.familyEmblem, sizeof emblem);
        f->setFamilyEmblemInfo(emblem);
    }
}

// Counterpart of applyFriendScore for the player himself. The values kept in cGlobal and the
// ranking entry are set even if there is no own record to write to.
void cLobbyScene::applyOwnScore(const UserScoreInfo& e, bool withOptions) {
    cGlobal* g = cGlobal::sharedClass();
    if (USERINFO* me = ownRecord()) {
        me->weekRankScore = e.currentScore;
        me->stGamePlay.WeeklyPopularPoint = e.WeeklyPopularPoint;
        // The friend list brings the options along, while RecvOneScore passes false and leaves the
        // stored ones unchanged.
        if (withOptions) std::memcpy(&me->OPTION, e.OPTION, sizeof me->OPTION);
    }
    g->setMyLastWeekRankScore(+e.lastWeekScore);
    g->setMyUpdateDateTime(+e.updateDateTime);
    g->setMyPlayLastWeek(e.playLastWeek != 0);
    AddRankScoreInfo(&e);
}

// Handles two messages of the same shape. Both update entries and the ranking, but only the friend
// list may contain the player himself and goes on to the counting, the refreshes and the reconnect
// steps.
void cLobbyScene::RecvFriendScores(char* data, int length, bool bookmarks) {
    CSC_RESULT_SCORE_RANK_INFO_LIST rankList;
    CSC_RESULT_BOOKMARK_WEEKSCORE_LIST bookmarkList;
    const bool read = bookmarks ? readAnswer(bookmarkList, data, length) : readAnswer(rankList, data, length);
    if (!read) return;
    // One reference serves both answers, so the rest of the function reads either message through
    // the rank list's fields.
    const CSC_RESULT_SCORE_RANK_INFO_LIST& answer = bookmarks ? bookmarkList : rankList;
    // The sizes are also the steps used to walk through the raw lists below; a struct of another
    // size would misread each record after the first.
    static_assert(sizeof(UserScoreInfo) == CSC_RESULT_SCORE_RANK_INFO_LIST::RANK_RECORD_SIZE,
                  "the score record");
    static_assert(sizeof(LAST_WEEK_RANK_ENTRY) == CSC_RESULT_SCORE_RANK_INFO_LIST::SECOND_RECORD_SIZE,
                  "the rank entry");
    const uint32_t n = answer.nRankCount;
    const uint32_t m = answer.nSecondCount;
    std::vector<UserScoreInfo> entries(n);
    for (uint32_t i = 0; i < n; ++i)
        std::memcpy(&entries[i], answer.pRanks + size_t{i} * sizeof(UserScoreInfo), sizeof(UserScoreInfo));
    std::vector<LAST_WEEK_RANK_ENTRY> ranks(m);
    for (uint32_t i = 0; i < m; ++i)
        std::memcpy(&ranks[i], answer.pSeconds + size_t{i} * sizeof(LAST_WEEK_RANK_ENTRY),
                    sizeof(LAST_WEEK_RANK_ENTRY));
    cGlobal* g = cGlobal::sharedClass();
    const std::string own = ownSocialId();
    // Starting at 0 means that an empty rank list gives rank 0 to each friend. With ranks 5 and 9
    // for three scores, the third one gets 9 as well.
    int lastWeekRank = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const UserScoreInfo& e = entries[i];
        // Only a rank the parallel list holds; past its end the previous value stays.
        if (i < ranks.size()) lastWeekRank = ranks[i].lastWeekRank;
        const std::string key = LobbyMessageReader::text(e.snsUID, sizeof e.snsUID);
        cFriendInfo* f = bookmarks ? g->getBookMarkFriendInfo(key) : snsFriend(key);
        if (f) {
            applyFriendScore(f, e, true, lastWeekRank, bookmarks);
            // A bookmark enters the ranking only if it is nothing but a bookmark and no social
            // friend has the same key. A friend is already added by the friend list, so this keeps
            // him from being entered from both messages.
            if (!bookmarks || (f->peekBookMarkInfo().friendType == kBookMarkOnly && !snsFriend(key)))
                AddRankScoreInfo(&e);
        } else if (!bookmarks && key == own) {
            applyOwnScore(e, true);
        }
        // Reaching the friend remembered under this id clears the memory, whether or not an entry
        // was found for him.
        if (!bookmarks && key == g->getSendFriendLastUID()) g->setSendFriendLastUID(std::string());
    }
    // Bookmark lists are not part of the counted requests, so they must leave before the counter
    // below goes down.
    if (bookmarks) return;
    // Friend scores can come in several answers. With two outstanding, the first stores 1 and the
    // cache waits; the second stores 0, applies the cached scores and marks the ranking complete.
    const int outstanding = g->getRankscoreSendCount();
    g->setRankscoreSendCount(outstanding - 1);
    if (outstanding <= 1) {
        cUtil::rankingMan.ApplyScoreCache();
        g->setCompleteScoreRankInfo(true);
    }
    if (inLobby()) {
        RefreshLastWeekRank();
        RefreshFriendList();
    }
    cNet::sharedClass()->SendCS_ASK_SENT_CHEERUP_POINT_LIST();
    cSceneManager* scenes = cSceneManager::sharedClass();
    // The steps below belong to a reconnect that is still being held open; in normal play the
    // handler ends here.
    if (!scenes->IsStayReconnected()) return;
    // With the mailbox open, its two lists are requested again and the hold stays in place.
    // Without it nothing more is awaited here, and the reconnect ends at once.
    if (cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cMailBoxPopup)) {
        SendMailBoxList();
        SendReceiveSPList();
        // The mailbox answer opens the cube scene's mailbox again.
        if (auto* cube = dynamic_cast<cCubeScene*>(scenes->GetSceneBase(SCENE_CUBE))) cube->setRequestMailBox(true);
    } else {
        cReConnectScene::EndStayReConnect();
    }
}

// Updates a single person. This message has no parallel rank list, so the friend's last-week rank,
// picture and family are kept.
void cLobbyScene::RecvOneScore(char* data, int length) {
    LobbyMessageReader r(data, length);
    const auto e = r.take<UserScoreInfo>();
    if (!r.ok()) return;
    const std::string key = LobbyMessageReader::text(e.snsUID, sizeof e.snsUID);
    if (cFriendInfo* f = snsFriend(key)) {
        applyFriendScore(f, e, false, 0, false);
        AddRankScoreInfo(&e);
    } else if (key == ownSocialId()) {
        applyOwnScore(e, false);
    }
    if (inLobby()) RefreshFriendList();
}

// Stores the player's own weekly figures: 123 bytes of record followed by the matching class. It
// writes to the own record, to cGlobal and to the ranking caches, and touches widgets last.
void cLobbyScene::RecvOwnScore(char* data, int length) {
    LobbyMessageReader r(data, length);
    const auto s = r.take<USER_SCORE>();
    const int32_t matchingClass = r.take<int32_t>();
    USERINFO* me = ownRecord();
    if (!r.ok() || !me) return;
    cGlobal* g = cGlobal::sharedClass();
    me->weekRankScore = s.currentScore;
    g->setMyLastWeekRankScore(+s.LastWeekScore);
    g->setMyUpdateDateTime(+s.updateDateTime);
    g->setMyPlayLastWeek(s.playLastWeek != 0);
    const std::string own = ownSocialId();
    // Both conditions read back what was stored just above, so these lines must follow the
    // setters. A zero update time means no current score is cached, and a week not played means no
    // last-week score is.
    if (g->getMyUpdateDateTime() != 0) cacheScore(cUtil::rankingMan, s.currentScore, own);
    if (g->getMyPlayLastWeek()) cacheScore(cUtil::lastWeekRankingMan, g->getMyLastWeekRankScore(), own);
    g->setMywinNum(+s.winNum);
    g->setMyloseNum(+s.loseNum);
    g->setMyTeamWinNum(+s.teamWinNum);
    g->setMyTeamLoseNum(+s.teamLoseNum);
    g->setMycurrentWeekScore(+s.currentWeekScore);
    g->setMycurrentWeekScore2(+s.currentWeekScore2);
    g->setMyCurrentAllRank(+s.currentAllRank);
    g->setMyCurrentAllRankTotalUser(+s.totUserThisWeek);
    g->setMyLastWeekAllRank(+s.rankLastWeek);
    g->setMyLastWeekAllRankTotalUser(+s.totUserLastWeek);
    g->setMyAllRankReward(+s.rankrewardible);
    g->setAutoMatchingClass(matchingClass);
    std::memcpy(&me->OPTION, s.OPTION, sizeof me->OPTION);
    me->lastWeek_AllRank = s.rankLastWeek;
    me->lastWeek_TotalUser = s.totUserLastWeek;
    // Last week's result is offered when the marker is 0 or a reward is flagged, but only with a
    // week played and a score above 0. A marker of 5 without a flagged reward, or a score of 0,
    // leaves the check as it was.
    if ((s.lastWeekRewardMarker == 0 || s.rankrewardible != 0) && s.playLastWeek != 0 && s.LastWeekScore > 0)
        g->setCheckLastWeekRank(true);
    // Reads back the class stored a few lines above, so it has to come after setAutoMatchingClass.
    g->setPreRPGrade(g->getAutoMatchingClass());
    // The values above are kept in whatever scene the message arrives; the calls below work on
    // lobby widgets.
    if (!inLobby()) return;
    RefreshLastWeekRank();
    RefreshFriendList();
    refreshEmblem();
    UpdateRankingRewardButton();
}

// A shorter update than RecvOwnScore, read by offset from a 72-byte block; last week's figures and
// the options are not changed.
void cLobbyScene::RecvScoreAfterGame(char* data, int length) {
    LobbyMessageReader r(data, length);
    const char* b = r.bytes(kScoreAfterGameSize);
    const int32_t matchingClass = r.take<int32_t>();
    USERINFO* me = ownRecord();
    if (!r.ok() || !me) return;
    // The two readers copy bytes out, as the 8-byte values at offsets such as 36 and 44 need not
    // be aligned. The offsets are trusted as written, so they must stay within the 72 bytes.
    auto i32 = [b](int at) {
        int32_t v = 0;
        std::memcpy(&v, b + at, sizeof v);
        return v;
    };
    auto i64 = [b](int at) {
        int64_t v = 0;
        std::memcpy(&v, b + at, sizeof v);
        return v;
    };
    cGlobal* g = cGlobal::sharedClass();
    me->weekRankScore = i64(0);
    me->MaxRankScore2 = i64(44);
    g->setMywinNum(i32(12));
    g->setMyloseNum(i32(16));
    g->setMyTeamWinNum(i32(20));
    g->setMyTeamLoseNum(i32(24));
    g->setMycurrentWeekScore(i64(36));
    g->setMycurrentWeekScore2(i64(44));
    g->setAutoMatchingClass(matchingClass);
    g->setMyCurrentAllRank(i32(28));
    // A total of 0 is stored as 1. RecvAllRankPage passes this number to the percentile
    // calculation, where it is the size of the whole field.
    g->setMyCurrentAllRankTotalUser(std::max(i32(32), 1));
    cacheScore(cUtil::rankingMan, g->getMycurrentWeekScore(), ownSocialId());
    if (inLobby()) RefreshFriendList();
}

// Switches to the new week. The week data must be set before RenewWeek is called, and last week's
// values are looked at only after it.
void cLobbyScene::RecvNewWeek(char* data, int length) {
    LobbyMessageReader r(data, length);
    const auto week = r.take<WEEK_DATA>();
    if (!r.ok()) return;
    cGlobal* g = cGlobal::sharedClass();
    g->setWeekData(&week);
    g->RenewWeek();
    // Both conditions are needed: a player who sat the week out or scored 0 gets no last-week
    // check and no reward check.
    if (g->getMyPlayLastWeek() && g->getMyLastWeekRankScore() > 0) {
        g->setCheckLastWeekRank(true);
        g->setCheckLastWeekReward(true);
        if (inLobby()) RefreshLastWeekRank();
    }
    // Turned on for each new week, whether the player took part or not; RecvAllRankReward turns it
    // off again.
    g->setMyAllRankReward(true);
    if (inLobby()) RefreshFriendList();
    cFamilyManager::sharedClass()->renewWeek();
}

void cLobbyScene::RecvGameHistory(char* data, int length) {
    LobbyMessageReader r(data, length);
    const int32_t n = r.take<int32_t>();
    // Comes before the old history is dropped, so a count that does not fit keeps the stored
    // games.
    if (!r.ok() || !r.fits(n, sizeof(GameResultsHistory))) {
        engine::log("lobby: game history of %d games does not fit its body", n);
        return;
    }
    auto* history = cGlobal::sharedClass()->getGameHistory();
    // The list holds plain pointers, and clear() would not release them, so each entry gives up
    // its reference first.
    for (cGameResultHistoryInfo* e : *history)
        if (e) e->release();
    history->clear();
    for (int i = 0; i < n; ++i) {
        const auto game = r.take<GameResultsHistory>();
        if (!r.ok()) return;
        // The list can end up shorter than the count: 10 games with 2 of this seed type leave 8.
        if (game.seedType == kChampionSeed) continue;
        // The reference from new passes to the list, which is why the places that remove an entry
        // call release.
        auto* info = new cGameResultHistoryInfo();
        info->setInfo(game);
        history->push_back(info);
    }
}

// Puts one finished game at the front of the history, replacing an entry with the same index.
void cLobbyScene::RecvNewGame(char* data, int length) {
    LobbyMessageReader r(data, length);
    const auto game = r.take<GameResultsHistory>();
    if (!r.ok() || game.seedType == kChampionSeed) return;
    auto* history = cGlobal::sharedClass()->getGameHistory();
    // A stored game of the same index goes first, so that the cap drops an entry only when the
    // list really grows.
    for (auto it = history->begin(); it != history->end();) {
        if (*it && (*it)->getInfo().index == game.index) {
            (*it)->release();
            // erase returns the next position, so the iterator must not be advanced in this
            // branch; doing so would skip an entry.
            it = history->erase(it);
        } else {
            ++it;
        }
    }
    // Makes room for one more: with 30 games stored, the last is released and removed, and the
    // insert below brings the list back to 30.
    while (history->size() >= static_cast<size_t>(kHistoryCap)) {
        if (history->back()) history->back()->release();
        history->pop_back();
    }
    auto* info = new cGameResultHistoryInfo();
    info->setInfo(game);
    // Newest first, so the entries dropped by the cap at the back are the oldest.
    history->insert(history->begin(), info);
}

void cLobbyScene::RecvAutoPlayResult(char* data, int length) {
    LobbyMessageReader r(data, length);
    const auto record = r.take<USER_AUTOPLAY_HISTORY>();
    if (!r.ok()) return;
    setAutoPlayResult(record);
    // A win is also reported to the platform as a completed level; a loss is only stored.
    if (record.isVictory != 0) PellaxManager::getInstance()->actionLevelComplete();
    cSceneManager* scenes = cSceneManager::sharedClass();
    // If the result arrives while the game is still loading, the player is sent back to the lobby.
    // During a held reconnect the scene is left alone.
    if (scenes->getCurSceneID() == SCENE_INGAMELOADING && !scenes->IsStayReconnected())
        scenes->ChangeScene(SCENE_LOBBY);
}

void cLobbyScene::RecvLastWeekRewards(char* data, int length) {
    LobbyMessageReader r(data, length);
    const auto info = r.take<RESULT_TOTAL_REWARD_INFO>();
    const int32_t total = r.take<int32_t>();
    if (!r.ok()) return;
    cGlobal* g = cGlobal::sharedClass();
    // One successful part is enough to store last week's rank and total and to clear the pending
    // check in cGlobal. If both failed, the old figures stay.
    if (info.bSuccess != 0 || info.bAllRankSuccess != 0) {
        g->setCheckLastWeekRank(false);
        g->setMyLastWeekAllRank(+info.nRank);
        g->setMyLastWeekAllRankTotalUser(total);
        if (USERINFO* me = ownRecord()) {
            me->lastWeek_AllRank = info.nRank;
            me->lastWeek_TotalUser = total;
        }
    }
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (info.bSuccess != 0)
        if (cLastWeekRank* popup = cLastWeekRank::node()) {
            popup->InitLastWeekRank(info);
            // The two popups are independent: each goes into the ordered queue under its own order
            // value, so one message can bring both, one or none.
            popups->insertOrderPopup(popup, popup_order_lobby_lastweekrank, SCENE_LOBBY, false, false);
        }
    if (info.bAllRankSuccess != 0)
        if (cLastWeekAllRank* popup = cLastWeekAllRank::node()) {
            popup->InitLastWeekAllRank(info);
            popups->insertOrderPopup(popup, popup_order_lobby_lastweekallrank, SCENE_LOBBY, false, false);
        }
    // This is the lobby scene's own flag, not the one in cGlobal cleared above. It is set after
    // each complete message, even when neither reward succeeded.
    setCheckLastWeekRank(true);
}
