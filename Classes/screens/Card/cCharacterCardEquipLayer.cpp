/*
 * Builds the equip tab and keeps its main panel in step with the player's equipped card. The init
 * method makes the card list, the main panel and two swap panels as tagged children, which the
 * getters look up again on each use, so a panel that failed to load simply reads as null.
 * UpdateEquipCard redraws the main panel from the inventory and the player record, handing skills,
 * special abilities, buffs and lucky item slots to helpers that replace their own tagged child.
 * The m_select flag, shared with the command methods, is true while a list card is being compared;
 * HideSelectEquip ends that state.
 */
#include "cCharacterCardEquipLayer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "ui/CCZqScrollLayerEx.h"
#include "cCardInfoScene.h"
#include "cItemListLayer.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cItemBuffManager.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace {

constexpr const char* kPopFile = "spr/lobby_pop.zqspr";
constexpr int kSubCardFaceTag = 0;
// These two tags continue after the lucky item slots 0 to 3, which lets OnCommand tell a character
// skill from a lucky item by index alone. Adding a lucky slot would mean moving them, along with
// the 4 that OnCommand subtracts.
constexpr int kSPlusWidgetTag = 4;
constexpr int kSpecialWidgetTag = 5;
constexpr int kLuckySlots = 4;
constexpr int kAbilityValues = 13;
// Ability values 8 to 11 (from 1) are the special abilities, drawn with these icon numbers.
constexpr int kSpecialIcons[4] = {3, 1, 2, 4};

// Gives null both for a missing node and for one that is not a UI layer.
CCZqUILayer* asUI(engine::Node* node) { return dynamic_cast<CCZqUILayer*>(node); }

using uilayout::show;

using uilayout::setLabel;

using uitext::text;

// Panels start hidden and send their commands to the tab's OnCommand. The caller must add the
// panel to the tree, and gets null when the scene cannot be loaded.
CCZqUILayer* makePanel(cCharacterCardEquipLayer* tab, const char* scene) {
    CCZqUILayer* panel = CCZqUILayer::simpleUI(cCharacterCardEquipLayer::kFile, scene);
    if (!panel) return nullptr;
    panel->setVisible(false);
    panel->setCommandTarget(tab, &cCharacterCardEquipLayer::OnCommand);
    return panel;
}

}  // namespace

// A layer whose init fails is deleted at once and null is returned. Otherwise it is autoreleased,
// so the caller has to add it to a parent or retain it to keep it alive.
cCharacterCardEquipLayer* cCharacterCardEquipLayer::node() {
    auto* layer = new cCharacterCardEquipLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Only a failure of the base class makes this fail. A list or panel that does not load is left
// out, which is why the other methods test what the getters return.
bool cCharacterCardEquipLayer::init() {
    if (!CCZqLayer::init()) return false;
    if (cCharacterCardListLayer* list = cCharacterCardListLayer::node()) {
        // Touches on list cards arrive in OnCommand as "<btn>bg", while scrolling is handled by
        // the list itself as the delegate.
        list->setCommandTarget(this, &cCharacterCardEquipLayer::OnCommand);
        if (CCZqScrollLayerEx* scroll = list->getScrollLayer()) scroll->setDelegate(list);
        addChild(list, 0, kListTag);
    }
    if (CCZqUILayer* main = makePanel(this, "main_equipCard")) {
        if (auto* max = dynamic_cast<CCZqSprite*>(main->getControl("<scene>max"))) max->aniSetPlayLoop(true);
        // The example effect is set to loop from the start but stays hidden for now.
        if (auto* example = dynamic_cast<CCZqSprite*>(main->getControl("<_scene>max_example_eff"))) {
            example->aniSetPlayLoop(true);
            example->setVisible(false);
        }
        addChild(main, 0, kMainPanelTag);
    }
    if (CCZqUILayer* swap = makePanel(this, "swap_equipCard")) addChild(swap, 0, kSwapEquipPanelTag);
    if (CCZqUILayer* swap = makePanel(this, "swap_selectCard")) addChild(swap, 0, kSwapSelectPanelTag);
    return true;
}

CCZqUILayer* cCharacterCardEquipLayer::getEquipCardLayer() const { return asUI(getChildByTag(kMainPanelTag)); }
CCZqUILayer* cCharacterCardEquipLayer::getSwapEquipCardLayer() const { return asUI(getChildByTag(kSwapEquipPanelTag)); }
CCZqUILayer* cCharacterCardEquipLayer::getSwapSelectCardLayer() const {
    return asUI(getChildByTag(kSwapSelectPanelTag));
}

// Null while no card is equipped, because UpdateEquipCard empties the card slot and adds a face
// only for a card it could load.
cCardInfoScene* cCharacterCardEquipLayer::getMainEquipCardInfoScene() const {
    CCZqUILayer* main = getEquipCardLayer();
    engine::Node* slot = main ? main->getControl("<layer>card") : nullptr;
    return slot ? dynamic_cast<cCardInfoScene*>(slot->getChildByTag(kMainFaceTag)) : nullptr;
}

// Ends the comparison. Kind 0 closes it through the swap action and any other kind brings the
// equipped card back directly. Both paths then clear the selection, the ability comparison, the
// change effect and the cover on the list card.
void cCharacterCardEquipLayer::HideSelectEquip(int kind) {
    m_lastHideKind = kind;
    ++m_hideCount;
    removeChildByTag(kSelectEffectTag);
    if (kind != 0) EquipCardShowAction(true, true);
    else SwapCardShowAction(false);
    m_select = false;
    // Callers that still need the selected uid must read it before calling this method, as
    // EquipSelectedCard does.
    m_selectedUID = 0;
    SetMaxCardAbilityCompare(0, true);
    RemoveCardSelectCover();
}

// Changes only the picture on the cover's lock button; the card's own lock state is not touched. A
// null cover, or one without the button, is ignored.
void cCharacterCardEquipLayer::SetCardLock(CCZqUILayer* cover, bool locked) {
    auto* button = cover ? dynamic_cast<CCZqMenuItemSprite*>(cover->getControl("<btn>lock")) : nullptr;
    if (!button) return;
    if (CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(kCoverFile, locked ? "btn_lockoff" : "btn_lockon"))
        button->setNormalSprite(sprite);
}

void cCharacterCardEquipLayer::RemoveSpecialAbility() {
    CCZqUILayer* main = getEquipCardLayer();
    if (engine::Node* layer = main ? main->getControl("<layer>specialcard") : nullptr) layer->removeChildByTag(kSpecialTag);
}

// Shows up to two special abilities of a character type and grade as icons, or the empty scene
// when it has none. If the tables have no entry, nothing is drawn, and the earlier panel is
// already gone because UpdateEquipCard calls RemoveSpecialAbility first.
void cCharacterCardEquipLayer::AddSpecialAbility(int characterType, int gradeType) {
    RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
    CCZqUILayer* main = getEquipCardLayer();
    engine::Node* layer = main ? main->getControl("<layer>specialcard") : nullptr;
    if (!tables || !layer) return;
    int values[kAbilityValues] = {};
    if (!tables->GetCharacterTypeAbilityInfo(characterType, gradeType, 0, values)) return;
    int icons[2] = {};
    int count = 0;
    // Takes the first two special values that are at least 1, in table order. If values[8] is 5
    // and values[10] is 2 with the other two at 0, the icons are 1 and 4, count is 2 and the scene
    // is "special_skill2".
    for (int i = 0; i < 4 && count < 2; ++i)
        if (values[7 + i] >= 1) icons[count++] = kSpecialIcons[i];
    layer->removeChildByTag(kSpecialTag);
    char scene[32];
    if (count > 0) std::snprintf(scene, sizeof scene, "special_skill%d", count);
    else std::snprintf(scene, sizeof scene, "special_skill_empty");
    CCZqUILayer* panel = CCZqUILayer::simpleUI(kFile, scene);
    if (!panel) return;
    for (int n = 0; n < count; ++n) {
        char slotName[24];
        char iconName[24];
        std::snprintf(slotName, sizeof slotName, "<_layer>icon%d", n + 1);
        std::snprintf(iconName, sizeof iconName, "specialicon_%d", icons[n]);
        engine::Node* slot = panel->getControl(slotName);
        CCZqSprite* icon = slot ? CCZqSprite::spriteMultiSceneWithFile(kPopFile, iconName) : nullptr;
        if (!icon) continue;
        const engine::Size box = slot->getContentSize();
        const engine::Size size = icon->getContentSize();
        // The smaller ratio fits the icon inside the slot without distortion: an 80 by 50 icon in
        // a 40 by 40 slot gets min(0.5, 0.8), so 0.5. An icon with no size keeps its scale, which
        // avoids dividing by zero.
        if (size.width > 0 && size.height > 0) icon->setScale(std::min(box.width / size.width, box.height / size.height));
        icon->setPosition(engine::Vec2(box.width / 2, box.height / 2));
        slot->addChild(icon);
    }
    layer->addChild(panel, 0, kSpecialTag);
}

// Draws the skills that come from the character and grade, not from the player's lucky items. The
// caller must pass a non-null main panel. The old panel is removed before the lookup, so a scene
// that fails to load leaves the area empty and not out of date.
void cCharacterCardEquipLayer::fillCharacterSkills(CCZqUILayer* main, int characterType, int grade, int level) {
    RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
    engine::Node* layer = main->getControl("<layer>Luckyitem");
    if (!tables || !layer) return;
    layer->removeChildByTag(kCharSkillTag);
    const int sPlus = tables->GetSPlusSkillUID(grade, characterType);
    const int special = tables->GetSpecialSkillUID(grade, characterType);
    CCZqUILayer* panel = CCZqUILayer::simpleUI(kFile, sPlus > 0 || special > 0 ? "char_luckyitem" : "char_luckyitem_empty");
    if (!panel) return;
    const struct {
        int skill;
        const char* layer;
        int tag;
    } skills[2] = {{sPlus, "<layer>luckyitem_1", kSPlusWidgetTag}, {special, "<layer>luckyitem_2", kSpecialWidgetTag}};
    // Each skill has a fixed place. With only the second one present, "<layer>luckyitem_1" stays
    // empty and the widget goes into "<layer>luckyitem_2" with tag 5.
    for (const auto& entry : skills) {
        engine::Node* holder = entry.skill > 0 ? panel->getControl(entry.layer) : nullptr;
        cLuckyItemInfoScene* widget = holder ? cLuckyItemInfoScene::node() : nullptr;
        if (!widget) continue;
        widget->InitLuckyItemInfo(entry.skill, CCZqUILayer::CommandCallback(this, &cCharacterCardEquipLayer::OnCommand), true,
                                  false);
        widget->SetItemLevel(level);
        holder->addChild(widget, 0, entry.tag);
        widget->UpdateSize(holder->getContentSize(), false);
        // The slot's tag tells the character-skill tooltip which of the two skills was touched.
        if (engine::Node* button = widget->getSlotButton()) button->setTag(entry.tag);
    }
    layer->addChild(panel, 0, kCharSkillTag);
}

// Picks the buff scene from the uid: negative is an event buff, positive a buff card, and zero or
// a buff no longer valid gives the empty scene.
void cCharacterCardEquipLayer::fillBuffPanel(CCZqUILayer* main, int64_t cardUID, int64_t buffUID) {
    engine::Node* layer = main->getControl("<layer>event");
    if (!layer) return;
    layer->removeChildByTag(kBuffPanelTag);
    // During a comparison the old panel is removed and none replaces it.
    if (m_select) return;
    const char* scene = "special_buff_empty";
    if (buffUID != 0 && cItemBuffManager::sharedClass()->CheckValidItemBuffApplied(buffUID))
        scene = buffUID < 0 ? "special_event_card" : "special_buff_card";
    CCZqUILayer* panel = CCZqUILayer::simpleUI(kFile, scene);
    if (!panel) return;
    void* data = reinterpret_cast<void*>(static_cast<intptr_t>(cardUID));
    panel->setUserData(data);
    // OnCommand reads the card uid back from the button's user data to open the buff tooltip, so
    // the button needs it as well as the panel.
    if (engine::Node* button = panel->getControl("<btn>buffcard")) button->setUserData(data);
    layer->addChild(panel, 0, kBuffPanelTag);
}

// Rebuilds the four lucky item slots from the uids stored on the player. The grade decides which
// slots are open, so it must be that of the equipped card.
void cCharacterCardEquipLayer::fillLuckyItemSlots(CCZqUILayer* main, int grade) {
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* player = g->GetMyPlayerInfoInLobby();
    cInventory* inventory = g->getInventory();
    if (!player || !inventory) return;
    for (int i = 0; i < kLuckySlots; ++i) {
        char name[24];
        std::snprintf(name, sizeof name, "<layer>Luckyitem%d", i + 1);
        engine::Node* layer = main->getControl(name);
        if (!layer) continue;
        layer->removeChildByTag(kPlainSlotTag);
        cLuckyItemInfoScene* widget = cLuckyItemInfoScene::node();
        if (!widget) continue;
        const int64_t uid = player->getSkillItemOwnedItemUID(i);
        cSkillItem* item = uid > 0 ? inventory->GetSkillItem(uid) : nullptr;
        // A slot with no item still gets a widget, with a null item and the empty picture on its
        // button, so it can be touched and can show a lock.
        if (uid <= 0) {
            widget->InitLuckyItemInfo(nullptr, CCZqUILayer::CommandCallback(this, &cCharacterCardEquipLayer::OnCommand), -1);
            if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(widget->getSlotButton()))
                if (CCZqSprite* empty = CCZqSprite::spriteMultiSceneWithFile(kFile, "Slot_empty"))
                    button->setNormalSprite(empty);
        } else if (item) {
            widget->InitLuckyItemInfo(item, CCZqUILayer::CommandCallback(this, &cCharacterCardEquipLayer::OnCommand), -1);
            widget->SetEnhanceMode(true, item->GetSkillItem()->enchantNum);
        } else {
            continue;  // a slot naming an item the inventory no longer has stays empty
        }
        layer->addChild(widget, 0, kPlainSlotTag);
        widget->UpdateSize(layer->getContentSize(), false);
        // An open slot is passed -1 and a closed one its number from 1, so a closed slot at index
        // 2 gets 3.
        widget->SetLock(inventory->CheckSkillSlotEnable(i, grade) ? -1 : i + 1);
        if (engine::Node* button = widget->getSlotButton()) button->setTag(i);
    }
}

// Redraws the whole main panel, also when no card is equipped: the card area is then emptied, a
// text takes its place, and the lucky item slots are still filled. It changes none of the
// selection state, but m_select affects the result through fillBuffPanel.
void cCharacterCardEquipLayer::UpdateEquipCard() {
    CCZqUILayer* main = getEquipCardLayer();
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* player = g->GetMyPlayerInfoInLobby();
    cInventory* inventory = g->getInventory();
    RondelItemManager* tables = g->getRondelItemManager();
    if (!main || !player || !inventory || !tables) return;
    RemoveSpecialAbility();
    show(main, "<text>change_text01", false);
    USERINFO* info = player->GetUserInfo();
    const int64_t cardUID = info->stCharInfo.ownedItemUID;
    cRondelItem* card = inventory->GetItem(cardUID);
    const _ITEM_INFO* item = card ? card->getItemInfo() : nullptr;
    engine::Node* cardLayer = main->getControl("<layer>card");
    // The grade in the character info serves when the card cannot be found; otherwise the owned
    // record's grade replaces it below.
    int grade = info->stCharInfo.gradeType;
    if (!card || !item) {
        if (cardLayer) cardLayer->removeAllChildren();
        show(main, "<text>change_text01", true);
    } else {
        const stRONDEL_ITEM* record = card->GetHaveItem();
        grade = record->gradeType;
        const int character = item->characterType;
        if (cardLayer) {
            // Clears the face and the lock cover together, since both are added again below.
            cardLayer->removeAllChildren();
            cCardInfoScene* face = cCardInfoScene::create();
            if (face && face->InitCardInfo_RondelItem(card, false, CCZqUILayer::CommandCallback(), false, false)) {
                face->InitJewelSocket(cardUID, nullptr, CCZqUILayer::CommandCallback(this, &cCharacterCardEquipLayer::OnCommand),
                                      false);
                face->createCardInfoCover(card);
                face->SetActivePrivateSetCharacter(info);
                face->UpdateSize(cardLayer->getContentSize(), false);
                cardLayer->addChild(face, 0, kMainFaceTag);
            }
            const bool inBook = cDataFileManager::sharedClass()->getCardDictionary(character, grade) != nullptr;
            if (CCZqUILayer* cover = CCZqUILayer::simpleUI(kCoverFile, inBook ? "card_cover_info_lock" : "card_cover_lock")) {
                SetCardLock(cover, card->getIsLock());
                // The cover has a handler of its own, so its buttons do not pass through
                // OnCommand.
                cover->setCommandTarget(this, &cCharacterCardEquipLayer::OnCommandSwapEquipCard);
                cardLayer->addChild(cover, 0, kMainCoverTag);
            }
        }
        // The gauge is worked out from card, dice and bound jewels together, so it is refreshed
        // only when the equipped dice can be found.
        if (cRondelItem* dice = inventory->GetItem(info->stCharInfo.EquipDiceOwnedItemUID))
            if (dice->getItemInfo())
                cUtil::UpdateAbilityGauge(main, card->GetHaveItem(), dice->GetHaveItem(),
                                          cJewelManager::sharedClass()->GetJewelBindItem(cardUID), 1, m_maxView);
        const int maxLevel = tables->GetCharacterTypeMaxLevel(grade, character);
        const int level = tables->GetCharacterCardLevel(character, grade, record->EnchantExp);
        char line[96];
        const std::string levelWord = text("s2101");
        // Below the maximum the line shows both numbers, such as 12/30; at the maximum it shows
        // just 30.
        if (level < maxLevel) std::snprintf(line, sizeof line, "%s %d/%d", levelWord.c_str(), level, maxLevel);
        else std::snprintf(line, sizeof line, "%s %d", levelWord.c_str(), level);
        setLabel(main, "<text>level", line);
        if (auto* max = dynamic_cast<CCZqSprite*>(main->getControl("<scene>max"))) {
            // The badge depends on experience, not on the level shown in the text.
            const bool atMax = record->EnchantExp >= tables->GetCharacterTypeMaxLevelExp(grade, character);
            max->setVisible(atMax);
            if (atMax) {
                // Rewinding first makes the animation start from its beginning on each redraw.
                max->aniSetCurrentTime(0.0f);
                max->playAnimation();
            }
        }
        // One key supplies both the text and its colour, so the two always change together at the
        // S class grade.
        const char* statusKey = grade < kSClassGrade ? "s1623" : "s2387";
        if (CCZqFont* status = main->getControlAsCCZqFont("<text>status_1")) {
            status->setText(text(statusKey).c_str());
            status->setTextColor(cStringTable::sharedClass()->getFontColor(statusKey));
        }
        show(main, "<scene>SclassBG", grade >= kSClassGrade);
        fillCharacterSkills(main, character, grade, level);
        AddSpecialAbility(character, grade);
        // Buffs are brought up to date before the next line reads the card's buff uid and
        // fillBuffPanel checks it.
        cItemBuffManager::sharedClass()->UpdateRondelItemBuff(card);
        fillBuffPanel(main, cardUID, card->getEventBuffUID());
    }
    // Draws a second, smaller-slot copy of the same card, without sockets or cover. If there is no
    // card or its face cannot be built, the text is shown instead.
    if (engine::Node* sub = main->getControl("<layer>subcard")) {
        sub->removeChildByTag(kSubCardFaceTag);
        show(main, "<text>change_text02", false);
        cCardInfoScene* face = card ? cCardInfoScene::create() : nullptr;
        if (face && face->InitCardInfo_RondelItem(card, false, CCZqUILayer::CommandCallback(), false, false)) {
            face->UpdateSize(sub->getContentSize(), false);
            sub->addChild(face, 0, kSubCardFaceTag);
        } else {
            show(main, "<text>change_text02", true);
        }
    }
    // Outside the card branch because lucky items belong to the player and stay set without a
    // card. The alert follows, as it points at these slots.
    fillLuckyItemSlots(main, grade);
    ShowEnhanceAlert();
    UpdateEquipLuckyItem();
}
