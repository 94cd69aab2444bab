/*
 * Builds everything a buff popup needs to open in a test: JSON sprite files put together from
 * strings, the data tables behind one buff, its texts, and a scene to attach popups to. layout()
 * makes one named layout out of text tracks, and spriteFile() wraps several of them with the
 * images and scenes they refer to. SetUp writes and loads these in order of dependence, so a
 * derived fixture has to call it before replacing a table or sprite file. A test then usually
 * calls buffedCard(), opens a popup, drives it with step() and reads it back through textOf(),
 * tagOf() or effectOf().
 */
#pragma once
// The buff popups' fixture: small sprite files with the tool-tip and enchant-gain layouts, the
// card 100 with its buff row 3, the skill 900 and a jewel, on a running stage.
#include <gtest/gtest.h>

#include <cstdio>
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

namespace itembufftest {

using accounttest::AccountTables;

inline const char* const kFont = testsupport::fixturePath("/fonts/DejaVuSans.ttf");

// The rectangle runs from x 10 to 290 and is 14 high; y grows upwards, so its lower edge is top -
// 14.
inline std::string textTrack(const std::string& name, int top) {
    return R"({"name": ")" + name + R"(", "kind": "text", "textData": {"rect": [10, )" + std::to_string(top) +
           R"(, 290, )" + std::to_string(top - 14) + R"(], "size": 12}})";
}

// A layout with a panel, "<text>time", "<text>title", "<text>info1" and lines buff1 … buff<lines>.
inline std::string layout(const std::string& name, int lines) {
    // The panel sheet is 300 by 300 with an offset of -150, so placing it at 150, 150 makes it
    // cover 0 to 300 both ways.
    std::string tracks = R"({"name": "<scene>bg", "scene": {"scene": "panel", "x": 150, "y": 150}})";
    tracks += "," + textTrack("<text>time", 290) + "," + textTrack("<text>title", 275) + "," +
              textTrack("<text>info1", 260);
    for (int i = 1; i <= lines; ++i) tracks += "," + textTrack("<text>buff" + std::to_string(i), 240 - 16 * i);
    // The text must end in exactly "]}", because withButtons() in the checks test cuts those two
    // characters to add tracks.
    return R"({"name": ")" + name + R"(", "tracks": [)" + tracks + "]}";
}

inline std::string spriteFile(const std::vector<std::string>& multiScenes) {
    std::string all;
    // The comma goes in front of each layout but the first, since JSON allows none after the last.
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
        // The director is destroyed and created anew so that no state from an earlier test reaches
        // this one.
        engine::Director::destroyInstance();
        engine::Director::getInstance();
        // Has to be set before a popup creates its labels; savedFont puts the previous name back.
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
        // Level -1 marks a pair as unused, whereas the {0, 0} given to pair 2 is a used entry at
        // level 0 and gets a line of its own.
        for (auto& p : row.ability) p = {-1, 0};
        row.ability[0] = {1, 10};
        row.ability[1] = {2, 20};
        row.ability[2] = {0, 0};
        row.ability[13] = {3, 900};
        root.putRecords("Data/BuffAbilityIndex.dat", std::vector<BUFF_ABILITY_INFO>{row});
        ASSERT_TRUE(items->LoadBuffAbilityIndexList("Data/BuffAbilityIndex.dat"));
        // The skill runs from 10 to 30 over five levels, 5 per level, so a card at level 3 shows
        // 20.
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
        // Group and jewel id are the two numbers a socket holds, so a socket of {1, 7} refers to
        // this row.
        j.GroupID = 1;
        j.JewelID = 7;
        j.IsAlphaSkill = 1;
        j.SkillType = 11;
        j.SkillValue = 4;
        root.putRecords("Data/JewelInfo.dat", std::vector<JEWEL_INFO>{j});
        ASSERT_TRUE(items->LoadJewelInfo("Data/JewelInfo.dat"));
        gStrTable = cStringTable::sharedClass();
        // "s6602" to "s6604" are the texts of open abilities and show just the value; "s6686" to
        // "s6688" are the locked ones and name the level too.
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
        // The fixture holds its own reference to the scene until TearDown releases it.
        stage->retain();
        // The scene is entered by hand so that popups added to it later join a running parent.
        stage->onEnter();
    }
    void TearDown() override {
        // The scene leaves the running state before its reference is dropped, and the base fixture
        // is torn down last because it was set up first.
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
        // The link is set directly and not through UpdateRondelItemBuff(), so the card is linked
        // whatever its level and apply level allow.
        card->setEventBuffUID(55);
        return card;
    }
    static std::string textOf(CCZqUILayer* popup, const std::string& name) {
        CCZqFont* font = popup->getControlAsCCZqFont(name.c_str());
        // The marker tells a label that does not exist from one whose text is empty.
        return font ? std::string(font->getText().c_str()) : std::string("<missing>");
    }
    static int tagOf(CCZqUILayer* popup, const std::string& name) {
        CCZqFont* font = popup->getControlAsCCZqFont(name.c_str());
        // -100 stands for a missing label, so a test can tell that case from the tags it expects.
        return font ? font->getTag() : -100;
    }
    // Returns the first sprite among the label's children, which is where a running text effect
    // hangs. Null means either that the line does not exist or that it has no effect on it.
    static CCZqSprite* effectOf(CCZqUILayer* popup, const char* line) {
        CCZqFont* font = popup->getControlAsCCZqFont(line);
        if (!font) return nullptr;
        for (engine::Node* child : font->getChildren())
            if (auto* sprite = dynamic_cast<CCZqSprite*>(child)) return sprite;
        return nullptr;
    }
    static void step(float seconds) {
        // Runs the main loop in frames of 0.1 s, so step(1.0f) is ten frames and 0.25 s is rounded
        // up to three. The small margin stops rounding errors in the sum from adding one frame too
        // many.
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) engine::Director::getInstance()->mainLoop(0.1f);
    }

    cItemBuffManager* buffs = nullptr;
    engine::Scene* stage = nullptr;
    // Initialised with the fixture object, before SetUp changes the font name, so it holds the
    // earlier value and restores it when the fixture is destroyed.
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
};

}  // namespace itembufftest
