// The compose tab: the list for each number of chosen cards, the refusal of the last ordinary
// cards, the mix request at the peer, the preview's price and event frames, and the result
// sequence with its offer and its lock on the buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "CardEnchantFixture.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqMenuItemSprite.h"
#include "screens/Card/cCardInfoPopup.h"
#include "screens/Card/cCharacterCardComposeLayer.h"
#include "screens/Card/cCharacterCardSellPopup.h"
#include "screens/Card/cSlotItemLayer.h"
#include "screens/Card/cSafeComposeResultPopup.h"
#include "screens/Shop/PopupItemList.h"
#include "ui/CCZqScrollLayer.h"
#include "screens/Card/cCardInfoScene.h"
#include "model/CLocalizeManager.h"
#include "model/Data/CardTableRecords.h"
#include "model/GlobalTags.h"
#include "screens/Common/cMessageBox.h"
#include "screens/Script/CScriptMgr.h"
#include "support/GuideLua.h"

namespace {

using cardtest::Spr;
using Layer = cCharacterCardComposeLayer;

// Runs the compose tab from picking cards to the result popup, with hand-written tables on one
// side and a test peer on the other. Taps fill the slots, which decide the list, the preview and
// the price; the compose command turns them into a request. Answers do not follow from that
// request: the tests build them and deliver them over the link, then advance time by hand to move
// the effect along. Tables have to be loaded and the tab shown before a test touches it, and
// popups and global flags are shared state that tests clear between checks.
template <class T>
T at(const std::vector<char>& body, size_t offset) {
    T v{};
    // An offset too near the end gives zero instead of reading past the body. The copy also avoids
    // misaligned access: the 8-byte ids start at offsets 4 and 12.
    if (offset + sizeof(T) <= body.size()) std::memcpy(&v, body.data() + offset, sizeof(T));
    return v;
}

// Fixture for the tab over small known tables. Tests own cards through card(), show the tab, and
// then act on it through taps, commands or delivered answers.
class CardComposeTab : public enchanttest::CardEnchant {
protected:
    void SetUp() override {
        CardEnchant::SetUp();
        // The switch table sets its own default font when first made; the fixture's font stays.
        CLocalizeManager::sharedClass();
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        // The first text is what boxBody() is compared with when a compose is refused, so the test
        // does not depend on real translations.
        cStringTable::sharedClass()->setEntries({{"v59_1404", "last ordinary cards"}, {"s3967", "%s x%d"}});
        // Grade 1 at level 3 composes for 500 gold into grade 2; grade 2 for 900 into grade 3.
        root.putRecords("Data/CardUpgrade.dat",
                        std::vector<_CARD_UPGRADE_INFO>{{1, 3, 0, 5, 500, 2}, {2, 3, 0, 5, 900, 3}});
        ASSERT_TRUE(items->LoadCardUpgradeInfo("Data/CardUpgrade.dat"));
        // Character 7 mixes up to grade 3 (the ceiling), character 8 adds nothing.
        root.putRecords("Data/GetCardSkinMix.dat",
                        std::vector<CHARACTER_SKIN_RATE>{{7, 0, {0, 1, 1, 1, 0, 0}}, {8, 0, {0, 1, 1, 1, 0, 0}}});
        ASSERT_TRUE(items->LoadCharacterCardSkinMix("Data/GetCardSkinMix.dat"));
        me()->Gold = 10000;
        // The tab was built with the scene; it is built again over the tables just loaded.
        cards->removeChildByTag(tagCHARACTERCARD_COMPOSE_LAYER_cCharacterCardScene, true);
    }
    // Needed before any use of tab(), because SetUp removed the layer that the scene had built.
    // Switching to the compose tab brings it back over the new tables, and the frame lets it
    // settle.
    void showCompose() {
        showTab();
        cards->UpdateState(cCharacterCardScene::kTabCompose, false);
        frame();
    }
    Layer* tab() const { return cards->getCardComposeLayer(); }
    // Returns the ids in display order, so comparing with a list checks both the filter and the
    // sorting. Items that are not card slots are skipped.
    std::vector<int64_t> listed() const {
        std::vector<int64_t> uids;
        CCZqScrollLayerEx* scroll = tab()->getComposeListLayer()->getScrollLayer();
        for (int i = 0; i < scroll->getItemCount(); ++i)
            if (auto* row = dynamic_cast<cSlotItemLayer*>(scroll->getItemByIndex(i))) uids.push_back(row->getOwnedUID());
        return uids;
    }
    void tap(int64_t uid) { tab()->OnCardTap(uid); }
    // Looks only at the scene's direct children and returns the text of the first message box
    // found, or an empty string if there is none.
    std::string boxBody() const {
        for (engine::Node* child : cards->getChildren())
            if (auto* box = dynamic_cast<cMessageBox*>(child)) return box->getBodyText();
        return "";
    }
    // Starts from a zeroed record and sets just the fields the tests rely on. The item is kCard
    // unless the caller overwrites it, and an id of -1 stands for a result without a card.
    static stRONDEL_ITEM result(int64_t uid, int grade, int64_t skin = 0) {
        stRONDEL_ITEM r = datatest::zeroed<stRONDEL_ITEM>();
        r.OwnedItemUID = uid;
        r.ItemInfoUID = kCard;
        r.gradeType = grade;
        r.equipedOwnedSkinUID = skin;
        r.shUseDay = -1;
        r.shUseNum = -1;
        return r;
    }
    // Builds the mix answer by hand and feeds it through the link, so the normal receive path
    // handles it. The order is fixed: five 8-byte ids (40 zero bytes), the item record, its socket
    // record, then one byte for the mix kind.
    void deliverMix(const stRONDEL_ITEM& r, uint8_t kind) {
        std::vector<char> b;
        auto put = [&b](const void* p, size_t n) { b.insert(b.end(), static_cast<const char*>(p), static_cast<const char*>(p) + n); };
        const int64_t consumed[5] = {0, 0, 0, 0, 0};
        put(consumed, sizeof consumed);
        put(&r, sizeof r);
        stRONDEL_ITEM_SOCKET socket{};
        // The socket record carries the same owned id as the card, which ties the two records of
        // the answer together.
        socket.OwnedItemUID = r.OwnedItemUID;
        put(&socket, sizeof socket);
        put(&kind, 1);
        ASSERT_TRUE(link.deliver(netid::SC_RONDEL_ITEM_CARD_MIX, b.data(), static_cast<int>(b.size())));
    }
    // The frame scene the preview draws in its card slot ("" for none).
    std::string previewFrame() const {
        engine::Node* slot = tab()->getComposeMainLayer()->getControl("<layer>card3");
        return slot ? cardtest::multiOf(slot->getChildByTag(1)) : "";
    }
    // True while the result effect runs and its opening is one of the recompose offer's.
    bool offerEffectShown() const {
        auto* popup = dynamic_cast<CCZqUILayer*>(popups()->getInstantPopupByTag(Layer::kEffectTag));
        if (!popup) return false;
        // The effect's scenes hang below the popup's UI node when it has one, otherwise directly
        // below the popup.
        engine::Node* root = popup->getUINode() ? popup->getUINode() : popup;
        for (engine::Node* child : root->getChildren()) {
            const std::string scene = cardtest::multiOf(child);
            if (scene == "compose_effect_new" || scene == "compose_effect_back_new" || scene == "compose_effect_back_purple_new")
                return true;
        }
        return false;
    }
    // A missing button also counts as disabled, so a true answer proves that it exists and can be
    // pressed.
    bool composeEnabled() const {
        CCZqMenuItemSprite* b = tab()->getComposeMainLayer()->getControlAsCCZqMenuItemSprite("<btn>compose");
        return b && b->isEnabled();
    }
    // Loading replaces the earlier event rows, as the tests that call this twice rely on. A pair
    // already chosen keeps its old preview until UpdateSelectInfo() runs.
    void putEventRows(const std::vector<EVENT_CLASS_ENCHANT_ROW>& rows) {
        root.putRecords("Data/ClassEnchant_SP.dat", rows);
        ASSERT_TRUE(items->LoadClassEnchantSPData("Data/ClassEnchant_SP.dat"));
    }
    // One queued safe result: base card 10, new card 90 of the second item at grade S, socket
    // group 2, mix kind 2; the choice popup's layout is written with it.
    void queueSafeResult() {
        Spr p;
        p.scene("mark");
        p.multi("safeComposeResult_l", {Spr::bound(400, 300), Spr::layer("<_layer>card1", 150, 250),
                                        Spr::layer("<_layer>card2", 150, 250), Spr::sc("<btn>card1"), Spr::sc("<btn>card2")});
        p.multi("safeComposeInfo_l", {Spr::bound(300, 500), Spr::layer("<layer>card", 120, 200)});
        root.put("spr/pop_notice.zqspr", p.doc());
        card(10, 4, 250);
        // The record is a flat run of bytes: the base card's id at 0, the new item from 8, then
        // three 4-byte socket groups, and the mix kind in the byte after them. The copies below
        // must keep this order and these sizes.
        cGlobal::CardMixSafetyRecord record{};
        const int64_t left = 10;
        stRONDEL_ITEM fresh = result(90, 4);
        // Differs from the base card's item, so a test can tell from the item id which of the two
        // was chosen.
        fresh.ItemInfoUID = kHighCard;
        const int32_t groups[3] = {2, 0, 0};
        const uint8_t mixType = 2;
        std::memcpy(record.data(), &left, 8);
        std::memcpy(record.data() + 8, &fresh, sizeof fresh);
        std::memcpy(record.data() + 8 + sizeof fresh, groups, sizeof groups);
        std::memcpy(record.data() + 8 + sizeof fresh + sizeof groups, &mixType, 1);
        // The queue belongs to a global object, so it is emptied first; the record pushed next is
        // then the only one waiting.
        cGlobal::sharedClass()->clearCardMixSafetyQueue();
        cGlobal::sharedClass()->pushCardMixSafety(record);
    }
    // One event row: two source cards with their grades, the frame scene of the preview and the
    // result group. A source of -1 matches any card of the given grade. The result is kCard at
    // grade 2 unless the test changes it afterwards.
    static EVENT_CLASS_ENCHANT_ROW eventRow(int s1, int g1, int s2, int g2, const char* scene, int group) {
        EVENT_CLASS_ENCHANT_ROW r{};
        r.source.Activation = 1;
        r.source.Source_1 = s1;
        r.source.Grade_1 = g1;
        r.source.Source_2 = s2;
        r.source.Grade_2 = g2;
        // Bounded by the field's size, so a long scene name is cut and still ends with a zero.
        std::snprintf(r.source.ResultImgStr, sizeof r.source.ResultImgStr, "%s", scene);
        r.source.ResultGroup = group;
        r.result.ResultRate = 1;
        r.result.Result = kCard;
        r.result.ResultGrade = 2;
        return r;
    }
};

TEST_F(CardComposeTab, TheListFollowsTheChosenCards) {
    card(1, 1, 250);        // grade B at its top level
    card(2, 1, 250);        // its twin
    card(3, 1, 100);        // grade B, level 2
    card(4, 3, 250);        // at the mix ceiling
    card(5, 2, 250);        // grade A at its top level
    showCompose();
    // Card 3 is missing because it is only level 2, card 4 because grade 3 is the ceiling. Grade 2
    // comes before grade 1, hence 5 ahead of 1 and 2.
    EXPECT_EQ(listed(), (std::vector<int64_t>{5, 1, 2})) << "below the ceiling and at the top level";
    tap(1);
    EXPECT_EQ(tab()->getCompositeOwnedItemUID(0), 1);
    // Card 1 now sits in a slot and leaves the list, card 5 drops out for its grade and card 3 for
    // its level, so only the twin remains.
    EXPECT_EQ(listed(), (std::vector<int64_t>{2})) << "the same grade and level only";
    tap(2);
    EXPECT_TRUE(listed().empty());
    for (int slot = 2; slot < 5; ++slot) EXPECT_EQ(tab()->getCompositeOwnedItemUID(slot), -1);
    // The grade 1 row gives both values: its result grade 2 selects the A frame, and its price is
    // 500.
    EXPECT_EQ(previewFrame(), "compose_cardA");
    EXPECT_EQ(cardtest::textOf(tab()->getComposeMainLayer(), "<_text>composecost"), "500");
    EXPECT_TRUE(composeEnabled());
    // A chosen card tapped again leaves its slot.
    tap(1);
    // Emptying slot 0 does not move the other card up: card 2 stays in slot 1, and one card is not
    // enough to enable the button.
    EXPECT_EQ(tab()->getCompositeOwnedItemUID(0), -1);
    EXPECT_EQ(tab()->getCompositeOwnedItemUID(1), 2);
    EXPECT_FALSE(composeEnabled());
}

// Owns exactly the two cards that are chosen, so composing them would leave no ordinary card
// behind. Adding a third, of whatever grade, lifts the refusal without touching the slots.
TEST_F(CardComposeTab, TheLastOrdinaryCardsAreNotComposedAndOthersSendTheMix) {
    card(1, 1, 250);
    card(2, 1, 250);
    showCompose();
    tap(1);
    tap(2);
    tab()->OnCommand(nullptr, const_cast<char*>("<btn>compose"));
    EXPECT_EQ(boxBody(), "last ordinary cards");
    EXPECT_TRUE(link.flushed());
    // The box alone would not prove the refusal, so the peer's messages are searched for the
    // request as well.
    for (const gamepeer::PeerMessage& m : link.peer.Received()) EXPECT_NE(m.id, netid::CS_RONDEL_ITEM_CARD_MIX);
    // With a third ordinary card the pair goes out.
    card(3, 0, 0);
    tab()->OnCommand(nullptr, const_cast<char*>("<btn>compose"));
    const std::vector<char> body = lastSent(netid::CS_RONDEL_ITEM_CARD_MIX);
    ASSERT_EQ(body.size(), 45u);
    EXPECT_EQ(at<int32_t>(body, 0), 77);
    EXPECT_EQ(at<int64_t>(body, 4), 1);
    EXPECT_EQ(at<int64_t>(body, 12), 2);
    // Slot ids start at byte 4 and are 8 bytes apart: slot 2 is read at 20, slot 4 at 36. Empty
    // slots are sent as -1, not left out.
    for (int slot = 2; slot < 5; ++slot) EXPECT_EQ(at<int64_t>(body, 4 + 8 * slot), -1) << slot;
    EXPECT_EQ(at<uint8_t>(body, 44), 0);
}

TEST_F(CardComposeTab, AnExactEventRowWinsOverAWildcardAndAWildcardAloneStillCounts) {
    card(1, 1, 250, kCard);
    card(2, 1, 250, kHighCard);
    // The wildcard row comes first, so the exact row cannot win by its position. The exact row
    // also names the cards in the opposite order to the taps below, which shows that the slot
    // order does not matter.
    putEventRows({eventRow(kCard, 1, -1, 1, "event_any", 8), eventRow(kHighCard, 1, kCard, 1, "event_pair", 9)});
    showCompose();
    tap(1);
    tap(2);
    // The exact row's group 9 draws its frame.
    EXPECT_EQ(previewFrame(), "event_pair");
    putEventRows({eventRow(kCard, 1, -1, 1, "event_any", 8)});
    // The slots have not changed, so the reloaded table has to be applied by hand. The remaining
    // row asks for kCard with any grade 1 card, which the second card fulfils.
    tab()->UpdateSelectInfo();
    EXPECT_EQ(previewFrame(), "event_any");
    CCZqMenuItemSprite* list = tab()->getComposeMainLayer()->getControlAsCCZqMenuItemSprite("<btn>list_view");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(list->isEnabled());
    engine::Node* frameLayer = tab()->getComposeMainLayer()->getControl("<layer>card3");
    EXPECT_NE(frameLayer->getChildByTag(10), nullptr) << "the event glow";
}

// Follows the list button from the chosen pair to the popup's rows. The popup needs its own layout
// file and items that may be listed, so both are put in place before the cards are owned.
TEST_F(CardComposeTab, TheListButtonShowsTheResultsOfTheEventGroupOfThePair) {
    Spr pop;
    pop.scene("mark");
    pop.multi("pop_item_list", {Spr::bound(600, 400), Spr::text("<text>title"), R"({"name":"<scroll>item_list","kind":"script","script":{"text":"v","rect":[0,140,600,0]}})",
                                Spr::sc("<btn>closeBtn")});
    pop.multi("item_list", {Spr::bound(100, 140), Spr::text("<text>item_text"), Spr::layer("<layer>item", 100, 140),
                            Spr::text("<text>item_have")});
    root.put("spr/lobby_pop.zqspr", pop.doc());
    // The two cards may be listed (block message "0").
    std::vector<_ITEM_INFO> rows;
    for (int id : {kCard, kHighCard, kJewel}) {
        // Copies the existing records so that the replaced item table still describes the cards
        // fully; just the block message of the two result cards changes.
        rows.push_back(*items->GetItemInfo(id));
        if (id != kJewel) std::strcpy(rows.back().szBlockMsg, "0");
    }
    putItems(rows);
    card(1, 1, 250, kCard);
    card(2, 1, 250, kHighCard);
    // Group 9 (the pair's) holds two results, group 8 (another pair's) one.
    EVENT_CLASS_ENCHANT_ROW second = eventRow(kHighCard, 1, kCard, 1, "event_pair", 9);
    second.result.Result = kHighCard;
    second.result.ResultGrade = 3;
    // The grade 2 result is written before the grade 3 one, so the order checked below comes from
    // sorting and not from the table. The row of group 8 asks for grade 2 cards and must stay out.
    putEventRows({eventRow(kHighCard, 1, kCard, 1, "event_pair", 9), second, eventRow(kCard, 2, kCard, 2, "event_other", 8)});
    showCompose();
    tap(1);
    tap(2);
    ASSERT_TRUE(tab()->getComposeMainLayer()->sendCommand("<btn>list_view"));
    auto* list = dynamic_cast<PopupItemList*>(popups()->getInstantPopupByTag(PopupItemList::kTag));
    ASSERT_NE(list, nullptr);
    CCZqScrollLayer* listed = list->getControlAsCCZqScrollLayer("<scroll>item_list");
    ASSERT_NE(listed, nullptr);
    ASSERT_EQ(listed->getItemCount(), 2);
    // Highest grade first: the grade-3 result of the second card, then the grade-2 one.
    const int expected[2][2] = {{kHighCard, 3}, {kCard, 2}};
    for (int i = 0; i < 2; ++i) {
        auto* row = dynamic_cast<CCZqUILayer*>(listed->getItemByIndex(i));
        ASSERT_NE(row, nullptr) << i;
        // Each row holds its card face as the child with tag 282 of the item layer; the face tells
        // which item and grade were drawn.
        auto* face = dynamic_cast<cCardInfoScene*>(row->getControl("<layer>item")->getChildByTag(282));
        ASSERT_NE(face, nullptr) << i;
        EXPECT_EQ(face->getCardItemInfoUID(), expected[i][0]) << i;
        EXPECT_EQ(face->getCardGradeType(), expected[i][1]) << i;
    }
    // Without an event group the button opens nothing.
    popups()->removeInstantPopupByTag(PopupItemList::kTag);
    putEventRows({eventRow(kCard, 2, kCard, 2, "event_other", 8)});
    tab()->UpdateSelectInfo();
    tab()->getComposeMainLayer()->sendCommand("<btn>list_view");
    EXPECT_EQ(popups()->getInstantPopupByTag(PopupItemList::kTag), nullptr);
}

// An answer with id -1 must not start the effect. If it did, the buttons would stay locked behind
// a result that has no card; the tap that still fills slot 0 shows that they are not.
TEST_F(CardComposeTab, AResultWithoutACardLeavesTheTabUsable) {
    card(1, 1, 250);
    card(2, 1, 250);
    card(3, 0, 0);
    showCompose();
    deliverMix(result(-1, 2), 0);
    EXPECT_EQ(popups()->getInstantPopupByTag(Layer::kEffectTag), nullptr);
    tap(1);
    EXPECT_EQ(tab()->getCompositeOwnedItemUID(0), 1);
}

TEST_F(CardComposeTab, TheResultPlaysLocksTheButtonsAndEndsOnceInTheCardPopup) {
    card(1, 1, 250);
    card(2, 1, 250);
    card(3, 0, 0);
    showCompose();
    tap(1);
    tap(2);
    deliverMix(result(50, 2), 0);
    EXPECT_NE(popups()->getInstantPopupByTag(Layer::kEffectTag), nullptr);
    EXPECT_TRUE(offerEffectShown());
    // Every button waits for the end.
    tab()->OnCommand(nullptr, const_cast<char*>("<btn>compose"));
    EXPECT_TRUE(link.flushed());
    for (const gamepeer::PeerMessage& m : link.peer.Received()) EXPECT_NE(m.id, netid::CS_RONDEL_ITEM_CARD_MIX);
    // The steps add up to 1.1, 2.1 and 3.2 seconds: past the moment when the slots are emptied,
    // past the end of the offer's effect at 2, and past the front effect that runs for one more
    // second.
    step(1.1f);
    EXPECT_EQ(tab()->getCompositeOwnedItemUID(0), -1) << "emptied at the effect's RemoveCard";
    step(1.0f);  // the offer's effect ends at 2 s: the card and its front effect (1 s)
    step(1.1f);
    EXPECT_EQ(popups()->getInstantPopupByTag(Layer::kEffectTag), nullptr);
    auto* shown = dynamic_cast<cCardInfoPopup*>(popups()->getInstantPopupByTag(Layer::kResultCardTag));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getItemInfoUID(), kCard);
    // A late reconnect end adds nothing.
    tab()->EndClassEnchantEffect(nullptr);
    EXPECT_EQ(popups()->getInstantPopupByTag(Layer::kResultCardTag), shown);
}

// Runs three results through one tab. Skin 100 suppresses the offer even at grade 4, grade 3 gets
// the offer effect but not the flag for trying again, and grade 4 without a skin gets both.
TEST_F(CardComposeTab, ASkinOneHundredResultOffersNoRecomposeAndBelowSNoPrices) {
    struct Case {
        int64_t skin;
        int grade;
        bool offer;
        bool again;
    } cases[] = {{100, 4, false, false}, {0, 3, true, false}, {0, 4, true, true}};
    // Seven numbers per row: a key, then one price for each grade from 0 to 5. Grade 4 is the
    // fifth price, so the row with key 2 gives 7, the limit tested below.
    root.putRecords("Data/CardMixLuckyPrice.dat", std::vector<int32_t>{1, 0, 0, 0, 0, 70, 80, 2, 0, 0, 0, 0, 7, 8});
    ASSERT_TRUE(items->LoadCardMixLuckyPrice("Data/CardMixLuckyPrice.dat"));
    card(3, 0, 0);
    showCompose();
    int64_t uid = 60;
    for (const Case& c : cases) {
        // The flag lives in a global object, so without this reset a case could read the value
        // left by the one before.
        cGlobal::sharedClass()->setTryAgainClassEnchant(false);
        deliverMix(result(++uid, c.grade, c.skin), 0);
        EXPECT_EQ(offerEffectShown(), c.offer) << c.skin << " " << c.grade;
        EXPECT_EQ(cGlobal::sharedClass()->getTryAgainClassEnchant(), c.again) << c.grade;
        // Ends the effect at once instead of stepping through its seconds. This also opens the
        // result card, which is removed at the bottom of the loop so that the next case starts
        // clean.
        tab()->EndClassEnchantEffect(nullptr);
        if (c.again) {
            // The re-compose asks first when the coins reach the safe price of the grade (7).
            me()->Coin = 6;
            tab()->OnCommandCardInfo(nullptr, const_cast<char*>("<btn>recompose"));
            EXPECT_EQ(popups()->getInstantPopupByTag(Layer::kRecomposeQuestionTag), nullptr)
                << "short of coins";
            // Having exactly the price is enough: 6 coins open no question, 7 do.
            me()->Coin = 7;
            tab()->OnCommandCardInfo(nullptr, const_cast<char*>("<btn>recompose"));
            EXPECT_NE(popups()->getInstantPopupByTag(Layer::kRecomposeQuestionTag), nullptr);
            popups()->removeInstantPopupByTag(Layer::kRecomposeQuestionTag);
        }
        popups()->removeInstantPopupByTag(Layer::kResultCardTag);
    }
}

// The tab is shown before anything is queued, so the choice popup comes from the direct call.
// Opening it takes the record off the queue, and the record's kind byte becomes the tab's last mix
// kind.
TEST_F(CardComposeTab, AQueuedSafeResultOpensTheChoiceAndLeavesTheQueue) {
    showCompose();
    queueSafeResult();
    tab()->showResultSafeComposeForRemain();
    auto* choice = dynamic_cast<cSafeComposeResultPopup*>(popups()->getInstantPopupByTag(Layer::kSafeResultTag));
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->getLeftCardUID(), 10);
    EXPECT_EQ(choice->getRightCardOwnUID(), 90);
    choice->sendCommand("<btn>card2");
    // The second card stands for the new one. The answer carries its item id at byte 12, which
    // differs from the base card's and so proves which side was sent.
    EXPECT_EQ(at<int64_t>(lastSent(netid::CS_SELECT_ITEM_MIX_SAFETY), 12), kHighCard) << "the new card's item id";
    EXPECT_EQ(tab()->getLastMixKind(), 2);
    EXPECT_TRUE(cGlobal::sharedClass()->getCardMixSafetyQueue().empty());
}

// Starts from the lobby with a result waiting. Both scene changes have to finish before the next
// step, since the popup belongs to the card scene that the callback returns to.
TEST_F(CardComposeTab, TheReminderOpensTheComposeTabOnTheQueuedResult) {
    queueSafeResult();
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    popups()->callbackRemainSafetyCompose(nullptr, nullptr);
    testsupport::finishSceneTransition();
    ASSERT_EQ(cCharacterCardScene::getCurrent(), cards);
    EXPECT_EQ(cards->getCurrentTab(), cCharacterCardScene::kTabCompose);
    auto* choice = dynamic_cast<cSafeComposeResultPopup*>(popups()->getInstantPopupByTag(Layer::kSafeResultTag));
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->getRightCardOwnUID(), 90);
    EXPECT_TRUE(cGlobal::sharedClass()->getCardMixSafetyQueue().empty());
}

}  // namespace

namespace {

// The sale button of the compose and enchant tabs opens the card sale popup with its automatic
// selection row, as the equip tab's does.
TEST_F(CardComposeTab, TheSaleButtonOpensTheSalePopupWithItsAutomaticSelection) {
    card(1, 1, 250);
    // True only when the sale popup and the popup with tag 602 are both up.
    auto opened = [] {
        cPopUpManager* popups = cPopUpManager::sharedClass();
        return popups->getInstantPopupByTag(cCharacterCardSellPopup::kTag) != nullptr &&
               popups->getInstantPopupByTag(602) != nullptr;
    };
    showCompose();
    tab()->OnCommand(nullptr, const_cast<char*>("<btn>sell"));
    EXPECT_TRUE(opened());
    // Both popups are closed before the enchant tab's turn; otherwise the second check would pass
    // on what the compose tab had opened.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(602);
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cCharacterCardSellPopup::kTag);

    showTab();
    cards->getCardEnchantLayer()->OnCommand(nullptr, const_cast<char*>("<btn>sell"));
    EXPECT_TRUE(opened());
}

TEST_F(CardComposeTab, ACardListChangeReachesTheOpenSalePopupsListAndTheComposeList) {
    card(1, 1, 250);
    showCompose();
    tab()->OnCommand(nullptr, const_cast<char*>("<btn>sell"));
    cPopUpManager::sharedClass()->removeInstantPopupByTag(602);
    auto* sell = dynamic_cast<cCharacterCardSellPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cCharacterCardSellPopup::kTag));
    ASSERT_NE(sell, nullptr);
    // Reads the list afresh on each call, because the rebuild may replace its slots. A missing
    // list or scroll layer gives an empty result.
    auto saleListed = [sell] {
        std::vector<int64_t> uids;
        cCharacterCardSellListLayer* list = sell->getSellListLayer();
        for (int i = 0; list && list->getScrollLayer() && i < list->getScrollLayer()->getItemCount(); ++i)
            if (cSlotItemLayer* slot = list->getSlot(i)) uids.push_back(slot->getOwnedUID());
        return uids;
    };
    ASSERT_EQ(saleListed(), (std::vector<int64_t>{1}));
    ASSERT_EQ(listed(), (std::vector<int64_t>{1}));
    // A card that came in from a card pack or a deck update, then the rebuild those answers ask for.
    card(5, 2, 250);
    // Owning the card is not enough to show it; this call rebuilds the lists of the scene and of
    // the open popup. The sale list is checked for the card alone, the compose list for its order
    // too, with grade 2 first.
    cards->SortCardList();
    const std::vector<int64_t> inSale = saleListed();
    EXPECT_NE(std::find(inSale.begin(), inSale.end(), 5), inSale.end()) << "the sale popup lists the new card";
    EXPECT_EQ(listed(), (std::vector<int64_t>{5, 1})) << "the compose list lists the new card";
}

// The compose guide's functions called from Lua; the pressed card reaches them the way a press
// reaches the script manager.
class CardComposeGuide : public CardComposeTab {
protected:
    void SetUp() override {
        CardComposeTab::SetUp();
        pressed = engine::Node::create();
        // Nothing else holds the node as its parent, so it is kept alive across frames by this
        // reference, which TearDown gives back.
        pressed->retain();
    }
    void TearDown() override {
        // The script manager is told that the node is leaving before the last reference goes, so
        // that it does not keep a pointer to it. The base fixture is torn down after that.
        CScriptMgr::sharedClass()->onNodeExit(pressed);
        pressed->release();
        CardComposeTab::TearDown();
    }
    // The answer of CARD_COMBO_SELECT_CARD to a press on the card; -1 when it answers nothing.
    int pick(int64_t uid) {
        // The node carries the card id as its user value. The press must reach the script manager
        // before the Lua call, because the function takes no argument and finds the card through
        // that press.
        pressed->setUserValue(uid);
        CScriptMgr::sharedClass()->OnCommand(pressed, "<btn>card", 10);
        const std::pair<int, double> answer = lua.call("return Vk.CARD_COMBO_SELECT_CARD()");
        return answer.first == 1 ? static_cast<int>(answer.second) : -1;
    }
    bool effectShown() const { return popups()->getInstantPopupByTag(Layer::kEffectTag) != nullptr; }

    testsupport::GuideLua lua;
    engine::Node* pressed = nullptr;
};

TEST_F(CardComposeGuide, APickWaitsForTheTabAndTheEffectNeedsBothCards) {
    card(1, 1, 250);
    card(2, 1, 250);
    card(3, 0, 0);
    showCompose();
    EXPECT_EQ(pick(99), -1) << "no such card";
    // An accepted pick answers 2, a pick during the animation answers 1 and leaves the slot empty,
    // and an unknown card gives no answer at all.
    EXPECT_EQ(pick(1), 2);
    EXPECT_EQ(tab()->getCompositeOwnedItemUID(0), 1);
    ASSERT_TRUE(tab()->getSelecting());
    EXPECT_EQ(pick(2), 1) << "the first pick is still animating";
    EXPECT_EQ(tab()->getCompositeOwnedItemUID(1), -1);
    lua.run("Vk.CARD_COMBO_START()");
    EXPECT_FALSE(effectShown()) << "one slot is empty";
    // Waits for at most 200 steps of 0.1, or 20 seconds, so an animation that never ends fails at
    // the next check instead of hanging the test.
    for (int i = 0; i < 200 && tab()->getSelecting(); ++i) step(0.1f);
    ASSERT_FALSE(tab()->getSelecting());
    EXPECT_EQ(pick(2), 2);
    EXPECT_EQ(tab()->getCompositeOwnedItemUID(1), 2);

    lua.run("Vk.CARD_COMBO_START()");
    EXPECT_TRUE(effectShown());
    const stRONDEL_ITEM* shown = &cards->getLastResultCard();
    const stRONDEL_ITEM* dummy = inv->getCardScreenDummy(2)->GetHaveItem();
    EXPECT_EQ(dummy->ItemInfoUID, 45094) << "the tutorial wrote its result card";
    EXPECT_EQ(dummy->gradeType, 5);
    // The card shown by the scene and the inventory's dummy must be the same one, so both the
    // owned id and the item id are compared.
    EXPECT_EQ(shown->OwnedItemUID, dummy->OwnedItemUID);
    EXPECT_EQ(shown->ItemInfoUID, 45094);
    lua.run("Vk.CLOSE_CARD_COMPOSE_EFFECT_POPUP()");
    EXPECT_FALSE(effectShown());
}

}  // namespace
