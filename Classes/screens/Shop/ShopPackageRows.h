#pragma once
// The rows of the static shop package table as the package screens read them: several rows per
// package key, each naming one reward, its picture kind and the texts of the package popup.
#include <string>
#include <vector>

#include "model/Data/ClientTableRecords.h"

struct ShopPackageRow {
    int packageKey = 0;   // the event-store row's EventStoreDataUID
    int itemId = 0;       // the reward
    int amount = 0;       // the amount; for a character card reward the card's item id
    int grade = 0;        // the grade of a card reward
    std::string slotScene;  // layout of the package slot (first row of a package)
    std::string titleKey;   // popup title and the slot's information line
    std::string infoKey;    // the popup's information line
    int infoButton = 0;     // 1: the row gets an information button
    std::string descKey;    // the row's description; "0" none
    int limitKind = 0;      // information line: 1 count, 2 remaining time, 3 both
};

namespace shoppackage {
ShopPackageRow readRow(const SHOP_PACKAGE_ITEM& raw);
// The rows of a package key in table order; empty without the table or the key.
std::vector<ShopPackageRow> rowsOf(int packageKey);
// A card row: its item is a character card deck or card and the amount is above 0.
bool isCardRow(const ShopPackageRow& row);
}  // namespace shoppackage

struct _EVENT_STORE_INFO;
namespace shoppackage {
// The rows a package popup lists for an item sold by an event-store row: the rows of the row's
// EventStoreDataUID, less the sold item's own row for a limited-sale item (category 16).
std::vector<ShopPackageRow> popupRows(int itemId, int category, const _EVENT_STORE_INFO& row);
// The package row of an item, else its limited-sale row; null without either.
const _EVENT_STORE_INFO* saleRowOf(int itemId);
// The row's hidden-shop product of the open hidden shop.
bool isOpenHiddenShopRow(const _EVENT_STORE_INFO& row);
// The row sells a package ticket (held or not).
bool isTicketRow(const _EVENT_STORE_INFO& row);
// The reward's name: the item's name, else the lucky-item store row's icon name or dictionary name.
std::string rewardName(int id);
}  // namespace shoppackage
