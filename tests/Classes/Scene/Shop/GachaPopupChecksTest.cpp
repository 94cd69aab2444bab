// The lucky-item draw popup across a reconnect: a draw whose answer was lost frees the draw
// buttons again once the scene is back.
#include "GachaPopupFixture.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"

namespace {

using gachatest::drawButtonsEnabled;
using gachatest::GachaPopupTest;

class GachaPopupChecksTest : public GachaPopupTest {};

TEST_F(GachaPopupChecksTest, AReconnectFreesTheButtonsOfADrawWithoutAnswer) {
    cGotchaPopup* gacha = openGacha();
    ASSERT_NE(gacha, nullptr);
    frames(8);
    me()->Coin = 5000;
    ASSERT_TRUE(gacha->sendCommand("<btn>gacha_Premium1"));
    ASSERT_NE(confirmBox(), nullptr);
    ASSERT_TRUE(confirmBox()->sendCommand("<btn>yesBtn"));
    ASSERT_EQ(requests(2818).size(), 1u);
    ASSERT_FALSE(drawButtonsEnabled(gacha));
    cSceneBase* scene = cSceneManager::sharedClass()->getCurScene();
    ASSERT_NE(scene, nullptr);
    scene->ReconnectBeforeProcess();
    scene->ReconnectAfterProcess();
    frames(2);
    ASSERT_EQ(popups()->getInstantPopupByTag(cGotchaPopup::kTag), gacha);
    EXPECT_TRUE(drawButtonsEnabled(gacha));
}

}  // namespace
