#pragma once
// How the guide functions find their screens: the current scene when it is of the class (and,
// where asked, of the scene id); null otherwise.
#include "Scene/cSceneManager.h"

namespace luaguide {

template <class T>
T* currentScene() {
    return dynamic_cast<T*>(cSceneManager::sharedClass()->getCurScene());
}
template <class T>
T* sceneWhenCurrent(int id) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    return scenes->getCurSceneID() == id ? dynamic_cast<T*>(scenes->getCurScene()) : nullptr;
}

}  // namespace luaguide
