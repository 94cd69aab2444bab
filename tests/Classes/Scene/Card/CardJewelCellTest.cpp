// The jewel cell: its scenes by grade and shape, its background by position, and the count
// clamped to the jewel limit with the button and text that follow it.
#include <gtest/gtest.h>

#include "Classes/Scene/Card/CardFaceFixture.h"
#include "ui/CCZqMenuItemSprite.h"
#include "screens/Card/cJewelInfoScene.h"
#include "model/Account/AccountRecords.h"
#include "model/Data/DiceJewelRecords.h"
#include "model/Data/GlobalGameConstants.h"

namespace {

using cardtest::Spr;

// Builds jewel cells from a small made-up sprite document and checks what they draw.
// InitJewelScene picks the cell's scene and its background from the jewel, the owned record, the
// position and the selection flag; SetJewelQuantity later changes the count and what follows from
// it. The count limit is a global, so the fixture sets it for each test and puts the old value
// back.
class CardJewelCell : public cardtest::CardFace {
protected:
    void SetUp() override {
        CardFace::SetUp();
        cStringTable::sharedClass()->setEntries({{"s7319", "x##jewelcount##"}});
        MAX_JEWEL_QUANTITY = 99;  // the limit before the option table is applied
        // The document holds the cell scenes and backgrounds the cases expect, and the cell scenes
        // share one set of controls, because the tests read the number text and the list button by
        // name.
        Spr j;
        j.scene("mark");
        for (const char* n : {"jewel_slot2", "jewel_slot7_3", "jewel_slot7_2", "jewel_slot_select"})
            j.multi(n, {Spr::bound(60, 60), Spr::layer("<layer>jewel", 40, 40), Spr::text("<text>num"), Spr::sc("<btn>list"),
                        Spr::sc("<scene>bg")});
        for (const char* n : {"jewelslot2_2", "jewelslot5_1", "jewelslot5_2", "jewelslot6_3", "jewelslot4_1", "jewelslot4_2",
                              "jewelslot4_3", "jewelslot7_3"})
            j.multi(n, {Spr::sc("<scene>m")});
        root.put("spr/lobby_card_jewel.zqspr", j.doc(60, 60));
    }
    static JEWEL_INFO jewel(int group, int grade) {
        JEWEL_INFO j{};
        j.GroupID = group;
        j.JewelID = kJewel;
        j.grade = grade;
        return j;
    }
    static bool listEnabled(cJewelInfoScene* cell) {
        // A missing button counts as not enabled, so a true result also shows that the control
        // exists.
        CCZqMenuItemSprite* b = cell->getControlAsCCZqMenuItemSprite("<btn>list");
        return b && b->isEnabled();
    }
    // The multi-scene the cell draws behind itself, "" when it draws none.
    static std::string background(cJewelInfoScene* cell) {
        return cardtest::multiOf(cell->getChildByTag(cJewelInfoScene::kBackgroundTag));
    }
    // This member is built before SetUp runs, so it holds the limit from before the change to 99
    // and restores it when the fixture is destroyed.
    testsupport::ScopedRestore<int> savedLimit{MAX_JEWEL_QUANTITY};
};

TEST_F(CardJewelCell, ScenesAndBackgroundsFollowGradeShapeAndPosition) {
    struct Case {
        int group, grade, idx, count;
        bool selected;
        const char* scene;
        const char* background;
    } cases[] = {
        {2, 1, 0, 0, false, "jewel_slot2", "jewelslot4_1"},      // none owned: the empty background
        {2, 3, 4, 2, false, "jewel_slot7_2", "jewelslot5_2"},    // a unique jewel: shape + 3, idx mod 3 + 1
        {3, 3, 2, 1, true, "jewel_slot7_3", "jewelslot7_3"},     // in a selection panel
    };
    // The number after the underscore in a background name comes from the position: index 0 gives
    // 1, index 4 gives 4 mod 3 + 1 = 2, and index 2 gives 3.
    for (const Case& c : cases) {
        const JEWEL_INFO info = jewel(c.group, c.grade);
        const stRONDEL_JEWEL owned{kJewel, c.count};
        cJewelInfoScene* cell = cJewelInfoScene::node();
        ASSERT_TRUE(cell->InitJewelScene(&info, &owned, c.idx, c.selected)) << c.scene;
        EXPECT_EQ(cell->getMultiSceneName().str(), c.scene);
        EXPECT_EQ(background(cell), c.background) << c.scene;
        EXPECT_EQ(cell->getiQuantity(), c.count);
    }
    // Null jewel and owned records are a valid input and make an empty cell. Index 5 gives 5 mod 3
    // + 1 = 3, hence the background jewelslot4_3.
    cJewelInfoScene* empty = cJewelInfoScene::node();
    ASSERT_TRUE(empty->InitJewelScene(nullptr, nullptr, 5, false));
    EXPECT_EQ(empty->getMultiSceneName().str(), "jewel_slot7_2");
    EXPECT_EQ(background(empty), "jewelslot4_3");
    EXPECT_EQ(empty->getiJewelID(), 0);
    EXPECT_FALSE(listEnabled(empty));
}

TEST_F(CardJewelCell, TheCountIsClampedToTheLimitAndZeroHidesItsTextAndButton) {
    const JEWEL_INFO info = jewel(2, 3);
    const stRONDEL_JEWEL owned{kJewel, 5};
    cJewelInfoScene* cell = cJewelInfoScene::node();
    ASSERT_TRUE(cell->InitJewelScene(&info, &owned, 0, false));
    // 150 is above the limit of 99, so both the stored count and the text, filled through the
    // s7319 entry, show 99.
    cell->SetJewelQuantity(150);
    EXPECT_EQ(cell->getiQuantity(), 99);
    EXPECT_EQ(cardtest::textOf(cell, "<text>num"), "x99");
    EXPECT_TRUE(cell->getControl("<text>num")->isVisible());
    EXPECT_TRUE(listEnabled(cell));
    // A negative count becomes 0, and the cell then switches to the empty background, with suffix
    // 1 for index 0.
    cell->SetJewelQuantity(-3);
    EXPECT_EQ(cell->getiQuantity(), 0);
    EXPECT_FALSE(cell->getControl("<text>num")->isVisible());
    EXPECT_FALSE(listEnabled(cell));
    EXPECT_EQ(background(cell), "jewelslot4_1");
}

}  // namespace
