// Friend, mail, social-point, chat and cheering requests, decoded at the loopback peer byte for
// byte.
#include <cstdio>

#include "wire/SocialRequests.h"
#include "RequestFixture.h"
#include "model/Social/cSNSManager.h"
#include "model/Account/cFriendInfo.h"

namespace netclient {
namespace {

using SocialRequests = Requests;

TEST_F(SocialRequests, ChatTextIsCountedWithItsTerminator) {
    // The raw part is a little-endian u16 of 3, counting h, i and the terminator, followed by
    // those three bytes, 5 in all. The last two arguments go out in reverse order, 3 before 2.
    net->SendCS_CHATDATA(1, 0x55, 7, "hi", 2, 3);
    EXPECT_EQ(sent(3107), Bytes().i32(1).i64(0x55).u8(7).raw("\x03\x00hi\x00", 5).i32(3).i32(2).get());
}

TEST_F(SocialRequests, ComputerPlayersAreNeverBookmarked) {
    // Only adding filters out such ids. The delete request further down goes out even for
    // INT64_MAX.
    net->SendCS_ADD_BOOKMARKFRIEND(INT64_MAX - 1);
    EXPECT_TRUE(nothingSent(3223));
    net->SendCS_ADD_BOOKMARKFRIEND(42);
    EXPECT_EQ(sent(3223), Bytes().i64(42).get());
    net->SendCS_DEL_BOOKMARKFRIEND(INT64_MAX);
    EXPECT_EQ(sent(3224), Bytes().i64(INT64_MAX).get());
}

TEST_F(SocialRequests, FacebookInvitesGoInMessagesOfTwoHundredAndTheLastEvenWhenEmpty) {
    std::vector<std::string> ids;
    ids.reserve(400);
    for (int i = 0; i < 400; ++i) ids.push_back("fb" + std::to_string(i));
    net->SendCS_FACEBOOK_INVITE_REGIST(ids);
    std::vector<std::vector<char>> bodies;
    // Two full messages of 200 use up the 400 ids, and a third with count 0 still follows. A body
    // is a 6-byte head of three i16 values, the last being the count, and then 64 bytes per id.
    for (int i = 0; i < 3; ++i) bodies.push_back(sent(6048));
    // The checks below step 6 bytes into the bodies, so a message that did not come has to end the
    // test here.
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(bodies[0].size(), 6u + 200u * 64u);
    EXPECT_EQ(std::vector<char>(bodies[0].begin(), bodies[0].begin() + 6),
              Bytes().i16(3).i16(64).i16(200).get());
    EXPECT_EQ(std::string(bodies[1].data() + 6), "fb200");
    EXPECT_EQ(bodies[2], Bytes().i16(3).i16(64).i16(0).get());

    net->SendCS_FACEBOOK_INVITE_REGIST({});
    EXPECT_EQ(sent(6048), Bytes().i16(3).i16(64).i16(0).get());
}

TEST_F(SocialRequests, SocialPointGiftsAndMailBodies) {
    SEND_SPOINT_INFO gifts[2] = {{1, 0x10, 2}, {3, 0x20, 4}};
    net->SendCS_ASK_SEND_SPOINT(gifts, 2);
    EXPECT_EQ(sent(2910), Bytes().i16(2).i32(1).i64(0x10).i32(2).i32(3).i64(0x20).i32(4).get());
    // A null array sends nothing even though its count says 3, so the 2910 count stays at the one
    // message from the two gifts.
    net->SendCS_ASK_SEND_SPOINT(nullptr, 3);
    EXPECT_TRUE(nothingSent(2909));
    EXPECT_EQ(count(2910), 1);

    // 257 characters leave no room for a terminator in the 257-byte field. The field then goes out
    // as zeros instead of a shortened text, and the rest of the message is still sent.
    net->SendCS_SEND_MAILBOX(1, "to", 2, std::string(257, 'x').c_str(), 3);
    EXPECT_EQ(sent(3006), Bytes().i32(1).text("to", 65).i32(2).zeros(257).i32(3).get());
    net->SendCS_MAIL_BOX_LIMIT_DATE_LIST(-1);
    EXPECT_EQ(sent(6024), Bytes().i64(-1).get());
    net->SendCS_ASK_RECEIVED_SPOINT(5, 6);
    EXPECT_EQ(sent(2909), Bytes().i64(5).i64(6).get());
    net->SendCS_ASK_WEND_TIMELINE(9, "title", nullptr);
    EXPECT_EQ(sent(6013), Bytes().i64(9).text("title", 257).zeros(1025).get());
}

TEST_F(SocialRequests, InvitationsAndCheering) {
    // The 65-character name is blanked for lack of a terminator, and 0x12345 keeps only its low 16
    // bits, 0x2345. The fifth argument, 3, is written ahead of the name.
    net->SendCS_INVITE_FRIEND(77, std::string(65, 'n'), 0x12345, 8, 3, 9);
    EXPECT_EQ(sent(3007), Bytes().i64(77).i16(0x2345).i32(3).zeros(65).i32(8).i32(9).get());
    net->SendCS_INVITE_FRIEND(77, "bob", 1, 2, 0, 4);
    EXPECT_EQ(sent(3007), Bytes().i64(77).i16(1).i32(0).text("bob", 65).i32(2).i32(4).get());
    net->SendCS_SEND_CHEERUP_POINT(2, 5, 66, "cheer", true);
    EXPECT_EQ(sent(6126), Bytes().i32(2).i32(5).i64(66).text("cheer", 65).u8(1).get());
    net->SendCS_SNS_INVITE_FRIEND("sns-1");
    EXPECT_EQ(sent(3106), Bytes().text("sns-1", 65).get());
}

TEST_F(SocialRequests, LoginStateRequestsAndTheBookmarkList) {
    // All three forms share one layout, an i16 count and then that many i64 ids. Without an
    // argument the message is just a count of 0.
    net->SendCS_ASK_LOGIN_FRIENDINFO();
    EXPECT_EQ(sent(3228), Bytes().i16(0).get());
    net->SendCS_ASK_LOGIN_FRIENDINFO(5LL);
    EXPECT_EQ(sent(3228), Bytes().i16(1).i64(5).get());
    std::vector<long long> uids{7, 8, 9};
    net->SendCS_ASK_LOGIN_FRIENDINFO(uids);
    EXPECT_EQ(sent(3228), Bytes().i16(3).i64(7).i64(8).i64(9).get());

    // The request takes no id, so the 0x77 in its body can only come from this sign-in.
    signIn(0x77);
    net->SendCS_ASK_BOOKMARK_FRIEND_LIST();
    EXPECT_EQ(sent(6179), Bytes().i32(0).i64(0x77).get());
}

}  // namespace
}  // namespace netclient

namespace netclient {
namespace {

// Fills the friend map that the list requests read, and picks single batches out of what the peer
// received.
class FriendLists : public Requests {
protected:
    void SetUp() override {
        Requests::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be looked at
        // here before going on.
        if (HasFatalFailure()) return;
        // The manager outlives a single test, and friends left in its map would change the batch
        // counts.
        cSNSManager::destroyInstance();
        USERINFO me{};
        me.userUID = 1;
        std::strcpy(me.snsUID, "own");
        cGlobal::sharedClass()->SetMyPlayerInfo(&me);
    }
    void TearDown() override {
        Requests::TearDown();
    }
    // The map holds bare pointers under the same string as the friend's UID, so keys within a test
    // must differ.
    cFriendInfo* add(const std::string& key, emFRIEND_TYPE type, bool playing) {
        auto* f = new cFriendInfo();
        f->setUID(key);
        f->setFriendType(type);
        f->setIsFriend(playing);
        (*cSNSManager::getInstance()->getFriendMap())[key] = f;
        return f;
    }
    // Zero padding makes text order equal number order: f0002 sorts before f0010, while f2 would
    // sort after f10. The batch checks rely on this to know which key opens or ends a batch.
    static std::string key(int i) {
        char text[16];
        std::snprintf(text, sizeof text, "f%04d", i);
        return text;
    }
    // Counts from 1 and waits until the peer has n messages of this id. If they do not come, it
    // records a failure and returns an empty body.
    std::vector<char> nth(int id, int n) {
        if (!peerSees(id, n)) {
            ADD_FAILURE() << "message " << n << " of " << id << " never came";
            return {};
        }
        int seen = 0;
        for (const gamepeer::PeerMessage& m : peer.Received())
            if (m.id == id && ++seen == n) return m.body;
        return {};
    }
    // The -1 lies outside the u16 range, so a body that is too short fails the comparison instead
    // of being read past its end.
    static int u16At(const std::vector<char>& body, size_t at) {
        if (body.size() < at + 2) return -1;
        uint16_t n = 0;
        std::memcpy(&n, body.data() + at, 2);
        return n;
    }
    // The first frame starts the delay's clock, and the second carries it past 0.01 s.
    void nextBatch() {
        frame(0.0f);
        frame(0.011f);
    }
};

TEST_F(FriendLists, EveryFriendBatchGoesOutAHundredthOfASecondApart) {
    // With the player's own id in front there are 251 ids, sent as 200 and 51. The first batch
    // holds own and f0000 to f0198, so the second opens with f0199.
    for (int i = 0; i < 250; ++i) add(key(i), FRIEND_TYPE_SNS, true);
    add("zz-not-playing", FRIEND_TYPE_SNS, false);
    net->SendCS_ASK_FRIEND_LIST();
    EXPECT_EQ(cGlobal::sharedClass()->getRankscoreSendCount(), 2);
    EXPECT_EQ(cGlobal::sharedClass()->getSendFriendLastUID(), key(249));
    std::vector<char> first = nth(3100, 1);
    EXPECT_EQ(u16At(first, 0), 0);
    EXPECT_EQ(u16At(first, 2), 64);
    EXPECT_EQ(u16At(first, 4), 200);
    ASSERT_EQ(first.size(), 6u + 200u * 64u);
    EXPECT_EQ(std::string(first.data() + 6), "own");
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(3100), 1);  // the other 51 wait for the delay
    nextBatch();
    std::vector<char> second = nth(3100, 2);
    EXPECT_EQ(u16At(second, 0), 0);
    EXPECT_EQ(u16At(second, 4), 51);
    EXPECT_EQ(std::string(second.data() + 6), key(199));
    nextBatch();
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(3100), 2);  // no third batch
}

TEST_F(FriendLists, AShortListIsKindThreeAndLongIdsAreLeftOut) {
    // 64 characters plus a terminator do not fit a 64-byte slot, so this friend is skipped and not
    // counted.
    add(std::string(64, 'L'), FRIEND_TYPE_SNS, true);
    add("ok", FRIEND_TYPE_SNS, true);
    net->SendCS_ASK_FRIEND_LIST();
    std::vector<char> body = nth(3100, 1);
    EXPECT_EQ(body, Bytes().i16(3).i16(64).i16(2).text("own", 64).text("ok", 64).get());
    EXPECT_EQ(cGlobal::sharedClass()->getRankscoreSendCount(), 1);

    // This list leaves out the player's own id, so only one entry remains.
    net->SendCS_FRIEND_OBSERVE_LIST();
    EXPECT_EQ(nth(6125, 1), Bytes().u8(1).i16(1).text("ok", 64).get());
}

TEST_F(FriendLists, WatchableFriendsGoInBatchesOfTwoHundred) {
    for (int i = 0; i < 450; ++i) add(key(i), FRIEND_TYPE_SNS, true);
    add("x-not-playing", FRIEND_TYPE_SNS, false);
    // Neither this bookmarked friend nor the one not playing is counted: 450 ids make 200, 200 and
    // 50. The count sits at offset 1, after a single leading byte.
    cFriendInfo* oneSided = add("y-bookmark", FRIEND_TYPE_NONE, false);
    BookMarkFriendInfo info{};
    std::strcpy(info.snsUID, "y-bookmark");
    info.friendType = 2;
    oneSided->setBookMarkInfo(info);
    net->SendCS_FRIEND_OBSERVE_LIST();
    EXPECT_EQ(cGlobal::sharedClass()->getSendFriendObserveListCount(), 3);
    EXPECT_EQ(u16At(nth(6125, 1), 1), 200);
    nextBatch();
    EXPECT_EQ(u16At(nth(6125, 2), 1), 200);
    nextBatch();
    std::vector<char> third = nth(6125, 3);
    EXPECT_EQ(u16At(third, 1), 50);
    EXPECT_EQ(std::string(third.data() + 3 + 49 * 64), key(449));
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(6125), 3);
}

// A compressed message and the next one leave in one write and arrive together.
TEST_F(SocialRequests, AMessageSentRightAfterACompressedOneArrives) {
    net->SendCS_ASK_WEND_TIMELINE(9, "title", nullptr);
    net->SendCS_MAIL_BOX_LIMIT_DATE_LIST(-1);
    EXPECT_EQ(sent(6013), Bytes().i64(9).text("title", 257).zeros(1025).get());
    EXPECT_EQ(sent(6024), Bytes().i64(-1).get());
    net->SendCS_USE_SNS(3, "fb");
    // Now the compressed message has a plain one on either side. The new values 10 and -2 tell
    // this round's messages from the first round's.
    net->SendCS_ASK_WEND_TIMELINE(10, "t2", nullptr);
    net->SendCS_MAIL_BOX_LIMIT_DATE_LIST(-2);
    EXPECT_FALSE(sent(6082).empty());
    EXPECT_EQ(readI64(sent(6013), 0), 10);
    EXPECT_EQ(sent(6024), Bytes().i64(-2).get());
}

}  // namespace
}  // namespace netclient
