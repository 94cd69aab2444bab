// The deck editor: its deck panel (lucky items placed into slots, slot tooltips, ability
// totals), the deck inventory (sorts, dimming, click routing) and the deck rows' main-deck,
// copy and recommendation functions and info popups (tests/Classes/Scene/Deck/DeckSceneFixture.h).
#include "Classes/Scene/Deck/DeckSceneFixture.h"

#include <fstream>
#include <sstream>

#include "support/SourcePaths.h"

#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include <iterator>
#include "screens/Deck/DeckItemInfoPopups.h"
#include "screens/Deck/cDeckInfoLayer.h"
#include "screens/Deck/cDeckInvenEquipPopup.h"
#include "screens/Deck/cDeckInvenLayer.h"
#include "screens/Deck/cDeckInvenListUI.h"
#include "screens/Deck/cDeckInvenSortPopup.h"
#include "model/Account/cItemBuffManager.h"
#include "model/Account/cJewelManager.h"
#include "model/Data/CardTableRecords.h"
#include "model/Data/DiceJewelRecords.h"
#include "engine/UserDefault.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/Library/LuaScriptLib.h"
#include "screens/Common/cMessageBox.h"
#include "engine/Event.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

namespace {

using namespace decktest;

// Drives the deck editor, its inventory and the deck rows through the messages and button commands
// of the screen, then checks what is drawn and which requests leave. Tables, strings, cards and
// decks are put in place first, since the layers read them while they are built. openEditor
// switches the view and stores the editor, its panel and its inventory for the test to use. equips
// collects the equip requests sent so far, oldest first, so its counts grow within a test. The row
// tests build on the same fixture and add items for recommendations and info popups.
constexpr int kCardItem = 100, kDiceItem = 300, kJewels = 3901;
// The type groups follow the last number given to skillRow below: 11 and 12 are one group, so
// kPlain, kPlaced and kSameGroup push each other out of a deck, while kOtherGroup with 21 stays.
// kGroup32 belongs to exclusive group 32.
constexpr int kPlain = 801, kOtherGroup = 802, kSameGroup = 803, kPlaced = 804, kGroup32 = 805;

// One equip request as sent: deck type, deck number, position and owned uid. Position 1 is the
// card, and 3 to 6 are the four lucky slots, so slot index n goes out as n + 3. A uid of 0 empties
// the position.
struct Equip {
    int type, number, position;
    int64_t uid;
    bool operator==(const Equip& o) const { return type == o.type && number == o.number && position == o.position && uid == o.uid; }
};

// Lets a failed comparison print the requests as numbers instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Equip& e) {
    return out << "(" << e.type << ", " << e.number << ", " << e.position << ", " << e.uid << ")";
}

class DeckEditor : public DeckScene {
protected:
    void SetUp() override {
        DeckScene::SetUp();
        _ITEM_INFO single = itemRow(kSingleSlotItem, 57);
        single.duration = 1;
        _ITEM_INFO dice = itemRow(kDiceItem, 3);
        std::strcpy(dice.lobbySpr, "lobby_dice.zqspr");
        std::strcpy(dice.lobbySprMName, "dice_icon");
        dice.isOnSale = 1;
        dice.directBuyPrice = -1;
        _ITEM_INFO otherDice = itemRow(kDiceItem + 1, 3);
        otherDice.isOnSale = 1;
        otherDice.directBuyPrice = -1;
        putItems({itemRow(kCardItem, 2, 7), itemRow(kCardItem + 1, 2, 8), dice, otherDice, single, itemRow(kSecondSingleSlotItem, 57),
                  itemRow(kDualSlotItem, 58), itemRow(kJewels, 39), itemRow(kJewels + 1, 39), itemRow(kJewels + 2, 39)});
        _SKILL_UID_INFO grouped = skillRow(kGroup32, 1, 32, 31);
        putSkills({skillRow(kPlain, 1, 0, 11), skillRow(kOtherGroup, 1, 0, 21), skillRow(kSameGroup, 1, 0, 12),
                   skillRow(kPlaced, 1, 0, 11), grouped});
        // The card grade each lucky slot needs: the first two are open to every card, the third
        // needs grade 3 and the fourth grade 4.
        putSlots({0, 0, 3, 4});
        // A key without an entry is shown as the key itself, which the ability test uses with
        // v66_1035.
        cStringTable::sharedClass()->setEntries({{"v67_1088", "deck ##UserName##"}, {"v67_1088_1", "unnamed"},
                                                 {"s2388", "kind eleven"}, {"s2387", "S class"}, {"s1623", "normal class"},
                                                 {"s1853", "kind two"}, {"s2712", "slot 3 opens at grade 3"},
                                                 {"v67_1095", "finish the deck first"}, {"v67_1092", "finish it to copy"}});
    }
    // Deck 10 in the editor on its card list with two owned cards; the list's tutorial card.
    int64_t editDeckOfTwoCards() {
        putCardAbilities(2, {});
        addCard(9001, kCardItem, 2);
        addCard(9002, kCardItem, 2);
        addDecks({deck(0, 10)});
        showDecks();
        openEditor(0, 10, DECK_INVEN_KIND_CARD);
        // A failed ASSERT in openEditor leaves just that function, so inven may still be null
        // here. The caller then gets 0 and stops on its own check that the uid is above 0.
        cDeckInvenListUI* cards = inven ? inven->getInvenListUI(DECK_INVEN_KIND_CARD) : nullptr;
        return cards ? cards->getTutorialOwnedUID() : 0;
    }
    // Character 7 of grade g has the given ability values at every level.
    void putCardAbilities(int grade, const std::vector<std::pair<int, int>>& values, int property = 0, int skill = 0) {
        // The function is applied to the table's rows. Character 7 (kCardItem) takes the ability
        // values and character 8 (kCardItem + 1) the property and skill, each at the given grade
        // alone.
        putAbilityTables([&](CARD_ABILITY_INFO& r, int gr) {
            r.cardProperty = r.characterType == 8 && gr == grade ? property : 0;
            r.abilitySkill = r.characterType == 8 && gr == grade ? skill : 0;
            // Base and top value are made equal, so the result does not depend on the card's
            // level.
            if (gr == grade && r.characterType == 7)
                for (auto [k, v] : values) r.baseAbility[k] = r.topAbility[k] = v;
        });
    }
    // Changes to the editor by message, mode 2, and runs a frame before the new layer is read. Its
    // ASSERTs end this function but not the calling test, so a caller that cannot go on has to
    // check the pointers itself. Calling it again replaces the stored pointers.
    void openEditor(int type, int number, int kind) {
        DeckViewModeInfo view(2, type, number, kind, false);
        decks->processDeckMessage(DECK_MESSAGE_CHANGE_VIEW_MODE, &view);
        frame();
        editor = dynamic_cast<DeckEditLayer*>(decks->getMainUILayer());
        ASSERT_NE(editor, nullptr);
        panel = editor->getDeckInfoLayer();
        inven = editor->getDeckInvenLayer();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(inven, nullptr);
    }
    // Takes a slot index from 0, while the controls are numbered from 1: bar(3) looks in
    // Epuipitem4. It returns null when the slot has no bar. The panel must be set, so openEditor
    // comes first.
    CCZqUILayer* bar(int slot) const {
        engine::Node* holder = panel->getControl(("<layer>Epuipitem" + std::to_string(slot + 1)).c_str());
        return holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(cDeckInfoLayer::kSlotBarTag)) : nullptr;
    }
    // Reads back the equip requests of the whole test so far. A body is three 32-bit numbers
    // followed by a 64-bit uid, 20 bytes in all.
    std::vector<Equip> equips() {
        std::vector<Equip> out;
        for (const Sent& s : sent({6166})) {
            EXPECT_EQ(s.body.size(), 20u);
            std::vector<int32_t> head = ints(s.body, 3);
            // The start value is -1, so that a body too short for a uid cannot pass for a 0, which
            // means taking an item out.
            int64_t uid = -1;
            if (s.body.size() >= 20) std::memcpy(&uid, s.body.data() + 12, 8);
            out.push_back({head[0], head[1], head[2], uid});
        }
        return out;
    }
    engine::UserDefault* store() const { return engine::UserDefault::getInstance(); }

    // These point to layers that the scene owns. They go stale when the view changes, and the
    // panel has to be fetched again after a change of half.
    DeckEditLayer* editor = nullptr;
    cDeckInfoLayer* panel = nullptr;
    cDeckInvenLayer* inven = nullptr;
};

TEST_F(DeckEditor, PlacingALuckyItemEmptiesTheSlotsOfItsTypeGroupFirst) {
    for (auto [uid, skill] : {std::pair<int64_t, int>{601, kPlain}, {602, kOtherGroup}, {603, kSameGroup}, {604, kPlaced}, {605, kPlaced}})
        addLucky(uid, skill);
    // Item 605 ran out ten seconds ago. It is of the same kind as 604, so its date alone decides
    // the refusal further down.
    inv->GetSkillItem(605)->GetSkillItem()->ExpireDate = now - 10;
    stDECK_INFO d = deck(0, 10);
    d.OwnedSkillUID[0] = 601;
    d.OwnedSkillUID[1] = 602;
    d.OwnedSkillUID[2] = 603;
    addDecks({d});
    showDecks();
    openEditor(0, 10, DECK_INVEN_KIND_LUCKYITEM);
    EXPECT_NE(dynamic_cast<cDualControlSkillItemInfoSlot*>(bar(0)), nullptr);
    ASSERT_NE(bar(3), nullptr);
    EXPECT_EQ(bar(3)->getMultiSceneName(), "luckyitem_bar_empty");

    // Deck type 0, number 10, slot index 0 and item 604. Selecting does not place the item yet:
    // the slots twinkle until one of them is tapped.
    DeckMessageParam_SkillItem pick(0, 10, 0, 604);
    decks->processDeckMessage(DECK_MESSAGE_SELECT_SKILL_ITEM, &pick);
    EXPECT_NE(panel->getControl("<layer>Epuipitem2")->getChildByTag(cDeckInfoLayer::kTwinkleTag), nullptr) << "every slot twinkles";
    ASSERT_TRUE(bar(3)->sendCommand("<btn>no_Item"));
    // Item 604 has type 11, so 601 (type 11, position 3) and 603 (type 12, position 5) are taken
    // out first. Item 602 (type 21) stays, and 604 then goes to the tapped fourth slot, position
    // 6.
    EXPECT_EQ(equips(), (std::vector<Equip>{{0, 10, 3, 0}, {0, 10, 5, 0}, {0, 10, 6, 604}}));
    EXPECT_EQ(panel->getControl("<layer>Epuipitem2")->getChildByTag(cDeckInfoLayer::kTwinkleTag), nullptr)
        << "the scene's kind 3 ends placing";

    // An expired item is not equipped; a tap on an empty slot while not placing opens the lucky list.
    DeckMessageParam_SkillItem expired(0, 10, 0, 605);
    decks->processDeckMessage(DECK_MESSAGE_SELECT_SKILL_ITEM, &expired);
    ASSERT_TRUE(bar(3)->sendCommand("<btn>no_Item"));
    // The count is still the three requests from before, so the expired item has caused none.
    EXPECT_EQ(equips().size(), 3u);
    // Another deck's pick does not place here.
    DeckMessageParam_SkillItem elsewhere(0, 20, 0, 604);
    decks->processDeckMessage(DECK_MESSAGE_SELECT_SKILL_ITEM, &elsewhere);
    EXPECT_EQ(panel->getControl("<layer>Epuipitem2")->getChildByTag(cDeckInfoLayer::kTwinkleTag), nullptr);

    // The equip popup's choice (kind 4) goes out for the panel's deck only.
    DeckMessageParam_SkillItem chosen(0, 10, 1, 604);
    decks->processDeckMessage(DECK_MESSAGE_EQUIP_SKILL_ITEM, &chosen);
    DeckMessageParam_SkillItem other(0, 20, 1, 604);
    decks->processDeckMessage(DECK_MESSAGE_EQUIP_SKILL_ITEM, &other);
    const std::vector<Equip> all = equips();
    // No answer has changed the deck record, so it still holds 601 and 603. The accepted choice
    // empties positions 3 and 5 again and places at 4, which makes 3 + 3 = 6 requests; the choice
    // for deck 20 adds none.
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all.back(), (Equip{0, 10, 4, 604}));
}

// The whole way from the inventory: a click opens the equip popup and the panel marks the free
// slot, the popup's button places the item, and a touch on an item already in the deck leads to
// taking it out.
TEST_F(DeckEditor, ALuckyItemPickedInTheInventoryIsPlacedThroughItsEquipPopup) {
    std::vector<_LuckyItemDictionary> rows;
    for (int uid : {kPlain, kPlaced}) {
        _LuckyItemDictionary d = datatest::zeroed<_LuckyItemDictionary>();
        d.id = uid;
        rows.push_back(d);
    }
    root.putRecords("Data/LuckyItemDictionary.dat", rows);
    ASSERT_TRUE(gDataFileMan->LoadLuckyItemDictionary("Data/LuckyItemDictionary.dat"));
    addLucky(601, kPlain);
    addLucky(604, kPlaced);
    stDECK_INFO d = deck(0, 10);
    d.OwnedSkillUID[0] = 601;
    addDecks({d});
    showDecks();
    openEditor(0, 10, DECK_INVEN_KIND_LUCKYITEM);
    // The two cells are the two owned items, including the one that the deck already holds.
    EXPECT_EQ(inven->getInvenListUI(DECK_INVEN_KIND_LUCKYITEM)->getCellCount(), 2);

    inven->ClickLuckyItem(604);
    auto* popup = dynamic_cast<cDeckInvenSkillItemEquipPopup*>(inven->GetCurrentEquipPopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(panel->getControl("<layer>Epuipitem2")->getChildByTag(cDeckInfoLayer::kTwinkleTag), nullptr)
        << "kind 2 reached the panel: the first empty slot twinkles";
    ASSERT_TRUE(popup->sendCommand("<_btn>eae_Epuipitem"));
    // Item 601 is of the same type group and leaves position 3. Item 604 still goes to position 4,
    // the first slot that was empty when it was picked, not to the one just freed.
    EXPECT_EQ(equips(), (std::vector<Equip>{{0, 10, 3, 0}, {0, 10, 4, 604}}));
    EXPECT_EQ(panel->getControl("<layer>Epuipitem2")->getChildByTag(cDeckInfoLayer::kTwinkleTag), nullptr);

    // A touched item the deck holds closes the popups and offers to take it out of this deck.
    engine::Node* touched = engine::Node::create();
    // The list passes the touched control on, and its user value names the owned item.
    touched->setUserValue(601);
    inven->OnCommandSkillItemList(touched, const_cast<char*>("<btn>slot"));
    EXPECT_EQ(inven->GetCurrentEquipPopup(), nullptr);
    auto* box = dynamic_cast<DeckUnEqiupItemPopup*>(popups()->getInstantPopupByTag(cDeckInvenLayer::kUnequipPopupTag));
    ASSERT_NE(box, nullptr);
    box->sendCommand("<btn>yesBtn");
    // The deck record still holds 601 in its first slot because no answer has come, so the box
    // sends position 3 with uid 0.
    EXPECT_EQ(equips().back(), (Equip{0, 10, 3, 0}));
}

// The back key on the equip popup cancels as its cancel buttons do: the popup closes and the
// panel's slots stop twinkling.
TEST_F(DeckEditor, TheBackKeyOnTheEquipPopupCancelsThePlacing) {
    _LuckyItemDictionary row = datatest::zeroed<_LuckyItemDictionary>();
    row.id = kPlaced;
    root.putRecords("Data/LuckyItemDictionary.dat", std::vector<_LuckyItemDictionary>{row});
    ASSERT_TRUE(gDataFileMan->LoadLuckyItemDictionary("Data/LuckyItemDictionary.dat"));
    addLucky(604, kPlaced);
    addDecks({deck(0, 10)});
    showDecks();
    openEditor(0, 10, DECK_INVEN_KIND_LUCKYITEM);
    inven->ClickLuckyItem(604);
    auto* popup = dynamic_cast<cDeckInvenSkillItemEquipPopup*>(inven->GetCurrentEquipPopup());
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(panel->getControl("<layer>Epuipitem1")->getChildByTag(cDeckInfoLayer::kTwinkleTag), nullptr);
    engine::EventKeyboard key(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, &key);
    // The popup uses the key up, so that it does not reach the layers below and close them as
    // well.
    EXPECT_TRUE(key.isStopped());
    // The popup is on its way out but may still exist at this point, so its closing flag is
    // checked and not its absence.
    EXPECT_TRUE(popup->getIsClosingPopup());
    EXPECT_EQ(panel->getControl("<layer>Epuipitem1")->getChildByTag(cDeckInfoLayer::kTwinkleTag), nullptr);
    EXPECT_TRUE(equips().empty()) << "nothing placed";
}

// A card with exclusive groups reserves its first slots for items of those groups. An item of such
// a group is moved to the reserved slot, whichever slot is tapped.
TEST_F(DeckEditor, OnAnExclusiveGroupCardTheItemGoesToTheSlotNamingItsGroup) {
    putCardAbilities(4, {}, 4, kPlain);
    cStringTable::sharedClass()->setEntries({{"v66_1056", "needs its set"}});
    // The groups 31 and 32 take the first and second slot in this order, so an item of group 32
    // belongs at index 1.
    putPrivateSkills({privateRow(31, 1, kCardItem + 1, 4, kPlain), privateRow(32, 1, kCardItem + 1, 4, kPlain)});
    addCard(9001, kCardItem + 1, 4);
    addLucky(606, kGroup32);
    addLucky(607, kPlain);
    addDecks({deck(0, 10, 9001)});
    showDecks();
    openEditor(0, 10, DECK_INVEN_KIND_LUCKYITEM);
    ASSERT_NE(bar(0), nullptr);
    EXPECT_EQ(bar(0)->getMultiSceneName(), "luckyitem_bar_job");
    EXPECT_EQ(bar(1)->getMultiSceneName(), "luckyitem_bar_job");
    EXPECT_EQ(bar(2)->getMultiSceneName(), "luckyitem_bar_empty");
    // Without its exclusive items the card's first skill is shown locked.
    EXPECT_FALSE(shown(panel, "<text>char_skill_info1"));
    EXPECT_TRUE(shown(panel, "<text>lock_link_skill_title1"));
    EXPECT_EQ(text(panel, "<text>lock_link_skill_title1"), "needs its set");
    EXPECT_TRUE(shown(panel, "<scene>require_job_tag"));
    EXPECT_TRUE(shown(panel, "<scene>no_char_skill_2"));
    EXPECT_FALSE(shown(panel, "<scene>no_char_skill_1"));
    // The function gets the tapped index and the item, and returns the index to use: 606 is of
    // group 32 and moves from 3 to 1.
    EXPECT_EQ(panel->changePrivateGroupSlotIndex(3, 606), 1);
    EXPECT_EQ(panel->changePrivateGroupSlotIndex(3, 607), 3) << "an item of no exclusive group stays";

    DeckMessageParam_SkillItem pick(0, 10, 0, 606);
    decks->processDeckMessage(DECK_MESSAGE_SELECT_SKILL_ITEM, &pick);
    ASSERT_TRUE(bar(3)->sendCommand("<btn>no_Item"));
    // The tap was on the fourth slot, yet the request names position 4, which is index 1. The deck
    // holds no other items, so nothing is emptied first.
    EXPECT_EQ(equips(), (std::vector<Equip>{{0, 10, 4, 606}}));
}

// Removing an item of one of the card's exclusive groups waits for the player's answer. Any other
// item is taken out with a single request.
TEST_F(DeckEditor, TakingAnExclusiveItemOutAsksFirstAndAPlainOneGoesAtOnce) {
    putCardAbilities(4, {}, 4);
    putPrivateSkills({privateRow(31, 1, kCardItem + 1, 4, kPlain), privateRow(32, 1, kCardItem + 1, 4, kPlain)});
    cStringTable::sharedClass()->setEntries({{"v62_1264", "take off ##LinkItem##?"}});
    addCard(9001, kCardItem + 1, 4);
    addLucky(606, kGroup32);
    addLucky(607, kPlain);
    stDECK_INFO d = deck(0, 10, 9001);
    d.OwnedSkillUID[1] = 606;
    d.OwnedSkillUID[2] = 607;
    addDecks({d});
    showDecks();
    openEditor(0, 10, DECK_INVEN_KIND_CARD);
    ASSERT_NE(dynamic_cast<cDualControlSkillItemInfoSlot*>(bar(1)), nullptr);
    // Item 607 belongs to no exclusive group, so position 5 is emptied at once.
    ASSERT_TRUE(bar(2)->sendCommand("<_btn>unequip_skillitem1"));
    EXPECT_EQ(equips(), (std::vector<Equip>{{0, 10, 5, 0}}));
    EXPECT_EQ(popups()->getInstantPopupByTag(cDeckInfoLayer::kPrivateUnequipPopupTag), nullptr);

    ASSERT_TRUE(bar(1)->sendCommand("<_btn>unequip_skillitem1"));
    auto* notice = dynamic_cast<cDeckSkillItemPrivateUnEquipNoticePopup*>(popups()->getInstantPopupByTag(cDeckInfoLayer::kPrivateUnequipPopupTag));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getBodyText(), "take off ?");
    EXPECT_EQ(equips().size(), 1u) << "nothing before the answer";
    notice->sendCommand("<btn>yesBtn");
    // The confirmed removal is sent for index 1, position 4, and the notice closes with the
    // answer.
    EXPECT_EQ(equips().back(), (Equip{0, 10, 4, 0}));
    EXPECT_EQ(popups()->getInstantPopupByTag(cDeckInfoLayer::kPrivateUnequipPopupTag), nullptr);
}

// The tooltip belongs to a slot that holds an item although the card's grade does not open it. A
// stored value, the card's and the item's uid, records what it was last shown for, so another item
// makes it appear again.
TEST_F(DeckEditor, TheSlotTooltipShowsOncePerCardAndItem) {
    putCardAbilities(2, {});
    addCard(9001, kCardItem, 2);
    addLucky(601, kPlain);
    addLucky(602, kOtherGroup);
    stDECK_INFO d = deck(0, 10, 9001);
    // The card is of grade 2 and the third slot needs grade 3, which is the case the tooltip
    // explains.
    d.OwnedSkillUID[2] = 601;
    addDecks({d});
    // The key is made of deck type, deck number and slot index, so each slot of each deck
    // remembers its own tooltip.
    const std::string key = cDeckInfoLayer::tooltipKey(0, 10, 2);
    ASSERT_EQ(key, "DECK_SKILL_SLOT_ENABLE_TOOLTIP_0_10_2");
    // This has to be stored before the screen is built, because the panel compares it while
    // drawing.
    store()->setStringForKey(key.c_str(), "9001_601");
    showDecks();
    openEditor(0, 10, DECK_INVEN_KIND_CARD);
    engine::Node* holder = panel->getControl("<layer>Epuipitem3");
    EXPECT_EQ(holder->getChildByTag(cDeckInfoLayer::kTooltipTag), nullptr) << "already shown for this card and item";

    // The server puts another item there: the tooltip shows, and goes after 5 s.
    d.OwnedSkillUID[2] = 602;
    // The update carries the whole deck record, and the open editor redraws from it during
    // delivery.
    deliver(netid::SC_UPDATE_DECK, Body().put(d));
    auto* tip = dynamic_cast<CCZqResizablePopupEx*>(holder->getChildByTag(cDeckInfoLayer::kTooltipTag));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(text(tip, "<text>body"), "slot 3 opens at grade 3");
    EXPECT_EQ(store()->getStringForKey(key.c_str()), "9001_602");
    // At 30 frames a second this is 4 s, when the tooltip must still stand. The next 2 s pass its
    // limit of 5 s.
    for (int i = 0; i < 4 * 30; ++i) frame();
    EXPECT_NE(holder->getChildByTag(cDeckInfoLayer::kTooltipTag), nullptr);
    for (int i = 0; i < 2 * 30; ++i) frame();
    EXPECT_EQ(holder->getChildByTag(cDeckInfoLayer::kTooltipTag), nullptr);

    // The stored value keeps it hidden on a redraw; an emptied slot resets it.
    store()->setStringForKey(key.c_str(), "9001_602");
    editor->refreshDeck();
    EXPECT_EQ(holder->getChildByTag(cDeckInfoLayer::kTooltipTag), nullptr);
    d.OwnedSkillUID[2] = 0;
    deliver(netid::SC_UPDATE_DECK, Body().put(d));
    EXPECT_EQ(store()->getStringForKey(key.c_str()), "");
}

// The panel adds the card's own value, its jewels and the buffs that apply, and shows the dice's
// share as a number of its own beside the total.
TEST_F(DeckEditor, AbilityTotalsAddJewelsAndAFlaggedBuffWithTheDiceBeside) {
    putCardAbilities(4, {{0, 99}, {11, 10}, {2, 7}});
    // Value 99 at index 0 is a trap. For a grade-4 card the first kind reads index 11, so a 99 in
    // the total would mean that the wrong index was used.
    cRondelItem* card = addCard(9001, kCardItem, 4);
    // The uid 55 ties this card to the item buff added below, which in turn names buff 3 of the
    // table.
    card->setEventBuffUID(55);
    stRONDEL_ITEM diceRecord = datatest::zeroed<stRONDEL_ITEM>();
    diceRecord.OwnedItemUID = 9002;
    diceRecord.ItemInfoUID = kDiceItem;
    diceRecord.shUseDay = diceRecord.shUseNum = -1;
    inv->AddItem(&diceRecord, false);
    std::vector<JEWEL_INFO> jewels;
    // The middle jewel adds nothing, so the sum also covers a filled socket without a value.
    const int jewelValues[3] = {3, 0, 2};
    for (int i = 0; i < 3; ++i) {
        JEWEL_INFO j = datatest::zeroed<JEWEL_INFO>();
        j.GroupID = 1;
        j.JewelID = kJewels + i;
        j.ability[11] = jewelValues[i];
        jewels.push_back(j);
    }
    root.putRecords("Data/JewelInfo.dat", jewels);
    ASSERT_TRUE(items->LoadJewelInfo("Data/JewelInfo.dat"));
    stRONDEL_ITEM_SOCKET bind{};
    bind.OwnedItemUID = 9001;
    // A socket names its jewel by group and id, the same pair that the jewel rows above were
    // given.
    for (int i = 0; i < 3; ++i) bind.Socket[i] = {1, kJewels + i};
    cJewelManager::sharedClass()->AddJewelBindItem(&bind);
    BUFF_ABILITY_INFO buff = datatest::zeroed<BUFF_ABILITY_INFO>();
    buff.index = 3;
    // A zeroed entry would carry 0, the mark of the entry that does apply below. Each one is set
    // to -1 first, so that the buff leaves those abilities alone.
    for (auto& a : buff.ability) a = {-1, 0};
    buff.ability[11] = {0, 5};
    buff.ability[2] = {3, 40};  // from level 3: not applied to a level-1 card
    root.putRecords("Data/BuffAbilityIndex.dat", std::vector<BUFF_ABILITY_INFO>{buff});
    ASSERT_TRUE(items->LoadBuffAbilityIndexList("Data/BuffAbilityIndex.dat"));
    _ITEM_BUFF_INFO itemBuff{};
    itemBuff.EventBuffUID = 55;
    itemBuff.StockUID = kCardItem;
    itemBuff.BuffUID = 3;
    itemBuff.ApplyLevel = 3;
    itemBuff.DurationDate = -1;
    cItemBuffManager::sharedClass()->AddItemBuffInfo(&itemBuff);
    DICE_ENCHANT_INFO enchant = datatest::zeroed<DICE_ENCHANT_INFO>();
    enchant.itemInfoUID = kDiceItem;
    enchant.abilityFileIndex = 7;
    std::vector<DICE_ABILITY_ALL> diceRows;
    // All ten levels give the same 4, so the result does not depend on the level of the dice.
    for (int level = 1; level <= 10; ++level) {
        DICE_ABILITY_ALL r = datatest::zeroed<DICE_ABILITY_ALL>();
        r.ablity_Group = 7;
        r.ablity_level = level;
        r.ability[11] = 4;
        diceRows.push_back(r);
    }
    root.putRecords("Data/DiceEnchantInfo.dat", std::vector<DICE_ENCHANT_INFO>{enchant});
    root.putRecords("Data/DiceAbility_all.dat", diceRows);
    ASSERT_TRUE(items->LoadDiceEnchantInfo("Data/DiceEnchantInfo.dat", "Data/DiceAbility_all.dat"));
    addDecks({deck(0, 10, 9001, 9002)});
    // The kind to show is read from the player's settings, so it is set before the panel is built.
    store()->setIntegerForKey("SELECT_ABILITY_KIND_SINGLE_DECK", 0);
    showDecks();
    openEditor(0, 10, DECK_INVEN_KIND_CARD);

    // Ability 0 of a grade-4 card is ability 11: card 10 + jewels 3, 0, 2 + buff 5; the dice beside.
    EXPECT_EQ(text(panel, "<_text>abilityInfo2"), "kind eleven");
    EXPECT_EQ(text(panel, "<_text>abilityInfo2_num1"), "20");
    EXPECT_EQ(text(panel, "<_text>abilityInfo2_num2"), "+4");
    EXPECT_TRUE(shown(panel, "<btn>dice_bg"));

    ASSERT_TRUE(panel->sendCommand("<btn>abilityInfo_down"));
    auto* popup = dynamic_cast<CCZqUILayer*>(panel->getControl("<layer>abilityInfo")->getChildByTag(cDeckInfoLayer::kAbilityPopupTag));
    ASSERT_NE(popup, nullptr);
    // The popup's rows count from 1: info1 is kind 0 and info3 is kind 2. For kind 0 the popup
    // names the class, while the panel names the ability behind it.
    EXPECT_EQ(text(popup, "<_text>info1"), "S class");
    EXPECT_EQ(text(popup, "<_text>info1_num1"), "20");
    EXPECT_EQ(text(popup, "<_text>info3_num1"), "7") << "a buff value whose flag is not set is not added";
    // The dice gives nothing to this ability, and a share of zero is drawn as a dash.
    EXPECT_EQ(text(popup, "<_text>info3_num2"), "-");
    EXPECT_EQ(text(popup, "<_text>info6_num1"), "-") << "a total below 1";
    EXPECT_TRUE(shown(popup, "<scene>check1"));
    EXPECT_FALSE(shown(popup, "<scene>check3"));
    EXPECT_TRUE(shown(panel, "<btn>abilityInfo_up"));

    // Choosing a kind stores it for single decks and collapses the popup.
    ASSERT_TRUE(popup->sendCommand("<btn>info3"));
    // The third button is stored as 2, because the setting counts the kinds from 0.
    EXPECT_EQ(store()->getIntegerForKey("SELECT_ABILITY_KIND_SINGLE_DECK", -1), 2);
    EXPECT_EQ(panel->getControl("<layer>abilityInfo")->getChildByTag(cDeckInfoLayer::kAbilityPopupTag), nullptr);
    EXPECT_EQ(text(panel, "<_text>abilityInfo2"), "kind two");
    EXPECT_EQ(text(panel, "<_text>abilityInfo2_num1"), "7");
    EXPECT_TRUE(shown(panel, "<btn>abilityInfo_down"));

    // A kind above 12 shows its own name and no values.
    store()->setIntegerForKey("SELECT_ABILITY_KIND_SINGLE_DECK", 13);
    // The redraw reads the stored kind again, so a value changed from outside takes effect here.
    editor->refreshDeck();
    EXPECT_EQ(text(panel, "<_text>abilityInfo2"), "v66_1035");
    EXPECT_FALSE(shown(panel, "<_text>abilityInfo2_num1"));
}

// Uses the real layout of the app, so that a control renamed there is noticed although the fixture
// has a layout of its own.
TEST_F(DeckEditor, TheAppsEditorLayoutTitlesASingleDeckWithItsName) {
    // The app's own deck layouts in place of the fixture's.
    std::ifstream in(testsupport::sourcePath("/app/content/spr/lobby_dual_control.zqspr"), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // A file that cannot be opened leaves the buffer empty, which would otherwise show up as a
    // puzzling failure in the layout.
    ASSERT_FALSE(bytes.str().empty());
    root.put("spr/lobby_dual_control.zqspr", bytes.str());
    addDecks({deck(0, 10), deck(0, 20)});
    // The name is written straight into the inventory's record. Deck 20 keeps none and so gets the
    // title for unnamed decks.
    std::strcpy(inv->getDeckInfo(0, 10)->GetDeckInfo()->DeckName, "Solo");
    showDecks();
    const struct {
        int number;
        const char* title;
    } cases[] = {{10, "deck Solo"}, {20, "unnamed"}};
    // Each round ends by going back to the view before the editor, so the next deck is opened from
    // the list again.
    for (const auto& c : cases) {
        openEditor(0, c.number, DECK_INVEN_KIND_CARD);
        // An ASSERT that fails in openEditor does not stop this test, so the pointer is checked
        // again before it is used.
        ASSERT_NE(editor, nullptr) << c.number;
        auto* title = dynamic_cast<CCZqUILayer*>(editor->getControl("<layer>back_name")->getChildByTag(1));
        ASSERT_NE(title, nullptr) << c.number;
        EXPECT_EQ(title->getMultiSceneName(), "back_list_edit_single");
        EXPECT_EQ(text(title, "<_text>deckname"), c.title) << c.number;
        decks->processDeckMessage(DECK_MESSAGE_GO_TO_PREV_VIEW_MODE, nullptr);
        frame();
    }
}

// Changing the half keeps the editor and its inventory with the chosen list, and replaces the
// panel, whose layout differs between the two halves.
TEST_F(DeckEditor, TheEditorShowsTheRightHalfsPanelAndChangeSlotKeepsTheInventoryKind) {
    addDecks({deck(1, 21), deck(1, 22)});
    std::strcpy(inv->getDeckInfo(1, 21)->GetDeckInfo()->DeckName, "Pair");
    std::strcpy(inv->getDeckInfo(1, 22)->GetDeckInfo()->DeckName, "Second");
    std::strcpy(me()->NickName, "Me");
    showDecks(EDECK_DUAL);
    openEditor(1, 21, DECK_INVEN_KIND_DICE);
    auto* title = dynamic_cast<CCZqUILayer*>(editor->getControl("<layer>back_name")->getChildByTag(1));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getMultiSceneName(), "back_list_edit_dual");
    EXPECT_EQ(text(title, "<_text>deckname"), "deck Pair");
    EXPECT_EQ(panel->getMultiSceneName(), "deckInfo");
    // The left half shows the player's own nickname here. The right half has a second name field,
    // which shows the name of deck 22.
    EXPECT_EQ(text(panel, "<_text>nick"), "Me");
    EXPECT_FALSE(shown(panel, "<_text>nick2"));
    EXPECT_EQ(inven->getInvenKind(), DECK_INVEN_KIND_DICE);

    auto* frameLayer = dynamic_cast<CCZqUILayer*>(panel->getControl("<layer>frame")->getChildByTag(4));
    ASSERT_NE(frameLayer, nullptr);
    EXPECT_EQ(frameLayer->getMultiSceneName(), "dual_deck_frame_1");
    // Within the editor the frame offers the change to the other half. In the dual view below it
    // offers the edit button instead.
    EXPECT_TRUE(shown(frameLayer, "<btn>changeSlot"));
    EXPECT_FALSE(shown(frameLayer, "<btn>edit"));
    ASSERT_TRUE(frameLayer->sendCommand("<btn>changeSlot"));
    frame();
    ASSERT_EQ(dynamic_cast<DeckEditLayer*>(decks->getMainUILayer()), editor) << "the same slot keeps the editor";
    EXPECT_EQ(editor->getDeckNum(), 22);
    // The change has put in a new panel, so the old pointer must not be used any more. The
    // inventory is still the same object.
    panel = editor->getDeckInfoLayer();
    EXPECT_EQ(panel->getMultiSceneName(), "deckInfo_dual2");
    EXPECT_EQ(editor->getDeckInvenLayer(), inven);
    EXPECT_EQ(inven->getInvenKind(), DECK_INVEN_KIND_DICE);
    EXPECT_EQ(inven->getDeckNum(), 22);
    EXPECT_FALSE(shown(panel, "<_text>nick"));
    EXPECT_EQ(text(panel, "<_text>nick2"), "Second");
    EXPECT_TRUE(shown(panel, "<_scene>nick_change"));
    ASSERT_NE(panel->getControl("<layer>frame_effect")->getChildByTag(5), nullptr) << "the changed half's frame effect";

    // The tabs: a tab outside 0-2 shows the cards with all three buttons enabled.
    for (int tab : {3, -1}) {
        // Both sides of the valid range are tried: 3 lies just above the last tab and -1 just
        // below the first.
        inven->updateInvenKind(1, 22, tab);
        EXPECT_EQ(inven->getInvenKind(), DECK_INVEN_KIND_CARD);
        for (const char* button : {"<btn>card", "<btn>Luckyitem", "<btn>dice"})
            EXPECT_TRUE(inven->getControlAsCCZqMenuItemSprite(button)->isEnabled()) << button;
        EXPECT_TRUE(inven->getInvenListUI(DECK_INVEN_KIND_CARD)->isVisible());
        EXPECT_FALSE(inven->getInvenListUI(DECK_INVEN_KIND_DICE)->isVisible());
    }
    ASSERT_TRUE(inven->sendCommand("<btn>Luckyitem"));
    // A valid choice disables the button of its own tab, which is what the fallback above does not
    // do.
    EXPECT_FALSE(inven->getControlAsCCZqMenuItemSprite("<btn>Luckyitem")->isEnabled());
    EXPECT_TRUE(inven->getControlAsCCZqMenuItemSprite("<btn>card")->isEnabled());
    EXPECT_NE(inven->getInvenListUI(DECK_INVEN_KIND_LUCKYITEM), nullptr) << "made on first choice";
}

TEST_F(DeckEditor, TheDualViewShowsBothHalvesAndItsDiceEnchantOpensTheEditorOnTheDiceList) {
    stRONDEL_ITEM diceRecord = datatest::zeroed<stRONDEL_ITEM>();
    diceRecord.OwnedItemUID = 9002;
    diceRecord.ItemInfoUID = kDiceItem;
    diceRecord.shUseDay = diceRecord.shUseNum = -1;
    inv->AddItem(&diceRecord, false);
    // The dice belongs to the right half, deck 12, so the editor has to open on the second deck of
    // the pair.
    addDecks({deck(1, 11), deck(1, 12, 0, 9002)});
    std::strcpy(inv->getDeckInfo(1, 11)->GetDeckInfo()->DeckName, "Pair");
    showDecks(EDECK_DUAL);
    // Mode 1 is the dual view, and the pair is named by the number of its left half.
    DeckViewModeInfo dual(1, 1, 11, 0, false);
    decks->processDeckMessage(DECK_MESSAGE_CHANGE_VIEW_MODE, &dual);
    frame();
    auto* view = dynamic_cast<DualDeckViewLayer*>(decks->getMainUILayer());
    ASSERT_NE(view, nullptr);
    auto* title = dynamic_cast<CCZqUILayer*>(view->getControl("<layer>back_name")->getChildByTag(1));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(text(title, "<_text>deckname"), "deck Pair");
    // The halves are asked for by 1 and 2, not from 0.
    cDeckInfoLayer* left = view->getDeckInfoLayer(1);
    cDeckInfoLayer* right = view->getDeckInfoLayer(2);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left->getMultiSceneName(), "deckInfo");
    EXPECT_EQ(right->getMultiSceneName(), "deckInfo_dual2");
    EXPECT_EQ(right->getDeckNum(), 12);
    auto* frameLayer = dynamic_cast<CCZqUILayer*>(right->getControl("<layer>frame")->getChildByTag(4));
    ASSERT_NE(frameLayer, nullptr);
    EXPECT_EQ(frameLayer->getMultiSceneName(), "dual_deck_frame_2");
    EXPECT_TRUE(shown(frameLayer, "<btn>edit"));
    EXPECT_FALSE(shown(frameLayer, "<btn>changeSlot"));

    // The dice popup's enchant: the editor of that half on the dice list, then its enchant popup.
    DeckMessageParam_EnchantDice enchant(1, 12, kDiceItem);
    // One message causes two steps: the view changes to the editor of deck 12, then the inventory
    // opens the enchant popup there. The message names the dice by its item id, not by its owned
    // uid.
    decks->processDeckMessage(DECK_MESSAGE_ENCHANT_DICE, &enchant);
    frame();
    editor = dynamic_cast<DeckEditLayer*>(decks->getMainUILayer());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->getDeckNum(), 12);
    EXPECT_EQ(editor->getInvenKind(), DECK_INVEN_KIND_DICE);
    auto* popup = dynamic_cast<cDeckInvenEnchantDicePopup*>(editor->getDeckInvenLayer()->GetCurrentEquipPopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getDiceItemID(), kDiceItem);

    // The inventory's close goes back to the dual view.
    ASSERT_TRUE(editor->getDeckInvenLayer()->sendCommand("<btn>close"));
    frame();
    // The editor returns to the view it was opened from, which here is the pair and not the deck
    // list.
    EXPECT_NE(dynamic_cast<DualDeckViewLayer*>(decks->getMainUILayer()), nullptr);
}

// Each list has its own numbers for the sort types, so the same button means different types in
// different lists. A repeated press turns the order round.
TEST_F(DeckEditor, SortClicksFollowEachListsTableAndAreStored) {
    addDecks({deck(0, 10)});
    showDecks();
    openEditor(0, 10, DECK_INVEN_KIND_CARD);
    struct Case {
        int kind;
        const char* button;
        std::vector<int> types;  // the sort type after each press
    };
    // For example, the button latest gives 2 and then 3 in the card list, but 6 and then 5 for
    // lucky items and 0 and then 1 for dice. The third press has to return to the first type.
    const Case cases[] = {
        {DECK_INVEN_KIND_CARD, "<btn>latest", {2, 3, 2}},      {DECK_INVEN_KIND_CARD, "<btn>level", {4, 5, 4}},
        {DECK_INVEN_KIND_CARD, "<btn>grade2", {0, 1, 0}},      {DECK_INVEN_KIND_LUCKYITEM, "<btn>latest", {6, 5, 6}},
        {DECK_INVEN_KIND_LUCKYITEM, "<btn>level", {4, 3, 4}},  {DECK_INVEN_KIND_LUCKYITEM, "<btn>grade2", {2, 1, 2}},
        {DECK_INVEN_KIND_DICE, "<btn>exist", {2, 3, 2}},       {DECK_INVEN_KIND_DICE, "<btn>latest", {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " of list " + std::to_string(c.kind));
        // The list is changed before its sort popup is opened, because the popup works on the list
        // that is showing.
        inven->updateInvenKind(0, 10, c.kind);
        ASSERT_TRUE(inven->sendCommand("<btn>sort"));
        auto* popup = dynamic_cast<cDeckInvenSortPopup*>(popups()->getInstantPopupByTag(cDeckInvenListUI::kSortPopupTag));
        ASSERT_NE(popup, nullptr);
        for (int expected : c.types) {
            ASSERT_TRUE(popup->sendCommand(c.button));
            EXPECT_EQ(inven->getInvenListUI(c.kind)->getSortType(), expected);
            // The type is stored under a key that ends in the list's kind, so the lists do not
            // overwrite each other's order.
            EXPECT_EQ(store()->getIntegerForKey(("DECK_INVEN_LIST_SORT_TYPE_KEY_" + std::to_string(c.kind)).c_str(), -1), expected);
        }
        ASSERT_TRUE(popup->sendCommand("<btn>close"));
        EXPECT_EQ(popups()->getInstantPopupByTag(cDeckInvenListUI::kSortPopupTag), nullptr);
    }

    // The grade filter steps 6, 5 ... 0 and back to 6; the dice's grade is always 0.
    inven->updateInvenKind(0, 10, DECK_INVEN_KIND_CARD);
    ASSERT_TRUE(inven->sendCommand("<btn>sort"));
    auto* cards = dynamic_cast<cDeckInvenSortPopup*>(popups()->getInstantPopupByTag(cDeckInvenListUI::kSortPopupTag));
    ASSERT_NE(cards, nullptr);
    // Each step is kept in the player's settings.
    std::vector<int> grades;
    // Seven presses go once round: 5 down to 0, and then 6 again.
    for (int i = 0; i < 7; ++i) {
        cards->sendCommand("<btn>grade1");
        grades.push_back(store()->getIntegerForKey("DECK_INVEN_LIST_SORT_GRADE_KEY_0", -1));
    }
    EXPECT_EQ(grades, (std::vector<int>{5, 4, 3, 2, 1, 0, 6}));
    // Values outside 0 to 6 lead to 6 instead of being counted down; 9 would otherwise become 8.
    for (int stored : {7, 9, -3}) EXPECT_EQ(cards->clickSortGrade(stored), 6) << stored;
    inven->updateInvenKind(0, 10, DECK_INVEN_KIND_DICE);
    ASSERT_TRUE(inven->sendCommand("<btn>sort"));
    auto* dice = dynamic_cast<cDeckInvenSortPopup*>(popups()->getInstantPopupByTag(cDeckInvenListUI::kSortPopupTag));
    ASSERT_NE(dice, nullptr);
    dice->sendCommand("<btn>grade1");
    EXPECT_EQ(store()->getIntegerForKey(
                  ("DECK_INVEN_LIST_SORT_GRADE_KEY_" + std::to_string(DECK_INVEN_KIND_DICE)).c_str(), -1),
              0);
}

// In a pair a card or dice can sit in either half. The editor dims what the other half holds, and
// a touch on it acts on that half, not on the one being edited.
TEST_F(DeckEditor, InADualDeckTheOtherHalfsItemsAreDimmedAndTouchesGoToTheHoldingHalf) {
    putCardAbilities(2, {});
    addCard(9001, kCardItem, 2);
    addCard(9003, kCardItem, 2);
    addCard(9004, kCardItem + 1, 2);
    stRONDEL_ITEM diceRecord = datatest::zeroed<stRONDEL_ITEM>();
    diceRecord.OwnedItemUID = 9002;
    diceRecord.ItemInfoUID = kDiceItem;
    diceRecord.shUseDay = diceRecord.shUseNum = -1;
    inv->AddItem(&diceRecord, false);
    // Deck 11 holds card 9001 and the dice, deck 12 holds card 9003, and 9004 is free, so each
    // case of the card list is covered.
    addDecks({deck(1, 11, 9001, 9002), deck(1, 12, 9003)});
    showDecks(EDECK_DUAL);
    openEditor(1, 12, DECK_INVEN_KIND_CARD);
    auto* cards = dynamic_cast<cDeckInvenCardListLayer*>(inven->getInvenListUI(DECK_INVEN_KIND_CARD));
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(cards->getCellCount(), 3);
    EXPECT_TRUE(cards->checkDeemed(9001)) << "held by the other half";
    EXPECT_FALSE(cards->checkDeemed(9003));
    EXPECT_FALSE(cards->checkDeemed(9004));

    // A card of either half opens the unequip box for its half; a free card the equip popup.
    struct Touch {
        int64_t uid;
        Equip request;
    };
    // The editor shows deck 12, yet removing 9001 has to name deck 11. The request is position 1
    // with uid 0 in both cases.
    for (const Touch& t : {Touch{9001, {1, 11, 1, 0}}, Touch{9003, {1, 12, 1, 0}}}) {
        inven->ClickCard(t.uid);
        auto* box = dynamic_cast<DeckUnEqiupItemPopup*>(popups()->getInstantPopupByTag(cDeckInvenLayer::kUnequipPopupTag));
        ASSERT_NE(box, nullptr) << t.uid;
        box->sendCommand("<btn>yesBtn");
        ASSERT_FALSE(equips().empty());
        EXPECT_EQ(equips().back(), t.request);
    }
    inven->ClickCard(9004);
    auto* equip = dynamic_cast<cDeckInvenCardEquipPopup*>(inven->GetCurrentEquipPopup());
    ASSERT_NE(equip, nullptr);
    ASSERT_TRUE(equip->sendCommand("<btn>Epuipitem"));
    // The free card goes to the half being edited, deck 12.
    EXPECT_EQ(equips().back(), (Equip{1, 12, 1, 9004}));

    // The dice: held by the other half, the box; by this half, the enchant-only popup.
    inven->updateInvenKind(1, 12, DECK_INVEN_KIND_DICE);
    auto* diceList = dynamic_cast<cDeckInvenDiceListLayer*>(inven->getInvenListUI(DECK_INVEN_KIND_DICE));
    ASSERT_NE(diceList, nullptr);
    EXPECT_EQ(diceList->getCellCount(), 2) << "the owned dice and one on sale";
    EXPECT_TRUE(diceList->checkDeemed(kDiceItem));
    engine::Node* touched = engine::Node::create();
    // The node is used again after frame(), so it is retained until the test ends. Without that it
    // could be released together with the frame.
    touched->retain();
    testsupport::AtScopeEnd releaseTouched([touched] { touched->release(); });
    touched->setUserValue(kDiceItem);
    inven->OnCommandDiceList(touched, const_cast<char*>("<btn>dice_back"));
    EXPECT_NE(dynamic_cast<DeckUnEqiupItemPopup*>(popups()->getInstantPopupByTag(cDeckInvenLayer::kUnequipPopupTag)), nullptr);
    EXPECT_EQ(inven->GetCurrentEquipPopup(), nullptr);
    // The box was not answered, so it is removed by hand before the next touches.
    popups()->removeInstantPopupByTag(cDeckInvenLayer::kUnequipPopupTag);

    // Changing to the left half keeps the same inventory object. The dice now belongs to the
    // edited half, and so it is no longer dimmed.
    DeckViewModeInfo left(2, 1, 11, DECK_INVEN_KIND_DICE, false);
    decks->processDeckMessage(DECK_MESSAGE_CHANGE_VIEW_MODE, &left);
    frame();
    EXPECT_FALSE(dynamic_cast<cDeckInvenDiceListLayer*>(inven->getInvenListUI(DECK_INVEN_KIND_DICE))->checkDeemed(kDiceItem));
    inven->OnCommandDiceList(touched, const_cast<char*>("<btn>dice_back"));
    EXPECT_NE(dynamic_cast<cDeckInvenEnchantDicePopup*>(inven->GetCurrentEquipPopup()), nullptr);
    // The user value is now the dice that is on sale but not owned, and the same touch leads to
    // buying it.
    touched->setUserValue(kDiceItem + 1);
    inven->OnCommandDiceList(touched, const_cast<char*>("<btn>dice_back"));
    EXPECT_NE(dynamic_cast<cDeckInvenBuyDicePopup*>(inven->GetCurrentEquipPopup()), nullptr) << "a dice not owned";
    DeckMessageParam cancel(1, 11);
    decks->processDeckMessage(DECK_MESSAGE_CANCEL_EQUIP, &cancel);
    EXPECT_EQ(inven->GetCurrentEquipPopup(), nullptr);
}

// The guide reaches the deck screen by messages whose parameter also carries the answer back:
// value for a count, done for a click. A click counts only on the item that the list has chosen
// for the tutorial.
TEST_F(DeckEditor, TheGuideScriptsCountClickAndEquipThroughTheBus) {
    const int64_t first = editDeckOfTwoCards();
    ASSERT_GT(first, 0);

    // The value starts at -1, so the 0 read afterwards shows that the message was answered.
    DeckMessageParam_Value count(0, 10, -1);
    decks->processDeckMessage(DECK_MESSAGE_GET_SKILL_ITEM_COUNT, &count);
    EXPECT_EQ(count.value, 0) << "no lucky-item list yet";

    // The other of the two cards is tried first. It must neither be reported as done nor open a
    // popup.
    DeckMessageParam_TutorialClickItem other(0, 10, DECK_INVEN_KIND_CARD, first == 9001 ? 9002 : 9001);
    decks->processDeckMessage(DECK_MESSAGE_TUTORIAL_CLICK_ITEM, &other);
    EXPECT_FALSE(other.done);
    EXPECT_EQ(inven->GetCurrentEquipPopup(), nullptr);
    DeckMessageParam_TutorialClickItem click(0, 10, DECK_INVEN_KIND_CARD, first);
    decks->processDeckMessage(DECK_MESSAGE_TUTORIAL_CLICK_ITEM, &click);
    EXPECT_TRUE(click.done);
    ASSERT_NE(dynamic_cast<cDeckInvenCardEquipPopup*>(inven->GetCurrentEquipPopup()), nullptr);
    DeckMessageParam_Value equip(0, 10, 0);
    decks->processDeckMessage(DECK_MESSAGE_TUTORIAL_EQUIP, &equip);
    // The equip message presses the open popup's button, so the request is the one a player would
    // cause: position 1 with the tutorial card.
    EXPECT_EQ(equips(), (std::vector<Equip>{{0, 10, 1, first}}));
}

TEST_F(DeckEditor, TheGuideLibraryCountsClicksAndEquipsWithThePressedItem) {
    const int64_t first = editDeckOfTwoCards();
    ASSERT_GT(first, 0);
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    // Adds the Vk functions to this state, so it has to come before any script is run.
    LuaOpenScriptLib(L);
    // When a script fails, its message is on top of the stack. It is read before the stack is
    // cleared for the next call.
    auto run = [&](const char* code) {
        const int failed = luaL_dostring(L, code);
        EXPECT_EQ(failed, 0) << (failed ? lua_tostring(L, -1) : "");
        lua_settop(L, 0);
    };
    auto number = [&](const char* name) {
        lua_getglobal(L, name);
        const double v = lua_tonumber(L, -1);
        lua_settop(L, 0);
        return v;
    };
    engine::Node* pressed = engine::Node::create();
    // As a child of the deck screen the node stays alive through all the calls below.
    decks->addChild(pressed);
    pressed->setUserValue(first == 9001 ? 9002 : 9001);
    // The script manager keeps the pressed control. The library functions read its user value when
    // they run, so changing the value below is enough and no second OnCommand is needed.
    CScriptMgr::sharedClass()->OnCommand(pressed, "", 0);
    run("n = Vk.DUAL_DECK_GET_LUCKYITEM_COUNT() other = Vk.DUAL_DECK_CLICK_ITEM(0)");
    EXPECT_EQ(number("n"), 0);
    EXPECT_EQ(number("other"), 0);
    EXPECT_EQ(inven->GetCurrentEquipPopup(), nullptr);
    pressed->setUserValue(first);
    run("hit = Vk.DUAL_DECK_CLICK_ITEM(0)");  // the card list
    EXPECT_EQ(number("hit"), 1);
    ASSERT_NE(dynamic_cast<cDeckInvenCardEquipPopup*>(inven->GetCurrentEquipPopup()), nullptr);
    pressed->setUserValue(0);  // the slot the pressed control names
    run("Vk.DUAL_DECK_EQUIP()");
    EXPECT_EQ(equips(), (std::vector<Equip>{{0, 10, 1, first}}));
    // The default-set box answers to the deck screen's skip.
    run("Vk.DUAL_DECK_DEFAULT_SET_POPUP()");
    cMessageBox* box = nullptr;
    // The box is added to the deck screen itself and not to the popup manager, so it is looked for
    // among the children.
    for (engine::Node* child : decks->getChildren())
        if (auto* b = dynamic_cast<cMessageBox*>(child)) box = b;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getType(), 23);
    pressed->removeFromParentAndCleanup(true);
    lua_close(L);
}

// ---- the rows ----

class DeckRows : public DeckEditor {
protected:
    // Supplies two cards, two dice of different items and two lucky items of different type
    // groups, which is just enough to fill both halves of a pair without sharing. Card 9102 has
    // grade 1 and opens fewer slots than 9101.
    void ownItems() {
        putCardAbilities(3, {});
        addCard(9101, kCardItem, 3);
        addCard(9102, kCardItem, 1);
        for (int64_t uid : {int64_t{9201}, int64_t{9202}}) {
            stRONDEL_ITEM dice = datatest::zeroed<stRONDEL_ITEM>();
            dice.OwnedItemUID = uid;
            dice.ItemInfoUID = uid == 9201 ? kDiceItem : kDiceItem + 1;
            dice.shUseDay = dice.shUseNum = -1;
            inv->AddItem(&dice, false);
        }
        addLucky(611, kPlain);
        addLucky(612, kOtherGroup);
    }
    // Gives null when no box is showing or when the popup under this tag is of another type.
    cMessageBox* box() const { return dynamic_cast<cMessageBox*>(popups()->getInstantPopupByTag(cDeckScene::kMessageBoxTag)); }
};

TEST_F(DeckRows, AnIncompleteSingleDeckAsksAndOpensTheEditorAtTheMissingPart) {
    ownItems();
    addDecks({deck(0, 10, 9101), deck(0, 20)});
    showDecks();
    cDeckRowLayer* withCard = listLayer()->getRow(0);
    ASSERT_NE(withCard, nullptr);
    // An incomplete deck shows the variants of its buttons that end in _d. They can still be
    // pressed, but they ask first.
    EXPECT_TRUE(shown(withCard, "<btn>selet_d"));
    EXPECT_FALSE(shown(withCard, "<btn>selet"));
    EXPECT_TRUE(shown(withCard, "<btn>dual_export_d"));
    EXPECT_FALSE(shown(withCard, "<btn>dual_export"));
    EXPECT_NE(withCard->getControl("<layer>card")->getChildByTag(0), nullptr) << "the card face";
    EXPECT_TRUE(shown(withCard, "<btn>no_dice"));

    struct Case {
        int row;
        const char* button;
        const char* body;
        int kind;
    };
    // Row 0 has a card and lacks the dice, so both buttons lead to the dice list. Row 1 lacks both
    // parts: there the select button leads to the cards, the copy button to the dice.
    const Case cases[] = {{0, "<btn>selet_d", "finish the deck first", DECK_INVEN_KIND_DICE},
                          {0, "<btn>dual_export_d", "finish it to copy", DECK_INVEN_KIND_DICE},
                          {1, "<btn>selet_d", "finish the deck first", DECK_INVEN_KIND_CARD},
                          {1, "<btn>dual_export_d", "finish it to copy", DECK_INVEN_KIND_DICE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " of row " + std::to_string(c.row));
        // Each case ends in the editor, so the list is shown anew before the next row is pressed.
        showDecks();
        ASSERT_TRUE(listLayer()->getRow(c.row)->sendCommand(c.button));
        ASSERT_NE(box(), nullptr);
        EXPECT_EQ(box()->getBodyText(), c.body);
        box()->sendCommand("<btn>yesBtn");
        frame();
        auto* edit = dynamic_cast<DeckEditLayer*>(decks->getMainUILayer());
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->getDeckNum(), c.row == 0 ? 10 : 20);
        EXPECT_EQ(edit->getInvenKind(), c.kind);
    }
    EXPECT_TRUE(sent({6170}).empty());
}

// A recommendation fills both halves in one request, and no card, dice or lucky item may be used
// twice. With nothing in the deck to replace, it goes out without a preview.
TEST_F(DeckRows, TheDualRecommendationKeepsTheHalvesApartAndAnEmptyDeckIsEquippedAtOnce) {
    ownItems();
    addDecks({deck(1, 11), deck(1, 12)});
    showDecks(EDECK_DUAL);
    cDeckRowLayer* row = listLayer()->getRow(0);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->sendCommand("<btn>recom_equip"));
    std::vector<Sent> recommended = sent({6172});
    ASSERT_EQ(recommended.size(), 1u);
    const std::vector<char>& body = recommended[0].body;
    ASSERT_GE(body.size(), 2u);
    uint16_t count = 0;
    // The body is a 16-bit count followed by that many whole deck records, the left half first.
    std::memcpy(&count, body.data(), 2);
    ASSERT_EQ(count, 2u);
    ASSERT_EQ(body.size(), 2u + 2 * sizeof(stDECK_INFO));
    stDECK_INFO left, right;
    std::memcpy(&left, body.data() + 2, sizeof(left));
    std::memcpy(&right, body.data() + 2 + sizeof(left), sizeof(right));
    EXPECT_EQ(val(left.DeckNum), 11);
    EXPECT_EQ(val(right.DeckNum), 12);
    EXPECT_GT(val(left.OwnedCardUID), 0);
    EXPECT_NE(val(right.OwnedCardUID), val(left.OwnedCardUID));
    EXPECT_NE(val(right.OwnedDiceUID), val(left.OwnedDiceUID));
    // Empty slots of the left half are passed over, because a 0 on both sides is not a shared
    // item.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4 && val(left.OwnedSkillUID[i]) > 0; ++j) EXPECT_NE(val(right.OwnedSkillUID[j]), val(left.OwnedSkillUID[i]));
    EXPECT_EQ(row->getUIMode(), DECK_ROW_NORMAL) << "no preview for an empty deck";
}

// The deck already holds a card that the recommendation would replace, so the row shows the result
// and waits. The request leaves only with the yes of the question.
TEST_F(DeckRows, ARecommendationForAFilledDeckIsPreviewedBeforeItIsEquipped) {
    ownItems();
    addDecks({deck(0, 10, 9102)});
    showDecks();
    cDeckRowLayer* row = listLayer()->getRow(0);
    ASSERT_TRUE(row->sendCommand("<btn>recom_equip"));
    EXPECT_TRUE(sent({6172}).empty());
    EXPECT_EQ(row->getUIMode(), DECK_ROW_PREVIEW);
    auto* ask = dynamic_cast<CCZqUILayer*>(row->getControl("<layer>ask_recomm")->getChildByTag(2));
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->getMultiSceneName(), "single_pop_recom_equip");
    EXPECT_FALSE(shown(row, "<btn>dual_export"));
    EXPECT_FALSE(row->getControlAsCCZqMenuItemSprite("<btn>dual_export_d")->isEnabled());
    ASSERT_TRUE(ask->sendCommand("<btn>yes_ask_recomm"));
    std::vector<Sent> recommended = sent({6172});
    ASSERT_EQ(recommended.size(), 1u);
    // A single deck sends one record after the count, where a pair sends two.
    EXPECT_EQ(recommended[0].body.size(), 2u + sizeof(stDECK_INFO));
    EXPECT_EQ(row->getUIMode(), DECK_ROW_NORMAL);
}

TEST_F(DeckRows, InfoPopupsStandBesideTheAnchorOrOnTheOtherSideNearTheWindowsEdge) {
    ownItems();
    addDecks({deck(0, 10, 9101, 9201)});
    showDecks();
    SingleDeckInfoLayer* row = SingleDeckInfoLayer::node();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->updateDeckInfo(10));
    // The row is put at the origin and into the scene, so that the anchors have the world
    // positions the side is chosen by.
    row->setPosition(engine::Vec2(0, 0));
    decks->addChild(row);
    ASSERT_TRUE(row->sendCommand("<btn>dice_bg"));
    auto* popup = dynamic_cast<DeckDiceInfoPopup*>(popups()->getInstantPopupByTag(DeckSimpleInfoLayer::kInfoPopupTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getDiceItemID(), kDiceItem);
    ASSERT_EQ(popup->getUIRect().size.width, 200);
    engine::Node* first = row->getControl("<layer>dice1_pop_R");
    engine::Node* second = row->getControl("<layer>dice1_pop_L");
    // Makes sure of the premise: a popup 200 wide at the first anchor would reach or pass x = 800.
    // Only then has the other side to be taken.
    ASSERT_GE(first->getParent()->convertToWorldSpace(first->getPosition()).x + 200, 800);
    // On the left side the popup ends at its anchor, so its x is the anchor's x less the width of
    // 200. The second arrow then points to the row.
    EXPECT_FLOAT_EQ(popup->getPositionX(), second->getParent()->convertToWorldSpace(second->getPosition()).x - 200);
    EXPECT_TRUE(shown(popup, "<scene>s_arrow2"));
    EXPECT_FALSE(shown(popup, "<scene>s_arrow1"));

    // Without the first anchor the popup stands at the origin with label 0.
    DeckDiceInfoPopup* plain = DeckDiceInfoPopup::create();
    ASSERT_TRUE(plain->updateDiceInfo(0, 10));
    // The return value is the label of the chosen side. With no first anchor it is 0, the second
    // anchor is not tried, and no arrow shows.
    EXPECT_EQ(row->showInfoPopup(plain, "<layer>missing", 1, "<layer>dice1_pop_L", 2), 0);
    EXPECT_EQ(plain->getPosition(), engine::Vec2(0, 0));
    for (const char* arrow : {"<scene>s_arrow1", "<scene>s_arrow2", "<scene>d_arrow1", "<scene>d_arrow2"})
        EXPECT_FALSE(shown(plain, arrow)) << arrow;
    row->removeFromParentAndCleanup(true);
}

}  // namespace

// With no lucky item the list says so.
TEST_F(DeckEditor, AnEmptyLuckyItemListSaysSo) {
    addDecks({deck(0, 10)});
    showDecks();
    openEditor(0, 10, DECK_INVEN_KIND_LUCKYITEM);
    cDeckInvenListUI* lucky = inven->getInvenListUI(DECK_INVEN_KIND_LUCKYITEM);
    ASSERT_NE(lucky, nullptr);
    engine::Node* none = lucky->getControl("<text>no_luckyitem");
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->isVisible());
}

// The rename button: hidden on a single deck, disabled on a dual deck's left half, enabled on its
// right half.
TEST_F(DeckEditor, TheRenameButtonFollowsTheKindAndHalfOfTheDeck) {
    addDecks({deck(0, 10), deck(1, 21), deck(1, 22)});
    const struct {
        int type, number;
        bool shown, enabled;
    } cases[] = {{0, 10, false, false}, {1, 21, true, false}, {1, 22, true, true}};
    for (const auto& c : cases) {
        // The list is shown for the deck's own type before the editor is opened, as the cases
        // change from single to dual.
        showDecks(c.type);
        openEditor(c.type, c.number, DECK_INVEN_KIND_CARD);
        CCZqMenuItemSprite* nick = panel->getControlAsCCZqMenuItemSprite("<btn>nick");
        ASSERT_NE(nick, nullptr) << c.number;
        EXPECT_EQ(nick->isVisible(), c.shown) << c.number;
        // Whether the button is enabled matters only where it can be seen, so the hidden one is
        // not checked for it.
        if (c.shown) { EXPECT_EQ(nick->isEnabled(), c.enabled) << c.number; }
    }
}

// A grade-1 card opens slots 1 and 2 only: an item in slot 3 carries the lock cover of slot 3 and
// the empty slot 4 shows the lock picture of slot 4; the open slots have no lock.
TEST_F(DeckRows, SlotsTheCardsGradeDoesNotOpenShowTheirLockWithOrWithoutAnItem) {
    std::ifstream widgets(testsupport::fixturePath("/luckyitem/spr/LuckyItem.zqspr"), std::ios::binary);
    // The lucky item layout must be in place before the list is shown, since the rows build their
    // item pictures from it.
    root.put("spr/LuckyItem.zqspr", std::string(std::istreambuf_iterator<char>(widgets), {}));
    ownItems();
    stDECK_INFO d = deck(0, 10, 9102);
    // Item 612 sits in the first slot, which grade 1 opens, and 611 in the third, which it does
    // not. Slots 2 and 4 stay empty, one open and one locked.
    d.OwnedSkillUID[0] = 612;
    d.OwnedSkillUID[2] = 611;
    addDecks({d});
    showDecks();
    cDeckRowLayer* row = listLayer()->getRow(0);
    ASSERT_NE(row, nullptr);
    // Takes the slot number from 1 and returns what the row has put into that slot, or null when
    // there is nothing.
    const auto held = [row](int slot) -> engine::Node* {
        engine::Node* layer = row->getControl(("<layer>item" + std::to_string(slot)).c_str());
        return layer ? layer->getChildByTag(2) : nullptr;
    };
    auto* open = dynamic_cast<cLuckyItemInfoScene*>(held(1));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->getLock(), -1);
    // An open slot without an item gets no content at all, while the empty fourth slot below gets
    // a layer with its lock.
    EXPECT_EQ(held(2), nullptr);
    auto* locked = dynamic_cast<cLuckyItemInfoScene*>(held(3));
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->getLock(), 3);
    auto* empty = dynamic_cast<CCZqUILayer*>(held(4));
    ASSERT_NE(empty, nullptr);
    auto* lock = dynamic_cast<CCZqSprite*>(empty->getControl("<scene>lock"));
    ASSERT_NE(lock, nullptr);
    // The scene being drawn at the moment is compared, as the picture for slot 4 is one scene of
    // the lock sprite.
    EXPECT_STREQ(lock->getSceneName(lock->aniGetDrawingNo()), "slot_lock_4");
}
