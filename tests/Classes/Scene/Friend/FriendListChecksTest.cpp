// The friend list's collector of game friends: who each kind keeps and that reachable friends
// come first.
#include <string>
#include <vector>

#include "Classes/Scene/Lobby/LobbyPanelFixture.h"
#include "ui/CCZqScrollLayer.h"
#include "screens/Friend/cFriendInfoScene.h"
#include "screens/Friend/cFriendListScene.h"
#include "model/Data/GlobalGameConstants.h"
#include "support/ScopedRestore.h"

namespace {

// Adds one helper to the lobby fixture: it fills a new friend list of the given kind and returns
// the user ids in the order the list keeps them, so a test can check filter and order with one
// vector.
class FriendListChecks : public lobbypanel::LobbyPanelTest {
protected:
    std::vector<int64_t> listed(int kind) {
        cFriendListScene* l = cFriendListScene::node();
        CCZqScrollLayer* scroll = CCZqScrollLayer::createScrollLayer(0, engine::Rect(0, 0, 400, 400), nullptr, 0);
        l->addChild(scroll);
        lobby->addChild(l, 50);
        l->InitFriendList(kind, scroll);
        std::vector<int64_t> out;
        for (cFriendInfo* f : l->getFriendList()) out.push_back(f->getUserUID());
        return out;
    }
};

TEST_F(FriendListChecks, GameFriendsWhoShowTheirLoginComeFirstAndKindFiveKeepsOnlyMessengerFriends) {
    enterLobby();
    addFriend(2001);  // away
    cFriendInfo* hidden = addFriend(2002);
    hidden->setIsLogin(true);
    hidden->setHideLoginInfo(true);
    addFriend(2003)->setIsLogin(true);
    addFriend(2004, FRIEND_TYPE_BOOKMARK)->setIsLogin(true);
    addFriend(2005)->setIsFriend(false);  // a contact who does not play
    // 2003 and 2004 are logged in and show it, so they lead. 2002 is logged in but hides it, so it
    // sorts with 2001, who is away. 2005 is no game friend and drops out.
    EXPECT_EQ(listed(8), (std::vector<int64_t>{2003, 2004, 2001, 2002}));
    // The same friends without the bookmarked 2004.
    EXPECT_EQ(listed(5), (std::vector<int64_t>{2003, 2001, 2002}));
}


TEST_F(FriendListChecks, ARowsDetailPressAsksTheLoginInfoOncePerMinuteAndElseTheFriendInfo) {
    // The interval is a global, so it is put back when the test ends and later tests see their own
    // value.
    testsupport::ScopedRestore<int64_t> interval{LOGIN_CHECK_INTERVAL};
    LOGIN_CHECK_INTERVAL = 60;  // the option table's value
    enterLobby();
    g->setCompleteScoreRankInfo(true);
    cFriendInfo* f = addFriend(2001);
    f->setDBConnectID(3);
    // The last check is exactly 60 seconds old, which already counts as due.
    f->setLastLoginUpdateTime(static_cast<long>(clock - 60));
    cFriendInfoScene* row = cFriendInfoScene::node();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->InitFriendInfo(1, f, false));
    lobby->addChild(row, 50);
    clearSent();
    row->OnCommand(row, const_cast<char*>("<btn>flistSlot"));
    EXPECT_EQ(sent(3228).size(), 1u);
    EXPECT_TRUE(sent(2908).empty());
    EXPECT_EQ(f->getLastLoginUpdateTime(), static_cast<long>(clock));
    // Now 59 seconds have passed since the time stored by the first press, one short of the
    // interval, so this press asks for the friend info instead.
    clock += 59;
    row->OnCommand(row, const_cast<char*>("<btn>flistSlot"));
    EXPECT_EQ(sent(3228).size(), 1u);
    const auto asks = sent(2908);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(lobbypanel::read<int32_t>(asks[0], 0), 3);
    EXPECT_EQ(lobbypanel::read<int64_t>(asks[0], 4), 2001);
}

}  // namespace
