// The jewel tab's bind request refused before a card is chosen and while trading, each with its
// notice.
#include <vector>

#include "Classes/Scene/Card/CardEnchantFixture.h"
#include "screens/Card/cCharacterCardJewelLayer.h"

namespace {

class CardJewelChecksTest : public enchanttest::CardEnchant {
protected:
    cCharacterCardJewelLayer* jewels() const { return cards->getCardJewelLayer(); }
    void showJewels() {
        showTab();
        cards->UpdateState(cCharacterCardScene::kTabJewel, false);
        frame();
    }
};

TEST_F(CardJewelChecksTest, JewelBeforeAnyCardAsksForACard) {
    cStringTable::sharedClass()->setEntries({{"s7634", "choose a card"}, {"s9349", "trading"}});
    showJewels();
    ASSERT_NE(jewels(), nullptr);
    jewels()->changeJewelState(1);
    clearNotice();
    jewels()->SelectJewelInfo(3901);
    EXPECT_EQ(notice(), "choose a card");
    clearNotice();
    jewels()->changeJewelState(6);
    jewels()->SelectJewelInfo(3901);
    EXPECT_EQ(notice(), "trading");
}

}  // namespace
