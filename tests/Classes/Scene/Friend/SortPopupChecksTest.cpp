// The friend list sort popup: what it refuses, what it sets on the lobby and the form it shows.
#include <gtest/gtest.h>

#include "Classes/Scene/Lobby/LobbyPanelFixture.h"
#include "screens/Friend/cLobbyFriendListSortPopup.h"

namespace {

class SortPopupChecks : public lobbypanel::LobbyPanelTest {};

TEST_F(SortPopupChecks, WatchWithoutGamesIsRefusedAndTheSameTypeOnlyResetsTheRankListValue) {
    enterLobby();
    // Both values start at 1, so a reset to 0 can be told from a value left alone.
    lobby->setLobbyFriendListType(1);
    lobby->setRankListType(1);
    cLobbyFriendListSortPopup* popup = cLobbyFriendListSortPopup::node();
    ASSERT_NE(popup, nullptr);
    lobby->addChild(popup, 100);
    ASSERT_TRUE(popup->initLobbyFriendListSortPopup(1));
    // The refusal of type 2 below depends on this count being 0.
    ASSERT_EQ(g->getObserveGameCount(), 0);
    // The refused call leaves popup and list type at 1, yet still takes the rank list value from 1
    // to 0 and adds a child with tag 533 to the lobby.
    popup->selectSortType(2);
    EXPECT_EQ(popup->getSortType(), 1);
    EXPECT_EQ(lobby->getLobbyFriendListType(), 1);
    EXPECT_EQ(lobby->getRankListType(), 0);
    EXPECT_NE(lobby->getChildByTag(533), nullptr);
    // Back to 1, since the refused call already zeroed it and the next check would otherwise prove
    // nothing.
    lobby->setRankListType(1);
    popup->selectSortType(1);
    EXPECT_EQ(lobby->getRankListType(), 0);
    EXPECT_EQ(lobby->getLobbyFriendListType(), 1);
    popup->selectSortType(0);
    EXPECT_EQ(popup->getSortType(), 0);
    EXPECT_EQ(lobby->getLobbyFriendListType(), 0);
}

TEST_F(SortPopupChecks, TheSelectedTypeShowsItsSelectedForm) {
    enterLobby();
    cLobbyFriendListSortPopup* popup = cLobbyFriendListSortPopup::node();
    ASSERT_NE(popup, nullptr);
    lobby->addChild(popup, 100);
    ASSERT_TRUE(popup->initLobbyFriendListSortPopup(2));
    // A control that is not found counts as not visible, just like a hidden one.
    auto visible = [&](const char* name) {
        engine::Node* n = popup->getControl(name);
        return n && n->isVisible();
    };
    // The chosen type shows its "_s" control and hides the plain one; for an unchosen type it is
    // the other way round.
    EXPECT_TRUE(visible("<_btn>watch_s"));
    EXPECT_FALSE(visible("<_btn>watch"));
    EXPECT_TRUE(visible("<_btn>like"));
    EXPECT_FALSE(visible("<_btn>like_s"));
    EXPECT_TRUE(visible("<btn>btn_friend"));
    EXPECT_FALSE(visible("<btn>btn_all"));
}

}  // namespace
