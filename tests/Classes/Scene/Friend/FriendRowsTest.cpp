// The friend row (its clover marks, waits, cheer-up button and presses) and the friend list
// (collectors, bars, lazy rows, the pull at the top), over small layouts and the loopback peer.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Scene/Family/FriendPictures.h"
#include "Classes/Scene/Lobby/LobbyPanelFixture.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CUrlImageLayer.h"
#include "ui/cImgNumber.h"
#include "screens/Friend/cAllRankListScene.h"
#include "screens/Friend/cFriendInfoScene.h"
#include "model/Account/cAllRankInfo.h"
#include "screens/Friend/cFriendListScene.h"
#include "screens/Friend/cSendCheerUpPointLobbyPopup.h"
#include "model/Account/PlayerRecords.h"
#include "screens/Lobby/CRockPaperScissorsPopup.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "screens/Watch/cObserveGamePopups.h"
#include "model/Social/SocialInviteRecords.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cInventory.h"
#include "model/Account/cSendSocialPointInfo.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/GlobalTags.h"
#include "model/cUtil.h"

namespace {

using lobbypanel::LobbyPanelTest;

// Replaces the map pack source, so a test decides through one flag whether a map must be
// downloaded, with no real map files. It reports a download size of zero.
class FixedPacks : public MapResPackSource {
public:
    bool missing = false;
    bool isNeedMapDownload(int) override { return missing; }
    uint64_t getNeedMapResourceCapacity(int, uint64_t*, bool) override { return 0; }
};
using lobbypanel::read;

// Sets up the texts and small popup layouts that the rows and lists need, and gives the tests
// short helpers to build a row or a list and read what it shows. A control that does not exist
// reads as hidden, disabled or "<missing>", so a wrong name fails a comparison instead of
// crashing.
class FriendRowsTest : public LobbyPanelTest {
protected:
    void SetUp() override {
        // The base goes first, since the steps below write into its string table and its test
        // directory.
        LobbyPanelTest::SetUp();
        cStringTable* t = cStringTable::sharedClass();
        // These texts decide the exact strings the tests compare. The first one, for example,
        // turns a wait of 59 minutes and 59 seconds into "00:59:59", and the marks between ## are
        // replaced by a name or a number.
        for (const auto& kv : std::vector<std::pair<const char*, const char*>>{
                 {"gs1172", "%02d:%02d:%02d"}, {"s1969", "wait"}, {"in1190", "#%d"}, {"s3265", "never"},
                 {"s3322", "asleep"}, {"v62_1034", "cheer ##NickName##"}, {"v64_1076", "again ##NickName##"},
                 {"v64_1077", "none left of ##number##"}, {"v64_1078", "buy?"}, {"v64_1081", "free?"},
                 {"v62_1059", "+##SPPOINT##"}, {"s2957", "%d"}, {"s3065", "%d"}})
            t->setText(kv.first, kv.second);
        std::vector<std::string> like = {lobbypanel::scene("<btn>likeBtn"), lobbypanel::scene("<btn>likeBtn_buy"),
                                         lobbypanel::scene("<btn>noBtn"), lobbypanel::text("<_text>likeBtnText_buy"),
                                         lobbypanel::text("<text>Q_like_01", 40), lobbypanel::text("<text>Q_like_02", 70),
                                         lobbypanel::text("<text>point", 100), lobbypanel::scene("<scene>bg")};
        // The digit pictures come from a fixture file and are copied into the test directory,
        // where the image numbers of the rankings can load them.
        std::ifstream digits(testsupport::fixturePath("/imgnum/digits.zqspr"), std::ios::binary);
        std::stringstream bytes;
        bytes << digits.rdbuf();
        dir.write("spr/digits.zqspr", bytes.str());
        // One file holds the layouts of the cheer-up, watch and map download popups. A control
        // that a popup looks up by name has to be listed here, or the test cannot see it.
        dir.write("spr/watch_result_ui.zqspr",
                  lobbypanel::file({lobbypanel::multi("pop_like", like),
                                    lobbypanel::multi("pop_watch", {lobbypanel::text("<text>Q_watch"),
                                                                    lobbypanel::scene("<btn>watchBtn"),
                                                                    lobbypanel::scene("<btn>noBtn")}),
                                    lobbypanel::multi("pop_map_download",
                                                      {lobbypanel::text("<text>Q_download"), lobbypanel::text("<text>more_map", 40),
                                                       lobbypanel::scene("<btn>yesBtn"), lobbypanel::text("<_text>yesBtnText", 70),
                                                       lobbypanel::scene("<btn>noBtn"), lobbypanel::scene("<scene>percent"),
                                                       lobbypanel::text("<_text>percent", 100)})}));
    }
    void TearDown() override {
        // A test installs a pack source that lives on its own stack and is gone by now, so the
        // global pointer is cleared before the rest is torn down.
        mapres::setPackSource(nullptr);
        LobbyPanelTest::TearDown();
    }
    static std::string popupText(CCZqPopupEx* p, const char* name) {
        CCZqFont* f = p->getControlAsCCZqFont(name);
        return f ? f->getText().str() : "<missing>";
    }
    // A missing control counts as not shown, so a check that something is hidden also passes when
    // the layout lacks it.
    static bool popupShows(CCZqPopupEx* p, const char* name) {
        engine::Node* c = p->getControl(name);
        return c && c->isVisible();
    }
    void addEvent(int kind) {
        _EVENT_INFO_CL e{};
        // The sequence number is derived from the kind, kind 24 giving 524, so events of different
        // kinds do not share one.
        e.EVENT_SEQ = 500 + kind;
        e.KIND = kind;
        e.STATE = 1;
        // The event started 100 seconds before the test's base time and ends long after it, so it
        // stays active even when a test moves the clock forward by hours.
        e.START_DATETIME = kNow - 100;
        e.END_DATETIME = kNow + 1000000;
        g->getInventory()->AddEventInfo(&e);
    }
    cFriendInfoScene* row(int kind, cFriendInfo* f) {
        cFriendInfoScene* r = cFriendInfoScene::node();
        EXPECT_NE(r, nullptr);
        // The failure is already recorded above; returning null keeps a missing layout from being
        // dereferenced here.
        if (!r) return nullptr;
        EXPECT_TRUE(r->InitFriendInfo(kind, f, false));
        // The row joins the lobby's tree, so that it is updated when the test runs frames.
        lobby->addChild(r, 50);
        return r;
    }
    static bool shown(cFriendInfoScene* r, const char* name) {
        engine::Node* c = r->getControl(name);
        return c && c->isVisible();
    }
    static std::string textOf(cFriendInfoScene* r, const char* name) {
        CCZqFont* f = r->getControlAsCCZqFont(name);
        return f ? f->getText().str() : "<missing>";
    }
    static bool enabled(cFriendInfoScene* r, const char* name) {
        CCZqMenuItemSprite* b = r->getControlAsCCZqMenuItemSprite(name);
        return b && b->isEnabled();
    }
    void press(cFriendInfoScene* r, const char* name) { r->OnCommand(r, const_cast<char*>(name)); }
    // A list of the kind filled into a scroll layer of its own.
    cFriendListScene* list(int kind) {
        cFriendListScene* l = cFriendListScene::node();
        CCZqScrollLayer* scroll = CCZqScrollLayer::createScrollLayer(0, engine::Rect(0, 0, 400, 400), nullptr, 0);
        // The scroll layer becomes the list's child before it is filled, so it lives as long as
        // the list does.
        l->addChild(scroll);
        lobby->addChild(l, 50);
        l->InitFriendList(kind, scroll);
        return l;
    }
    // Lists the scroll items from first to last by tag, with -1 for the invite row, so one
    // comparison checks both which items are there and their order. A list without a scroll layer
    // gives an empty vector.
    static std::vector<int> tags(cFriendListScene* l) {
        std::vector<int> out;
        CCZqScrollLayer* s = l->getFriendScrollLayer();
        for (int i = 0; s && i < s->getItemCount(); ++i)
            out.push_back(dynamic_cast<cFriendInfoInviteScene*>(s->getItemByIndex(i)) ? -1 : s->getItemByIndex(i)->getTag());
        return out;
    }
};

TEST_F(FriendRowsTest, TheCloverMarkFollowsTheFriendAndTheSentList) {
    enterLobby();
    // Each case differs from an ordinary sendable friend in what it tests, and the clover mark
    // follows from that. A friend outside the game gets no mark, and a missing sent list shows the
    // connecting mark, since it is not yet known whether a clover was already sent.
    struct Case {
        const char* what;
        bool gameFriend, sentList, blocked, dormant, goldEvent, review;
        const char* mark;  // nullptr: no clover mark
    } cases[] = {
        {"not a game friend", false, true, false, false, false, false, nullptr},
        {"sent list missing", true, false, false, false, false, false, "<scene>connect"},
        {"refuses clovers", true, true, true, false, false, false, "<scene>sendOff"},
        {"ordinary", true, true, false, false, false, false, "<btn>send"},
        {"dormant", true, true, false, true, false, false, "<btn>sendBtn2"},
        {"dormant, gold event", true, true, false, true, true, false, "<btn>sendBtn3"},
        {"review server", true, true, false, false, false, true, nullptr},
    };
    // All six marks are checked in every case, so a row that shows the right mark together with a
    // second one fails too.
    const char* marks[] = {"<scene>connect", "<scene>sendOff", "<scene>sendOff2", "<btn>send", "<btn>sendBtn2",
                           "<btn>sendBtn3"};
    int64_t uid = 3000;
    for (const Case& c : cases) {
        // Every case gets a friend of its own, so no flags carry over from the case before.
        cFriendInfo* f = addFriend(++uid);
        f->setIsFriend(c.gameFriend);
        f->setSPBlocked(c.blocked);
        f->setQuiescence(c.dormant);
        g->setIsRecvSPSendList(c.sentList);
        g->getGameServerInfo()->bTest = c.review ? 1 : 0;
        me()->sendSPointQuiescenceCount = 2;
        // The event is not taken out again, so the dormant case without it has to stand earlier in
        // the table. The review case after it is not dormant and so does not depend on the event.
        if (c.goldEvent) addEvent(24);
        cFriendInfoScene* r = row(1, f);
        ASSERT_NE(r, nullptr);
        // The null test comes first because a string must not be compared with a null pointer; a
        // case without a mark expects all six to be hidden.
        for (const char* m : marks) EXPECT_EQ(shown(r, m), c.mark && std::string(m) == c.mark) << c.what << " " << m;
        // The review server hides the cheer-up button as well, in its ready and its waiting form.
        if (c.review) {
            EXPECT_FALSE(shown(r, "<btn>like")) << c.what;
            EXPECT_FALSE(shown(r, "<btn>like_d")) << c.what;
        }
    }
    g->getGameServerInfo()->bTest = 0;
}

TEST_F(FriendRowsTest, TheCloverWaitIsCappedAtTwelveHoursAndEndsByItself) {
    enterLobby();
    g->setIsRecvSPSendList(true);
    cFriendInfo* f = addFriend(2001);
    auto* sent = new cSendSocialPointInfo();
    _SendSPointTable record{};
    record.uID = 77;
    record.recvUserUID = 2001;
    // 50000 seconds are 13 hours, 53 minutes and 20 seconds, more than the cap, so the row shows
    // "12:00:00" instead of the real wait.
    record.limitDatetime = g->getServerTime() + 50000;
    sent->SetInfo(&record);
    (*g->getSendSPList())[77] = sent;
    cFriendInfoScene* r = row(1, f);
    // The time text is written while the row updates, so a frame has to run before it is read.
    frames(1, 0.1f);
    EXPECT_EQ(textOf(r, "<_text>time"), "12:00:00");
    EXPECT_TRUE(shown(r, "<scene>sendOff2"));
    EXPECT_FALSE(enabled(r, "<btn>send"));
    EXPECT_FALSE(r->isCloverBtnVisible());
    // Moving on by 46401 seconds leaves 3599 of the 50000, which is below the cap and is shown as
    // it is, "00:59:59".
    clock += 50000 - 3599;
    frames(1, 0.1f);
    EXPECT_EQ(textOf(r, "<_text>time"), "00:59:59");
    // This goes one second past the limit. In the next frame the row takes the ended record out of
    // the sent list and gives the button back, with no message from the server.
    clock += 3600;
    frames(1, 0.1f);
    EXPECT_TRUE(g->getSendSPList()->empty());
    EXPECT_FALSE(shown(r, "<scene>sendOff2"));
    EXPECT_TRUE(enabled(r, "<btn>send"));
    EXPECT_TRUE(r->isCloverBtnVisible());
}

TEST_F(FriendRowsTest, UnrankedRowsShowOneTravelMarkAndTheirScoreText) {
    enterLobby();
    // Last week's ranking (kind 6) goes by last week's play and score, not this week's.
    struct Case {
        int kind;
        int64_t updated;
        bool playedLastWeek;
        bool dormant;
        const char *mark, *score;
    } cases[] = {{1, 0, true, false, "<scene>travel_01", "never"},   {1, 0, false, true, "<scene>travel_02", "asleep"},
                 {1, kNow, false, false, "<scene>travel_03", "1,500"}, {6, kNow, false, false, "<scene>travel_01", "never"},
                 {6, 0, true, false, "<scene>travel_03", "2,500"}};
    int64_t uid = 4000;
    for (const Case& c : cases) {
        cFriendInfo* f = addFriend(++uid);
        f->setUpdateDateTime(c.updated);
        f->setPlayLastWeek(c.playedLastWeek);
        f->setQuiescence(c.dormant);
        f->setScore(1500);
        f->setLastWeekScore(2500);
        cFriendInfoScene* r = row(c.kind, f);
        for (const char* m : {"<scene>travel_01", "<scene>travel_02", "<scene>travel_03"})
            EXPECT_EQ(shown(r, m), std::string(m) == c.mark) << c.mark;
        // A row without a rank shows neither the picture for the first places nor a rank number.
        EXPECT_FALSE(shown(r, "<scene>123"));
        EXPECT_FALSE(shown(r, "<imgNum>rank"));
        EXPECT_EQ(textOf(r, "<text>score"), c.score);
    }
}

TEST_F(FriendRowsTest, ARowPressedForAFriendWhoNeverPlayedOnlyPops) {
    enterLobby();
    cFriendInfo* f = addFriend(2001);
    // A connect id of 0 stands for a friend who has never played, so there is nobody to ask the
    // server about.
    f->setDBConnectID(0);
    cFriendInfoScene* r = row(1, f);
    clearSent();
    // Both buttons end in the same notice. Sending a clover is stopped here as well, before any
    // request is made.
    for (const char* button : {"<btn>flistSlot", "<btn>send"}) {
        press(r, button);
        EXPECT_TRUE(shown(r, "<scene>listoff")) << button;
        // Fourteen frames of 0.1 seconds are 1.4 seconds, enough for the notice to open, stay and
        // close, so the next button starts with it hidden.
        frames(14, 0.1f);  // open, a second, close
        EXPECT_FALSE(shown(r, "<scene>listoff")) << button;
    }
    EXPECT_TRUE(sent(2908).empty());
    EXPECT_TRUE(sent(3228).empty());
    // With a connect id the same press makes no detour: it asks for the friend info and puts the
    // id first in the request.
    f->setDBConnectID(9);
    press(r, "<btn>flistSlot");
    ASSERT_EQ(sent(2908).size(), 1u);
    EXPECT_EQ(read<int32_t>(sent(2908)[0], 0), 9);
}

TEST_F(FriendRowsTest, AMessengerInviteSendsTheRoomAndTheButtonReturnsAfterTenSeconds) {
    enterLobby();
    cFriendInfo* f = addFriend(2001);
    f->setIsLogin(true);
    ROOMINFO* room = g->getRoomInfo();
    ASSERT_NE(room, nullptr);
    // The invite names the player's current room and its map, so both are set to values that can
    // be told apart in the bytes.
    room->RoomNum = 12;
    room->mapKind = 3;
    cFriendInfoScene* r = row(4, f);
    clearSent();
    press(r, "<btn>invite");
    const std::vector<std::vector<char>> invites = sent(3007);
    ASSERT_EQ(invites.size(), 1u);
    const std::vector<char>& body = invites[0];
    // The body is 87 bytes. The user id is at 0, the room at 8, a 32-bit field at 10, the id as
    // text in 65 bytes from 14, the map at 79 and a last 32-bit field at 83.
    ASSERT_EQ(body.size(), 8u + 2 + 4 + 65 + 4 + 4);
    EXPECT_EQ(read<int64_t>(body, 0), 2001);
    EXPECT_EQ(read<int16_t>(body, 8), 12);
    EXPECT_EQ(read<int32_t>(body, 10), 0);
    // The text field is closed by a zero byte, so the string made from its start ends after "2001"
    // and not after 65 bytes.
    EXPECT_EQ(std::string(body.data() + 14), "2001");
    EXPECT_EQ(read<int32_t>(body, 79), 3);
    EXPECT_EQ(read<int32_t>(body, 83), 0);
    EXPECT_FALSE(shown(r, "<btn>invite"));
    // After half a second 9.5 seconds are left, and the label shows the whole seconds, 9.
    frames(1, 0.5f);
    EXPECT_EQ(textOf(r, "<text>inviting"), "wait 9");
    // These frames bring the total to 9.5 seconds, so the button must still be hidden. The two
    // below reach 10.5 and pass the end of the wait.
    frames(18, 0.5f);
    EXPECT_FALSE(shown(r, "<btn>invite"));
    frames(2, 0.5f);
    EXPECT_TRUE(shown(r, "<btn>invite"));
    EXPECT_FALSE(shown(r, "<text>inviting"));
    // The time is kept in the friend and not in the row, so it has to return to zero or the next
    // invite would start with an old wait.
    EXPECT_FLOAT_EQ(f->getUpdateInvitingTime(), 0.0f);
}

TEST_F(FriendRowsTest, TheCheerUpButtonWaitsUntilItsSendTimeAndRearmsItself) {
    enterLobby();
    cFriendInfo* f = addFriend(2001);
    // The send time is five seconds ahead, so the row starts with the waiting form of the button.
    f->setCheerupPointSendTime(g->getServerTime() + 5);
    cFriendInfoScene* r = row(1, f);
    EXPECT_TRUE(shown(r, "<btn>like_d"));
    EXPECT_FALSE(shown(r, "<btn>like"));
    clock += 5;  // equal to the send time: sendable
    // Moving the clock does not change the button by itself. The row switches it while it updates,
    // so enough frames run to cover the whole wait.
    frames(6, 1.0f);
    EXPECT_TRUE(shown(r, "<btn>like"));
    EXPECT_FALSE(shown(r, "<btn>like_d"));
}

TEST_F(FriendRowsTest, TheLikeButtonOpensTheCheerUpWithTheFreeOrTheBoughtForm) {
    enterLobby();
    cFriendInfo* f = addFriend(2001);
    f->setName("Ann");
    f->setDBConnectID(6);
    cFriendInfoScene* r = row(1, f);
    // An earlier popup would keep the tag and could be found instead of the new one, so it is
    // removed before the press. The cast gives null when nothing opened or when another kind of
    // popup has the tag.
    auto open = [&]() {
        cPopUpManager::sharedClass()->removeInstantPopupByTag(146);
        press(r, "<btn>like");
        return dynamic_cast<cSendCheerUpPointLobbyPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(146));
    };
    // With one point to give, the popup offers the free button and hides the one that buys.
    me()->GiftCheerUpPoint = 1;
    cSendCheerUpPointLobbyPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popupShows(popup, "<btn>likeBtn"));
    EXPECT_FALSE(popupShows(popup, "<btn>likeBtn_buy"));
    EXPECT_EQ(popupText(popup, "<text>Q_like_01"), "cheer Ann");
    EXPECT_EQ(popupText(popup, "<text>Q_like_02"), "free?");
    EXPECT_FALSE(popupShows(popup, "<scene>bg"));
    clearSent();
    // The handler takes a node and an untyped pointer, so both arguments are cast to exactly those
    // types.
    popup->onCommand(static_cast<engine::Node*>(popup), static_cast<void*>(const_cast<char*>("<btn>likeBtn")));
    std::vector<std::vector<char>> cheers = sent(6126);
    ASSERT_EQ(cheers.size(), 1u);
    // The body is 82 bytes. The connect id is at 4, the user id at 8 and the id as text in 65
    // bytes from 16. The last byte tells a free point, 0, from a bought one, 1.
    ASSERT_EQ(cheers[0].size(), 4u + 4 + 8 + 65 + 1);
    EXPECT_EQ(read<int32_t>(cheers[0], 0), 1);
    EXPECT_EQ(read<int32_t>(cheers[0], 4), 6);
    EXPECT_EQ(read<int64_t>(cheers[0], 8), 2001);
    EXPECT_EQ(std::string(cheers[0].data() + 16), "2001");
    EXPECT_EQ(cheers[0].back(), 0);

    // No free point: the daily limit text and only the buy button. Without the option table
    // the price reads -1, so a Coin of -1 equals it and buys, and one less opens the shop.
    me()->GiftCheerUpPoint = 0;
    popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popupShows(popup, "<btn>likeBtn"));
    EXPECT_TRUE(popupShows(popup, "<btn>likeBtn_buy"));
    EXPECT_EQ(popupText(popup, "<_text>likeBtnText_buy"), "-1");
    EXPECT_EQ(popupText(popup, "<text>Q_like_01"), "none left of -1");
    EXPECT_EQ(popupText(popup, "<text>Q_like_02"), "buy?");
    me()->Coin = -1;
    clearSent();
    popup->onCommand(static_cast<engine::Node*>(popup), static_cast<void*>(const_cast<char*>("<btn>likeBtn_buy")));
    cheers = sent(6126);
    ASSERT_EQ(cheers.size(), 1u);
    EXPECT_EQ(cheers[0].back(), 1);
    me()->Coin = -2;
    popup = open();
    ASSERT_NE(popup, nullptr);
    clearSent();
    popup->onCommand(static_cast<engine::Node*>(popup), static_cast<void*>(const_cast<char*>("<btn>likeBtn_buy")));
    // With one coin too few no cheer-up is sent, so the price is checked before the request goes
    // out.
    EXPECT_TRUE(sent(6126).empty());
}

TEST_F(FriendRowsTest, TheWatchButtonAsksToWatchOrFirstOffersTheMissingMap) {
    enterLobby();
    cFriendInfo* f = addFriend(2002);
    f->setName("Bo");
    f->setDBConnectID(6);
    FRIEND_OBSERVE_GAME_INFO_RESULT game{};
    const int32_t group = 2, channel = 3, map = 4;
    // Group, channel and map are written by their byte positions 0, 4 and 12, so a change to the
    // record's layout breaks this test without a compile error.
    std::memcpy(reinterpret_cast<char*>(&game) + 0, &group, 4);
    std::memcpy(reinterpret_cast<char*>(&game) + 4, &channel, 4);
    std::memcpy(reinterpret_cast<char*>(&game) + 12, &map, 4);
    game.iRoomNum = 5;
    // The record is found by the friend's user id. Without a match the button would open nothing,
    // as the end of the test shows.
    game.i64UserUID = f->getUserUID();
    g->addObserveGameInfo(game);
    FixedPacks packs;
    // The global source points at a local object, which must outlive every press in this test.
    mapres::setPackSource(&packs);
    // The setup gave this key the cheer-up question. The watch popup reads the same key, so the
    // text is replaced to make the two questions tell apart.
    cStringTable::sharedClass()->setText("v62_1034", "watch ##NickName##?");
    cFriendInfoScene* r = row(1, f);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The two popups exclude each other: with the map present the row asks to watch, and with it
    // missing it offers the download first.
    for (bool missing : {false, true}) {
        packs.missing = missing;
        press(r, "<btn>watch");
        auto* ask = dynamic_cast<cObserveGameEnterRoomPopup*>(popups->getInstantPopupByTag(cObserveGameEnterRoomPopup::kTag));
        auto* download = dynamic_cast<cObserveGameMapDownloadPopup*>(popups->getInstantPopupByTag(cObserveGameMapDownloadPopup::kTag));
        EXPECT_EQ(ask != nullptr, !missing);
        EXPECT_EQ(download != nullptr, missing);
        if (ask) { EXPECT_EQ(popupText(ask, "<text>Q_watch"), "watch Bo?"); }
        // Both tags are removed, whichever was used, so the second round cannot find a popup left
        // by the first.
        popups->removeInstantPopupByTag(cObserveGameEnterRoomPopup::kTag);
        popups->removeInstantPopupByTag(cObserveGameMapDownloadPopup::kTag);
    }
    // Without the game record the button opens nothing.
    g->clearObserveGameInfo();
    press(r, "<btn>watch");
    EXPECT_EQ(popups->getInstantPopupByTag(cObserveGameMapDownloadPopup::kTag), nullptr);
    EXPECT_EQ(popups->getInstantPopupByTag(cObserveGameEnterRoomPopup::kTag), nullptr);
}

TEST_F(FriendRowsTest, TheEventBarStandsFirstBelowFourFriendsElseBeforeTheThird) {
    enterLobby();
    addEvent(CRockPaperScissorsBar::kEventKind);
    const int bar = cFriendListScene::kEventBarTag;
    // Friend rows are tagged 100, 101 and so on by position, and the invite row at the end reads
    // as -1. With no friends the bar and the invite row are all there is.
    EXPECT_EQ(tags(list(2)), (std::vector<int>{bar, -1}));
    for (int64_t uid = 2001; uid <= 2003; ++uid) addFriend(uid);
    EXPECT_EQ(tags(list(2)), (std::vector<int>{bar, 100, 101, 102, -1}));
    addFriend(2004);
    // The fourth friend moves the bar: it now stands after the first two rows and not at the top.
    // Each check builds a new list, because a list takes its friends when it is filled.
    EXPECT_EQ(tags(list(2)), (std::vector<int>{100, 101, bar, 102, 103, -1}));
    // Watch lists carry no bars.
    EXPECT_EQ(tags(list(4)), (std::vector<int>{100, 101, 102, 103}));
}

TEST_F(FriendRowsTest, RowsAreBuiltWhenTheirItemsShowAndNamesakesKeepTheirOwnKeys) {
    enterLobby();
    for (int64_t uid = 2001; uid <= 2012; ++uid) addFriend(uid);
    cFriendListScene* l = list(4);
    ASSERT_EQ(l->getFriendListCount(), 12);
    // All twelve friends have a scroll item, but a row is built when its item comes into view. The
    // first is visible at once, while the last has an item and no row yet.
    EXPECT_NE(l->getRow(0), nullptr);
    EXPECT_EQ(l->getRow(11), nullptr);  // below the view
    // The twelfth friend's item has tag 100 + 11 = 111. The search finds it although its row is
    // not built, so callers get the scroll item and cannot count on a row inside it.
    EXPECT_EQ(l->FindFriendInfoScene("2012"), l->getFriendScrollLayer()->getItemByTag(111));

    for (const char* key : {"a", "b", "c"}) {
        // These contacts go straight into the friend map under their own keys, without being made
        // game friends. Two share the name "Ann", so a collector that used the name alone as its
        // key would lose one.
        cFriendInfo* contact = new cFriendInfo();
        contact->setUID(key);
        contact->setName(std::string(key) == "c" ? "Bob" : "Ann");
        (*cSNSManager::getInstance()->getFriendMap())[key] = contact;
    }
    // Kind 7 collects the contacts and leaves out the twelve game friends added above.
    cFriendListScene* invite = list(7);
    // In name order, the two namesakes kept apart.
    std::vector<std::string> listed;
    for (cFriendInfo* f : invite->getFriendList()) listed.push_back(std::string(f->getUID()));
    EXPECT_EQ(listed, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(invite->getFriendScrollLayer()->getItemCount(), 0);  // kind 7 has no row
}

TEST_F(FriendRowsTest, APullOfSeventyPointsRefreshesTheWatchListOrTellsTheWait) {
    enterLobby();
    for (int64_t uid = 2001; uid <= 2003; ++uid) addFriend(uid);
    cFriendListScene* l = list(1);
    CCZqScrollLayer* s = l->getFriendScrollLayer();
    engine::Vec2 start, end;
    // The start of the scroll range is the position at which the list rests at its top, and the
    // pull is measured from there.
    s->calcScrollRangePos(&start, &end);
    // The next request is allowed only ten seconds from now, so the first full pull has to end in
    // the notice.
    g->setSendFriendObserveListTime(g->getServerTime() + 10);
    clearSent();
    // Sixty points are too few: this pull neither asks nor shows the notice.
    s->getContainer()->setPositionY(start.y - 60);
    l->scrollLayerScrolling(true, false);
    EXPECT_EQ(lobby->getChildByTag(tagLOBBY_UI_Not_Pass_LimitTime_Observe), nullptr);
    // Seventy points are exactly enough. As it is still too early, the pull shows the wait and
    // sends nothing.
    s->getContainer()->setPositionY(start.y - 70);
    l->scrollLayerScrolling(true, false);
    auto* notice = dynamic_cast<CCZqUILayer*>(lobby->getChildByTag(tagLOBBY_UI_Not_Pass_LimitTime_Observe));
    ASSERT_NE(notice, nullptr);
    EXPECT_STREQ(notice->getControlAsCCZqFont("<text>no_player0")->getText().c_str(), "wait 9 s");
    EXPECT_TRUE(sent(netid::CS_FRIEND_OBSERVE_LIST).empty());
    // The allowed time is now reached, and the same second already counts. The list is still
    // pulled by 70 points, so repeating the call sends the request.
    clock += 10;
    l->scrollLayerScrolling(true, false);
    EXPECT_EQ(sent(netid::CS_FRIEND_OBSERVE_LIST).size(), 1u);
}

// Ranked players r of the ranking data (and, with page, of the added page too).
void rankEntries(cGlobal* g, int first, int last, bool page) {
    // Adds one entry for each rank from first to last, both included. The user id is 90000 plus
    // the rank, so rank 31 is user 90031 and the map's order by id is also the order by rank.
    for (int r = first; r <= last; ++r) {
        // A new entry starts with one reference, and the ranking data keeps it, so the entry is
        // not released here.
        auto* e = new cAllRankInfo();  // the ranking data's reference
        e->setUserUID(90000 + r);
        e->setRank(r);
        e->setName("p" + std::to_string(r));
        e->setDBConnectID(4);
        (*g->getAllRankData())[e->getUserUID()] = e;
        if (page) {
            // The added page holds the same object as the ranking data. It needs a reference of
            // its own, or letting go of one would leave the other with a dead pointer.
            e->retain();  // the added page's reference
            (*g->getAllRankAddData())[e->getUserUID()] = e;
        }
    }
}

TEST_F(FriendRowsTest, RanksUpToOneThousandShowTheirNumberAndHigherOnesTheAverage) {
    enterLobby();
    struct Case {
        int rank, average;
        // Rank 1000 is the last to show its own number. From 1001 on the row shows the average
        // value, here 7, in the same image number.
        const char* text;
    } cases[] = {{4, 0, "4"}, {1000, 0, "1000"}, {1001, 7, "7"}};
    for (const Case& c : cases) {
        auto* entry = new cAllRankInfo();  // the ranking data's reference
        entry->setRank(c.rank);
        entry->setAverageRank(c.average);
        entry->setDBConnectID(3);
        entry->setUserUID(77000 + c.rank);
        (*g->getAllRankData())[entry->getUserUID()] = entry;
        cAllRankInfoScene* row = cAllRankInfoScene::node();
        ASSERT_NE(row, nullptr);
        // The row gets a parent before it is filled, so the tree keeps it alive while the entry
        // points to it.
        lobby->addChild(row, 50);
        ASSERT_TRUE(row->InitAllRankInfo(entry));
        // The entry keeps a pointer back to its row, so the row can be reached from the ranking
        // data.
        EXPECT_EQ(entry->getInfoScene(), row);
        cImgNumber* number = row->getControlAsImgNumber("<imgNum>rank");
        ASSERT_NE(number, nullptr);
        EXPECT_STREQ(number->getText().c_str(), c.text) << c.rank;
        EXPECT_TRUE(row->getControl("<imgNum>rank")->isVisible());
        EXPECT_FALSE(row->getControl("<scene>123")->isVisible());
        clearSent();
        row->OnCommand(row, const_cast<char*>("<btn>flistSlot"));
        // A press asks for the player's info and starts the request with the entry's connect id.
        ASSERT_EQ(sent(2908).size(), 1u);
        EXPECT_EQ(read<int32_t>(sent(2908)[0], 0), 3);
    }
}

TEST_F(FriendRowsTest, APageOfTwoHundredThirtyTrimsThirtyAtTheFarEndAndRowsWaitForTheirItems) {
    enterLobby();
    rankEntries(g, 1, 100, false);
    CCZqScrollLayer* scroll = CCZqScrollLayer::createScrollLayer(0, engine::Rect(0, 0, 400, 400), nullptr, 0);
    cAllRankListScene* ranks = cAllRankListScene::node();
    ranks->addChild(scroll);
    lobby->addChild(ranks, 50);
    ASSERT_TRUE(ranks->InitAllRankList(lobby, scroll));
    // Every entry gets a scroll item tagged with its rank. The row inside is built when the item
    // comes into view, so rank 1 has one and rank 100 does not.
    ASSERT_EQ(scroll->getItemCount(), 100);
    EXPECT_EQ(scroll->getItemByIndex(0)->getTag(), 1);
    EXPECT_NE(scroll->getItemByTag(1)->getChildByTag(cAllRankInfoScene::tagAllRankInfo), nullptr);
    EXPECT_EQ(scroll->getItemByTag(100)->getChildByTag(cAllRankInfoScene::tagAllRankInfo), nullptr);

    // These 230 entries go into the ranking data and into the added page, which brings the data to
    // 330.
    rankEntries(g, 101, 330, true);  // a page arrived at the bottom
    // With false the page is added at the bottom. At most 300 entries are kept, so the extra 30
    // leave at the top, ranks 1 to 30, away from where the player is scrolling.
    ranks->UpdateList(false, scroll);
    EXPECT_EQ(g->getAllRankData()->size(), 300u);
    EXPECT_EQ(cUtil::GetAllRankByRank(30), nullptr);
    EXPECT_NE(cUtil::GetAllRankByRank(31), nullptr);
    EXPECT_EQ(scroll->getItemCount(), 300);
    // The items follow the data: index 0 is now rank 31 and index 299 is rank 330, with nothing
    // missing between them.
    EXPECT_EQ(scroll->getItemByIndex(0)->getTag(), 31);
    EXPECT_EQ(scroll->getItemByIndex(299)->getTag(), 330);

    // The top now starts below rank 1: a pull there asks for the page above.
    clearSent();
    // No pull distance is set here, unlike the test for the first page, where a pull must reach 70
    // points before the ranking is asked for again.
    ranks->scrollLayerScrolling(true, false);
    EXPECT_EQ(sent(netid::CS_ASK_RANK_INFO).size(), 1u);
}

TEST_F(FriendRowsTest, APullAtTheTopOfTheFirstPageAsksTheRankingAgainOnlyAfterSeventyPoints) {
    enterLobby();
    rankEntries(g, 1, 10, false);
    CCZqScrollLayer* scroll = CCZqScrollLayer::createScrollLayer(0, engine::Rect(0, 0, 400, 400), nullptr, 0);
    cAllRankListScene* ranks = cAllRankListScene::node();
    ranks->addChild(scroll);
    lobby->addChild(ranks, 50);
    ASSERT_TRUE(ranks->InitAllRankList(lobby, scroll));
    engine::Vec2 start, end;
    scroll->calcScrollRangePos(&start, &end);
    clearSent();
    // The list starts at rank 1, so there is no page above it. A pull of 60 points is taken as
    // ordinary scrolling, and one of 70 asks for the ranking again.
    scroll->getContainer()->setPositionY(start.y - 60);
    ranks->scrollLayerScrolling(true, false);
    EXPECT_TRUE(sent(netid::CS_ASK_RANK_INFO).empty());
    scroll->getContainer()->setPositionY(start.y - 70);
    ranks->scrollLayerScrolling(true, false);
    const std::vector<std::vector<char>> asks = sent(netid::CS_ASK_RANK_INFO);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(read<int32_t>(asks[0], 0), 0);
    EXPECT_EQ(read<int32_t>(asks[0], 4), 49);
}

TEST_F(FriendRowsTest, BookmarkedFriendsWhoAcceptInvitesComeFirstAndWatchableGamesLead) {
    enterLobby();
    // Adds a bookmarked friend whose bookmark record carries the same user id, with the two flags
    // that decide the order.
    auto mark = [&](int64_t uid, bool login, bool refuse) {
        cFriendInfo* f = addFriend(uid, FRIEND_TYPE_BOOKMARK);
        BookMarkFriendInfo info{};
        info.friendUserUID = uid;
        info.friendType = 4;
        f->setBookMarkInfo(info);
        f->setIsLogin(login);
        f->setRefuseInvite(refuse);
    };
    mark(2001, true, true);    // logged in but refuses invites
    mark(2002, false, false);  // away
    mark(2003, true, false);   // reachable
    // 2003 is logged in and accepts invites, so it leads. 2001 is logged in but refuses them, so
    // it ranks no higher than 2002, who is away.
    cFriendListScene* l = list(9);
    std::vector<int64_t> order;
    for (cFriendInfo* f : l->getFriendList()) order.push_back(f->getUserUID());
    EXPECT_EQ(order, (std::vector<int64_t>{2003, 2001, 2002}));

    // With the watch list requested and games known, the friends with a game move up, in order.
    for (auto& entry : *cSNSManager::getInstance()->getFriendMap()) entry.second->release();
    // The map holds plain pointers, so clearing it frees nothing; that is why each friend is
    // released first.
    cSNSManager::getInstance()->getFriendMap()->clear();
    for (int64_t uid = 3001; uid <= 3004; ++uid) addFriend(uid);
    // Only the second and the fourth friend get a game, so moving them up changes the order and a
    // list left as it was would fail.
    for (int64_t uid : {3002, 3004}) {
        FRIEND_OBSERVE_GAME_INFO_RESULT game{};
        game.iGroupNum = 1;
        game.iChannelNum = 2;
        game.i64UserUID = uid;
        g->addObserveGameInfo(game);
    }
    // The games count for the order once the watch list has been requested, so the flag is set
    // along with the records.
    g->setIsFirstSendFriendObserveList(true);
    // Without a recorded game the order below would test nothing, so the test stops here if none
    // was stored.
    ASSERT_GT(g->getObserveGameCount(), 0);
    l = list(4);
    order.clear();
    for (cFriendInfo* f : l->getFriendList()) order.push_back(f->getUserUID());
    // Friends with a game come first and both groups keep their rising order: 3002 and 3004, then
    // 3001 and 3003.
    EXPECT_EQ(order, (std::vector<int64_t>{3002, 3004, 3001, 3003}));
}

TEST_F(FriendRowsTest, AnApplicationInviteRowAsksItsRewardOnceWhileNotYetInvited) {
    enterLobby();
    _SCsFaceBookInviteInfo invite{};
    invite.n64InviteID = 0x5151;
    invite.nRewardFlag = 0;
    // The invite is tied to the friend by this text id, which has to equal the one addFriend gives
    // to user 2001.
    std::snprintf(invite.snsUID, sizeof invite.snsUID, "%s", "2001");
    std::snprintf(invite.friendNickName, sizeof invite.friendNickName, "%s", "Zed");
    cSNSManager::getInstance()->addSendInvitersList(invite);
    cFriendInfo* f = addFriend(2001);
    cFriendInfoScene* r = row(8, f);
    // The row takes the name from the invite record and not from the friend.
    EXPECT_EQ(textOf(r, "<text>userName"), "Zed");
    EXPECT_TRUE(r->UpdateAppInvite());
    clearSent();
    press(r, "<btn>invite");
    const std::vector<std::vector<char>> asks = sent(6050);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(read<int64_t>(asks[0], 0), 0x5151);
    // The button is disabled as soon as the request is sent, so a second press cannot ask twice
    // while the answer is on its way.
    EXPECT_FALSE(enabled(r, "<btn>invite"));
    // Setting the reward flag to 1 marks the invite as done. After that the update returns false
    // and a press sends nothing.
    cSNSManager::getInstance()->updateInviteFriend("2001", 0x5151, 1);
    EXPECT_FALSE(r->UpdateAppInvite());
    clearSent();
    press(r, "<btn>invite");
    EXPECT_TRUE(sent(6050).empty());
}

// Rows whose friends' pictures a loopback picture server serves, drawn on the headless surface.
class FriendRowPictures : public FriendRowsTest {
protected:
    void SetUp() override {
        FriendRowsTest::SetUp();
        // The server gets the test directory, which the base setup has to prepare first. The
        // result is kept, so the test can tell whether pictures can be served.
        ready = pictures.start(dir);
    }
    void TearDown() override {
        // The server stops before the base takes down what it was started with.
        pictures.stop();
        FriendRowsTest::TearDown();
    }
    friendpictures::PictureServer pictures;
    bool ready = false;
};

// A plain web address is never asked for and the row keeps the default face; an HTTPS address
// shows its picture.
TEST_F(FriendRowPictures, APictureAddressThatIsNotHttpsKeepsTheDefaultFace) {
    // Without a running picture server there is nothing to compare, so the test ends here without
    // a failure.
    if (!ready) return;
    enterLobby();
    g->setIsRecvSPSendList(true);
    // A second server offers a picture at a plain address. It works and would answer, so a row
    // that did ask for it would be noticed.
    picturepeer::PicturePeer plain;
    ASSERT_TRUE(plain.start());
    // The pictures are 30 and 40 points wide and the default face has a width of its own, so the
    // width alone tells which one a row draws.
    plain.setPicture("/face.png", friendpictures::redPicture(30, 30), "image/png");
    pictures.peer.setPicture("/face.png", friendpictures::redPicture(40, 40), "image/png");
    cFriendInfo* f = addFriend(2001);
    f->setPicture(plain.url("/face.png"));
    cFriendInfoScene* r = row(1, f);
    ASSERT_NE(r->getUserPicture(), nullptr);
    cFriendInfo* h = addFriend(2002);
    h->setPicture(pictures.peer.url("/face.png"));
    cFriendInfoScene* safe = row(1, h);
    ASSERT_NE(safe->getUserPicture(), nullptr);
    // The test waits for the HTTPS picture first. A request to the plain address would have had
    // time to arrive by then, which gives the zero count below its meaning.
    ASSERT_TRUE(pictures.downloaded());
    // A few frames let the rows take over the downloaded picture before the widths are read.
    frames(3, 0.1f);
    EXPECT_EQ(friendpictures::pictureWidth(r->getUserPicture()), friendpictures::kDefaultWidth);
    EXPECT_EQ(plain.totalRequests(), 0);
    EXPECT_EQ(friendpictures::pictureWidth(safe->getUserPicture()), 40);
    EXPECT_EQ(pictures.peer.requestCount("/face.png"), 1);
    plain.stop();
}

}  // namespace
