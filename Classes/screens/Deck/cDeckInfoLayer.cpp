// The deck panel's drawing: names, card and character skills, lucky-item slots with their
// tooltips, frame, dice and the ability totals (placing and commands: cDeckInfoLayerEquip.cpp).
#include "cDeckInfoLayer.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

#include "ui/CCZqFont.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqSprite.h"
#include "screens/Card/cCardInfoScene.h"
#include "DeckUi.h"
#include "screens/LuckyItem/LuckyItemTexts.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cItemBuffManager.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/UserDefault.h"

using namespace deckui;

namespace {

// Card and buff mark share one holder, so they need different tags to be removed and looked up
// separately.
constexpr int kCardTag = 0, kDiceTag = 1, kFrameTag = 4, kFrameEffectTag = 5, kCharSkillTag = 7, kJewelTag = 8, kBuffTag = 9;
constexpr int kWidgetTag = 0;
// The collapsed line's names of kinds 0-11.
constexpr const char* kAbilityNames[12] = {"s1851", "s1852", "s1853", "s1854", "s1855", "s1856",
                                           "s1857", "s1859", "s1858", "s1863", "s2356", "s2388"};
// Indexed by slot, 0 to 3.
constexpr const char* kTooltipTexts[4] = {"s2714", "s2713", "s2712", "s2711"};

std::string name(const char* pattern, int n) { return format(pattern, n); }

engine::Node* control(CCZqUILayer* layer, const std::string& name) { return layer ? layer->getControl(name.c_str()) : nullptr; }

RondelItemManager* itemTables() {
    cInventory* inv = inventory();
    return inv ? inv->getRondelItemManager() : nullptr;
}

// Null for a null item, a missing manager or an unknown skill; the slot widget reads that as an
// item without a second ability.
const _SKILL_UID_INFO* skillRowOf(const cSkillItem* item) {
    cInventory* inv = inventory();
    SkillManager* skills = inv ? inv->getSkillManager() : nullptr;
    return item && skills ? skills->GetSkillUIDInfo(item->GetSkillItem()->SkillUID) : nullptr;
}

engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

// A lucky-item widget of an owned item, sized to its layer.
cLuckyItemInfoScene* luckyWidget(engine::Node* layer, cSkillItem* item, const cDeckInfo* deck,
                                 const CCZqUILayer::CommandCallback& handler) {
    // Gives null when the layer is missing or the widget cannot be built. The item is read
    // unchecked, so callers have to pass a real one.
    cLuckyItemInfoScene* widget = layer ? cLuckyItemInfoScene::node() : nullptr;
    if (!widget) return nullptr;
    widget->InitLuckyItemInfo(item, handler, -1);
    widget->SetEnhanceMode(true, item->GetSkillItem()->enchantNum);
    if (deck) widget->SetActivePrivateSetLuckyItem(deck);
    widget->UpdateSize(layer->getContentSize(), false);
    layer->addChild(widget, 0, kWidgetTag);
    return widget;
}

}  // namespace

// ---- the slot widget ----

cDualControlSkillItemInfoSlot* cDualControlSkillItemInfoSlot::node() {
    auto* slot = new cDualControlSkillItemInfoSlot;
    if (!slot->initWithMultiSceneOfFile(kDeckFile, "luckyitem_bar")) {
        // Not yet autoreleased at this point, so a failed layout has to be deleted by hand.
        delete slot;
        return nullptr;
    }
    slot->autorelease();
    return slot;
}

// Fills both faces of the bar for one equipped item and turns the main face up. A null item leaves
// the bar as it is; a null card means no lock and no exchanged skill.
void cDualControlSkillItemInfoSlot::updateSkillItem(int type, int number, int slot, cSkillItem* item, cRondelItem* card,
                                                    const CommandCallback& handler) {
    if (!item) return;
    m_type = type;
    m_number = number;
    m_slot = slot;
    // Kept so that the panel can later tell whether the slot still holds the same item.
    m_uid = item->GetSkillItem()->ownedSkillUID;
    const _SKILL_UID_INFO* row = skillRowOf(item);
    // A second ability starts at item grade 5; grade 4 and below have just the main one.
    m_hasSecond = row && row->itemGrade > 4;
    cInventory* inv = inventory();
    const cDeckInfo* deck = deckOf(type, number);
    const int grade = card ? card->GetHaveItem()->gradeType : 5;
    // A slot counts as locked only when there is a card whose grade does not open it, so the grade
    // 5 used without a card has no effect here.
    const bool locked = card && inv && !inv->CheckSkillSlotEnable(slot, grade);
    for (int n = 1; n <= 2; ++n) {
        if (engine::Node* icon = control(this, name("<_layer>itemicon%d", n))) {
            icon->removeChildByTag(kWidgetTag, true);
            luckyWidget(icon, item, deck, handler);
        }
        setValue(this, name("<_btn>unequip_skillitem%d", n).c_str(), slot);
        show(this, name("<_scene>lock%d", n).c_str(), locked);
        // The lock scenes count from 1, so slot 0 uses "slot_lock_1".
        if (locked) setScene(this, name("<_scene>lock%d", n).c_str(), name("slot_lock_%d", slot + 1));
    }
    const int skill = item->GetSkillItem()->SkillUID;
    const int level = item->GetSkillItem()->enchantNum;
    setLabel(this, "<_text>name1", luckyitemtext::Name(skill));
    // The name keeps the item's own skill. Only the main description may switch to another one,
    // when the card belongs to a private group and an exchanged skill is active; a result below 1
    // means there is none.
    int shown = skill;
    if (card && row) {
        const stRONDEL_ITEM* c = card->GetHaveItem();
        cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
        const _ITEM_INFO* cardRow = inv ? inv->GetItemInfo(c->ItemInfoUID) : nullptr;
        if (cardRow && lucky->isPrivateGroupCharacter(cardRow->characterType, c->gradeType)) {
            const int exchanged = lucky->getActiveExchangedPrivateSetSkillUID(c->ItemInfoUID, c->gradeType, row);
            if (exchanged >= 1) shown = exchanged;
        }
    }
    setLabel(this, "<_text>info1", cUtil::getSkillMainDescriptionByUID(shown, level, 0, false, nullptr));
    if (m_hasSecond) setLabel(this, "<_text>info2", cUtil::getSkillSubDescription(*item->GetSkillItem(), nullptr));
    showAbilityType(true);
    // Without a second ability there is no other face to turn to, so the switch buttons are
    // disabled.
    enableEquipSlotButton(m_hasSecond);
}

void cDualControlSkillItemInfoSlot::showAbilityType(bool main) {
    show(this, "<btn>equip_slot1", main);
    show(this, "<btn>equip_slot2", !main);
}

// These buttons carry the owned item's uid, whereas the unequip buttons carry the slot index.
void cDualControlSkillItemInfoSlot::enableEquipSlotButton(bool on) {
    for (const char* button : {"<btn>equip_slot1", "<btn>equip_slot2"}) {
        setValue(this, button, m_uid);
        enable(this, button, on);
    }
}

void cDualControlSkillItemInfoSlot::enableUnEquipButton(bool on) {
    for (const char* button : {"<_btn>unequip_skillitem1", "<_btn>unequip_skillitem2"}) enable(this, button, on);
}

// ---- the panel ----

cDeckInfoLayer* cDeckInfoLayer::create(const char* scene) {
    auto* layer = new cDeckInfoLayer;
    if (!layer->initInfo(kDeckFile, scene)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool cDeckInfoLayer::initInfo(const char* file, const char* scene) {
    if (!file || !scene || !initWithMultiSceneOfFile(file, scene)) return false;
    setTouchEnabled(true);
    setCommandTarget(this, &cDeckInfoLayer::OnCommand);
    return true;
}

// Looks the live deck up on each call. m_deck, by contrast, is a copy from the last updateDeckInfo
// and does not follow later changes.
cDeckInfo* cDeckInfoLayer::deck() const { return m_hasDeck ? deckOf(m_type, m_number) : nullptr; }

// A uid of 0 or below means no card, which also covers the zeroed record used when there is no
// deck.
cRondelItem* cDeckInfoLayer::card() const {
    cInventory* inv = inventory();
    return inv && m_deck.OwnedCardUID > 0 ? inv->GetItem(m_deck.OwnedCardUID) : nullptr;
}

// Answers 5 without a card, so code that must tell the two apart has to check card() as well.
int cDeckInfoLayer::cardGrade() const {
    cRondelItem* c = card();
    return c ? c->GetHaveItem()->gradeType : 5;
}

int cDeckInfoLayer::cardItemId() const {
    cRondelItem* c = card();
    return c ? c->GetHaveItem()->ItemInfoUID : 0;
}

int cDeckInfoLayer::cardCharacterType() const {
    cInventory* inv = inventory();
    const _ITEM_INFO* row = inv && card() ? inv->GetItemInfo(cardItemId()) : nullptr;
    return row ? row->characterType : 0;
}

bool cDeckInfoLayer::isPrivateGroupCard() const {
    return card() && cLuckyItemManager::sharedClass()->isPrivateGroupCharacter(cardCharacterType(), cardGrade());
}

// The number of leading slots reserved for the card's private items: a result of 2 reserves slots
// 0 and 1. It is 0 for cards outside a private group.
int cDeckInfoLayer::privateSlotCount() const {
    return isPrivateGroupCard() ? cLuckyItemManager::sharedClass()->getMaxPrivateLuckyItemCount(cardItemId(), cardGrade()) : 0;
}

// The chosen ability kind is saved once for single decks, once for left halves and once for right
// halves, not per deck.
std::string cDeckInfoLayer::abilityKindKey() const {
    if (m_type != EDECK_DUAL) return "SELECT_ABILITY_KIND_SINGLE_DECK";
    return isDeckLeftHalf(m_number) ? "DUAL_DECK_SELECT_ABILITY_KIND_SLOT_A" : "DUAL_DECK_SELECT_ABILITY_KIND_SLOT_B";
}

std::string cDeckInfoLayer::tooltipKey(int type, int number, int slot) {
    char key[96];
    // Type 1, number 3, slot 0 ends in "_1_3_0". Even with three ints of 11 characters the key
    // takes 66 characters, so it fits the buffer.
    std::snprintf(key, sizeof(key), "DECK_SKILL_SLOT_ENABLE_TOOLTIP_%d_%d_%d", type, number, slot);
    return key;
}

void cDeckInfoLayer::updateDeckInfo(int type, int number, int frameButtons) {
    removePopup(true);
    // Another deck number turns all bars back to their main face; a refresh of the same number
    // keeps what the player turned. The check must come before m_number is overwritten.
    if (number != m_number)
        for (bool& main : m_layout) main = true;
    m_type = type;
    m_number = number;
    cDeckInfo* d = deckOf(type, number);
    m_hasDeck = d != nullptr;
    if (d) {
        m_deck = *d->GetDeckInfo();
    } else {
        // Zeroing makes all uids 0, so the update steps below draw an empty card, empty slots and
        // no dice without a special case. Type and number are then set to values that name no
        // deck.
        std::memset(&m_deck, 0, sizeof(m_deck));
        m_deck.DeckType = EDECK_MAX;
        m_deck.DeckNum = -1;
    }
    // The key depends on type and number, so this read has to follow their assignment.
    m_abilityKind = store()->getIntegerForKey(abilityKindKey().c_str(), kDefaultAbilityKind);
    updateNickName();
    updateCardInfo();
    updateSkillItemInfo();
    updateDeckFrame(frameButtons);
    updateDiceInfo();
    showAbilityInfoPopup(false);
}

void cDeckInfoLayer::updateNickName() {
    // Single decks have no nickname line. For a dual deck, the left half shows the player's own
    // nickname and the right half an editable name.
    if (m_type != EDECK_DUAL) {
        show(this, "<btn>nick", false);
        return;
    }
    if (isDeckLeftHalf(m_number)) {
        USERINFO* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby()->GetUserInfo();
        show(this, "<_text>nick", true);
        // strnlen stops at the array size, so a name that fills the whole array without a
        // terminator is still read within bounds.
        setLabel(this, "<_text>nick", std::string(me->NickName, strnlen(me->NickName, sizeof(me->NickName))));
        show(this, "<_text>nick2", false);
        show(this, "<_scene>nick_change", false);
        enable(this, "<btn>nick", false);
    } else {
        show(this, "<_text>nick", false);
        show(this, "<_text>nick2", true);
        // The right half's nickname is kept in that half's DeckName field, which is why the title
        // of a dual deck is taken from the left half.
        setLabel(this, "<_text>nick2", std::string(m_deck.DeckName, strnlen(m_deck.DeckName, sizeof(m_deck.DeckName))));
        show(this, "<_scene>nick_change", true);
        enable(this, "<btn>nick", true);
    }
}

void cDeckInfoLayer::updateCardInfo() {
    // Shown first and hidden again only once a card face has been added, so it also stays when the
    // face cannot be built.
    show(this, "<btn>no_card", true);
    engine::Node* jewels = getControl("<layer>jewelInfo");
    // Old children are removed before the card is looked at, so a deck that lost its card does not
    // keep the old face, buff mark or jewel info.
    if (jewels) jewels->removeChildByTag(kJewelTag, true);
    engine::Node* cardLayer = getControl("<layer>card");
    if (cardLayer) {
        cardLayer->removeChildByTag(kCardTag, true);
        cardLayer->removeChildByTag(kBuffTag, true);
    }
    cRondelItem* c = card();
    RondelItemManager* items = itemTables();
    const int type = cardCharacterType();
    const int grade = cardGrade();
    bool locked = false;
    cJewelBindItem* bind = c ? cJewelManager::sharedClass()->GetJewelBindItem(m_deck.OwnedCardUID) : nullptr;
    // Stays null when no jewels are bound, which makes the skill texts below leave the jewels out.
    const stSOCKET_INFO* sockets = bind ? bind->GetHaveItem()->Socket : nullptr;
    if (c) {
        // A private group card has its first character skill locked until the deck's equipped
        // private items make it apply.
        locked = cLuckyItemManager::sharedClass()->isPrivateGroupCharacter(type, grade) &&
                 !cLuckyItemManager::sharedClass()->isApplyCharSkillByEquipPrivateSkill(deck());
        if (cardLayer)
            if (cCardInfoScene* face = cCardInfoScene::create()) {
                face->InitCardInfo_RondelItem(c, true, CommandCallback(this, &cDeckInfoLayer::OnCommandItem));
                face->RemoveSpecialAbility();
                face->UpdateSize(cardLayer->getContentSize(), true);
                if (bind) face->InitJewelSocket(m_deck.OwnedCardUID, sockets, cCardInfoScene::Handler(), true);
                cardLayer->addChild(face, 0, kCardTag);
                show(this, "<btn>no_card", false);
            }
        if (bind && jewels)
            if (CCZqUILayerEx* info = CCZqUILayerEx::simpleUI(kDeckFile, "jewelInfo")) {
                info->setCommandTarget(this, &cDeckInfoLayer::OnCommand);
                jewels->addChild(info, 0, kJewelTag);
            }
        // Either source is enough: a buff record for the card or an event buff on the card itself.
        const bool buffed = cItemBuffManager::sharedClass()->GetHaveItemBuff(m_deck.OwnedCardUID) != nullptr || c->getEventBuffUID() > 0;
        if (buffed && cardLayer)
            if (CCZqUILayerEx* buff = CCZqUILayerEx::simpleUI(kDeckFile, "buffCard")) {
                buff->setCommandTarget(this, &cDeckInfoLayer::OnCommandItem);
                // Order 1 puts the mark above the card face, which is added at 0.
                cardLayer->addChild(buff, 1, kBuffTag);
            }
    }
    const int level = c && items ? items->GetCharacterCardLevel(type, grade, c->GetHaveItem()->EnchantExp) : 0;
    // A uid below 1 means the card has no such skill. Without a card both are 0, and
    // updateCharSkill draws them as empty.
    const int skills[2] = {c && items ? items->GetSPlusSkillUID(grade, type) : 0, c && items ? items->GetSpecialSkillUID(grade, type) : 0};
    // The lock concerns the first skill alone; the second is shown normally even on a locked card.
    for (int i = 1; i <= 2; ++i) updateCharSkill(i, skills[i - 1], locked && i == 1, level, sockets);
    show(this, "<scene>require_job_tag", c && locked);
    show(this, "<scene>no_char_skill_bg", !c || (skills[0] < 1 && skills[1] < 1));
}

// Draws character skill 1 or 2. sockets must be null or point to stSOCKET_INFO, since it is cast
// back without a check.
void cDeckInfoLayer::updateCharSkill(int index, int skill, bool locked, int level, const void* sockets) {
    const std::string info = name("<text>char_skill_info%d", index);
    const std::string title = name("<text>lock_link_skill_title%d", index);
    const std::string lockInfo = name("<text>lock_link_skill_info%d", index);
    engine::Node* icon = control(this, name("<layer>char_skill_item%d", index));
    if (icon) icon->removeChildByTag(kCharSkillTag, true);
    show(this, name("<scene>no_char_skill_%d", index).c_str(), skill < 1);
    // Without a skill all three texts are hidden, because an earlier card may have left any of
    // them visible.
    if (skill < 1) {
        for (const std::string& n : {info, title, lockInfo}) show(this, n.c_str(), false);
        return;
    }
    if (icon)
        if (cLuckyItemInfoScene* widget = cLuckyItemInfoScene::node()) {
            widget->InitLuckyItemInfo(skill, CommandCallback(), true, false);
            widget->UpdateSize(icon->getContentSize(), false);
            icon->addChild(widget, 0, kCharSkillTag);
        }
    const std::string text =
        cUtil::getSkillMainDescriptionByUID(skill, level, 0, sockets != nullptr, static_cast<const stSOCKET_INFO*>(sockets));
    // Either the plain text or the lock title with its text is visible. The same description goes
    // into whichever is shown.
    show(this, info.c_str(), !locked);
    show(this, title.c_str(), locked);
    show(this, lockInfo.c_str(), locked);
    if (locked) {
        setLabel(this, title.c_str(), deckui::text("v66_1056"));
        setLabel(this, lockInfo.c_str(), text);
    } else {
        setLabel(this, info.c_str(), text);
    }
}

void cDeckInfoLayer::updateSkillItemInfo() {
    enableEquipSkillItem(-1);
    cInventory* inv = inventory();
    cRondelItem* c = card();
    const int grade = cardGrade();
    const int privateSlots = privateSlotCount();
    const CommandCallback handler(this, &cDeckInfoLayer::OnCommandItem);
    for (int i = 0; i < kSlots; ++i) {
        engine::Node* holder = control(this, name("<layer>Epuipitem%d", i + 1));
        if (!holder) continue;
        const int64_t uid = m_deck.OwnedSkillUID[i];
        // The old bar is asked for its item before it is removed. A different item starts on its
        // main face, while the same item keeps the face the player chose.
        if (auto* old = dynamic_cast<cDualControlSkillItemInfoSlot*>(holder->getChildByTag(kSlotBarTag)))
            if (old->getSkillItemUID() != uid) m_layout[i] = true;
        holder->removeChildByTag(kSlotBarTag, true);
        holder->removeChildByTag(kTooltipTag, true);
        cSkillItem* item = inv && uid > 0 ? inv->GetSkillItem(uid) : nullptr;
        if (item) {
            if (cDualControlSkillItemInfoSlot* widget = cDualControlSkillItemInfoSlot::node()) {
                widget->setCommandTarget(this, &cDeckInfoLayer::OnCommandItem);
                widget->updateSkillItem(m_type, m_number, i, item, c, handler);
                // Must follow updateSkillItem, which turns the main face up itself.
                widget->showAbilityType(m_layout[i]);
                holder->addChild(widget, 0, kSlotBarTag);
                showSkillSlotEnableTooltip(holder, i, widget);
            }
            continue;
        }
        // Empty slots from here on. With 2 private slots, slots 0 and 1 get the exclusive bar and
        // the rest the ordinary empty one.
        const bool exclusive = i < privateSlots;
        CCZqUILayerEx* bar = CCZqUILayerEx::simpleUI(kDeckFile, exclusive ? "luckyitem_bar_job" : "luckyitem_bar_empty");
        if (bar) {
            if (exclusive) {
                if (engine::Node* icon = bar->getControl("<_layer>itemicon"))
                    if (cLuckyItemInfoScene* widget = cLuckyItemInfoScene::node()) {
                        widget->InitEmptyPrivateSetLuckyItemInfo(cardItemId(), grade, i, true, handler);
                        widget->UpdateSize(icon->getContentSize(), false);
                        icon->addChild(widget, 0, kWidgetTag);
                    }
                setValue(bar, "<btn>no_Item_job", i);
            } else {
                setValue(bar, "<btn>no_Item", i);
            }
            // Without a card no slot is drawn as locked, since there is no grade to test it
            // against.
            const bool usable = !c || (inv && inv->CheckSkillSlotEnable(i, grade));
            show(bar, "<_scene>lock", !usable);
            if (!usable) setScene(bar, "<_scene>lock", name("slot_lock_%d", i + 1));
            bar->setCommandTarget(this, &cDeckInfoLayer::OnCommandItem);
            holder->addChild(bar, 0, kSlotBarTag);
        }
        store()->setStringForKey(tooltipKey(m_type, m_number, i).c_str(), "");
    }
}

// Warns that the card's grade does not open this slot, once per pairing of card and item. The slot
// must be 0 to 3, because it indexes the text table.
void cDeckInfoLayer::showSkillSlotEnableTooltip(engine::Node* slotLayer, int slot, cDualControlSkillItemInfoSlot* widget) {
    slotLayer->removeChildByTag(kTooltipTag, true);
    const std::string key = tooltipKey(m_type, m_number, slot);
    cRondelItem* c = card();
    if (!c) {
        store()->setStringForKey(key.c_str(), "");
        return;
    }
    cInventory* inv = inventory();
    if (!inv || inv->CheckSkillSlotEnable(slot, cardGrade())) return;
    char value[64];
    // Card 12 with item 34 gives "12_34", so a change of either one makes the tip appear again.
    // Two 64-bit numbers and the separator take at most 41 characters.
    std::snprintf(value, sizeof(value), "%lld_%lld", static_cast<long long>(m_deck.OwnedCardUID),
                  static_cast<long long>(widget->getSkillItemUID()));
    if (strcasecmp(store()->getStringForKey(key.c_str()).c_str(), value) == 0) return;
    CCZqResizablePopupEx* tip = CCZqResizablePopupEx::simplePopup(kDeckFile, "Alert", false, kPopupOpenActionType_None);
    if (!tip) return;
    tip->adjustUINodeToPivot(true);
    engine::Node* nameFont = widget->getControl("<_text>name1");
    // The tip is as wide as the item's name text, or as the whole bar if that control is missing.
    const float width = nameFont ? nameFont->getContentSize().width : widget->getContentSize().width;
    tip->setMaxPopupSize(engine::Size(width, widget->getContentSize().height));
    tip->resizeWithText(deckui::text(kTooltipTexts[slot]).c_str(), "");
    tip->timeToSayGoodbye(kTooltipSeconds, nullptr);
    slotLayer->addChild(tip, 1, kTooltipTag);
    // Stored only after the tip has been built, so a tip that failed to build is tried again on
    // the next update.
    store()->setStringForKey(key.c_str(), value);
}

void cDeckInfoLayer::updateDeckFrame(int frameButtons) {
    engine::Node* frame = getControl("<layer>frame");
    if (frame) {
        frame->removeChildByTag(kFrameTag, true);
        const bool dual = m_type == EDECK_DUAL;
        const std::string scene = dual ? name("dual_deck_frame_%d", isDeckLeftHalf(m_number) ? 1 : 2) : "single_deck_frame";
        if (CCZqUILayerEx* layer = CCZqUILayerEx::simpleUI(kDeckFile, scene.c_str())) {
            layer->setCommandTarget(this, &cDeckInfoLayer::OnCommand);
            if (dual) {
                // 1 shows the edit button, 2 the change-slot button, and any other value neither.
                // Single deck frames ignore the argument.
                show(layer, "<btn>edit", frameButtons == 1);
                show(layer, "<btn>changeSlot", frameButtons == 2);
            }
            frame->addChild(layer, 0, kFrameTag);
        }
    }
    // Passing false just clears an effect left over from the deck shown before.
    playFrameEffect(false);
}

void cDeckInfoLayer::playFrameEffect(bool on) {
    engine::Node* layer = getControl("<layer>frame_effect");
    if (!layer) return;
    // Runs before the test of on, so a call with false also stops an effect that is still playing.
    layer->removeChildByTag(kFrameEffectTag, true);
    if (!on || m_type != EDECK_DUAL) return;
    CCZqSprite* effect =
        CCZqSprite::spriteSceneWithFile(kDeckFile, name("dual_deck_Edit_frame_%d", isDeckLeftHalf(m_number) ? 1 : 2).c_str());
    if (!effect) return;
    effect->aniSetPlayLoop(false);
    effect->playAnimation();
    // The animation does not loop; after its own length the sprite removes itself, so no caller
    // has to clean up.
    effect->runAction(engine::Sequence::create(engine::DelayTime::create(effect->aniGetLength()), engine::RemoveSelf::create(), nullptr));
    layer->addChild(effect, 0, kFrameEffectTag);
}

void cDeckInfoLayer::updateDiceInfo() {
    engine::Node* layer = getControl("<layer>dice");
    bool shown = false;
    if (auto* dice = dynamic_cast<CCZqLayer*>(layer)) {
        dice->removeChildByTag(kDiceTag, true);
        cInventory* inv = inventory();
        cRondelItem* owned = inv && m_deck.OwnedDiceUID > 0 ? inv->GetItem(m_deck.OwnedDiceUID) : nullptr;
        const _ITEM_INFO* row = owned ? inv->GetItemInfo(owned->GetHaveItem()->ItemInfoUID) : nullptr;
        // Counts as shown only if the icon was really added. A missing item, item row or icon
        // therefore leads to the no-dice button.
        shown = row && cUtil::AddItemIcon(dice, row, kDiceTag, false);
    }
    show(this, "<btn>dice_bg", shown);
    show(this, "<btn>no_dice", !shown);
}

// ---- abilities ----

void cDeckInfoLayer::abilityValues(int total[kAbilityKinds], int diceOut[kAbilityKinds]) const {
    // All tables start at zero, so a missing card, jewel, buff or dice simply adds nothing.
    int cardValues[kAbilityKinds] = {}, dice[kAbilityKinds] = {}, buff[kAbilityKinds] = {};
    bool buffOn[kAbilityKinds] = {};
    int jewels[3][kAbilityKinds] = {};
    RondelItemManager* items = itemTables();
    cInventory* inv = inventory();
    cRondelItem* c = card();
    const int grade = cardGrade();
    if (c && items) {
        items->GetCharacterTypeAbilityInfo(cardCharacterType(), grade, c->GetHaveItem()->EnchantExp, cardValues);
        if (cJewelBindItem* bind = cJewelManager::sharedClass()->GetJewelBindItem(m_deck.OwnedCardUID))
            cJewelManager::sharedClass()->GetJewelAbilityInfo(bind->GetHaveItem(), jewels, nullptr);
        cItemBuffManager* buffs = cItemBuffManager::sharedClass();
        BUFF_ABILITY_INFO_CL records[cItemBuffManager::kAbilityEntries];
        // The records are copied only when the call reports success, and each kind keeps its own
        // active flag.
        if (buffs->GetCharacterBuffAbilityInfo(buffs->GetHaveItemBuff(m_deck.OwnedCardUID), c->GetHaveItem(), records, false, false, nullptr))
            for (int k = 0; k < kAbilityKinds; ++k) {
                buff[k] = records[k].Value;
                buffOn[k] = records[k].active;
            }
    }
    cRondelItem* ownedDice = inv && m_deck.OwnedDiceUID > 0 ? inv->GetItem(m_deck.OwnedDiceUID) : nullptr;
    if (ownedDice && items) items->GetDiceAbilityInfo(ownedDice->GetHaveItem()->ItemInfoUID, ownedDice->GetHaveItem()->EnchantNum, dice);
    // Above grade 3, entry 0 takes over the value of kind 11 in every table. With 10 in entry 0
    // and 25 in entry 11, both end up as 25. showAbilityInfoPopup changes the label of entry 0 to
    // match.
    if (c && grade > 3) {
        cardValues[0] = cardValues[11];
        dice[0] = dice[11];
        buff[0] = buff[11];
        buffOn[0] = buffOn[11];
        for (auto& row : jewels) row[0] = row[11];
    }
    for (int k = 0; k < kAbilityKinds; ++k) {
        // Card 10, jewels 2, 0 and 1 and an inactive buff of 5 give 13. The dice value is kept out
        // of the total, because it is shown in a column of its own.
        total[k] = cardValues[k] + jewels[0][k] + jewels[1][k] + jewels[2][k] + (buffOn[k] ? buff[k] : 0);
        diceOut[k] = dice[k];
    }
}

void cDeckInfoLayer::showAbilityInfoPopup(bool expanded) {
    if (!m_hasDeck) return;
    int total[kAbilityKinds], dice[kAbilityKinds];
    abilityValues(total, dice);
    const bool sClass = card() && cardGrade() > 3;
    // Values below 1 become a dash; 7 is written as "7" in the total and as "+7" for the dice.
    auto totalText = [](int v) { return v < 1 ? std::string("-") : format("%d", v); };
    auto diceText = [](int v) { return v < 1 ? std::string("-") : format("+%d", v); };
    engine::Node* holder = getControl("<layer>abilityInfo");
    if (expanded) {
        removePopup(false);
        if (holder)
            if (CCZqUILayerEx* popup = CCZqUILayerEx::simpleUI(kDeckFile, "abilityInfo")) {
                popup->adjustUINodeToPivot(true);
                popup->setCommandTarget(this, &cDeckInfoLayer::OnCommandDiceAbilityInfo);
                for (int k = 0; k < kAbilityKinds; ++k) {
                    // Controls are numbered from 1 but carry the kind counted from 0, so
                    // "<btn>info3" holds 2. OnCommandDiceAbilityInfo reads this value back.
                    setValue(popup, name("<btn>info%d", k + 1).c_str(), k);
                    setLabel(popup, name("<_text>info%d_num1", k + 1).c_str(), totalText(total[k]));
                    setLabel(popup, name("<_text>info%d_num2", k + 1).c_str(), diceText(dice[k]));
                    show(popup, name("<scene>check%d", k + 1).c_str(), k == m_abilityKind);
                    if (CCZqFont* font = popup->getControlAsCCZqFont(name("<_text>info%d", k + 1).c_str()))
                        font->setTextColor(cStringTable::sharedClass()->getFontColor(k == m_abilityKind ? "v66_in1012" : "v66_in1011"));
                }
                // Entry 0 holds the kind 11 value for cards above grade 3, so its label changes
                // with it.
                setLabel(popup, "<_text>info1", deckui::text(sClass ? "s2387" : "s1623"));
                holder->addChild(popup, 0, kAbilityPopupTag);
            }
        m_expanded = true;
    } else {
        if (holder) holder->removeChildByTag(kAbilityPopupTag, true);
        m_expanded = false;
        // The kind comes from saved settings and may lie outside the table; the two number texts
        // are then hidden instead of reading past the arrays.
        const bool known = m_abilityKind >= 0 && m_abilityKind < kAbilityKinds;
        show(this, "<_text>abilityInfo2_num1", known);
        show(this, "<_text>abilityInfo2_num2", known);
        if (known) {
            setLabel(this, "<_text>abilityInfo2_num1", totalText(total[m_abilityKind]));
            setLabel(this, "<_text>abilityInfo2_num2", diceText(dice[m_abilityKind]));
        }
        // Names the line by kind 11 when entry 0 was replaced in abilityValues. Kinds 0 to 11 are
        // in the table, 12 has its own text, and anything else gets the fallback text.
        int shownKind = m_abilityKind == 0 && sClass ? 11 : m_abilityKind;
        const char* key = shownKind >= 0 && shownKind < 12 ? kAbilityNames[shownKind] : shownKind == 12 ? "s2357" : "v66_1035";
        setLabel(this, "<_text>abilityInfo2", deckui::text(key));
    }
    show(this, "<btn>abilityInfo_up", m_expanded);
    show(this, "<btn>abilityInfo_down", !m_expanded);
}

void cDeckInfoLayer::OnCommandDiceAbilityInfo(engine::Node* node, void* command) {
    // Other commands of the popup are dropped here without a sound.
    if (!contains(command, "<btn>info")) return;
    clickSound();
    const int kind = static_cast<int>(valueOf(node));
    // The kind is later used as an array index, so a value out of range is neither stored nor
    // saved.
    if (kind < 0 || kind >= kAbilityKinds) return;
    m_abilityKind = kind;
    // Saved under the key for this side, so other decks on the same side open with this kind too.
    store()->setIntegerForKey(abilityKindKey().c_str(), kind);
    store()->flush();
    // Closes the list and redraws the collapsed line, which picks up the new m_abilityKind.
    showAbilityInfoPopup(false);
}
