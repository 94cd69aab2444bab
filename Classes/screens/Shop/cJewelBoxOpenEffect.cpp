/*
 * Plays the opening animation of a jewel box and then shows a popup with the jewel that was
 * inside. The static entry checks the item, derives the box's scene name from the item record and
 * passes it with the jewel id to a new effect node. The end callback of the box animation builds
 * the second popup, and that popup sends its buttons back to the effect. The effect must therefore
 * outlive its own animation: it stays in the scene as command target and holds the jewel id until
 * OnCommand closes both.
 */
#include "cJewelBoxOpenEffect.h"

#include <cstdio>
#include <cstring>

#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cJewelManager.h"
#include "model/Data/ItemRecords.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"

namespace {
constexpr int kJewelBoxCategory = 13;
constexpr const char* kJewelFile = "spr/lobby_card_jewel.zqspr";

// Tested again at each stage, because the animation takes time and the scene may have changed
// before the jewel popup is added.
bool effectScene(SCENE scene) { return scene != SCENE_LOGIN && scene != SCENE_INGAMELOADING && scene != SCENE_INGAME; }
}  // namespace

void cJewelBoxOpenEffect::showJewelBoxEffect(int itemId, int jewelId) {
    const _ITEM_INFO* item = cGlobal::sharedClass()->getItemInfo(itemId);
    if (!item || item->category != kJewelBoxCategory) return;
    // The extra zeroed byte keeps the name terminated even when it fills the whole record field.
    char name[sizeof item->lobbySprMName + 1] = {};
    std::memcpy(name, item->lobbySprMName, sizeof item->lobbySprMName);
    char scene[sizeof name + 8];
    // The buffer has room for the longest name plus the four characters of the suffix; a name
    // "abc" gives "abc_box".
    std::snprintf(scene, sizeof scene, "%s_box", name);
    cJewelBoxOpenEffect* effect = node();
    // The node is already autoreleased, so a failed build needs no delete here.
    if (!effect || !effect->InitJewelBoxOpenEffect(scene, jewelId)) return;
    if (effectScene(cSceneManager::sharedClass()->getCurSceneID()))
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(effect, tagPOPMGR_instant_cJewelBoxOpenEffect, false);
}

cJewelBoxOpenEffect* cJewelBoxOpenEffect::node() {
    auto* effect = new cJewelBoxOpenEffect();
    if (!effect->CCZqPopupEx::init()) {
        delete effect;
        return nullptr;
    }
    effect->autorelease();
    return effect;
}

bool cJewelBoxOpenEffect::InitJewelBoxOpenEffect(const char* effectScene, int jewelId) {
    if (!initWithMultiSceneOfFile(kFile, "ItemOpen_Bound", false, kPopupOpenActionType_Default)) return false;
    CCZqSprite* box = cUtil::getStoreGoodsSprite(effectScene);
    if (!box) return false;
    setTypePopupEx(type_CCZqPopupEx_Effect_Popup);
    addChild(box);
    cSceneManager::sharedClass()->BuildIndicator(false);
    box->playEndTarget(this, &cJewelBoxOpenEffect::EndEffect);
    box->playAnimation();
    m_jewelId = jewelId;
    return true;
}

void cJewelBoxOpenEffect::EndEffect(engine::Node*) {
    cJewelManager* jewels = cJewelManager::sharedClass();
    const JEWEL_INFO* jewel = m_jewelId > 0 ? jewels->GetJewelInfo(m_jewelId) : nullptr;
    if (!jewel) return;
    CCZqPopupEx* popup = CCZqPopupEx::simplePopup(kJewelFile, "jewel_pop", false, kPopupOpenActionType_Default);
    if (!popup) return;
    if (engine::Node* icon = popup->getControl("<layer>jewel")) cJewelManager::AddJewelIcon(icon, jewel, 255);
    if (CCZqFont* name = popup->getControlAsCCZqFont("<text>popInfor")) cJewelManager::AddJewelName(name, jewel);
    // The layout has two ability labels: type 2 writes to the second, other types to the first,
    // and the one left over is hidden. Either may be absent from the layout, so each is checked.
    const bool secondKind = jewels->getJewelType(m_jewelId) == 2;
    CCZqFont* plain = popup->getControlAsCCZqFont("<text>jewel_Infor");
    CCZqFont* ability = popup->getControlAsCCZqFont("<text>jewel_Infor_2");
    CCZqFont* shown = secondKind ? ability : plain;
    if (CCZqFont* hidden = secondKind ? plain : ability) hidden->setVisible(false);
    if (shown) shown->setText(jewels->GetJewelAbilityInfoByText(m_jewelId).c_str());
    popup->setCommandTarget(this, &cJewelBoxOpenEffect::OnCommand);
    if (effectScene(cSceneManager::sharedClass()->getCurSceneID()))
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_CCZqPopupEx_MAIL_BOX_JEWEL_ACCEPT_POPUP,
                                                                   true);
}

void cJewelBoxOpenEffect::OnCommand(engine::Node*, void*) {
    // The jewel popup is removed by tag under the same scene test that allowed it to be added;
    // destroyUI then ends the effect itself.
    if (effectScene(cSceneManager::sharedClass()->getCurSceneID()))
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_CCZqPopupEx_MAIL_BOX_JEWEL_ACCEPT_POPUP);
    destroyUI();
}
