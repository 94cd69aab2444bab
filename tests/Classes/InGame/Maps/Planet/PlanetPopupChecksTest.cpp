// Checks of the planet function choice as the choosing player sees it: the remote build is off
// when no square can take it whatever the range, and a dice double picks the dice scene.
#include <gtest/gtest.h>

#include "PlanetFixture.h"
#include "screens/InGame/Maps/Planet/CPlanetPopups.h"
#include "ui/CCZqMenuItemSprite.h"

namespace planettest {
namespace {

class PlanetPopupChecks : public Planet {};

TEST_F(PlanetPopupChecks, RemoteBuildOffWithoutABuildableSquare) {
    struct Case { bool buildable, dice; int buildRange, orbitRange; const char* scene; bool btn1, btn2; };
    for (const Case c : {Case{false, true, 3, 2, "pt_pop_func_choice_multi_dice", false, true},
                         Case{true, false, 3, 2, "pt_pop_func_choice_multi", true, true}}) {
        CPlanetFunctionChoicePopup* popup = CPlanetFunctionChoicePopup::node();
        ASSERT_NE(popup, nullptr);
        stageNode->addChild(popup);
        ASSERT_TRUE(popup->InitPlanetFunctionChoicePopup(c.buildable, c.dice, c.buildRange, c.orbitRange)) << c.scene;
        EXPECT_STREQ(popup->getMultiSceneName().c_str(), c.scene);
        auto* btn1 = popup->getControlAsCCZqMenuItemSprite("<btn>btn1");
        auto* btn2 = popup->getControlAsCCZqMenuItemSprite("<btn>btn2");
        ASSERT_NE(btn1, nullptr);
        ASSERT_NE(btn2, nullptr);
        EXPECT_EQ(btn1->isEnabled(), c.btn1) << c.scene;
        EXPECT_EQ(btn2->isEnabled(), c.btn2) << c.scene;
        if (!c.btn1) {
            EXPECT_EQ(btn1->getColor().r, 150);
            EXPECT_EQ(btn1->getColor().g, 150);
        }
        stageNode->removeChild(popup, true);
    }
}

}  // namespace
}  // namespace planettest
