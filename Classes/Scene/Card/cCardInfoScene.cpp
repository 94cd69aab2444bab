/*
 * Shows one card, either as a plain picture or as a button. The two InitCardInfo calls check their
 * inputs, store the card's ids and let InitCardBack build the face, a child layer that the other
 * methods find again by its tag. Sizing needs that face, and the private-set check reads the
 * stored type and grade, so one of the init calls must come first. Buff data and special ability
 * marks are set separately afterwards.
 */
#include "Scene/Card/cCardInfoScene.h"

#include <algorithm>
#include <string>

#include "RenderBridge/CCZqSprite.h"
#include "RenderBridge/CCZqUILayer.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/OwnedItems.h"
#include "Util/Account/PlayerRecords.h"
#include "Util/Account/cInventory.h"
#include "Util/Account/cItemBuffManager.h"
#include "Util/Account/cLuckyItemManager.h"
#include "Util/Data/ItemRecords.h"
#include "engine/Log.h"

cCardInfoScene* cCardInfoScene::create() {
    auto* scene = new cCardInfoScene();
    if (!scene->init()) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

// The 1 by 1 size stands until InitCardBack takes over the size of the face. With a zero anchor,
// scaling starts from the origin corner, which the centring in UpdateSize counts on.
bool cCardInfoScene::init() {
    if (!CCZqLayer::init()) return false;
    setContentSize(engine::Size(1.0f, 1.0f));
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    return true;
}

// Shows a card from its item record alone, so the owned UID is 0 and the face is a picture. True
// means the data was accepted; a face that cannot be loaded is only logged by InitCardBack.
bool cCardInfoScene::InitCardInfo_ItemInfo_Enchant(const _ITEM_INFO* item, int grade, bool /*showMaxLevel*/,
                                                   bool /*showSpecial*/, const stSOCKET_INFO* sockets) {
    cGlobal* global = cGlobal::sharedClass();
    if (!item || !global->getInventory() || !global->getRondelItemManager()) return false;
    m_ownedItemUID = 0;
    m_itemInfoUID = item->itemInfoUID;
    m_grade = grade;
    m_characterType = item->characterType;
    m_sockets = sockets;
    m_isButton = false;
    InitCardBack(m_characterType, grade);
    return true;
}

void cCardInfoScene::InitCardBack(int characterType, int grade) {
    // The old face goes first, so only one child carries the tag. If the new one fails to load,
    // none is left and getCardBack returns null.
    if (engine::Node* old = getChildByTag(kCardBackTag)) removeChild(old, true);
    CCZqUILayer* face = CCZqUILayer::simpleUI(kCardBgFile, "cardBg");
    if (!face) {
        engine::logError("cCardInfoScene: no card face \"cardBg\" in %s", kCardBgFile);
        return;
    }
    addChild(face, 0, kCardBackTag);
    setContentSize(face->getUIRect().size);
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (CCZqSprite* bg = face->getControlAsCCZqSprite("<scene>bg"); bg && inventory) {
        const std::string scene = inventory->GetCardBackSprite(characterType, grade);
        // An empty name leaves the background on the scene it was built with.
        if (!scene.empty()) bg->setSceneWithName(scene.c_str(), false);
    }
    // A picture face: its button stays hidden.
    if (engine::Node* button = face->getControl("<btn>bg")) button->setVisible(false);
    if (engine::Node* layer = face->getControl("<layer>bg")) layer->setVisible(true);
}

void cCardInfoScene::UpdateSize(const engine::Size& size, bool keepRatio) {
    const engine::Size natural = getCardBackUINodeSize();
    // Without a face the natural size is 0 by 0, and this return also keeps the divisions below
    // from dividing by zero.
    if (!getCardBack() || natural.width <= 0.0f || natural.height <= 0.0f) return;
    // Stretching fills the area exactly, so the position is left alone.
    if (!keepRatio) {
        UpdateScale(size.width / natural.width, size.height / natural.height);
        return;
    }
    // The smaller factor makes the whole face fit, and the rest is split evenly. A 50 by 50 face
    // in a 100 by 200 area has factors 2 and 4, so it is scaled by 2 and placed at (0, 50).
    const float s = std::min(size.width / natural.width, size.height / natural.height);
    setPosition((size.width - natural.width * s) / 2.0f, (size.height - natural.height * s) / 2.0f);
    UpdateScale(s);
}

// Sets the node's scale and keeps the same value in the origin fields, so both must change
// together.
void cCardInfoScene::UpdateScale(float scale) {
    m_originScaleX = scale;
    m_originScaleY = scale;
    setScale(scale);
}

void cCardInfoScene::UpdateScale(float x, float y) {
    m_originScaleX = x;
    m_originScaleY = y;
    setScale(x, y);
}

// Gives null when there is no child with the tag or it is not a CCZqUILayer, so callers must check
// the result.
CCZqUILayer* cCardInfoScene::getCardBack() const {
    return dynamic_cast<CCZqUILayer*>(getChildByTag(kCardBackTag));
}

engine::Size cCardInfoScene::getCardBackUINodeSize() const {
    CCZqUILayer* face = getCardBack();
    return face ? face->getUIRect().size : engine::Size(0.0f, 0.0f);
}

const _ITEM_INFO* cCardInfoScene::getCardItemInfo() const {
    return cGlobal::sharedClass()->getItemInfo(m_itemInfoUID);
}

// Shows an owned card. A null card, a card without an item record or a missing manager returns
// false before any field changes, so the previous card stays in place.
bool cCardInfoScene::InitCardInfo_RondelItem(cRondelItem* card, bool asButton,
                                             const CCZqUILayer::CommandCallback& handler, bool /*showMaxLevel*/,
                                             bool /*showSpecial*/) {
    cGlobal* global = cGlobal::sharedClass();
    const _ITEM_INFO* item = card ? card->getItemInfo() : nullptr;
    if (!item || !global->getInventory() || !global->getRondelItemManager()) return false;
    m_ownedItemUID = card->GetHaveItem()->OwnedItemUID;
    m_itemInfoUID = item->itemInfoUID;
    m_grade = card->GetHaveItem()->gradeType;
    m_characterType = item->characterType;
    m_isButton = asButton;
    // Stored before the face is wired up below, because onFaceCommand forwards to it.
    m_handler = handler;
    InitCardBack(m_characterType, m_grade);
    if (CCZqUILayer* face = getCardBack()) {
        // InitCardBack has just hidden the button, so a card used as a button has to show it
        // again.
        if (engine::Node* button = face->getControl("<btn>bg")) button->setVisible(asButton);
        if (asButton) face->setCommandTarget(this, &cCardInfoScene::onFaceCommand);
    }
    return true;
}

// The face reports to this object, which passes the press on to whichever handler the last
// InitCardInfo_RondelItem call stored.
void cCardInfoScene::onFaceCommand(engine::Node* node, void* name) { m_handler(node, name); }

void cCardInfoScene::SetBuff(int64_t buffUID, bool show, const CCZqUILayer::CommandCallback& handler,
                             int64_t cardUID) {
    // The buff is kept only if it is to be shown, its UID is positive and the manager accepts it.
    // Otherwise all three fields are reset together, so no old handler or card UID stays behind
    // without its buff.
    const bool valid = show && buffUID > 0 && cItemBuffManager::sharedClass()->CheckVaildBuffUID(buffUID);
    m_buffUID = valid ? buffUID : 0;
    m_buffCardUID = valid ? cardUID : 0;
    m_buffHandler = valid ? handler : CCZqUILayer::CommandCallback();
}

void cCardInfoScene::SetActivePrivateSetCharacter(const USERINFO* owner) {
    cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
    // True without an owner, or for a card outside the private groups; only a private group card
    // depends on the owner's equipped skill. The null test must stay first, as the last test reads
    // through owner.
    m_privateSetApplied = !owner || !lucky->isPrivateGroupCharacter(m_characterType, m_grade) ||
                          lucky->isApplyCharSkillByEquipPrivateSkill(&owner->stCharInfo);
}

void cCardInfoScene::AddSpecialAbility(int characterType, int grade) {
    // Removing the old marks first keeps repeated calls from stacking layers. The new layer goes
    // in at order 2, above the face at 0.
    RemoveSpecialAbility();
    auto* marks = CCZqLayer::create();
    if (!marks) return;
    UpdateSpecialInfoUI(marks, grade, characterType, kCardBgFile, "card_special");
    addChild(marks, 2, kSpecialAbilityTag);
}

void cCardInfoScene::RemoveSpecialAbility() { removeChildByTag(kSpecialAbilityTag); }

// Grade and character type are not used, so the panel depends on file and scene alone. If it
// cannot be loaded, the layer is left as it was.
void cCardInfoScene::UpdateSpecialInfoUI(engine::Node* layer, int /*grade*/, int /*characterType*/, const char* file,
                                         const char* scene) {
    if (!layer || !file || !scene) return;
    if (CCZqUILayer* panel = CCZqUILayer::simpleUI(file, scene)) layer->addChild(panel);
}
