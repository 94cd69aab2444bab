// An account's equipped card drawn from its record, and the overlay pictures and buttons on a
// card face.
#include "RenderBridge/CCZqSprite.h"
#include "RenderBridge/CCZqUILayerEx.h"
#include "Scene/Card/cCardInfoScene.h"
#include "Util/Account/PlayerRecords.h"
#include "Util/Account/cGlobal.h"
#include "Util/Data/ItemRecords.h"
#include "Util/Data/RondelItemManager.h"
#include "engine/Log.h"

// Every check comes before the first member is written, so a failed call leaves the card as it
// was.
bool cCardInfoScene::InitCardInfo_DefaultChar(const stCHARINFO* card, bool showSpecial, const stSOCKET_INFO* sockets,
                                               const CCZqUILayer::CommandCallback& handler, bool /*period*/) {
    cGlobal* global = cGlobal::sharedClass();
    RondelItemManager* items = global->getRondelItemManager();
    const _ITEM_INFO* item = card && items ? items->GetItemInfo(card->itemInfoUID) : nullptr;
    if (!item || !global->getInventory()) {
        engine::log("cCardInfoScene: no card record for the equipped character %d",
                    card ? static_cast<int>(card->itemInfoUID) : -1);
        return false;
    }
    m_ownedItemUID = card->ownedItemUID;
    m_itemInfoUID = item->itemInfoUID;
    m_grade = card->gradeType;
    m_characterType = item->characterType;
    // The record holds experience, not a level; the item manager derives the level from the
    // character type, grade and that experience.
    m_level = items->GetCharacterCardLevel(item->characterType, card->gradeType, card->EnchantExp);
    m_sockets = sockets;
    // An empty handler makes a plain picture: the button control is hidden and no command target
    // is set.
    m_isButton = static_cast<bool>(handler);
    m_handler = handler;
    InitCardBack(m_characterType, m_grade);
    if (CCZqUILayer* face = getCardBack()) {
        if (engine::Node* button = face->getControl("<btn>bg")) {
            button->setVisible(m_isButton);
            // The control carries the owned card's id and this scene, so code that receives the
            // node can tell which card was pressed.
            button->setUserValue(m_ownedItemUID);
            button->setUserData(this);
        }
        if (m_isButton) face->setCommandTarget(this, &cCardInfoScene::onFaceCommand);
    }
    if (showSpecial) AddSpecialAbility(m_characterType, m_grade);
    return true;
}

// Overlays and the cover sit on the face when there is one, else on the scene itself. Adding,
// finding and removing all go through here, so they look up tags on the same node.
engine::Node* cCardInfoScene::overlayParent() {
    if (CCZqUILayer* face = getCardBack()) return face;
    return this;
}

bool cCardInfoScene::SetOverlayMSceneImage(int id, bool show, const char* file, const char* scene, bool keepUnscaled,
                                           int z, bool animate) {
    engine::Node* parent = overlayParent();
    engine::Node* old = parent->getChildByTag(id);
    // Nothing to do when the overlay is already as asked. Showing an id that is present keeps the
    // old picture even if file or scene differ; hide it first to change it. Past this line, show
    // false means old exists.
    if ((old != nullptr) == show) return show;
    if (!show) {
        parent->removeChild(old, true);
        return false;
    }
    if (!file || !scene) return false;
    CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(file, scene);
    if (!sprite) return false;
    // Cancels the card's own scale: at an origin scale of 0.5 the sprite gets 2.0 and appears at
    // its full size. The zero test avoids a division by zero.
    if (keepUnscaled && m_originScaleX != 0.0f && m_originScaleY != 0.0f)
        sprite->setScale(1.0f / m_originScaleX, 1.0f / m_originScaleY);
    parent->addChild(sprite, z, id);
    if (animate) {
        sprite->aniSetPlayLoop(true);
        sprite->playAnimation();
    }
    return true;
}

// Follows the same show and hide steps as SetOverlayMSceneImage, but also keeps the handler while
// the button is up.
bool cCardInfoScene::SetOverlayMSceneButton(int id, bool show, const char* file, const char* scene, bool keepUnscaled,
                                            int z, const CCZqUILayer::CommandCallback& handler, const char* button,
                                            int64_t value) {
    engine::Node* parent = overlayParent();
    engine::Node* old = parent->getChildByTag(id);
    if ((old != nullptr) == show) return show;
    if (!show) {
        parent->removeChild(old, true);
        // The stored handler goes with the button, so whatever it captured is not held any longer.
        m_overlayHandler = CCZqUILayer::CommandCallback();
        return false;
    }
    if (!handler || !file || !scene) return false;
    CCZqUILayerEx* layer = CCZqUILayerEx::simpleUI(file, scene);
    if (!layer) return false;
    if (keepUnscaled && m_originScaleX != 0.0f && m_originScaleY != 0.0f)
        layer->setScale(1.0f / m_originScaleX, 1.0f / m_originScaleY);
    m_overlayHandler = handler;
    layer->setCommandTarget(this, &cCardInfoScene::onOverlayCommand);
    // A null or unknown button name does not fail the call; the layer is still added, only without
    // the value attached.
    if (engine::Node* control = button ? layer->getControl(button) : nullptr) {
        control->setUserValue(value);
        // Going through intptr_t matches the integer to the pointer's width. With 32-bit pointers
        // the user data keeps only the low 32 bits of value.
        control->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(value)));
    }
    parent->addChild(layer, z, id);
    return true;
}

// The layer reports to this method rather than to the caller's handler, which is looked up at the
// moment of the press.
void cCardInfoScene::onOverlayCommand(engine::Node* node, void* name) {
    if (m_overlayHandler) m_overlayHandler(node, name);
}
