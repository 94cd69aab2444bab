// The card face as other screens read it: the paid-currency mark in the cover's place, once
// however often it is refreshed, and the use-count display of an owned card.
#include <string>
#include <vector>

#include "Classes/Scene/Card/CardFaceFixture.h"
#include "screens/Card/cCardInfoScene.h"

namespace {

using cardtest::multiOf;
using cardtest::numberOf;

class CardFaceChecksTest : public cardtest::CardFace {
protected:
    cCardInfoScene* face(cRondelItem* card) {
        cCardInfoScene* f = cCardInfoScene::create();
        if (f && !f->InitCardInfo_RondelItem(card, false)) return nullptr;
        return f;
    }
    static engine::Node* bgChild(cCardInfoScene* f, int tag) {
        return f->getCardBackNode() ? f->getCardBackNode()->getChildByTag(tag) : nullptr;
    }
};

TEST_F(CardFaceChecksTest, PaidCurrencyMarkTakesTheCoverPlaceOnce) {
    cCardInfoScene* f = face(owned(505));
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->createCardInfoCover(nullptr), nullptr);
    ASSERT_NE(f->getCardInfoSceneCover(), nullptr);
    // Refreshed as each added-currency notice closes.
    f->updatePaidCurrency();
    f->updatePaidCurrency();
    int tagged = 0;
    for (engine::Node* child : f->getCardBackNode()->getChildren()) tagged += child->getTag() == cCardInfoScene::kCoverTag ? 1 : 0;
    EXPECT_EQ(tagged, 1);
    engine::Node* mark = bgChild(f, cCardInfoScene::kCoverTag);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(multiOf(mark), "gold_bg");
    EXPECT_EQ(mark->getLocalZOrder(), 23);
    EXPECT_EQ(f->getCardInfoSceneCover(), nullptr);
}

TEST_F(CardFaceChecksTest, UseCountShowsTheCountWithItsMark) {
    cCardInfoScene* f = face(owned(508, 2, -1, 3));
    ASSERT_NE(f, nullptr);
    engine::Node* uses = bgChild(f, cCardInfoScene::kUseCountTag);
    ASSERT_NE(uses, nullptr);
    EXPECT_EQ(multiOf(uses), "limited_4");
    EXPECT_EQ(numberOf(uses, "<imgNum>num"), "3h");
    EXPECT_EQ(bgChild(f, cCardInfoScene::kFireId), nullptr);
}

// ---- the cover ----

}  // namespace
