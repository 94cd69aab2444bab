#pragma once
// The intro scene (id 1): the first scene of every start and the one every fatal error returns
// to. It plays the splash chain, resets the client, loads the package's small tables, lets the
// render library decide whether downloaded data moves between storages (and moves it on a
// worker with a progress popup), sets the language on the first run and goes on to the patch
// scene.
#include <atomic>
#include <cstdint>
#include <string>

#include "ui/CCZqPopupEx.h"
#include "screens/Scene/cSceneBase.h"
#include "engine/Ref.h"
#include "zqrender/ZqFileUtils.h"

namespace engine {
class Scene;
}

class cIntroScene : public cSceneBase {
public:
    static constexpr int kTagIntroLayer = 9;
    static constexpr int kTagLogoSprite = 8;
    static constexpr int kTagLoadingLogo = 7;
    static constexpr int kTagMoveQuestion = 13;
    static constexpr int kTagMovePopup = 14;
    static constexpr int kTagMoveFailure = 15;

    static engine::Scene* scene();
    static cIntroScene* node();

    bool OnInit() override;
    void OnStartScene() override;
    void OnEndScene() override;

    void EndSplash(engine::Node* node);
    void EndIntro(engine::Node* node);
    void EndLogo(engine::Node* node);
    void OnAcceptMoveFileCommand(engine::Node* node, void* command);
    void ResourceCopyFailProc(engine::Node* node, void* data);
    void EndResourceCopy();
    void EndCheckLanguage();
    // true starts the move with its popup, false goes on without it.
    void optimizeDataStorageInfo(bool move);
    // False only when the data-file manager does not exist.
    bool LoadClientData();
    int getStorageDecision() const { return m_nStorageDecision; }

    static std::string getFileSizeString(int64_t bytes);

protected:
    cIntroScene() : cSceneBase(SCENE_INTRO) {}

private:
    void startMove();
    int m_nStorageDecision = 0;
};

// The storage callbacks the render library asks while deciding on a move.
struct _DataStorageUtils {
    static int64_t ReadVersionFromWritablePath(const char* folder);
    static bool checkValidDataStorage(const char* folder);
    static bool greaterDataStorageVersion(const char* a, const char* b);
};

// The move's progress popup; the worker reports through the three static members, which the
// main thread reads once a frame.
class cResourceCopyPopup : public CCZqPopupEx {
public:
    static std::atomic<int> m_iAOSMoveFileStatus;  // 0 idle, 1 moving, 2 complete, 3 error
    static std::atomic<int64_t> m_i64AOSMoveFileTotalCount;
    static std::atomic<int64_t> m_i64AOSMoveFileCurrenctCount;

    static cResourceCopyPopup* create();
    void start();
    void updateFileMove(float dt);
    void onKeyReleased(engine::EventKeyboard::KeyCode, engine::Event*) override {}
    const std::string& getShownText() const { return m_shownText; }

    // The move worker: a counted object that is also the render library's mover thread.
    class cOptimizeDataStorageThread : public engine::Ref, public ZqFileUtils::OptimizeDataStorageThread {
    public:
        void ThreadProc(void* arg) override;
        bool checkSkipMove(const char*, const char*, int) override { return false; }
        void onNeedRetain() override { retain(); }
        void onNeedRelease() override { release(); }
        void onInit(uint64_t total) override;
        void onProgress(uint64_t done) override;
        void onComplete() override { m_iAOSMoveFileStatus = 2; }
        void onError() override { m_iAOSMoveFileStatus = 3; }
    };

private:
    cResourceCopyPopup() = default;
    std::string m_shownText;
};
