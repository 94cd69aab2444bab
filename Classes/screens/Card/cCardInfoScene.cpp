/*
 * Builds the front of a card widget from one of several record sources and provides its sizing and
 * lookups. Each variant checks its record and tables, stores the card's identity in members, has
 * InitCardBack create the face layer, and then hangs the edge, line, photo, name and other parts
 * on that face's background node. InitCardBack has to come first, because getCardBackNode finds
 * the node through the layer's tag and m_isButton. Commands from the face go through onFaceCommand
 * to the stored handler. Sizing works from the face layer's own rectangle, so it has no effect
 * until a face exists.
 */
#include "cCardInfoScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/CardTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "engine/Log.h"

// The new widget holds one reference: a failed init releases it, and success hands it to the
// autorelease pool. The caller must therefore add or retain the result before the pool drains.
cCardInfoScene* cCardInfoScene::create() {
    auto* scene = new cCardInfoScene();
    if (!scene->init()) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool cCardInfoScene::init() {
    if (!CCZqLayer::init()) return false;
    setContentSize(engine::Size(1.0f, 1.0f));
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    return true;
}

void cCardInfoScene::onExit() {
    unscheduleUpdate();
    CCZqLayer::onExit();
}

// The variants ask this before they change a member or remove the old face, so a refusal leaves an
// already drawn widget as it was.
bool cCardInfoScene::haveTables() const {
    cGlobal* global = cGlobal::sharedClass();
    return global->getInventory() && global->getRondelItemManager();
}

// ---- drawing variants ----

void cCardInfoScene::drawFront(const _ITEM_INFO* item, int grade, const Steps& steps) {
    // Expects InitCardBack to have run, since these parts hang on the background node. Treasure
    // and empty cards call the steps themselves because they replace or omit the grade line.
    InitCardEdge(grade);
    if (steps.line) InitCardInfo(item, grade, steps.level);
    InitCardCharacter(item, steps.deferPhoto);
}

bool cCardInfoScene::InitCardInfo_RondelItem(cRondelItem* card, bool showSpecial, const Handler& handler,
                                             bool deferPhoto, bool socketTouchOff) {
    const _ITEM_INFO* item = card ? card->getItemInfo() : nullptr;
    if (!item || !haveTables()) return false;
    const stRONDEL_ITEM* owned = card->GetHaveItem();
    m_ownedItemUID = owned->OwnedItemUID;
    m_itemInfoUID = item->itemInfoUID;
    m_grade = owned->gradeType;
    m_socketTouchOff = socketTouchOff;
    // The level is not stored in the owned record; it is derived from type, grade and enchant
    // experience, and must be known before drawFront passes it to the grade line.
    m_level = cGlobal::sharedClass()->getRondelItemManager()->GetCharacterCardLevel(item->characterType, m_grade,
                                                                                   owned->EnchantExp);
    InitCardBack(item->characterType, m_grade, handler);
    // This variant's face button carries the owned uid only.
    InitCardBackUserData(m_ownedItemUID);
    Steps steps;
    steps.level = m_level;
    steps.deferPhoto = deferPhoto;
    drawFront(item, m_grade, steps);
    // A photo still loading draws the sockets when it arrives.
    engine::Node* bg = getCardBackNode();
    if (bg && !bg->getChildByTag(kPlaceholderTag))
        InitJewelSocket(m_ownedItemUID, nullptr, Handler(this, &cCardInfoScene::OnCommandJewelInfo), socketTouchOff);
    InitName(item);
    InitCardTurn(item->characterType, m_grade, handler);
    InitCardTurnUserData(card);
    InitCardAddSpecialAbility(item, m_grade, showSpecial);
    InitExpiredTime(false);
    InitCardExplain();
    return true;
}

// Draws from an equipped-card record, resolving the item through its uid. The sockets pointer is
// kept, not copied, so the array must stay valid for as long as getJewelSocketInfo may be used.
bool cCardInfoScene::InitCardInfo_DefaultChar(const stCHARINFO* card, bool showSpecial, const stSOCKET_INFO* sockets,
                                               const Handler& handler, bool period) {
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    const _ITEM_INFO* item = card && items ? items->GetItemInfo(card->itemInfoUID) : nullptr;
    if (!item || !haveTables()) {
        // Logs -1 for a null card; otherwise the uid whose item record or tables could not be
        // found.
        engine::log("cCardInfoScene: no card record for the equipped character %d",
                    card ? static_cast<int>(card->itemInfoUID) : -1);
        return false;
    }
    m_ownedItemUID = card->ownedItemUID;
    m_itemInfoUID = item->itemInfoUID;
    m_grade = card->gradeType;
    m_level = items->GetCharacterCardLevel(item->characterType, card->gradeType, card->EnchantExp);
    m_sockets = sockets;
    InitCardBack(item->characterType, m_grade, handler);
    InitCardBackUserData(this, m_ownedItemUID);
    Steps steps;
    steps.level = m_level;
    drawFront(item, m_grade, steps);
    if (sockets) InitJewelSocket(m_ownedItemUID, sockets, Handler(this, &cCardInfoScene::OnCommandJewelInfo), false);
    InitName(item);
    InitCardTurn(item->characterType, m_grade, handler);
    InitCardTurnUserData(this);
    InitCardAddSpecialAbility(item, m_grade, showSpecial);
    // Here period is passed on as the showAll argument and the step always runs. In the enchant
    // and dictionary variants the same-named flag decides whether the step runs at all.
    InitExpiredTime(period);
    InitCardExplain();
    return true;
}

bool cCardInfoScene::InitCardInfo_ItemInfo_Enchant(const _ITEM_INFO* item, int grade, bool showMaxLevel,
                                                   bool showSpecial, const stSOCKET_INFO* sockets,
                                                   const Handler& handler, bool deferPhoto, bool period) {
    if (!item || !haveTables()) return false;
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    m_ownedItemUID = 0;
    m_itemInfoUID = item->itemInfoUID;
    m_grade = grade;
    m_characterType = item->characterType;
    m_sockets = sockets;
    // Without an owned record there is no experience to derive a level from, so the card shows
    // either the highest level for its grade and type or level 1.
    m_level = showMaxLevel ? items->GetCharacterTypeMaxLevel(grade, item->characterType) : 1;
    InitCardBack(item->characterType, grade, handler);
    InitCardBackUserData(this, 0);
    Steps steps;
    steps.level = m_level;
    steps.deferPhoto = deferPhoto;
    drawFront(item, grade, steps);
    // A static record has no owned uid, so the sockets are drawn with uid 0, no handler and touch
    // off.
    if (sockets) InitJewelSocket(0, sockets, Handler(), true);
    InitName(item);
    InitCardAddSpecialAbility(item, grade, showSpecial);
    if (period) InitExpiredTime(false);
    InitCardExplain();
    return true;
}

// The characterType argument is only remembered for getCharacterType; the drawing uses the item's
// own type. userValue takes the place of an owned uid on the face button.
bool cCardInfoScene::InitCardInfo_ItemInfo_Dictionary(const _ITEM_INFO* item, int characterType, int grade,
                                                      bool showMaxLevel, bool showSpecial, int userValue,
                                                      const stSOCKET_INFO* sockets, const Handler& handler,
                                                      bool deferPhoto, bool period) {
    if (!item || !haveTables()) return false;
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    m_ownedItemUID = 0;
    m_itemInfoUID = item->itemInfoUID;
    m_grade = grade;
    m_characterType = characterType;
    m_sockets = sockets;
    // With showMaxLevel false the level becomes -1, and InitCardInfo hides the level and its frame
    // for values below 1. The grade line itself is still drawn.
    m_level = showMaxLevel ? items->GetCharacterTypeMaxLevel(grade, item->characterType) : -1;
    m_levelHidden = !showMaxLevel;
    InitCardBack(item->characterType, grade, handler);
    InitCardBackUserData(this, userValue);
    Steps steps;
    steps.level = m_level;
    steps.deferPhoto = deferPhoto;
    drawFront(item, grade, steps);
    if (sockets) InitJewelSocket(0, sockets, Handler(), true);
    InitName(item);
    InitCardAddSpecialAbility(item, grade, showSpecial);
    if (period) InitExpiredTime(false);
    InitCardExplain();
    return true;
}

// Follows drawFront's order of edge, line and photo, but with the treasure line in place of the
// grade line, and it computes no level.
bool cCardInfoScene::InitCardInfo_Treasure(const _ITEM_INFO* item, int grade, int64_t ownedUID,
                                           const Handler& handler) {
    if (!item || !haveTables()) return false;
    m_ownedItemUID = ownedUID;
    m_itemInfoUID = item->itemInfoUID;
    m_grade = grade;
    InitCardBack(item->characterType, grade, handler);
    InitCardBackUserData(this, ownedUID);
    InitCardEdge(grade);
    InitCardInfoTreasure(grade);
    InitCardCharacter(item, false);
    InitName(item);
    InitCardTurn(item->characterType, grade, handler);
    InitCardTurnUserData(this);
    return true;
}

// The name argument is ignored; InitName takes the name from the item record. No grade line is
// drawn.
bool cCardInfoScene::InitCardInfo_Empty(const _ITEM_INFO* item, const char* /*name*/, int grade,
                                        const Handler& handler) {
    if (!item || !haveTables()) return false;
    m_ownedItemUID = 0;
    m_itemInfoUID = item->itemInfoUID;
    m_grade = grade;
    InitCardBack(item->characterType, grade, handler);
    InitCardBackUserData(this, 0);
    InitCardEdge(grade);
    InitCardCharacter(item, false);
    InitName(item);
    return true;
}

bool cCardInfoScene::InitCardInfo_FirstCreateCardInfo(const _FIRST_CREATE_CARD_INFO* info) {
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    const _ITEM_INFO* item = info && items ? items->GetItemInfo(info->itemInfoUID) : nullptr;
    if (!item || !haveTables()) return false;
    m_ownedItemUID = 0;
    m_itemInfoUID = item->itemInfoUID;
    m_grade = info->gradeType;
    m_levelHidden = true;
    InitCardBack(item->characterType, m_grade);
    InitCardBackUserData(this, 0);
    Steps steps;
    steps.level = -1;
    drawFront(item, m_grade, steps);
    InitName(item);
    InitCardExplain();
    return true;
}

// The caller picks the index; nothing is drawn by chance here. With five cards in the list, 0 to 4
// are accepted and -1 or 5 return false, as does a null entry.
bool cCardInfoScene::InitCardInfo_RandomCard(int index, int grade) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!inventory || !haveTables()) return false;
    std::vector<const _ITEM_INFO*> cards;
    inventory->GetItemTypeItemList(2, cards);
    if (index < 0 || index >= static_cast<int>(cards.size()) || !cards[index]) return false;
    const _ITEM_INFO* item = cards[index];
    m_ownedItemUID = 0;
    m_itemInfoUID = item->itemInfoUID;
    m_grade = grade;
    m_level = 1;
    InitCardBack(item->characterType, grade);
    InitCardBackUserData(this, 0);
    // The defaults fit this variant: line shown, level 1 as in m_level, photo loaded at once.
    Steps steps;
    drawFront(item, grade, steps);
    InitName(item);
    InitCardExplain();
    return true;
}

// ---- the face layer ----

void cCardInfoScene::InitCardBack(int characterType, int grade, const Handler& handler) {
    // Removing the old layer also removes everything hung on its background node, so the other
    // parts must be drawn again afterwards. The back side (tag 37) is a child of the widget and
    // stays.
    if (engine::Node* old = getChildByTag(kCardBackTag)) removeChild(old, true);
    // Must be set before getCardBackNode and InitCardBackVisible run below, as both choose their
    // control by it.
    m_isButton = static_cast<bool>(handler);
    m_handler = handler;
    const char* scene = m_isButton ? "btnCardBg" : "cardBg";
    CCZqUILayer* face = CCZqUILayer::simpleUI(kCardBgFile, scene);
    // A missing button scene falls back to the picture scene; a picture face has no second choice.
    if (!face && m_isButton) face = CCZqUILayer::simpleUI(kCardBgFile, "cardBg");
    if (!face) {
        engine::logError("cCardInfoScene: no card face \"%s\" in %s", scene, kCardBgFile);
        return;
    }
    // Attach with the tag before the lookups below: getCardBack finds the layer only as a tagged
    // child.
    addChild(face, 0, kCardBackTag);
    setContentSize(face->getUIRect().size);
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    const std::string back = inventory ? inventory->GetCardBackSprite(characterType, grade) : std::string();
    // An empty name, which is also the result without an inventory, keeps the picture the scene
    // came with.
    if (auto* bg = dynamic_cast<CCZqSprite*>(getCardBackNode()); bg && !back.empty())
        bg->setSceneWithName(back.c_str(), false);
    if (m_isButton) face->setCommandTarget(this, &cCardInfoScene::onFaceCommand);
    InitCardBackVisible();
}

void cCardInfoScene::InitCardBackVisible() {
    CCZqUILayer* face = getCardBack();
    if (!face) return;
    if (engine::Node* button = face->getControl("<btn>bg")) button->setVisible(m_isButton);
    if (engine::Node* layer = face->getControl("<layer>bg")) layer->setVisible(!m_isButton);
}

// A value of 0 or less is not written, so the button keeps whatever value it had. The two-argument
// overload writes 0 as well.
void cCardInfoScene::InitCardBackUserData(int64_t value) {
    CCZqUILayer* face = getCardBack();
    engine::Node* button = face ? face->getControl("<btn>bg") : nullptr;
    if (button && value > 0) button->setUserValue(value);
}

// Also stores the widget on the button, so a handler that receives the button node can get back to
// the card.
void cCardInfoScene::InitCardBackUserData(cCardInfoScene* widget, int64_t value) {
    CCZqUILayer* face = getCardBack();
    engine::Node* button = face ? face->getControl("<btn>bg") : nullptr;
    if (!button) return;
    button->setUserData(widget);
    button->setUserValue(value);
}

void cCardInfoScene::onFaceCommand(engine::Node* node, void* name) {
    if (m_handler) m_handler(node, name);
}

// Uses the same m_handler as the face, so one callback serves both sides.
void cCardInfoScene::onTurnCommand(engine::Node* node, void* name) {
    if (m_handler) m_handler(node, name);
}

// ---- sizing ----

void cCardInfoScene::UpdateSize(const engine::Size& size, bool keepRatio) {
    const engine::Size natural = getCardBackUINodeSize();
    // Guards the divisions below; without a face the size is 0 x 0 and nothing changes.
    if (!getCardBack() || natural.width <= 0.0f || natural.height <= 0.0f) return;
    if (!keepRatio) {
        // Stretches each axis on its own and leaves the position alone, unlike the ratio branch.
        UpdateScale(size.width / natural.width, size.height / natural.height);
        return;
    }
    // The smaller factor makes the whole card fit. A 200 x 300 face in a 300 x 300 box gives
    // min(1.5, 1.0) = 1.0 and lands at x = 50, y = 0. The position is overwritten, counted from
    // the box's lower-left corner.
    const float s = std::min(size.width / natural.width, size.height / natural.height);
    setPosition((size.width - natural.width * s) / 2.0f, (size.height - natural.height * s) / 2.0f);
    UpdateScale(s);
}

// Records the scale as well as applying it. Calling setScale directly would leave getOriginScaleX
// and getOriginScaleY at the former value.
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

// ---- getters ----

CCZqUILayer* cCardInfoScene::getCardBack() const { return dynamic_cast<CCZqUILayer*>(getChildByTag(kCardBackTag)); }

CCZqUILayer* cCardInfoScene::getCardTurn() const { return dynamic_cast<CCZqUILayer*>(getChildByTag(kCardTurnTag)); }

engine::Node* cCardInfoScene::getCardBackNode() const {
    CCZqUILayer* face = getCardBack();
    if (!face) return nullptr;
    if (m_isButton)
        if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(face->getControl("<btn>bg")))
            if (CCZqSprite* normal = button->getNormalSprite()) return normal;
    // Reached by picture faces, and by button faces whose control or normal picture is missing.
    return face->getControl("<scene>bg");
}

engine::Node* cCardInfoScene::getLingBG() const {
    engine::Node* bg = getCardBackNode();
    return bg ? bg->getChildByTag(kLineTag) : nullptr;
}

engine::Node* cCardInfoScene::getSpecialAbility() const {
    engine::Node* bg = getCardBackNode();
    return bg ? bg->getChildByTag(kSpecialAbilityTag) : nullptr;
}

// Null while a deferred photo is loading, because the placeholder has a tag of its own (11).
engine::Node* cCardInfoScene::getCharacterSprite() const {
    engine::Node* bg = getCardBackNode();
    return bg ? bg->getChildByTag(kPhotoTag) : nullptr;
}

engine::Size cCardInfoScene::getCardBackUINodeSize() const {
    CCZqUILayer* face = getCardBack();
    return face ? face->getUIRect().size : engine::Size(0.0f, 0.0f);
}

const _ITEM_INFO* cCardInfoScene::getCardItemInfo() const { return cGlobal::sharedClass()->getItemInfo(m_itemInfoUID); }

// Looks the type up from the item record, so it can differ from getCharacterType, which returns
// the stored member.
int32_t cCardInfoScene::getCardCharacterType() const {
    const _ITEM_INFO* item = getCardItemInfo();
    return item ? item->characterType : -1;
}

// Does nothing without a face or node. The added child goes away with the face when InitCardBack
// runs again.
void cCardInfoScene::AddChildToBG(engine::Node* node, int z) {
    if (engine::Node* bg = getCardBackNode(); bg && node) bg->addChild(node, z);
}
