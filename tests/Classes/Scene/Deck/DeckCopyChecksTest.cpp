// Copying a single deck into a half of a dual deck: when the other half already holds the source's
// card, or one of its lucky items in any slot, the player is asked first and nothing is sent;
// with all of them distinct the request goes at once.
#include "DeckSceneFixture.h"

namespace {

using decktest::DeckScene;
using decktest::deck;

class DeckCopyChecksTest : public DeckScene {};

TEST_F(DeckCopyChecksTest, ASharedCardOrLuckyItemOfTheOtherHalfAsksFirst) {
    struct Case {
        int64_t otherHalfCard;
        int64_t otherHalfLastLucky;
        bool asks;
    } cases[] = {{601, 953, false}, {500, 953, true}, {601, 901, true}};
    for (const Case& c : cases) {
        stDECK_INFO single = deck(EDECK_NORMAL, 1, 500, 700);
        stDECK_INFO left = deck(EDECK_DUAL, 11, 0, 0);
        stDECK_INFO right = deck(EDECK_DUAL, 12, c.otherHalfCard, 801);
        for (int i = 0; i < 4; ++i) {
            single.OwnedSkillUID[i] = 900 + i;
            right.OwnedSkillUID[i] = 950 + i;
        }
        right.OwnedSkillUID[3] = c.otherHalfLastLucky;
        addDecks({single, left, right});
        if (&c == cases) showDecks(EDECK_DUAL);
        DeckListLayer* list = listLayer();
        ASSERT_NE(list, nullptr);
        list->updateList(EDECK_DUAL);
        const size_t before = sent({6169}).size();
        list->setSingleDeckCopyMode(1);
        list->copySingleDeckToDualDeck(11);
        std::vector<decktest::Sent> out = sent({6169});
        if (c.asks) {
            EXPECT_EQ(out.size(), before) << c.otherHalfCard;
            EXPECT_NE(popups()->getInstantPopupByTag(788), nullptr);
        } else {
            ASSERT_EQ(out.size(), before + 1) << c.otherHalfCard;
            EXPECT_EQ(ints(out.back().body, 4), (std::vector<int32_t>{0, 1, 1, 11}));
            EXPECT_EQ(popups()->getInstantPopupByTag(788), nullptr);
        }
        EXPECT_EQ(list->getCopyDestination(), 11);
        popups()->removeInstantPopupByTag(788);
    }
}

}  // namespace
