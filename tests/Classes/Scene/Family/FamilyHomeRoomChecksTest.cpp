// The room of the family home as a user meets it: the furniture slots of the layout table, what
// touching a slot opens in the own home and as a visitor, and the floor touches a visitor's room
// refuses.
#include <cstring>
#include <string>
#include <vector>

#include "FamilyHomeFixture.h"
#include "screens/Family/Home/cFamilyFurniture.h"
#include "screens/Family/Furniture/cHaveFuniturePopup.h"
#include "screens/Family/cFurnitureInfoPopup.h"
#include "wire/NetProtocol.h"

namespace familytest {
namespace {

class FamilyHomeRoomChecksTest : public FamilyHomeFixture {
protected:
    // Fills the record byte by byte as it lies in the table file: slot at 0, type at 4, sub-type
    // at 8 and the look's name at 44. The ten characters are copied without an end mark; the
    // zeroed record supplies it.
    static _stFamilyFurnitureLayout row(int32_t slot, int32_t type, int32_t subType) {
        _stFamilyFurnitureLayout r{};
        std::memcpy(r.raw, &slot, 4);
        std::memcpy(r.raw + 4, &type, 4);
        std::memcpy(r.raw + 8, &subType, 4);
        std::memcpy(r.raw + 44, "chair_look", 10);
        return r;
    }
    // Writes the layouts and the furniture table and loads the table. Call it before entering a
    // home, as both tests that use it do, since the slots are built from these rows.
    void loadLayout(const std::vector<_stFamilyFurnitureLayout>& rows) {
        dir.write("spr/Family_furniture.zqspr", kFurnitureFile);
        dir.write("spr/Family_main.zqspr",
                  file({multi("pop_ok", okBoxTracks()), multi("toast_popup", {scene("<scene>resize"), text("<text>body", 60)}),
                        multi("home", {layer("<layer>home", 0)}),
                        multi("pop_furniture_02", {layer("<layer>info", 10), layer("<layer>btn", 30)}),
                        multi("holding_list_bg", {layer("<layer>list", 10)})}));
        writeRecords("Data/FamilyFurnitureLayout.dat", rows);
        ASSERT_TRUE(cDataFileManager::sharedClass()->LoadFamilyFurnitureLayout("Data/FamilyFurnitureLayout.dat"));
        dir.write("spr/Family_home.zqspr", kHomeFile);
    }
    // Presses the furniture button of a slot as the layout built it.
    bool pressSlot(int slot) {
        // False means that the slot has no furniture, no layer, or that the command was not taken.
        // True does not mean that something opened: the decoration slot also returns true.
        cFamilyFurniture* f = home()->getFamilyFurnitureByIndex(slot);
        CCZqUILayer* ui = f ? f->slotLayer() : nullptr;
        return ui && ui->sendCommand(cFamilyFurniture::kButton);
    }
    static engine::Node* popup(int tag) { return cPopUpManager::sharedClass()->getInstantPopupByTag(tag); }
    size_t movesSent() {
        size_t n = 0;
        for (int id : sentIds())
            if (id == 6147) ++n;
        return n;
    }
};

TEST_F(FamilyHomeRoomChecksTest, SlotsOpenTheirFunctionAtHomeAndTheInformationOrANoticeOnAVisit) {
    cStringTable::sharedClass()->setText("v68_1087", "members only");
    // The rows give one slot of each kind: slot 1 is a system slot that refuses visitors with a
    // notice, slot 2 opens the information, and slot 3 is decoration and opens nothing.
    loadLayout({row(1, 1, 2), row(2, 2, 0), row(3, 0, 1)});
    enterLobby();
    joinFamily(0);
    visit(80);
    ASSERT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_HOME);
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cSceneManager::kIndicatorTag);
    for (int slot : {1, 2, 3}) { ASSERT_NE(home()->getFamilyFurnitureByIndex(slot), nullptr) << slot; }

    ASSERT_TRUE(pressSlot(1));
    EXPECT_EQ(bodyOf(box(cFamilyManager::kTagGeneral)), "members only");
    EXPECT_EQ(popup(cHaveFuniturePopup::kTag), nullptr);
    // The notice must be gone before slot 3 is pressed, because that step expects nothing under
    // the same tag.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyManager::kTagGeneral);

    ASSERT_TRUE(pressSlot(3));  // decoration: nothing
    EXPECT_EQ(popup(cFurnitureInfoPopup::kTag), nullptr);
    EXPECT_EQ(popup(cFamilyManager::kTagGeneral), nullptr);

    ASSERT_TRUE(pressSlot(2));
    EXPECT_NE(dynamic_cast<cFurnitureInfoPopup*>(popup(cFurnitureInfoPopup::kTag)), nullptr);
    EXPECT_TRUE(shown(home()->getFamilyFurnitureByIndex(2)->slotLayer(), cFamilyFurniture::kSelectScene));
}

TEST_F(FamilyHomeRoomChecksTest, ASystemSlotOfSubTypeTwoOpensTheOwnedFurnitureListAtHome) {
    // The same row as slot 1 in the visit test. Here the user is at home, so the press opens the
    // list and the notice stays away.
    loadLayout({row(1, 1, 2)});
    enterLobby();
    joinFamily(0);
    enterOwnHome();
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cSceneManager::kIndicatorTag);
    ASSERT_TRUE(pressSlot(1));
    EXPECT_NE(dynamic_cast<cHaveFuniturePopup*>(popup(cHaveFuniturePopup::kTag)), nullptr);
    EXPECT_EQ(popup(cFamilyManager::kTagGeneral), nullptr);
}

TEST_F(FamilyHomeRoomChecksTest, AVisitorsFloorTouchShowsNoMarkAndSendsNothing) {
    loadFloor(200);
    enterLobby();
    joinFamily(0);
    visit(80);
    ASSERT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_HOME);
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cSceneManager::kIndicatorTag);
    // Two points far apart on the floor, so the refusal does not hang on one spot. The missing
    // mark is checked as well, because a mark without a move would mislead the user.
    for (engine::Vec2 p : {engine::Vec2(50, 50), engine::Vec2(500, 500)}) {
        EXPECT_FALSE(home()->touchRoom(p));
        EXPECT_EQ(home()->room()->getChildByTag(cFamilyHomeBackground::kTagMoveMark), nullptr);
    }
    // Two seconds of updates, so that a move put off until a later frame would be counted too.
    home()->room()->update(2.0f);
    EXPECT_EQ(movesSent(), 0u);
}

}  // namespace
}  // namespace familytest
