// The encyclopedia's lucky-item tab (its list, sort bar and detail) and the tooltips of the
// card tab: recommended lucky items of the detail and of the compared cards, the exclusive set
// of a link, and the special-ability tip of the comparison choice.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CardFaceFixture.h"
#include "EncyclopediaScreenFixture.h"
#include "ui/CCZqScrollLayerEx.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/Card/cCharacterCardLuckyItemPopup.h"
#include "screens/Card/cSlotItemLayer.h"
#include "screens/Encyclopedia/CardDictionaryFields.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "model/Data/SkillRecords.h"
#include "model/cUtil.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

using Popup = cCharacterCardLuckyItemPopup;

// The tooltip the popup shows, its child tagged 210 (null when none is shown).
CCZqUILayer* tipOf(Popup* popup) { return dynamic_cast<CCZqUILayer*>(popup->getChildByTag(Popup::kTagToolTip)); }

// Adds the lucky-item data to the shared popup screen: skills, kinds, texts and the helpers that
// fill the dictionaries and press controls. A test puts its dictionary rows in first and then
// opens the popup, with tab 1 for the cards and tab 2 for the lucky items.
class EncyclopediaLuckyItem : public encyclopediatest::Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        // The cells and faces of lucky items use their own sprite file, which is copied from the
        // fixture folder into the test root. Binary mode keeps its bytes unchanged.
        std::ifstream widgets(testsupport::fixturePath("/luckyitem/spr/LuckyItem.zqspr"), std::ios::binary);
        root.put("spr/LuckyItem.zqspr", std::string(std::istreambuf_iterator<char>(widgets), {}));
        // The 501 on the first row ties character 7 at grade 2 to lucky item 501; the last test
        // opens that item's tip from the card's skill icon.
        putKinds({{7, 2, {4, 1}, 0, 501}, {8, 2, {0, 2}}, {7, 5, {3, 1}, 4}});
        // The second number is the item's grade, which the rating sort and the grade filter use.
        // 505 is left out on purpose of the list test, which needs a dictionary row without a
        // skill. The 9 on item 504 matches the group that the set test links to.
        putSkills({skillRow(501, 1), skillRow(502, 3), skillRow(503, 2), skillRow(504, 5, 9), skillRow(506, 5),
                   skillRow(507, 1)});
        gStrTable = cStringTable::sharedClass();
        // The keys follow the pattern that book() writes: ln, ld and lc plus the id for name,
        // information and condition. Item 506 has a description but no name, so a title built from
        // its name could not pass the set test.
        cStringTable::sharedClass()->setEntries({{"nm_card", "Hero"},
                                                 {"ln501", "Lucky One"},
                                                 {"ln502", "Lucky Two"},
                                                 {"ln504", "Lucky Four"},
                                                 {"ld501", "Desc one"},
                                                 {"ld502", "Desc two"},
                                                 {"ld504", "Desc four"},
                                                 {"ld506", "Desc six"},
                                                 {"lc501", "Win a match"},
                                                 {"sa_3", "Lucky start"},
                                                 {"v58_1048", "No lucky item"},
                                                 {"v61_1108", "##Prcard## set ##Itemname##"}});
    }
    // Captures the pointer while the fixture is constructed, which is before SetUp points
    // gStrTable at the shared table.
    testsupport::ScopedRestore<cStringTable*> savedTable{gStrTable};
    // Starts from an all-zero row and derives the three text keys from the id: 501 gives ln501,
    // ld501 and lc501. snprintf is bounded by each field's size, so a longer key would be cut and
    // still terminated.
    static _LuckyItemDictionary book(int id, int order, int mark = 0, int shown = 1) {
        _LuckyItemDictionary r = datatest::zeroed<_LuckyItemDictionary>();
        r.id = id;
        std::snprintf(r.nameKey, sizeof r.nameKey, "ln%d", id);
        std::snprintf(r.infoKey, sizeof r.infoKey, "ld%d", id);
        std::snprintf(r.conditionKey, sizeof r.conditionKey, "lc%d", id);
        r.shown = shown;
        r.mark = mark;
        r.order = order;
        return r;
    }
    // Keyed by id, so the rows are held in ascending id order whatever order the test gives. Ties
    // in the list are judged against that order.
    static void putBook(const std::vector<_LuckyItemDictionary>& rows) {
        std::multimap<int, _LuckyItemDictionary> map;
        for (const _LuckyItemDictionary& r : rows) map.emplace(r.id, r);
        gDataFileMan->setLuckItemDictionary(map);
    }
    static _CardDictionary entry(int id, int type, int grade, std::vector<int> recommended = {}) {
        _CardDictionary r = shownEntry(id, type, grade);
        // Copies at most four ids, the number of slots on the recommended-items layouts; further
        // ones are ignored.
        for (size_t i = 0; i < recommended.size() && i < 4; ++i)
            r.recommend[i] = recommended[i];
        return r;
    }
    // The lucky items of the list's cells, in list order.
    static std::vector<int> listed(Popup* popup) {
        // Reads the cells themselves, so it shows what is on screen. The placeholder for an empty
        // list is not a cSlotItemLayer and is skipped by the cast, which gives an empty result
        // although the scroll layer counts one item.
        std::vector<int> ids;
        CCZqScrollLayerEx* scroll = popup->getScrollLayer();
        // A missing scroll layer ends the loop at once and yields an empty list instead of a
        // crash.
        for (int i = 0; scroll && i < scroll->getItemCount(); ++i)
            if (auto* cell = dynamic_cast<cSlotItemLayer*>(scroll->getItemByIndex(i)))
                ids.push_back(cell->getLuckyItemDictionary());
        return ids;
    }
    // Fetches the bar by its tag each time, so a call made after a command returns the bar that is
    // in place then. The layer "<layer>top" holds the card bar under a different tag.
    static CCZqUILayer* luckyBar(Popup* popup) {
        return dynamic_cast<CCZqUILayer*>(popup->getControl("<layer>top")->getChildByTag(Popup::kTagLuckySortBar));
    }
    // Presses the bar's option button that carries the value.
    static bool choose(CCZqUILayer* bar, const char* format, int first, int last, int value) {
        // Both ends of the range are included. The value is compared with the button's tag, so
        // asking for 0 among class1 to class6 is valid: the number in the name and the value are
        // separate things.
        for (int i = first; i <= last; ++i) {
            const std::string name = cardtest::numbered(format, i);
            engine::Node* option = bar->getControl(name.c_str());
            if (option && option->getTag() == value) return bar->sendCommand(name.c_str());
        }
        return false;
    }
    // Presses the lucky-item face inside a recommended-items slot.
    static void pressLucky(engine::Node* slot) {
        // These assertions leave only this helper, not the test that called it, so a failed press
        // is recorded and the test goes on to its next line. They also require the function to
        // return void.
        ASSERT_NE(slot, nullptr);
        ASSERT_FALSE(slot->getChildren().empty());
        // The face has to be the first child of the slot; a node added in front of it would make
        // this cast fail.
        auto* face = dynamic_cast<cLuckyItemInfoScene*>(slot->getChildren().front());
        ASSERT_NE(face, nullptr);
        ASSERT_NE(face->getSlot(), nullptr);
        ASSERT_TRUE(face->getSlot()->sendCommand("<btn>slot"));
    }
    // Half the node's size in its own coordinates, converted to world space: the middle of a 20 x
    // 20 slot is local 10, 10. World space is needed because the tip hangs from the popup while
    // the slot sits several layers deeper.
    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
};

TEST_F(EncyclopediaLuckyItem, TheListSortsByTheBarAndFiltersByMarkAndGrade) {
    // 504 is not shown and 505 has no skill row: neither is listed.
    putBook({book(501, 10, 1), book(502, 30, 2), book(503, 10), book(504, 50, 0, 0), book(505, 60)});
    Popup* popup = open(2);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLuckyitemSortType(), 8);
    EXPECT_EQ(listed(popup), (std::vector<int>{502, 503, 501})) << "order number descending, ties in reverse id";
    EXPECT_EQ(popup->getScrollLayer()->getItemCount(), 3);
    CCZqUILayer* bar = luckyBar(popup);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(cardtest::multiOf(bar), "Dictionary_luckyitem_top");

    bar->sendCommand("<btn>Rating");
    EXPECT_EQ(popup->getLuckyitemSortType(), 2);
    // Grades 3, 2 and 1 happen to give the same sequence as the default sort, so the sort type
    // above and the reversed list after the second press are what prove the change.
    EXPECT_EQ(listed(popup), (std::vector<int>{502, 503, 501})) << "grade descending";
    luckyBar(popup)->sendCommand("<btn>Rating");
    // A second press on the same button flips the direction, from type 2, descending, to type 1,
    // ascending.
    EXPECT_EQ(popup->getLuckyitemSortType(), 1);
    EXPECT_EQ(listed(popup), (std::vector<int>{501, 503, 502}));
    luckyBar(popup)->sendCommand("<btn>Latest");
    EXPECT_EQ(popup->getLuckyitemSortType(), 6);

    ASSERT_TRUE(choose(luckyBar(popup), "<_btn>tag%d", 0, 4, 2));
    EXPECT_EQ(listed(popup), (std::vector<int>{501})) << "mark filter 2 keeps the new ones";
    EXPECT_TRUE(luckyBar(popup)->getControl("<_scene>select_ef1")->isVisible());
    EXPECT_FALSE(luckyBar(popup)->getControl("<_scene>select_ef3")->isVisible());
    // The mark filter has to be lifted first: 502 carries mark 2 and would be dropped by option 2
    // before the grade filter saw it.
    ASSERT_TRUE(choose(luckyBar(popup), "<_btn>tag%d", 0, 4, 5));
    ASSERT_TRUE(choose(luckyBar(popup), "<_btn>class%d", 1, 6, 3));
    // Grade 3 comes from the skill row of 502; the dictionary rows made by book() set no grade.
    EXPECT_EQ(listed(popup), (std::vector<int>{502}));
    EXPECT_TRUE(luckyBar(popup)->getControl("<_scene>select_ef3")->isVisible());
    // Zero is an ordinary grade here and does not mean "all". No skill row has grade 0, so the
    // list runs empty.
    ASSERT_TRUE(choose(luckyBar(popup), "<_btn>class%d", 1, 6, 0));
    EXPECT_TRUE(listed(popup).empty());
    // The count is 1 and not 0 because an empty list still gets one cell with a message.
    ASSERT_EQ(popup->getScrollLayer()->getItemCount(), 1);
    auto* nothing = dynamic_cast<CCZqUILayer*>(popup->getScrollLayer()->getItemByIndex(0));
    EXPECT_EQ(cardtest::multiOf(nothing), "character_i_nothing");
    EXPECT_EQ(cardtest::textOf(nothing, "<_text>nothing"), "No lucky item");
    popup->removeFromParent();
}

TEST_F(EncyclopediaLuckyItem, ACellOpensItsDetailAndBackReturnsToTheList) {
    putBook({book(501, 10), book(502, 30)});
    // Gives the player item 501, which is what makes the cell and the detail report it as owned.
    addLucky(900, 501);
    Popup* popup = open(2);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(listed(popup), (std::vector<int>{502, 501}));
    // Order 30 puts 502 first, so index 1 is item 501.
    auto* cell = dynamic_cast<cSlotItemLayer*>(popup->getScrollLayer()->getItemByIndex(1));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->getIsHaveItem());
    // Stands in for a tap by calling the list's handler directly. The cast is needed because the
    // handler takes a plain char pointer.
    popup->OnCommandList(cell, const_cast<char*>("<btn>slot"));

    CCZqUILayer* detail = view(popup, Popup::kTagLuckyDetail);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(cardtest::multiOf(detail), "luckyitem_info");
    EXPECT_EQ(cardtest::textOf(detail, "<text>itemname"), "Lucky One");
    EXPECT_EQ(cardtest::textOf(detail, "<text>iteminfo"), "Desc one");
    EXPECT_EQ(cardtest::textOf(detail, "<text>condition"), "Win a match");
    EXPECT_EQ(cardtest::textOf(detail, "<text>itemstat"), "Desc one");
    EXPECT_TRUE(detail->getControl("<scene>owned")->isVisible());
    EXPECT_FALSE(detail->getControl("<btn>btn_user_luckyitem")->isVisible());
    // The chat link button carries the item's id as its user value, so a press can tell which item
    // is meant.
    EXPECT_EQ(detail->getControl("<btn>btn_chat_link")->getUserValue(), 501);
    EXPECT_FALSE(detail->getControl("<layer>Luckitem")->getChildren().empty());
    // While the detail is open, back takes the place of close and the list is hidden. The checks
    // after the back press expect all of this to be undone.
    EXPECT_FALSE(popup->getControl("<btn>close")->isVisible());
    EXPECT_FALSE(popup->getControl("<scroll>item")->isVisible());
    EXPECT_TRUE(popup->getControl("<btn>back")->isVisible());

    popup->sendCommand("<btn>back");
    EXPECT_FALSE(popup->getControl("<layer>character")->isVisible());
    EXPECT_TRUE(popup->getControl("<scroll>item")->isVisible());
    EXPECT_TRUE(popup->getControl("<btn>close")->isVisible());
    // The sort bar must be there again after back, not only the list.
    EXPECT_NE(luckyBar(popup), nullptr);
    EXPECT_FALSE(popup->getIsClosingPopup());
    popup->removeFromParent();
}

// The information key is read over its whole field, past the twelve bytes of a description key.
TEST_F(EncyclopediaLuckyItem, TheDetailReadsTheWholeInformationKey) {
    _LuckyItemDictionary row = book(501, 10);
    // The key has 17 characters, and its first twelve spell ld501_inform.
    std::snprintf(row.infoKey, sizeof row.infoKey, "%s", "ld501_information");
    putBook({row});
    // Both the full key and its twelve-character start have an entry, so a read that stops early
    // shows "Cut desc" instead of merely finding nothing.
    cStringTable::sharedClass()->setEntries({{"ld501_information", "Long desc"}, {"ld501_inform", "Cut desc"}});
    Popup* popup = open(2);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(listed(popup), (std::vector<int>{501}));
    auto* cell = dynamic_cast<cSlotItemLayer*>(popup->getScrollLayer()->getItemByIndex(0));
    ASSERT_NE(cell, nullptr);
    popup->OnCommandList(cell, const_cast<char*>("<btn>slot"));
    CCZqUILayer* detail = view(popup, Popup::kTagLuckyDetail);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(cardtest::textOf(detail, "<text>iteminfo"), "Long desc");
    popup->removeFromParent();
}

TEST_F(EncyclopediaLuckyItem, RecommendedItemsShowTheirTipsAtTheirCentres) {
    putBook({book(501, 10), book(502, 30)});
    // Card 1 recommends two items and card 2 only 502, so on the comparison page the right-hand
    // card's first slot holds 502.
    putDictionary({entry(1, 7, 2, {501, 502}), entry(2, 8, 2, {502})});
    Popup* popup = open(1);
    ASSERT_NE(popup, nullptr);
    popup->OnCommandList(popup->getScrollLayer()->getItemByIndex(0), const_cast<char*>("<btn>bg"));
    CCZqUILayer* detail = view(popup, Popup::kTagDetail);
    ASSERT_NE(detail, nullptr);
    detail->sendCommand("<btn>btn_luckyitem");
    // Runs the clock past the slide that brings the items in; the set test shows that 0.3 seconds
    // is enough for it to settle.
    step(0.3f);
    auto* items = dynamic_cast<CCZqUILayer*>(detail->getControl("<layer>card")->getChildByTag(Popup::kTagDetailLuckyItems));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(tipOf(popup), nullptr) << "no set link: no tip by itself";
    engine::Node* second = items->getControl("<layer>Luckitem2");
    pressLucky(second);
    CCZqUILayer* tip = tipOf(popup);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(cardtest::multiOf(tip), "luckyitem_pop");
    EXPECT_EQ(cardtest::textOf(tip, "<text>title"), "Lucky Two");
    EXPECT_EQ(cardtest::textOf(tip, "<text>skill1"), "Desc two");
    EXPECT_FALSE(tip->getControl("<scene>arrow2")->isVisible());
    // The height is read from the layout and must be above zero, or the offset checked below would
    // prove nothing.
    const float arrow = tip->getControlProperty("<scene>arrow1")->boundRect.size.height;
    ASSERT_GT(arrow, 0.0f);
    const engine::Vec2 at = popup->convertToWorldSpace(tip->getPosition());
    EXPECT_FLOAT_EQ(at.x, centreOf(second).x);
    // The first card's tip sits below the slot's centre by the height of its arrow, as y grows
    // upwards.
    EXPECT_FLOAT_EQ(at.y, centreOf(second).y - arrow);
    pressLucky(items->getControl("<layer>Luckitem1"));
    EXPECT_EQ(cardtest::textOf(tipOf(popup), "<text>title"), "Lucky One") << "one tip at a time";

    // The second compared card's tip is the right-hand one, at the item's centre.
    detail->sendCommand("<btn>btn_luckyitem");
    EXPECT_EQ(tipOf(popup), nullptr) << "switching the picture drops the tip";
    detail->sendCommand("<btn>btn_compare");
    // Sets up the comparison without going through the choice grid: the second card is named, its
    // page is built, and only then is the popup switched to state 3, the page with both cards.
    popup->setSecondSelectCard(2);
    ASSERT_TRUE(popup->DetailCardInfoCompare());
    popup->ChangeCardDictionaryState(3);
    CCZqUILayer* both = view(popup, Popup::kTagCompareDetail);
    ASSERT_NE(both, nullptr);
    both->sendCommand("<btn>btn_luckyitem");
    step(0.3f);
    // The second card's items hang under its own layer with their own tag, separate from those of
    // the first card.
    engine::Node* right = both->getControl("<layer>card_2")->getChildByTag(Popup::kTagSecondLuckyItems);
    ASSERT_NE(right, nullptr);
    engine::Node* slot = dynamic_cast<CCZqUILayer*>(right)->getControl("<layer>Luckitem1");
    pressLucky(slot);
    tip = tipOf(popup);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(cardtest::multiOf(tip), "luckyitem_pop2");
    EXPECT_TRUE(tip->getControl("<scene>arrow2")->isVisible());
    // This tip sits exactly at the slot's centre, without the arrow offset that the single card's
    // tip has.
    EXPECT_FLOAT_EQ(popup->convertToWorldSpace(tip->getPosition()).y, centreOf(slot).y);
    popup->removeFromParent();
}

TEST_F(EncyclopediaLuckyItem, ASetLinkShowsTheExclusiveItemsTipOnceTheItemsSettle) {
    _LuckyItemDictionary four = book(504, 10);
    putBook({four, book(506, 10)});
    // The hero at S+ takes the set of group 9 in its first exclusive slot; 504 becomes 506 there.
    putPrivateSkills({privateRow(9, 5, kCard, 5, 506)});
    putDictionary({entry(1, 7, 5, {504})});
    // The second argument is the linked group. It has to be known when the tab is built, because
    // the link decides both the list and the page that opens.
    Popup* popup = open(1, 9);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->getCurCardListState(), 1) << "the one card of the set opens at once";
    CCZqUILayer* detail = view(popup, Popup::kTagDetail);
    ASSERT_NE(detail, nullptr);
    // With a link the detail starts on the lucky items, without a press on the button that
    // normally turns to them.
    EXPECT_TRUE(popup->getShowRecommendLuckyItem());
    auto* items = dynamic_cast<CCZqUILayer*>(detail->getControl("<layer>card")->getChildByTag(Popup::kTagDetailLuckyItems));
    ASSERT_NE(items, nullptr);
    // The set has its own layout, luckyitem_set1, in place of the recommended one.
    EXPECT_EQ(cardtest::multiOf(items), "luckyitem_set1");
    EXPECT_EQ(tipOf(popup), nullptr) << "still sliding";
    // The tip appears by itself, but only after the items have stopped, since its place depends on
    // where they end up.
    step(0.3f);
    CCZqUILayer* tip = tipOf(popup);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(cardtest::multiOf(tip), "luckyitem_pop_job");
    // The title fills the two placeholders of v61_1108 with the card's name and the name of the
    // recommended item 504, not of its replacement 506.
    EXPECT_EQ(cardtest::textOf(tip, "<text>title"), "Hero set Lucky Four");
    // The main text describes 506, the item the set puts in the slot, and the "before" text
    // describes 504, which it replaces.
    EXPECT_EQ(cardtest::textOf(tip, "<text>skill1"), "Desc six");
    EXPECT_EQ(cardtest::textOf(tip, "<text>skill1_before"), "Desc four");
    // The one-card link opened the detail directly, so back closes the popup instead of going to a
    // list.
    popup->sendCommand("<btn>back");
    EXPECT_TRUE(popup->getIsClosingPopup());
    popup->removeFromParent();
}

TEST_F(EncyclopediaLuckyItem, TheComparisonChoiceShowsSpecialAbilityAndSkillTips) {
    _CardDictionary first = entry(1, 7, 2);
    // The icon number and the text key together describe the card's first special ability; the
    // tip's body is the string stored under that key, "Lucky start".
    first.ability1Icon = 3;
    std::strncpy(first.ability1Key, "sa_3", sizeof first.ability1Key - 1);
    putDictionary({first, entry(2, 8, 2)});
    Popup* popup = open(1);
    ASSERT_NE(popup, nullptr);
    popup->OnCommandList(popup->getScrollLayer()->getItemByIndex(0), const_cast<char*>("<btn>bg"));
    ASSERT_NE(view(popup, Popup::kTagDetail), nullptr);
    view(popup, Popup::kTagDetail)->sendCommand("<btn>btn_compare");
    // The comparison choice lives in "<layer>list_compare", so it is looked up there by its tag.
    auto* choice = dynamic_cast<CCZqUILayer*>(popup->getControl("<layer>list_compare")->getChildByTag(Popup::kTagCompareChoice));
    ASSERT_NE(choice, nullptr);
    auto* special = dynamic_cast<CCZqUILayer*>(choice->getControl("<layer>special")->getChildByTag(Popup::kTagCompareSpecial));
    ASSERT_NE(special, nullptr);
    engine::Node* button = special->getControl("<btn>icon_s_skill_1");
    ASSERT_TRUE(special->sendCommand("<btn>icon_s_skill_1"));
    CCZqUILayer* tip = tipOf(popup);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(cardtest::multiOf(tip), "skill_pop2");
    EXPECT_EQ(cardtest::textOf(tip, "<text>body"), "Lucky start");
    const engine::Vec2 at = popup->convertToWorldSpace(tip->getPosition());
    // The ability tip is placed on the centre of the pressed button itself, with no arrow to allow
    // for.
    EXPECT_FLOAT_EQ(at.x, centreOf(button).x);
    EXPECT_FLOAT_EQ(at.y, centreOf(button).y);

    // The first card's S+ skill icon shows its lucky item's tip at the skill layer's centre.
    putBook({book(501, 10)});
    engine::Node* skill = choice->getControl("<layer>luckyitem_1");
    // The skill icon contains the same kind of lucky-item face as a recommended slot, so the same
    // helper can press it.
    pressLucky(skill);
    tip = tipOf(popup);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(cardtest::multiOf(tip), "luckyitem_pop");
    EXPECT_EQ(cardtest::textOf(tip, "<text>skill1"), "Desc one");
    // The layout is the one used on the detail page, but here the first arrow is hidden and the
    // tip is centred on the icon without an offset. The arrow and the place depend on where the
    // tip was opened, not on the layout.
    EXPECT_FALSE(tip->getControl("<scene>arrow1")->isVisible());
    EXPECT_FLOAT_EQ(popup->convertToWorldSpace(tip->getPosition()).y, centreOf(skill).y);
    popup->removeFromParent();
}

}  // namespace
