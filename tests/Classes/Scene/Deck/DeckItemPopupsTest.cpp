// The deck's item popups: the dice cell's price turns, the inventory's card comparison and dice
// popups, and the info popups' unequip rule and lucky-item scenes
// (tests/Classes/Scene/Deck/DeckSceneFixture.h).
#include "Classes/Scene/Deck/DeckSceneFixture.h"

#include "ui/CCZqMenuItemSprite.h"
#include "screens/Deck/DeckItemInfoPopups.h"
#include "Classes/Scene/Card/EncyclopediaFrameFixture.h"
#include "screens/Card/cCharacterCardLuckyItemPopup.h"
#include "screens/Deck/DeckItemFlows.h"
#include "screens/Deck/cDeckInvenEquipPopup.h"
#include "screens/LuckyItem/cDiceItemLayer.h"
#include "model/Account/cJewelManager.h"
#include "model/Data/CardTableRecords.h"
#include "model/Data/DiceJewelRecords.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/cStringTableData.h"

namespace {

using namespace decktest;

// Drives the deck's item popups by their button commands and reads back texts, visible tracks,
// notices and the requests sent. The fixture loads item rows for two cards and two dice, and the
// enchant prices and ability levels of one dice. A popup test then adds owned items, refers to
// them by uid in a deck, shows the deck scene and only then fills the popup by deck type, deck
// number and a slot or uid. Tables a single test needs are written to root and loaded inside that
// test.
constexpr int kCardItem = 100, kDiceItem = 300, kShopDice = 301, kSSSkill = 901, kJewel = 3901;

class DeckItemPopups : public DeckScene {
protected:
    void SetUp() override {
        DeckScene::SetUp();
        _ITEM_INFO dice = itemRow(kDiceItem, 3);
        dice.directBuyPrice = -1;
        // This row has both a gold price of 700 and a dia price of 30, which gives the price tag
        // two faces to switch between.
        _ITEM_INFO shop = itemRow(kShopDice, 3);
        shop.sellPrice = 700;
        shop.directBuyPrice = 30;
        putItems({itemRow(kCardItem, 2, 7), itemRow(kCardItem + 1, 2, 8), dice, shop});
        DICE_ENCHANT_INFO enchant = datatest::zeroed<DICE_ENCHANT_INFO>();
        enchant.itemInfoUID = kDiceItem;
        enchant.abilityFileIndex = 7;
        // The price grows with the level index, so a displayed price tells which level was read: a
        // dice stored at level 1 costs 501.
        for (int level = 0; level < kDiceEnchantLevels; ++level) enchant.enchantPrice[level] = 500 + level;
        std::vector<DICE_ABILITY_ALL> rows;
        // Group 7 ties these rows to the dice through abilityFileIndex. Ability 1 equals the row's
        // level, so a gauge number names the row it came from. Rows count from 1 while an owned
        // dice counts from 0: stored level 3 reads row 4.
        for (int level = 1; level <= 10; ++level) {
            DICE_ABILITY_ALL r = datatest::zeroed<DICE_ABILITY_ALL>();
            r.ablity_Group = 7;
            r.ablity_level = level;
            r.ability[1] = level;
            rows.push_back(r);
        }
        root.putRecords("Data/DiceEnchantInfo.dat", std::vector<DICE_ENCHANT_INFO>{enchant});
        root.putRecords("Data/DiceAbility_all.dat", rows);
        // The loader reads both files by name, so they must be in root before this call.
        ASSERT_TRUE(items->LoadDiceEnchantInfo("Data/DiceEnchantInfo.dat", "Data/DiceAbility_all.dat"));
        for (auto [key, value] : {std::pair{"s2101", "Lv"}, {"v58_1321", "already at its best"}, {"s3865", "card at its best"},
                                  {"v61_in1021", "up"}, {"v61_in1022", "down"}})
            cStringTable::sharedClass()->setText(key, value);
    }
    // Abilities of characters 7 and 8 at every grade; the values are given per character.
    void putAbilities(const std::vector<int>& seven, const std::vector<int>& eight) {
        // Every row that is not of character 7 takes the second list. Base and top ability are set
        // alike, so the expected numbers do not depend on which of the two is read. An empty list
        // sets nothing, and values past the thirteenth are ignored.
        putAbilityTables([&](CARD_ABILITY_INFO& r, int) {
            const std::vector<int>& values = r.characterType == 7 ? seven : eight;
            for (size_t k = 0; k < values.size() && k < 13; ++k) r.baseAbility[k] = r.topAbility[k] = values[k];
        });
    }
    // Answers false for a null layer and for a missing control as well, so only a true answer
    // proves that the button is there.
    static bool enabled(CCZqUILayer* layer, const char* control) {
        CCZqMenuItemSprite* button = layer ? layer->getControlAsCCZqMenuItemSprite(control) : nullptr;
        return button && button->isEnabled();
    }
    // A popup held in the deck scene as the inventory holds it.
    template <class T>
    T* hold(T* popup) {
        // The popup's own type is kept, so a test can create and attach it in one expression and
        // still call the methods of that type.
        decks->addChild(popup, 50);
        return popup;
    }
};

TEST_F(DeckItemPopups, ADiceCellShowsTheDiaFirstAndSwitchesEveryTwoSecondsWithOneTimer) {
    cDiceItemLayer* cell = cDiceItemLayer::node();
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->InitDiceItem(kShopDice, CCZqUILayer::CommandCallback()));
    decks->addChild(cell);
    // Runs at the end of the scope, so the cell leaves the scene even when an ASSERT below ends
    // the test early.
    testsupport::AtScopeEnd remove([cell] { cell->removeFromParentAndCleanup(true); });
    cell->UpdateName();
    cell->UpdatePrice();
    // Repeating the update is part of the check: if it added a second timer, the face would switch
    // twice in one period and seem not to have changed.
    cell->UpdatePrice();
    CCZqUILayer* cover = cell->getCover(cDiceItemLayer::kPriceTag);
    ASSERT_NE(cover, nullptr);
    // Each call also checks that exactly one of the two faces is visible and that the dia price
    // text follows the dia face.
    const auto diaShown = [&] {
        EXPECT_NE(shown(cover, "<scene>dia"), shown(cover, "<scene>gold"));
        EXPECT_EQ(shown(cover, "<_text>dia_price"), shown(cover, "<scene>dia"));
        return shown(cover, "<scene>dia");
    };
    EXPECT_TRUE(diaShown());
    EXPECT_EQ(text(cover, "<_text>gold_price"), "700");
    // The steps add up to 1.5, 2.1, 3.6 and 4.2 seconds. A two-second period therefore ends within
    // the second step and again within the fourth, which gives dia, gold, gold, dia.
    const struct {
        float step;
        bool dia;
    } steps[] = {{1.5f, true}, {0.6f, false}, {1.5f, false}, {0.6f, true}};
    for (const auto& s : steps) {
        engine::Director::getInstance()->mainLoop(s.step);
        EXPECT_EQ(diaShown(), s.dia) << "one timer switches once per period";
    }
    EXPECT_NE(cell->getCover(cDiceItemLayer::kNameTag), nullptr);
}

TEST_F(DeckItemPopups, ADiceAtItsMaximumCannotBeEnchantedAndRefusesTheMaxComparison) {
    root.put("spr/gauge.zqspr", file({multi("re_gauge1", {sceneTrack("<scene>g")}), multi("re_gauge5", {sceneTrack("<scene>g")})}));
    // Level 3 of a maximum of 3 is shown as "Lv 4/4", because the text counts from one.
    addDice(9002, kDiceItem, 3, 3);
    addDecks({deck(0, 10)});
    showDecks();
    cDeckInvenEquipEnchantDicePopup* popup = hold(cDeckInvenEquipEnchantDicePopup::create());
    ASSERT_TRUE(popup->updateInfo(0, 10, kDiceItem));
    EXPECT_EQ(text(popup, "<text>level"), "Lv 4/4");
    EXPECT_FALSE(enabled(popup, "<btn>enchant"));
    EXPECT_FALSE(shown(popup, "<_text>enchant"));
    EXPECT_TRUE(shown(popup, "<btn>max_comparison"));
    EXPECT_EQ(text(popup, "<text>gageNum_1"), "4") << "ability 1 of the table's fourth level";
    engine::Node* bar = popup->getControl("<layer>gauge_1")->getChildByTag(1000);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_NE(popup->getControl("<layer>gauge_6")->getChildByTag(1011), nullptr);

    // The refusal still counts as a handled command, so sendCommand answers true; only the notice
    // and the unchanged pair of comparison buttons tell that the mode was not switched.
    ASSERT_TRUE(popup->sendCommand("<btn>max_comparison"));
    EXPECT_NE(popups()->getInstantPopupByTag(cUtil::kGuideNoticeTag), nullptr);
    EXPECT_TRUE(shown(popup, "<btn>max_comparison")) << "the normal view stays";
    EXPECT_FALSE(shown(popup, "<btn>normal_comparison"));
    popup->removeFromParentAndCleanup(true);
}

TEST_F(DeckItemPopups, EnchantingAnOwnedDiceSendsTheUserNumberAndUidOnlyWithTheGold) {
    addDice(9002, kDiceItem, 1, 5);
    addDecks({deck(0, 10)});
    showDecks();
    me()->UNum = 4242;
    cDeckInvenEnchantDicePopup* popup = hold(cDeckInvenEnchantDicePopup::create());
    ASSERT_TRUE(popup->updateInfo(0, 10, kDiceItem));
    EXPECT_EQ(text(popup, "<text>level"), "Lv 2/6");
    EXPECT_TRUE(enabled(popup, "<btn>enchant"));
    EXPECT_EQ(text(popup, "<_text>enchant"), "501");

    // The price at stored level 1 is 500 + 1. With Gold_P at 0, 500 gold is one short and sends
    // nothing, while 501 is exactly enough.
    me()->Gold = 500;
    me()->Gold_P = 0;
    ASSERT_TRUE(popup->sendCommand("<btn>enchant"));
    EXPECT_TRUE(sent({2902}).empty()) << "short of the price of level 1";
    me()->Gold = 501;
    ASSERT_TRUE(popup->sendCommand("<btn>enchant"));
    const std::vector<Sent> enchants = sent({2902});
    ASSERT_EQ(enchants.size(), 1u);
    // The body is a 4-byte user number followed by the 8-byte uid. The uid starts at offset 4, so
    // it is copied out with memcpy rather than read through a pointer that may be misaligned.
    ASSERT_EQ(enchants[0].body.size(), 12u);
    EXPECT_EQ(ints(enchants[0].body, 1)[0], 4242);
    int64_t uid = 0;
    std::memcpy(&uid, enchants[0].body.data() + 4, 8);
    EXPECT_EQ(uid, 9002);
    popup->removeFromParentAndCleanup(true);
}

TEST_F(DeckItemPopups, TheCardPopupComparesEachAbilityWithTheDecksCard) {
    // Character 7 (the candidate) against character 8 (the deck's card).
    putAbilities({9, 5, 2, 4}, {3, 5, 6, 4});
    ZqColorB up{10, 200, 10, 255}, down{200, 10, 10, 255};
    // The difference numbers take their colour from these two string rows, so two distinct colours
    // let the checks below tell better from worse.
    cStringTable::sharedClass()->getTableData("v61_in1021")->color = up;
    cStringTable::sharedClass()->getTableData("v61_in1022")->color = down;
    struct Case {
        int candidateGrade, deckGrade;
        bool firstCompared;
    };
    for (const Case& c : {Case{2, 2, true}, Case{4, 2, false}, Case{4, 6, true}}) {
        // The same two uids come back with other grades in each round, so the items and decks of
        // the round before must go first. In the first round there is nothing to delete yet.
        inv->DelItem(9101);
        inv->DelItem(9102);
        inv->clearDeckInfoList();
        addCard(9101, kCardItem, c.candidateGrade);
        addCard(9102, kCardItem + 1, c.deckGrade);
        addDecks({deck(0, 10, 9102)});
        SCOPED_TRACE(testing::Message() << c.candidateGrade << "/" << c.deckGrade);
        cDeckInvenCardEquipPopup* popup = hold(cDeckInvenCardEquipPopup::create());
        ASSERT_TRUE(popup->updateInfo(0, 10, 9101));
        // Ability 1 counts as 0 for a card above grade 3, otherwise as 9 for the candidate and 3
        // for the deck's card. Grades 2/2 give 9 against 3 and the up arrow; grades 4/6 give 0
        // against 0 and no up arrow.
        const int first = c.candidateGrade > 3 ? 0 : 9, firstDeck = c.deckGrade > 3 ? 0 : 3;
        if (c.firstCompared) {
            EXPECT_EQ(shown(popup, "<scene>statarrow_up_1"), first > firstDeck) << c.candidateGrade << "/" << c.deckGrade;
            EXPECT_NE(text(popup, "<text>diceNum_1"), "");
        } else {
            EXPECT_FALSE(shown(popup, "<scene>statarrow_up_1"));
            EXPECT_FALSE(shown(popup, "<scene>statarrow_down_1"));
            EXPECT_EQ(text(popup, "<text>diceNum_1"), "") << "one card below grade 4 beside a deck card not of grade 6";
        }
        if (c.deckGrade == 6) {  // the tables stop at grade 5: the deck card counts zero
            // The continue passes over the removal at the end of the loop, so this case removes
            // its popup here.
            popup->removeFromParentAndCleanup(true);
            continue;
        }
        // Ability 2: 5 against 5; ability 3: 2 against 6.
        EXPECT_FALSE(shown(popup, "<scene>statarrow_up_2"));
        EXPECT_FALSE(shown(popup, "<scene>statarrow_down_2"));
        // Equal values show a white dash instead of a zero, with neither arrow.
        CCZqFont* equal = popup->getControlAsCCZqFont("<text>diceNum_2");
        ASSERT_NE(equal, nullptr);
        EXPECT_EQ(std::string(equal->getText().c_str()), "-");
        EXPECT_EQ(equal->getTextColor(), engine::Color4B(255, 255, 255, 255));
        // The number is the size of the gap without a sign: 2 against 6 shows 4, and the arrow and
        // colour carry the direction.
        EXPECT_TRUE(shown(popup, "<scene>statarrow_down_3"));
        EXPECT_EQ(text(popup, "<text>diceNum_3"), "4");
        EXPECT_EQ(popup->getControlAsCCZqFont("<text>diceNum_3")->getTextColor(), engine::Color4B(200, 10, 10, 255));
        // Only this case has two non-zero first abilities: 9 against 3 shows 6 in the colour for
        // better.
        if (c.candidateGrade == 2) {
            EXPECT_EQ(text(popup, "<text>diceNum_1"), "6");
            EXPECT_EQ(popup->getControlAsCCZqFont("<text>diceNum_1")->getTextColor(), engine::Color4B(10, 200, 10, 255));
        }
        popup->removeFromParentAndCleanup(true);
    }
}

TEST_F(DeckItemPopups, TheMainSingleDeckKeepsItsDiceWhileADualHalfGivesItsUp) {
    addDice(9002, kDiceItem, 0, 5);
    // kDiceItem + 1 is 301, the row of kShopDice, so both dice have item data.
    addDice(9003, kDiceItem + 1, 0, 5);
    // Both decks carry the main flag, so the different outcome below comes from the deck type and
    // not from the flag.
    addDecks({deck(0, 10, 0, 9002, true), deck(1, 11, 0, 9003, true)});
    showDecks();
    DeckDiceInfoPopup* single = hold(DeckDiceInfoPopup::create());
    ASSERT_TRUE(single->updateDiceInfo(0, 10));
    ASSERT_TRUE(single->sendCommand("<btn>unequip"));
    EXPECT_EQ(noticeText(), "stays in the main deck");
    EXPECT_TRUE(sent({6166}).empty());

    cDualControlEquipDiceInfoPopup* dual = hold(cDualControlEquipDiceInfoPopup::create());
    ASSERT_TRUE(dual->updateDiceInfo(1, 11));
    ASSERT_TRUE(dual->sendCommand("<btn>unequip"));
    const std::vector<Sent> requests = sent({6166});
    ASSERT_EQ(requests.size(), 1u);
    // Three 4-byte numbers, namely deck type, deck number and position, are followed by an 8-byte
    // uid. A uid of 0 empties the position.
    ASSERT_EQ(requests[0].body.size(), 20u);
    EXPECT_EQ(ints(requests[0].body, 3), (std::vector<int32_t>{1, 11, EDECKQUIP_DICE}));
    // Starts at -1 so that the expected 0 can only have come from the body.
    int64_t uid = -1;
    std::memcpy(&uid, requests[0].body.data() + 12, 8);
    EXPECT_EQ(uid, 0);
}

TEST_F(DeckItemPopups, AGradeFiveLuckyItemWithAMatchingJewelOpensTheSSJewelSceneWithTheRowSuffixOnlyFromARow) {
    putSkills({skillRow(kSSSkill, 5)});  // skill type 11
    _LuckyItemDictionary d = datatest::zeroed<_LuckyItemDictionary>();
    d.id = kSSSkill;
    root.putRecords("Data/LuckyItemDictionary.dat", std::vector<_LuckyItemDictionary>{d});
    ASSERT_TRUE(gDataFileMan->LoadLuckyItemDictionary("Data/LuckyItemDictionary.dat"));
    JEWEL_INFO jewel = datatest::zeroed<JEWEL_INFO>();
    jewel.GroupID = 1;
    jewel.JewelID = kJewel;
    jewel.IsAlphaSkill = 1;
    // The jewel matches the lucky item by this skill type, which equals the one skillRow gave the
    // item.
    jewel.SkillType = 11;
    root.putRecords("Data/JewelInfo.dat", std::vector<JEWEL_INFO>{jewel});
    ASSERT_TRUE(items->LoadJewelInfo("Data/JewelInfo.dat"));
    addCard(9001, kCardItem, 2);
    addLucky(611, kSSSkill);
    addLucky(612, kSSSkill);
    stDECK_INFO withItem = deck(0, 10, 9001);
    // Slots count from 0. Deck 10 holds its item in slot 1 only, which leaves slot 0 as the empty
    // slot asked for at the end.
    withItem.OwnedSkillUID[1] = 611;
    stDECK_INFO plainCard = deck(0, 20, 0);
    plainCard.OwnedSkillUID[1] = 612;
    addDecks({withItem, plainCard});
    showDecks();
    stRONDEL_ITEM_SOCKET bind{};
    // The jewel is bound to the card's uid, not to the deck or the lucky item. Deck 10 reaches it
    // through card 9001; deck 20 holds the same kind of lucky item but has no card to reach it
    // through.
    bind.OwnedItemUID = 9001;
    bind.Socket[0] = {1, kJewel};
    cJewelManager::sharedClass()->AddJewelBindItem(&bind);

    DeckSkillItemInfoPopup* row = DeckSkillItemInfoPopup::create();
    ASSERT_TRUE(row->initInfoPopup(0, 10, 1));
    EXPECT_EQ(row->getSceneName(), "pop_iteminfo_SS_jewel_deck");
    EXPECT_TRUE(shown(row, "<scene>arrow2"));
    EXPECT_FALSE(shown(row, "<scene>arrow1"));
    EXPECT_FALSE(shown(row, "<btn>link")) << "no exclusive group";
    // The same deck and slot lead this popup to the same jewel scene, but without the "_deck"
    // ending that the popup opened from a row adds.
    cDualControlEquipSkillItemInfoPopup* panel = cDualControlEquipSkillItemInfoPopup::create();
    ASSERT_TRUE(panel->initInfoPopup(0, 10, 1));
    EXPECT_EQ(panel->getSceneName(), "pop_iteminfo_SS_jewel");
    DeckSkillItemInfoPopup* noJewel = DeckSkillItemInfoPopup::create();
    ASSERT_TRUE(noJewel->initInfoPopup(0, 20, 1));
    EXPECT_EQ(noJewel->getSceneName(), "pop_iteminfo_SS_deck") << "a deck without a card has no jewels";
    EXPECT_FALSE(DeckSkillItemInfoPopup::create()->initInfoPopup(0, 10, 0)) << "an empty slot";
}

TEST_F(DeckItemPopups, TheCardGaugesMaxModeOnAMaxedCardShowsTheNoticeAndKeepsTheNormalGauges) {
    putAbilities({9, 5}, {});
    // With the 250 passed here the card stands at level 3, the highest of its grade, which is what
    // makes the max comparison refuse.
    addCard(9001, kCardItem, 2, 250);
    addDecks({deck(0, 10, 9001)});
    showDecks();
    DeckCardInfoPopup* popup = hold(DeckCardInfoPopup::create());
    ASSERT_TRUE(popup->updateCardInfo(0, 10));
    EXPECT_EQ(text(popup, "<text>level"), "Lv 3") << "at the grade's maximum level";
    EXPECT_TRUE(shown(popup, "<btn>max_comparison"));
    ASSERT_TRUE(popup->sendCommand("<btn>max_comparison"));
    EXPECT_EQ(noticeText(), "card at its best");
    EXPECT_TRUE(shown(popup, "<btn>max_comparison"));
    EXPECT_FALSE(shown(popup, "<btn>normal_comparison"));
    popup->removeFromParentAndCleanup(true);
}

TEST_F(DeckItemPopups, APeriodCardThatMayNotBeEnchantedShowsTheCardTabsNoticeAndStaysOnTheDecks) {
    putAbilities({9, 5}, {});
    cStringTable::sharedClass()->setText("v59_1227", "##Itemname## is rented");
    cStringTable::sharedClass()->setText("v60_1055", "##Itemname## has run out");
    cStringTable::sharedClass()->setText("card100", "Knight");
    _ITEM_INFO card = itemRow(kCardItem, 2, 7);
    // The name index leads to the string "Knight", which takes the place of ##Itemname## in both
    // notices.
    std::snprintf(card.itemNameIndex, sizeof(card.itemNameIndex), "card100");
    putItems({card});
    // Each case ends in another notice: enchant rule 0 is turned away as rented, while rule 2 with
    // period type 3 and no uses left is turned away as run out.
    const struct {
        int enchantRule, periodType, usesLeft;
        const char* notice;
        int64_t uid;
    } cases[] = {{0, 0, -1, "Knight is rented", 9001}, {2, 3, 0, "Knight has run out", 9002}};
    addDecks({deck(0, 10)});
    showDecks();
    for (const auto& c : cases) {
        stPERIOD_ITEM period = datatest::zeroed<stPERIOD_ITEM>();
        period.stockID = kCardItem;
        period.PeriodType = static_cast<uint8_t>(c.periodType);
        period.bEnchant = static_cast<uint8_t>(c.enchantRule);
        // Both cases use the same stock id with different rules, so the period table is written
        // and loaded again for each of them.
        root.putRecords("Data/PeriodItem.dat", std::vector<stPERIOD_ITEM>{period});
        ASSERT_TRUE(items->LoadPeriodItemTables("Data/PeriodItem.dat"));
        addCard(c.uid, kCardItem, 2)->GetHaveItem()->shUseNum = c.usesLeft;
        // The deck number stays 10; adding it again puts this case's card into the deck that was
        // shown empty at first.
        addDecks({deck(0, 10, c.uid)});
        // A notice left by the case before would still be found under this tag and could pass for
        // the new one.
        popups()->removeInstantPopupByTag(cUtil::kGuideNoticeTag);
        DeckCardInfoPopup* popup = hold(DeckCardInfoPopup::create());
        ASSERT_TRUE(popup->updateCardInfo(0, 10));
        ASSERT_TRUE(popup->sendCommand("<btn>enchant"));
        EXPECT_EQ(noticeText(), c.notice);
        EXPECT_EQ(scenes->getCurSceneID(), SCENE_DECK) << "no move to the card screen";
        EXPECT_TRUE(sent({2902}).empty());
        popup->removeFromParentAndCleanup(true);
    }
}

}  // namespace

namespace {

TEST_F(DeckItemPopups, ALuckyItemForADeckWithFourItemsCannotBeEquipped) {
    constexpr int kPlainSkill = 902;
    putSkills({skillRow(kPlainSkill, 1)});
    _LuckyItemDictionary d = datatest::zeroed<_LuckyItemDictionary>();
    d.id = kPlainSkill;
    root.putRecords("Data/LuckyItemDictionary.dat", std::vector<_LuckyItemDictionary>{d});
    ASSERT_TRUE(gDataFileMan->LoadLuckyItemDictionary("Data/LuckyItemDictionary.dat"));
    for (int64_t uid = 700; uid <= 704; ++uid) addLucky(uid, kPlainSkill);
    stDECK_INFO full = deck(0, 10), open = deck(0, 20);
    // Uids 700 to 703 fill the four slots of deck 10. Uid 704 is in neither deck and is the
    // candidate for both.
    for (int i = 0; i < 4; ++i) full.OwnedSkillUID[i] = 700 + i;
    open.OwnedSkillUID[0] = 700;
    addDecks({full, open});
    showDecks();
    struct Case {
        int number;
        int slot;
    };
    // The expected slot is the first free one. Deck 20 uses only slot 0, so it gives 1; deck 10
    // has none free and gives 4, one past the last valid slot, 3.
    for (const Case& c : {Case{10, 4}, Case{20, 1}}) {
        cDeckInvenSkillItemEquipPopup* popup = hold(cDeckInvenSkillItemEquipPopup::create());
        ASSERT_TRUE(popup->initPopup(0, c.number, 704));
        // The equip button carries the slot it fills.
        EXPECT_EQ(popup->getControl("<_btn>eae_Epuipitem")->getUserValue(), c.slot) << c.number;
        // The button and the two layers hang on the same condition, so a full deck must change all
        // three together.
        EXPECT_EQ(enabled(popup, "<_btn>eae_Epuipitem"), c.slot < 4) << c.number;
        EXPECT_EQ(shown(popup, "<layer>disableAutoEquip"), c.slot == 4);
        EXPECT_EQ(shown(popup, "<layer>enableAutoEquip"), c.slot < 4);
        popup->removeFromParentAndCleanup(true);
    }
}

}  // namespace

namespace {

TEST_F(DeckItemPopups, TheLinkOfAnExclusiveLuckyItemOpensTheEncyclopediaOnItsGroup) {
    constexpr int kGroupSkill = 903, kGroup = 7;
    _SKILL_UID_INFO row = skillRow(kGroupSkill, 1);
    // The group makes the item exclusive, and only then is the link button shown.
    row.privateGroupID = kGroup;
    putSkills({row});
    _LuckyItemDictionary d = datatest::zeroed<_LuckyItemDictionary>();
    d.id = kGroupSkill;
    root.putRecords("Data/LuckyItemDictionary.dat", std::vector<_LuckyItemDictionary>{d});
    ASSERT_TRUE(gDataFileMan->LoadLuckyItemDictionary("Data/LuckyItemDictionary.dat"));
    root.put("spr/dictionary_pop.zqspr", encyclopediatest::frameDoc());
    addLucky(720, kGroupSkill);
    stDECK_INFO withItem = deck(0, 10);
    withItem.OwnedSkillUID[0] = 720;
    addDecks({withItem});
    showDecks();
    DeckSkillItemInfoPopup* fromRow = hold(DeckSkillItemInfoPopup::create());
    ASSERT_TRUE(fromRow->initInfoPopup(0, 10, 0));
    cDeckInvenSkillItemEquipPopup* fromInventory = hold(cDeckInvenSkillItemEquipPopup::create());
    ASSERT_TRUE(fromInventory->initPopup(0, 10, 720));
    // One popup was filled from a deck slot and the other from a uid; both must lead to the same
    // encyclopedia page.
    for (CCZqUILayer* popup : std::vector<CCZqUILayer*>{fromRow, fromInventory}) {
        ASSERT_TRUE(shown(popup, "<btn>link"));
        ASSERT_TRUE(popup->sendCommand("<btn>link"));
        auto* book = dynamic_cast<cCharacterCardLuckyItemPopup*>(popups()->getInstantPopupByTag(deckflow::kLinkPopupTag));
        ASSERT_NE(book, nullptr);
        // The set's card list: its sort bar and no lucky-item tab.
        auto* bar = dynamic_cast<CCZqUILayer*>(
            book->getControl("<layer>top")->getChildByTag(cCharacterCardLuckyItemPopup::kTagCardSortBar));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getMultiSceneName().str(), "Dictionary_chacard_top_job");
        // Without this the lookup for the second popup would find the encyclopedia opened by the
        // first.
        popups()->removeInstantPopupByTag(deckflow::kLinkPopupTag);
    }
}

}  // namespace
