/*
 * Gives the enchant tab null-tolerant access to the account's inventory, item tables and card
 * data, plus a few text and control helpers. The card functions all go the same way: tables()
 * reaches the item tables through the inventory, and grade, character type and experience then
 * serve as the lookup keys. Without a card or without tables they answer 0 or false, so a caller
 * cannot tell such a result from a real 0.
 */
#include "CardEnchantTabParts.h"

#include <cstdio>
#include <cstring>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayer.h"
#include "cCharacterCardEnchantLayer.h"
#include "cCharacterCardScene.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cTreasureExternInfo.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace enchanttab {

using uilayout::show;

using uilayout::enable;

using uilayout::setLabel;

using uitext::text;


std::string levelLine(int level, int maxLevel) {
    // Level 12 of 40 ends in "12/40", level 40 of 40 in "40" alone. Text beyond 95 bytes is cut.
    char line[96];
    const std::string word = text("s2101");
    if (level < maxLevel) std::snprintf(line, sizeof line, "%s %d/%d", word.c_str(), level, maxLevel);
    else std::snprintf(line, sizeof line, "%s %d", word.c_str(), level);
    return line;
}

std::string nameOf(const _ITEM_INFO* item) {
    if (!item) return std::string();
    // The index field may fill its whole array without a closing zero, so the length is bounded by
    // the field's size.
    return text(std::string(item->itemNameIndex, strnlen(item->itemNameIndex, sizeof(item->itemNameIndex))).c_str());
}

bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }

int64_t uidOf(engine::Node* node) {
    if (!node) return 0;
    // A positive user value wins. Otherwise the user data pointer is itself read as the number and
    // is not followed.
    if (node->getUserValue() > 0) return node->getUserValue();
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(node->getUserData()));
}

cInventory* inventory() { return cGlobal::sharedClass()->getInventory(); }

RondelItemManager* tables() {
    cInventory* inv = inventory();
    return inv ? inv->getRondelItemManager() : nullptr;
}

cPlayer* lobbyPlayer() { return cGlobal::sharedClass()->GetMyPlayerInfoInLobby(); }

bool scriptLayerUp() { return g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer(); }

bool scriptLayer() { return g_pScriptSystem && g_pScriptSystem->IsScriptLayer(); }

void clickAndCloseSort() {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cCharacterCardEnchantLayer::kSortPopupTag);
}

int characterTypeOf(const cRondelItem* card) {
    const _ITEM_INFO* row = card ? card->getItemInfo() : nullptr;
    return row ? row->characterType : 0;
}

int propertyOf(const cRondelItem* card) {
    RondelItemManager* items = tables();
    // The item record is tested here because characterTypeOf() answers 0 without one, and that 0
    // would be looked up like a real type.
    if (!card || !items || !card->getItemInfo()) return 0;
    return items->GetCharacterTypePropertyInfo(characterTypeOf(card), card->GetHaveItem()->gradeType);
}

bool atMaxExp(const cRondelItem* card) {
    RondelItemManager* items = tables();
    if (!card || !items || !card->getItemInfo()) return false;
    const stRONDEL_ITEM* r = card->GetHaveItem();
    // Experience above the maximum counts as reached too.
    return r->EnchantExp >= items->GetCharacterTypeMaxLevelExp(r->gradeType, characterTypeOf(card));
}

int levelOf(const cRondelItem* card) {
    RondelItemManager* items = tables();
    if (!card || !items) return 0;
    const stRONDEL_ITEM* r = card->GetHaveItem();
    // The level is worked out from the experience at each call, so it follows a change of
    // EnchantExp at once. A card without an item record is looked up with type 0.
    return items->GetCharacterCardLevel(characterTypeOf(card), r->gradeType, r->EnchantExp);
}

int maxLevelOf(const cRondelItem* card) {
    RondelItemManager* items = tables();
    if (!card || !items) return 0;
    return items->GetCharacterTypeMaxLevel(card->GetHaveItem()->gradeType, characterTypeOf(card));
}

bool treasureDefends(int64_t uid) {
    const TreasureDefItem_Game defence = cTreasureExternInfo::sharedClass()->getTreasureDefItemInfo();
    for (int i = 0; i < 3; ++i) {
        const int64_t d = defence.defOwnedItemUID[i];
        if (d == uid) return true;
    }
    return false;
}

cCharacterCardEnchantLayer* currentTab() {
    cCharacterCardScene* scene = cCharacterCardScene::getCurrent();
    return scene ? scene->getCardEnchantLayer() : nullptr;
}

}  // namespace enchanttab
