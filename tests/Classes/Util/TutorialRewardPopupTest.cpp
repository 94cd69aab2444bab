// The tutorial reward popups: where the announcement is shown, which slot each reward row
// takes, and that ok starts the tutorial while cancel does not.
#include "PopupFixture.h"

#include <cstring>
#include <string>
#include <vector>

#include "ui/CCZqFont.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cInventory.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/PopupOrders.h"
#include "model/cTutorialManager.h"
#include "screens/Common/cTutorialRewardPopup.h"

using namespace popuptest;

namespace {

// Wraps the given members in one JSON object with a name. The text is inserted without escaping,
// so names must not contain quotes or backslashes.
std::string track(const std::string& name, const std::string& body) { return R"({"name": ")" + name + R"(", )" + body + "}"; }
std::string textTrack(const char* name) {
    return track(name, R"("kind": "text", "label": "-", "textData": {"rect": [0, 20, 200, 0], "size": 12})");
}
std::string layerTrack(const char* name) {
    return track(name, R"("kind": "script", "script": {"text": "", "rect": [0, 40, 40, 0]})");
}
std::string button(const char* name, int x) {
    return track(name, R"("scene": {"scene": "panel", "x": )" + std::to_string(x) + R"(, "y": 10})");
}

// Builds the sprite file with two scenes: the popup with its title, info text, three slots and two
// buttons, and the small item scene that fills a slot. The control names must match those that the
// popup and slotName look up.
std::string popFile() {
    const std::string pop1 = R"({"name": "tutorial_pop1", "tracks": [)" + textTrack("<text>popTitle") + "," +
                             textTrack("<text>info") + "," + layerTrack("<layer>item1") + "," +
                             layerTrack("<layer>item2") + "," + layerTrack("<layer>item3") + "," +
                             button("<btn>okBtn", 40) + "," + button("<btn>cancelBtn", 160) + "]}";
    const std::string item = R"({"name": "tutorial_pop1_item", "tracks": [)" + layerTrack("<layer>item") + "," +
                             textTrack("<text>popInfo") + "]}";
    // The buttons draw one filled 20 by 10 image, and the offset of -10, -5 is half its size,
    // which centres it on its position.
    return R"({"format": "zqspr", "version": 1, "images": [{"fill": [9, 9, 9, 255], "width": 20, "height": 10}],)"
           R"("sheets": [{"image": 0, "rect": [0, 0, 20, 10], "offset": [-10, -5]}],)"
           R"("scenes": [{"name": "panel", "playTime": 500, "layers": [{"name": "f", "keys": [{"time": 0, "sheet": 0}]}]}],)"
           R"("multiScenes": [)" + pop1 + "," + item + "]}";
}

TUTORIAL_REWARD_INFO tutorial(int id, int mapKind, int rewardKind, int64_t amount, int rewardItem) {
    TUTORIAL_REWARD_INFO r;
    std::memset(&r, 0, sizeof(r));
    r.tutorialIndex = id;
    auto* bytes = reinterpret_cast<uint8_t*>(&r);
    // The lengths include the terminator: 7 characters and a zero make 8, 6 and a zero make 7.
    std::memcpy(bytes + 4, "t_title", 8);
    std::memcpy(bytes + 20, "t_info", 7);
    std::memcpy(bytes + 36, &mapKind, 4);
    std::memcpy(bytes + 40, &rewardKind, 4);
    std::memcpy(bytes + 44, &amount, 8);
    std::memcpy(bytes + 52, &rewardItem, 4);
    return r;
}

// Supplies what a popup needs to fill itself: the sprite file, tutorial, item and icon tables, and
// the strings. The tables hold just the records that the tests name.
class TutorialRewardPopupTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        ASSERT_TRUE(m_dir.write("spr/lobby_pop.zqspr", popFile()));
        // Replaces the search paths with the test directory, so the popup file written above is
        // the one that gets loaded.
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(m_dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
        cTutorialManager::purgeSharedClass();
        gGlobal = cGlobal::sharedClass();
        gGlobal->getInventory()->setRondelItemManager(&items);
        gGlobal->getInventory()->setSkillManager(&skills);
        cDataFileManager::purgeSharedClass();
        gDataFileMan = cDataFileManager::sharedClass();
        // The three rows cover the slot cases: 5 gives a currency (kind 4, amount 30) and item 11,
        // 6 gives just the item, and 40 gives just the currency.
        std::vector<TUTORIAL_REWARD_INFO> infos = {tutorial(5, 5, 4, 30, 11), tutorial(6, 6, -1, 0, 11),
                                                   tutorial(40, 30, 4, 30, -1)};
        put("Data/tutorial.dat", infos);
        ASSERT_TRUE(items.LoadTutorialReward("Data/tutorial.dat"));
        _ITEM_INFO sword;
        std::memset(&sword, 0, sizeof(sword));
        sword.itemInfoUID = 11;
        // This key has no entry in the string table below, and the tests expect it to be shown
        // unchanged as the name.
        std::strcpy(sword.itemNameIndex, "Sword");
        put("Data/ItemList.dat", std::vector<_ITEM_INFO>{sword});
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
        _IconInfo clover;
        std::memset(&clover, 0, sizeof(clover));
        clover.kind = 2;
        // Matches reward kind 4 of the tutorials. The reward text is found through the amount key:
        // "clovers" leads to "##AMOUNT## clovers", and an amount of 30 makes "30 clovers".
        clover.id = 4;
        std::strcpy(clover.amountKey, "clovers");
        put("Data/IconInfo.dat", std::vector<_IconInfo>{clover});
        ASSERT_TRUE(gDataFileMan->LoadIconInfo("Data/IconInfo.dat"));
        cStringTable::sharedClass()->setEntries({{"clovers", "##AMOUNT## clovers"}, {"t_title", "Title"}});
    }
    void TearDown() override {
        gDataFileMan = nullptr;
        // The inventory outlives this step but the two tables belong to the fixture, so its
        // pointers are cleared while gGlobal is still set.
        gGlobal->getInventory()->setRondelItemManager(nullptr);
        gGlobal->getInventory()->setSkillManager(nullptr);
        PopupTest::TearDown();
        gGlobal = nullptr;
    }
    template <class T>
    void put(const char* name, const std::vector<T>& rows) {
        // Writes the rows as raw memory, so T has to be a plain record without pointers or strings
        // of its own, laid out as the loader reads it.
        m_dir.write(name, std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(T)));
        ZqFileUtils::ClearSearchPath();
    }
    // Turns a slot into a text that a test can compare. A slot that is missing, hidden or without
    // children gives "(empty)"; one whose last child is no layer or has no name text gives "(no
    // name)", so the two failures can be told apart.
    static std::string slotName(CCZqUILayer* popup, const char* slot) {
        engine::Node* target = popup->getControl(slot);
        if (!target || !target->isVisible() || target->getChildrenCount() == 0) return "(empty)";
        auto* item = dynamic_cast<CCZqUILayer*>(target->getChildren().back());
        CCZqFont* font = item ? item->getControlAsCCZqFont("<text>popInfo") : nullptr;
        return font ? font->getText().c_str() : "(no name)";
    }
    RondelItemManager items;
    SkillManager skills;
};

TEST_F(TutorialRewardPopupTest, TheAnnouncementShowsAtOnceUnderItsOwnTagWithTwoRowsSwapped) {
    cTutorialManager* mgr = cTutorialManager::sharedClass();
    // The second argument asks for the announcement. The call returns true once the popup is up,
    // so true does not yet mean that the tutorial runs.
    ASSERT_TRUE(mgr->playTutorial(5, true, false));
    // Not started yet: the popup waits for ok.
    EXPECT_EQ(mgr->getCurrentTutorial(), -1);
    EXPECT_TRUE(popups->getIsInstantPopupByTag(378));
    EXPECT_FALSE(popups->getIsInstantPopupByTag(770));  // the special-enchant list's tag stays free
    auto* popup = dynamic_cast<cTutorialRewardPopup*>(current()->getChildByTag(378));
    ASSERT_NE(popup, nullptr);
    // Tutorial 5's title and rewards.
    EXPECT_EQ(popup->getControlAsCCZqFont("<text>popTitle")->getText(), "Title");
    // Two rows: the item row in slot 1, the currency row in slot 2, slot 3 unused.
    EXPECT_EQ(slotName(popup, "<layer>item1"), "Sword");
    // The reward list puts the currency first, but the popup swaps two rows: row 0 goes to slot 2
    // and row 1, the item, to slot 1.
    EXPECT_EQ(slotName(popup, "<layer>item2"), "30 clovers");
    EXPECT_EQ(slotName(popup, "<layer>item3"), "(empty)");
    // Pressing ok carries out the start that was held back, and tutorial 5 then moves to the
    // loading scene as it does without a popup.
    popup->OnCommand(nullptr, const_cast<char*>("<btn>okBtn"));
    EXPECT_EQ(mgr->getCurrentTutorial(), 5);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_INGAMELOADING);
}

// A single row leaves slot 1 empty and goes to slot 3. The start is passed in as a callback that
// counts, so no tutorial has to run here.
TEST_F(TutorialRewardPopupTest, OneRowTakesTheThirdSlotAndCancelStartsNothing) {
    cTutorialRewardPopup* popup = cTutorialRewardPopup::node();
    int starts = 0;
    ASSERT_TRUE(popup->initPop(6, [&starts] { ++starts; }, false));
    EXPECT_EQ(slotName(popup, "<layer>item3"), "Sword");
    EXPECT_EQ(slotName(popup, "<layer>item1"), "(empty)");
    popup->OnCommand(nullptr, const_cast<char*>("<btn>cancelBtn"));
    EXPECT_EQ(starts, 0);
    // Cancel ended the first popup, so ok is tested on a new one. The counter is shared by both
    // and a final 1 means that just the ok press counted.
    popup = cTutorialRewardPopup::node();
    ASSERT_TRUE(popup->initPop(6, [&starts] { ++starts; }, false));
    popup->OnCommand(nullptr, const_cast<char*>("<btn>okBtn"));
    EXPECT_EQ(starts, 1);
}

TEST_F(TutorialRewardPopupTest, AQueuedAnnouncementWaitsAsOrderPopupForAnyScene) {
    cTutorialRewardPopup* popup = cTutorialRewardPopup::node();
    // The last argument puts the popup in the order queue instead of showing it at once, so the
    // instant tag 378 stays unused. No start callback is given, as no button is pressed.
    ASSERT_TRUE(popup->initPop(40, nullptr, true));
    EXPECT_FALSE(popups->getIsInstantPopupByTag(378));
    // The queue works as frames pass, so the popup gets two ticks to reach a scene before its
    // parent is checked.
    tick();
    tick();
    EXPECT_NE(popup->getParent(), nullptr);  // the order queue showed it on the current scene
    // A cleared out-game guide starts without the popup.
    cTutorialManager* mgr = cTutorialManager::sharedClass();
    mgr->insertClearTutorial(40);
    // The announcement is asked for again, but 40 is now in the clear list: the call succeeds and
    // no popup appears under the tag.
    EXPECT_TRUE(mgr->playTutorial(40, true, false));
    EXPECT_FALSE(popups->getIsInstantPopupByTag(378));
}

}  // namespace
