// The family card as a user meets it: its join button asks to join the shown family, its visit
// button enters that family's home marked as a visit begun from the card.
#include "FamilyEnterFixture.h"
#include "screens/Family/cFamilyHomeScene.h"
#include "screens/Family/cFamilyInfoPopup.h"
#include "support/SceneTransition.h"

namespace familytest {
namespace {

TEST_F(FamilyEnterTest, TheCardsJoinAsksForTheShownFamilyAndItsVisitEntersThatHome) {
    enterLobby();
    stFAMILY_INFO owls = found(90, "Owls", 3, 20, 0);
    cFamilyInfoPopup* card = cFamilyInfoPopup::show(&owls);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->sendCommand("<btn>join"));
    EXPECT_EQ(bodyOf(box(cFamilyManager::kTagJoinConfirm)), "join Owls?");

    cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyManager::kTagJoinConfirm);
    card = cFamilyInfoPopup::show(&owls);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->sendCommand("<btn>visit"));
    EXPECT_TRUE(family->getVisitFromFamilyInfo());
    testsupport::finishSceneTransition();
    ASSERT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_HOME);
    auto* home = dynamic_cast<cFamilyHomeScene*>(scenes->GetSceneBase(SCENE_FAMILY_HOME));
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getShowFamilyID(), 90);
}

}  // namespace
}  // namespace familytest
