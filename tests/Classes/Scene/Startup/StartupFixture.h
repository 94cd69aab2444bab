/*
 * Prepares the shared singletons for a start-up test and puts back the state it saved afterwards.
 * SetUp points file lookup and saved settings at the fixtures and a temporary folder, registers
 * five bare scenes and makes the lobby current. Tests then work through scenes and popups and
 * advance time with tick(). A derived fixture must call this SetUp before its own work and this
 * TearDown after it.
 */
#pragma once
// Scenes on a fresh director with the start-up layouts of tests/fixtures/startup (and the message
// boxes of tests/fixtures/popups), a settings store in a temporary folder and the lobby current.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/CCZqUILayer.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FontFreeType.h"
#include "ui/CCZqTextFieldTTF.h"
#include "engine/UserDefault.h"
#include "host/JavaStaticCalls.h"
#include "support/LayerLinks.h"
#include "support/SceneTransition.h"
#include "support/ScopedRestore.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

namespace startuptest {

class TestScene : public cSceneBase {
public:
    // The creating reference is given to the autorelease pool, so the scene must be retained
    // elsewhere to outlive the pool's next drain.
    static TestScene* make(SCENE id) {
        auto* scene = new TestScene(id);
        scene->init();
        scene->autorelease();
        return scene;
    }

private:
    explicit TestScene(SCENE id) : cSceneBase(id) {}
};

// The links and the saved font are members, so they are set up before SetUp runs and undone after
// TearDown.
class StartupTest : public ::testing::Test {
    // The screens' wiring of the app's start-up (cLayerLinks::Connect) for the fixture's life.
    testsupport::LayerLinks m_layerLinks;

protected:
    void SetUp() override {
        engine::Director::getInstance();
        host::JavaStaticCalls::reset();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/startup"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::AddSearchPath(m_dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
        // The old path is read before it is replaced, so TearDown can restore it.
        m_savedWritable = engine::FileUtils::getInstance()->getWritablePath();
        engine::FileUtils::getInstance()->setWritablePath(m_dir.path());
        // Dropped after the path has changed, so the next getInstance() opens its store in the
        // temporary folder and not in the previous one.
        engine::UserDefault::destroyInstance();
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        engine::AudioEngine::getInstance()->setBackend(nullptr);
        cStringTable::sharedClass()->setEntries({{"gs1056", "Terms"}});
        scenes = cSceneManager::sharedClass();
        scenes->setUseDelayChangeScene(false);
        cGlobal::sharedClass()->getRoomInfo()->mapKind = -1;
        // The scenes are entered by hand and kept in built, so TearDown can give each its matching
        // onExit(). They have to be registered before ChangeScene can select one by id.
        for (SCENE id : {SCENE_INTRO, SCENE_LOGIN, SCENE_LOBBY, SCENE_CHARCREATE, SCENE_CLASS_SELECT}) {
            TestScene* scene = TestScene::make(id);
            scene->onEnter();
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
        engine::AudioEngine::end();
        // Done while m_dir still exists, so the writable path never names a deleted folder.
        engine::FileUtils::getInstance()->setWritablePath(m_savedWritable);
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        host::JavaStaticCalls::reset();
    }
    // The body text of the instant message box under a tag, or "" when none.
    std::string boxText(int tag) const {
        auto* box = dynamic_cast<cMessageBox*>(popups->getInstantPopupByTag(tag));
        return box ? box->getBodyText() : std::string();
    }
    // Runs one pass of the main loop, as if dt seconds had gone by.
    static void tick(float dt = 0.1f) { engine::Director::getInstance()->mainLoop(dt); }

    cSceneManager* scenes = nullptr;
    cPopUpManager* popups = nullptr;
    std::vector<TestScene*> built;
    testsupport::TempDir m_dir;
    // Initialised with the fixture, before SetUp replaces the default font name, so it holds the
    // earlier value.
    testsupport::ScopedRestore<std::string> m_savedFont{CCZqUILayer::s_defaultFontName};
    std::string m_savedWritable;
};

}  // namespace startuptest
