// Friend records in the SNS manager's friend map: lookups, counts, timers, the SNS merge, the
// registration notices, the weekly renewal, the reward range and the friend rankings.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Classes/Util/Data/DataTestSupport.h"
#include "model/Family/cFamilyMemberInfo.h"
#include "screens/Platform/BluetoothInterface.h"
#include "ui/CCZqMutableArray.h"
#include "screens/Family/cFamilyManager.h"
#include "model/Social/cSNSManager.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RewardTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/cUtil.h"
#include "model/cUtilRank.h"
#include "engine/Log.h"
#include "support/LayerLinks.h"

namespace {

// Each test works on the shared cGlobal and cSNSManager singletons, while the content root, the
// reward table and the log capture belong to the fixture and go with it. SetUp pins the clock and
// makes the player user 1 with the key "me", so friends in the tests normally take other ids and
// keys.
class FriendRecords : public ::testing::Test {
protected:
    void SetUp() override {
        g = cGlobal::sharedClass();
        g->setDeviceClock([] { return int64_t{1700000000}; });
        sns = cSNSManager::getInstance();
        // The braces zero the whole record, so both strings stay terminated and the unset fields
        // are 0.
        USERINFO me{};
        me.userUID = 1;
        std::strcpy(me.snsUID, "me");
        std::strcpy(me.NickName, "Me");
        g->SetMyPlayerInfo(&me);
    }
    // The inventory may still hold the address of the fixture's own item manager. It has to be
    // taken back here, because that member is destroyed right after TearDown.
    void TearDown() override {
        g->getInventory()->setRondelItemManager(nullptr);
    }
    // The map stores bare pointers: the new object's first reference becomes the map's, and the
    // returned pointer is only borrowed. Use a fresh key for each friend, since the assignment
    // simply overwrites the slot.
    cFriendInfo* add(const std::string& key, int64_t uid, emFRIEND_TYPE type, bool playing = true) {
        auto* f = new cFriendInfo();  // the table's reference
        f->setUID(key);
        f->setUserUID(uid);
        f->setFriendType(type);
        f->setIsFriend(playing);
        (*sns->getFriendMap())[key] = f;
        return f;
    }
    // The record starts as FRIEND_TYPE_NONE and setBookMarkInfo itself turns it into a bookmark
    // friend. The bookmark types used here are 1 for someone who added the player, 2 for a
    // one-sided bookmark of the player's and 4 for a mutual one.
    cFriendInfo* bookmark(const std::string& key, int64_t uid, int32_t bookmarkType, int64_t regDate) {
        cFriendInfo* f = add(key, uid, FRIEND_TYPE_NONE);
        BookMarkFriendInfo info{};
        info.friendUserUID = uid;
        std::strcpy(info.snsUID, key.c_str());
        info.friendType = bookmarkType;
        info.regDate = regDate;
        f->setBookMarkInfo(info);
        return f;
    }
    // A failed ASSERT leaves only this helper, so the calling test is marked as failed but still
    // runs on.
    void loadRankRewards(const std::vector<RANK_REWARD_INFO>& rows) {
        root.putRecords("Data/RankReward.dat", rows);
        ASSERT_TRUE(items.LoadRankRewardInfo("Data/RankReward.dat"));
        g->getInventory()->setRondelItemManager(&items);
    }
    // The score only joins the list here. Call Sort() before reading ranks, and again after giving
    // a key a new score.
    void rank(const std::string& key, int64_t score) {
        _RankSortInfo info;
        info.uid = key;
        info.score = score;
        cUtil::rankingMan.AddScoreInfo(info);
    }
    cGlobal* g = nullptr;
    cSNSManager* sns = nullptr;
    datatest::ContentRoot root;
    RondelItemManager items;
    engine::ScopedLogCapture quiet;
    // The lower layers reach the screens as in the app.
    testsupport::LayerLinks m_links;
};

TEST_F(FriendRecords, LookupsByKindAndId) {
    add("sns", 10, FRIEND_TYPE_SNS);
    add("both", 11, FRIEND_TYPE_BOTH);
    add("bm", 12, FRIEND_TYPE_BOOKMARK);
    // The lookups are overloaded: an int64_t searches by user id, a std::string by map key.
    EXPECT_EQ(g->getFriendInfo(int64_t{11})->getUID(), "both");
    EXPECT_NE(g->getSnsFriendInfo(int64_t{11}), nullptr);
    EXPECT_NE(g->getBookMarkFriendInfo(std::string("both")), nullptr);
    EXPECT_EQ(g->getSnsFriendInfo(std::string("bm")), nullptr);
    EXPECT_EQ(g->getBookMarkFriendInfo(int64_t{10}), nullptr);
    // The result tells the kinds apart: 1 for an SNS friend, 3 for a friend of both kinds and 0
    // for an unknown id.
    EXPECT_EQ(g->getInviteFriendType(10), 1);
    EXPECT_EQ(g->getInviteFriendType(11), 3);
    EXPECT_EQ(g->getInviteFriendType(99), 0);

    // The second argument is the picture setting. The player's own picture shows under any value
    // tried here, 0 shows even the stranger 50, 1 admits the SNS friend and 2 the bookmark friend,
    // while the SNS friend 10 is turned away at 2 and 5.
    EXPECT_TRUE(g->isShowFriendPicture(int64_t{1}, 7));
    EXPECT_TRUE(g->isShowFriendPicture(int64_t{50}, 0));
    EXPECT_FALSE(g->isShowFriendPicture(int64_t{50}, 1));
    EXPECT_TRUE(g->isShowFriendPicture(int64_t{10}, 1));
    EXPECT_FALSE(g->isShowFriendPicture(int64_t{10}, 2));
    EXPECT_FALSE(g->isShowFriendPicture(int64_t{10}, 5));
    EXPECT_TRUE(g->isShowFriendPicture("me", 9));
    EXPECT_TRUE(g->isShowFriendPicture("bm", 2));

    // A null value ends every scan.
    (*sns->getFriendMap())["c"] = nullptr;
    add("d", 13, FRIEND_TYPE_SNS);
    // In key order "bm" and "both" come before the null "c", and "d" and "sns" after it. So user
    // 13 is not reached and the count stops at 2.
    EXPECT_EQ(g->getFriendInfo(int64_t{13}), nullptr);
    EXPECT_EQ(g->GetAppFriendCount(), 2);
    // The null entry is taken out so that later walks over the map reach the records behind it
    // again.
    sns->getFriendMap()->erase("c");
}

TEST_F(FriendRecords, BookmarkRecordsMakeBookmarkFriends) {
    cFriendInfo* sns1 = add("a", 5, FRIEND_TYPE_SNS);
    sns1->setName("snsName");
    BookMarkFriendInfo info{};
    info.friendUserUID = 5;
    std::strcpy(info.snsUID, "a");
    std::strcpy(info.friendNickName, "bmName");
    info.weekScore = 70;
    info.userOption[2] = 2;
    sns1->setBookMarkInfo(info);
    // Bookmark data on an SNS friend makes it a friend of both kinds. The SNS name wins over the
    // bookmark nickname, the week score 70 becomes the friend's score, and the 2 in userOption[2]
    // reads as refusing invitations.
    EXPECT_EQ(sns1->getFriendType(), FRIEND_TYPE_BOTH);
    EXPECT_EQ(sns1->getName(), "snsName");
    EXPECT_EQ(sns1->getScore(), 70);
    EXPECT_TRUE(sns1->getRefuseInvite());
    cFriendInfo* plain = bookmark("b", 6, 2, 0);
    EXPECT_EQ(plain->getFriendType(), FRIEND_TYPE_BOOKMARK);
    // The score is written through to the bookmark record, so the two cannot drift apart.
    plain->setScore(12);
    int64_t weekScore = plain->getBookMarkInfo().weekScore;
    EXPECT_EQ(weekScore, 12);
    // The reused record still carries the key "a", yet the friend "b" is updated: the user id 6
    // picks the friend, not the key.
    info.friendUserUID = 6;
    info.friendType = 4;
    g->procUpdateBookMarkInfo(info);
    int32_t type = plain->peekBookMarkInfo().friendType;
    EXPECT_EQ(type, 4);
    EXPECT_EQ(g->getMyBookMarkFriendCount(), 1);  // the first record had no bookmark type yet
}

TEST_F(FriendRecords, TheSixtiethAddMeBookmarkRemovesTheOldest) {
    // Friend 30 gets regDate 4990, below the 5000 of friend 0. The oldest record is thus neither
    // the first nor the last in key order, and removing by position would fail the test.
    for (int i = 0; i < 59; ++i)
        bookmark("k" + std::to_string(100 + i), 100 + i, 1, 5000 + (i == 30 ? -10 : i));
    // With 59 records the notice removes nothing; the limit is reached only with the sixtieth.
    g->procRegisteredSomeone("someone");
    EXPECT_EQ(g->getAddMeBookMarkFriendCount(), 59);
    bookmark("k200", 200, 1, 9000);
    g->procRegisteredSomeone("someone");
    EXPECT_EQ(g->getAddMeBookMarkFriendCount(), 59);
    EXPECT_EQ(g->getFriendInfo(std::string("k130")), nullptr);  // the oldest regDate
    EXPECT_NE(g->getFriendInfo(std::string("k200")), nullptr);
}

// A timer is lowered only while it is above zero, and the step that crosses zero is not clamped.
// With steps of 0.6, 1.0 goes to 0.4, then -0.2, and stays there; 0.5 goes to -0.1 and stays.
TEST_F(FriendRecords, InviteTimersStopAtOrBelowZero) {
    cFriendInfo* f = add("a", 5, FRIEND_TYPE_SNS);
    f->setUpdateInvitingTime(1.0f);
    f->setUpdateAppInvitingTime(0.5f);
    // One UpdateFriendTime call also has to reach the timers kept outside the friend map, so a
    // family member and a nearby Bluetooth friend are set up too.
    stFAMILY_MEMBER_INFO record{};
    record.userUID = 9;
    cFamilyManager::sharedClass()->addMember(record);
    cFamilyMemberInfo* member = cFamilyManager::sharedClass()->getMember(9);
    member->setInviteRemainTime(0.7f);
    BluetoothInterface* bluetooth = BluetoothInterface::sharedClass();
    bluetooth->initBluetooth();
    BluetoothFriendInfo nearby;
    nearby.uuid = "31";
    nearby.userId = 31;
    nearby.invitingTime = 0.2f;
    ASSERT_TRUE(bluetooth->addBluetoothFriendInfo(nearby));
    g->UpdateFriendTime(0.6f);
    EXPECT_FLOAT_EQ(f->getUpdateInvitingTime(), 0.4f);
    EXPECT_FLOAT_EQ(f->getUpdateAppInvitingTime(), -0.1f);
    // In floats 0.7 - 0.6 lands five steps away from 0.1, one more than EXPECT_FLOAT_EQ allows,
    // hence the explicit tolerance.
    EXPECT_NEAR(member->getInviteRemainTime(), 0.1f, 1e-6);
    g->UpdateFriendTime(0.6f);
    EXPECT_NEAR(f->getUpdateInvitingTime(), -0.2f, 1e-6);
    EXPECT_FLOAT_EQ(f->getUpdateAppInvitingTime(), -0.1f);
    g->UpdateFriendTime(0.6f);
    EXPECT_NEAR(f->getUpdateInvitingTime(), -0.2f, 1e-6);
    EXPECT_LE(bluetooth->findBluetoothFriendInfo(31)->invitingTime, 0.0f);
    // The purge drops the nearby friend with its owner, so it must come after the last look at
    // that friend's timer.
    BluetoothInterface::purgeSharedClass();
    // The reset writes a plain 0, which also lifts a timer that had run below zero.
    g->ResetFriendInviteTime();
    EXPECT_FLOAT_EQ(f->getUpdateInvitingTime(), 0.0f);
}

// The three keys cover the three outcomes: "a" is in both maps and is merged, "b" is only pending
// and is added, and "z" is missing from the pending map and is marked as gone but kept.
TEST_F(FriendRecords, TheSnsRefreshMergesThePendingFriends) {
    cFriendInfo* kept = add("a", 5, FRIEND_TYPE_BOOKMARK);
    cFriendInfo* gone = add("z", 6, FRIEND_TYPE_NONE);
    auto* pending = new cSNSManager::FriendMap;
    auto* a = new cFriendInfo();
    a->setUID("a");
    a->setName("Ann");
    a->setMessageBlocked(2);
    auto* b = new cFriendInfo();
    b->setUID("b");
    (*pending)["a"] = a;
    (*pending)["b"] = b;
    // From here the manager holds the map and its friends. The test does not use these pointers
    // again and looks the friends up instead.
    sns->setPendingFriendMap(pending);
    // The merge runs inside the timer update, so a step of zero seconds triggers it without moving
    // any timer.
    g->UpdateFriendTime(0.0f);
    EXPECT_FALSE(sns->getIsPendingFriendMap());
    EXPECT_EQ(sns->getPendingFriendMap(), nullptr);
    EXPECT_EQ(kept->getFriendType(), FRIEND_TYPE_BOTH);
    EXPECT_EQ(kept->getName(), "Ann");
    EXPECT_EQ(kept->getMessageBlocked(), 2);
    ASSERT_NE(g->getFriendInfo(std::string("b")), nullptr);
    // Exactly one reference must remain, the friend map's. A higher count would mean that the
    // pending map's reference was left over.
    EXPECT_EQ(g->getFriendInfo(std::string("b"))->getReferenceCount(), 1u);
    EXPECT_EQ(gone->getMessageBlocked(), 1);
    EXPECT_TRUE(gone->getHideLoginInfo());
    EXPECT_TRUE(gone->getSPBlocked());
}

TEST_F(FriendRecords, RenewWeekMovesScoresToLastWeek) {
    cFriendInfo* played = add("p", 5, FRIEND_TYPE_SNS);
    // A nonzero update time, not the score, marks a friend as having played: "p" counts with a
    // score of 0, while "q" does not count with a score of 9.
    played->setUpdateDateTime(100);
    played->setScore(0);
    played->setPopularPoint(4);
    cFriendInfo* idle = add("q", 6, FRIEND_TYPE_SNS);
    idle->setScore(9);
    idle->setLastWeekScore(3);
    g->setMyUpdateDateTime(1);
    g->GetMyPlayerInfoInLobby()->GetUserInfo()->weekRankScore = 500;
    g->setMyCurrentAllRank(7);
    g->setMyCurrentAllRankTotalUser(70);
    rank("p", 5);
    g->RenewWeek();
    EXPECT_TRUE(played->getPlayLastWeek());
    EXPECT_EQ(played->getLastWeekScore(), 0);
    EXPECT_EQ(played->getPopularPoint(), 0);
    EXPECT_FALSE(idle->getPlayLastWeek());
    // An idle friend's last week becomes 0: neither this week's 9 nor the older 3 survives.
    EXPECT_EQ(idle->getLastWeekScore(), 0);
    EXPECT_EQ(idle->getScore(), 0);
    EXPECT_TRUE(g->getMyPlayLastWeek());
    EXPECT_EQ(g->getMyLastWeekRankScore(), 500);
    EXPECT_EQ(g->getMyLastWeekAllRank(), 7);
    EXPECT_EQ(g->getMyLastWeekAllRankTotalUser(), 70);
    EXPECT_EQ(g->getMyUpdateDateTime(), 0);
    int64_t score = g->GetMyPlayerInfoInLobby()->GetUserInfo()->weekRankScore;
    EXPECT_EQ(score, 0);
    EXPECT_EQ(cUtil::rankingMan.GetCount(), 0);
    // Both scores wait in the last week's cache and join its list when the cache is applied.
    const int listed = cUtil::lastWeekRankingMan.GetCount();
    cUtil::lastWeekRankingMan.ApplyScoreCache();
    // The list is shared, so the check measures growth against its earlier size instead of
    // expecting a fixed count.
    EXPECT_EQ(cUtil::lastWeekRankingMan.GetCount(), listed + 2);
}

TEST_F(FriendRecords, RewardRangeByRateAndByRank) {
    RANK_REWARD_INFO rateRow{};
    // The row applies from 5 friends up, and its maxFriend of -1 does not shut out the larger
    // group used here. It rewards the best 30 percent, with one box for the first place and
    // another for the rest.
    rateRow.minFriend = 5;
    rateRow.maxFriend = -1;
    rateRow.minRewardRank_Rate = 30;
    rateRow.boxType_First = 1;
    rateRow.boxType_Other = 2;
    loadRankRewards({rateRow});
    // This ties the ranking entry "me" to the player whose place is judged.
    sns->setPID("me");
    g->setMyUpdateDateTime(1);
    for (int i = 0; i < 9; ++i) {
        cFriendInfo* f = add("f" + std::to_string(i), 10 + i, FRIEND_TYPE_SNS);
        // Friends score 100, 98, 96 and so on down to 84, which leaves odd scores free to place
        // the player between two of them without a tie.
        f->setScore(100 - 2 * i);
        f->setUpdateDateTime(1);
        rank("f" + std::to_string(i), 100 - 2 * i);
    }
    rank("me", 97);  // third of ten
    cUtil::rankingMan.Sort();
    int minRank = 0, rate = 0, box = 0;
    g->GetRankRange(minRank, rate, box, false);
    // The row goes by rate, so the rank limit comes back as -1. Third of ten is exactly 30 percent
    // and still earns the row's other box, 2.
    EXPECT_EQ(minRank, -1);
    EXPECT_EQ(rate, 30);
    EXPECT_EQ(box, 2);
    rank("me", 95);  // fourth
    cUtil::rankingMan.Sort();
    g->GetRankRange(minRank, rate, box, false);
    // Fourth of ten is 40 percent, past the row's 30, so the result is box 10 instead of one from
    // the row.
    EXPECT_EQ(box, 10);
    rank("me", 1000);
    cUtil::rankingMan.Sort();
    g->GetRankRange(minRank, rate, box, false);
    EXPECT_EQ(box, 1);
}

TEST_F(FriendRecords, TooFewPlayersLeaveNoBoxWithoutALastWeekScore) {
    // The outputs start at 5 so that a value left unwritten cannot pass for a result.
    int minRank = 5, rate = 5, box = 5;
    g->GetRankRange(minRank, rate, box, true);
    EXPECT_EQ(box, -1);
    EXPECT_EQ(minRank, 0);
    EXPECT_EQ(g->GetRankRewardMinPlayer(), 11);
    // Having played last week with a score above 0 is enough to turn the missing box into box 10,
    // even with no reward table loaded.
    g->setMyPlayLastWeek(true);
    g->setMyLastWeekRankScore(3);
    g->GetRankRange(minRank, rate, box, true);
    EXPECT_EQ(box, 10);
}

TEST_F(FriendRecords, RankingsKeepArrivalOrderAndSkipOneSidedBookmarks) {
    add("a", 1, FRIEND_TYPE_SNS);
    add("b", 2, FRIEND_TYPE_SNS);
    bookmark("c", 3, 2, 0);  // one-sided
    bookmark("d", 4, 4, 0);  // mutual
    rank("a", 5);
    rank("b", 5);
    rank("c", 9);
    rank("d", 7);
    rank("x", 8);  // not a friend
    cUtil::rankingMan.Sort();
    // "c" and "x" are left out in spite of their high scores, which leaves "d" with 7 and then "a"
    // and "b" with 5 each.
    ASSERT_EQ(cUtil::rankingMan.GetCount(), 3);
    EXPECT_EQ(cUtil::rankingMan.getList()[0].uid, "d");
    // Equal scores do not share a rank: "a" arrived first and takes 2, "b" takes 3.
    EXPECT_EQ(cUtil::GetRank("a", false), 2);
    EXPECT_EQ(cUtil::GetRank("b", false), 3);
    EXPECT_EQ(cUtil::GetRank("c", false), -1);
    // Zero popular points earn no rank, which reads as -1.
    cUtil::addPopularPointRank("a", 0);
    EXPECT_EQ(cUtil::getPopularPointRank("a"), -1);
    cUtil::addPopularPointRank("b", 3);
    EXPECT_EQ(cUtil::getPopularPointRank("b"), 2);
}

TEST_F(FriendRecords, JuniorFriendIsTheOneBelowThePlayer) {
    g->GetMyPlayerInfoInLobby()->GetUserInfo()->weekRankScore = 1;
    cFriendInfo* a = add("a", 5, FRIEND_TYPE_SNS);
    a->setScore(10);
    // The friend's 10 is above the player's 1, so there is nobody below and the key is empty.
    // Raising the player to 20 puts "a" underneath.
    EXPECT_EQ(cUtil::GetJuniorFriendUID(), "");
    g->GetMyPlayerInfoInLobby()->GetUserInfo()->weekRankScore = 20;
    EXPECT_EQ(cUtil::GetJuniorFriendUID(), "a");
    EXPECT_EQ(g->GetJuniorFriend(), a);
}

}  // namespace
