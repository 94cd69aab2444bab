// The lucky-item draw popup across a reconnect and under the draw's result: a draw whose answer
// was lost frees the draw buttons once the scene is back, and a result of several items frees
// them once its first page is up.
#include <vector>

#include "GachaPopupFixture.h"
#include "screens/LuckyItem/cLuckyItemInvenScene.h"
#include "screens/Shop/cGachaResult.h"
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

TEST_F(GachaPopupChecksTest, AResultOfSeveralItemsFreesTheButtonsOnceItsPageIsUp) {
    cGotchaPopup* gacha = openGacha();
    ASSERT_NE(gacha, nullptr);
    frames(8);
    me()->Coin = 5000;
    ASSERT_TRUE(gacha->sendCommand("<btn>gacha_Premium1"));
    ASSERT_TRUE(confirmBox()->sendCommand("<btn>yesBtn"));
    ASSERT_FALSE(drawButtonsEnabled(gacha));
    lucky->ShowGachaResult(2, std::vector<OWNED_SKILL_INFO>{luckyscenetest::record(801, luckyscenetest::kPlain),
                                                            luckyscenetest::record(802, luckyscenetest::kPlain)},
                           false);
    auto* result = dynamic_cast<cGachaResult*>(popups()->getInstantPopupByTag(cGachaResult::kTag));
    ASSERT_NE(result, nullptr);
    for (int i = 0; i < 60 && !result->getPage(); ++i) frames(1);
    ASSERT_NE(result->getPage(), nullptr);
    EXPECT_TRUE(drawButtonsEnabled(gacha));
}

}  // namespace
