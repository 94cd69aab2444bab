/*
 * Converts the fixed-size records of the shop package table into ShopPackageRow values and tells
 * the kinds of event-store rows apart for the shop. A popup's list starts in popupRows, which asks
 * rowsOf for the key's record range in gDataFileMan; each record passes through readRow on its way
 * out. No function here keeps state of its own: lookups go to the shared managers at the time of
 * the call.
 */
#include "ShopPackageRows.h"

#include <cstdint>
#include <cstring>

#include "model/Account/cGlobal.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/cDataFileManager.h"

namespace shoppackage {
namespace {
constexpr int kCardDeck = 1;
// A table field that uses its full width has no terminating zero, so the length is capped at N:
// four letters in a char[4] give a string of four.
template <size_t N>
std::string textOf(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}
}  // namespace

ShopPackageRow readRow(const SHOP_PACKAGE_ITEM& raw) {
    ShopPackageRow row;
    row.packageKey = raw.packageKey;
    row.itemId = raw.itemId;
    row.amount = raw.amount;
    row.grade = raw.grade;
    row.slotScene = textOf(raw.slotScene);
    row.titleKey = textOf(raw.titleKey);
    row.infoKey = textOf(raw.infoKey);
    row.infoButton = raw.infoButton;
    row.descKey = textOf(raw.descKey);
    row.limitKind = raw.limitKind;
    return row;
}

std::vector<ShopPackageRow> rowsOf(int packageKey) {
    std::vector<ShopPackageRow> out;
    if (!gDataFileMan) return out;
    auto range = gDataFileMan->GetShopPackageItemPair(packageKey);
    for (auto it = range.first; it != range.second; ++it) out.push_back(readRow(it->second));
    return out;
}

bool isCardRow(const ShopPackageRow& row) {
    const _ITEM_INFO* item = cGlobal::sharedClass()->GetItemInfo(row.itemId);
    return item && (item->itemType == kCardDeck || item->itemType == ITEM_TYPE_CHARACTERCARD) &&
           row.amount > 0;
}
}  // namespace shoppackage

#include "PieceShopUi.h"
#include "model/Shop/cPackageShop.h"
#include "model/Shop/cShopLimitedSell.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"

namespace shoppackage {
std::vector<ShopPackageRow> popupRows(int itemId, int category, const _EVENT_STORE_INFO& row) {
    std::vector<ShopPackageRow> rows = rowsOf(row.EventStoreDataUID);
    // erase already returns the next row, so the iterator moves on by itself only when a row
    // stays: reward ids 5, 7, 7, 9 with item 7 leave 5 and 9.
    if (category == cShopLimitedSell::kCategoryLimitedSale)
        for (auto it = rows.begin(); it != rows.end();)
            it = it->itemId == itemId ? rows.erase(it) : it + 1;
    return rows;
}

const _EVENT_STORE_INFO* saleRowOf(int itemId) {
    if (const _EVENT_STORE_INFO* row = cPackageShop::sharedClass()->getEventStoreInfo(itemId)) return row;
    return cShopLimitedSell::sharedClass()->getEventStoreInfo(itemId);
}

bool isTicketRow(const _EVENT_STORE_INFO& row) {
    const int32_t type = row.ProductType;
    return type == cPackageShop::kTicketNotHeld || type == cPackageShop::kTicketHeld;
}

bool isOpenHiddenShopRow(const _EVENT_STORE_INFO& row) {
    const int32_t type = row.ProductType;
    const int32_t hidden = row.HiddenIDX;
    // The -1 test comes before the comparison, so a row without a hidden index cannot match a
    // current index that is also -1.
    return type == 3 && hidden != -1 && hidden == cGlobal::sharedClass()->getHiddenProductIndex();
}

std::string rewardName(int id) {
    if (const _ITEM_INFO* item = cGlobal::sharedClass()->GetItemInfo(id)) return pieceui::keyText(item->itemNameIndex);
    SkillManager* skills = cGlobal::sharedClass()->getSkillManager();
    const _SKILL_STORE_INFO* store = skills ? skills->GetSkillStoreInfo(id) : nullptr;
    const _LuckyItemDictionary* dictionary =
        store && gDataFileMan ? gDataFileMan->GetLuckyItemDictionary(store->skillUID) : nullptr;
    // A dictionary row is required even when the icon's name is the one returned. Past this line
    // gDataFileMan is known to be non-null, because dictionary is only set through it.
    if (!store || !dictionary) return std::string();
    if (const _IconInfo* icon = gDataFileMan->GetIconInfo(1, store->probabilityIndex)) return pieceui::keyText(icon->nameKey);
    return pieceui::keyText(dictionary->nameKey);
}
}  // namespace shoppackage
