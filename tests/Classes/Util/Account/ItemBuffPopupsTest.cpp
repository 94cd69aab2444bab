// The three buff popups over small sprite files: which layout each opens, the ability lines with
// their tags, and the enchant-gain popup opening its new line on the virtual clock.
#include <string>
#include <vector>

#include "AccountTablesFixture.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "model/Account/cItemBuffManager.h"
#include "screens/Account/cItemBuffPopups.h"
#include "model/Account/cJewelManager.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/DiceJewelRecords.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/ScopedRestore.h"

namespace {

using accounttest::AccountTables;

const char* const kFont = testsupport::fixturePath("/fonts/DejaVuSans.ttf");

std::string textTrack(const std::string& name, int top) {
    return R"({"name": ")" + name + R"(", "kind": "text", "textData": {"rect": [10, )" + std::to_string(top) +
           R"(, 290, )" + std::to_string(top - 14) + R"(], "size": 12}})";
}

// A layout with a panel, "<text>time", "<text>title", "<text>info1" and lines buff1 … buff<lines>.
std::string layout(const std::string& name, int lines) {
    std::string tracks = R"({"name": "<scene>bg", "scene": {"scene": "panel", "x": 150, "y": 150}})";
    tracks += "," + textTrack("<text>time", 290) + "," + textTrack("<text>title", 275) + "," +
              textTrack("<text>info1", 260);
    for (int i = 1; i <= lines; ++i) tracks += "," + textTrack("<text>buff" + std::to_string(i), 240 - 16 * i);
    return R"({"name": ")" + name + R"(", "tracks": [)" + tracks + "]}";
}

std::string spriteFile(const std::vector<std::string>& multiScenes) {
    std::string all;
    for (const std::string& m : multiScenes) all += (all.empty() ? "" : ",") + m;
    return R"({"format": "zqspr", "version": 1,
      "images": [{"fill": [200, 200, 200, 255], "width": 300, "height": 300},
                 {"fill": [255, 200, 0, 255], "width": 20, "height": 10}],
      "sheets": [{"image": 0, "rect": [0, 0, 300, 300], "offset": [-150, -150]},
                 {"image": 1, "rect": [0, 0, 20, 10], "offset": [-10, -5]}],
      "scenes": [{"name": "panel", "playTime": 500, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": 0}]}]},
                 {"name": "glow", "playTime": 500, "layers": [{"name": "g", "keys": [{"time": 0, "sheet": 1}]}]}],
      "multiScenes": [)" +
           all + "]}";
}

class ItemBuffPopups : public AccountTables {
protected:
    void SetUp() override {
        AccountTables::SetUp();
        engine::Director::destroyInstance();
        engine::Director::getInstance();
        CCZqUILayer::s_defaultFontName = kFont;
        engine::AudioEngine::getInstance()->setBackend(nullptr);
        cSoundManager::sharedClass()->Init();
        cItemBuffManager::purgeSharedClass();
        cJewelManager::purgeSharedClass();
        buffs = cItemBuffManager::sharedClass();
        root.put("spr/lobby_main.zqspr", spriteFile({layout("eventcard_pop1_3", 5), layout("eventcard_popup1_3", 4),
                                                     layout("eventcard_pop2", 0)}));
        root.put("spr/lobby_card_character.zqspr",
                 spriteFile({layout("eventcard_popup1_3", 5), layout("eventcard_popup1_swap_equip_3", 2),
                             layout("eventcard_pop2_swap_equip", 0)}));
        // The text effect: the line changes 0.3 s into it, the next line starts 0.5 s later.
        root.put("spr/lobby_card_enchant.zqspr",
                 spriteFile({layout("eventcard_pop1_3", 5),
                             R"({"name": "eventcard_text", "playTime": 1000,
                                 "tracks": [{"name": "<scene>glow", "scene": {"scene": "glow", "x": 0, "y": 0}}],
                                 "scripts": [{"time": 300, "track": 0, "name": "changeFont"},
                                             {"time": 500, "track": 0, "name": "nextAniDelay"}]})"}));
        putItems({itemRow(500, 2, 7)});
        putCardKinds({{7, 4, 0}});
        // Buff 3: kind 2 at level 0 without value, kind 0 from level 1, kind 1 from level 2, the
        // skill 900 from level 3; the other pairs unused.
        BUFF_ABILITY_INFO row = datatest::zeroed<BUFF_ABILITY_INFO>();
        row.index = 3;
        for (auto& p : row.ability) p = {-1, 0};
        row.ability[0] = {1, 10};
        row.ability[1] = {2, 20};
        row.ability[2] = {0, 0};
        row.ability[13] = {3, 900};
        root.putRecords("Data/BuffAbilityIndex.dat", std::vector<BUFF_ABILITY_INFO>{row});
        ASSERT_TRUE(items->LoadBuffAbilityIndexList("Data/BuffAbilityIndex.dat"));
        _SKILL_UID_INFO s = skillRow(900, 2);
        s.effect[0].skillValue = 10;
        s.effect[0].SkillValue_Max = 30;
        s.MaxEnchantNum = 5;
        putSkills({s});
        _LuckyItemDictionary d = datatest::zeroed<_LuckyItemDictionary>();
        const int32_t id = 900;
        d.id = id;
        std::snprintf(d.descriptionKeys[0], sizeof d.descriptionKeys[0], "%s", "sk900_0");
        root.putRecords("Data/LuckyItemDictionary.dat", std::vector<_LuckyItemDictionary>{d});
        ASSERT_TRUE(gDataFileMan->LoadLuckyItemDictionary("Data/LuckyItemDictionary.dat"));
        JEWEL_INFO j = datatest::zeroed<JEWEL_INFO>();
        j.GroupID = 1;
        j.JewelID = 7;
        j.IsAlphaSkill = 1;
        j.SkillType = 11;
        j.SkillValue = 4;
        root.putRecords("Data/JewelInfo.dat", std::vector<JEWEL_INFO>{j});
        ASSERT_TRUE(items->LoadJewelInfo("Data/JewelInfo.dat"));
        gStrTable = cStringTable::sharedClass();
        gStrTable->setEntries({{"s6602", "A##VALUE##"},
                               {"s6603", "B##VALUE##"},
                               {"s6604", "C##VALUE##"},
                               {"s6686", "a##LEVEL##/##VALUE##"},
                               {"s6687", "b##LEVEL##/##VALUE##"},
                               {"s6688", "c##LEVEL##/##VALUE##"},
                               {"s6698", "skill at ##LEVEL## "},
                               {"sk900_0", "up ##skillvalue##"},
                               {"s6599", "forever"},
                               {"s6615", "opens later"},
                               {"s6617", "next at ##LEVEL##"}});
        stage = engine::Scene::create();
        stage->retain();
        stage->onEnter();
    }
    void TearDown() override {
        stage->onExit();
        stage->release();
        gStrTable = nullptr;
        engine::AudioEngine::end();
        AccountTables::TearDown();
    }
    // The owned card 100 (item 500, grade 4) with item buff 55 (buff row 3) applying up to apply.
    cRondelItem* buffedCard(int exp, int apply) {
        cRondelItem* card = addCard(100, 500, 4, exp);
        _ITEM_BUFF_INFO b{};
        b.EventBuffUID = 55;
        b.StockUID = 500;
        b.Grade = 4;
        b.BuffUID = 3;
        b.ApplyLevel = apply;
        b.DurationDate = -1;
        buffs->AddItemBuffInfo(&b);
        card->setEventBuffUID(55);
        return card;
    }
    static std::string textOf(CCZqUILayer* popup, const std::string& name) {
        CCZqFont* font = popup->getControlAsCCZqFont(name.c_str());
        return font ? std::string(font->getText().c_str()) : std::string("<missing>");
    }
    static int tagOf(CCZqUILayer* popup, const std::string& name) {
        CCZqFont* font = popup->getControlAsCCZqFont(name.c_str());
        return font ? font->getTag() : -100;
    }
    static CCZqSprite* effectOf(CCZqUILayer* popup, const char* line) {
        CCZqFont* font = popup->getControlAsCCZqFont(line);
        if (!font) return nullptr;
        for (engine::Node* child : font->getChildren())
            if (auto* sprite = dynamic_cast<CCZqSprite*>(child)) return sprite;
        return nullptr;
    }
    static void step(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) engine::Director::getInstance()->mainLoop(0.1f);
    }

    cItemBuffManager* buffs = nullptr;
    engine::Scene* stage = nullptr;
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
};

TEST_F(ItemBuffPopups, ToolTipFillsTheLinesInLevelOrderWithTheCardSockets) {
    buffedCard(260, 3);  // level 3: everything active
    stRONDEL_ITEM_SOCKET bind{};
    bind.OwnedItemUID = 100;
    bind.Socket[0] = {1, 7};
    cJewelManager::sharedClass()->AddJewelBindItem(&bind);
    cItemBuffToolTipPopup* tip = cItemBuffToolTipPopup::node();
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->InitBuffToolTipPopup(100, 0));
    EXPECT_EQ(std::string(tip->getMultiSceneName().c_str()), "eventcard_pop1_3");  // three counted pairs
    EXPECT_EQ(textOf(tip, "<text>time"), "forever");
    // Levels 0, 1, 2, 3: kinds 2, 0, 1 and the skill, its jewel bonus from the card's own sockets.
    const struct {
        const char* line;
        const char* text;
        int tag;
    } lines[] = {{"<text>buff1", "C0", 10}, {"<text>buff2", "A10", 11}, {"<text>buff3", "B20", 12},
                 {"<text>buff4", "up 20(+4)", 13}, {"<text>buff5", "", -100}};
    for (const auto& l : lines) {
        EXPECT_EQ(textOf(tip, l.line), l.text) << l.line;
        if (l.tag != -100) {
            EXPECT_EQ(tagOf(tip, l.line), l.tag) << l.line;
        }
    }
}

TEST_F(ItemBuffPopups, LayoutsFollowTheTypeAndFillingStopsAtTheFirstMissingLine) {
    buffedCard(0, 3);  // level 1
    cItemBuffToolTipPopup* swap = cItemBuffToolTipPopup::node();
    ASSERT_TRUE(swap->InitBuffToolTipPopup(100, 2));
    EXPECT_EQ(std::string(swap->getMultiSceneName().c_str()), "eventcard_popup1_swap_equip_3");
    EXPECT_EQ(std::string(swap->getSprFileName().c_str()), "spr/lobby_card_character.zqspr");
    EXPECT_EQ(textOf(swap, "<text>buff1"), "C0");
    EXPECT_EQ(textOf(swap, "<text>buff2"), "A10");
    EXPECT_EQ(swap->getControl("<text>buff3"), nullptr);  // two lines in this layout
    cItemBuffToolTipPopup* other = cItemBuffToolTipPopup::node();
    ASSERT_TRUE(other->InitBuffToolTipPopup(100, 9));  // any other type: the main file's popup1
    EXPECT_EQ(std::string(other->getSprFileName().c_str()), "spr/lobby_main.zqspr");
    EXPECT_EQ(std::string(other->getMultiSceneName().c_str()), "eventcard_popup1_3");
    // Locked lines carry the level they wait for.
    EXPECT_EQ(textOf(other, "<text>buff3"), "b2/20");
    EXPECT_EQ(textOf(other, "<text>buff4"), "skill at 3 up 10");
    EXPECT_FALSE(cItemBuffToolTipPopup::node()->InitBuffToolTipPopup(100, 4));  // no dual-control file
    EXPECT_FALSE(cItemBuffToolTipPopup::node()->InitBuffToolTipPopup(999, 0));  // no such card

    cEventTargetToolTipPopup* target = cEventTargetToolTipPopup::node();
    ASSERT_TRUE(target->InitEventTargetToolTipPopup(2));
    EXPECT_EQ(std::string(target->getMultiSceneName().c_str()), "eventcard_pop2_swap_equip");
    cEventTargetToolTipPopup* plain = cEventTargetToolTipPopup::node();
    ASSERT_TRUE(plain->InitEventTargetToolTipPopup(0));
    EXPECT_EQ(std::string(plain->getSprFileName().c_str()), "spr/lobby_main.zqspr");
    EXPECT_EQ(std::string(plain->getMultiSceneName().c_str()), "eventcard_pop2");
}

TEST_F(ItemBuffPopups, EnchantGainShowsTheOldStateThenOpensTheNewLineOnTheClock) {
    cRondelItem* card = buffedCard(120, 3);  // level 2 now, level 1 before the enchant
    BUFF_ENCHANT_COMPARE_LEVEL compare{};
    ASSERT_TRUE(buffs->GetItemBuffGainLevel(55, card->GetHaveItem(), 0, 3, &compare));
    cItemBuffEnchantGainPopup* gain = cItemBuffEnchantGainPopup::node();
    ASSERT_NE(gain, nullptr);
    ASSERT_TRUE(gain->InitBuffEnchantGainPopup(100, 0, compare));
    stage->addChild(gain);
    EXPECT_EQ(textOf(gain, "<text>title"), "opens later");
    EXPECT_EQ(textOf(gain, "<text>info1"), "next at 3");
    // The card and buff are back to their present state; the lines still show the old one.
    EXPECT_EQ(card->GetHaveItem()->EnchantExp, 120);
    EXPECT_EQ(buffs->GetItemBuffInfo(55)->GetItemBuffInfo()->ApplyLevel, 3);
    EXPECT_EQ(textOf(gain, "<text>buff3"), "b2/20");
    // Only the line the enchant opened gets the effect.
    CCZqSprite* effect = effectOf(gain, "<text>buff3");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effectOf(gain, "<text>buff2"), nullptr);
    EXPECT_EQ(effectOf(gain, "<text>buff4"), nullptr);
    EXPECT_FALSE(effect->isVisible());

    step(1.9f);
    EXPECT_FALSE(effect->isVisible());
    step(0.2f);  // 2.1 s
    EXPECT_TRUE(effect->isVisible());
    EXPECT_EQ(textOf(gain, "<text>buff3"), "b2/20");
    step(0.3f);  // 2.4 s: past 2.0 + 0.3
    EXPECT_EQ(textOf(gain, "<text>buff3"), "B20");
    EXPECT_EQ(textOf(gain, "<text>buff4"), "skill at 3 up 10");  // not opened: as drawn before
    gain->removeFromParent();
}

}  // namespace
