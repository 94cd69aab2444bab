#include "Scene/Shop/cShopPackageTooltipPopup.h"

#include "RenderBridge/CCZqNode.h"
#include "Scene/Shop/PieceShopUi.h"
#include "Scene/Shop/cItemShopTabPopup.h"
#include "Scene/Shop/cShopPieceItemBuyPopup.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cInventory.h"
#include "Util/Data/RondelItemManager.h"
#include "Util/cSoundManager.h"

cShopPackageTooltipPopup* cShopPackageTooltipPopup::node() {
    auto* popup = new cShopPackageTooltipPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cShopPackageTooltipPopup::initPieceItemPopup(int pieceStoreId, int rewardIndex) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    RondelItemManager* items = inventory ? inventory->getRondelItemManager() : nullptr;
    const _NEW_PIECE_STORE* row = items ? items->GetPieceStore(pieceStoreId) : nullptr;
    if (!row || rewardIndex < 0 || rewardIndex >= kPieceStoreItemCount) return false;
    if (!initWithMultiSceneOfFile(pieceui::kShopFile, "piece_info_pop", false, kPopupOpenActionType_Default))
        return false;
    const STORE_ITEM_INFO& entry = row->items[rewardIndex];
    pieceui::setLabel(this, "<text>title", cShopPieceItemBuyPopup::entryName(entry));
    pieceui::setLabel(this, "<text>desc", pieceui::keyText(entry.iStore_Item_Help));
    const int32_t uid = entry.iStore_Item_UID;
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
