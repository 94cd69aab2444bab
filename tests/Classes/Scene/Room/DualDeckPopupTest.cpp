/*
 * Exercises the dual deck popup that the room opens with two deck panels, deck 11 in the first
 * frame and deck 12 in the second. The fixture fills the inventory before any popup is built, and
 * its helpers walk from the popup down to the bar of one slot and find which ability view that bar
 * shows. The tests cover the packed value of deck, slot and view, the cycling of the views, the
 * empty bar, the right to edit, the slide in and out, and the way to the deck editor.
 */
#include "RoomFixture.h"
#include "screens/Deck/DeckViews.h"
#include "screens/LuckyItem/cDeckScene.h"
#include "screens/Room/cDualDeckPopup.h"
#include "model/Account/OwnedItems.h"
#include "model/GlobalTags.h"
#include "engine/MenuItem.h"

namespace roomtest {
namespace {

class DualDeckPopupTest : public RoomTest {
protected:
    // Deck 11 holds a lucky item with a third ability in slot 0 and one without in slot 1;
    // deck 12 holds nothing.
    void SetUp() override {
        RoomTest::SetUp();
        // Slots refer to items by their owned id, so both are added before the decks that name
        // them. 9001 is the one with a third ability.
        addSkill(9001, 501);
        addSkill(9002, 502);
        stDECK_INFO first = datatest::zeroed<stDECK_INFO>();
        first.DeckType = 1;
        first.DeckNum = 11;
        first.MainDeck = 1;
        first.OwnedSkillUID[0] = 9001;
        first.OwnedSkillUID[1] = 9002;
        std::snprintf(first.DeckName, sizeof first.DeckName, "%s", "Alpha");
        g->getInventory()->addDeckInfo(first);
        // The copy keeps type, name and main mark of the first deck; just the number and the two
        // slots are changed.
        stDECK_INFO second = first;
        second.DeckNum = 12;
        second.OwnedSkillUID[0] = 0;
        second.OwnedSkillUID[1] = 0;
        g->getInventory()->addDeckInfo(second);
    }
    void addSkill(int64_t owned, int skill) {
        OWNED_SKILL_INFO r = datatest::zeroed<OWNED_SKILL_INFO>();
        r.ownedSkillUID = owned;
        r.SkillUID = skill;
        r.ExpireDate = -1;
        r.RemainCount = -1;
        g->getInventory()->AddSkillItem(&r);
    }
    // The popup comes from a static call that returns nothing to the test, so it is fetched from
    // the room by its tag; null means it was not opened.
    cDualDeckPopup* open() {
        cRoomItemScene::DualControlViewPopup();
        return dynamic_cast<cDualDeckPopup*>(room->getChildByTag(tagROOM_instant_EQUIP_DETAIL_VIEW_Layer));
    }
    // Frames count from 1 and slots from 0: frame 2 with slot 0 leads to frame_dual2 and
    // Epuipitem1. A missing step on the way down gives null.
    static CCZqUILayer* bar(cDualDeckPopup* popup, int frame, int slot) {
        engine::Node* f = popup->getControl(("<layer>frame_dual" + std::to_string(frame)).c_str());
        auto* panel =
            f ? dynamic_cast<CCZqUILayer*>(f->getChildByTag(cDualDeckPopup::kDeckPanelTag)) : nullptr;
        engine::Node* holder =
            panel ? panel->getControl(("<layer>Epuipitem" + std::to_string(slot + 1)).c_str()) : nullptr;
        return holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(1)) : nullptr;
    }
    // The ability view on show: the one button of the three that is visible (0 none or several).
    static int shownView(CCZqUILayer* b) {
        int shown = 0;
        // A second visible button turns the result into -1, and a third keeps it there because -1
        // is nonzero as well. With none visible it stays 0.
        for (int i = 1; i <= 3; ++i)
            if (visible(b, ("<btn>equip_slot" + std::to_string(i)).c_str())) shown = shown ? -1 : i;
        return shown;
    }
    // Presses the button on show, as a player would, and so needs a bar with exactly one visible
    // view.
    static void press(CCZqUILayer* b) {
        b->sendCommand(("<btn>equip_slot" + std::to_string(shownView(b))).c_str());
    }
    // Also false when the control is missing or is no menu item, so a false alone does not show
    // that the button exists.
    static bool enabled(CCZqUILayer* layer, const char* name) {
        auto* item = dynamic_cast<engine::MenuItem*>(layer->getControl(name));
        return item && item->isEnabled();
    }
};

// The deck number fills the upper 32 bits, the slot bits 8 to 15 and the view bits 0 to 7. The
// cases include the largest deck number with full bytes, and a negative one that has to keep its
// sign.
TEST(DualDeckSkillSlotValue, PacksAndUnpacksDeckSlotAndView) {
    struct Case {
        int deck, slot, next;
    } cases[] = {{1012, 3, 2}, {11, 0, 0}, {2147483647, 255, 255}, {-5, 1, 1}};
    for (const Case& c : cases) {
        const int64_t v = cDualDeckPopup::makeSkillSlotInfoBit(c.deck, c.slot, c.next);
        EXPECT_EQ(cDualDeckPopup::getDeckNumBySkillSlotBit(v), c.deck);
        EXPECT_EQ(cDualDeckPopup::getSlotIndexBySkillSlotBit(v), c.slot);
        EXPECT_EQ(cDualDeckPopup::getNextBtnTypeBySkillSlotBit(v), c.next);
    }
    EXPECT_EQ(cDualDeckPopup::makeSkillSlotInfoBit(1012, 3, 2), (int64_t{1012} << 32) | (3 << 8) | 2);
    // Slot and view are cut to 8 bits each.
    EXPECT_EQ(cDualDeckPopup::makeSkillSlotInfoBit(1, 0x1203, 0x405), (int64_t{1} << 32) | (3 << 8) | 5);
}

// Each press moves to the next view and wraps to the first: after 3 for the item with a third
// ability, after 2 for the one without.
TEST_F(DualDeckPopupTest, TheAbilityViewsCycleThroughTwoOrThree) {
    cDualDeckPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    CCZqUILayer* three = bar(popup, 1, 0);
    CCZqUILayer* two = bar(popup, 1, 1);
    ASSERT_NE(three, nullptr);
    ASSERT_NE(two, nullptr);
    std::vector<int> seen;
    // Four views are recorded but the fourth press follows the last record, which leaves this bar
    // on view 2 for the checks further down.
    for (int i = 0; i < 4; ++i) {
        seen.push_back(shownView(three));
        press(three);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 1}));
    seen.clear();
    for (int i = 0; i < 3; ++i) {
        seen.push_back(shownView(two));
        press(two);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 1}));
    EXPECT_FALSE(enabled(two, "<btn>equip_slot3"));
    EXPECT_TRUE(enabled(three, "<btn>equip_slot3"));
    ASSERT_EQ(shownView(three), 2);
    // A deck number ending in another digit than 1 or 2 is ignored.
    popup->OnCommandSkillAbility(13, 0, 0);
    EXPECT_EQ(shownView(three), 2);
    // 11 ends in 1 and so addresses the first frame; slot 0 with the last argument 0 brings its
    // bar back to view 1.
    popup->OnCommandSkillAbility(11, 0, 0);
    EXPECT_EQ(shownView(three), 1);
}

TEST_F(DualDeckPopupTest, AnEmptySlotShowsTheEmptyBarWithOneLock) {
    cDualDeckPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    // Slot 0 of deck 12, which holds no item. Its bar uses another layout than a filled one, with
    // a single lock control and view 1 on show.
    CCZqUILayer* empty = bar(popup, 2, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getMultiSceneName(), ZqString("luckyitem_bar_empty"));
    EXPECT_NE(empty->getControl("<_scene>lock"), nullptr);
    EXPECT_EQ(empty->getControl("<_scene>lock1"), nullptr);
    EXPECT_EQ(shownView(empty), 1);
    EXPECT_EQ(bar(popup, 1, 0)->getMultiSceneName(), ZqString("luckyitem_bar"));
    EXPECT_EQ(label(popup, "<text>dual_title"), "deck Alpha");
}

TEST_F(DualDeckPopupTest, AReadyGuestCannotEditTheMasterAlwaysCan) {
    struct Case {
        bool master, ready, editable;
    } cases[] = {{false, true, false}, {false, false, true}, {true, true, true}};
    for (const Case& c : cases) {
        // 77 stands for any player other than the own one, which makes the player a guest.
        g->setMasterPlayerUID(c.master ? me()->userUID : 77);
        setReady(c.ready);
        // A new popup is built for each case after master and ready state are set, so the buttons
        // reflect that state from the start.
        cDualDeckPopup* popup = cDualDeckPopup::node();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(enabled(popup, "<btn>edit_done1"), c.editable);
        EXPECT_EQ(enabled(popup, "<btn>edit_done2"), c.editable);
    }
}

TEST_F(DualDeckPopupTest, ItSlidesInAndOutAndClosesOnce) {
    cDualDeckPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    // The room drops the popup when it has closed; the extra reference keeps the pointer valid
    // until the release at the end.
    popup->retain();
    // It starts its own height below where it stays.
    const float start = popup->getPositionY();
    frames(3, 0.1f);
    const float openY = popup->getPositionY();
    EXPECT_FLOAT_EQ(openY - start, popup->getUIRect().size.height);
    // One more frame must not move it, which shows that the slide had finished and not just passed
    // this height.
    frames(1, 0.1f);
    EXPECT_FLOAT_EQ(popup->getPositionY(), openY) << "in place";
    popup->sendCommand("<btn>dual_btn");
    EXPECT_TRUE(popup->getIsClosingPopup());
    popup->closePopup(nullptr);  // ignored
    // After 0.1 s it is on its way down but not gone; the four frames after that complete the
    // slide, and the room no longer has it.
    frames(2, 0.05f);
    EXPECT_LT(popup->getPositionY(), openY);
    frames(4, 0.1f);
    EXPECT_EQ(room->getChildByTag(tagROOM_instant_EQUIP_DETAIL_VIEW_Layer), nullptr);
    popup->release();
}

TEST_F(DualDeckPopupTest, EditingADeckLeavesForTheEditorAndMarksTheReturn) {
    // The change of scene at the end builds the deck scene, which needs its layouts on disk by
    // then.
    writeDeckSceneLayouts(dir);
    cRoomItemScene* panel = makePanel();
    ASSERT_NE(panel, nullptr);
    // Makes the second slot the main one, whose index 1 the room must still hold when the popup
    // leaves for the editor.
    panel->callbackChangeDualDeckMainSlot(nullptr);
    cDualDeckPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    popup->sendCommand("<btn>edit_done2");
    // The return marks are read before the transition is finished, since they have to be set by
    // the time the room is left.
    EXPECT_EQ(room->getDualDeckMainSlot(), 1);
    EXPECT_EQ(room->getDeckEditReturnType(), 1);
    EXPECT_TRUE(g->getIsRoomMove());
    testsupport::finishSceneTransition();
    ASSERT_NE(cDeckScene::getCurrent(), nullptr);
    // The deck scene opens on the editor of deck 12.
    auto* edit = dynamic_cast<DeckEditLayer*>(cDeckScene::getCurrent()->getMainUILayer());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->getDeckNum(), 12);
}

}  // namespace
}  // namespace roomtest
