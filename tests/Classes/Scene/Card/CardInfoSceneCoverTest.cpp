// The card cover: deck, lock, enchant and material covers by state, highlights, and the option
// covers playing one after another on the virtual clock.
#include <gtest/gtest.h>

#include "CardFaceFixture.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/Card/cCardInfoSceneCover.h"

namespace {

using cardtest::multiOf;
using cardtest::numberOf;

// Drives the card cover node directly and reads back the children it adds. Covers are found by
// tag, so each test adds a cover, looks its tag up, and compares the name of the drawn multi-scene
// and the z-order. Highlights and option covers live on the same node under tags of their own. The
// option covers need an order of calls: fill the option map, add cover 9, enter the node, then
// advance the fixture's clock.
class CardCover : public cardtest::CardFace {
protected:
    // EXPECT rather than ASSERT, because a gtest ASSERT can't be used in a function that returns a
    // value. A null node is reported here and still handed back.
    cCardInfoSceneCover* cover() {
        cCardInfoSceneCover* c = cCardInfoSceneCover::node();
        EXPECT_NE(c, nullptr);
        return c;
    }
    // The visible option sprite, or "".
    static std::string playing(cCardInfoSceneCover* c) {
        engine::Node* layer = c->getChildByTag(cCardInfoSceneCover::kOptionTag);
        std::string shown;
        if (!layer) return shown;
        // Visible names are joined with "+", so two covers shown together would read like
        // "card_cover_event1+card_cover_event" and fail a comparison with one name.
        for (engine::Node* child : layer->getChildren())
            if (child->isVisible()) shown += (shown.empty() ? "" : "+") + multiOf(child);
        return shown;
    }
};

TEST_F(CardCover, EachStateHasItsLayoutTagAndZ) {
    const struct {
        int state;
        const char* multi;
        int tag;
        int z;
    } cases[] = {{1, "card_cover_equip_single_deck", 2, 3}, {2, "card_cover_equip_deck", 2, 3},
                 {3, "card_cover_dual_select_deck", 2, 3},  {4, "card_cover_dual_select1_deck", 2, 3},
                 {5, "card_cover_dual_select2_deck", 2, 3}, {6, "card_cover_lock_img", 1, 2},
                 {7, "card_cover_enchant_x2", 6, 7},        {8, "card_cover_Nomaterials", 7, 8}};
    for (const auto& c : cases) {
        cCardInfoSceneCover* cv = cover();
        // States 1 to 5 are deck covers that carry a number, here 4, drawn in their image-number
        // control. The later states take no number and go through addCardCover.
        if (c.state <= 5) {
            cv->addEquipCardCover(c.state, 4, {});
            EXPECT_EQ(numberOf(cv->getChildByTag(c.tag), "<imgNum>num"), "4");
        } else {
            cv->addCardCover(c.state);
            cv->addCardCover(c.state);  // twice: still one
        }
        // Children are counted by tag because getChildByTag returns one match and would hide a
        // duplicate left by the second add.
        int count = 0;
        for (engine::Node* child : cv->getChildren()) count += child->getTag() == c.tag ? 1 : 0;
        EXPECT_EQ(count, 1) << c.state;
        engine::Node* layer = cv->getChildByTag(c.tag);
        ASSERT_NE(layer, nullptr) << c.state;
        EXPECT_EQ(multiOf(layer), c.multi);
        EXPECT_EQ(layer->getLocalZOrder(), c.z);
        cv->removeCardCover(c.state);
        EXPECT_EQ(cv->getChildByTag(c.tag), nullptr) << c.state;
    }
    // An equip state outside 1-5 only removes.
    cCardInfoSceneCover* cv = cover();
    // The valid cover of state 2 is put up first, so that its tag being gone afterwards shows that
    // state 9 removed it and drew nothing.
    cv->addEquipCardCover(2, 1, {});
    cv->addEquipCardCover(9, 1, {});
    EXPECT_EQ(cv->getChildByTag(2), nullptr);
}

TEST_F(CardCover, RemoveAllKeepsLockDeckAndHighlight) {
    cCardInfoSceneCover* cv = cover();
    cv->addEquipCardCover(1, 2, {});
    cv->setCardLockSprite(true);
    cv->addCardCover(7);
    cv->addCardCover(8);
    cv->setCardCoverExclusiveMaterial("Hero");
    EXPECT_EQ(cardtest::textOf(cv->getChildByTag(3), "<text>cardname"), "Hero");
    EXPECT_EQ(cv->getChildByTag(3)->getLocalZOrder(), 4);
    cv->setCardCoverHighLight(2, true);
    cv->removeAllCardCover();
    for (int gone : {6, 7, 3, 8}) EXPECT_EQ(cv->getChildByTag(gone), nullptr) << gone;
    // Tag 1 is the lock, the same tag state 6 uses in the table above, and tag 2 is the deck.
    // Highlight state 2 adds both a layer and an effect, which accounts for 4 and 5.
    for (int kept : {1, 2, 4, 5}) EXPECT_NE(cv->getChildByTag(kept), nullptr) << kept;
    cv->setCardLockSprite(false);
    EXPECT_EQ(cv->getChildByTag(1), nullptr);
}

TEST_F(CardCover, EachHighlightStateHasItsLayerAndEffect) {
    const struct {
        int state;
        const char* layer;
        const char* effect;
    } cases[] = {{1, "card_cover_swap_select", "card_cover_eft_blue"},
                 {2, "card_cover_enchant_target", "card_cover_eft_blue"},
                 {3, "card_cover_enchant_material", "card_cover_eft_blue"},
                 {4, nullptr, "card_lobby_eft"},
                 {0, nullptr, nullptr}};
    cCardInfoSceneCover* cv = cover();
    // One node runs through the rows in order, so a row with a null name also checks that the
    // previous highlight was taken down: state 4 drops the layer of state 3, and state 0 drops the
    // effect too.
    for (const auto& c : cases) {
        cv->setCardCoverHighLight(c.state, true);
        EXPECT_EQ(cv->getCardCoverHighLight(), c.state);
        engine::Node* layer = cv->getChildByTag(cCardInfoSceneCover::kHighlightLayerTag);
        auto* effect = dynamic_cast<CCZqSprite*>(cv->getChildByTag(cCardInfoSceneCover::kHighlightEffectTag));
        EXPECT_EQ(layer ? multiOf(layer) : "", c.layer ? c.layer : "") << c.state;
        EXPECT_EQ(effect ? multiOf(effect) : "", c.effect ? c.effect : "") << c.state;
        if (effect) { EXPECT_TRUE(effect->aniGetPlayLoop()); }
    }
    // The shown state again changes nothing.
    cv->setCardCoverHighLight(2, true);
    engine::Node* effect = cv->getChildByTag(cCardInfoSceneCover::kHighlightEffectTag);
    cv->setCardCoverHighLight(2, false);
    // Comparing the pointer shows that the effect node was kept, not rebuilt under the same tag.
    EXPECT_EQ(cv->getChildByTag(cCardInfoSceneCover::kHighlightEffectTag), effect);
}

TEST_F(CardCover, OptionCoversPlayInTurnEachStartedByThePreviousEnd) {
    cCardInfoSceneCover* cv = cover();
    // Order 1: an event entry with both bits; order 3: sockets.
    cv->optionCoverMap()[1] = {4, 3};
    cv->optionCoverMap()[3] = {7, 0};
    cv->addCardCover(9);
    engine::Node* layer = cv->getChildByTag(8);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLocalZOrder(), 1);
    // The event entry gives two sprites, one for each bit of 3, and the socket entry gives one.
    EXPECT_EQ(layer->getChildren().size(), 3u);
    cv->onEnter();
    // Five names for three covers: the last two show that the turn wraps from the socket cover
    // back to the first event cover.
    const char* const expected[] = {"card_cover_event1", "card_cover_event", "card_cover_soket", "card_cover_event1",
                                    "card_cover_event"};
    for (const char* shown : expected) {
        EXPECT_EQ(playing(cv), shown);
        step(0.2f);  // each cover plays 200 ms, then its end starts the next
    }
    // The node isn't added to a scene in this test, so entering and leaving are called by hand, in
    // a pair.
    cv->onExit();
}

TEST_F(CardCover, OneOptionReplaysItselfAndAnEmptyMapDrawsNothing) {
    cCardInfoSceneCover* single = cover();
    single->optionCoverMap()[2] = {5, 0};
    single->optionCoverMap()[4] = {9, 0};  // a type of 8 or more draws nothing
    single->addCardCover(9);
    single->onEnter();
    // With a single drawable entry the end of the cover starts the same cover again, so the name
    // stays the same over three periods.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(playing(single), "card_cover_enchant");
        step(0.2f);
    }
    single->onExit();
    cCardInfoSceneCover* empty = cover();
    empty->addCardCover(9);
    EXPECT_EQ(empty->getChildByTag(8), nullptr);
}

}  // namespace
