// The channel ticket popup's ways out: a ticket the player cannot pay leads to its currency's shop
// and closes the popup outside the champion league; a cancel target takes the close and later
// buttons in place of the close.
#include "SeedTicketFixture.h"
#include "support/HeldRef.h"

namespace roomtest {
namespace {

class CancelCounter : public engine::Ref {
public:
    void cancelled() { ++count; }
    int count = 0;
};

class SeedTicketChecksTest : public SeedTicketPopupTest {};

TEST_F(SeedTicketChecksTest, AnUnaffordableTicketOpensItsShopAndClosesThePopup) {
    me()->Coin = 10;
    me()->Coin_P = 0;
    cSeedTicketPopup* popup = open(1);
    ASSERT_NE(popup, nullptr);
    clearSent();
    press(popup, "<btn>okBtn");
    EXPECT_TRUE(sent(netid::CS_BUY_RONDEL_ITEM).empty());
    EXPECT_TRUE(cPopUpManager::sharedClass()->getIsInstantPopupByTag(365));
    EXPECT_TRUE(popup->getIsClosingPopup());
}

TEST_F(SeedTicketChecksTest, ACancelTargetTakesTheCloseAndLaterButtons) {
    for (const char* button : {"<btn>closeBtn", "<btn>laterBtn"}) {
        SCOPED_TRACE(button);
        cSeedTicketPopup* popup = open(1);
        ASSERT_NE(popup, nullptr);
        auto* counter = new CancelCounter();
        testsupport::HeldRef hold(counter);
        counter->release();
        popup->setCancelCommandTarget(counter, &CancelCounter::cancelled);
        press(popup, button);
        EXPECT_EQ(counter->count, 1);
        EXPECT_FALSE(popup->getIsClosingPopup());
        cPopUpManager::sharedClass()->removeAllInstantPopup();
    }
}

}  // namespace
}  // namespace roomtest
