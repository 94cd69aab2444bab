/*
 * Plays the bind and unequip animations over a card face and then shows their result. The derived
 * classes pick a scene name and pass it to start(), which builds the effect and schedules its
 * steps. The last step and a touch both lead to EndLastEffect, where m_ended lets one of them
 * through. That call runs the derived finish(), which refreshes the jewel tab and opens the result
 * box, and then closes the popup.
 */
#include "cCardSocketBindJewelView.h"

#include <string>

#include "ui/CCZqUILayer.h"
#include "CardEnchantTabParts.h"
#include "CardSocketEffects.h"
#include "cCardInfoScene.h"
#include "cCharacterCardScene.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"

using socketeffects::numbered;

namespace {

constexpr int kJewelTutorialKind = 3;

// False also when there is no card scene, so an end that comes after the player has left the tab
// skips finish().
bool jewelTabShown() {
    cCharacterCardScene* scene = cCharacterCardScene::getCurrent();
    return scene && scene->getCurrentTab() == cCharacterCardScene::kTabJewel;
}

// A type-6 box of the text as instant popup tag; the back key presses its ok button.
cMessageBox* resultBox(const std::string& text, int tag) {
    cMessageBox* box = cMessageBox::ShowZqStringMessageBoxNotAddChild(6, text.c_str(), "");
    if (box) cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, tag, true);
    return box;
}


}  // namespace

bool cCardSocketJewelEffectBase::start(cCardInfoScene* card, int socket, int jewelId, const char* scene) {
    if (!initWithMultiSceneOfFile(kFile, "BackGround", false, kPopupOpenActionType_None)) return false;
    setTypePopupEx(type_CCZqPopupEx_Effect_Popup);
    setPopupCloseActionType(kPopupOpenActionType_None);
    m_jewelID = jewelId;
    engine::Node* face = card;
    // The face is retained because later steps ask for it through the callback below, possibly
    // after the scene has dropped it; the destructor releases it.
    engine::assignRetained(m_card, face);
    CCZqUILayer* effect = socketeffects::createJewelEffect(kFile, scene, jewelId);
    if (effect) addChild(effect);
    // Sockets count from 0 here but from 1 in the effect helpers and scene names, hence socket +
    // 1.
    socketeffects::runJewelSteps(this, effect, kFile, scene, [this]() -> engine::Node* { return m_card; }, socket + 1,
                                 [this] { EndLastEffect(nullptr); });
    return true;
}

void cCardSocketJewelEffectBase::EndLastEffect(engine::Node* node) {
    (void)node;
    if (!socketeffects::beginEnd(this, m_ended)) return;
    // finish() has to run before closePopup, which may release this object and with it the jewel
    // id and success flag that finish() reads.
    if (jewelTabShown()) finish();
    closePopup(nullptr);
}

bool cCardSocketJewelEffectBase::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)touch;
    (void)event;
    // Pending steps are stopped first so that they do not go on playing after the touch has ended
    // the effect.
    socketeffects::stopForTouch(this);
    EndLastEffect(nullptr);
    return true;
}

cCardSocketBindJewelView* cCardSocketBindJewelView::node() {
    auto* popup = new cCardSocketBindJewelView();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cCardSocketBindJewelView::InitCardSocketBindJewel(cCardInfoScene* card, bool success, int socket, int jewelId) {
    m_success = success;
    // Socket 0 with success plays EFT_Jewel_Success_1_re; socket 2 with failure plays
    // EFT_Jewel_Fail_3_re.
    const std::string scene = numbered(success ? "EFT_Jewel_Success_%d_re" : "EFT_Jewel_Fail_%d_re", socket + 1);
    return start(card, socket, jewelId, scene.c_str());
}

void cCardSocketBindJewelView::finish() {
    if (cCharacterCardScene* scene = cCharacterCardScene::getCurrent()) scene->UpdateBindJewel();
    std::string text;
    if (m_success) {
        cInventory* inv = cGlobal::sharedClass()->getInventory();
        // A missing inventory leaves item null, and nameOf is still called with it.
        const _ITEM_INFO* item = inv ? inv->GetItemInfo(getiJewelID()) : nullptr;
        text = enchanttab::replaced("s7310", "##jewelname##", enchanttab::nameOf(item));
    } else {
        text = uitext::text("s7311");
    }
    cMessageBox* box = resultBox(text, kResultBoxTag);
    if (g_pScriptSystem && g_pScriptSystem->GetCheckOutGameKind(kJewelTutorialKind)) {
        if (box) {
            auto* handler = new JewelTutorialSuccessPopupHandler();
            box->SetCallBackObject(handler);
            // Gives up the reference from new, so this function keeps no hold on the handler after
            // passing it to the box.
            handler->release();
        }
        // Called even when no box could be made, so the tutorial script still learns that the bind
        // has ended.
        g_pScriptSystem->ScriptFunctionCall("JewelBindEnd", 0);
    }
}

void JewelTutorialSuccessPopupHandler::OnCommand(engine::Node* sender, void* command) {
    const char* name = static_cast<const char*>(command);
    // The command name is passed for both script arguments; the box is closed below whether or not
    // the script was told.
    if (name && enchanttab::is(name, "<btn>okBtn") && enchanttab::scriptLayerUp())
        CScriptMgr::sharedClass()->OnCommand(sender, name, name);
    ClosePopup();
}

cCardSocketJewelUnequipEffect* cCardSocketJewelUnequipEffect::node() {
    auto* popup = new cCardSocketJewelUnequipEffect();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cCardSocketJewelUnequipEffect::InitCardSocketJewelUnequipEffect(cCardInfoScene* card, int socket, int jewelId) {
    const std::string scene = numbered("EFT_Jewel_return_%d_re", socket + 1);
    return start(card, socket, jewelId, scene.c_str());
}

void cCardSocketJewelUnequipEffect::finish() {
    if (cCharacterCardScene* scene = cCharacterCardScene::getCurrent())
        if (cCharacterCardJewelLayer* tab = scene->getCardJewelLayer()) tab->EndUnequipJewel();
    // The box opens even when the jewel layer is missing; only the refresh depends on that layer.
    resultBox(uitext::text("s11842"), kResultBoxTag);
}
