// The social friend table: the SDK's friend list, bookmark records, invite records and the
// channel ids kept in the login-id file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "model/Platform/KaroQuillstarSManagerRecords.h"
#include "model/Social/cSNSManager.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/cUtil.h"
#include "model/cUtilRank.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// Both ranking tables are static and outlive a test, so they are emptied before and after each
// one. The manager is the shared instance and is only borrowed here.
class SocialFriends : public ::testing::Test {
protected:
    void SetUp() override {
        cUtil::rankingMan.Clear();
        cUtil::lastWeekRankingMan.Clear();
        sns = cSNSManager::getInstance();
    }
    void TearDown() override {
        cUtil::rankingMan.Clear();
        cUtil::lastWeekRankingMan.Clear();
    }
    // Builds a friend list of n entries whose fields all carry the index: entry 7 has id p7, name
    // n7 and facebook id f7. The extra text goes in raw after the last entry, so it must bring its
    // own comma when n is above zero.
    static std::string list(int n, const std::string& extra = "") {
        std::string json = R"({"friends":[)";
        for (int i = 0; i < n; ++i) {
            if (i) json += ",";
            json += R"({"playerID":"p)" + std::to_string(i) + R"(","name":"n)" + std::to_string(i) +
                    R"(","url":"https://pic.invalid/)" + std::to_string(i) + R"(","facebookID":"f)" + std::to_string(i) +
                    R"("})";
        }
        return json + extra + "]}";
    }
    static bool loaded() { return cGlobal::sharedClass()->getFriendDataLoad(); }

    cSNSManager* sns = nullptr;
};

TEST_F(SocialFriends, TheFriendListFillsTheTableUpToFiveHundred) {
    sns->ParseFriendInfo(list(600));
    // The first 500 entries in list order are kept, p0 to p499; the remaining 100 are dropped
    // without failing the whole list.
    ASSERT_EQ(sns->getFriendMap()->size(), 500u);
    EXPECT_TRUE(loaded());
    EXPECT_EQ(sns->getFriendMap()->count("p499"), 1u);
    EXPECT_EQ(sns->getFriendMap()->count("p500"), 0u);
    cFriendInfo* f = sns->getFriendMap()->at("p7");
    EXPECT_EQ(f->getName(), "n7");
    EXPECT_EQ(f->getPicture(), "https://pic.invalid/7");
    EXPECT_EQ(f->getFacebookID(), "f7");
    EXPECT_EQ(f->getFriendType(), FRIEND_TYPE_SNS);
    EXPECT_TRUE(f->getIsFriend());
    // Only the table holds the friend; parsing leaves no reference of its own behind.
    EXPECT_EQ(f->getReferenceCount(), 1u);
    // The first list goes straight into the live table. Only a later one has to wait.
    EXPECT_FALSE(sns->getIsPendingFriendMap());
}

TEST_F(SocialFriends, ElementsAreReadMemberByMemberAndTheLaterDuplicateWins) {
    sns->ParseFriendInfo(R"({"friends":[{"playerID":"a","name":"first"},{"name":"no id"},)"
                         R"({"playerID":"a","name":"second","url":"u"},{"playerID":"b","name":7}]})");
    // Four elements leave two friends: the one without an id is skipped, and the second "a" takes
    // the place of the first. The number given as a name does not cost "b" its entry; only that
    // member stays empty.
    ASSERT_EQ(sns->getFriendMap()->size(), 2u);
    EXPECT_EQ(sns->getFriendMap()->at("a")->getName(), "second");
    EXPECT_EQ(sns->getFriendMap()->at("a")->getPicture(), "u");
    EXPECT_EQ(sns->getFriendMap()->at("b")->getName(), "");  // not a text
    EXPECT_EQ(sns->getFriendMap()->at("b")->getFacebookID(), "");
}

TEST_F(SocialFriends, AnEmptyListClearsTheRankingsAndStillCountsAsLoaded) {
    // One score in each table, so the zero counts below show that parsing emptied them.
    cUtil::rankingMan.AddScoreInfo({10, "x"});
    cUtil::lastWeekRankingMan.AddScoreInfo({5, "y"});
    sns->ParseFriendInfo(R"({"friends":[]})");
    EXPECT_EQ(cUtil::rankingMan.GetCount(), 0);
    EXPECT_EQ(cUtil::lastWeekRankingMan.GetCount(), 0);
    EXPECT_TRUE(loaded());
    EXPECT_TRUE(sns->getFriendMap()->empty());
}

TEST_F(SocialFriends, TextsThatAreNotAFriendListChangeNothing) {
    // In turn: no JSON at all, a friends member that is an object rather than an array, an array
    // at the top level, and no text.
    for (const char* text : {"not json", R"({"friends":{}})", R"([1,2])", ""}) {
        sns->ParseFriendInfo(text);
        EXPECT_FALSE(loaded()) << text;
        EXPECT_TRUE(sns->getFriendMap()->empty()) << text;
    }
}

TEST_F(SocialFriends, ALaterListWaitsInThePendingTable) {
    sns->ParseFriendInfo(list(2));
    sns->ParseFriendInfo(list(3));
    // The live table keeps its two friends, so code that is using it does not see the list change
    // underneath.
    EXPECT_EQ(sns->getFriendMap()->size(), 2u);
    ASSERT_TRUE(sns->getIsPendingFriendMap());
    EXPECT_EQ(sns->getPendingFriendMap()->size(), 3u);
    // A third list replaces the waiting one.
    sns->ParseFriendInfo(R"({"friends":[{"playerID":"z"}]})");
    ASSERT_EQ(sns->getPendingFriendMap()->size(), 1u);
    EXPECT_EQ(sns->getPendingFriendMap()->count("z"), 1u);
    // Clearing empties the live table but leaves the waiting one in place.
    sns->clear();
    EXPECT_TRUE(sns->getFriendMap()->empty());
    EXPECT_TRUE(sns->getIsPendingFriendMap());
}

// The record starts zeroed and the strncpy calls stop one byte short, so those fields always end
// in a zero. The nickname alone may fill its field to the last byte.
BookMarkFriendInfo bookmark(const char* uid, const char* nick, uint8_t refuse) {
    BookMarkFriendInfo info{};
    info.friendUserUID = 77;
    std::strncpy(info.snsUID, uid, sizeof info.snsUID - 1);
    // A long nickname fills the whole field, without a terminator.
    std::memcpy(info.friendNickName, nick, std::min(std::strlen(nick), sizeof info.friendNickName));
    std::strncpy(info.snsPicURL, "https://pic.invalid/b", sizeof info.snsPicURL - 1);
    info.weekScore = 1234;
    info.connectNO = 3;
    info.userOption[2] = refuse;
    info.bQuiescence = 1;
    info.nMyPic = 2;
    info.famID = 99;
    stEMBLEM_INFO emblem{};
    emblem.part[0] = 5;
    info.EmblemInfo = emblem;
    return info;
}

TEST_F(SocialFriends, ABookmarkRecordJoinsAnSnsFriendAndKeepsItsSnsName) {
    struct Case {
        emFRIEND_TYPE before;
        emFRIEND_TYPE after;
        const char* name;
    };
    // A bookmark record adds its side to the type: none becomes bookmark and SNS becomes both. The
    // name follows from that: a friend with an SNS side keeps "SnsName", the others take the
    // record's nickname.
    const Case cases[] = {{FRIEND_TYPE_NONE, FRIEND_TYPE_BOOKMARK, "BookNick"},
                          {FRIEND_TYPE_SNS, FRIEND_TYPE_BOTH, "SnsName"},
                          {FRIEND_TYPE_BOTH, FRIEND_TYPE_BOTH, "SnsName"},
                          {FRIEND_TYPE_BOOKMARK, FRIEND_TYPE_BOOKMARK, "BookNick"}};
    for (const Case& c : cases) {
        cFriendInfo f;
        f.setFriendType(c.before);
        f.setName("SnsName");
        f.setBookMarkInfo(bookmark("uid-9", "BookNick", 2));
        EXPECT_EQ(f.getFriendType(), c.after) << c.before;
        EXPECT_EQ(f.getName(), c.name) << c.before;
        EXPECT_EQ(f.getUID(), "uid-9");
        EXPECT_EQ(f.getUserUID(), 77);
        EXPECT_EQ(f.getScore(), 1234);
        EXPECT_EQ(f.getDBConnectID(), 3);
        EXPECT_TRUE(f.getQuiescence());
        EXPECT_TRUE(f.getIsFriend());
        EXPECT_EQ(f.getFamID(), 99);
        const int part0 = f.getFamilyEmblemInfo().part[0];
        EXPECT_EQ(part0, 5);
        EXPECT_TRUE(f.getRefuseInvite());
    }
    // A nickname filling its whole field is read bounded; refusal is never taken back.
    cFriendInfo f;
    f.setBookMarkInfo(bookmark("u", std::string(80, 'N').c_str(), 1));
    // Eighty letters are cut to the size of the field by the builder. Reading on past the field's
    // end would make the name longer than this.
    EXPECT_EQ(f.getName(), std::string(sizeof(BookMarkFriendInfo::friendNickName), 'N'));
    EXPECT_TRUE(f.getRefuseInvite());
    // The option is 0 this time, but the refusal set by the earlier record stays.
    f.setBookMarkInfo(bookmark("u", "x", 0));
    EXPECT_TRUE(f.getRefuseInvite());
    cFriendInfo open;
    // Values 1 and 2 count as refusal, 3 does not. A fresh friend is needed, since the one above
    // stays refused.
    open.setBookMarkInfo(bookmark("u", "x", 3));
    EXPECT_FALSE(open.getRefuseInvite());
    // The record handed out carries the current score.
    open.setScore(5);
    // The record came in with 1234; the 5 set afterwards is what goes out.
    const int64_t score = open.getBookMarkInfo().weekScore;
    EXPECT_EQ(score, 5);
}

_SCsFaceBookInviteInfo invite(const char* uid, int64_t id) {
    _SCsFaceBookInviteInfo r{};
    r.n64InviteID = id;
    std::strncpy(r.snsUID, uid, sizeof r.snsUID - 1);
    return r;
}

// A key that is given decides alone, and the invite id is searched only when the key is empty. The
// return value is the key of the record changed, or an empty text when none was found.
TEST_F(SocialFriends, InviteRecordsAreFoundByKeyOrByInviteId) {
    sns->addSendInvitersList(invite("b", 20));
    sns->addSendInvitersList(invite("a", 10));
    sns->addSendInvitersList(invite("a", 30));  // a known key keeps its first record
    EXPECT_EQ(sns->updateInviteFriend("", 10, 1), "a");
    EXPECT_EQ(sns->getInviteInfo("a")->nRewardFlag, 1);
    EXPECT_EQ(sns->updateInviteFriend("b", 0, 2), "b");
    EXPECT_EQ(sns->getInviteInfo("b")->nRewardFlag, 2);
    // Id 30 came with the second record for "a", which was not stored, so there is nothing to
    // find.
    EXPECT_EQ(sns->updateInviteFriend("", 30, 1), "");
    // Id 10 does exist, but an unknown key does not fall back to the search by id.
    EXPECT_EQ(sns->updateInviteFriend("zz", 10, 1), "");
    EXPECT_EQ(sns->getInviteInfo("zz"), nullptr);
    EXPECT_TRUE(sns->OpenLink("https://x.invalid", "t"));
}

TEST_F(SocialFriends, ChannelIdsRewriteTheLoginIdFile) {
    testsupport::TempDir dir;
    // A copy of the old path, taken before it is replaced, so that the end of the test can put it
    // back. In between, the login-id file is read and written in the temporary folder.
    const std::string saved = ZqFileUtils::GetCDNDataPath();
    ZqFileUtils::SetCDNDataPath(dir.path().c_str());
    sns->setQuillstarSChannelID("pid-1");
    sns->setFacebookChannelID("fb-1");
    EXPECT_TRUE(sns->getIsFacebookConnected());
    KaroQuillstarSLoginUserIDInfo record;
    // Loads from the file, so the checks see what the setters wrote rather than what the manager
    // holds in memory.
    record.load();
    EXPECT_EQ(record.getCID(), "fb-1");
    EXPECT_EQ(record.getPID(), "");  // a fresh record each time

    // An empty channel id also ends the connected state and is written out, so the file holds
    // neither id afterwards.
    sns->setFacebookChannelID("");
    EXPECT_FALSE(sns->getIsFacebookConnected());
    KaroQuillstarSLoginUserIDInfo again;
    again.load();
    EXPECT_EQ(again.getCID(), "");
    EXPECT_EQ(again.getPID(), "");
    // Only the file lost the first id; the manager still has it in memory.
    EXPECT_EQ(sns->getPID(), "pid-1");
    ZqFileUtils::SetCDNDataPath(saved.c_str());
}

}  // namespace
