/*
 * Builds a tooltip for one reward from either a row of a package popup or an entry of a
 * piece-store row. node() returns an autoreleased, still empty popup, so the caller must run one
 * of the two initialisers and attach the popup itself. Both initialisers reject bad data before
 * they load a layout, then write the title and description and fill one of two picture layers
 * while hiding the other.
 */
#include "cShopPackageTooltipPopup.h"

#include <vector>

#include "ui/CCZqNode.h"
#include "PieceShopUi.h"
#include "ShopPackageRows.h"
#include "cItemShopTabPopup.h"
#include "cShopPieceItemBuyPopup.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/cSoundManager.h"

cShopPackageTooltipPopup* cShopPackageTooltipPopup::node() {
    auto* popup = new cShopPackageTooltipPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cShopPackageTooltipPopup::initPopup(int itemId, int rowIndex) {
    const _EVENT_STORE_INFO* row = shoppackage::saleRowOf(itemId);
    const _ITEM_INFO* item = cGlobal::sharedClass()->GetItemInfo(itemId);
    if (!pieceui::itemManagerReady() || !row || !item) return false;
    // The rows are built again here, so the index means the same reward as long as the caller
    // counted over this same popupRows list.
    const std::vector<ShopPackageRow> rows = shoppackage::popupRows(itemId, item->category, *row);
    if (rowIndex < 0 || rowIndex >= static_cast<int>(rows.size())) return false;
    const ShopPackageRow& r = rows[rowIndex];
    const char* file = shoppackage::isOpenHiddenShopRow(*row) ? "spr/hidden_shop.zqspr" : pieceui::kShopFile;
    if (!initWithMultiSceneOfFile(file, "info_pop", false, kPopupOpenActionType_Default)) return false;
    pieceui::setLabel(this, "<text>title", shoppackage::rewardName(r.itemId));
    pieceui::setLabel(this, "<text>desc", pieceui::keyText(r.descKey.c_str(), r.descKey.size()));
    // A card view needs a current item-shop tab popup as well as a card row. Without that popup
    // even a card row gets the plain reward icon.
    if (cItemShopTabPopup::getCurrentScenePopup() && shoppackage::isCardRow(r)) {
        pieceui::show(this, "<layer>item1", false);
        pieceui::addCardView(getControl("<layer>card1"), r.amount, r.grade);
    } else {
        pieceui::show(this, "<layer>card1", false);
        pieceui::addRewardIcon(getControlAsCCZqLayer("<layer>item1"), r.itemId);
    }
    setCommandTarget(this, &cShopPackageTooltipPopup::OnCommand);
    adjustUINodeToPivot(true);
    return true;
}

bool cShopPackageTooltipPopup::initPieceItemPopup(int pieceStoreId, int rewardIndex) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    RondelItemManager* items = inventory ? inventory->getRondelItemManager() : nullptr;
    const _NEW_PIECE_STORE* row = items ? items->GetPieceStore(pieceStoreId) : nullptr;
    // The index is the entry's raw place in the row, empty entries included, so a caller that
    // counts shown entries must convert first.
    if (!row || rewardIndex < 0 || rewardIndex >= kPieceStoreItemCount) return false;
    if (!initWithMultiSceneOfFile(pieceui::kShopFile, "piece_info_pop", false, kPopupOpenActionType_Default))
        return false;
    const STORE_ITEM_INFO& entry = row->items[rewardIndex];
    pieceui::setLabel(this, "<text>title", cShopPieceItemBuyPopup::entryName(entry));
    pieceui::setLabel(this, "<text>desc", pieceui::keyText(entry.iStore_Item_Help));
    const int32_t uid = entry.iStore_Item_UID;
    // A positive UID marks a card, and the stock id is then left unused. Other entries draw their
    // icon from the stock id.
    if (uid > 0 && cItemShopTabPopup::getCurrentScenePopup()) {
        pieceui::show(this, "<layer>item1", false);
        pieceui::addCardView(getControl("<layer>card1"), uid, entry.iStore_Item_Grade);
    } else {
        pieceui::show(this, "<layer>card1", false);
        pieceui::addRewardIcon(getControlAsCCZqLayer("<layer>item1"), entry.iStore_Item_StockID);
    }
    setCommandTarget(this, &cShopPackageTooltipPopup::OnCommand);
    adjustUINodeToPivot(true);
    return true;
}

void cShopPackageTooltipPopup::OnCommand(engine::Node*, void*) {
    cSoundManager::sharedClass()->PlaySE(pieceui::kButtonSound, false);
    closePopup(nullptr);
}
