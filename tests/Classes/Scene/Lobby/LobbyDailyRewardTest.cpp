// The daily login reward as the lobby opens it from the grant: the UI after its delay, the start
// button and the card roll, the card and lucky-item views, the result with the rolling gold, the
// new-card option and the receive button.
#include <cstring>
#include <string>
#include <vector>

#include "LobbyPanelFixture.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "ui/cImgNumber.h"
#include "screens/Attendance/cDailyScene.h"
#include "model/Account/PlayerRecords.h"
#include "model/cOption.h"
#include "model/PopupOrders.h"
#include "model/cUtil.h"

namespace {

using lobbypanel::LobbyPanelTest;
using lobbypanel::layer;
using lobbypanel::multi;
using lobbypanel::put;
using lobbypanel::scene;
using lobbypanel::text;

std::string delay(const char* name, int ms) {
    return R"({"name": ")" + std::string(name) +
           R"(", "kind": "script", "script": {"text": "", "rect": [0, 1, 1, 0], "delay": )" + std::to_string(ms) + "}}";
}

std::string dailyFile() {
    const std::vector<std::string> main = {layer("<layer>card"),          scene("<scene>textbox_loop"),
                                           text("<text>infor_3"),         layer("<layer>moveCard", 40),
                                           layer("<layer>luckyitem", 70), scene("<scene>card_light"),
                                           scene("<scene>luckyitem_light")};
    const std::vector<std::string> result = {scene("<scene>gold"),          scene("<scene>card_light"),
                                             scene("<scene>luckyitem_light"), text("<text>LoginBonus"),
                                             layer("<layer>bonus", 40),       scene("<btn>Receive"),
                                             delay("ShowGold", 200),          delay("GoldTickTime", 400)};
    return lobbypanel::file({multi("bg", {delay("ShowUI", 300)}), multi("bg_ani", {}), multi("bg_start", {}),
                             multi("dailybonus_UI", main), multi("CardButton", {scene("<btn>start")}),
                             multi("Card_Roll", {}), multi("dailybonus_UI_Effect", result)});
}

// The rolling digits: a scene of layers "0" to "9".
std::string digitsFile() {
    std::string digits = lobbypanel::digitScene();
    digits.replace(digits.find("\"digits\""), 8, "\"numberscroll\"");
    return lobbypanel::file({}, {}, digits);
}

class LobbyDailyRewardTest : public LobbyPanelTest {
protected:
    void SetUp() override {
        LobbyPanelTest::SetUp();
        dir.write("spr/pop_daily_bonus.zqspr", dailyFile());
        dir.write("spr/rolling_num.zqspr", digitsFile());
        enterLobby();
    }
    // The grant of the day: gold, a card and a lucky item.
    void grant(int64_t gold, int64_t cardUid) {
        stRONDEL_ITEM card{};
        card.OwnedItemUID = cardUid;
        OWNED_SKILL_INFO lucky{};
        lucky.ownedSkillUID = 77;
        std::vector<char> body;
        put<int32_t>(body, 0, 0);
        put<int64_t>(body, 4, gold);
        put(body, 12, card);
        put(body, 12 + sizeof card, lucky);
        receive(netid::SC_RESULT_DAILY_CHARACTER_CARD, body);
    }
    cDailyScene* shownDaily() {
        for (int i = 0; i < 60; ++i) {
            auto* popup = dynamic_cast<cDailyScene*>(
                cPopUpManager::sharedClass()->getChildByOrderAndScene(popup_order_lobby_daily, SCENE_LOBBY));
            if (popup && popup->isRunning()) return popup;
            frames(1, 0.01f);
        }
        return nullptr;
    }
    void press(cDailyScene* popup, const char* name) { popup->OnCommand(nullptr, const_cast<char*>(name)); }
};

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
