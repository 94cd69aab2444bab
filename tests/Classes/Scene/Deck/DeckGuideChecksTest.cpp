// The dual deck guide's view change as the guide script calls it: its three values reach the deck
// screen as the view mode, the deck number and the inventory kind of a dual deck.
#include "Classes/Scene/Deck/DeckSceneFixture.h"

#include "screens/Deck/DeckViews.h"
#include "support/GuideLua.h"

namespace {

using namespace decktest;

class DeckGuideChecks : public DeckScene {};

TEST_F(DeckGuideChecks, ChangeViewModeOpensTheNamedViewOfTheDualDeck) {
    addDecks({deck(1, 11), deck(1, 12)});
    showDecks(EDECK_DUAL);
    testsupport::GuideLua lua;
    ASSERT_TRUE(lua.run("Vk.DUAL_DECK_CHANGE_VIEW_MODE(1, 11, 0)"));
    frame();
    EXPECT_NE(dynamic_cast<DualDeckViewLayer*>(decks->getMainUILayer()), nullptr);

    ASSERT_TRUE(lua.run("Vk.DUAL_DECK_CHANGE_VIEW_MODE(2, 12, " + std::to_string(DECK_INVEN_KIND_DICE) + ")"));
    frame();
    auto* editor = dynamic_cast<DeckEditLayer*>(decks->getMainUILayer());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->getDeckType(), 1);
    EXPECT_EQ(editor->getDeckNum(), 12);
    EXPECT_EQ(editor->getInvenKind(), DECK_INVEN_KIND_DICE);
}

}  // namespace
