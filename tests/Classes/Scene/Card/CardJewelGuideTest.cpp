// The jewel guide popup: its unique tab sorted by descending id at first, the shape filter
// entries toggling back to all jewels, and the sort button flipping the order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Scene/Card/CardFaceFixture.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayerEx.h"
#include "screens/Card/cJewelHelpInfoPopUp.h"

namespace {

using cardtest::Spr;

// Opens the jewel guide over four made-up jewels and presses its buttons by name. The popup keeps
// a sort direction and a shape choice, and each press of a sort or filter button rebuilds the list
// that ids() reads. The filter buttons stand for positions and not for fixed shapes: the current
// choice moves to the first place and the others follow it. The jewel table must be loaded before
// the popup is created, since its list is already filled when it opens.
class CardJewelGuide : public cardtest::CardFace {
protected:
    void SetUp() override {
        CardFace::SetUp();
        Spr j;
        j.scene("mark");
        // The list is a scripted scroll control with one item per line. The normal and the unique
        // page use the same definition.
        const std::string scroll = R"({"name":"<scroll>item","kind":"script","script":{"text":"v","rect":[0,200,200,0]},)"
                                   R"("text":"LineItemCount=1"})";
        j.multi("Jewel_toggle", {Spr::bound(400, 400), Spr::sc("<btn>normal_Jewel"), Spr::sc("<btn>unique_Jewel"),
                                 Spr::sc("<btn>close")});
        j.multi("Jewel_n_info", {Spr::bound(300, 300), scroll});
        j.multi("Jewel_s_info", {Spr::bound(300, 300), scroll, Spr::sc("<scene>tap_bg"), Spr::text("<_text>all"),
                                 Spr::text("<_text>tetragon"), Spr::text("<_text>pentagon"), Spr::text("<_text>subtitle"),
                                 Spr::sc("<btn>class"), Spr::sc("<_btn>tetragon"), Spr::sc("<_btn>pentagon"),
                                 Spr::sc("<btn>Latest")});
        j.multi("jewel_info", {Spr::bound(200, 50)});
        j.multi("Jewel_Unique_info", {Spr::bound(200, 50), Spr::text("<text>jewelname"), Spr::text("<text>jewelinfo"),
                                      Spr::layer("<layer>jewel", 20, 20)});
        for (const char* n : {"dg_btn_01", "dg_btn_02"}) j.multi(n, {Spr::sc("<scene>m")});
        root.put("spr/lobby_card_jewel.zqspr", j.doc());
        cStringTable::sharedClass()->setEntries({{"s11664", "all"}, {"s11665", "tetragon"}, {"s11666", "pentagon"}});
        std::vector<JEWEL_INFO> rows;
        // 3900 has grade 1 and stays out of the unique list. The other three differ in group, so a
        // shape filter gives two jewels for group 2 and one for group 3.
        const int table[][3] = {{3900, 1, 1}, {3901, 2, 3}, {3902, 3, 3}, {3903, 2, 4}};  // id, group, grade
        for (const auto& t : table) {
            JEWEL_INFO row = datatest::zeroed<JEWEL_INFO>();
            row.JewelID = t[0];
            row.GroupID = t[1];
            row.grade = t[2];
            rows.push_back(row);
        }
        root.putRecords("Data/JewelInfo.dat", rows);
        ASSERT_TRUE(items->LoadJewelInfo("Data/JewelInfo.dat"));
        guide = cJewelHelpInfoPopUp::node();
        ASSERT_NE(guide, nullptr);
        // The popup isn't added to any scene, so the fixture keeps it alive with its own
        // reference, given back in TearDown.
        guide->retain();
    }
    void TearDown() override {
        // TearDown also runs when an ASSERT has stopped SetUp early, and the pointer may still be
        // null then.
        if (guide) guide->release();
        CardFace::TearDown();
    }
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const JEWEL_INFO& row : guide->getJewelInfoList()) out.push_back(row.JewelID);
        return out;
    }
    // Presses go straight to the command handler with a null sender, so the button's name alone
    // decides what happens.
    void press(const char* name) { guide->OnCommand(nullptr, const_cast<char*>(name)); }

    cJewelHelpInfoPopUp* guide = nullptr;
};

TEST_F(CardJewelGuide, TheUniqueTabOpensSortedByDescendingId) {
    EXPECT_EQ(guide->getSortType(), cJewelHelpInfoPopUp::kSortDescending);
    EXPECT_EQ(ids(), (std::vector<int>{3903, 3902, 3901}));  // grade 3 and above only
    CCZqMenuItemSprite* latest = guide->getUniqueJewelHelp()->getControlAsCCZqMenuItemSprite("<btn>Latest");
    ASSERT_NE(latest, nullptr);
    EXPECT_EQ(cardtest::multiOf(latest->getNormalSprite()), "dg_btn_01");
    auto* list = dynamic_cast<CCZqScrollLayerEx*>(guide->getUniqueJewelHelp()->getControl("<scroll>item"));
    ASSERT_NE(list, nullptr);
    // The scroll list must agree with the data list: three rows, one for each jewel of grade 3 or
    // above.
    EXPECT_EQ(list->getItemCount(), 3);
    // The guide opens on the normal page although the unique list is already built. The sort
    // button belongs to the unique page, and pressing it also brings that page up.
    EXPECT_TRUE(guide->getNormalJewelHelp()->isVisible());
    EXPECT_FALSE(guide->getUniqueJewelHelp()->isVisible());
    press("<btn>Latest");
    EXPECT_EQ(ids(), (std::vector<int>{3901, 3902, 3903}));
    EXPECT_EQ(cardtest::multiOf(latest->getNormalSprite()), "dg_btn_02");
    EXPECT_TRUE(guide->getUniqueJewelHelp()->isVisible());
}

TEST_F(CardJewelGuide, TheSecondFilterEntryTwiceReturnsToAllJewels) {
    press("<_btn>tetragon");
    EXPECT_EQ(guide->getShowType(), cJewelHelpInfoPopUp::kShowTetragon);
    // Tetragon is group 2, which leaves 3903 and 3901, still in descending order.
    EXPECT_EQ(ids(), (std::vector<int>{3903, 3901}));
    EXPECT_EQ(cardtest::textOf(guide->getUniqueJewelHelp(), "<_text>all"), "tetragon");  // the choice comes first
    // With tetragon chosen, the second entry now stands for "all", so the same button undoes the
    // filter.
    press("<_btn>tetragon");
    EXPECT_EQ(guide->getShowType(), cJewelHelpInfoPopUp::kShowAll);
    EXPECT_EQ(ids().size(), 3u);
    press("<_btn>pentagon");
    EXPECT_EQ(ids(), (std::vector<int>{3902}));
    // With pentagon chosen the order is pentagon, all, tetragon. The third entry therefore means
    // tetragon now, and a second press selects that instead of going back to all.
    press("<_btn>pentagon");
    EXPECT_EQ(guide->getShowType(), cJewelHelpInfoPopUp::kShowTetragon);
}


// The tab buttons: the shown tab's button is disabled, the other enabled; the filter labels put
// the current choice first; the class button shows and hides the filter menu.
TEST_F(CardJewelGuide, TabButtonsFilterLabelsAndTheFilterMenu) {
    // False for a missing button too, so the disabled checks below rest on the matching enabled
    // checks to show that both buttons exist.
    auto enabled = [&](const char* name) {
        CCZqMenuItemSprite* b = guide->getControlAsCCZqMenuItemSprite(name);
        return b && b->isEnabled();
    };
    EXPECT_FALSE(enabled("<btn>normal_Jewel"));
    EXPECT_TRUE(enabled("<btn>unique_Jewel"));
    press("<btn>unique_Jewel");
    EXPECT_TRUE(guide->getUniqueJewelHelp()->isVisible());
    EXPECT_FALSE(guide->getNormalJewelHelp()->isVisible());
    EXPECT_TRUE(enabled("<btn>normal_Jewel"));
    EXPECT_FALSE(enabled("<btn>unique_Jewel"));

    CCZqUILayerEx* unique = guide->getUniqueJewelHelp();
    EXPECT_FALSE(unique->getControl("<scene>tap_bg")->isVisible());
    // The class button opens the menu, seen by its background, and choosing an entry closes it
    // again.
    press("<btn>class");
    EXPECT_TRUE(unique->getControl("<scene>tap_bg")->isVisible());
    press("<_btn>pentagon");
    EXPECT_FALSE(unique->getControl("<scene>tap_bg")->isVisible());
    EXPECT_EQ(guide->getShowType(), cJewelHelpInfoPopUp::kShowPentagon);
    // The three label controls keep their names while their texts move, so the control named after
    // tetragon reads "all" here.
    const std::vector<std::string> labels = {cardtest::textOf(unique, "<_text>all"), cardtest::textOf(unique, "<_text>tetragon"),
                                             cardtest::textOf(unique, "<_text>pentagon")};
    EXPECT_EQ(labels, (std::vector<std::string>{"pentagon", "all", "tetragon"}));
}

}  // namespace
