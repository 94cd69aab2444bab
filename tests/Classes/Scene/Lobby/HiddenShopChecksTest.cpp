// The hidden shop's end as the lobby's timer meets it: the open popup closes at once without
// the closing effect and asks for the next shop.
#include "HiddenShopFixture.h"

namespace {

using hiddenshop::HiddenShopTest;

class HiddenShopChecksTest : public HiddenShopTest {};

TEST_F(HiddenShopChecksTest, TheShopsEndClosesThePopupWithoutTheEffectAndAsksForTheNext) {
    enterLobby();
    offers(1);
    shopOpens(kNow + 3);
    cHiddenShopPopup* shop = openHidden();
    ASSERT_NE(shop, nullptr);
    clearSent();
    bool effectSeen = false;
    for (int s = 0; s < 6; ++s) {
        clock += 1;
        frames(1, 1.0f);
        if (lobby->getChildByTag(cHiddenShopPopup::kCloseEffectTag)) effectSeen = true;
    }
    frames(4, 0.5f);
    EXPECT_EQ(popup(tagPOPMGR_HiddenShop), nullptr);
    EXPECT_FALSE(effectSeen);
    EXPECT_EQ(sent(6181).size(), 1u);
}

}  // namespace
