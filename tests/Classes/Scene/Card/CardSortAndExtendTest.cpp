// The card sort settings driven through the sort popup's commands, kept under "CardSceneSort",
// and the inventory extension popup, whose request goes out to the loopback peer.
#include <algorithm>
#include <vector>

#include "CardFaceFixture.h"
#include "CardSceneFixture.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayerEx.h"
#include "screens/Card/cSlotItemLayer.h"
#include "screens/Card/cItemListLayer.h"
#include "screens/Card/cCharacterCardEquipLayer.h"
#include "screens/Card/cCardInvenExtendPopup.h"
#include "screens/Card/cCharacterCardSortPopup.h"
#include "engine/UserDefault.h"

namespace cardscenetest {
namespace {

using cardtest::Spr;

// Checks the sort popup, whose buttons change the scene's sort type and grade filter, and the
// inventory extension popup, which sends a request to the peer. The sort type is written to
// UserDefault and read back at the next visit, while the filter lasts only for the visit. SetUp()
// therefore stores sort 0 before it shows the scene, so each test starts from the same order.
// Button presses go through the popup's own commands, except where a test calls the scene's
// handler directly.
class SortAndExtend : public CardSceneTest {
protected:
    static constexpr int kExpansion = 2900;

    // The sort layout is written before the base SetUp() creates and enters the scene. The
    // extension popup's layout can follow later, as that popup is only made inside the tests.
    void SetUp() override {
        // The sort popup and, in the same file, the equip tab's card list, which the scene builds
        // with the tab.
        Spr sort;
        sort.scene("mark");
        // The class scenes run from 0 to 6, one for each value of the grade filter, and the two
        // arrows stand for the direction of a sort.
        for (const char* n : {"class_0", "class_1", "class_2", "class_3", "class_4", "class_5", "class_6",
                              "sort_arrow_down", "sort_arrow_up"})
            sort.scene(n);
        std::vector<std::string> controls = {Spr::bound(200, 200), Spr::sc("<_scene>grade")};
        for (const char* n : {"<btn>close", "<btn>grade1", "<btn>latest", "<btn>level", "<btn>grade2", "<btn>grade3"})
            controls.push_back(Spr::sc(n));
        for (int c = 0; c < 3; ++c) {
            controls.push_back(Spr::sc(cardtest::numbered("<scene>select_%d", c)));
            controls.push_back(Spr::sc(cardtest::numbered("<scene>arrow_%d", c)));
        }
        // The fourth column's controls carry the prefix "<_scene>" instead of "<scene>", so the
        // loop above cannot name them.
        controls.push_back(Spr::sc("<_scene>select_3"));
        controls.push_back(Spr::sc("<_scene>arrow_3"));
        sort.multi("card_sort", controls);
        sort.multi("cardList", {Spr::bound(300, 100), Spr::text("<text>cardea"),
                                R"({"name":"<scroll>card","kind":"script","script":{"text":"v","rect":[0,40,300,0]},"text":"LineItemCount=6"})"});
        sort.multi("cardList_Item", {Spr::bound(50, 50), Spr::layer("<layer>item", 50, 50)});
        root.put(cCharacterCardSortPopup::kFile, sort.doc(50, 50));
        CardSceneTest::SetUp();
        _ITEM_INFO expansion = itemRow(kExpansion, cCardInvenExtendPopup::kExpansionKind);
        // The duration is the maximum after the extension and the sell price is the cost, so the
        // popup reads "from 40 to 50 slots" and 100.
        expansion.duration = 50;
        expansion.sellPrice = 100;
        putItems({itemRow(kCardItem, 2, 7), expansion});
        Spr extend;
        extend.scene("mark");
        extend.multi("invenextend_pop", {Spr::bound(200, 200), Spr::text("<_text>cost"), Spr::text("<text>info"),
                                         Spr::sc("<btn>ok"), Spr::sc("<btn>cancel")});
        root.put(cCardInvenExtendPopup::kFile, extend.doc(50, 50));
        cStringTable::sharedClass()->setEntries({{"s2915", "from %d to %d slots"}});
        // UserDefault keeps its values beyond one test, and a sort left by another test would come
        // back at showCards() below.
        engine::UserDefault::getInstance()->setIntegerForKey(cCharacterCardScene::kSortKey, 0);
        engine::UserDefault::getInstance()->flush();
        showCards();
    }
    cCharacterCardSortPopup* sortPopup() {
        return dynamic_cast<cCharacterCardSortPopup*>(
            cPopUpManager::sharedClass()->getInstantPopupByTag(cCharacterCardScene::kSortPopupTag));
    }
    // A press on the sort popup as the layout built it.
    void press(const char* name) {
        cCharacterCardSortPopup* popup = sortPopup();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->sendCommand(name)) << name;
    }
    // The default of -1 tells a key that was never written from a stored sort type 0.
    int storedSort() { return engine::UserDefault::getInstance()->getIntegerForKey(cCharacterCardScene::kSortKey, -1); }
    // The sort popup must be open, as its pointer is used without a check. A control that is
    // missing counts as hidden.
    bool visible(const char* name) {
        engine::Node* node = sortPopup()->getControl(name);
        return node && node->isVisible();
    }
    // The cards the equip tab's list shows, in order.
    std::vector<int64_t> listedCards() {
        std::vector<int64_t> uids;
        cCharacterCardListLayer* list = cards->getCardEquipLayer()->getEquipListLayer();
        // Without a list or its scroll layer the result is empty, the same as for a list that
        // shows no card.
        if (!list || !list->getScrollLayer()) return uids;
        for (int i = 0; i < list->getScrollLayer()->getItemCount(); ++i)
            if (cSlotItemLayer* slot = list->getSlot(i)) uids.push_back(slot->getOwnedUID());
        return uids;
    }
};

TEST_F(SortAndExtend, SortButtonsStepTheirColumnAndReverseOnASecondPress) {
    cards->ShowSortPopup(false);
    ASSERT_NE(sortPopup(), nullptr);
    const struct {
        const char* button;
        // Sort types come in pairs, the even one first and the odd one reversed. From type 2 a
        // second press on latest gives 3 and a third gives 2 again, while a press on level starts
        // its own pair at 4, whatever came before.
        int expected;
    } steps[] = {{"<btn>latest", 2}, {"<btn>latest", 3}, {"<btn>latest", 2}, {"<btn>level", 4}, {"<btn>level", 5},
                 {"<btn>grade2", 0}, {"<btn>grade2", 1}, {"<btn>grade2", 0}};
    for (const auto& s : steps) {
        press(s.button);
        EXPECT_EQ(cards->getSortType(), s.expected) << s.button;
        EXPECT_EQ(storedSort(), s.expected) << "a type change is stored";
        EXPECT_FALSE(engine::UserDefault::getInstance()->isDirty()) << "and flushed";
    }
    // Only the chosen column shows its marks: grade sorts use column 2.
    EXPECT_TRUE(visible("<scene>select_2"));
    EXPECT_FALSE(visible("<scene>select_0"));
    EXPECT_FALSE(visible("<_scene>arrow_3"));
    // The last step left type 0, the even type of the grade pair, and its arrow points down.
    EXPECT_EQ(cardtest::shownScene(sortPopup()->getControl("<scene>arrow_2")), "sort_arrow_down");
}

TEST_F(SortAndExtend, TheGradeFilterCyclesAndIsNeverStored) {
    // One card of each grade 1-5, card n of grade n.
    for (int grade = 1; grade <= 5; ++grade) addCard(grade, kCardItem, grade);
    cards->ShowSortPopup(false);
    std::vector<int> seen;
    for (int i = 0; i < 8; ++i) {
        press("<btn>grade1");
        const int filter = cards->getGradeFilter();
        seen.push_back(filter);
        // Every change draws the list again with the cards of the filter's grade (6: all).
        std::vector<int64_t> shown = listedCards();
        // The list's order depends on the sort type, which is not the matter here, so only the set
        // of cards is compared.
        std::sort(shown.begin(), shown.end());
        std::vector<int64_t> expected;
        // At filter 0 neither condition holds for grades 1 to 5, so the list is expected to be
        // empty.
        for (int64_t grade = 1; grade <= 5; ++grade)
            if (filter == cCharacterCardScene::kAllGrades || filter == grade) expected.push_back(grade);
        EXPECT_EQ(shown, expected) << "filter " << filter;
    }
    // The filter starts at 6 and steps down, and after 0 it goes round to 6. Eight presses cover
    // all seven values and one step beyond.
    EXPECT_EQ(seen, (std::vector<int>{5, 4, 3, 2, 1, 0, 6, 5}));
    EXPECT_EQ(storedSort(), 0);
    EXPECT_EQ(cardtest::shownScene(sortPopup()->getControl("<_scene>grade")), "class_5");
}

TEST_F(SortAndExtend, TheExperienceSortWaitsForAnEnchantTarget) {
    cards->ShowSortPopup(false);
    auto* exp = dynamic_cast<CCZqMenuItemSprite*>(sortPopup()->getControl("<btn>grade3"));
    ASSERT_NE(exp, nullptr);
    EXPECT_FALSE(exp->isEnabled()) << "the equip tab has no enchant target";
    cards->UpdateState(cCharacterCardScene::kTabEnchant, false);
    // The command goes straight to the scene's handler, so it is the handler itself that must
    // refuse the sort, not just a disabled button. The cast is needed because the handler takes a
    // non-const char pointer.
    cards->OnCommandSortPopup(nullptr, const_cast<char*>("<btn>grade3"));
    EXPECT_EQ(cards->getSortType(), 0) << "on the enchant tab without a target the press is ignored";
    cards->getCardEnchantLayer()->setTargetCardUID(10);
    cards->OnCommandSortPopup(nullptr, const_cast<char*>("<btn>grade3"));
    // With a target set the experience column behaves like the others, with 6 first and 7 on the
    // second press.
    EXPECT_EQ(cards->getSortType(), 6);
    cards->OnCommandSortPopup(nullptr, const_cast<char*>("<btn>grade3"));
    EXPECT_EQ(cards->getSortType(), 7);
}

// The level press stores 4 and the filter press moves the filter from 6 to 5. After the trip to
// the lobby the 4 is back, and the filter stands at 6, all grades, again.
TEST_F(SortAndExtend, TheStoredSortComesBackAtTheNextVisitAndTheFilterDoesNot) {
    cards->ShowSortPopup(false);
    press("<btn>level");
    press("<btn>grade1");
    showLobby();
    showCards();
    EXPECT_EQ(cards->getSortType(), 4);
    EXPECT_EQ(cards->getGradeFilter(), 6);
}

TEST_F(SortAndExtend, ExtensionSendsItsStockWhenTheCoinsSuffice) {
    // Exactly the price of 100, so having just enough coins must be accepted.
    me()->Coin = 100;
    cards->ShowInvenExtendPopup();
    auto* popup = dynamic_cast<cCardInvenExtendPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(411));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getItemInfoUID(), kExpansion);
    EXPECT_EQ(cardtest::textOf(popup, "<_text>cost"), "100");
    EXPECT_EQ(cardtest::textOf(popup, "<text>info"), "from 40 to 50 slots");
    ASSERT_TRUE(popup->sendCommand("<btn>ok"));
    const std::vector<char> body = link.waitFor(6034);
    Body expected;
    expected.put<int32_t>(kExpansion);
    EXPECT_EQ(body, expected.bytes);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(411), nullptr) << "the popup closes";
}

TEST_F(SortAndExtend, ExtensionWithoutEnoughCoinsSendsNothing) {
    me()->Coin = 99;
    // Both amounts are set, so that together they come to 99, one short of the price.
    me()->Coin_P = 0;
    cards->ShowInvenExtendPopup();
    auto* popup = dynamic_cast<cCardInvenExtendPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(411));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->sendCommand("<btn>ok"));
    ASSERT_TRUE(link.flushed());
    EXPECT_EQ(link.count(6034), 0);
}

TEST_F(SortAndExtend, ABadFormatLeavesTheExtensionTextAlone) {
    // The caller supplies two integers, and reading one of them as a string for %s would be
    // undefined behaviour. The text must therefore be rejected before formatting, and the label
    // keeps what the layout gave it.
    cStringTable::sharedClass()->setEntries({{"s2915", "%s slots"}});
    cards->ShowInvenExtendPopup();
    auto* popup = dynamic_cast<cCardInvenExtendPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(411));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(cardtest::textOf(popup, "<text>info"), "-") << "a text whose conversions do not match is not used";
}

}  // namespace
}  // namespace cardscenetest
