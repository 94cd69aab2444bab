// The daily login reward as the lobby opens it from the grant: the UI after its delay, the start
// button and the card roll, the card and lucky-item views, the result with the rolling gold, the
// new-card option and the receive button.
#include "LobbyDailyRewardFixture.h"

namespace {

using namespace dailyreward;

TEST_F(LobbyDailyRewardTest, StartRollsTheCardAndTheResultRollsTheGoldAfterItsDelay) {
    grant(123456, 9001);
    cDailyScene* popup = shownDaily();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getAddMoney(), 123456);
    ASSERT_NE(popup->mainUi(), nullptr);
    EXPECT_FALSE(popup->mainUi()->isVisible());
    frames(4, 0.1f);
    EXPECT_TRUE(popup->mainUi()->isVisible());
    engine::Node* card = popup->mainUi()->getControl("<layer>card");
    ASSERT_NE(card->getChildByTag(cDailyScene::kStartButtonTag), nullptr);

    press(popup, "<btn>start");
    EXPECT_EQ(card->getChildByTag(cDailyScene::kStartButtonTag), nullptr);
    EXPECT_FALSE(popup->mainUi()->getControl("<scene>textbox_loop")->isVisible());
    EXPECT_FALSE(popup->mainUi()->getControl("<text>infor_3")->isVisible());
    ASSERT_NE(popup->getChildByTag(cDailyScene::kRollTag), nullptr);
    EXPECT_EQ(popup->resultUi(), nullptr);
    frames(6, 0.1f);
    EXPECT_EQ(popup->getChildByTag(cDailyScene::kRollTag), nullptr);
    ASSERT_NE(popup->resultUi(), nullptr);
    EXPECT_TRUE(popup->mainUi()->getControl("<layer>moveCard")->isVisible());
    EXPECT_TRUE(popup->mainUi()->getControl("<layer>luckyitem")->isVisible());
    // The gold number counts up inside the result's bonus layer.
    auto bonusGold = [popup]() -> cImgNumber* {
        engine::Node* bonus = popup->resultUi()->getControl("<layer>bonus");
        if (!bonus) return nullptr;
        for (engine::Node* child : bonus->getChildren())
            if (auto* number = dynamic_cast<cImgNumber*>(child)) return number;
        return nullptr;
    };
    EXPECT_EQ(bonusGold(), nullptr);
    frames(3, 0.1f);
    cImgNumber* gold = bonusGold();
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(std::string(gold->getText().c_str()), std::string(cUtil::NumToMoney(123456, 4, "_").c_str()));
    EXPECT_FLOAT_EQ(gold->getGap(), -8);

    press(popup, "<btn>Receive");
    EXPECT_TRUE(popup->getIsClosingPopup());
}

TEST_F(LobbyDailyRewardTest, ACardWithoutOwnedIdClearsTheNewCardOptionAndAnOwnedOneSetsIt) {
    cOption* option = g->getOption();
    ASSERT_NE(option, nullptr);
    option->setNewCharacterCard(true);
    grant(0, 0);
    cDailyScene* popup = shownDaily();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(option->getNewCharacterCard());
    EXPECT_EQ(popup->getAddMoney(), 0);

    popup->SetDaily(5, nullptr, nullptr);
    EXPECT_FALSE(option->getNewCharacterCard());  // nothing to show: the option stays
    cPopUpManager::sharedClass()->removeAllOrderPopup();
    grant(10, 9002);
    EXPECT_TRUE(option->getNewCharacterCard());
}

}  // namespace
