// The lucky-item draw popup over the lucky-item scene: the currency checks and their shop
// prompts, the confirmation box and its one draw request, the buttons held until the draw's end,
// and the confirmation texts.
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Scene/LuckyItem/LuckyItemSceneFixture.h"
#include "RenderBridge/CCZqMenuItemSpriteEx.h"
#include "Scene/Shop/cGotchaPopup.h"
#include "Scene/Shop/cGotoShopPopUp.h"
#include "Util/Data/GlobalGameConstants.h"
#include "Util/cMessageBox.h"

namespace {

using namespace luckyscenetest;

class GachaPopupTest : public LuckyItemScene {
protected:
    void SetUp() override {
        LuckyItemScene::SetUp();
        std::vector<std::string> tracks = {layerTrack("<layer>bgAni"), layerTrack("<layer>mileage"), sceneTrack("<scene>bg"),
                                           sceneTrack("<scene>Btn_bg"), sceneTrack("<btn>close"), textTrack("<_text>price1"),
                                           textTrack("<_text>price2"), textTrack("<_text>price3")};
        for (const char* b : {"<btn>gacha_Nomal", "<btn>gacha_Premium1", "<btn>gacha_Premium2"}) tracks.push_back(sceneTrack(b));
        root.put(cGotchaPopup::kFile, file({multi("Gacha_pop_UI", tracks), multi("Gacha_pop_start", {sceneTrack("<scene>s")}),
                                            multi("Gacha_pop", {sceneTrack("<scene>s")})}));
        std::vector<_SKILL_STORE_INFO> rows = {store(kStore, 0), store(24, 0), store(kCurrencyStore, -1)};
        for (const auto& [id, price, count] : {std::tuple{1, 1000, 1}, {2, 300, 1}, {158, 2000, 11}}) {
            _SKILL_STORE_INFO row = store(id, 0);
            row.sellPrice = price;
            row.itemCount = count;
            rows.push_back(row);
        }
        putStores(rows);
        cStringTable::sharedClass()->setEntries({{"s3255", "draw for gold?"}, {"s3256", "draw for dia?"},
                                                 {"s3361", "draw for gold, +%d points?"}, {"s3362", "draw for dia, +%d points?"},
                                                 {"s5409", "eleven for dia?"}, {"s5396", "eleven, +##SPPOINT## points?"}});
        std::copy(std::begin(SEND_SPOINT_EXP), std::end(SEND_SPOINT_EXP), savedExp.begin());
        std::fill(std::begin(SEND_SPOINT_EXP), std::end(SEND_SPOINT_EXP), 0);
        showLucky();
    }
    void TearDown() override {
        std::copy(savedExp.begin(), savedExp.end(), std::begin(SEND_SPOINT_EXP));
        LuckyItemScene::TearDown();
    }
    cGotchaPopup* openGacha() {
        cGotchaPopup* gacha = cGotchaPopup::node();
        if (gacha) popups()->instantPopupCurSceneAddChild(gacha, cGotchaPopup::kTag, true);
        return gacha;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(0.1f);
    }
    cMessageBox* confirmBox() { return dynamic_cast<cMessageBox*>(popups()->getInstantPopupByTag(cGotchaPopup::kConfirmTag)); }
    int shopPrompt() {
        auto* shop = dynamic_cast<cGotoShopPopUp*>(popups()->getInstantPopupByTag(cSceneManager::kGotoShopTag));
        return shop ? shop->getCurrencyType() : -1;
    }
    std::vector<std::vector<char>> requests(int id) {
        EXPECT_TRUE(link.flushed());
        std::vector<std::vector<char>> out;
        for (const gamepeer::PeerMessage& m : link.peer.Received())
            if (m.id == id) out.push_back(m.body);
        return out;
    }
    static std::vector<char> bytes(std::initializer_list<int32_t> values) {
        std::vector<char> out;
        for (int32_t v : values) out.insert(out.end(), reinterpret_cast<const char*>(&v), reinterpret_cast<const char*>(&v) + 4);
        return out;
    }
    std::array<int, SEND_SPOINT_EXP_COUNT> savedExp{};
};

TEST_F(GachaPopupTest, TheStartAnimationHidesTheButtonsUntilItsEndAndPricesShow) {
    cGotchaPopup* gacha = openGacha();
    ASSERT_NE(gacha, nullptr);
    EXPECT_FALSE(gacha->getControl("<btn>gacha_Nomal")->isVisible());
    EXPECT_EQ(gacha->getSprStatueSpr(), nullptr);
    frames(8);
    EXPECT_TRUE(gacha->getControl("<btn>gacha_Nomal")->isVisible());
    ASSERT_NE(gacha->getSprStatueSpr(), nullptr);
    EXPECT_TRUE(gacha->getSprStatueSpr()->aniGetPlayLoop());
    EXPECT_EQ(std::string(gacha->getControlAsCCZqFont("<_text>price1")->getText().c_str()), "1000");
    EXPECT_EQ(std::string(gacha->getControlAsCCZqFont("<_text>price3")->getText().c_str()), "2000");
}

TEST_F(GachaPopupTest, TooLittleCurrencyPromptsItsShopAndSendsNothing) {
    cGotchaPopup* gacha = openGacha();
    ASSERT_NE(gacha, nullptr);
    frames(8);
    me()->Gold = 900;  // the paid part does not count
    me()->Gold_P = 500;
    me()->Coin = 299;
    const struct {
        const char* button;
        int shop;
    } cases[] = {{"<btn>gacha_Nomal", 5}, {"<btn>gacha_Premium1", 2}, {"<btn>gacha_Premium2", 2}};
    for (const auto& c : cases) {
        ASSERT_TRUE(gacha->sendCommand(c.button));
        EXPECT_EQ(shopPrompt(), c.shop) << c.button;
        EXPECT_EQ(confirmBox(), nullptr);
        EXPECT_TRUE(gacha->getGotchaButtonState());
        popups()->removeInstantPopupByTag(cSceneManager::kGotoShopTag);
    }
    EXPECT_TRUE(requests(2818).empty());
}

TEST_F(GachaPopupTest, OnlyTheConfirmationsYesDrawsAndTheButtonsWaitForTheEnd) {
    cGotchaPopup* gacha = openGacha();
    ASSERT_NE(gacha, nullptr);
    frames(8);
    me()->Coin = 5000;
    ASSERT_TRUE(gacha->sendCommand("<btn>gacha_Premium1"));
    cMessageBox* box = confirmBox();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(gacha->getGotchaButtonState());
    EXPECT_EQ(gacha->getItemtype(), 2);
    ASSERT_TRUE(box->sendCommand("<btn>noBtn"));
    EXPECT_EQ(confirmBox(), nullptr);
    EXPECT_TRUE(gacha->getGotchaButtonState());
    EXPECT_TRUE(requests(2818).empty());

    ASSERT_TRUE(gacha->sendCommand("<btn>gacha_Premium1"));
    ASSERT_NE(confirmBox(), nullptr);
    ASSERT_TRUE(confirmBox()->sendCommand("<btn>yesBtn"));
    EXPECT_EQ(requests(2818), (std::vector<std::vector<char>>{bytes({2, 0, 0})}));
    EXPECT_FALSE(gacha->getGotchaButtonState()) << "held until the draw's result";

    // Eleven items do not fit the twenty places less the owned ones: the sender refuses.
    me()->MaxSkillInventory = 10;
    ASSERT_TRUE(gacha->sendCommand("<btn>gacha_Premium2"));
    ASSERT_NE(confirmBox(), nullptr);
    ASSERT_TRUE(confirmBox()->sendCommand("<btn>yesBtn"));
    EXPECT_EQ(requests(2818).size(), 1u);
    EXPECT_TRUE(gacha->getGotchaButtonState());
}

TEST_F(GachaPopupTest, TheConfirmationNamesTheSocialPointsOnlyWhenTheWayIsOpen) {
    cGotchaPopup* gacha = openGacha();
    ASSERT_NE(gacha, nullptr);
    frames(8);
    me()->Gold = 5000;
    me()->Coin = 5000;
    const struct {
        const char* button;
        int way;
        const char* plain;
        const char* points;
    } cases[] = {{"<btn>gacha_Nomal", 7, "draw for gold?", "draw for gold, +30 points?"},
                 {"<btn>gacha_Premium1", 7, "draw for dia?", "draw for dia, +30 points?"},
                 {"<btn>gacha_Premium2", 13, "eleven for dia?", "eleven, +30 points?"}};
    for (const auto& c : cases)
        for (const bool open : {false, true}) {
            SEND_SPOINT_EXP[c.way] = open ? 30 : 0;
            ASSERT_TRUE(gacha->sendCommand(c.button));
            cMessageBox* box = confirmBox();
            ASSERT_NE(box, nullptr);
            CCZqFont* body = box->getControlAsCCZqFont("<text>body");
            ASSERT_NE(body, nullptr);
            EXPECT_EQ(std::string(body->getText().c_str()), open ? c.points : c.plain);
            ASSERT_TRUE(box->sendCommand("<btn>noBtn"));
            SEND_SPOINT_EXP[c.way] = 0;
        }
}

}  // namespace
