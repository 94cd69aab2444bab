#pragma once
// Where the automatic selection popups apply their choice: the sell popups shown as instant
// popups, and the enchant layers of the card and lucky-item screens.
#include "screens/Card/cCharacterCardScene.h"
#include "screens/LuckyItem/cLuckyItemInvenScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/cPopUpManager.h"

class cCharacterCardEnchantLayer;
class cLuckyItemEnchantLayer;

namespace autoselect {

// The instant popup of a tag as T, or null.
template <class T>
T* instant(int tag) {
    return dynamic_cast<T*>(cPopUpManager::sharedClass()->getInstantPopupByTag(tag));
}

inline cCharacterCardEnchantLayer* cardEnchantLayer() {
    cCharacterCardScene* scene = cCharacterCardScene::getCurrent();
    return scene ? scene->getCardEnchantLayer() : nullptr;
}

inline cLuckyItemEnchantLayer* luckyItemEnchantLayer() {
    auto* scene = dynamic_cast<cLuckyItemInvenScene*>(cSceneManager::sharedClass()->getCurScene());
    return scene ? scene->getLuckyItemEnchantLayer() : nullptr;
}

}  // namespace autoselect
