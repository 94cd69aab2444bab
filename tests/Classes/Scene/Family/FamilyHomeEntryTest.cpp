// Entering the family home: the lobby's family button takes a member there after the entry
// gap, a visit shows the other family, a room remembers where to come back, and a furniture
// preview opens on the home once it is shown.
#include "FamilyFixture.h"
#include "screens/Family/cFamilyHomeScene.h"
#include "screens/Family/cFurnitureInfoPopup.h"
#include "model/Data/ClientTableRecords.h"

namespace familytest {
namespace {

class FamilyHomeEntryTest : public FamilyTest {
protected:
    cFamilyHomeScene* home() const { return dynamic_cast<cFamilyHomeScene*>(scenes->GetSceneBase(SCENE_FAMILY_HOME)); }
    static stFAMILY_INFO other(int64_t id) {
        stFAMILY_INFO f{};
        f.FamID = id;
        std::snprintf(f.FamName, sizeof f.FamName, "%s", "Owls");
        return f;
    }
};

TEST_F(FamilyHomeEntryTest, TheLobbysFamilyButtonTakesAMemberHomeAfterTheGap) {
    enterLobby();
    ASSERT_NE(home(), nullptr);
    joinFamily(0);
    family->updateFamilyHomeLeaveTime();  // just left the home
    lobby->OnCommand(nullptr, const_cast<char*>("<btn>family"));
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
    msClock += 1000;
    lobby->OnCommand(nullptr, const_cast<char*>("<btn>family"));
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_HOME);
    EXPECT_EQ(home()->getShowFamilyID(), 70);  // entering takes the own family
}

TEST_F(FamilyHomeEntryTest, AVisitShowsTheOtherFamilyAndTheOwnFamilyIsNoVisit) {
    enterLobby();
    joinFamily(0);
    const stFAMILY_INFO owls = other(80);
    family->changeFamilyHomeScene(&owls, FAMILY_HOME_ENTER_VISIT, false, 0);
    testsupport::finishSceneTransition();
    ASSERT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_HOME);
    EXPECT_EQ(home()->getShowFamilyID(), 80);  // its name in the visit title: FamilyHomePanelsTest
    // Already home: a visit of the own family switches back to it without a scene change.
    // Each entry of the home tells the server (6146).
    const size_t entered = sent(netid::CS_FAM_HOME_ENTER).size();
    const stFAMILY_INFO own = other(70);
    family->changeFamilyHomeScene(&own, FAMILY_HOME_ENTER_VISIT, false, 0);
    EXPECT_EQ(home()->getShowFamilyID(), 70);
    EXPECT_EQ(sent(netid::CS_FAM_HOME_ENTER).size(), entered + 1);
    family->changeFamilyHomeScene(nullptr, FAMILY_HOME_ENTER_MINE, false, 0);  // nothing
    EXPECT_EQ(sent(netid::CS_FAM_HOME_ENTER).size(), entered + 1);
}

TEST_F(FamilyHomeEntryTest, LeavingARoomForTheHomeRemembersTheRoom) {
    enterLobby();
    joinFamily(0);
    const size_t before = g->getPrevSceneList()->size();
    scenes->setCurSceneID(SCENE_ROOM);
    const stFAMILY_INFO own = other(70);
    family->changeFamilyHomeScene(&own, FAMILY_HOME_ENTER_MINE, false, 0);
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_HOME);
    EXPECT_TRUE(g->getIsRoomMove());
    EXPECT_EQ(g->getPrevSceneList()->size(), before + 1);
}

TEST_F(FamilyHomeEntryTest, AFurniturePreviewOpensOnceTheHomeIsShown) {
    enterLobby();
    joinFamily(0);
    _stFamilyFurnitureLayout layout{};
    const int32_t slot = 3;
    std::memcpy(layout.raw, &slot, sizeof slot);
    writeRecords("Data/FamilyFurnitureLayout.dat", std::vector<_stFamilyFurnitureLayout>{layout});
    ASSERT_TRUE(cDataFileManager::sharedClass()->LoadFamilyFurnitureLayout("Data/FamilyFurnitureLayout.dat"));
    const stFAMILY_INFO own = other(70);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyManager::kTagFurnitureInfo), nullptr);
    family->changeFamilyHomeScene(&own, FAMILY_HOME_ENTER_MINE, false, 3012);
    ASSERT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_HOME);
    auto* popup = dynamic_cast<cFurnitureInfoPopup*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyManager::kTagFurnitureInfo));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(std::string(popup->getMultiSceneName().c_str()), "pop_furniture_03");  // slot 3's layout
    EXPECT_EQ(cGlobal::sharedClass()->getSelectItemInfoUID(), 3012);
    EXPECT_FALSE(family->setPreviewFamilyFurniture(9012));  // no layout row for slot 9
}

}  // namespace
}  // namespace familytest
