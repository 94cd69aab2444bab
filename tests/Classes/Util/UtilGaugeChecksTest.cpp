// Ability rows as screens meet them: the comparison of two stored cards, another player's card
// and the back face, read from the bars, arrows and texts the rows show.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "UtilRulesFixture.h"
#include "PopupFixture.h"
#include "engine/Director.h"
#include "model/AbilityGaugeConstants.h"
#include "model/Account/PlayerRecords.h"
#include "model/cUtil.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "support/ScopedRestore.h"

namespace {

class GaugeChecks : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        engine::Director::destroyInstance();
        engine::Director::getInstance();
        for (const char* name : {"gauge", "gauge_ui"}) {
            std::ifstream in(std::string(::testsupport::fixturePath("/utilnotice/spr/")) + name + ".zqspr",
                             std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            root.put(std::string("spr/") + name + ".zqspr", bytes.str());
        }
        CCZqUILayer::s_defaultFontName = popuptest::kDejaVu;
        // Character types 7 and 8: abilities 0, 1, 2, 4 and 11 differ, 3 is 0 on both, 5 equal.
        putItems({rulestest::item(20001, 2, 7), rulestest::item(20002, 2, 8)});
        CARD_ABILITY_INFO a = rulestest::cardRow(7, 1);
        CARD_ABILITY_INFO b = rulestest::cardRow(8, 1);
        const int first[13] = {50, 30, 20, 0, 25, 5, 0, 0, 0, 0, 0, 33, 0};
        const int second[13] = {49, 40, 10, 0, 25, 9, 0, 0, 0, 0, 0, 60, 0};
        for (int i = 0; i < 13; ++i) {
            a.baseAbility[i] = a.topAbility[i] = first[i];
            b.baseAbility[i] = b.topAbility[i] = second[i];
        }
        putCards({a, b}, {0});
        layer = CCZqUILayer::simpleUI("spr/gauge_ui.zqspr", "card");
        ASSERT_NE(layer, nullptr);
        layer->retain();
        layer->onEnter();  // running, so the fill actions advance
    }
    void TearDown() override {
        if (layer) {
            layer->onExit();
            layer->release();
        }
        RulesTest::TearDown();
    }
    static void step(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.1f + 0.5f); ++i)
            engine::Director::getInstance()->mainLoop(0.1f);
    }
    CCZqSprite* bar(int row, int tag) const {
        CCZqLayer* gauge = layer->getControlAsCCZqLayer(("<layer>gage_" + std::to_string(row)).c_str());
        return gauge ? dynamic_cast<CCZqSprite*>(gauge->getChildByTag(tag)) : nullptr;
    }
    std::string text(const std::string& name) const {
        CCZqFont* font = layer->getControlAsCCZqFont(name.c_str());
        return font ? std::string(font->getText().c_str()) : std::string("<missing>");
    }
    CCZqFont* font(const std::string& name) const { return layer->getControlAsCCZqFont(name.c_str()); }
    static std::string multiScene(CCZqSprite* s) {
        const char* name = s ? s->getMultiSceneName(s->aniGetDrawingNo()) : nullptr;
        return name ? name : "";
    }
    static std::string scene(CCZqSprite* s) {
        const char* name = s ? s->getSceneName(s->aniGetDrawingNo()) : nullptr;
        return name ? name : "";
    }
    stRONDEL_ITEM* card(int64_t uid, int itemId, int grade) {
        cRondelItem* c = addCard(uid, itemId, grade, 0);
        return c ? c->GetHaveItem() : nullptr;
    }

    CCZqUILayer* layer = nullptr;
    testsupport::ScopedRestore<std::string> m_font{CCZqUILayer::s_defaultFontName};
};

TEST_F(GaugeChecks, ComparingTwoCardsMarksEachRowUpDownOrEqual) {
    stRONDEL_ITEM* first = card(1, 20001, 2);
    stRONDEL_ITEM* second = card(2, 20002, 2);
    ASSERT_TRUE(first && second);
    cUtil::UpdateAbilityGauge(layer, first, nullptr, nullptr, GAUGE_KIND_EQUIPCARD, false);
    cUtil::UpdateCompareAbility(layer, first, second, nullptr, false);
    step(0.5f);
    const struct {
        int row;
        bool arrow;
        const char* arrowScene;
        const char* diff;
        engine::Color4B colour;
        const char* barScene;
    } rows[] = {
        {1, true, "icon_down", "1", {255, 90, 231, 255}, "re_gauge3"},
        {2, true, "icon_up", "10", {13, 193, 214, 255}, "re_gauge2"},
        {3, true, "icon_down", "10", {255, 90, 231, 255}, "re_gauge3"},
        {5, false, "", "-", {255, 255, 255, 255}, "re_gauge3"},
        {6, true, "icon_up", "4", {13, 193, 214, 255}, "re_gauge2"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        CCZqSprite* arrow = layer->getControlAsCCZqSprite(("<scene>statarrow" + std::to_string(r.row)).c_str());
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->isVisible(), r.arrow);
        if (r.arrow) {
            EXPECT_EQ(scene(arrow), r.arrowScene);
        }
        const std::string name = "<text>diceNum_" + std::to_string(r.row);
        EXPECT_EQ(text(name), r.diff);
        ASSERT_NE(font(name), nullptr);
        const engine::Color4B c = font(name)->getTextColor();
        EXPECT_EQ(c.r, r.colour.r);
        EXPECT_EQ(c.g, r.colour.g);
        EXPECT_EQ(c.b, r.colour.b);
        CCZqSprite* basic = bar(r.row, 0);
        ASSERT_NE(basic, nullptr);
        EXPECT_EQ(multiScene(basic), r.barScene);
    }
    // A second card without the ability leaves its row without arrow.
    EXPECT_FALSE(layer->getControlAsCCZqSprite("<scene>statarrow4")->isVisible());
    // The bar keeps the fill of the first card when its scene changes: 30 of 100 on the
    // 240-point bound of "re_gauge1" over a 200-point row.
    EXPECT_NEAR(bar(2, 0)->aniGetProgressRatio(), 0.25f, 0.005f);
}

TEST_F(GaugeChecks, ComparingAnSClassCardWithANormalOneSkipsRowOne) {
    stRONDEL_ITEM* first = card(1, 20001, 2);
    stRONDEL_ITEM* second = card(2, 20002, 4);
    ASSERT_TRUE(first && second);
    cUtil::UpdateAbilityGauge(layer, first, nullptr, nullptr, GAUGE_KIND_EQUIPCARD, false);
    CCZqFont* diff = font("<text>diceNum_1");
    ASSERT_NE(diff, nullptr);
    diff->setText("stale");
    cUtil::UpdateCompareAbility(layer, first, second, nullptr, false);
    EXPECT_FALSE(layer->getControlAsCCZqSprite("<scene>statarrow1")->isVisible());
    EXPECT_EQ(text("<text>diceNum_1"), "");
    // The other rows still compare.
    EXPECT_TRUE(layer->getControlAsCCZqSprite("<scene>statarrow2")->isVisible());
    EXPECT_EQ(text("<text>diceNum_2"), "10");
}

TEST_F(GaugeChecks, AnotherPlayersCardSplitsItsColoursAtFiftyAndClearsAgain) {
    stCHARINFO info{};
    info.ownedItemUID = 77;
    info.itemInfoUID = 20001;
    info.gradeType = 2;
    cUtil::UpdateAbilityGauge(layer, &info, -1, 0, 0, nullptr, nullptr, nullptr, GAUGE_KIND_ETC);
    step(0.5f);
    ASSERT_NE(bar(1, 1501), nullptr);
    EXPECT_TRUE(bar(1, 1501)->isVisible());
    EXPECT_EQ(multiScene(bar(1, 1501)), "gauge_4");
    EXPECT_NEAR(bar(1, 1501)->aniGetProgressRatio(), 0.50f, 0.02f);
    EXPECT_TRUE(bar(1, 1500) == nullptr || !bar(1, 1500)->isVisible());
    ASSERT_NE(bar(2, 1500), nullptr);
    EXPECT_EQ(multiScene(bar(2, 1500)), "gauge_3");
    EXPECT_EQ(text("<text>gageNum_1"), "50");
    EXPECT_EQ(text("<text>gageNum_2"), "30");
    EXPECT_EQ(text("<text>gageNum_4"), "");
    // Without dice the dice texts stay untouched by a bonus.
    EXPECT_TRUE(bar(1, 1502) == nullptr || !bar(1, 1502)->isVisible());

    // The clearing form empties every row.
    cUtil::UpdateAbilityGauge(layer);
    EXPECT_FALSE(bar(1, 1501)->isVisible());
    EXPECT_FLOAT_EQ(bar(1, 1501)->aniGetProgressRatio(), 0.0f);
    EXPECT_EQ(text("<text>gageNum_1"), "");
    EXPECT_EQ(text("<text>diceNum_1"), "");

    // As an S-class card row 1 shows the pass-money discount.
    info.gradeType = 4;
    cUtil::UpdateAbilityGauge(layer, &info, -1, 0, 0, nullptr, nullptr, nullptr, GAUGE_KIND_ETC);
    EXPECT_EQ(text("<text>gageNum_1"), "33");
    EXPECT_TRUE(layer->getControlAsCCZqSprite("<scene>SclassBG")->isVisible());
}

TEST_F(GaugeChecks, TheBackFaceFillsOneLessThanTheValue) {
    stRONDEL_ITEM* back = card(3, 20001, 2);
    ASSERT_NE(back, nullptr);
    cUtil::UpdateAbilityGaugeForCardBack(layer, back);
    step(0.5f);
    ASSERT_NE(bar(1, 1501), nullptr);
    EXPECT_EQ(multiScene(bar(1, 1501)), "gauge_2");
    EXPECT_NEAR(bar(1, 1501)->aniGetProgressRatio(), 0.49f, 0.005f);
    ASSERT_NE(bar(2, 1500), nullptr);
    EXPECT_EQ(multiScene(bar(2, 1500)), "gauge_1");
    EXPECT_NEAR(bar(2, 1500)->aniGetProgressRatio(), 0.29f, 0.005f);
    EXPECT_FALSE(layer->getControlAsCCZqSprite("<scene>SclassBG")->isVisible());
}

}  // namespace
