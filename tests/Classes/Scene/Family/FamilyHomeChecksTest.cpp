// The family home's back navigation after a visit begun from a family's info popup: it leaves
// for the lobby (neither the own home nor the family entry), and leaving clears that mark.
#include "FamilyHomeFixture.h"

namespace familytest {
namespace {

class FamilyHomeChecksTest : public FamilyHomeFixture {};

TEST_F(FamilyHomeChecksTest, BackAfterAVisitFromTheInfoPopupLeavesForTheLobbyAndClearsTheMark) {
    for (bool member : {true, false}) {
        SCOPED_TRACE(member ? "member" : "no family");
        enterLobby();
        if (member) {
            joinFamily(0);
        } else {
            family->setUserInfo(USER_FAMILY_INFO{});
        }
        family->setVisitFromFamilyInfo(true);
        visit(80);
        ASSERT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_HOME);
        cPopUpManager::sharedClass()->removeInstantPopupByTag(cSceneManager::kIndicatorTag);
        ASSERT_TRUE(family->getVisitFromFamilyInfo());
        home()->OnCommand(nullptr, const_cast<char*>("<btn>lobbyBack"));
        testsupport::finishSceneTransition();
        EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
        EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(636), nullptr);
        EXPECT_FALSE(family->getVisitFromFamilyInfo());
        EXPECT_EQ(home()->getShowFamilyID(), 0);
    }
}

}  // namespace
}  // namespace familytest
