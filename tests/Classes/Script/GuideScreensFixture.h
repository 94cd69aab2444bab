/*
 * Builds a lobby out of files in a temporary directory and lends its own objects to the
 * process-wide singletons. SetUp writes the layouts, runs the host scene on the director and makes
 * it the scene manager's current scene. It then points gGlobal, the inventory's item manager and
 * the map pack source at what the tests control. A test feeds rows made by tutorial() through
 * putTutorials, lists undownloaded maps in packs.missing, and reads the popup back with slotAt and
 * shown. TearDown has to undo the lending before the members are destroyed.
 */
#pragma once
// The lobby host scene for the guide functions and the tutorial list popup: small layouts of the
// tutorial list and its slots, tutorial rows loaded from a written table, the map packs still to
// download, on a fresh director.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/Scene/Card/CardFaceFixture.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/Library/LuaScriptLib.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RondelItemManager.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "screens/Common/cStudyBtnSlot.h"
#include "model/cTutorialManager.h"
#include "screens/Common/cTutorialPopup.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/LayerLinks.h"
#include "support/SourcePaths.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

namespace guidetest {

using cardtest::Spr;

// A tutorial row: title and description keys, map kind, reward amount, list position.
inline TUTORIAL_REWARD_INFO tutorial(int number, int mapKind, int64_t reward, int listPosition) {
    // Fills the record by byte offset, so the offsets must follow the layout of
    // TUTORIAL_REWARD_INFO. The 8-byte reward sits at offset 44, which is not a multiple of 8,
    // hence memcpy rather than a cast pointer.
    TUTORIAL_REWARD_INFO r;
    // Clears the bytes not set below as well, since putTutorials writes the whole record to the
    // file.
    std::memset(&r, 0, sizeof(r));
    r.tutorialIndex = number;
    auto* bytes = reinterpret_cast<uint8_t*>(&r);
    // Number 5 gives the keys tt5 and tb5. Each key has 16 bytes including its terminator, enough
    // for the digits of any int.
    const std::string title = "tt" + std::to_string(number);
    const std::string body = "tb" + std::to_string(number);
    std::memcpy(bytes + 4, title.c_str(), title.size() + 1);
    std::memcpy(bytes + 20, body.c_str(), body.size() + 1);
    std::memcpy(bytes + 36, &mapKind, 4);
    // A reward of 0 or less gets kind -1, though its amount is still stored.
    const int32_t rewardKind = reward > 0 ? 1 : -1;
    std::memcpy(bytes + 40, &rewardKind, 4);
    std::memcpy(bytes + 44, &reward, 8);
    const int32_t noItem = -1;
    std::memcpy(bytes + 52, &noItem, 4);
    std::memcpy(bytes + 56, &listPosition, 4);
    const int32_t clearCheck = 1;
    std::memcpy(bytes + 92, &clearCheck, 4);
    return r;
}

// Map kinds listed here still have to be downloaded.
class Packs : public MapResPackSource {
public:
    // Reads the list afresh on each call, so a test may change it between queries; an empty list
    // means that nothing needs downloading.
    bool isNeedMapDownload(int mapKind) override {
        for (int k : missing)
            if (k == mapKind) return true;
        return false;
    }
    std::vector<int> missing;
};

class GuideScreens : public ::testing::Test {
protected:
    void SetUp() override {
        director = engine::Director::getInstance();
        writeLayouts();
        ZqFileUtils::AddSearchPath(m_dir.path().c_str());
        // This does not take away the directory just added: putTutorials makes the same call and
        // then loads from there. RemoveAllSearchPaths in TearDown is what removes it.
        ZqFileUtils::ClearSearchPath();
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        host = new cSceneBase(SCENE_LOBBY);
        host->init();
        // The fixture keeps no reference of its own, so host must be wrapped in its scene before
        // the autorelease takes effect.
        host->autorelease();
        stage = cSceneBase::wrapInScene(host, SCENE_LOBBY);
        ASSERT_NE(stage, nullptr);
        director->runWithScene(stage);
        director->mainLoop(0);
        scenes = cSceneManager::sharedClass();
        scenes->AddScene(host);
        scenes->setCurScene(host);
        global = cGlobal::sharedClass();
        // Saved before the overwrite so that TearDown can put the earlier pointer back.
        savedGlobal = gGlobal;
        gGlobal = global;
        global->getInventory()->setRondelItemManager(&items);
        USERINFO user;
        std::memset(&user, 0, sizeof(user));
        global->SetMyPlayerInfo(&user);
        // Texts exist for tutorials 5 and 13 only; a test that checks the title of another number
        // has to add its entries.
        cStringTable::sharedClass()->setEntries({{"to50", "Play again"}, {"to51", "Reward"}, {"tt5", "Moving"},
                                                 {"tb5", "Move the piece"}, {"tt13", "Buying"}, {"tb13", "Buy a city"}});
        mapres::setPackSource(&packs);
    }
    void TearDown() override {
        // The pack source and the item manager are members of this fixture, so both pointers are
        // cleared while the members still exist.
        mapres::setPackSource(nullptr);
        global->getInventory()->setRondelItemManager(nullptr);
        gGlobal = savedGlobal;
        // Cleared before host leaves its parent, so the manager is not left with a current scene
        // that may be gone.
        scenes->setCurScene(nullptr);
        if (host) host->removeFromParentAndCleanup(true);
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    // The control names here must match those looked up by the popup, the slots and the tests;
    // slotAt, for one, asks for <scroll>list.
    void writeLayouts() {
        Spr bg;
        bg.scene("mark");
        bg.multi("Tuto_bg", {Spr::bound(400, 300), Spr::sc("<btn>Exit"),
                             R"({"name":"<scroll>list","kind":"script","script":{"text":"v","rect":[0,300,400,0]}})"});
        ASSERT_TRUE(m_dir.write("spr/lobby_bg.zqspr", bg.doc(50, 50)));
        Spr slot;
        slot.scene("mark");
        slot.multi("tuto_btn", {Spr::bound(300, 60), Spr::sc("<btn>tuto_on"), Spr::text("<_text>tuto_title1"),
                                Spr::text("<_text>tuto_text1"), Spr::sc("<_scene>coin"), Spr::sc("<_scene>clear"),
                                Spr::text("<_text>tuto_repeat"), Spr::text("<_text>tuto_num1"),
                                Spr::text("<_text>tuto_reward"), Spr::layer("<_layer>mapdowninfo", 300, 60)});
        // The number is padded to two digits, so tutorial 5 uses tuto_on_05. A row with a number
        // outside this list has no picture in the layout.
        for (int n : {5, 7, 13, 21}) slot.multi(cardtest::numbered("tuto_on_%02d", n), {Spr::bound(40, 40)});
        slot.multi("tuto_btn_mapres_cover", {Spr::bound(300, 60)});
        ASSERT_TRUE(m_dir.write("spr/character_matching.zqspr", slot.doc(50, 50)));
        Spr pop;
        pop.scene("mark");
        pop.multi("system_pop2_ok", {Spr::bound(200, 100), Spr::text("<text>body"), Spr::text("<text>title"),
                                     Spr::sc("<btn>okBtn")});
        ASSERT_TRUE(m_dir.write("spr/lobby_pop.zqspr", pop.doc(50, 50)));
    }
    // The file is the rows' raw memory, one after another with no header, so two rows make exactly
    // twice the record size. A failed ASSERT leaves only this helper, and the calling test runs on
    // unless it checks HasFatalFailure.
    void putTutorials(const std::vector<TUTORIAL_REWARD_INFO>& rows) {
        ASSERT_TRUE(m_dir.write("Data/tutorial.dat", std::string(reinterpret_cast<const char*>(rows.data()),
                                                                 rows.size() * sizeof(TUTORIAL_REWARD_INFO))));
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(items.LoadTutorialReward("Data/tutorial.dat"));
    }
    // Gives null when the popup has no list or the item is not a tutorial slot; check the result
    // before passing it to shown, which dereferences it.
    cStudyBtnSlot* slotAt(cTutorialPopup* popup, int index) {
        CCZqScrollLayer* list = popup->getControlAsCCZqScrollLayer("<scroll>list");
        return list ? dynamic_cast<cStudyBtnSlot*>(list->getItemByIndex(index)) : nullptr;
    }
    // False means hidden or absent alike, so a misspelt name also reads as not shown.
    static bool shown(cStudyBtnSlot* slot, const char* name) {
        engine::Node* control = slot->getControl(name);
        return control && control->isVisible();
    }

    testsupport::LayerLinks links;
    testsupport::TempDir m_dir;
    cGlobal* savedGlobal = nullptr;
    engine::Director* director = nullptr;
    // Not owned: the scene graph keeps it alive, and TearDown only detaches it.
    cSceneBase* host = nullptr;
    engine::Scene* stage = nullptr;
    cSceneManager* scenes = nullptr;
    cGlobal* global = nullptr;
    RondelItemManager items;
    Packs packs;
};

}  // namespace guidetest
