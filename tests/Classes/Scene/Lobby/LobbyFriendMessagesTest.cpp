// The lobby's friend, clover, invitation and bookmark messages: what each keeps, refreshes and
// sends, and that a count claiming more entries than the body holds drops the message.
#include <cstring>
#include <string>
#include <vector>

#include "LobbyPanelFixture.h"
#include "sdk/QuillstarSDK.h"
#include "model/Family/cFamilyMemberInfo.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "screens/Family/cFamilyFriendInviteSlot.h"
#include "screens/Friend/cFriendInfoScene.h"
#include "screens/Friend/cFriendListScene.h"
#include "screens/Room/cRoomScene.h"
#include "model/GlobalTags.h"
#include "model/cUtil.h"
#include "model/Account/SocialRecords.h"
#include "model/Account/cReceiveSocialPointInfo.h"
#include "model/Account/cSendSocialPointInfo.h"

namespace {

using lobbypanel::LobbyPanelTest;
using lobbypanel::put;
using lobbypanel::read;

// Builds the body of message 4405: the total at 0, the rows' size in bytes at 4, their count at 8
// and the rows from 12. A claimed value of 0 or more replaces the count but not the rows, which
// makes a body that promises more than it holds.
std::vector<char> receivedList(int total, const std::vector<std::pair<int64_t, const char*>>& entries, int claimed = -1) {
    std::vector<char> body;
    put<int32_t>(body, 0, total);
    put<int32_t>(body, 4, static_cast<int32_t>(entries.size() * sizeof(_ReceiveSPointTable)));
    put<int32_t>(body, 8, claimed < 0 ? static_cast<int32_t>(entries.size()) : claimed);
    size_t at = 12;
    for (const auto& e : entries) {
        _ReceiveSPointTable row{};
        row.uID = e.first;
        row.sendUserUID = 2000 + e.first;
        std::snprintf(row.nickName, sizeof row.nickName, "%s", e.second);
        put(body, at, row);
        at += sizeof row;
    }
    return body;
}

// Makes a list entry as if it had been received earlier, with the same sender id rule, 2000 + id,
// as receivedList. It comes from new, and the tests hand it straight to the received list.
cReceiveSocialPointInfo* receivedEntry(int64_t id, const char* nick) {
    auto* info = new cReceiveSocialPointInfo();
    _ReceiveSPointTable row{};
    row.uID = id;
    row.sendUserUID = 2000 + id;
    std::snprintf(row.nickName, sizeof row.nickName, "%s", nick);
    info->SetInfo(&row);
    return info;
}

// Looks up with find, because operator[] would add a null entry for an unknown id and change the
// list's size. An unknown id gives an empty string.
std::string nickOf(cGlobal* g, int64_t id) {
    auto it = g->getReceiveSPList()->find(id);
    return it == g->getReceiveSPList()->end() ? std::string() : std::string(it->second->GetInfo()->nickName);
}

class FriendMessagesTest : public LobbyPanelTest {};

TEST_F(FriendMessagesTest, AcceptingAllWithoutCloverButtonsClearsTheListAndAsksFromTheStart) {
    enterLobby();
    auto* received = g->getReceiveSPList();
    (*received)[1] = receivedEntry(1, "a");
    (*received)[2] = receivedEntry(2, "b");
    // The total, 5, is larger than the two entries held, as when further pages are still on the
    // server. Accepting all must bring it to 0, not to 3.
    g->setTotalReceiveSPCount(5);
    g->setLastOwnedReceiveSPUid(2);
    clearSent();
    std::vector<char> body;
    // Result 0 with the id -1 stands for all entries; the next test sends a real id in the same
    // place.
    put<int32_t>(body, 0, 0);
    put<int64_t>(body, 4, -1);
    receive(4203, body);
    EXPECT_TRUE(received->empty());
    EXPECT_EQ(g->getTotalReceiveSPCount(), 0);
    EXPECT_EQ(g->getLastOwnedReceiveSPUid(), -1);
    const auto asks = sent(3102);
    ASSERT_EQ(asks.size(), 1u);
    // The request carries -1, the reset last id, and so asks for the first page again.
    EXPECT_EQ(read<int64_t>(asks[0], 0), -1);
}

TEST_F(FriendMessagesTest, AcceptingOneRemovesItAndLowersTheTotal) {
    enterLobby();
    (*g->getReceiveSPList())[7] = receivedEntry(7, "a");
    g->setTotalReceiveSPCount(3);
    std::vector<char> body;
    put<int32_t>(body, 0, 0);
    // The id 7 names one entry: it leaves the list, and the total drops from 3 to 2 although the
    // list itself is then empty.
    put<int64_t>(body, 4, 7);
    receive(4203, body);
    EXPECT_TRUE(g->getReceiveSPList()->empty());
    EXPECT_EQ(g->getTotalReceiveSPCount(), 2);
}

TEST_F(FriendMessagesTest, TheReceivedListKeepsAKnownEntryStartsOverOnAFirstPageAndDropsAShortBody) {
    enterLobby();
    (*g->getReceiveSPList())[5] = receivedEntry(5, "old");
    g->setLastOwnedReceiveSPUid(5);  // a later page: nothing is cleared
    // Entry 5 is known and keeps its old nickname, entry 6 is added. The total is taken from the
    // message, and the last id moves on to 6, from where the next page continues.
    receive(4405, receivedList(9, {{5, "new"}, {6, "six"}}));
    EXPECT_EQ(nickOf(g, 5), "old");
    EXPECT_EQ(nickOf(g, 6), "six");
    EXPECT_EQ(g->getTotalReceiveSPCount(), 9);
    EXPECT_EQ(g->getLastOwnedReceiveSPUid(), 6);

    receive(4405, receivedList(20, {{8, "eight"}}, 3));  // claims three, holds one
    // The short body is dropped as a whole: not even its one complete row is added, and the total
    // stays 9 instead of becoming 20.
    EXPECT_EQ(g->getReceiveSPList()->size(), 2u);
    EXPECT_EQ(g->getTotalReceiveSPCount(), 9);

    // A last id of -1 makes the next answer a first page, so entries 5 and 6 go and 8 alone
    // remains.
    g->setLastOwnedReceiveSPUid(-1);
    receive(4405, receivedList(1, {{8, "eight"}}));
    EXPECT_EQ(g->getReceiveSPList()->size(), 1u);
    EXPECT_EQ(nickOf(g, 8), "eight");
}

// Type 0 is refused by isHideFlag and type 1 by bookmarkFriendOption. The last two cases set the
// other type's flag and must still be recorded, so the flags may not be merged into one check.
// Type 9 is unknown and is dropped even with both flags off.
TEST_F(FriendMessagesTest, RoomInvitationsFollowTheOwnRefusalsAndTheirType) {
    enterLobby();
    struct Case {
        int32_t type;
        uint8_t hide;
        uint8_t refuse;
        bool recorded;
    } cases[] = {{0, 1, 0, false}, {1, 0, 1, false}, {9, 0, 0, false}, {0, 0, 1, true}, {1, 1, 0, true}};
    for (const Case& c : cases) {
        // The last case's invitation is wiped first; otherwise a refused one would seem recorded.
        // The -1 set here is also what a refused case must leave behind.
        g->setFriendInvite(false);
        g->setFriendInviteUID(-1);
        me()->OPTION.isHideFlag = c.hide;
        me()->OPTION.bookmarkFriendOption = c.refuse;
        std::vector<char> body;
        put<int64_t>(body, 0, 4242);
        put<int32_t>(body, 8, 1);
        put<int32_t>(body, 12, 2);
        // Cut to 16 bits, 70000 becomes 70000 - 65536 = 4464.
        put<int32_t>(body, 16, 70000);  // kept as 16 bits
        put<int64_t>(body, 20, 99);
        put<int32_t>(body, 28, c.type);
        put<int32_t>(body, 32, 1);
        // The two text fields are filled to their last byte with x, so a reader that looks for a
        // NUL would run on into the map kind behind them, at 36 + 65 + 513 = 614.
        body.resize(36 + 65 + 513, 'x');  // a name and an address without their NUL
        put<int32_t>(body, 36 + 65 + 513, 12);
        receive(4414, body);
        EXPECT_EQ(g->getFriendInvite(), c.recorded) << c.type << " " << int(c.hide) << int(c.refuse);
        if (c.recorded) {
            EXPECT_EQ(g->getFriendInviteUID(), 4242);
            EXPECT_EQ(g->getFriendInviteRoomNum(), static_cast<int16_t>(70000));
            EXPECT_EQ(g->getFriendInviteRoomNumUniqueKey(), 99);
            EXPECT_EQ(g->getFriendInviteMapKind(), 12);
            EXPECT_EQ(g->getFriendInviteType(), c.type);
        } else {
            EXPECT_EQ(g->getFriendInviteUID(), -1);
        }
    }
}

TEST_F(FriendMessagesTest, TheLoginListMarksFriendsAndDropsAListLongerThanItsBody) {
    enterLobby();
    cFriendInfo* a = addFriend(11);
    a->setQuiescence(true);
    cFriendInfo* b = addFriend(12);
    // Ids travel as text in fields of 64 bytes, padded with zeros, after a header of three words:
    // result, size in bytes and count.
    auto body = [](const std::vector<std::string>& ids, int claimed) {
        std::vector<char> out;
        put<int32_t>(out, 0, 0);
        put<int32_t>(out, 4, static_cast<int32_t>(ids.size() * 64));
        put<int32_t>(out, 8, claimed);
        for (const std::string& id : ids) {
            std::vector<char> field(64, '\0');
            std::memcpy(field.data(), id.data(), id.size());
            out.insert(out.end(), field.begin(), field.end());
        }
        return out;
    };
    // Two ids are present but three are claimed. Neither friend may be marked, so the count has to
    // be checked against the body before the first id is applied.
    receive(4401, body({"11", "12"}, 3));
    EXPECT_FALSE(a->getIsLogin());
    EXPECT_FALSE(b->getIsLogin());
    receive(4401, body({"11"}, 1));
    // Being listed as logged in also ends the friend's quiescence. Friend 12 is not listed and
    // stays logged out.
    EXPECT_TRUE(a->getIsLogin());
    EXPECT_FALSE(a->getQuiescence());
    EXPECT_FALSE(b->getIsLogin());
}

TEST_F(FriendMessagesTest, LoginAndLogoutMarkTheFriendAndTheFamilyMember) {
    enterLobby();
    cFriendInfo* f = addFriend(11);
    f->setQuiescence(true);
    stFAMILY_MEMBER_INFO record{};
    record.userUID = 11;
    // The same user id is both a friend and a family member, so one message must reach both
    // records.
    cFamilyManager::sharedClass()->addMember(record);
    std::vector<char> body;
    put<int64_t>(body, 0, 11);
    // 4402 reports a login and 4403 a logout; both carry just the 8-byte user id, so one body
    // serves for both.
    receive(4402, body);
    EXPECT_TRUE(f->getIsLogin());
    EXPECT_FALSE(f->getQuiescence());
    EXPECT_TRUE(cFamilyManager::sharedClass()->getMemberData(11)->getIsOnline());
    receive(4403, body);
    EXPECT_FALSE(f->getIsLogin());
    EXPECT_FALSE(cFamilyManager::sharedClass()->getMemberData(11)->getIsOnline());
    receive(4403, std::vector<char>(4));  // shorter than its id: ignored
    EXPECT_FALSE(f->getIsLogin());
}

TEST_F(FriendMessagesTest, SendingCloversKeepsTheSendsPushesTheCheckedTextAndDropsAShortBody) {
    enterLobby();
    addFriend(21);
    addFriend(22);
    std::snprintf(me()->NickName, sizeof me()->NickName, "%s", "100%s");  // never a format
    // The recorded calls are emptied, so that the push found below was made by this test.
    sdk::QuillstarSDK::instance().clearCalls();
    // Writes one entry: result, bonus and a further word, then the send record 12 bytes in. The
    // entries start at 4 and 44, 40 bytes apart, after the count in the first word.
    auto entry = [](std::vector<char>& body, size_t at, int32_t result, int32_t bonus, int64_t id, int64_t to) {
        put<int32_t>(body, at, result);
        put<int32_t>(body, at + 4, bonus);
        put<int32_t>(body, at + 8, 0);
        _SendSPointTable send{};
        send.uID = id;
        send.recvUserUID = to;
        put(body, at + 12, send);
    };
    std::vector<char> body;
    put<int32_t>(body, 0, 3);
    entry(body, 4, 0, 1, 501, 21);
    entry(body, 44, 34, 0, 502, 22);  // refused: only the row's button
    receive(4204, body);              // claims three entries, holds two
    EXPECT_TRUE(g->getSendSPList()->empty());

    // Just the count changes, from 3 to 2, which shows that the count alone made the first message
    // invalid. Now 501 with result 0 is kept, and 502 with result 34 is not.
    put<int32_t>(body, 0, 2);
    receive(4204, body);
    ASSERT_EQ(g->getSendSPList()->size(), 1u);
    EXPECT_EQ(g->getSendSPList()->begin()->first, 501);
    const sdk::QuillstarSDK::Call* push = sdk::QuillstarSDK::instance().last("sendPushNotificationList");
    ASSERT_NE(push, nullptr);
    ASSERT_FALSE(push->args.empty());
    // The name's %s must come out unchanged; used as a format it would read an argument that was
    // never passed.
    EXPECT_EQ(push->args[0], "100%s sent a clover (bonus)");
}

TEST_F(FriendMessagesTest, ABusyInviteOpensTheMarkOnTheFriendRowOrTheFamilyRowOfTheRoomList) {
    enterLobby();
    addFriend(31);
    addFriend(32, FRIEND_TYPE_BOOKMARK);
    stFAMILY_MEMBER_INFO record{};
    record.userUID = 32;
    cFamilyManager::sharedClass()->addMember(record);
    cFamilyManager::sharedClass()->getUserInfoRef().FamStatus = FM_STATUS_MEMBER;
    // The lobby scene stays in place and only the scene id says room. Together with the holder
    // popup under the room's friend list tag, this is the state in which a busy answer is looked
    // up in the room's list.
    scenes->setCurSceneID(SCENE_ROOM);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    CCZqPopupEx* holder = CCZqPopupEx::simplePopup("spr/lobby_pop.zqspr", "greeting_pop", false, kPopupOpenActionType_None);
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(popups->instantPopupCurSceneAddChild(holder, cRoomScene::tagPOPMGR_instant_cRoomFriendListPopup, false), -1);
    // Puts a fresh list of the given kind into the holder as the child with tag 1, after removing
    // the last one. Rows taken from an earlier list must not be used after the next call.
    auto openList = [holder](int kind) {
        holder->removeChildByTag(1, true);
        cFriendListScene* list = cFriendListScene::node();
        CCZqScrollLayer* scroll = CCZqScrollLayer::createScrollLayer(0, engine::Rect(0, 0, 400, 400), nullptr, 0);
        holder->addChild(list, 0, 1);
        list->addChild(scroll);
        list->InitFriendList(kind, scroll);
        return list;
    };
    // Message 4317 holds the invited user's id and, at 8, the reason for the refusal.
    auto busy = [this](int64_t uid, int32_t reason) {
        std::vector<char> body;
        put<int64_t>(body, 0, uid);
        put<int32_t>(body, 8, reason);
        receive(4317, body);
    };

    cFriendListScene* messenger = openList(cFriendListScene::kKindMessenger);
    ASSERT_NE(cUtil::GetFriendInfoFromRoom(31), nullptr);
    cFriendInfoScene* row = cUtil::GetFriendInfoFromRoom(31);
    busy(31, 9);
    // Reason 9 (in another room) draws its own bubble.
    auto* mark = dynamic_cast<CCZqSprite*>(row->getChildByTag(cFriendInfoScene::tagInviteBusy));
    ASSERT_NE(mark, nullptr);
    EXPECT_STREQ(mark->getMultiSceneName(mark->aniGetDrawingNo()), "flistSlot2_d");
    // The mark on the row takes the place of the general reject popup, so that one must not open
    // as well.
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_CCZqPopupEx_RejectInvitePopup), nullptr);
    // Twelve steps of 0.1 make 1.2 seconds, when the mark must still be there; three more make
    // 1.5, when it must have removed itself.
    frames(12, 0.1f);  // opening, one second, closing
    EXPECT_NE(row->getChildByTag(cFriendInfoScene::tagInviteBusy), nullptr);
    frames(3, 0.1f);
    EXPECT_EQ(row->getChildByTag(cFriendInfoScene::tagInviteBusy), nullptr);
    (void)messenger;

    cFriendListScene* family = openList(cFriendListScene::kKindFamily);
    // User 32 is a bookmark friend and a family member; in the family list its row is a slot of
    // another class, with its own tag for the mark.
    cFamilyFriendInviteSlot* slot = family->getFamilySlot(32);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(family->getFamilySlot(1000), nullptr);  // the player has no row
    busy(32, 3);
    EXPECT_NE(slot->getChildByTag(cFamilyFriendInviteSlot::tagInviteBusy), nullptr);
    // The family slot's mark has the same life: after 1.5 seconds it is gone.
    frames(15, 0.1f);
    EXPECT_EQ(slot->getChildByTag(cFamilyFriendInviteSlot::tagInviteBusy), nullptr);
    busy(77, 3);  // not a known friend: nothing
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_CCZqPopupEx_RejectInvitePopup), nullptr);
}

}  // namespace
