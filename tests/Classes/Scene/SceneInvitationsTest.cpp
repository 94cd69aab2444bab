/*
 * Runs friend invitations and the friend manager against a loopback game peer and judges them by
 * the messages that reach the peer and the popups left open. The first fixture connects client and
 * peer and places a pending invitation in the shared cGlobal; the second adds a bookmark limit and
 * bookmark records in the shared friend map. Received messages pile up over a test, so checks
 * compare with an earlier count or look at the last body. Before the helpers report bodies they
 * send a marker request and wait for it, which is what makes an empty result meaningful.
 */
#include <gtest/gtest.h>

#include <poll.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "GamePeer.h"
#include "OverlayFixture.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayer.h"
#include "screens/Common/cMessageBox.h"
#include "engine/MenuItem.h"
#include "screens/Friend/CFriendManagerPopup.h"
#include "screens/Friend/cBookMarkFriendRows.h"
#include "screens/Friend/cFriendInvitePopup.h"
#include "model/Data/GlobalGameConstants.h"
#include "support/ScopedRestore.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cPlayer.h"
#include "screens/Common/cNoticeBox.h"
#include "model/cPopUpManager.h"
#include "support/WallGuard.h"

namespace {

constexpr int kResponseInvite = 3015;
constexpr int kMarker = 6033;  // the server-time request, sent after a check to flush the stream
// The value needs more than 32 bits, so an id cut to an int on its way would no longer match. In
// little-endian order its bytes are 5, 0, 0, 0, 0, 1, 0, 0.
constexpr int64_t kInviter = (1LL << 40) + 5;

// Each test starts connected and with an invitation pending from kInviter to group 3, channel 7.
// Tests that must enter a scene without answering it switch the pending flag off first.
class Invitations : public overlaytest::Overlays {
protected:
    void SetUp() override {
        Overlays::SetUp();
        net = cNet::sharedClass();
        net->startPacketProcess();
        ASSERT_TRUE(peer.Listen());
        net->connectToGameServer("127.0.0.1", peer.Port());
        ASSERT_TRUE(until([&] { return net->checkServerScoket() && peer.HasClient(); }));
        cGlobal* global = cGlobal::sharedClass();
        global->setFriendInvite(true);
        global->setFriendInviteUID(kInviter);
        global->setFriendInviteGroupNum(3);
        global->setFriendInviteChannelNum(7);
        global->setFriendInviteType(0);
    }
    void TearDown() override {
        peer.Stop();
        Overlays::TearDown();
    }
    template <typename Cond>
    bool until(Cond cond) {
        // Frames run with a step of 0, so waiting for the network does not advance the banners'
        // timers. The guard ends the wait with false if the condition never holds.
        testsupport::WallGuard guard;
        while (!cond()) {
            if (guard.expired()) return false;
            frame(0);
            peer.Pump();
            if (cond()) return true;
            std::vector<pollfd> fds;
            if (peer.ClientDescriptor() >= 0) fds.push_back({peer.ClientDescriptor(), POLLIN, 0});
            else if (peer.ListenDescriptor() >= 0) fds.push_back({peer.ListenDescriptor(), POLLIN, 0});
            poll(fds.data(), fds.size(), guard.leftMs(1));
        }
        return true;
    }
    // Counts all messages of that id since the connection was made, not just new ones.
    int count(int id) {
        peer.Pump();
        int n = 0;
        for (const gamepeer::PeerMessage& m : peer.Received())
            if (m.id == id) ++n;
        return n;
    }
    // Every answer sent so far, after a marker proved the stream has arrived.
    std::vector<std::vector<char>> answers() {
        // The number of markers is taken before the request, since earlier calls have left theirs
        // in the list. The stream keeps its order, so once one more marker is in, everything sent
        // before it is in too.
        const int markers = count(kMarker);
        net->SendCS_ASK_SERVERTIME();
        EXPECT_TRUE(until([&] { return count(kMarker) > markers; }));
        std::vector<std::vector<char>> bodies;
        for (const gamepeer::PeerMessage& m : peer.Received())
            if (m.id == kResponseInvite) bodies.push_back(m.body);
        return bodies;
    }
    // Every body of one id the client has sent, after a marker proved the stream has arrived.
    std::vector<std::vector<char>> bodiesOf(int id) {
        // Called only for its marker; the invitation answers it returns are not used.
        answers();
        std::vector<std::vector<char>> bodies;
        for (const gamepeer::PeerMessage& m : peer.Received())
            if (m.id == id) bodies.push_back(m.body);
        return bodies;
    }
    // The lobby's invitation banner of a known messenger friend.
    cFriendInvitePopup* openBanner() {
        // The friend has to be in the map before the check, as it is a known inviter that gets a
        // banner. The flag is raised again after the scene change, and the result is null when no
        // banner opened.
        addFriend("Mia");
        enter(SCENE_LOBBY);
        cGlobal::sharedClass()->setFriendInvite(true);
        scenes->CheckFriendInviteResponse(0);
        return dynamic_cast<cFriendInvitePopup*>(instant(266));
    }
    static void press(cFriendInvitePopup* banner, const char* name) { banner->OnCommand(banner, const_cast<char*>(name)); }
    // The text a banner draws in one of its labels; "(none)" without the label.
    static std::string labelText(CCZqUILayer* banner, const char* name) {
        CCZqFont* label = banner ? banner->getControlAsCCZqFont(name) : nullptr;
        return label ? label->getText().c_str() : "(none)";
    }
    static int32_t code(const std::vector<char>& body) {
        int32_t v = -1;
        // The code follows the eight-byte inviter id. A body too short to hold it gives -1, which
        // is none of the codes the tests expect.
        if (body.size() >= 12) std::memcpy(&v, body.data() + 8, 4);
        return v;
    }
    // A messenger friend with that user id.
    void addFriend(const std::string& name) {
        // The friend's user id equals the inviter's, which is what links the invitation to the
        // name shown in the banners.
        auto* info = new cFriendInfo;
        info->setUID("f1");
        info->setUserUID(kInviter);
        info->setName(name);
        info->setFriendType(FRIEND_TYPE_SNS);
        (*cSNSManager::getInstance()->getFriendMap())["f1"] = info;
    }

    cNet* net = nullptr;
    gamepeer::GamePeer peer;
};

TEST_F(Invitations, TheAnswerCodeFollowsTheSceneAndTheBodyCarriesTheInvitation) {
    const struct {
        SCENE scene;
        int code;
    } cases[] = {
        {SCENE_ROOM, 0}, {SCENE_CHAMPION_LEAGUE, 0}, {SCENE_INGAMELOADING, 2},
        {SCENE_INGAME, 1}, {SCENE_TREASURE_INGAME, 1},
    };
    size_t sent = 0;
    for (const auto& c : cases) {
        cGlobal::sharedClass()->setFriendInvite(false);  // the change itself answers nothing
        enter(c.scene);
        scenes->CheckFriendInviteResponse(0);
        std::vector<std::vector<char>> bodies = answers();
        // The list holds the answers of the earlier scenes as well, so each scene must add exactly
        // one and its code is read from the last.
        ASSERT_EQ(bodies.size(), sent + 1) << c.scene;
        EXPECT_EQ(code(bodies.back()), c.code) << c.scene;
        sent = bodies.size();
    }
    // Eight bytes of inviter id, the code 0 in four bytes, then group 3 and channel 7 in two bytes
    // each, low byte first: 16 bytes in all.
    const std::vector<char> expected = {5, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 3, 0, 7, 0};
    EXPECT_EQ(answers().front(), expected);
}

TEST_F(Invitations, TheRoomDeclinesWithTheFailedBannerAndTheLobbyShowsTheInvitation) {
    addFriend("Mia");
    cGlobal::sharedClass()->setFriendInvite(false);
    enter(SCENE_ROOM);
    cGlobal::sharedClass()->setFriendInvite(true);
    scenes->CheckFriendInviteResponse(0);
    auto* failed = dynamic_cast<cFriendInviteFailedPopup*>(instant(266));
    ASSERT_NE(failed, nullptr);
    // The messenger friend's form: the friend's name under the picture.
    EXPECT_EQ(labelText(failed, "<text>popInfor_3"), "Mia");
    EXPECT_EQ(failed->getLocalZOrder(), 1025);
    // The banner stands for 3 s and slides for 0.4 s, so it is gone at 3.4 s. The check at 3.2 s
    // falls into the slide and the one at 3.7 s after its end.
    advance(3.2f);
    EXPECT_NE(instant(266), nullptr);  // after 3 s it slides up for 0.4 s
    advance(0.5f);
    EXPECT_EQ(instant(266), nullptr);  // it closes by itself
    EXPECT_FALSE(cGlobal::sharedClass()->getFriendInvite());

    // In the lobby a known inviter's invitation opens the banner and waits for its buttons.
    enter(SCENE_LOBBY);
    cGlobal::sharedClass()->setFriendInvite(true);
    // Taken before the banner opens: an equal count afterwards shows that a known invitation is
    // not answered until a button is pressed.
    const size_t before = answers().size();
    scenes->CheckFriendInviteResponse(0);
    auto* banner = dynamic_cast<cFriendInvitePopup*>(instant(266));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getLocalZOrder(), 1025);
    EXPECT_EQ(labelText(banner, "<text>popInfor_2"), "Mia");
    EXPECT_EQ(answers().size(), before);

    // The match indicator makes it a decline with code 0.
    scenes->BuildIndicatorPopup(true);
    // The invitation is still pending from above; with the indicator up, the same call now answers
    // at once instead of waiting for the banner.
    scenes->CheckFriendInviteResponse(0);
    std::vector<std::vector<char>> bodies = answers();
    ASSERT_EQ(bodies.size(), before + 1);
    EXPECT_EQ(code(bodies.back()), 0);
}

TEST_F(Invitations, AcceptingInTheSameChannelAsksForTheRoomAndClosesTheBanner) {
    cGlobal* g = cGlobal::sharedClass();
    g->setFriendInviteRoomNum(21);
    g->setFriendInviteRoomNumUniqueKey(0x1122334455LL);
    // Group 3 and channel 7 are those of the pending invitation, so accepting needs no channel
    // change and must go straight to the room request.
    g->setNowGroupNo(3);
    g->setNowChannelNo(7);
    USERINFO* me = g->GetMyPlayerInfoInLobby()->GetUserInfo();
    me->UNum = 44;
    me->userUID = 0x7700;
    // With no points the entry cannot be paid. The first press must therefore send neither the
    // room request 2806 nor the channel change 2804.
    me->sPoint = 0;
    cFriendInvitePopup* banner = openBanner();
    ASSERT_NE(banner, nullptr);
    // Without a clover to pay the entry the shop opens and nothing is sent.
    press(banner, "<btn>okBtn");
    EXPECT_TRUE(bodiesOf(2806).empty());
    EXPECT_TRUE(bodiesOf(2804).empty());
    advance(0.5f);
    EXPECT_EQ(instant(266), nullptr);
    me->sPoint = 3;
    // The first attempt closed its banner, so the invitation is made pending again before the
    // second try with three points.
    g->setFriendInvite(true);
    scenes->CheckFriendInviteResponse(0);
    banner = dynamic_cast<cFriendInvitePopup*>(instant(266));
    ASSERT_NE(banner, nullptr);
    press(banner, "<btn>okBtn");
    const std::vector<std::vector<char>> asks = bodiesOf(2806);
    ASSERT_EQ(asks.size(), 1u);
    // Room at 0, user number at 4, room key at 8 and user id at 16, then one more byte. Only the
    // first 24 bytes are compared, so the test says nothing about the last.
    std::vector<char> expected(4 + 4 + 8 + 8 + 1, 0);
    const int32_t room = 21, unum = 44;
    const int64_t key = 0x1122334455LL, uid = 0x7700;
    std::memcpy(expected.data(), &room, 4);
    std::memcpy(expected.data() + 4, &unum, 4);
    std::memcpy(expected.data() + 8, &key, 8);
    std::memcpy(expected.data() + 16, &uid, 8);
    // The min keeps the range inside a body that is too short; such a body then fails the
    // comparison instead of being read past its end.
    EXPECT_EQ(std::vector<char>(asks[0].begin(), asks[0].begin() + std::min<size_t>(asks[0].size(), 24)),
              std::vector<char>(expected.begin(), expected.begin() + 24));
    EXPECT_TRUE(bodiesOf(2804).empty());
    EXPECT_EQ(instant(266), nullptr);
    EXPECT_FALSE(g->getFriendInvite());
}

TEST_F(Invitations, AcceptingInAnotherChannelChangesChannelAndRemembersTheRoomAndClosingDeclines) {
    cGlobal* g = cGlobal::sharedClass();
    g->setFriendInviteRoomNum(21);
    g->setFriendInviteRoomNumUniqueKey(99);
    // Neither number matches the invitation's 3 and 7, so accepting has to change the channel
    // first.
    g->setNowGroupNo(1);
    g->setNowChannelNo(1);
    g->GetMyPlayerInfoInLobby()->GetUserInfo()->sPoint = 3;
    cFriendInvitePopup* banner = openBanner();
    ASSERT_NE(banner, nullptr);
    press(banner, "<btn>okBtn");
    const std::vector<std::vector<char>> changes = bodiesOf(2804);
    ASSERT_EQ(changes.size(), 1u);
    const std::vector<char> change = {3, 0, 0, 0, 7, 0, 0, 0, 0, 0};  // group, channel, flag 0
    EXPECT_EQ(changes[0], change);
    // The room cannot be asked for until the channel has changed, so its number and key are kept
    // for joining later, and no 2806 goes out yet.
    EXPECT_EQ(g->getAutoJoinRoomNum(), 21);
    EXPECT_EQ(g->getAutoJoinRoomNumUniqueKey(), 99);
    EXPECT_FALSE(g->getAutoCreateRoom());
    EXPECT_TRUE(bodiesOf(2806).empty());
    advance(0.5f);
    EXPECT_EQ(instant(266), nullptr);

    g->setFriendInvite(true);
    scenes->CheckFriendInviteResponse(0);
    banner = dynamic_cast<cFriendInvitePopup*>(instant(266));
    ASSERT_NE(banner, nullptr);
    const size_t before = answers().size();
    press(banner, "<btn>closeBtn");
    std::vector<std::vector<char>> bodies = answers();
    ASSERT_EQ(bodies.size(), before + 1);
    // Closing the banner by its button answers with 3, which tells it apart from the 0 that a
    // scene sends when it declines by itself.
    EXPECT_EQ(code(bodies.back()), 3);
    EXPECT_FALSE(g->getFriendInvite());
    advance(0.5f);
    EXPECT_EQ(instant(266), nullptr);
}

TEST_F(Invitations, TheMatchShowsTheInviterInANoticeAndALostInvitationShowsNothing) {
    addFriend("Mia");
    cGlobal::sharedClass()->setFriendInvite(false);
    enter(SCENE_INGAME);
    scenes->BuildSomeOneFriendInvite(0);
    // In the match the invitation is a notice box attached to the scene under its own tag. The
    // banner's popup number 266 must stay unused.
    auto* notice = dynamic_cast<cNoticeBox*>(current()->getChildByTag(cNoticeBox::kInstantTag));
    ASSERT_NE(notice, nullptr);
    CCZqFont* body = notice->getControlAsCCZqFont("<text>body");
    ASSERT_NE(body, nullptr);
    EXPECT_STREQ(body->getText().c_str(), "Mia invited you");
    EXPECT_EQ(instant(266), nullptr);

    // No pending invitation: the lobby's check after a change shows no banner.
    enter(SCENE_LOBBY);
    scenes->BuildFriendInvite(true, 0);
    EXPECT_EQ(instant(266), nullptr);
    // And in the scenes that never show it, a pending one shows nothing either.
    cGlobal::sharedClass()->setFriendInvite(true);
    enter(SCENE_ROOM);
    scenes->BuildFriendInvite(true, 0);
    EXPECT_EQ(instant(266), nullptr);
}

TEST_F(Invitations, TheMissingMapBannerStaysTenSecondsAndItsCancelClearsThePendingInvitation) {
    addFriend("Mia");
    enter(SCENE_LOBBY);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The first word is no button: it marks the run in which the time closes the banner. The
    // second is passed on as the command itself.
    for (const char* way : {"waits", "<btn>cancel"}) {
        cGlobal::sharedClass()->setFriendInvite(true);
        cFriendInviteFailedPopup* banner = cFriendInviteFailedPopup::node();
        ASSERT_NE(banner, nullptr);
        banner->InitNotExistMapResFailed(0, 3);
        popups->instantPopupCurSceneAddChild(banner, 266, false);
        EXPECT_EQ(labelText(banner, "<text>popInfor_2"), "Mia") << way;
        if (std::string(way) == "waits") {
            // 9.9 seconds are just short of the ten and 0.2 more pass them. The pending flag must
            // be off by then, while the banner still gets half a second to leave the screen.
            advance(9.9f);
            EXPECT_NE(instant(266), nullptr);
            advance(0.2f);
        } else {
            banner->OnCommand_NotExistMapRes(banner, const_cast<char*>(way));
        }
        EXPECT_FALSE(cGlobal::sharedClass()->getFriendInvite()) << way;
        advance(0.5f);
        EXPECT_EQ(instant(266), nullptr) << way;
    }
}

// The friend manager (instant popup 517) the scene manager opens in the lobby, over the same peer.
class FriendManager : public Invitations {
protected:
    void SetUp() override {
        Invitations::SetUp();
        // A low limit lets a few records reach it. savedLimit was filled when the fixture was
        // constructed, before this line, and so holds the former value.
        LIMIT_MY_REGISTERED_COUNT = 2;
    }
    // A bookmark record of a relation kind, registered at regDate.
    cFriendInfo* bookmark(const std::string& key, int64_t uid, int32_t kind, int64_t regDate = 0) {
        auto* f = new cFriendInfo();  // the friend map's reference
        f->setUID(key);
        f->setUserUID(uid);
        f->setFriendType(FRIEND_TYPE_BOOKMARK);
        BookMarkFriendInfo info{};
        info.friendUserUID = uid;
        std::snprintf(info.snsUID, sizeof info.snsUID, "%s", key.c_str());
        // The nickname is the key with an n in front, so key "b" shows as "nb" and a text reveals
        // which of the two was used.
        std::snprintf(info.friendNickName, sizeof info.friendNickName, "n%s", key.c_str());
        info.friendType = kind;
        info.regDate = regDate;
        f->setBookMarkInfo(info);
        (*cSNSManager::getInstance()->getFriendMap())[key] = f;
        return f;
    }
    CFriendManagerPopup* open() {
        scenes->BuildBookMarkFriend(true);
        return dynamic_cast<CFriendManagerPopup*>(instant(517));
    }
    testsupport::ScopedRestore<int> savedLimit{LIMIT_MY_REGISTERED_COUNT};
};

// The layout of the help page the popup shows ("pop_infoN"); empty without one.
std::string helpShown(CFriendManagerPopup* popup) {
    // The help layer is looked up on each call, because turning a page or changing a tab can add,
    // replace or remove it.
    auto* help = dynamic_cast<CCZqUILayer*>(popup->getChildByTag(CFriendManagerPopup::kHelpTag));
    return help ? std::string(help->getMultiSceneName().c_str()) : std::string();
}

TEST_F(FriendManager, TabsSwitchPanelsAndTheHelpPagesWrapAround) {
    CFriendManagerPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getType(), FRIEND_MANAGER_UI_INVITE);
    EXPECT_NE(dynamic_cast<CFriendManagerInviteFriendUI*>(popup->getPanel()), nullptr);
    EXPECT_NE(popup->getInviteFriendList(), nullptr);
    EXPECT_EQ(popup->getChildByTag(CFriendManagerPopup::kHelpTag), nullptr);  // no help on the invite tab
    popup->OnCommand(popup, const_cast<char*>("<btn>tab3"));
    EXPECT_EQ(popup->getType(), FRIEND_MANAGER_UI_MY_BOOKMARK);
    EXPECT_NE(dynamic_cast<CFriendManagerIReggisterUI*>(popup->getPanel()), nullptr);
    // The selected third tab comes to the front with 4 and is disabled; the others keep 3, 2 and 1
    // from left to right, so each overlaps the next.
    const int z[4] = {3, 2, 4, 1};
    for (int i = 0; i < 4; ++i) {
        auto* tab = popup->getControlAsCCZqMenuItemSprite(("<btn>tab" + std::to_string(i + 1)).c_str());
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->getLocalZOrder(), z[i]) << i;
        EXPECT_EQ(tab->isEnabled(), i != 2) << i;
    }
    // The layout holds two help pages: back from the first shows the second, on from it the first again.
    EXPECT_EQ(helpShown(popup), "pop_info1");
    popup->OnCommand(popup, const_cast<char*>("<btn>prev"));
    EXPECT_EQ(helpShown(popup), "pop_info2");  // the last page
    popup->OnCommand(popup, const_cast<char*>("<btn>next"));
    EXPECT_EQ(helpShown(popup), "pop_info1");
    popup->OnCommand(popup, const_cast<char*>("<btn>next"));
    EXPECT_EQ(helpShown(popup), "pop_info2");
    EXPECT_EQ(popup->getInviteFriendList(), nullptr);
}

TEST_F(FriendManager, OwnBookmarksAreGroupedByKindThenDateAndTheEmptyRowFollowsUpToFour) {
    bookmark("a", 11, 2, 5);
    bookmark("b", 12, 4, 9);
    bookmark("c", 13, 3, 1);
    bookmark("d", 14, 4, 2);
    bookmark("e", 15, 1, 0);
    std::vector<cFriendInfo*> mine;
    CFriendManagerUI::getBookmarkFriendList(true, &mine);
    std::vector<std::string> keys;
    for (cFriendInfo* f : mine) keys.push_back(f->getUID());
    // Kind 4 comes first, with date 2 (d) before date 9 (b), then kind 3 (c) and kind 2 (a). Kind
    // 1 (e) is not one of the player's own bookmarks and is left out.
    EXPECT_EQ(keys, (std::vector<std::string>{"d", "b", "c", "a"}));
    EXPECT_EQ(bookmarks::limitedCount(), 3);  // kind 2 does not count
    CFriendManagerPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    popup->updateType(FRIEND_MANAGER_UI_MY_BOOKMARK);
    CFriendManagerUI* panel = popup->getPanel();
    ASSERT_NE(panel, nullptr);
    // The page text counts all four own bookmarks, including the kind 2 that the limit ignores, so
    // it can exceed the limit of 2.
    EXPECT_STREQ(panel->getControlAsCCZqFont("<text>page")->getText().c_str(), "4/2");
    CCZqScrollLayer* list = panel->getControlAsCCZqScrollLayer("<scroll>list");
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->getItemCount(), 5);
    // Index 4 is the row right after the four bookmarks. A fifth bookmark must make this empty row
    // disappear.
    EXPECT_NE(dynamic_cast<cEmptyBookMarkFriend*>(list->getItemByIndex(4)), nullptr);
    bookmark("f", 16, 2, 7);
    popup->refreshBookmarkUI();
    // Panel and list are fetched again after the refresh, since the pointers taken before it may
    // belong to rows that were replaced.
    list = popup->getPanel()->getControlAsCCZqScrollLayer("<scroll>list");
    for (int i = 0; i < list->getItemCount(); ++i)
        EXPECT_EQ(dynamic_cast<cEmptyBookMarkFriend*>(list->getItemByIndex(i)), nullptr) << "five bookmarks";
}

TEST_F(FriendManager, BookmarkingBackAtTheLimitShowsTheNoticeAndSendsNothing) {
    // Kinds 4 and 3 use up the limit of 2, kind 2 does not count, and kind 1 supplies the only row
    // of the tab for people who bookmarked the player.
    bookmark("b", 12, 4);
    bookmark("c", 13, 3);
    bookmark("a", 11, 2);
    bookmark("e", 15, 1);
    CFriendManagerPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    popup->updateType(FRIEND_MANAGER_UI_BOOKMARKED_ME);
    CCZqScrollLayer* list = popup->getPanel()->getControlAsCCZqScrollLayer("<scroll>list");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), 1);
    auto* row = dynamic_cast<cAddMeBookMarkFriend*>(list->getItemByIndex(0));
    ASSERT_NE(row, nullptr);
    row->OnCommand(row, const_cast<char*>("<btn>fplus"));
    EXPECT_TRUE(bodiesOf(3223).empty());
    EXPECT_NE(instant(530), nullptr);
    advance(3.1f);
    EXPECT_EQ(instant(530), nullptr);
    (*cSNSManager::getInstance()->getFriendMap())["c"]->release();
    // The map holds plain pointers, so erasing does not release the record; that is done just
    // before. With one counted bookmark left, the same row's button must now send its request.
    cSNSManager::getInstance()->getFriendMap()->erase("c");
    row->OnCommand(row, const_cast<char*>("<btn>fplus"));
    const std::vector<std::vector<char>> adds = bodiesOf(3223);
    ASSERT_EQ(adds.size(), 1u);
    int64_t uid = 0;
    ASSERT_GE(adds[0].size(), 8u);
    std::memcpy(&uid, adds[0].data(), 8);
    // The request starts with the user id of the row's friend, 15 for record e.
    EXPECT_EQ(uid, 15);
}

TEST(FriendManagerRecord, TheWinRateIsCutAndZeroWithoutAGame) {
    struct Case {
        // One win in three games is 33.3 percent and is cut to 33. Without a game the result is 0,
        // so the division by the number of games must not happen.
        int win, lose, percent;
    } cases[] = {{0, 0, 0}, {3, 1, 75}, {1, 2, 33}, {5, 0, 100}};
    for (const Case& c : cases) EXPECT_EQ(cRecordAgainstPopup::winPercent(c.win, c.lose), c.percent) << c.win << c.lose;
}

TEST_F(FriendManager, TheInviteTabMarksTwoHundredInvitesAsComplete) {
    USERINFO* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby()->GetUserInfo();
    for (int count : {199, 200}) {
        me->inviteCount = count;
        // The popup from the previous round is closed first, so that open() builds a new one that
        // reads the changed invite count.
        scenes->BuildBookMarkFriend(false);
        CFriendManagerPopup* popup = open();
        ASSERT_NE(popup, nullptr);
        CFriendManagerUI* panel = popup->getPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getControl("<scene>content")->isVisible(), count >= 200) << count;
        // The last step's mark already shows at 199 invites; only the completion mark above waits
        // for the 200th.
        EXPECT_TRUE(panel->getControl("<scene>check4")->isVisible()) << count;
        EXPECT_TRUE(panel->getControl("<scene>num1")->isVisible()) << count;
    }
}


TEST_F(FriendManager, TheRecordOfABookmarkShowsTheHeadToHeadAndItsDeleteAndFamilyButtonsSendTheFriend) {
    cFriendInfo* f = bookmark("b", 12, 4);
    BookMarkFriendInfo info = f->getBookMarkInfo();
    info.connectNO = 7;
    const int64_t score = 420;  // the head-to-head block: score, wins, losses
    const int32_t win = 1, lose = 2;
    // The block is filled bytewise: score at 0, wins at 8, losses at 12. info is a local copy, so
    // it has to be stored back into the friend before the popup is opened.
    std::memcpy(info.carried138, &score, 8);
    std::memcpy(info.carried138 + 8, &win, 4);
    std::memcpy(info.carried138 + 12, &lose, 4);
    f->setBookMarkInfo(info);
    // Short texts with the placeholders are set so that the results can be checked exactly: one
    // win and two losses give "1-2 of 3 33%".
    cStringTable::sharedClass()->setEntries(
        {{"s2899", "##WIN##-##LOSE## of ##TOTAL## ##PERCENT##%"}, {"s2924", "drop %s?"}, {"s2923", "drop"},
         {"s2925", "yes"}, {"s2926", "no"}});
    CFriendManagerPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    popup->updateType(FRIEND_MANAGER_UI_MY_BOOKMARK);
    CFriendManagerUI* panel = popup->getPanel();
    ASSERT_NE(panel, nullptr);
    CCZqScrollLayer* list = panel->getControlAsCCZqScrollLayer("<scroll>list");
    ASSERT_NE(list, nullptr);
    auto* row = dynamic_cast<cMyBookMarkFriend*>(list->getItemByIndex(0));
    ASSERT_NE(row, nullptr);
    row->OnCommand(row, const_cast<char*>("<btn>score"));
    auto* record = dynamic_cast<cRecordAgainstPopup*>(panel->getChildByTag(0));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(labelText(record, "<text>total"), "1-2 of 3 33%");
    EXPECT_EQ(labelText(record, "<text>score"), "420");

    record->OnCommand(record, const_cast<char*>("<btn>popFamily"));
    const std::vector<std::vector<char>> offers = bodiesOf(6162);
    ASSERT_EQ(offers.size(), 1u);
    int32_t connect = 0;
    int64_t uid = 0;
    // The body holds the own user id at 0, the connect number at 8, the friend's id at 12 and a
    // 65-byte text field from 20. The size is checked first so that the reads below stay inside
    // it.
    ASSERT_GE(offers[0].size(), 20u + 65);  // after the own user id
    std::memcpy(&connect, offers[0].data() + 8, 4);
    std::memcpy(&uid, offers[0].data() + 12, 8);
    EXPECT_EQ(connect, 7);
    EXPECT_EQ(uid, 12);
    EXPECT_EQ(std::string(offers[0].data() + 20), "b");
    auto* family = record->getControlAsCCZqMenuItemSprite("<btn>popFamily");
    ASSERT_NE(family, nullptr);
    // The button is disabled after the offer, so a second press cannot send it again.
    EXPECT_FALSE(family->isEnabled());

    record->OnCommand(record, const_cast<char*>("<btn>popFdel"));
    auto* ask = dynamic_cast<cMessageBox*>(instant(380));
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->getBodyText(), "drop nb?");
    auto* yes = dynamic_cast<engine::MenuItem*>(ask->getControl("<btn>yesBtn"));
    ASSERT_NE(yes, nullptr);
    // The question's own menu item is activated, so the path from the yes button back to the
    // deletion is tested too. It must close the question and send both the delete 3224 and message
    // 6082.
    yes->activate();
    EXPECT_EQ(instant(380), nullptr);
    const std::vector<std::vector<char>> dels = bodiesOf(3224);
    ASSERT_EQ(dels.size(), 1u);
    ASSERT_GE(dels[0].size(), 8u);
    std::memcpy(&uid, dels[0].data(), 8);
    EXPECT_EQ(uid, 12);
    const std::vector<std::vector<char>> uses = bodiesOf(6082);
    ASSERT_EQ(uses.size(), 1u);
    int32_t kind = 0;
    ASSERT_GE(uses[0].size(), 8u + 65);
    std::memcpy(&kind, uses[0].data(), 4);
    EXPECT_EQ(kind, 12);
    // The key sits in a field of fixed size; building the string from the pointer stops at the
    // first zero byte and leaves out the padding.
    EXPECT_EQ(std::string(uses[0].data() + 8), "b");
}

}  // namespace
