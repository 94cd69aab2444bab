// A deck popup's jump to the card enchant tab: on arrival the card is the tab's target.
#include "Classes/Scene/Card/CardEnchantFixture.h"
#include "screens/Deck/DeckItemFlows.h"
#include "screens/Deck/DeckMessage.h"

namespace {

class DeckCardEnchantJumpChecksTest : public enchanttest::CardEnchant {};

TEST_F(DeckCardEnchantJumpChecksTest, ArrivingAtTheEnchantTabMakesTheCardItsTarget) {
    card(91, 2);
    card(92, 1);
    ASSERT_EQ(cCharacterCardScene::getCurrent(), nullptr);
    DeckMessage from;
    deckflow::toCardScene(from, 0, 10, cCharacterCardScene::kTabEnchant, cCharacterCardScene::kTabEnchant, 91);
    testsupport::finishSceneTransition();
    ASSERT_EQ(cCharacterCardScene::getCurrent(), cards);
    EXPECT_EQ(cards->getCurrentTab(), cCharacterCardScene::kTabEnchant);
    ASSERT_NE(tab(), nullptr);
    EXPECT_EQ(tab()->getTargetCardUID(), 91);
    EXPECT_EQ(g->getGotoState(), 0) << "the scene took its tab";
}

}  // namespace
