#include <gtest/gtest.h>

#include <poll.h>

#include <string>
#include <vector>

#include "GamePeer.h"
#include "OverlayFixture.h"
#include "RenderBridge/CCZqFont.h"
#include "Scene/Friend/cFriendInvitePopup.h"
#include "Util/Account/cFriendInfo.h"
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
