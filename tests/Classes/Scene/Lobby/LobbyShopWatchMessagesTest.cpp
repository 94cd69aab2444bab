// The lobby's shop, watching and family messages, and its attendance events: what each keeps,
// schedules and shows, and that a count claiming more entries than the body holds drops the message.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "screens/InGame/EnterRoomInfo.h"
#include "screens/InGame/cInGameHelper.h"
#include "LobbyNoticeFixture.h"
#include "screens/Attendance/cDiaAttendanceBase.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "model/Shop/cEventStoreData.h"
#include "model/Shop/cFreeBuy.h"
#include "model/Shop/cPackageShop.h"
#include "model/Account/SocialRecords.h"
#include "model/PopupOrders.h"
#include "model/cUtil.h"

namespace {

using lobbynotice::LobbyNoticeTest;
using lobbypanel::put;

// Each test builds a message body at explicit byte offsets with put, hands it to receive under its
// message number, then reads back what g, the lobby, the scene or a singleton now holds. The
// helpers below build the longer bodies and set up attendance state. An offset used here is part
// of the expected layout, so a changed struct size or field position has to be followed in both
// the helpers and the tests.
class ShopWatchMessagesTest : public LobbyNoticeTest {
protected:
    // The pack source may point at an object local to a test body, which is already destroyed when
    // TearDown runs. The pointer is dropped before the base teardown so that nothing there can
    // reach through it.
    void TearDown() override {
        mapres::setPackSource(nullptr);
        LobbyNoticeTest::TearDown();
    }
    // One observe list answer of n games (claimed entries may exceed them).
    std::vector<char> observeList(uint8_t status, int n, int claimed = -1) {
        // Layout: status at byte 0, a 16-bit entry count at 1, then the entries back to back from
        // byte 3. Passing claimed writes a count that differs from the entries really present, so
        // observeList(0, 2, 3) announces three games and carries two.
        std::vector<char> body;
        put<uint8_t>(body, 0, status);
        put<uint16_t>(body, 1, static_cast<uint16_t>(claimed < 0 ? n : claimed));
        for (int i = 0; i < n; ++i) {
            FRIEND_OBSERVE_GAME_INFO_RESULT game{};
            // The UIDs run from 500 upwards, so the entries of one answer stay distinct. Group and
            // channel are both non-zero because a game lacking either one is not kept as
            // watchable.
            game.i64UserUID = 500 + i;
            game.iGroupNum = 1;
            game.iChannelNum = 2;
            put(body, 3 + i * sizeof game, game);
        }
        if (n == 0) body.resize(3);
        return body;
    }
    // The watched-game entry: the room, watcher count, watched user, then the watchers.
    std::vector<char> enterObserve(int64_t master, int64_t watched, int mapKind) {
        // The struct is filled on the heap and copied to the front of the body. Players 700 and
        // 701 take slots 0 and 1; whether master matches one of them decides if the entry can
        // succeed.
        auto info = std::make_unique<ENTERROOMINFO>();
        info->roomInfo.userUID = master;
        info->roomInfo.mapKind = mapKind;
        info->roomInfo.seedType = 2;
        info->roomInfo.cTeamFlag = 1;
        info->userInfo[0].userUID = 700;
        info->userInfo[1].userUID = 701;
        std::vector<char> body(sizeof(ENTERROOMINFO));
        std::memcpy(body.data(), info.get(), sizeof(ENTERROOMINFO));
        // Behind the room struct come a 32-bit number at +0, the watched user at +4, a 16-bit
        // count of the watcher entries at +12 and the entries from +14. The number of observers
        // kept follows the entries (1), not the 3 written here.
        put<int32_t>(body, sizeof(ENTERROOMINFO), 3);
        put<int64_t>(body, sizeof(ENTERROOMINFO) + 4, watched);
        put<uint16_t>(body, sizeof(ENTERROOMINFO) + 12, 1);
        JOIN_OBSERVE_GAME_PLAYER_INFO watcher{};
        watcher.userUID = 42;
        put(body, sizeof(ENTERROOMINFO) + 14, watcher);
        return body;
    }
    // Replaces all attendance progress with a single entry of index 1. An updateTime of 0 stands
    // for a user who has not attended yet. The ASSERT at the end leaves just this helper when it
    // fails, so the calling test records the failure but carries on.
    void addProgress(int attendCount, int64_t updateTime, int64_t expireTime) {
        COMMON_ATTEND_MYINFO my{};
        my.index = 1;
        my.rewardIdx = 1;
        my.attendCount = attendCount;
        my.updateTime = updateTime;
        my.expireTime = expireTime;
        g->clearCommonAttendProgress();
        g->addCommonAttendProgress(my);
        ASSERT_NE(g->getCommonAttendProgress(1), nullptr);
    }
    // Notification rows 112 to 118 switched on, with their texts.
    void enableAttendPushes() {
        // Each row is 40 bytes: the id at 0, the title key at 4, the body key at 20 and the on
        // flag at 36. The keys are copied without their terminator; the zero fill of the row
        // supplies it. They are names looked up in the string table, which is why the texts are
        // set below.
        std::string rows;
        for (int32_t id = 112; id <= 118; ++id) {
            std::string row(40, '\0');
            const int32_t on = 1;
            std::memcpy(&row[0], &id, 4);
            std::memcpy(&row[4], "p_title", 7);
            std::memcpy(&row[20], "p_body", 6);
            std::memcpy(&row[36], &on, 4);
            rows += row;
        }
        extra.write("Data/Clientpush.dat", rows);
        ASSERT_TRUE(cDataFileManager::sharedClass()->LoadClientPushData("Data/Clientpush.dat"));
        cStringTable::sharedClass()->setText("p_title", "Attend");
        cStringTable::sharedClass()->setText("p_body", "Your diamonds wait");
    }
    // The server clock set to a zone time of the day kNow falls on.
    void setZoneTime(int hour, int minute, int second, int zone) {
        // Takes midnight UTC of kNow's day, adds the wanted wall time and subtracts the zone
        // offset. For 8:30 in zone 9 that is 30600 - 32400 = -1800, so the clock stands at 23:30
        // UTC of the day before while the zone reads 8:30.
        const int64_t dayStart = kNow - (kNow % 86400);
        clock = dayStart + hour * 3600 + minute * 60 + second - static_cast<int64_t>(zone) * 3600;
        g->setServerTimeZone(zone);
    }
};

// Reports a download as needed for whatever map is asked about, which stops a watch entry at the
// download box before the scene changes.
class DownloadNeeded : public MapResPackSource {
public:
    bool isNeedMapDownload(int) override { return true; }
};

// ---------------------------------------------------------------------------------------------
// Watching

TEST_F(ShopWatchMessagesTest, ObserveListStatusTwelveIsTheFamilysAndLeavesTheFriendPageCount) {
    // The friend pages outstanding start at 2, so a wrong decrement would show. An answer with
    // status 12 stores its games but leaves that counter alone.
    enterLobby();
    g->setSendFriendObserveListCount(2);
    receive(8209, observeList(12, 2));
    EXPECT_EQ(g->getSendFriendObserveListCount(), 2);
    EXPECT_EQ(g->getObserveGameCount(), 2);  // kept by the family home's reader
    g->clearObserveGameInfo();
    // Neither the counter moves nor are the two complete entries kept: the count is checked
    // against the body before anything is applied.
    receive(8209, observeList(0, 2, 3));  // claims more than it holds
    EXPECT_EQ(g->getSendFriendObserveListCount(), 2);
    EXPECT_EQ(g->getObserveGameCount(), 0);
}

// With two pages outstanding the first answer brings the counter to 1 and must leave the list type
// alone; the second brings it to 0 and settles it. Entries give type 2, an empty page gives type 0
// and the notice. While the first-request flag is set the type stays as it was, and the flag is
// cleared.
TEST_F(ShopWatchMessagesTest, TheLastObservePageSetsTheListTypeByItsEntries) {
    enterLobby();
    const struct {
        bool first;
        int entries;
        int listType;
        bool notice;
    } cases[] = {{false, 1, 2, false}, {false, 0, 0, true}, {true, 1, 7, false}};
    for (const auto& c : cases) {
        // The notice and the list type outlive a case, so both are reset. 7 is neither of the
        // values the handler sets here (2 and 0), which makes an untouched type recognisable.
        lobby->removeChildByTag(tagLOBBY_UI_No_Observe_Room_noti);
        lobby->setLobbyFriendListType(7);
        g->setIsFirstSendFriendObserveList(c.first);
        g->setSendFriendObserveListCount(2);
        receive(8209, observeList(0, c.entries));
        EXPECT_EQ(lobby->getLobbyFriendListType(), 7) << "not the last page";
        receive(8209, observeList(0, c.entries));
        EXPECT_EQ(g->getSendFriendObserveListCount(), 0);
        EXPECT_EQ(lobby->getLobbyFriendListType(), c.listType) << c.entries;
        EXPECT_EQ(lobby->getChildByTag(tagLOBBY_UI_No_Observe_Room_noti) != nullptr, c.notice) << c.entries;
        EXPECT_FALSE(g->getIsFirstSendFriendObserveList());
    }
}

// Room number 0 is a valid room, while a zero group or channel means there is nothing to join. A
// refused entry is skipped without being counted, so the game count is 0 and not 1.
TEST_F(ShopWatchMessagesTest, AGameInRoomZeroIsWatchableAndOneWithoutAChannelIsNot) {
    enterLobby();
    const struct {
        int32_t group, channel, room;
        bool watchable;
    } cases[] = {{3, 4, 0, true}, {3, 4, 9, true}, {3, 0, 9, false}, {0, 4, 9, false}};
    for (const auto& c : cases) {
        g->clearObserveGameInfo();
        // Two pages outstanding keep this answer from being the last one, so the list type
        // handling stays out of the case.
        g->setSendFriendObserveListCount(2);
        std::vector<char> body(3);
        put<uint16_t>(body, 1, 1);
        FRIEND_OBSERVE_GAME_INFO_RESULT game{};
        game.iGroupNum = c.group;
        game.iChannelNum = c.channel;
        game.iRoomNum = c.room;
        game.i64UserUID = 500;
        put(body, 3, game);
        receive(8209, body);
        EXPECT_EQ(g->getObserveGameInfo(500) != nullptr, c.watchable) << c.group << "/" << c.channel << "/" << c.room;
        EXPECT_EQ(g->getObserveGameCount(), c.watchable ? 1 : 0);
    }
}

TEST_F(ShopWatchMessagesTest, EnteringAWatchedGameNeedsItsMasterAndItsMap) {
    enterLobby();
    // Starting from a master of 5 shows that the refused entry resets it to -1 rather than leaving
    // the old value.
    g->setMasterPlayerUID(5);
    receive(8212, enterObserve(999, 701, 1));  // the master sits in no slot
    EXPECT_EQ(g->getMasterPlayerUID(), -1);
    EXPECT_FALSE(g->getWatchingObserveGame());
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
    // The watcher entry is still stored although the entry itself is refused for its missing
    // master.
    EXPECT_EQ(g->getObserverUserCount(), 1);

    DownloadNeeded packs;
    // From here the map counts as missing. The watched state, master and seed type are set all the
    // same, but the scene stays the lobby.
    mapres::setPackSource(&packs);
    receive(8212, enterObserve(700, 701, 1));
    EXPECT_TRUE(g->getWatchingObserveGame());
    EXPECT_EQ(g->getMasterPlayerUID(), 700);
    EXPECT_EQ(g->getSelectSeedType(), 2);
    // User 701 sits in server slot 1. Seats are renumbered from the watched user's point of view,
    // so slot 1 maps to player number 0.
    EXPECT_EQ(cInGameHelper::sharedClass()->GetPNum_ByServPN(1), 0) << "the watched user's seat is shown as the first";
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
    EXPECT_EQ(g->getObserveUserInfo(me()->userUID), nullptr);  // the handling ended at the box
}

TEST_F(ShopWatchMessagesTest, AWatchEntryBodyShorterThanItsWatchersIsDropped) {
    enterLobby();
    std::vector<char> body = enterObserve(700, 701, 1);
    // The count is raised to 5 while the body still holds one watcher. Unlike a missing master,
    // which resets the master to -1, a short body changes nothing: the 5 set below survives and no
    // observer is stored.
    put<uint16_t>(body, sizeof(ENTERROOMINFO) + 12, 5);
    g->setMasterPlayerUID(5);
    receive(8212, body);
    EXPECT_EQ(g->getMasterPlayerUID(), 5);
    EXPECT_EQ(g->getObserverUserCount(), 0);
}

// The sign of the unique key decides whether the game is kept: 77 keeps it, 0 and -1 do not. The
// result decides the notice independently: 31 shows none, 1189 does. The watched state and the
// master are cleared in all three cases.
TEST_F(ShopWatchMessagesTest, WatchingEndedKeepsOrDropsTheGameAndAlwaysLeavesTheWatchedState) {
    enterLobby();
    const struct {
        int64_t uniqueKey;
        int32_t result;
        bool kept;
    } cases[] = {{77, 31, true}, {0, 31, false}, {-1, 1189, false}};
    for (const auto& c : cases) {
        g->clearObserveGameInfo();
        g->setWatchingObserveGame(true);
        g->setMasterPlayerUID(700);
        std::vector<char> body;
        FRIEND_OBSERVE_GAME_INFO_RESULT game{};
        game.i64UserUID = 501;
        game.iGroupNum = 1;
        game.iChannelNum = 2;
        put(body, 0, game);
        // The key lies inside the game struct at byte 20, so it has to be written after the struct
        // or the copy would overwrite it. The result follows directly behind the struct.
        put<int64_t>(body, 20, c.uniqueKey);
        put<int32_t>(body, sizeof game, c.result);
        receive(8213, body);
        EXPECT_EQ(g->getObserveGameInfo(501) != nullptr, c.kept) << c.uniqueKey;
        EXPECT_FALSE(g->getWatchingObserveGame());
        EXPECT_EQ(g->getMasterPlayerUID(), -1);
        EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cUtil::kGuideNoticeTag) != nullptr,
                  c.result != 31)
            << c.result;
        // A notice left from one case would satisfy the check of the next, so it is removed here.
        cPopUpManager::sharedClass()->removeInstantPopupByTag(cUtil::kGuideNoticeTag);
    }
}

TEST_F(ShopWatchMessagesTest, ASuccessfulCheerUpRaisesTheFriendByTheOptionAndKeepsTheSendTime) {
    enterLobby();
    cFriendInfo* f = addFriend(800);
    f->setPopularPoint(10);
    // Layout: the friend's UID at 0, the time of the next free send at 8, the own gift points at
    // 16 and the result at 20, where 31 is success.
    std::vector<char> body;
    put<int64_t>(body, 0, 800);
    put<int64_t>(body, 8, kNow + 3600);
    put<int32_t>(body, 16, 4);
    put<int32_t>(body, 20, 31);
    receive(8211, body);
    // The gain is read from the option table and not written as a number, so the test holds
    // whatever the loaded options say.
    EXPECT_EQ(f->getPopularPoint(), 10 + g->GetOptionGroupValue(2, 7));
    EXPECT_EQ(f->getCheerupPointSendTime(), kNow + 3600);
    // The unary plus hands EXPECT_EQ a copy of the value instead of a reference to the member. The
    // 4 from the message is the new total, not an amount to add.
    EXPECT_EQ(+me()->GiftCheerUpPoint, 4);
    EXPECT_FALSE(g->isFreeSendCheerPoint(800)) << "the next send to this friend waits for its time";
    // 801 has no send time recorded, so sending is free; the wait applies per friend.
    EXPECT_TRUE(g->isFreeSendCheerPoint(801));
}

// ---------------------------------------------------------------------------------------------
// Family

TEST_F(ShopWatchMessagesTest, FamilyInvitationsKeepOnlyTheUnexpired_AndAnEmptyListClosesTheirPopup) {
    enterLobby();
    cFamilyManager* family = cFamilyManager::sharedClass();
    auto invite = [](int64_t famId, int64_t end) {
        stFamInviteInfo i{};
        i.FamID = famId;
        i.EndDateTime = end;
        return i;
    };
    // Message 8256 carries a single invitation without a count and adds it to the list.
    std::vector<char> one;
    put(one, 0, invite(9, kNow + 10));
    receive(8256, one);
    EXPECT_EQ(family->getRecvInviteList()->count(9), 1u);

    // Message 8257 replaces the whole list, so invitation 9 from before is gone afterwards and the
    // size is 1. Entries are 65 bytes apart, starting behind the 16-bit count. An end time equal
    // to now already counts as expired; it must lie strictly later to be kept.
    std::vector<char> list;
    put<uint16_t>(list, 0, 3);
    put(list, 2, invite(1, kNow + 100));
    put(list, 2 + 65, invite(2, kNow));  // expires now: dropped
    put(list, 2 + 130, invite(3, kNow - 1));
    receive(8257, list);
    EXPECT_EQ(family->getRecvInviteList()->size(), 1u);
    EXPECT_EQ(family->getRecvInviteList()->count(1), 1u);

    // Two invitations are claimed and one is present. The message is dropped before the old list
    // is cleared, so invitation 1 remains and 4 is not taken in.
    std::vector<char> lying;
    put<uint16_t>(lying, 0, 2);
    put(lying, 2, invite(4, kNow + 100));
    receive(8257, lying);
    EXPECT_EQ(family->getRecvInviteList()->count(1), 1u);  // unchanged

    // Any popup under this tag will do, since the handler finds it by tag. Deleting the last
    // invitation empties the list; the empty list that follows is what is checked to close the
    // popup.
    CCZqPopupEx* popup = CCZqPopupEx::simplePopup("spr/lobby_main.zqspr", "event_banner_common1", false);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_FamilyInviteListPopup, false);
    std::vector<char> deleted;
    put<int64_t>(deleted, 0, 1);
    receive(8258, deleted);
    EXPECT_TRUE(family->getRecvInviteList()->empty());
    std::vector<char> empty;
    put<uint16_t>(empty, 0, 0);
    receive(8257, empty);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_FamilyInviteListPopup), nullptr);
}

TEST_F(ShopWatchMessagesTest, LeavingTheFamilyClearsItsDataOnce) {
    enterLobby();
    cFamilyManager* family = cFamilyManager::sharedClass();
    // Builds a family state message for family 3. In this test status 6 makes the user a member
    // and status 3 does not.
    auto state = [](int status) {
        std::vector<char> body;
        USER_FAMILY_INFO info{};
        info.FamID = 3;
        info.FamStatus = status;
        put(body, 0, info);
        return body;
    };
    receive(8238, state(6));
    EXPECT_TRUE(family->isFamilyMember());
    stFAMILY_MEMBER_INFO member{};
    member.userUID = 44;
    family->addMember(member);
    // A plain node under the chat button's tag is enough to show that leaving takes the button off
    // the current scene.
    engine::Node* button = engine::Node::create();
    scenes->getCurScene()->addChild(button, 1, cFamilyManager::kTagChatButton);
    receive(8238, state(3));
    EXPECT_FALSE(family->isFamilyMember());
    EXPECT_TRUE(family->getMemberList()->empty());
    EXPECT_EQ(scenes->getCurScene()->getChildByTag(cFamilyManager::kTagChatButton), nullptr);
    // The member is put back by hand after the clearing. The second status 3 is no transition from
    // member to non-member, so the entry survives; clearing on each message would empty the list
    // again.
    family->addMember(member);
    receive(8238, state(3));  // no change of state: nothing more is cleared
    EXPECT_EQ(family->getMemberList()->size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// Shop

TEST_F(ShopWatchMessagesTest, HiddenShopMarksANewOfferOnlyForAChangedPositiveCount) {
    enterLobby();
    // The body is 36 bytes with the count at 4 and the end time at 16; the rest stays zero.
    auto offer = [](int32_t count, int64_t end) {
        std::vector<char> body(36, 0);
        std::memcpy(body.data() + 4, &count, 4);
        std::memcpy(body.data() + 16, &end, 8);
        return body;
    };
    // With 2 stored, receiving 2 is no change and receiving 0 is a change without an offer, so
    // neither marks. Receiving 3 does. The count and the end time are stored in each case, marked
    // or not.
    const struct {
        int stored, received;
        bool mark;
    } cases[] = {{2, 2, false}, {2, 3, true}, {2, 0, false}};
    for (const auto& c : cases) {
        g->setHiddenShopCount(c.stored);
        g->setHiddenShopNewOffer(false);
        receive(8278, offer(c.received, kNow + 600));
        EXPECT_EQ(g->getHiddenShopNewOffer(), c.mark) << c.received;
        EXPECT_EQ(g->getHiddenShopCount(), c.received);
        EXPECT_EQ(g->getHiddenShopEndTime(), kNow + 600);
    }
    // One byte too short. Its end time is zero, so if the body were applied the stored kNow + 600
    // would be lost.
    std::vector<char> shortBody(35, 0);
    receive(8278, shortBody);
    EXPECT_EQ(g->getHiddenShopEndTime(), kNow + 600);
}

TEST_F(ShopWatchMessagesTest, EventStorePackagesGoToTheInventoryAsWell) {
    enterLobby();
    // The item list is read as raw records, so one zeroed struct written as bytes makes a complete
    // file with a single item. Zeroing first also gives the padding defined values.
    _ITEM_INFO packageItem;
    std::memset(&packageItem, 0, sizeof packageItem);
    packageItem.itemInfoUID = 300;
    packageItem.category = 15;  // a package
    extra.write("Data/ItemList.dat", std::string(reinterpret_cast<const char*>(&packageItem), sizeof packageItem));
    ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    inventory = g->getInventory();
    // The current manager has to be read before the next line replaces it, or the pointer to it
    // would be lost. The package check looks items up through the inventory's manager, hence the
    // exchange.
    savedItems = inventory->getRondelItemManager();
    inventory->setRondelItemManager(&items);
    _EVENT_STORE_INFO package{};
    package.eventStoreSeq = 11;
    package.iteminfoUID = 300;
    package.ProductType = 3;
    package.start_DateTime = kNow - 10;
    package.end_DateTime = kNow + 1000;
    // Item 301 is not in the item list and so has no package category. Both entries reach the
    // inventory, but just 300 reaches the package shop.
    _EVENT_STORE_INFO plain{};
    plain.eventStoreSeq = 12;
    plain.iteminfoUID = 301;
    plain.start_DateTime = kNow - 10;
    plain.end_DateTime = kNow + 1000;
    std::vector<char> body;
    put<int32_t>(body, 0, 2);
    put(body, 4, package);
    put(body, 4 + sizeof package, plain);
    receive(4234, body);
    EXPECT_NE(g->getInventory()->GetEventStoreInfoBySeq(11), nullptr);
    EXPECT_NE(g->getInventory()->GetEventStoreInfoBySeq(12), nullptr);
    ASSERT_EQ(cPackageShop::sharedClass()->GetPackageItemVector().size(), 1u);
    EXPECT_EQ(cPackageShop::sharedClass()->GetPackageItemVector()[0].iteminfoUID, 300);
}

// A next free time of 0 means there is no free buy, and one equal to now is already available. A
// later one is split into a wait: 3 * 3600 + 125 seconds gives 3 h 2 min 5 s. Hours are not folded
// into days, so 30 hours stay 30.
TEST_F(ShopWatchMessagesTest, BuyCountsFeedTheFreeBuyState) {
    enterLobby();
    const struct {
        int64_t nextFree;
        int state;
        int hours, minutes, seconds;
    } cases[] = {{0, cFreeBuy::kNone, 0, 0, 0}, {kNow, cFreeBuy::kAvailable, 0, 0, 0},
                 {kNow + 3 * 3600 + 125, cFreeBuy::kWaiting, 3, 2, 5}, {kNow + 30 * 3600, cFreeBuy::kWaiting, 30, 0, 0}};
    int64_t seq = 40;
    for (const auto& c : cases) {
        EVENT_STORE_BUY_COUNT count{};
        // Each case takes a new sequence number, 41 to 44, so none can read the count stored by an
        // earlier one.
        count.eventStoreSeq = ++seq;
        count.NextFreeBuyTime = c.nextFree;
        std::vector<char> body;
        put<uint16_t>(body, 0, 1);
        put(body, 2, count);
        receive(8137, body);
        const cFreeBuy free = cFreeBuy::getFreeBuy(seq, true, 0);
        EXPECT_EQ(free.state, c.state) << c.nextFree;
        EXPECT_EQ(free.hours, c.hours);
        EXPECT_EQ(free.minutes, c.minutes);
        EXPECT_EQ(free.seconds, c.seconds);
    }
    // A sequence number that no message has mentioned gives the same state as one without a free
    // buy.
    EXPECT_EQ(cFreeBuy::getFreeBuy(999, true, 0).state, cFreeBuy::kNone);
}

// ---------------------------------------------------------------------------------------------
// Attendance

TEST_F(ShopWatchMessagesTest, RemindersAreScheduledForNineOClockAndReplacedAfterAttending) {
    loadAttendGroup(7);
    enableAttendPushes();
    enterLobby();
    // The reminder goes to the next 9:00 in the zone. At 8:30 that is 1800 seconds away; having
    // attended a minute ago moves it a day on, 1800 + 86400 = 88200. At 10:15:20 today's 9:00 is
    // 4520 seconds past, so 86400 - 4520 = 81880 remain.
    const struct {
        int hour, minute, second;
        int64_t lastAttend;  // seconds before now; 0 none
        int64_t delay;
    } cases[] = {{8, 30, 0, 0, 1800}, {8, 30, 0, 60, 88200}, {10, 15, 20, 0, 81880}};
    for (const auto& c : cases) {
        setZoneTime(c.hour, c.minute, c.second, 9);
        addProgress(2, c.lastAttend ? clock - c.lastAttend : 0, clock + 10 * 86400);
        // The close time is worked out from the progress just added and the scheduling compares
        // against it, so this call comes first. The Java side is reset after it, so the lists hold
        // what the scheduling call alone did.
        lobby->UpdateCommonAttendProgressCloseTime();
        host::JavaSide::reset();
        lobby->SetDiaAttendaceEventPushAlarm();
        host::JavaSide* java = host::JavaSide::instance();
        // The seven days' ids are cancelled first.
        ASSERT_EQ(java->getCancelled().size(), 7u);
        EXPECT_EQ(java->getCancelled().front(), 112);
        EXPECT_EQ(java->getCancelled().back(), 118);
        ASSERT_EQ(java->getNotifications().size(), 1u) << c.hour;
        // Two days are attended, so the reminder is for the third: 112 + 2 = 114.
        EXPECT_EQ(java->getNotifications()[0].id, 114);
        EXPECT_EQ(java->getNotifications()[0].delaySeconds, c.delay) << c.hour << ":" << c.minute;
        EXPECT_EQ(java->getNotifications()[0].title, "Attend");
    }
    // A reminder that would fall after the close is not scheduled.
    setZoneTime(10, 15, 20, 9);
    // The reminder would be due in 81880 seconds, one second after this close.
    addProgress(2, 0, clock + 81879);
    lobby->UpdateCommonAttendProgressCloseTime();
    host::JavaSide::reset();
    lobby->SetDiaAttendaceEventPushAlarm();
    EXPECT_TRUE(host::JavaSide::instance()->getNotifications().empty());
}

TEST_F(ShopWatchMessagesTest, ACompletedEventClosesAtTheNextZoneMidnightWhenThatComesFirst) {
    loadAttendGroup(7);
    enterLobby();
    setZoneTime(20, 0, 0, 9);
    // All seven days are attended and the event itself runs five more days. At 20:00 in the zone
    // midnight is four hours away, which is earlier, so it becomes the effective close.
    addProgress(7, clock - 60, clock + 5 * 86400);
    lobby->UpdateCommonAttendProgressCloseTime();
    EXPECT_EQ(lobby->GetCommonAttendEffectiveClose(1), clock + 4 * 3600);
    EXPECT_TRUE(lobby->GetIsActiveCommonAttendaceEvent(1));
    // The one-shot timer closes the event at the zone midnight, which cancels its reminders.
    host::JavaSide::reset();
    // 478 frames of 30 seconds make 14340 seconds, 60 short of the four hours, and nothing may
    // have been cancelled yet. The four frames after that reach 14460 and pass the timer.
    frames(4 * 60 * 60 / 30 - 2, 30.0f);
    EXPECT_TRUE(host::JavaSide::instance()->getCancelled().empty());
    frames(4, 30.0f);
    EXPECT_FALSE(host::JavaSide::instance()->getCancelled().empty());

    // An event whose own end is earlier keeps it.
    addProgress(7, clock - 60, clock + 600);
    lobby->UpdateCommonAttendProgressCloseTime();
    EXPECT_EQ(lobby->GetCommonAttendEffectiveClose(1), clock + 600);
}

TEST_F(ShopWatchMessagesTest, AnEventIsOpenUntilTheCommonEndOfUserAndEvent) {
    loadAttendGroup(7);
    enterLobby();
    setZoneTime(12, 0, 0, 0);
    // The user's progress and the event record end at the same moment, which fixes the boundary
    // exactly: the event is open one second before it and closed at the moment itself.
    const int64_t end = clock + 100;
    addProgress(1, 0, end);
    _EVENT_INFO_CL e{};
    e.EVENT_SEQ = 0;
    e.END_DATETIME = end;
    g->getInventory()->AddEventInfo(&e);
    lobby->UpdateCommonAttendProgressCloseTime();
    EXPECT_EQ(lobby->getCommonAttendCloseTimeOf(1), end);
    clock = end - 1;
    EXPECT_TRUE(lobby->GetIsActiveCommonAttendaceEvent(1));
    clock = end;
    EXPECT_FALSE(lobby->GetIsActiveCommonAttendaceEvent(1));
}

TEST_F(ShopWatchMessagesTest, TheAttendancePopupIsQueuedOnceAndNotOverTheMatchIndicator) {
    loadAttendGroup(7);
    enterLobby();
    setZoneTime(12, 0, 0, 0);
    addProgress(1, 0, clock + 86400);
    lobby->UpdateCommonAttendProgressCloseTime();
    EXPECT_TRUE(lobby->GetIsPossibleShowCommonAttendace(false));
    // Any popup under the match indicator's tag blocks the attendance popup. It is removed again
    // so that the rest of the test can show one.
    CCZqPopupEx* indicator = CCZqPopupEx::simplePopup("spr/lobby_main.zqspr", "event_banner_common1", false);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(indicator, tagPOPMGR_instant_cMatchIndicatorPopup, false);
    EXPECT_FALSE(lobby->GetIsPossibleShowCommonAttendace(false));
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cMatchIndicatorPopup);

    // The backdrop and its intro, for the queue to show.
    extra.write("spr/pop_daily_bonus.zqspr",
                lobbypanel::file({lobbypanel::multi("bg_black", {lobbypanel::scene("<scene>bg_black")}),
                                  lobbypanel::multi("intro", {})}));
    ZqFileUtils::ClearSearchPath();
    cDiaAttendanceBase* first = lobby->ShowDiaAttendaceEventPopup(true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cPopUpManager::sharedClass()->getChildByOrder(popup_order_dia_attendance_event), first);
    // A second request returns the popup already queued under its order instead of making another.
    EXPECT_EQ(lobby->ShowDiaAttendaceEventPopup(false), first);
    // One day is attended, so the selected day is the second.
    EXPECT_EQ(lobby->GetSelectDiaAttendaceDay(), 2);
    EXPECT_TRUE(lobby->IsDiaAttendaceServiceReady());
    // It came up by itself, so the queue shows its intro first.
    auto intro = [] { return cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_dia_attendance_intro); };
    // The queue needs some frames before it shows anything. The loop stops as soon as the intro is
    // up and gives up after 40 frames of 0.05 s, two seconds in all, so a missing intro fails the
    // check below instead of hanging.
    for (int i = 0; i < 40 && !intro(); ++i) frames(1, 0.05f);
    EXPECT_NE(intro(), nullptr);
}

}  // namespace
