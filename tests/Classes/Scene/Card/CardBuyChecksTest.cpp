// The card pack popup as it is opened: the records of a negative uid left out, and the lucky
// grant's own pack scenes without a teaser.
#include <string>
#include <vector>

#include "Classes/Scene/Card/CardFaceFixture.h"
#include "screens/Card/cCardBuyScene.h"
#include "support/SceneBodies.h"

namespace {

using cardtest::Spr;

// The fixture writes a pack layout holding closed packs, opening clips, two teaser clips and the
// result bars, each with just the controls it needs. A test builds records, hands them to
// InitCardBuy and reads the popup's state directly, without pressing the pack open.
class CardBuyChecksTest : public cardtest::CardFace {
protected:
    void SetUp() override {
        CardFace::SetUp();
        Spr b;
        b.scene("mark");
        b.multi("BaseBound", {Spr::bound(800, 480)});
        for (const char* n : {"BtnCard_1", "BtnCard_3Rare", "BtnCard_5", "BtnCard_10", "BtnCard_30", "BtnCard_1Rare",
                              "BtnCard_Default", "BtnLuckyCard_1", "BtnCard_gift"})
            b.multi(n, {Spr::sc("<btn>open")});
        for (const char* n : {"CardBuy_1", "CardBuy_3Rare", "CardBuy_5", "CardBuy_10", "CardBuy_30", "CardBuy_1Rare",
                              "CardBuy_Default", "LuckyCardBuy_1", "CardBuy_gift", "AniCard_1Rare", "AniCard_3Rare"})
            b.multi(n, {Spr::sc("<scene>m")});
        for (const char* n : {"ResultUI_5", "ResultUI_10"})
            b.multi(n, {Spr::sc("<btn>Receive"), Spr::sc("<btn>cardfront"), Spr::sc("<btn>cardback"),
                        Spr::sc("<btn>Cardinven"), Spr::text("<text>cardPurchases"), Spr::sc("<btn>cardnext"),
                        Spr::sc("<btn>again")});
        root.put("spr/lobby_cardbuy.zqspr", b.doc());
    }
    // The uids count up from 700, so a test can tell which records were kept.
    static std::vector<stRONDEL_ITEM> records(int n, int grade = 1) {
        std::vector<stRONDEL_ITEM> r(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            r[i] = datatest::zeroed<stRONDEL_ITEM>();
            r[i].OwnedItemUID = 700 + i;
            r[i].ItemInfoUID = kCard;
            r[i].gradeType = grade;
            r[i].shUseDay = -1;
            r[i].shUseNum = -1;
        }
        return r;
    }
};

TEST_F(CardBuyChecksTest, NegativeUidsAreLeftOut) {
    std::vector<stRONDEL_ITEM> r = records(3);
    // Leaves a gap in the middle: 700 and 702 must remain, in their old order, although
    // InitCardBuy is still told there are 3.
    r[1].OwnedItemUID = -1;
    cCardBuyScene* p = cCardBuyScene::node();
    ASSERT_NE(p, nullptr);
    p->InitCardBuy(3, r.data(), 1, kCard, false);
    ASSERT_EQ(p->getBuyItemList().size(), 2u);
    EXPECT_EQ(testsupport::val(p->getBuyItemList()[0].OwnedItemUID), 700);
    EXPECT_EQ(testsupport::val(p->getBuyItemList()[1].OwnedItemUID), 702);
}

TEST_F(CardBuyChecksTest, LuckyGrantHasNoTeaser) {
    // One card of the highest grade used in these tests, so a missing teaser is due to the kind of
    // grant and not to a poor card.
    std::vector<stRONDEL_ITEM> r = records(1, 5);
    cCardBuyScene* p = cCardBuyScene::node();
    ASSERT_NE(p, nullptr);
    // The 3 is the kind of pack. It selects the lucky picture for one card, not the ordinary
    // "BtnCard_1".
    p->InitCardBuy(1, r.data(), 3, kCard, false);
    EXPECT_EQ(p->getCardBuyEffectState(), -1);
    EXPECT_EQ(p->getCardPackType(), 3);
    ASSERT_NE(p->getBtnCardPack(), nullptr);
    EXPECT_EQ(cardtest::multiOf(p->getBtnCardPack()), "BtnLuckyCard_1");
}

}  // namespace
