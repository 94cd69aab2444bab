// The friend cheer-up popup: its question texts and buttons by the free stock and the friend's
// wait, and what its presses do when the friend record has gone.
#include <string>
#include <vector>

#include "Classes/Scene/Lobby/LobbyPanelFixture.h"
#include "ui/CCZqFont.h"
#include "screens/Friend/cFriendInfoScene.h"
#include "screens/Friend/cSendCheerUpPointLobbyPopup.h"
#include "model/Account/PlayerRecords.h"
#include "model/cPopUpManager.h"

namespace {

using lobbypanel::LobbyPanelTest;
using lobbypanel::read;

// Checks the cheer-up popup through its drawn controls and the messages it sends. SetUp writes the
// texts and a small layout, enters the lobby and adds friend 2001, whose record the tests then
// change through f. The table test builds popups directly with node() and the init call, so stock
// and wait can vary freely. The press test goes through open(), where a friend row's like press
// creates the popup under tag 146, and then presses buttons by name.
class CheerUpChecks : public LobbyPanelTest {
protected:
    void SetUp() override {
        LobbyPanelTest::SetUp();
        for (const auto& kv : std::vector<std::pair<const char*, const char*>>{
                 {"v62_1034", "cheer ##NickName##"}, {"v64_1076", "again ##NickName##"},
                 {"v64_1077", "none left of ##number##"}, {"v64_1078", "buy?"}, {"v64_1081", "free?"},
                 {"v62_1059", "+##SPPOINT##"}})
            cStringTable::sharedClass()->setText(kv.first, kv.second);
        // The layout lists like_num and gift as well, so a false from shows() for them means
        // hidden and not missing.
        std::vector<std::string> like = {lobbypanel::scene("<btn>likeBtn"), lobbypanel::scene("<btn>likeBtn_buy"),
                                         lobbypanel::scene("<btn>noBtn"), lobbypanel::text("<_text>likeBtnText_buy"),
                                         lobbypanel::text("<text>Q_like_01", 40), lobbypanel::text("<text>Q_like_02", 70),
                                         lobbypanel::text("<text>point", 100), lobbypanel::scene("<scene>bg"),
                                         lobbypanel::text("<_text>like_num", 110), lobbypanel::text("<text>gift", 120)};
        dir.write("spr/watch_result_ui.zqspr", lobbypanel::file({lobbypanel::multi("pop_like", like)}));
        enterLobby();
        f = addFriend(2001);
        f->setName("Ann");
        f->setDBConnectID(6);
    }
    // A missing control gives "<missing>", which keeps it apart from a control with empty text.
    static std::string textOf(CCZqPopupEx* p, const char* name) {
        CCZqFont* font = p->getControlAsCCZqFont(name);
        return font ? font->getText().str() : "<missing>";
    }
    static bool shows(CCZqPopupEx* p, const char* name) {
        engine::Node* c = p->getControl(name);
        return c && c->isVisible();
    }
    static void press(CCZqPopupEx* p, const char* name) {
        static_cast<cSendCheerUpPointLobbyPopup*>(p)->onCommand(static_cast<engine::Node*>(p), static_cast<void*>(const_cast<char*>(name)));
    }
    // The popup as the friend row's like button opens it.
    cSendCheerUpPointLobbyPopup* open() {
        // Clears tag 146 first, so the lookup at the end does not return a popup left by an
        // earlier opening.
        cPopUpManager::sharedClass()->removeInstantPopupByTag(146);
        cFriendInfoScene* r = cFriendInfoScene::node();
        EXPECT_NE(r, nullptr);
        if (!r) return nullptr;
        EXPECT_TRUE(r->InitFriendInfo(1, f, false));
        lobby->addChild(r, 50);
        r->OnCommand(r, const_cast<char*>("<btn>like"));
        return dynamic_cast<cSendCheerUpPointLobbyPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(146));
    }
    cFriendInfo* f = nullptr;
};

TEST_F(CheerUpChecks, TheQuestionAndTheButtonFollowTheStockAndTheWait) {
    struct Case { int stock; int64_t wait; bool free; const char* q1; const char* q2; };
    // With stock 1, a send time ten seconds back gives the free button and "free?". A send time
    // equal to now still shows the free button, but the texts already read "again Ann" and "buy?".
    // A time 100 seconds ahead, or a stock of 0, shows the buy button.
    for (const Case& c : {Case{1, -10, true, "cheer Ann", "free?"}, Case{1, 0, true, "again Ann", "buy?"},
                          Case{1, 100, false, "again Ann", "buy?"}, Case{0, -10, false, "none left of -1", "buy?"}}) {
        me()->GiftCheerUpPoint = c.stock;
        f->setCheerupPointSendTime(g->getServerTime() + c.wait);
        auto* popup = cSendCheerUpPointLobbyPopup::node();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->initSendCheerUpPointLobbyPopup(2001));
        EXPECT_EQ(shows(popup, "<btn>likeBtn"), c.free) << c.stock << " " << c.wait;
        EXPECT_EQ(shows(popup, "<btn>likeBtn_buy"), !c.free) << c.stock << " " << c.wait;
        EXPECT_EQ(textOf(popup, "<text>Q_like_01"), c.q1) << c.stock << " " << c.wait;
        EXPECT_EQ(textOf(popup, "<text>Q_like_02"), c.q2) << c.stock << " " << c.wait;
        EXPECT_FALSE(shows(popup, "<_text>like_num"));
        EXPECT_FALSE(shows(popup, "<text>gift"));
    }
    // Friend 2002 was never added, so the init call must return false.
    EXPECT_FALSE(cSendCheerUpPointLobbyPopup::node()->initSendCheerUpPointLobbyPopup(2002));  // no such friend
}

TEST_F(CheerUpChecks, WithoutTheFriendABuyStaysOpenAndAFreePressClosesSendingNothing) {
    me()->GiftCheerUpPoint = 1;
    me()->Coin = 1000;
    f->setCheerupPointSendTime(g->getServerTime() - 10);
    cSendCheerUpPointLobbyPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    auto& friends = *cSNSManager::getInstance()->getFriendMap();
    // The map is keyed by the decimal text of the id. Erasing after open() leaves a popup whose
    // friend can't be found, while f keeps the record for putting back below.
    friends.erase("2001");
    clearSent();
    press(popup, "<btn>likeBtn_buy");
    // Frames run before the checks so that a delayed send or close would have happened by then.
    frames(2, 0.5f);
    EXPECT_TRUE(sent(6126).empty());
    EXPECT_TRUE(cPopUpManager::sharedClass()->getIsInstantPopupByTag(146));
    press(popup, "<btn>likeBtn");
    frames(3, 0.5f);
    EXPECT_TRUE(sent(6126).empty());
    EXPECT_FALSE(cPopUpManager::sharedClass()->getIsInstantPopupByTag(146));
    // The friend must be back in the map before the popup is opened again for the noBtn press.
    friends["2001"] = f;

    popup = open();
    ASSERT_NE(popup, nullptr);
    clearSent();
    press(popup, "<btn>noBtn");
    frames(3, 0.5f);
    EXPECT_TRUE(sent(6126).empty());
    EXPECT_FALSE(cPopUpManager::sharedClass()->getIsInstantPopupByTag(146));
}

}  // namespace
