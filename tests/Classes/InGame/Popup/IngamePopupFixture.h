#pragma once
// A running scene with a match scene registered in the in-game registry, the in-game popup
// layouts of tests/fixtures/popups, the recording audio backend with a sound table, and a
// clock stepped in 0.1 s frames.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Popup/CUIPopUp.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "screens/Common/CStateMachine.h"
#include "model/Data/cDataFileManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/ScopedRestore.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"
#include "model/CLocalizeManager.h"

namespace ingamepopup {

const char* const kDejaVu = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
constexpr const char* kTestFile = "spr/ingame_popup_test.zqspr";

// The text of a popup's text control ("<missing>" without one) and whether a control shows.
inline std::string textOf(CCZqPopup* popup, const char* name) {
    auto* font = popup ? dynamic_cast<CCZqFont*>(popup->getControl(name)) : nullptr;
    return font ? font->getText().c_str() : "<missing>";
}
inline bool shown(CCZqPopup* popup, const char* name) {
    engine::Node* control = popup ? popup->getControl(name) : nullptr;
    return control && control->isVisible();
}

// A command into a popup's own handler (the one its command target names).
template <class P>
void command(P* popup, const char* name) {
    popup->onCommand(static_cast<engine::Node*>(nullptr), static_cast<void*>(const_cast<char*>(name)));
}

// The match scene as the in-game registry sees it.
class MatchScene : public CStateMachine, public CInGameSceneLink {
public:
    static MatchScene* make() {
        auto* scene = new MatchScene;
        scene->init();
        scene->autorelease();
        return scene;
    }
    bool getInVisibleProcess() const override { return false; }
};

// The base alone on one of the test layouts.
class BarePopup : public CUIPopUp {
public:
    static BarePopup* make(const char* scene) {
        auto* popup = new BarePopup;
        if (!popup->init() || !popup->initWithMultiSceneOfFileForIngame(kTestFile, scene, false, kPopupOpenActionType_None)) {
            delete popup;
            return nullptr;
        }
        popup->setPopupCloseActionType(kPopupCloseActionType_None);
        popup->autorelease();
        return popup;
    }
};

class IngamePopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(root);
        engine::Director::getInstance()->mainLoop(0);
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        for (int id : {7, 9, 18, 22}) m_sounds[id] = "Sound/se" + std::to_string(id) + ".wav";
        for (const auto& entry : m_sounds) m_dir.write(entry.second, "audio");
        ZqFileUtils::AddSearchPath(m_dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
        CLocalizeManager::sharedClass();  // made first: it names a default font of its own
        CCZqUILayer::s_defaultFontName = kDejaVu;
        engine::AudioEngine::getInstance()->setBackend(nullptr);
        audio = engine::AudioEngine::getInstance()->getRecorder();
        cSoundManager::sharedClass()->Init();
        for (const auto& entry : m_sounds) (*cSoundManager::sharedClass()->getSETable())[entry.first] = entry.second;
        match = MatchScene::make();
        root->addChild(match);
        CInGameData::sharedClass()->setSceneGame(match);
    }
    void TearDown() override {
        engine::AudioEngine::end();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }

    // Steps the clock in 0.1 s frames.
    void step(float seconds) {
        for (int i = static_cast<int>(std::lround(seconds * 10)); i > 0; --i) {
            engine::Director::getInstance()->mainLoop(0.1f);
            now += 0.1f;
        }
    }
    std::vector<int> soundsPlayed() const {
        std::vector<int> ids;
        for (const std::string& call : audio->calls())
            for (const auto& entry : m_sounds)
                if (call.rfind("playEffect", 0) == 0 && call.find(entry.second) != std::string::npos) ids.push_back(entry.first);
        return ids;
    }

    engine::Scene* root = nullptr;
    MatchScene* match = nullptr;
    engine::RecordingAudioBackend* audio = nullptr;
    float now = 0;
    std::map<int, std::string> m_sounds;
    testsupport::ScopedRestore<std::string> m_savedFont{CCZqUILayer::s_defaultFontName};
    testsupport::TempDir m_dir;
};

}  // namespace ingamepopup
