#pragma once
// How the guide functions find their screens: the current scene when it is of the class (and,
// where asked, of the scene id); null otherwise. The account's inventory and the control the
// player last pressed (the script manager's event node) are found here too.
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/cGlobal.h"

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
inline cInventory* inventory() {
    cGlobal* global = cGlobal::sharedClass();
    return global ? global->getInventory() : nullptr;
}
inline engine::Node* eventNode() { return CScriptMgr::sharedClass()->getEventNode(); }

}  // namespace luaguide
