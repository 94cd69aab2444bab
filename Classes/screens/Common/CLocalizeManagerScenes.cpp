// The language change: reserved while the logged-in scheduler runs, then the scenes are rebuilt
// in the new language on the next update, the lobby keeping its state. It rebuilds the screens,
// so it builds with them.
#include "screens/Lobby/cLobbyScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/CLocalizeManager.h"
#include "cStaticScheduler.h"

namespace {
// CSceneBackup<cLobbyScene>: keeps the old lobby alive across the rebuild.
template <class T>
class CSceneBackup {
public:
    explicit CSceneBackup(T* scene) : m_scene(scene) {
        if (m_scene) m_scene->retain();
    }
    ~CSceneBackup() {
        if (m_scene) m_scene->release();
    }
    CSceneBackup(const CSceneBackup&) = delete;
    CSceneBackup& operator=(const CSceneBackup&) = delete;
    T* get() const { return m_scene; }

private:
    T* m_scene;
};
}  // namespace

void CLocalizeManager::reserveChangeScene(SCENE scene) {
    if (cStaticScheduler::sharedClass()->getIsPlay()) m_reservedScene = scene;
}

void CLocalizeManager::update(float) {
    if (m_reservedScene == SCENE_NONE) return;
    cSceneManager* scenes = cSceneManager::sharedClass();
    CSceneBackup<cLobbyScene> kept(dynamic_cast<cLobbyScene*>(scenes->GetSceneBase(SCENE_LOBBY)));
    scenes->RestoreScene(SCENE_NONE);
    auto* lobby = dynamic_cast<cLobbyScene*>(scenes->GetSceneBase(SCENE_LOBBY));
    if (lobby && kept.get() && lobby != kept.get()) lobby->RestoreScene(kept.get());
    SCENE target = m_reservedScene;
    m_reservedScene = SCENE_NONE;
    scenes->ChangeScene(target, nullptr);
}
