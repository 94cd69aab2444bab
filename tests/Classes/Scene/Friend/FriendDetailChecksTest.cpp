// The friend detail popup over the lobby's layouts: the title, win rate, greeting and the
// greeting edit's ten-second rule, as the popup draws them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Classes/Scene/Lobby/LobbyPanelFixture.h"
#include "model/Friend/FriendDetailRecords.h"
#include "screens/Friend/cFriendDetail.h"
#include "ui/CCZqFont.h"

namespace {

std::string textOf(engine::Node* node, const char* control) {
    auto* layer = dynamic_cast<CCZqUILayer*>(node);
    CCZqFont* font = layer ? layer->getControlAsCCZqFont(control) : nullptr;
    return font ? font->getText().c_str() : "<none>";
}

class FriendDetailChecks : public lobbypanel::LobbyPanelTest {
protected:
    cFriendDetail* open(int32_t wins, int32_t losses, const char* greeting) {
        // One record serves each call of open(), so what the previous call wrote is cleared first.
        std::memset(&detail, 0, sizeof detail);
        detail.userUID = 777;
        std::snprintf(detail.NickName, sizeof detail.NickName, "%s", "pal");
        std::snprintf(detail.Greeting, sizeof detail.Greeting, "%s", greeting);
        // Wins and losses go in by byte offset, 830 and 834. Neither offset is a multiple of four,
        // so the bytes are copied and not written through an int pointer. A change to the record's
        // layout would have to be followed here.
        std::memcpy(reinterpret_cast<char*>(&detail) + 830, &wins, 4);
        std::memcpy(reinterpret_cast<char*>(&detail) + 834, &losses, 4);
        cFriendDetail* popup = cFriendDetail::node();
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        lobby->addChild(popup, 100);
        EXPECT_TRUE(popup->InitFriendDetail(&detail, nullptr, static_cast<eFriendDetailType>(0)));
        return popup;
    }
    // A member, so the record whose address is passed to the popup lasts as long as the test.
    _FRIEND_DETAIL_INFO detail{};
};

TEST_F(FriendDetailChecks, WinRateTitleAndGreetingAsDrawn) {
    enterLobby();
    struct Case {
        // The rate is cut, not rounded: 2 wins in 3 games is 66.67 and draws "66%". With no games
        // at all it is "0%".
        int32_t wins, losses;
        const char* rate;
    } cases[] = {{0, 5, "0%"}, {3, 1, "75%"}, {2, 1, "66%"}, {0, 0, "0%"}};
    for (const Case& c : cases) {
        cFriendDetail* popup = open(c.wins, c.losses, "");
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(textOf(popup, "<text>score_p"), c.rate) << c.wins << "/" << c.losses;
        EXPECT_EQ(textOf(popup, "<text>title"), "pal's card");
        EXPECT_EQ(textOf(popup, "<text>nick"), "pal");
        EXPECT_EQ(textOf(popup, "<text>greeting"), "no greeting");
        // Takes this case's popup out of the lobby before the next one is added.
        popup->removeFromParent();
    }
    cFriendDetail* popup = open(1, 1, "hi all");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(textOf(popup, "<text>greeting"), "hi all");
}

TEST_F(FriendDetailChecks, GreetingEditWithinTenSecondsOfAChangeShowsTheWaitBox) {
    enterLobby();
    cFriendDetail* popup = cFriendDetail::node();
    ASSERT_NE(popup, nullptr);
    lobby->addChild(popup, 100);
    ASSERT_TRUE(popup->InitFriendDetailMyInfo(static_cast<eFriendDetailType>(2)));
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // A change 5 seconds ago lies within the ten seconds, so the press opens the box with tag 280;
    // after 11 seconds it opens the input popup with tag 228.
    popup->setLastChangeGreetingTime(g->getServerTime() - 5);
    popup->OnCommand(popup, const_cast<char*>("<btn>edit"));
    EXPECT_TRUE(popups->getIsInstantPopupByTag(280));
    EXPECT_FALSE(popups->getIsInstantPopupByTag(228));
    // The first box has to go, or the last check would still find tag 280.
    popups->removeAllInstantPopup();
    popup->setLastChangeGreetingTime(g->getServerTime() - 11);
    popup->OnCommand(popup, const_cast<char*>("<btn>edit"));
    EXPECT_TRUE(popups->getIsInstantPopupByTag(228));
    EXPECT_FALSE(popups->getIsInstantPopupByTag(280));
}

}  // namespace

#include "screens/Friend/cGreetingInputPopup.h"
#include "screens/Friend/cLobbyFriendListSortPopup.h"
#include "ui/CTextField.h"
#include "wire/NetProtocol.h"

namespace {

// The text-entry node the greeting popup types into.
CTextFieldTTFExt* entryIn(engine::Node* node) {
    // Searches depth first, the node itself before its children, and returns the first match or
    // null.
    if (auto* entry = dynamic_cast<CTextFieldTTFExt*>(node)) return entry;
    for (engine::Node* child : node->getChildren())
        if (CTextFieldTTFExt* entry = entryIn(child)) return entry;
    return nullptr;
}

TEST_F(FriendDetailChecks, GreetingConfirmSendsOnlyAChangedText) {
    enterLobby();
    clearSent();
    cFriendDetail* detailPopup = cFriendDetail::node();
    ASSERT_NE(detailPopup, nullptr);
    lobby->addChild(detailPopup, 100);
    ASSERT_TRUE(detailPopup->InitFriendDetailMyInfo(static_cast<eFriendDetailType>(2)));
    // This is the player's current greeting, against which the typed text is compared.
    std::snprintf(me()->Greeting, sizeof me()->Greeting, "%s", "same");
    // Opens a new input popup for each text. A failed assertion in here leaves just the lambda,
    // and the test goes on with its own checks.
    auto confirm = [&](const char* typed) {
        cGreetingInputPopup* input = cGreetingInputPopup::node();
        EXPECT_NE(input, nullptr);
        if (!input) return;
        lobby->addChild(input, 101);
        input->InitGreetingInput(true, 0, detailPopup);
        ASSERT_NE(input->getTextField(), nullptr);
        CTextFieldTTFExt* entry = entryIn(input);
        ASSERT_NE(entry, nullptr);
        entry->setString(typed);
        // In this popup the press named noBtn is the one that confirms.
        input->OnCommand(input, const_cast<char*>("<btn>noBtn"));
        frames(10, 0.1f);
    };
    // Zero serves as a mark: if it is still there after confirming "same", the change time was not
    // touched.
    detailPopup->setLastChangeGreetingTime(0);
    confirm("same");
    EXPECT_TRUE(sent(netid::CS_CHANGE_GREETING).empty());
    EXPECT_EQ(detailPopup->getLastChangeGreetingTime(), 0);
    confirm("");
    EXPECT_TRUE(sent(netid::CS_CHANGE_GREETING).empty());
    confirm("fresh");
    const auto sends = sent(netid::CS_CHANGE_GREETING);
    ASSERT_EQ(sends.size(), 1u);
    // The body starts with a two-byte length: 6 is the five letters of "fresh" plus the closing
    // zero. The text follows from byte 2.
    EXPECT_EQ(lobbypanel::read<uint16_t>(sends[0], 0), 6);
    EXPECT_EQ(std::string(sends[0].data() + 2), "fresh");
    EXPECT_STREQ(me()->Greeting, "fresh");
    // A sent change also starts the wait before the next edit, and the own record and the popup's
    // text follow at once.
    EXPECT_EQ(detailPopup->getLastChangeGreetingTime(), g->getServerTime());
    EXPECT_EQ(textOf(detailPopup, "<text>greeting"), "fresh");
}

TEST_F(FriendDetailChecks, SortPopupRefusesWatchWithoutGamesAndKeepsTheRows) {
    enterLobby();
    lobby->setLobbyFriendListType(1);
    lobby->setRankListType(1);
    cLobbyFriendListSortPopup* popup = cLobbyFriendListSortPopup::node();
    ASSERT_NE(popup, nullptr);
    lobby->addChild(popup, 100);
    ASSERT_TRUE(popup->initLobbyFriendListSortPopup(1));
    // The refusal below depends on there being no game to watch.
    ASSERT_EQ(g->getObserveGameCount(), 0);
    // Type 2 is refused: the sort type and the lobby's list type both stay 1, and a child with tag
    // 533 appears in the lobby. The rank list type still drops from 1 to 0.
    popup->selectSortType(2);
    EXPECT_EQ(popup->getSortType(), 1);
    EXPECT_EQ(lobby->getLobbyFriendListType(), 1);
    EXPECT_EQ(lobby->getRankListType(), 0);
    EXPECT_NE(lobby->getChildByTag(533), nullptr);
    // Set back to 1 to show that choosing the type already selected resets it too.
    lobby->setRankListType(1);
    popup->selectSortType(1);
    EXPECT_EQ(lobby->getRankListType(), 0);
    EXPECT_EQ(lobby->getLobbyFriendListType(), 1);
    popup->selectSortType(0);
    EXPECT_EQ(popup->getSortType(), 0);
    EXPECT_EQ(lobby->getLobbyFriendListType(), 0);
}

TEST_F(FriendDetailChecks, SortPopupShowsTheSelectedForm) {
    enterLobby();
    cLobbyFriendListSortPopup* popup = cLobbyFriendListSortPopup::node();
    ASSERT_NE(popup, nullptr);
    lobby->addChild(popup, 100);
    ASSERT_TRUE(popup->initLobbyFriendListSortPopup(2));
    auto visible = [&](const char* name) {
        engine::Node* n = popup->getControl(name);
        return n && n->isVisible();
    };
    // Opened with type 2, so watch shows its _s form and hides the plain one, while like does the
    // reverse.
    EXPECT_TRUE(visible("<_btn>watch_s"));
    EXPECT_FALSE(visible("<_btn>watch"));
    EXPECT_TRUE(visible("<_btn>like"));
    EXPECT_FALSE(visible("<_btn>like_s"));
    EXPECT_TRUE(visible("<btn>btn_friend"));
    EXPECT_FALSE(visible("<btn>btn_all"));
}

}  // namespace

#include "model/Account/cGameResultHistoryInfo.h"
#include "screens/Friend/cGameResultHistoryLayer.h"

namespace {

// Builds a record with the given number of opponents, which must fit the record's arrays. The
// first gets firstScore and the others 0; entries past the count stay zero, which is how a row
// knows there is no player.
GameResultsHistory soloGame(int opponents, bool bankrupt, int64_t firstScore) {
    GameResultsHistory r{};
    r.index = 1;
    for (int i = 0; i < opponents; ++i) {
        r.userUID[i] = 3000 + i;
        std::snprintf(r.nickName[i], sizeof r.nickName[i], "p%d", i);
        r.score[i] = i == 0 ? firstScore : 0;
    }
    r.myScore = -15;
    r.bankrupt = bankrupt ? 1 : 0;
    r.teamFlag = 0;
    return r;
}

TEST_F(FriendDetailChecks, HistoryRowsShowTheListedPlayersAndTheBankruptMarkOnlyWithoutPoints) {
    enterLobby();
    auto visible = [](cGameResultHistoryLayer* row, const char* name) {
        engine::Node* n = row->getControl(name);
        return n && n->isVisible();
    };
    cGameResultHistoryLayer* row = cGameResultHistoryLayer::node();
    ASSERT_NE(row, nullptr);
    lobby->addChild(row, 100);
    // Two opponents fill the first two places, so the third name and its add button must be
    // hidden.
    ASSERT_TRUE(row->Init(soloGame(2, true, 0), static_cast<eFriendDetailType>(2)));
    EXPECT_TRUE(visible(row, "<text>id_1"));
    EXPECT_TRUE(visible(row, "<text>id_2"));
    EXPECT_FALSE(visible(row, "<text>id_3"));
    EXPECT_FALSE(visible(row, "<btn>fplus3"));
    EXPECT_EQ(textOf(row, "<text>result_rankingp"), "-15");
    EXPECT_TRUE(visible(row, "<scene>bankrupt"));
    cGameResultHistoryLayer* scored = cGameResultHistoryLayer::node();
    ASSERT_NE(scored, nullptr);
    lobby->addChild(scored, 100);
    // The bankrupt flag is set as before, but the first opponent now has 12 points, and that alone
    // hides the mark.
    ASSERT_TRUE(scored->Init(soloGame(2, true, 12), static_cast<eFriendDetailType>(2)));
    EXPECT_FALSE(visible(scored, "<scene>bankrupt"));
    EXPECT_EQ(textOf(scored, "<text>ranking_p1"), "12");
}

}  // namespace
