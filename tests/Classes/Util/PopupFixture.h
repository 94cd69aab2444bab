#pragma once
// Scenes that run on a fresh director, the popup layouts of tests/fixtures/popups, the recording
// audio backend, and helpers that make popups and step the clock in 0.1 s ticks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Classes/Scene/Card/EncyclopediaFrameFixture.h"
#include <vector>

#include "ui/CCZqPopupEx.h"
#include "ui/CCZqUILayer.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPrevSceneInfo.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/Mission/cMissionManager.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "support/LayerLinks.h"
#include "support/ScopedRestore.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"
#include "support/SceneTransition.h"

namespace popuptest {

constexpr const char* kLobbyPop = "spr/lobby_pop.zqspr";
const char* const kDejaVu = testsupport::fixturePath("/fonts/DejaVuSans.ttf");

class TestScene : public cSceneBase {
public:
    static TestScene* make(SCENE id) {
        auto* scene = new TestScene(id);
        scene->init();
        scene->autorelease();
        return scene;
    }
    void endOrderPopup() override { ++endOrderPopups; }
    // The global go-to state each start of the scene found.
    void OnStartScene() override { startGotoStates.push_back(cGlobal::sharedClass()->getGotoState()); }
    std::vector<int> startGotoStates;
    engine::Node* getCurLobbyLayer() const override { return lobbyLayer; }
    int endOrderPopups = 0;
    engine::Node* lobbyLayer = nullptr;  // a child of the scene when set

private:
    explicit TestScene(SCENE id) : cSceneBase(id) {}
};

class PopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetSingletons();
        engine::Director::getInstance();
        ASSERT_TRUE(m_dir.write("Sound/BtnClick.wav", "audio"));
        ASSERT_TRUE(m_dir.write("spr/dictionary_pop.zqspr", encyclopediatest::frameDoc()));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::AddSearchPath(m_dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
        CCZqUILayer::s_defaultFontName = kDejaVu;
        engine::AudioEngine::getInstance()->setBackend(nullptr);
        audio = engine::AudioEngine::getInstance()->getRecorder();
        cSoundManager::sharedClass()->Init();
        // A loaded table: keys it lacks show as themselves.
        cStringTable::sharedClass()->setEntries({{"s5574", "Open"}});
        scenes = cSceneManager::sharedClass();
        // The room's map kind matches the game scene's (none yet): entering the room does not
        // rebuild the game scene and enter the loading scene instead.
        cGlobal::sharedClass()->getRoomInfo()->mapKind = -1;
        for (SCENE id : {SCENE_INTRO, SCENE_PATCH, SCENE_LOGIN, SCENE_LOBBY, SCENE_CHARCREATE, SCENE_CLASS_SELECT, SCENE_ROOM,
                         SCENE_INGAMELOADING, SCENE_INGAME, SCENE_INVENTORY, SCENE_CUBE, SCENE_FAMILY_HOME,
                         SCENE_RECONNECT}) {
            if (std::find(ownScenes.begin(), ownScenes.end(), id) != ownScenes.end()) continue;
            TestScene* scene = TestScene::make(id);
            scene->onEnter();  // running, so actions and popups' enter steps advance
            scenes->AddScene(scene);
            built.push_back(scene);
        }
        scenes->ChangeScene(SCENE_LOBBY);
        testsupport::finishSceneTransition();
        popups = cPopUpManager::sharedClass();
    }
    void TearDown() override {
        for (TestScene* scene : built) scene->onExit();
        built.clear();
        resetSingletons();
        engine::AudioEngine::end();
        CCZqPopup::setIsKeypad_allPopupEnabled(false, kKeypadProcessTypeDefault);
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    static void resetSingletons() {
        g_pScriptSystem = nullptr;
    }

    TestScene* scene(SCENE id) { return static_cast<TestScene*>(scenes->GetSceneBase(id)); }
    TestScene* current() { return static_cast<TestScene*>(scenes->getCurScene()); }
    // A popup from a layout of the fixture file; kind 1 makes an effect popup, 2 a scene popup.
    static CCZqPopupEx* popup(enTYPE_CCZQPOPUPEX kind = type_CCZqPopupEx_Default_Poppup,
                              const char* layout = "system_pop_ok") {
        CCZqPopupEx* p = CCZqPopupEx::simplePopup(kLobbyPop, layout, true, kPopupOpenActionType_None);
        if (p) {
            p->setTypePopupEx(kind);
            p->setPopupCloseActionType(kPopupCloseActionType_None);
        }
        return p;
    }
    // One order-update tick.
    static void tick() { engine::Director::getInstance()->mainLoop(0.1f); }
    std::vector<std::string> effects() const {
        std::vector<std::string> played;
        for (const std::string& call : audio->calls())
            if (call.rfind("playEffect", 0) == 0) played.push_back(call);
        return played;
    }

    cSceneManager* scenes = nullptr;
    cPopUpManager* popups = nullptr;
    engine::RecordingAudioBackend* audio = nullptr;
    std::vector<TestScene*> built;
    // Ids a derived fixture registers with scenes of its own, before this set-up runs.
    std::vector<SCENE> ownScenes;
    // Popups ask the scene manager about reconnection as in the app.
    testsupport::LayerLinks m_links;
    testsupport::TempDir m_dir;
    testsupport::ScopedRestore<std::string> m_savedFont{CCZqUILayer::s_defaultFontName};
    engine::ScopedLogCapture logs;
};

}  // namespace popuptest
