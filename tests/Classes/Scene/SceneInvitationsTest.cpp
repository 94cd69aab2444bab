#include <gtest/gtest.h>

#include <poll.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "GamePeer.h"
#include "OverlayFixture.h"
#include "RenderBridge/CCZqFont.h"
#include "Scene/Friend/cFriendInvitePopup.h"
#include "Util/Account/PlayerRecords.h"
#include "Util/Account/cFriendInfo.h"
#include "Util/Account/cPlayer.h"
#include "Util/cNoticeBox.h"
#include "support/WallGuard.h"

namespace {

constexpr int kResponseInvite = 3015;
constexpr int kMarker = 6033;  // the server-time request, sent after a check to flush the stream
constexpr int64_t kInviter = (1LL << 40) + 5;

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
    int count(int id) {
        peer.Pump();
        int n = 0;
        for (const gamepeer::PeerMessage& m : peer.Received())
            if (m.id == id) ++n;
        return n;
    }
    // Every answer sent so far, after a marker proved the stream has arrived.
    std::vector<std::vector<char>> answers() {
        const int markers = count(kMarker);
        net->SendCS_ASK_SERVERTIME();
        EXPECT_TRUE(until([&] { return count(kMarker) > markers; }));
        std::vector<std::vector<char>> bodies;
        for (const gamepeer::PeerMessage& m : peer.Received())
            if (m.id == kResponseInvite) bodies.push_back(m.body);
        return bodies;
    }
    // Every body of one id sent so far, after a marker proved the stream has arrived.
    std::vector<std::vector<char>> bodiesOf(int id) {
        answers();
        std::vector<std::vector<char>> bodies;
        for (const gamepeer::PeerMessage& m : peer.Received())
            if (m.id == id) bodies.push_back(m.body);
        return bodies;
    }
    // The lobby's invitation banner of a known messenger friend.
    cFriendInvitePopup* openBanner() {
        addFriend("Mia");
        enter(SCENE_LOBBY);
        cGlobal::sharedClass()->setFriendInvite(true);
        scenes->CheckFriendInviteResponse(0);
        return dynamic_cast<cFriendInvitePopup*>(instant(266));
    }
    static void press(cFriendInvitePopup* banner, const char* name) { banner->OnCommand(banner, const_cast<char*>(name)); }
    static int32_t code(const std::vector<char>& body) {
        int32_t v = -1;
        if (body.size() >= 12) std::memcpy(&v, body.data() + 8, 4);
        return v;
    }
    // A messenger friend with that user id.
    void addFriend(const std::string& name) {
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
        ASSERT_EQ(bodies.size(), sent + 1) << c.scene;
        EXPECT_EQ(code(bodies.back()), c.code) << c.scene;
        sent = bodies.size();
    }
    const std::vector<char> expected = {5, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 3, 0, 7, 0};
    EXPECT_EQ(answers().front(), expected);
}

TEST_F(Invitations, TheRoomDeclinesWithTheFailedBannerAndTheLobbyShowsTheInvitation) {
    cGlobal::sharedClass()->setFriendInvite(false);
    enter(SCENE_ROOM);
    cGlobal::sharedClass()->setFriendInvite(true);
    scenes->CheckFriendInviteResponse(0);
    auto* failed = dynamic_cast<cFriendInviteFailedPopup*>(instant(266));
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->getForm(), cFriendInviteFailedPopup::FORM_FRIEND);
    EXPECT_EQ(failed->getLocalZOrder(), 1025);
    advance(3.2f);
    EXPECT_NE(instant(266), nullptr);  // after 3 s it slides up for 0.4 s
    advance(0.5f);
    EXPECT_EQ(instant(266), nullptr);  // it closes by itself
    EXPECT_FALSE(cGlobal::sharedClass()->getFriendInvite());

    // In the lobby a known inviter's invitation opens the banner and waits for its buttons.
    addFriend("Mia");
    enter(SCENE_LOBBY);
    cGlobal::sharedClass()->setFriendInvite(true);
    const size_t before = answers().size();
    scenes->CheckFriendInviteResponse(0);
    auto* banner = dynamic_cast<cFriendInvitePopup*>(instant(266));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getLocalZOrder(), 1025);
    EXPECT_EQ(banner->getInviterName(), "Mia");
    EXPECT_EQ(answers().size(), before);

    // The match indicator makes it a decline with code 0.
    scenes->BuildIndicatorPopup(true);
    scenes->CheckFriendInviteResponse(0);
    std::vector<std::vector<char>> bodies = answers();
    ASSERT_EQ(bodies.size(), before + 1);
    EXPECT_EQ(code(bodies.back()), 0);
}

TEST_F(Invitations, AcceptingInTheSameChannelAsksForTheRoomAndClosesTheBanner) {
    cGlobal* g = cGlobal::sharedClass();
    g->setFriendInviteRoomNum(21);
    g->setFriendInviteRoomNumUniqueKey(0x1122334455LL);
    g->setNowGroupNo(3);
    g->setNowChannelNo(7);
    USERINFO* me = g->GetMyPlayerInfoInLobby()->GetUserInfo();
    me->UNum = 44;
    me->userUID = 0x7700;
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
    g->setFriendInvite(true);
    scenes->CheckFriendInviteResponse(0);
    banner = dynamic_cast<cFriendInvitePopup*>(instant(266));
    ASSERT_NE(banner, nullptr);
    press(banner, "<btn>okBtn");
    const std::vector<std::vector<char>> asks = bodiesOf(2806);
    ASSERT_EQ(asks.size(), 1u);
    std::vector<char> expected(4 + 4 + 8 + 8 + 1, 0);
    const int32_t room = 21, unum = 44;
    const int64_t key = 0x1122334455LL, uid = 0x7700;
    std::memcpy(expected.data(), &room, 4);
    std::memcpy(expected.data() + 4, &unum, 4);
    std::memcpy(expected.data() + 8, &key, 8);
    std::memcpy(expected.data() + 16, &uid, 8);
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

}  // namespace
