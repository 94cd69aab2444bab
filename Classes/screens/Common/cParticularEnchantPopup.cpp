/*
 * Lists the cards or lucky items that can serve as material for enchanting one target, and
 * explains a tapped entry in a tooltip. initPop stores the target, loads the layout, fills the
 * list and only then hands the popup to the popup manager. Each row carries a tag derived from its
 * material; a tap climbs from the button to the row and turns that tag back into the material for
 * the tooltip. The tags made in updateList and those read in OnCommandItem must therefore keep
 * matching.
 */
#include "cParticularEnchantPopup.h"

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "wire/NetText.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqUILayerEx.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "screens/Card/cCardInfoScene.h"
#include "model/Data/CardTableRecords.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/LayoutControls.h"

namespace {
constexpr int kButtonSound = 7;
constexpr const char* kLobbyPop = "spr/lobby_pop.zqspr";

using uilayout::isCommand;

// Null when the control is missing or isn't a scroll layer; both callers test for it.
CCZqScrollLayer* itemList(CCZqUILayer* popup) { return dynamic_cast<CCZqScrollLayer*>(popup->getControl("<scroll>item")); }
}  // namespace

// ---- the material list ----

cParticularEnchantPopup* cParticularEnchantPopup::node() {
    // Until autorelease the object has no other owner, so a failed init has to delete it.
    // Afterwards it lives only if something retains it. initPop must follow to give it content.
    auto* popup = new cParticularEnchantPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// For a card, key is passed on as the card's id; for a lucky item it is the key of the owned item
// in the inventory. The three fields have to be set before updateList reads them, and the layout
// must be loaded before the list can be found. Returns -1 if the layout fails, otherwise the popup
// manager's answer.
int cParticularEnchantPopup::initPop(int kind, int64_t key, int grade) {
    m_kind = kind;
    m_key = key;
    m_grade = grade;
    if (!initWithMultiSceneOfFile(kLobbyPop, "pop_compose_item", false, kPopupOpenActionType_Default)) return -1;
    preventTouchOutside(true);
    setCommandTarget(this, &cParticularEnchantPopup::OnCommand);
    updateList();
    return cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(this, tagPOPMGR_instant_cParticularEnchantPopup,
                                                                      true);
}

// Only adds rows and never clears the list, so it expects a freshly loaded layout. Missing
// managers, items or materials leave the list empty, and the popup still opens.
void cParticularEnchantPopup::updateList() {
    CCZqScrollLayer* list = itemList(this);
    cGlobal* global = cGlobal::sharedClass();
    cInventory* inventory = global->getInventory();
    if (!list || !inventory) return;
    // Each row: a built sub-layout, or the end of the list.
    auto addRow = [this, list](int tag, const std::function<void(CCZqUILayerEx*)>& fill) {
        CCZqUILayerEx* row = CCZqUILayerEx::simpleUI(kLobbyPop, "btn_compose_item");
        if (!row) return false;
        // Taps go to this popup rather than to the row, which is why OnCommandItem has to work out
        // the row from the sender.
        row->setCommandTarget(this, &cParticularEnchantPopup::OnCommandItem);
        fill(row);
        list->addItemWithTag(row, tag);
        return true;
    };
    if (m_kind == KIND_CARD) {
        RondelItemManager* items = global->getRondelItemManager();
        if (!items) return;
        for (const auto& [cardId, cardGrade] : items->GetSpecialEnchantCardMatList(static_cast<int>(m_key), m_grade)) {
            // Before C++20 a lambda can't capture a structured binding by its name, hence this
            // copy and the grade initialised in the capture list.
            const int id = cardId;
            const bool added = addRow(RondelItemManager::GetSpecialEnchantCardSearchKey(id, cardGrade),
                                      [id, grade = cardGrade, items](CCZqUILayerEx* row) {
                                          auto* slot = dynamic_cast<CCZqLayer*>(row->getControl("<layer>card"));
                                          const _ITEM_INFO* record = items->GetItemInfo(id);
                                          // Without a slot or an item record no card face is made,
                                          // but the row still gets its name and can be tapped.
                                          cCardInfoScene* face = slot && record ? cCardInfoScene::create() : nullptr;
                                          if (face && face->InitCardInfo_ItemInfo_HideLevel(record, grade, nullptr, true)) {
                                              face->UpdateSize(slot->getContentSize(), false);
                                              slot->addChild(face);
                                          }
                                          cUtil::SetIconName(row->getControlAsCCZqFont("<text>name"), id, -1, 0, 0);
                                      });
            if (!added) break;
        }
    } else if (m_kind == KIND_LUCKY_ITEM) {
        cSkillItem* item = inventory->GetSkillItem(m_key);
        SkillManager* skills = global->getSkillManager();
        if (!item || !skills) return;
        // The materials depend on the skill of the owned item, not on its inventory key. They come
        // as a set, so each id appears once and can serve directly as the row's tag.
        const int32_t skill = item->GetSkillItem()->SkillUID;
        const std::set<int>* materials = skills->GetSkillEnchantMaterialMap(skill, m_grade);
        if (!materials) return;
        for (int material : *materials) {
            const bool added = addRow(material, [material](CCZqUILayerEx* row) {
                auto* icon = dynamic_cast<CCZqLayer*>(row->getControl("<layer>luckyitem"));
                cUtil::AddIconImage(icon, -1, -1, material, 0, 0, false, false);
                cUtil::SetIconName(row->getControlAsCCZqFont("<text>name"), -1, material, 0, 0);
            });
            if (!added) break;
        }
    }
}

void cParticularEnchantPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (isCommand(command, "<btn>ok")) closePopup(nullptr);
}

void cParticularEnchantPopup::OnCommandItem(engine::Node* sender, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (!isCommand(command, "<btn>item") || !sender) return;
    // Button, its menu, the row's UI node, then the row.
    engine::Node* ancestor = sender;
    // Three steps up: the menu, the UI node, the row. A shorter chain ends in null and is caught
    // below. Changing the nesting of the row layout means changing this count.
    for (int i = 0; i < 3 && ancestor; ++i) ancestor = ancestor->getParent();
    CCZqScrollLayer* list = itemList(this);
    if (!ancestor || !list) return;
    const int tag = ancestor->getTag();
    // Fetched from the list by tag instead of casting the ancestor, so a node whose tag isn't in
    // the list opens no tooltip.
    auto* row = dynamic_cast<CCZqUILayerEx*>(list->getItemByTag(tag));
    engine::Node* anchor = row ? row->getControl("<layer>tooltip") : nullptr;
    engine::Node* ui = getUINode();
    if (!anchor || !ui) return;
    cParticularEnchantToolTipPopup* tip = cParticularEnchantToolTipPopup::node();
    if (!tip) return;
    bool built = false;
    if (m_kind == KIND_LUCKY_ITEM) {
        // For lucky items the tag is the material id itself; the grade isn't used.
        built = tip->initPop(KIND_LUCKY_ITEM, tag, -1);
    } else {
        // A card's tag is a search key made from id and grade, so the same list is gone through
        // again until a pair gives the same key. If none does, the tag itself is used as the id,
        // with grade -1.
        int64_t id = tag;
        int grade = -1;
        if (RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager()) {
            for (const auto& [cardId, cardGrade] : items->GetSpecialEnchantCardMatList(static_cast<int>(m_key), m_grade)) {
                if (RondelItemManager::GetSpecialEnchantCardSearchKey(cardId, cardGrade) != tag) continue;
                id = cardId;
                grade = cardGrade;
                break;
            }
        }
        built = tip->initPop(KIND_CARD, id, grade);
    }
    if (!built) return;
    // The anchor sits inside the scrolled row while the tooltip becomes a child of the UI node, so
    // the point goes through world space to land beside the row at its present scroll position.
    tip->setPosition(ui->convertToNodeSpace(anchor->convertToWorldSpace(engine::Vec2(0, 0))));
    ui->addChild(tip);
}

// ---- the tooltip ----

cParticularEnchantToolTipPopup* cParticularEnchantToolTipPopup::node() {
    auto* tip = new cParticularEnchantToolTipPopup;
    if (!tip->init()) {
        delete tip;
        return nullptr;
    }
    tip->autorelease();
    return tip;
}

// Finds the text key for the material: for a card by its character type and grade, for a lucky
// item from its dictionary row. If a lookup fails, the key stays empty and is still passed to the
// string table.
bool cParticularEnchantToolTipPopup::initPop(int kind, int64_t id, int grade) {
    if (!initWithMultiSceneOfFile(kLobbyPop, "tooltip_compose_item", false, kPopupOpenActionType_Default)) return false;
    std::string key;
    cGlobal* global = cGlobal::sharedClass();
    if (kind == cParticularEnchantPopup::KIND_CARD) {
        RondelItemManager* items = global->getRondelItemManager();
        const _ITEM_INFO* card = items ? items->GetItemInfo(static_cast<int>(id)) : nullptr;
        const char* property = card ? items->GetCharacterTypePropertyString(card->characterType, grade) : nullptr;
        // property is only a pointer, so sizeof on it would give the pointer's size; the limit
        // comes from the record's caption field instead.
        if (property) key = nettext::FieldString(property, sizeof(CARD_ABILITY_INFO::cardCaption));
    } else if (kind == cParticularEnchantPopup::KIND_LUCKY_ITEM) {
        const _LuckyItemDictionary* row = gDataFileMan ? gDataFileMan->GetLuckyItemDictionary(static_cast<int>(id)) : nullptr;
        if (row) key = nettext::FieldString(row->infoKey, sizeof row->infoKey);
    }
    if (CCZqFont* info = getControlAsCCZqFont("<text>info"))
        info->setText(cStringTable::sharedClass()->getText(key.c_str()).c_str());
    adjustUINodeToPivot(true);
    // Lets the tooltip receive the touch that closes it in onTouchBegan.
    setTouchEnabled(true);
    return true;
}

// Any touch it receives closes the tooltip, wherever it lands; returning true claims that touch.
bool cParticularEnchantToolTipPopup::onTouchBegan(engine::Touch*, engine::Event*) {
    closePopup(nullptr);
    return true;
}
