#pragma once
// The match preload and the loading scene over the suite's sprite files: a lobby player (user
// 77, account 5, server player number 1), the engine's settings store in a temporary folder and
// the network client on a loopback game peer. Scene time moves only by frames of the virtual
// clock; waits on the worker threads block on a latch or on their State, never on time.
#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

#include "Classes/Util/PeerLink.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "ui/CCZqUILayer.h"
#include "screens/Loading/StringLockQueue.h"
#include "screens/Loading/cInGameLoadData.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CLua.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/CLocalizeManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/cPopUpManager.h"
#include "ui/cPreLoadManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "support/LayerLinks.h"
#include "support/ScopedRestore.h"
#include "support/TempDir.h"
#include "support/WallGuard.h"
#include "zqrender/ZqFileUtils.h"
#include "support/TestRoot.h"

namespace loadtest {

constexpr int64_t kMe = 77;
constexpr int kMyUNum = 5;

// Stands in for the preload manager's loading: counts each name and can hold the workers at
// their next file until the test opens the gate.
class CountingLoader : public InGameFileLoader {
public:
    void load(cPreLoadManager*, const std::string& name) override {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_counts[name];
        ++m_entered;
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_open; });
    }
    void hold() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = false;
    }
    void open() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    // Blocks until n loads have begun (the guard only ends a hang).
    bool waitEntered(int n) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(testsupport::WallGuard::kDefaultMs),
                                  [&] { return m_entered >= n; });
    }
    std::map<std::string, int> counts() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_counts;
    }
    int total() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_entered;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::string, int> m_counts;
    int m_entered = 0;
    bool m_open = true;
};

class LoadTest : public ::testing::Test {
    // The screens' wiring of the app's start-up (cLayerLinks::Connect) for the fixture's life.
    testsupport::LayerLinks m_layerLinks;

protected:
    void SetUp() override {
        reset();
        engine::FileUtils::getInstance()->setWritablePath(settingsDir.path() + "data");
        engine::Director::getInstance();
        cGlobal* g = cGlobal::sharedClass();
        gGlobal = g;
        gDataFileMan = cDataFileManager::sharedClass();
        testsupport::resetFileUtils();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/singleplay"));
        ZqFileUtils::ClearSearchPath();
        cStringTable::sharedClass()->setEntries({{"tr1008", "##CUR##/##MAX## ##PERCENT##%"},
                                                 {"t1000", "tip zero"},
                                                 {"t1001", "tip one"},
                                                 {"s3313", "searching"},
                                                 {"s3104", "%s added you"},
                                                 {"s2917", "%s and %s are friends"},
                                                 {"s2916", "%s bookmarked"}});
        gStrTable = cStringTable::sharedClass();
        CLua::sharedClass();
        scenes = cSceneManager::sharedClass();
        scenes->setUseDelayChangeScene(false);
        scenes->RestoreScene(SCENE_NONE);
        me()->userUID = kMe;
        me()->UNum = kMyUNum;
        cGlobal::sharedClass()->GetMyPlayerInfoInLobby()->SetPlayerNum(1);
        setWorkers(2);
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
    }
    void TearDown() override {
        link.stop();
        reset();
        gStrTable = nullptr;
        gGlobal = nullptr;
    }
    static void reset() { StringLockQueue::IngameLoadingSingleton()->ClearQueue(); }
    static USERINFO* me() { return cGlobal::sharedClass()->GetMyPlayerInfoInLobby()->GetUserInfo(); }
    static ROOMINFO* room() { return cGlobal::sharedClass()->getRoomInfo(); }
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static void setWorkers(int n) { cDataFileManager::sharedClass()->setClientOption(n, cInGameLoadData::kOptionWorkers); }
    static void frame(float dt = 0) { engine::Director::getInstance()->mainLoop(dt); }
    static void stepSeconds(float s) {
        for (float t = 0; t < s - 1e-4f; t += 0.05f) frame(0.05f);
    }
    // Frames until the load has stopped (its workers find the queue empty or the socket gone).
    static bool waitStopped(cInGameLoadData* load) {
        testsupport::WallGuard guard;
        while (load->getState() != 0 && !guard.expired()) frame();
        return load->getState() == 0;
    }

    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
    testsupport::TempDir settingsDir;
    cSceneManager* scenes = nullptr;
    popuptest::PeerLink link;
};

}  // namespace loadtest
