// The encyclopedia's card tab: the dictionary filtered by shown flag, grade and mark, sorted by
// the bar's key with ties in dictionary order, one cell per card with an item, the sort bar's
// choices, the set link and the history that "<btn>back" walks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardFaceFixture.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayerEx.h"
#include "screens/Card/cCharacterCardLuckyItemPopup.h"
#include "screens/Card/cSlotItemLayer.h"
#include "screens/Encyclopedia/CardDictionaryFields.h"
#include "model/Data/SkillRecords.h"

namespace {

// Each test fills the dictionary, opens the popup and reads the result back through these helpers.
// They hold no popup or bar of their own, so the order stays with the test: data first, then
// open(), since the list is built when the tab changes.
class EncyclopediaCardList : public cardtest::CardFace {
protected:
    void SetUp() override {
        CardFace::SetUp();
        // Character 7 has ability 0 = 4 at grade 2 and 3 at grade 5; character 8 ability 0 = 0.
        putKinds({{7, 2, {4, 1}}, {7, 5, {3, 1}}, {8, 2, {0, 2}}, {8, 3, {0, 2}}});
    }
    // Value-initialising the row leaves the fields not set here at zero. The defaults give a shown
    // card without a mark, so a test spells out mark and shown only where a filter depends on
    // them.
    static _CardDictionary entry(int id, int type, int grade, int order, int mark = 0, int shown = 1) {
        _CardDictionary r{};
        r.kind = 1;
        r.bookKey = id;
        r.characterType = type;
        r.grade = grade;
        r.shown = shown;
        r.mark = mark;
        r.order = order;
        return r;
    }
    // The multimap is keyed by bookKey, so the rows reach the data manager in id order, whatever
    // order the test lists them in, and two rows with the same id would both be kept.
    void putDictionary(const std::vector<_CardDictionary>& rows) {
        std::multimap<int, _CardDictionary> map;
        for (const _CardDictionary& r : rows) map.emplace(r.bookKey, r);
        gDataFileMan->setTotalCardDictionary(map);
    }
    // Passes a null popup on without touching it, so the caller's ASSERT_NE reports the failure.
    // Tab 1 is the card list.
    cCharacterCardLuckyItemPopup* open() {
        cCharacterCardLuckyItemPopup* book = cCharacterCardLuckyItemPopup::node();
        if (book) book->ChangeTab(1);
        return book;
    }
    // Asks the popup for its filtered and sorted rows instead of reading the cells. The result is
    // therefore empty when nothing matches, even though the scroll layer then holds one
    // placeholder cell.
    static std::vector<int> ids(cCharacterCardLuckyItemPopup* book) {
        std::vector<const _CardDictionary*> list;
        book->getCardList(list, 1);
        std::vector<int> out;
        for (const _CardDictionary* r : list) out.push_back(r->bookKey);
        return out;
    }
    // Looks the bar up by its tag on each call, so a test never keeps a bar pointer across a
    // command.
    static CCZqUILayer* bar(cCharacterCardLuckyItemPopup* book) {
        return dynamic_cast<CCZqUILayer*>(
            book->getControl("<layer>top")->getChildByTag(cCharacterCardLuckyItemPopup::kTagCardSortBar));
    }
    // Presses the option whose tag is value among buttons named format.
    static bool choose(cCharacterCardLuckyItemPopup* book, const char* format, int from, int value) {
        // Tries nine numbers from the given start and skips those without a button. The match is
        // on the button's tag, not on the number in its name, so value 13 can be found among sp1
        // to sp9. False means that no button carries the value or that the command was refused.
        for (int i = from; i < from + 9; ++i) {
            const std::string name = cardtest::numbered(format, i);
            engine::Node* option = bar(book)->getControl(name.c_str());
            if (option && option->getTag() == value) return bar(book)->sendCommand(name.c_str());
        }
        return false;
    }
};

TEST_F(EncyclopediaCardList, WithoutItsSpriteFileThePopupIsNotMade) {
    root.put("spr/dictionary_pop.zqspr", "");
    EXPECT_EQ(cCharacterCardLuckyItemPopup::node(), nullptr);
}

TEST_F(EncyclopediaCardList, DefaultsOrderAndFiltersTheShownCards) {
    // Hidden card 5 has the highest order number, 99, and card 6 has 50, so either one would head
    // the list if its filter failed. Cards 3 and 4 share 20 to exercise the tie.
    putDictionary({entry(1, 7, 2, 30), entry(2, 8, 2, 10, 1), entry(3, 7, 5, 20, 2), entry(4, 8, 3, 20, 1),
                   entry(5, 7, 3, 99, 0, 0), entry(6, 9, 2, 50)});
    cCharacterCardLuckyItemPopup* book = open();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->getCardSortType(), 9);
    EXPECT_EQ(book->getCardSortAbilityKind(), 13);
    // Grade 6 and tag 5 let everything through: the list below holds cards of grades 2, 3 and 5
    // with marks 0, 1 and 2.
    EXPECT_EQ(book->getCardShowGrade(), 6);
    EXPECT_EQ(book->getCardShowHaveTag(), 5);
    EXPECT_EQ(book->getLuckyitemSortType(), 8);
    // Order number descending, ties in reverse id order; hidden 5 and item-less 6 left out.
    EXPECT_EQ(ids(book), (std::vector<int>{1, 4, 3, 2}));
    EXPECT_EQ(book->getScrollLayer()->getItemCount(), 4);
    EXPECT_EQ(cardtest::textOf(bar(book), "<_text>Latest"), "s12501");
    EXPECT_FALSE(bar(book)->getControl("<_scene>select_ef1")->isVisible());

    bar(book)->sendCommand("<btn>Latest");  // by id, descending
    EXPECT_EQ(book->getCardSortType(), 1);
    EXPECT_EQ(ids(book), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(cardtest::textOf(bar(book), "<_text>Latest"), "s12498");

    ASSERT_TRUE(choose(book, "<_btn>tag%d", 0, 2));  // "new" only: mark kind 1
    // The option's value is not the mark itself: value 2 keeps mark 1, which cards 2 and 4 carry.
    // The id sort from the earlier press still holds, so 4 comes first.
    EXPECT_EQ(ids(book), (std::vector<int>{4, 2}));
    EXPECT_TRUE(bar(book)->getControl("<_scene>select_ef1")->isVisible());
    // The grade filter works on top of the mark filter: of cards 4 and 2, only 4 has grade 3.
    ASSERT_TRUE(choose(book, "<_btn>class%d", 1, 3));
    EXPECT_EQ(ids(book), (std::vector<int>{4}));
    // Card 3 has grade 5 but mark 2, so the mark filter still keeps it out. The two filters must
    // both pass.
    ASSERT_TRUE(choose(book, "<_btn>class%d", 1, 5));  // nothing left: the empty cell
    EXPECT_TRUE(ids(book).empty());
    ASSERT_EQ(book->getScrollLayer()->getItemCount(), 1);
    EXPECT_EQ(cardtest::multiOf(book->getScrollLayer()->getItemByIndex(0)), "character_i_nothing");
    // The newest history entry carries the choices.
    EXPECT_EQ(book->getCardListStates().size(), 1u);
    EXPECT_EQ(book->getCardListStates().front().showGrade, 5);
    EXPECT_EQ(book->getCardListStates().front().haveTag, 2);
}

TEST_F(EncyclopediaCardList, OwnedFilterAndAbilitySorts) {
    putDictionary({entry(1, 7, 2, 0), entry(2, 8, 2, 0), entry(3, 7, 5, 0), entry(4, 8, 3, 0)});
    owned(100, 2);  // character 7 at grade 2
    cCharacterCardLuckyItemPopup* book = open();
    ASSERT_NE(book, nullptr);
    ASSERT_TRUE(choose(book, "<_btn>tag%d", 0, 0));
    // Value 0 keeps the cards the player owns, value 1 below the ones not owned, and 5 removes the
    // restriction.
    EXPECT_EQ(ids(book), (std::vector<int>{1}));
    ASSERT_TRUE(choose(book, "<_btn>tag%d", 0, 1));
    // Card 3 is also character 7, but at grade 5, so owning grade 2 does not count for it. All
    // order numbers are 0, which leaves the reverse id order of ties.
    EXPECT_EQ(ids(book), (std::vector<int>{4, 3, 2}));
    ASSERT_TRUE(choose(book, "<_btn>tag%d", 0, 5));
    // Ability 0 at the top level: 10 x value + grade; character 8's zero leaves it out.
    ASSERT_TRUE(choose(book, "<_btn>sp%d", 1, 0));
    EXPECT_EQ(book->getCardSortType(), 5);
    // Card 1 scores 10 x 4 + 2 and card 3 scores 10 x 3 + 5, so a higher ability value outweighs
    // the higher grade.
    EXPECT_EQ(ids(book), (std::vector<int>{1, 3}));  // 42 before 35
    EXPECT_TRUE(bar(book)->getControl("<_scene>select_ef4")->isVisible());
    ASSERT_TRUE(choose(book, "<_btn>sp%d", 1, 13));  // "none" goes back to type 1, not 5
    EXPECT_EQ(book->getCardSortType(), 1);
    EXPECT_EQ(book->getCardSortAbilityKind(), 13);
    // Type 2: sum of abilities ascending (character 8: 20 + grade), ties by id.
    book->setCardSortType(2);
    book->UpdateUICardList();
    // Card 2 scores 20 + 2 = 22, card 4 20 + 3 = 23, card 3 10 x (3 + 1) + 5 = 45 and card 1 10 x
    // (4 + 1) + 2 = 52.
    EXPECT_EQ(ids(book), (std::vector<int>{2, 4, 3, 1}));
}

TEST_F(EncyclopediaCardList, AOneCardSetOpensItsDetailAndBackClosesThePopup) {
    putDictionary({entry(1, 7, 2, 0), entry(2, 8, 2, 0), entry(3, 7, 5, 0)});
    PRIVATE_CLASS_FILE_INFO row{};
    // The set's only row asks for grade 5, which card 3 alone has, so the link narrows three cards
    // to one.
    row.iPrivateGroupID = 40;
    row.iItemInfoUID = kCard;
    row.iItemGradeType = 5;
    std::vector<PRIVATE_CLASS_FILE_INFO> rows{row};
    root.putRecords("Data/PrivateA.dat", rows);
    ASSERT_TRUE(gDataFileMan->LoadPrivateSkillInfoCL("Data/PrivateA.dat"));
    cCharacterCardLuckyItemPopup* book = cCharacterCardLuckyItemPopup::node();
    ASSERT_NE(book, nullptr);
    // The link must be in place before the tab change that builds the list, so open() is not used
    // here.
    book->setLinkGroupID(40);
    book->ChangeTab(1);
    EXPECT_EQ(ids(book), (std::vector<int>{3}));
    EXPECT_EQ(cardtest::multiOf(bar(book)), "Dictionary_chacard_top_job");
    EXPECT_EQ(book->getFirstSelectCard(), 3);
    EXPECT_EQ(book->getCurCardListState(), 1);
    EXPECT_TRUE(book->getControl("<btn>back")->isVisible());
    EXPECT_FALSE(book->getControl("<btn>close")->isVisible());
    // The link went straight to the detail, so there is no list to return to and the first back
    // closes the popup.
    book->sendCommand("<btn>back");
    EXPECT_TRUE(book->getIsClosingPopup());
}

TEST_F(EncyclopediaCardList, ACellOpensItsDetailAndBackReturnsToTheList) {
    putDictionary({entry(1, 7, 2, 0), entry(2, 8, 3, 0)});
    cCharacterCardLuckyItemPopup* book = open();
    ASSERT_NE(book, nullptr);
    bar(book)->sendCommand("<btn>Latest");  // sort 1: the newest entry remembers it
    // Sorted by descending id the cells are 2 and 1, so index 1 is card 1.
    auto* cell = dynamic_cast<cSlotItemLayer*>(book->getScrollLayer()->getItemByIndex(1));
    ASSERT_NE(cell, nullptr);
    book->OnCommandList(cell, const_cast<char*>("<btn>bg"));
    EXPECT_EQ(book->getFirstSelectCard(), 1);
    EXPECT_EQ(book->getCurCardListState(), 1);
    EXPECT_EQ(book->getCardListStates().size(), 2u);
    EXPECT_FALSE(book->getControl("<scroll>item")->isVisible());
    // Changes the sort behind the history's back, so the 1 expected after back can only come from
    // the stored list entry.
    book->setCardSortType(7);
    book->sendCommand("<btn>back");
    EXPECT_FALSE(book->getIsClosingPopup());
    EXPECT_EQ(book->getCurCardListState(), 0);
    EXPECT_EQ(book->getCardSortType(), 1);
    EXPECT_TRUE(book->getControl("<scroll>item")->isVisible());
    EXPECT_EQ(ids(book), (std::vector<int>{2, 1}));
    book->sendCommand("<btn>back");
    EXPECT_TRUE(book->getIsClosingPopup());
}

TEST_F(EncyclopediaCardList, TheTabBarMarksTheSelectedTabAndTheLuckyTabForgetsTheLink) {
    putDictionary({entry(1, 7, 2, 0), entry(2, 8, 3, 0)});
    cCharacterCardLuckyItemPopup* book = cCharacterCardLuckyItemPopup::node();
    ASSERT_NE(book, nullptr);
    auto* tabs = dynamic_cast<CCZqUILayer*>(
        book->getControl("<layer>tab")->getChildByTag(cCharacterCardLuckyItemPopup::kTagTabBar));
    ASSERT_NE(tabs, nullptr);
    EXPECT_FALSE(book->getControl("<btn>back")->isVisible());
    book->setLinkGroupID(40);  // no set rows: the list is not restricted
    book->ChangeTab(1);
    EXPECT_EQ(ids(book).size(), 2u);
    // The selected tab's button is disabled and drawn above the other one; both must swap when the
    // tab changes.
    EXPECT_FALSE(tabs->getControlAsCCZqMenuItemSprite("<btn>chacard")->isEnabled());
    EXPECT_TRUE(tabs->getControlAsCCZqMenuItemSprite("<btn>luckyitem")->isEnabled());
    EXPECT_GT(tabs->getControl("<btn>chacard")->getLocalZOrder(), tabs->getControl("<btn>luckyitem")->getLocalZOrder());
    EXPECT_FALSE(tabs->getControl("<btn>luckyitem")->isVisible()) << "a linked list hides the lucky tab";
    // Moves the grade away from its default, so that the reset to 6 can be seen.
    book->setCardShowGrade(3);
    // The command goes straight to the bar, so it works although the linked list hides this
    // button.
    tabs->sendCommand("<btn>luckyitem");
    EXPECT_EQ(book->getTabType(), 2);
    EXPECT_EQ(book->getCardShowGrade(), 6) << "a tab change resets the filters";
    EXPECT_TRUE(tabs->getControlAsCCZqMenuItemSprite("<btn>chacard")->isEnabled());
    EXPECT_FALSE(tabs->getControlAsCCZqMenuItemSprite("<btn>luckyitem")->isEnabled());
    EXPECT_GT(tabs->getControl("<btn>luckyitem")->getLocalZOrder(), tabs->getControl("<btn>chacard")->getLocalZOrder());
    EXPECT_TRUE(book->getCardListStates().empty());
    // The link went with the tab change: back on the cards, the plain sort bar.
    tabs->sendCommand("<btn>chacard");
    auto* bar = dynamic_cast<CCZqUILayer*>(
        book->getControl("<layer>top")->getChildByTag(cCharacterCardLuckyItemPopup::kTagCardSortBar));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getMultiSceneName().str(), "Dictionary_chacard_top");
}

}  // namespace
