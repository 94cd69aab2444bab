#pragma once
// Scenes on a fresh director with the overlay layouts of tests/fixtures/overlays and the lobby
// current and running, so that delayed actions advance with the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/cNet.h"
#include "ui/CCZqUILayer.h"
#include "screens/Platform/BluetoothInterface.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "screens/Family/cFamilyManager.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/cGlobal.h"
#include "model/Data/cDataFileManager.h"
#include "model/cPopUpManager.h"
#include "screens/Common/cStaticScheduler.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "engine/Director.h"
#include "support/LayerLinks.h"
#include "support/SceneTransition.h"
#include "support/ScopedRestore.h"
#include "zqrender/ZqFileUtils.h"

namespace overlaytest {

class PlainScene : public cSceneBase {
public:
    static PlainScene* make(SCENE id) {
        auto* scene = new PlainScene(id);
        scene->init();
        scene->autorelease();
        return scene;
    }
    void OnReconnectBeforeProcess() override { ++before; }
    void OnReconnectAfterProcess() override { ++after; }
    void closeWebView() override { ++webViewCloses; }
    int before = 0;
    int after = 0;
    int webViewCloses = 0;

private:
    explicit PlainScene(SCENE id) : cSceneBase(id) {}
};

class Overlays : public ::testing::Test {
    // The screens' wiring of the app's start-up (cLayerLinks::Connect) for the fixture's life.
    testsupport::LayerLinks m_layerLinks;

protected:
    void SetUp() override {
        engine::Director::getInstance();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/overlays"));
        ZqFileUtils::ClearSearchPath();
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        cStringTable::sharedClass()->setEntries({{"s4100", "No back now"}, {"s2341", "%s invited you"}});
        scenes = cSceneManager::sharedClass();
        for (SCENE id : {SCENE_INTRO, SCENE_LOGIN, SCENE_LOBBY, SCENE_ROOM, SCENE_INGAMELOADING, SCENE_INGAME,
                         SCENE_CHAMPION_LEAGUE, SCENE_TREASURE_INGAME, SCENE_FAMILY_ENTER, SCENE_RECONNECT,
                         SCENE_RESTART}) {
            if (cSceneBase* own = makeScene(id)) {
                scenes->AddScene(own);
                continue;
            }
            PlainScene* scene = PlainScene::make(id);
            scenes->AddScene(scene);
            built.push_back(scene);
        }
        enter(SCENE_LOBBY);
    }
    void TearDown() override {
        built.clear();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    // A suite's own layer for an id; null takes a plain one.
    virtual cSceneBase* makeScene(SCENE) { return nullptr; }
    // The room is entered as the room (its map kind is the one the game scene was built for).
    void enter(SCENE id) {
        scenes->setMapkindFromRoominfo();
        scenes->ChangeScene(id);
        testsupport::finishSceneTransition();
    }
    cSceneBase* current() { return scenes->getCurScene(); }
    PlainScene* plain() { return dynamic_cast<PlainScene*>(scenes->getCurScene()); }
    static void frame(float dt) { engine::Director::getInstance()->mainLoop(dt); }
    // Moves the virtual clock in steps of at most a tenth of a second.
    static void advance(float seconds) {
        for (; seconds > 1e-4f; seconds -= 0.1f) frame(seconds < 0.1f ? seconds : 0.1f);
    }
    static engine::Node* instant(int tag) { return cPopUpManager::sharedClass()->getInstantPopupByTag(tag); }

    cSceneManager* scenes = nullptr;
    std::vector<PlainScene*> built;
    testsupport::ScopedRestore<std::string> m_savedFont{CCZqUILayer::s_defaultFontName};
};

}  // namespace overlaytest
