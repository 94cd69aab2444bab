/*
 * Shows a fixed notice whose gacha button opens the gacha popup over the current scene, and also
 * handles the answer of a separate purchase box. The two paths share no state: OnCommand() serves
 * the notice's own buttons, while buyMessageBox() reads the item type stored through
 * setItemtype().
 */
#include "cNoneLuckyItemPopup.h"

#include <cstring>

#include "client/cNet.h"
#include "cLuckyItemInvenScene.h"
#include "screens/Shop/cGotchaPopup.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"

namespace {
constexpr int kClickSound = 7;
bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }
}  // namespace

cNoneLuckyItemPopup* cNoneLuckyItemPopup::node() {
    auto* popup = new cNoneLuckyItemPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cNoneLuckyItemPopup::initNoneLuckyItemPopup() {
    if (!initWithMultiSceneOfFile(cLuckyItemInvenScene::kUiFile, "ItemgAlert_popup", true, kPopupOpenActionType_Default))
        return false;
    adjustUINodeToPivot(true);
    setCommandTarget(this, &cNoneLuckyItemPopup::OnCommand);
    return true;
}

void cNoneLuckyItemPopup::OnCommand(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    // The gacha opens only while a lucky item inventory scene exists; whatever the button, the
    // notice closes afterwards.
    if (is(static_cast<const char*>(data), "<btn>gacha") && cLuckyItemInvenScene::getCurrent())
        if (cGotchaPopup* gacha = cGotchaPopup::node())
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(gacha, cLuckyItemInvenScene::kGachaPopupTag, true);
    closePopup(nullptr);
}

void cNoneLuckyItemPopup::buyMessageBox(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    // The box goes away on either answer, and only yes sends the request. The item type must be
    // set beforehand, as it is 0 until then.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kPurchaseBoxTag);
    if (is(static_cast<const char*>(data), "<btn>yesBtn")) cNet::sharedClass()->SendCS_BUY_SKILL_BOX(m_itemType, false);
}
