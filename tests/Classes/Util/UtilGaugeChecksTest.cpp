// Ability rows as screens meet them: the comparison of two stored cards, another player's card
// and the back face, read from the bars, arrows and texts the rows show.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "UtilRulesFixture.h"
#include "PopupFixture.h"
#include "engine/Director.h"
#include "model/AbilityGaugeConstants.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cJewelManager.h"
#include "model/Data/DiceJewelRecords.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/cUtil.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "support/ScopedRestore.h"

namespace {

// Fixture for the ability rows. SetUp builds two card rows and a running layer from the "card"
// layout; the tests call cUtil on that layer and read the result back through bar, text,
// multiScene and scene. Row n of the layout shows ability index n - 1, so index 4 (25 on both
// cards) is row 5 and index 5 (5 against 9) is row 6.
class GaugeChecks : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // Dropping the singleton and asking for it again gives each test its own director, so no
        // action scheduled by an earlier test advances when step runs the main loop.
        engine::Director::destroyInstance();
        engine::Director::getInstance();
        // Both layouts are copied from the fixture folder into the test's root under the same
        // "spr/" names that simpleUI and spriteMultiSceneWithFile ask for, so this has to happen
        // before the first layer is built.
        for (const char* name : {"gauge", "gauge_ui"}) {
            std::ifstream in(std::string(::testsupport::fixturePath("/utilnotice/spr/")) + name + ".zqspr",
                             std::ios::binary);
            // The whole file goes through one buffer unchanged. A fixture that fails to open
            // leaves the buffer empty, which then shows up as a layer that cannot be built rather
            // than here.
            std::stringstream bytes;
            bytes << in.rdbuf();
            root.put(std::string("spr/") + name + ".zqspr", bytes.str());
        }
        CCZqUILayer::s_defaultFontName = popuptest::kDejaVu;
        // Character types 7 and 8: abilities 0, 1, 2, 4 and 11 differ, 3 is 0 on both, 5 equal.
        putItems({rulestest::item(20001, 2, 7), rulestest::item(20002, 2, 8)});
        CARD_ABILITY_INFO a = rulestest::cardRow(7, 1);
        CARD_ABILITY_INFO b = rulestest::cardRow(8, 1);
        // Index 11 holds the value that row 1 shows for an S-class card, 33 for type 7 and 60 for
        // type 8. Index 0 holds what the same row shows for other grades, 50 and 49.
        const int first[13] = {50, 30, 20, 0, 25, 5, 0, 0, 0, 0, 0, 33, 0};
        const int second[13] = {49, 40, 10, 0, 25, 9, 0, 0, 0, 0, 0, 60, 0};
        for (int i = 0; i < 13; ++i) {
            // Base and top ability get the same number, so the expected values of the tests don't
            // depend on where between the two a card stands.
            a.baseAbility[i] = a.topAbility[i] = first[i];
            b.baseAbility[i] = b.topAbility[i] = second[i];
        }
        putCards({a, b}, {0});
        layer = CCZqUILayer::simpleUI("spr/gauge_ui.zqspr", "card");
        ASSERT_NE(layer, nullptr);
        // The fixture takes its own reference so the layer outlives the main loop steps of a test;
        // TearDown gives it back after onExit, mirroring this order.
        layer->retain();
        layer->onEnter();  // running, so the fill actions advance
    }
    void TearDown() override {
        // The layer is null when the assertion in SetUp failed, because GoogleTest still runs
        // TearDown after a fatal failure there.
        if (layer) {
            layer->onExit();
            layer->release();
        }
        RulesTest::TearDown();
    }
    // Advances the running actions in slices of a tenth of a second. Tests call it before reading
    // a fill, since a bar reaches its ratio over time and not at the moment of the update.
    static void step(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest count, so a quotient just below a whole
        // number doesn't lose a step: 0.5 seconds gives 5.5, cut to 5 passes.
        for (int i = 0; i < static_cast<int>(seconds / 0.1f + 0.5f); ++i)
            engine::Director::getInstance()->mainLoop(0.1f);
    }
    // Finds a row's bar by its child tag. Null means that the row layer is absent, that nothing
    // carries the tag, or that the child is no sprite; some tests accept null as "not drawn". The
    // tags tell the bars apart: 0, 2 and 3 for the plain bar, dice and jewels of a stored card,
    // 1500 and 1501 for the two colours of the other forms.
    CCZqSprite* bar(int row, int tag) const {
        CCZqLayer* gauge = layer->getControlAsCCZqLayer(("<layer>gage_" + std::to_string(row)).c_str());
        return gauge ? dynamic_cast<CCZqSprite*>(gauge->getChildByTag(tag)) : nullptr;
    }
    // A control that doesn't exist reads as "<missing>", so an expectation of an empty text can't
    // pass just because the name is wrong.
    std::string text(const std::string& name) const {
        CCZqFont* font = layer->getControlAsCCZqFont(name.c_str());
        return font ? std::string(font->getText().c_str()) : std::string("<missing>");
    }
    CCZqFont* font(const std::string& name) const { return layer->getControlAsCCZqFont(name.c_str()); }
    // Name of the multi-scene the sprite is drawing, which is how the tests tell bar colours
    // apart. A null sprite or null name becomes an empty string, as a std::string must not be
    // built from a null pointer.
    static std::string multiScene(CCZqSprite* s) {
        const char* name = s ? s->getMultiSceneName(s->aniGetDrawingNo()) : nullptr;
        return name ? name : "";
    }
    // The same lookup for sprites that play a plain scene, such as the arrows.
    static std::string scene(CCZqSprite* s) {
        const char* name = s ? s->getSceneName(s->aniGetDrawingNo()) : nullptr;
        return name ? name : "";
    }
    // Stores a card through the fixture and returns its item record, or null if it could not be
    // added. Callers assert on the result before handing it to cUtil.
    stRONDEL_ITEM* card(int64_t uid, int itemId, int grade) {
        cRondelItem* c = addCard(uid, itemId, grade, 0);
        return c ? c->GetHaveItem() : nullptr;
    }

    CCZqUILayer* layer = nullptr;
    // Initialised when the fixture is constructed, before SetUp overwrites the default font name,
    // and destroyed only after TearDown has released the layer.
    testsupport::ScopedRestore<std::string> m_font{CCZqUILayer::s_defaultFontName};
};

TEST_F(GaugeChecks, ComparingTwoCardsMarksEachRowUpDownOrEqual) {
    stRONDEL_ITEM* first = card(1, 20001, 2);
    stRONDEL_ITEM* second = card(2, 20002, 2);
    ASSERT_TRUE(first && second);
    // The gauge call comes first because it draws the bars of the first card; the comparison then
    // changes their scene and fills in arrows and differences.
    cUtil::UpdateAbilityGauge(layer, first, nullptr, nullptr, GAUGE_KIND_EQUIPCARD, false);
    cUtil::UpdateCompareAbility(layer, first, second, nullptr, false);
    step(0.5f);
    // Arrows are seen from the second card: row 1 goes from 50 to 49 and points down with "1", row
    // 2 from 30 to 40 points up with "10". The text carries no sign, so direction is told by arrow
    // and colour. The equal row 5 hides its arrow, shows "-" in white and shares "re_gauge3" with
    // the rows where the second card is lower.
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
        // Only red, green and blue are compared; the alpha in the table is not checked.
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
    // Grade 4 makes the second card S-class, so its row 1 stands for ability 11 while that of the
    // first card stands for ability 0. The two numbers have no common meaning and the row is left
    // out.
    stRONDEL_ITEM* second = card(2, 20002, 4);
    ASSERT_TRUE(first && second);
    cUtil::UpdateAbilityGauge(layer, first, nullptr, nullptr, GAUGE_KIND_EQUIPCARD, false);
    CCZqFont* diff = font("<text>diceNum_1");
    ASSERT_NE(diff, nullptr);
    // A text set beforehand proves that the comparison empties the row itself; without it the
    // check for an empty string could pass on a text nobody touched.
    diff->setText("stale");
    cUtil::UpdateCompareAbility(layer, first, second, nullptr, false);
    EXPECT_FALSE(layer->getControlAsCCZqSprite("<scene>statarrow1")->isVisible());
    EXPECT_EQ(text("<text>diceNum_1"), "");
    // The other rows still compare.
    EXPECT_TRUE(layer->getControlAsCCZqSprite("<scene>statarrow2")->isVisible());
    EXPECT_EQ(text("<text>diceNum_2"), "10");
}

TEST_F(GaugeChecks, AnotherPlayersCardSplitsItsColoursAtFiftyAndClearsAgain) {
    // Another player's card comes as a character record and not as a stored item, so this test
    // adds no card and goes through the overload that takes stCHARINFO.
    stCHARINFO info{};
    info.ownedItemUID = 77;
    info.itemInfoUID = 20001;
    info.gradeType = 2;
    cUtil::UpdateAbilityGauge(layer, &info, -1, 0, 0, nullptr, nullptr, nullptr, GAUGE_KIND_ETC);
    step(0.5f);
    // A value of 50 already belongs to the upper colour: row 1 uses tag 1501 with "gauge_4", while
    // row 2 with 30 uses tag 1500 with "gauge_3". The bar of the colour not in use may be absent
    // or merely hidden, and both are accepted.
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
    // Clearing keeps the bar as a child of the row and hides it with a fill of zero, so it can
    // still be looked up here.
    EXPECT_FALSE(bar(1, 1501)->isVisible());
    EXPECT_FLOAT_EQ(bar(1, 1501)->aniGetProgressRatio(), 0.0f);
    EXPECT_EQ(text("<text>gageNum_1"), "");
    EXPECT_EQ(text("<text>diceNum_1"), "");

    // As an S-class card row 1 shows the pass-money discount.
    info.gradeType = 4;
    // The same record with grade 4 switches row 1 from ability 0 (50) to ability 11 (33) and turns
    // the S-class background on.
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
    // The fill is one point short of the value: 50 gives 49 of 100 and 30 gives 29 of 100. The
    // tolerance of 0.005 is tight enough to reject a fill by the full value.
    EXPECT_NEAR(bar(1, 1501)->aniGetProgressRatio(), 0.49f, 0.005f);
    ASSERT_NE(bar(2, 1500), nullptr);
    EXPECT_EQ(multiScene(bar(2, 1500)), "gauge_1");
    EXPECT_NEAR(bar(2, 1500)->aniGetProgressRatio(), 0.29f, 0.005f);
    EXPECT_FALSE(layer->getControlAsCCZqSprite("<scene>SclassBG")->isVisible());
}

}  // namespace

namespace {

// Adds a second layer, from the "dice" layout, and the dice tables to the card fixture. The tables
// are loaded only by putDice, so each test calls it before any dice gauge is drawn.
class DiceGaugeChecks : public GaugeChecks {
protected:
    // Dice 30001 (ability rows of group 4): at enchant 0 abilities 1, 7 and 8 are 45, 20 and 5;
    // at the top level 90, 40 and 10.
    void putDice() {
        putItems({rulestest::item(20001, 2, 7), rulestest::item(20002, 2, 8), rulestest::item(30001, 3),
                  rulestest::item(40007, cJewelManager::kItemTypeJewel)});
        DICE_ENCHANT_INFO enchant = datatest::zeroed<DICE_ENCHANT_INFO>();
        enchant.itemInfoUID = 30001;
        enchant.abilityFileIndex = 4;
        std::vector<DICE_ABILITY_ALL> levels;
        // One row is written for every level. All levels below the last carry the lower numbers,
        // and only the last carries the maximum that the rows print after the slash.
        for (int level = 1; level <= kDiceAbilityLevels; ++level) {
            DICE_ABILITY_ALL row = datatest::zeroed<DICE_ABILITY_ALL>();
            row.ablity_Group = 4;
            row.ablity_level = level;
            const bool top = level == kDiceAbilityLevels;
            row.ability[1] = top ? 90 : 45;
            row.ability[7] = top ? 40 : 20;
            row.ability[8] = top ? 10 : 5;
            levels.push_back(row);
        }
        root.putRecords("Data/DiceEnchantInfo.dat", std::vector<DICE_ENCHANT_INFO>{enchant});
        root.putRecords("Data/DiceAbility_all.dat", levels);
        // The records must be in place before the load. A failed assertion ends only this helper,
        // not the test that called it.
        ASSERT_TRUE(items.LoadDiceEnchantInfo("Data/DiceEnchantInfo.dat", "Data/DiceAbility_all.dat"));
    }
    // Row n's two bars, tagged 1000 + (n - 1) and 1006 + (n - 1) in its "<layer>gauge_%d".
    std::pair<CCZqSprite*, CCZqSprite*> diceBars(int n) {
        CCZqLayer* row = dice->getControlAsCCZqLayer(("<layer>gauge_" + std::to_string(n)).c_str());
        if (!row) return {nullptr, nullptr};
        auto* first = dynamic_cast<CCZqSprite*>(row->getChildByTag(1000 + n - 1));
        auto* second = dynamic_cast<CCZqSprite*>(row->getChildByTag(1006 + n - 1));
        // The pair is created on first use and found by tag afterwards, so a test calls this for
        // all six rows before the update and again to read the result. Row 1 uses 1000 and 1006,
        // row 6 uses 1005 and 1011, so the two ranges never meet.
        if (!first) {
            first = CCZqSprite::spriteMultiSceneWithFile("spr/gauge.zqspr", "gauge_9");
            second = CCZqSprite::spriteMultiSceneWithFile("spr/gauge.zqspr", "gauge_9");
            row->addChild(first, 0, 1000 + n - 1);
            row->addChild(second, 0, 1006 + n - 1);
        }
        return {first, second};
    }
    std::string diceText(const std::string& name) const {
        CCZqFont* font = dice->getControlAsCCZqFont(name.c_str());
        return font ? std::string(font->getText().c_str()) : std::string("<missing>");
    }
    void SetUp() override {
        GaugeChecks::SetUp();
        dice = CCZqUILayer::simpleUI("spr/gauge_ui.zqspr", "dice");
        ASSERT_NE(dice, nullptr);
        dice->retain();
        dice->onEnter();
    }
    void TearDown() override {
        // The derived layer goes first, while the state of the base fixture still exists; the base
        // TearDown then releases its own layer.
        if (dice) {
            dice->onExit();
            dice->release();
        }
        GaugeChecks::TearDown();
    }
    CCZqUILayer* dice = nullptr;
};

TEST_F(DiceGaugeChecks, PositiveAbilitiesFillTheRowsInOrderWithTheirMaximum) {
    putDice();
    for (int n = 1; n <= 6; ++n) diceBars(n);
    _ITEM_INFO table = rulestest::item(30001, 3);
    cUtil::UpdateAbilityDiceGauge(dice, &table, false, false);
    step(0.5f);
    // Each of a row's two bars holds 30 points. 45 fills the first and leaves 15 of 30 for the
    // second, hence 1.0 and 0.5; 20 and 5 stay within the first. Abilities 1, 7 and 8 move up into
    // rows 1 to 3 without gaps, and the maximum ends in "p" for the first and "%" for the others.
    const struct {
        int row;
        const char* value;
        const char* top;
        const char* name;
        float first, second;
    } rows[] = {
        {1, "45", "90p", "s1852", 1.0f, 0.5f},  // 45 fills the first bar and half the second
        {2, "20", "40%", "s1859", 20 / 30.0f, 0.0f},
        {3, "5", "10%", "s1858", 5 / 30.0f, 0.0f},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        const std::string n = std::to_string(r.row);
        EXPECT_EQ(diceText("<text>gageNum_" + n), r.value);
        EXPECT_EQ(diceText("<text>gageNum2_" + n), r.top);
        EXPECT_EQ(diceText("<text>gageSlash_" + n), "/");
        EXPECT_EQ(diceText("<text>status_" + n), r.name);
        auto bars = diceBars(r.row);
        ASSERT_TRUE(bars.first && bars.second);
        EXPECT_TRUE(bars.first->isVisible());
        EXPECT_NEAR(bars.first->aniGetProgressRatio(), r.first, 0.01f);
        EXPECT_EQ(bars.second->isVisible(), r.second > 0);
        EXPECT_NEAR(bars.second->aniGetProgressRatio(), r.second, 0.01f);
    }
    // Rows left over after the positive abilities lose their number and bar but still get a
    // placeholder name.
    for (int n = 4; n <= 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(diceText("<text>gageNum_" + std::to_string(n)), "");
        EXPECT_EQ(diceText("<text>status_" + std::to_string(n)), "s1731");
        EXPECT_FALSE(diceBars(n).first->isVisible());
    }
    // At the top level the values are the maximum ones.
    cUtil::UpdateAbilityDiceGauge(dice, &table, false, true);
    EXPECT_EQ(diceText("<text>gageNum_1"), "90");
    EXPECT_EQ(diceText("<text>gageNum_2"), "40");
}

}  // namespace

namespace {

TEST_F(DiceGaugeChecks, AStoredCardStacksItsJewelsBehindAndItsDiceOnTop) {
    putDice();
    JEWEL_INFO jewel = datatest::zeroed<JEWEL_INFO>();
    jewel.GroupID = 1;
    jewel.JewelID = 40007;
    jewel.ability[1] = 10;
    root.putRecords("Data/JewelInfo.dat", std::vector<JEWEL_INFO>{jewel});
    ASSERT_TRUE(items.LoadJewelInfo("Data/JewelInfo.dat"));
    stRONDEL_ITEM* owned = card(1, 20001, 2);  // abilities 0 and 1: 50 and 30
    ASSERT_NE(owned, nullptr);
    stRONDEL_ITEM die = datatest::zeroed<stRONDEL_ITEM>();
    die.OwnedItemUID = 9;
    die.ItemInfoUID = 30001;
    cJewelBindItem jewels;
    jewels.GetHaveItem()->OwnedItemUID = 1;
    // The socket repeats the 1 and 40007 of the jewel record above; the jewel's bonus of 10 goes
    // to ability 1, which is row 2.
    jewels.GetHaveItem()->Socket[0] = {1, 40007};
    cUtil::UpdateAbilityGauge(layer, owned, &die, &jewels, GAUGE_KIND_EQUIPCARD, false);
    step(0.5f);
    // Row 2: card 30, jewel 10 behind it, dice 45 on top.
    ASSERT_NE(bar(2, 0), nullptr);
    ASSERT_NE(bar(2, 3), nullptr);
    ASSERT_NE(bar(2, 2), nullptr);
    EXPECT_EQ(multiScene(bar(2, 3)), "re_gauge5");
    EXPECT_EQ(multiScene(bar(2, 2)), "re_gauge4");
    EXPECT_EQ(bar(2, 3)->getLocalZOrder(), 2);
    EXPECT_EQ(bar(2, 2)->getLocalZOrder(), 0);
    // The fills add up: the jewel bar ends at 30 + 10 = 40 and the dice bar at 40 + 45 = 85. The
    // main number includes the jewel, while the dice bonus stays apart as "+45".
    EXPECT_NEAR(bar(2, 3)->aniGetProgressRatio(), 0.40f, 0.01f);
    EXPECT_NEAR(bar(2, 2)->aniGetProgressRatio(), 0.85f, 0.01f);
    EXPECT_EQ(text("<text>gageNum_2"), "40");
    EXPECT_EQ(text("<text>diceNum_2"), "+45");
    // Row 1: no jewel, no dice bonus; the dice bar still spans the card's value.
    ASSERT_NE(bar(1, 2), nullptr);
    EXPECT_NEAR(bar(1, 2)->aniGetProgressRatio(), 0.50f, 0.01f);
    EXPECT_TRUE(bar(1, 3) == nullptr || bar(1, 3)->aniGetProgressRatio() == 0.0f);
    EXPECT_EQ(text("<text>gageNum_1"), "50");
    EXPECT_NE(text("<text>diceNum_1"), "+0");
}

}  // namespace

namespace {

// Two dictionary cards side by side: rows 1 to 13, sides 1 and 2.
std::string dictionaryUi() {
    // The first track stands alone so that each track added in the loop can start with a comma and
    // the list stays valid JSON.
    std::string tracks = R"({"name": "<text>gageInfoText_1", "kind": "text", "textData": {"rect": [0, 300, 100, 290], "size": 12}})";
    for (int i = 1; i <= 13; ++i)
        for (int j = 1; j <= 2; ++j) {
            const std::string s = std::to_string(i) + "_" + std::to_string(j);
            const int top = 280 - i * 20;
            const int left = (j - 1) * 300;
            // Builds a rectangle as left, top, right, bottom, relative to the cell. Row 2 on side
            // 2 has top 240 and left 300, so its gauge becomes [300, 250, 500, 240].
            auto rect = [&](int x0, int x1) {
                return "[" + std::to_string(left + x0) + ", " + std::to_string(top + 10) + ", " +
                       std::to_string(left + x1) + ", " + std::to_string(top) + "]";
            };
            tracks += R"(, {"name": "<layer>gage_)" + s + R"(", "kind": "script", "script": {"text": "g", "rect": )" +
                      rect(0, 200) + "}}";
            tracks += R"(, {"name": "<text>gageNum_)" + s + R"(", "kind": "text", "textData": {"rect": )" +
                      rect(200, 240) + R"(, "size": 12}})";
            tracks += R"(, {"name": "<text>upNum_)" + s + R"(", "kind": "text", "textData": {"rect": )" +
                      rect(240, 280) + R"(, "size": 12}})";
            tracks += R"(, {"name": "<scene>arrow)" + s + R"(", "scene": {"scene": "dot", "x": )" +
                      std::to_string(left + 290) + R"(, "y": )" + std::to_string(top + 5) + "}}";
        }
    // All three scenes draw the same dot. The arrow tests read the scene name, so the picture
    // doesn't matter, but the names "arrow_up" and "down" must exist.
    return R"({"format": "zqspr", "version": 1,
      "images": [{"fill": [255, 0, 0, 255], "width": 10, "height": 10}],
      "sheets": [{"image": 0, "rect": [0, 0, 10, 10], "offset": [-5, -5]}],
      "scenes": [{"name": "dot", "playTime": 500, "layers": [{"name": "d", "keys": [{"time": 0, "sheet": 0}]}]},
                 {"name": "arrow_up", "playTime": 500, "layers": [{"name": "d", "keys": [{"time": 0, "sheet": 0}]}]},
                 {"name": "down", "playTime": 500, "layers": [{"name": "d", "keys": [{"time": 0, "sheet": 0}]}]}],
      "multiScenes": [{"name": "dict", "tracks": [)" +
           tracks + "]}]}";
}

class DictionaryGaugeChecks : public GaugeChecks {
protected:
    void SetUp() override {
        GaugeChecks::SetUp();
        // The layout is stored before simpleUI asks for it below.
        root.put("spr/dict_ui.zqspr", dictionaryUi());
        // Book 1: character 7 at grade 2; book 2: character 8 at grade 2; book 3: character 7 at grade 4.
        std::multimap<int, _CardDictionary> books;
        const int rows[][3] = {{1, 7, 2}, {2, 8, 2}, {3, 7, 4}};
        for (const auto& r : rows) {
            _CardDictionary d = datatest::zeroed<_CardDictionary>();
            d.kind = 1;
            d.bookKey = r[0];
            d.characterType = r[1];
            d.grade = r[2];
            books.emplace(r[0], d);
        }
        gDataFileMan->setTotalCardDictionary(books);
        dict = CCZqUILayer::simpleUI("spr/dict_ui.zqspr", "dict");
        ASSERT_NE(dict, nullptr);
        dict->retain();
        dict->onEnter();
    }
    void TearDown() override {
        if (dict) {
            dict->onExit();
            dict->release();
        }
        GaugeChecks::TearDown();
    }
    std::string at(const char* format, int i, int j) const {
        char name[48];
        std::snprintf(name, sizeof name, format, i, j);
        CCZqFont* font = dict->getControlAsCCZqFont(name);
        return font ? std::string(font->getText().c_str()) : std::string("<missing>");
    }
    std::string arrow(int i, int j) const {
        return scene(dict->getControlAsCCZqSprite(("<scene>arrow" + std::to_string(i) + "_" + std::to_string(j)).c_str()));
    }
    // Takes the last child of the row's gauge layer, as these bars are not looked up by tag. The
    // count is checked first because back() on an empty container is undefined.
    CCZqSprite* newBar(int i, int j) const {
        CCZqLayer* g = dict->getControlAsCCZqLayer(("<layer>gage_" + std::to_string(i) + "_" + std::to_string(j)).c_str());
        if (!g || g->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<CCZqSprite*>(g->getChildren().back());
    }
    CCZqUILayer* dict = nullptr;
};

TEST_F(DictionaryGaugeChecks, EachSideShowsWhereItIsHigher) {
    cUtil::UpdateCompAbilityCardDictionary(dict, 1, 2);
    step(0.5f);
    // Each side is judged on its own. The higher one gets "arrow_up", the difference and
    // "gauge_18"; the other gets "down", "-" and "gauge_17". A tie counts as not higher, as in row
    // 5 with 25 on both, and row 4 with zero on both also leaves the value blank.
    const struct {
        int row, side;
        const char* arrowScene;
        const char* up;
        const char* value;
        const char* barScene;
        float fill;
    } cases[] = {
        {1, 1, "arrow_up", "1", "50", "gauge_18", 0.50f}, {1, 2, "down", "-", "49", "gauge_17", 0.49f},
        {2, 1, "down", "-", "30", "gauge_17", 0.30f},     {2, 2, "arrow_up", "10", "40", "gauge_18", 0.40f},
        {4, 1, "down", "-", "", "gauge_17", 0.0f},        {5, 2, "down", "-", "25", "gauge_17", 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "_" + std::to_string(c.side));
        EXPECT_EQ(arrow(c.row, c.side), c.arrowScene);
        EXPECT_EQ(at("<text>upNum_%d_%d", c.row, c.side), c.up);
        EXPECT_EQ(at("<text>gageNum_%d_%d", c.row, c.side), c.value);
        CCZqSprite* b = newBar(c.row, c.side);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(multiScene(b), c.barScene);
        EXPECT_NEAR(b->aniGetProgressRatio(), c.fill, 0.01f);
    }
}

TEST_F(DictionaryGaugeChecks, AnSClassCardAgainstANormalOneComparesItsPassMoneyWithNothing) {
    cUtil::UpdateCompAbilityCardDictionary(dict, 3, 2);
    // Book 3 is grade 4 and shows ability 11 in row 1. Book 2 has no counterpart, so its value
    // stays blank and the difference is the full 33 - 0 = 33.
    EXPECT_EQ(at("<text>gageNum_%d_%d", 1, 1), "33");
    EXPECT_EQ(at("<text>gageNum_%d_%d", 1, 2), "");
    EXPECT_EQ(at("<text>upNum_%d_%d", 1, 1), "33");
    EXPECT_EQ(std::string(dict->getControlAsCCZqFont("<text>gageInfoText_1")->getText().c_str()), "s2388");
    // A missing book draws nothing.
    CCZqUILayer* empty = CCZqUILayer::simpleUI("spr/dict_ui.zqspr", "dict");
    // A separate layer is used because the call above has already written to dict. Book 9 isn't
    // among the three registered, and even the first row gets no bar.
    cUtil::UpdateCompAbilityCardDictionary(empty, 1, 9);
    EXPECT_EQ(empty->getControlAsCCZqLayer("<layer>gage_1_1")->getChildrenCount(), 0u);
}

}  // namespace
