/*
 * Follows the gold card from the first draw through the reveal to the rebuy and the angel card
 * offer. The player's RandomGoldCardID decides what a popup shows, so the tests set it, along with
 * coins, buffs or ticks, before they build one. showResult builds and shows a result popup,
 * commands press its buttons, and boughtItems and messageShown read the outcome from the sent
 * requests and the message boxes. The angel flag in g links a purchase to its reply: with it set,
 * the reply brings a message in place of the reveal.
 */
#include "ui/CCZqSprite.h"
#include "RoomFixture.h"
#include "screens/Room/cMagicItemPopup.h"
#include "model/GlobalTags.h"
#include "screens/Common/cMessageBox.h"

namespace roomtest {
namespace {

// Message number of the purchase request; the item's id is the 32-bit value at byte 4 of its body.
constexpr int kBuyInstantItem = 2812;

class GoldCardPopupTest : public RoomTest {
protected:
    // With the effect the popup opens on the reveal and keeps text and buttons hidden; without it
    // the card is shown at once. The popup is added after its init has succeeded, and null stands
    // for a failure of either step.
    cMagicItemResultPopup* showResult(bool withEffect) {
        cMagicItemResultPopup* popup = cMagicItemResultPopup::node();
        if (!popup) return nullptr;
        if (!popup->InitMagicItemResultPopup(withEffect, 0)) return nullptr;
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cMagicItemPopup,
                                                                   true);
        return popup;
    }
    // Lists the purchases since the last clearSent in sending order, so an empty list means that
    // nothing was bought.
    std::vector<int32_t> boughtItems() {
        std::vector<int32_t> ids;
        for (const auto& body : sent(kBuyInstantItem)) ids.push_back(read<int32_t>(body, 4));
        return ids;
    }
    // A box can hang directly in the scene or sit in the popup manager under a tag, so both places
    // are searched, the latter for tags 0 to 999. The body is compared with the string key itself.
    static bool messageShown(const char* key) {
        for (engine::Node* child : cSceneManager::sharedClass()->getCurScene()->getChildren())
            if (auto* box = dynamic_cast<cMessageBox*>(child))
                if (box->getBodyText() == key) return true;
        for (int tag = 0; tag < 1000; ++tag)
            if (auto* box =
                    dynamic_cast<cMessageBox*>(cPopUpManager::sharedClass()->getInstantPopupByTag(tag)))
                if (box->getBodyText() == key) return true;
        return false;
    }
};

// The popup for a player's first draw: it shows price and description, and OK sends one purchase
// and closes it.
TEST_F(GoldCardPopupTest, TheFirstDrawShowsItsPriceAndBuysTheRandomCard) {
    cMagicItemPopup* popup = cMagicItemPopup::node();
    ASSERT_NE(popup, nullptr);
    popup->InitMagicItemPopup();
    EXPECT_EQ(label(popup, "<text>popBtnText"), "500");
    EXPECT_EQ(label(popup, "<text>popitemInfor"), "desc110");
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cMagicItemPopup,
                                                               true);
    clearSent();
    popup->sendCommand("<btn>okBtn");
    EXPECT_EQ(boughtItems(), std::vector<int32_t>{kFirstDraw});
    EXPECT_TRUE(popup->getIsClosingPopup());
}

TEST_F(GoldCardPopupTest, HoldingTheAngelCardTheFirstDrawAgainOnlyWarns) {
    // 17 is the angel card, which OK would replace. The first press therefore opens the warning
    // and buys nothing, and the popup stays open for a second press that goes through.
    me()->RandomGoldCardID = 17;
    cMagicItemResultPopup* popup = showResult(false);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(label(popup, "<text>popTitle"), "s1893");
    EXPECT_EQ(label(popup, "<text>popInfor1"), "got s1893");
    EXPECT_EQ(popup->getAngelLayer(), nullptr);  // no angel offer while holding it
    clearSent();
    popup->sendCommand("<btn>okBtn");
    EXPECT_TRUE(boughtItems().empty());
    EXPECT_NE(dynamic_cast<cCheckRebuyAngelCardPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(
                  tagPOPMGR_instant_CCZqPopupEx_AngelCardRebuyCheckPopup)),
              nullptr);
    EXPECT_FALSE(popup->getIsClosingPopup());
    popup->sendCommand("<btn>okBtn");
    EXPECT_EQ(boughtItems(), std::vector<int32_t>{kRebuy});
}

TEST_F(GoldCardPopupTest, TheRebuyCheckSubtractsThePanelsTicks) {
    me()->RandomGoldCardID = 16;
    cRoomItemScene* panel = makePanel();
    ASSERT_NE(panel, nullptr);
    // The rebuy costs 800. With 300 ticked on the panel just 700 of the 1000 gold is left, so OK
    // brings the message; without the tick the full 1000 is enough.
    panel->SetCheck(2, true);  // 300 of the 1000 gold
    ASSERT_EQ(panel->GetCheckCost(), 300);
    cMagicItemResultPopup* popup = showResult(false);
    ASSERT_NE(popup, nullptr);
    clearSent();
    popup->sendCommand("<btn>okBtn");  // 1000 - 300 is below 800
    EXPECT_TRUE(boughtItems().empty());
    EXPECT_TRUE(messageShown("s2080"));
    // Without the tick it goes through.
    panel->SetCheck(2, false);
    cMagicItemResultPopup* again = showResult(false);
    ASSERT_NE(again, nullptr);
    again->sendCommand("<btn>okBtn");
    EXPECT_EQ(boughtItems(), std::vector<int32_t>{kRebuy});
}

TEST_F(GoldCardPopupTest, AnAnsweredAngelPurchaseShowsTheMessageInsteadOfThePopup) {
    me()->RandomGoldCardID = 17;
    g->setIsAngelCardResult(true);
    cMagicItemResultPopup* popup = cMagicItemResultPopup::node();
    ASSERT_NE(popup, nullptr);
    // Called directly and not through showResult, which would turn the expected false into a null
    // and lose the popup.
    EXPECT_FALSE(popup->InitMagicItemResultPopup(true, 0));
    EXPECT_TRUE(messageShown("s3513"));
}

TEST_F(GoldCardPopupTest, TheDrawnCardIsRevealedAndAnAngelPurchaseAnswersWithTheMessage) {
    ASSERT_NE(scenes->GetSceneBase(SCENE_LOBBY), nullptr);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The reply holds the card's id as four bytes, lowest first, so this is card 16. The angel
    // flag is not set here, hence the reveal.
    receive(4103, std::vector<char>{16, 0, 0, 0});
    EXPECT_EQ(int{me()->RandomGoldCardID}, 16);
    auto* reveal =
        dynamic_cast<cMagicItemResultPopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cMagicItemPopup));
    ASSERT_NE(reveal, nullptr);
    ASSERT_NE(reveal->getEffect(), nullptr);
    EXPECT_TRUE(reveal->getEffect()->isVisible());
    // The first reveal is taken away, so that finding nothing under this tag later shows that the
    // second reply opened none.
    popups->removeInstantPopupByTag(tagPOPMGR_instant_cMagicItemPopup);
    g->setIsAngelCardResult(true);
    receive(4103, std::vector<char>{17, 0, 0, 0});
    EXPECT_EQ(int{me()->RandomGoldCardID}, 17);
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_cMagicItemPopup), nullptr);
    EXPECT_TRUE(messageShown("s3513"));
    // The flag is used up by one reply; if it stayed set, the next drawn card would be answered
    // with the message too.
    EXPECT_FALSE(g->getIsAngelCardResult());
}

TEST_F(GoldCardPopupTest, ATouchDuringTheRevealShowsTheCardAndTheOffers) {
    me()->RandomGoldCardID = 20;
    cMagicItemResultPopup* popup = showResult(true);
    ASSERT_NE(popup, nullptr);
    CCZqSprite* effect = popup->getEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->isVisible());
    EXPECT_FALSE(visible(popup, "<btn>okBtn"));
    EXPECT_FALSE(visible(popup, "<text>popTitle"));
    EXPECT_EQ(popup->getAngelLayer(), nullptr);
    // Skipping ends the reveal early: the effect disappears, and title, button and angel offer
    // appear together.
    popup->effectSkip();
    EXPECT_FALSE(effect->isVisible());
    EXPECT_TRUE(visible(popup, "<btn>okBtn"));
    EXPECT_EQ(label(popup, "<text>popTitle"), "s1894");
    ASSERT_NE(popup->getAngelLayer(), nullptr);
    // A second skip does nothing more.
    CCZqUILayer* offer = popup->getAngelLayer();
    popup->effectSkip();
    // The same layer must still be there; a second skip that built the offer again would give
    // another pointer.
    EXPECT_EQ(popup->getAngelLayer(), offer);
}

TEST_F(GoldCardPopupTest, TheAngelOfferIsEnabledAfterItsPlayLength) {
    me()->RandomGoldCardID = 16;
    cMagicItemResultPopup* popup = showResult(false);
    ASSERT_NE(popup, nullptr);
    CCZqUILayer* offer = popup->getAngelLayer();
    ASSERT_NE(offer, nullptr);
    // Fetches the button anew on each call, so the checks see its state after the frames that ran
    // in between.
    auto enabled = [&] {
        auto* item = dynamic_cast<engine::MenuItem*>(popup->getAngelLayer()->getControl("<_btn>angel"));
        return item && item->isEnabled();
    };
    EXPECT_EQ(label(offer, "<_text>angel"), "50");
    EXPECT_FALSE(visible(offer, "<_scene>free_count"));
    EXPECT_FALSE(enabled());
    // 0.9 s after opening the button is still locked, and after 1.1 s it is open, so the play
    // length lies between the two.
    frames(9, 0.1f);
    EXPECT_FALSE(enabled());
    frames(2, 0.1f);
    EXPECT_TRUE(enabled());
}

TEST_F(GoldCardPopupTest, TheResultPopupCountsOnlyFreeCoinsForTheAngelCard) {
    me()->RandomGoldCardID = 16;
    me()->Coin = 20;
    // Both kinds together make 60 and would cover the price of 50, but the popup counts Coin
    // alone, and 20 is too little.
    me()->Coin_P = 40;  // enough for the panel, not here
    cMagicItemResultPopup* popup = showResult(false);
    ASSERT_NE(popup, nullptr);
    clearSent();
    popup->getAngelLayer()->sendCommand("<_btn>angel");
    EXPECT_TRUE(boughtItems().empty());
    EXPECT_FALSE(g->getIsAngelCardResult());
    // The popup closes even though nothing was bought, so the second attempt needs a new one.
    EXPECT_TRUE(popup->getIsClosingPopup());
    // Exactly the price, which is enough. This time the request goes out and the flag for its
    // reply is set.
    me()->Coin = 50;
    cMagicItemResultPopup* again = showResult(false);
    ASSERT_NE(again, nullptr);
    again->getAngelLayer()->sendCommand("<_btn>angel");
    EXPECT_EQ(boughtItems(), std::vector<int32_t>{kAngel});
    EXPECT_TRUE(g->getIsAngelCardResult());
}

TEST_F(GoldCardPopupTest, AFreeAngelCountIsShownAndBoughtWithoutCoins) {
    me()->RandomGoldCardID = 16;
    me()->Coin = 0;
    // Three free angel cards. The offer then shows the count and a price of 0, and the purchase
    // goes out although the player has no coins.
    buffs({buff(12, 3)});
    cMagicItemResultPopup* popup = showResult(false);
    ASSERT_NE(popup, nullptr);
    CCZqUILayer* offer = popup->getAngelLayer();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(visible(offer, "<_scene>free_count"));
    EXPECT_EQ(label(offer, "<_text>free_count"), "free 3");
    EXPECT_EQ(label(offer, "<_text>angel"), "0");
    clearSent();
    offer->sendCommand("<_btn>angel");
    EXPECT_EQ(boughtItems(), std::vector<int32_t>{kAngel});
}

TEST_F(GoldCardPopupTest, ClosingRefreshesThePanelAndTheWarningClosesOnAnyButton) {
    me()->RandomGoldCardID = 16;
    cRoomItemScene* panel = makePanel();
    ASSERT_NE(panel, nullptr);
    cMagicItemResultPopup* popup = showResult(false);
    ASSERT_NE(popup, nullptr);
    // The card changes while the popup is open. The panel was built with card 16, so its new text
    // s1894 shows that closing refreshed it.
    me()->RandomGoldCardID = 20;
    popup->sendCommand("<btn>cardselect");
    EXPECT_EQ(label(panel, "<text>card"), "s1894");
    EXPECT_TRUE(popup->getIsClosingPopup());
    cCheckRebuyAngelCardPopup* warning = cCheckRebuyAngelCardPopup::node();
    ASSERT_NE(warning, nullptr);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(
        warning, tagPOPMGR_instant_CCZqPopupEx_AngelCardRebuyCheckPopup, true);
    // The warning is opened by itself here, without a result popup behind it, and its OK button
    // must close it.
    warning->sendCommand("<btn>okBtn");
    EXPECT_TRUE(warning->getIsClosingPopup());
}

}  // namespace
}  // namespace roomtest
