/*
 * Asks the player to confirm a piece-shop product as the wish and sends the request on OK.
 * initShopPieceZzimPopup stores the index, and SetItem, UpdateGauge and OnCommand each look the
 * offer up by it again. If the offer is gone, the product and gauge keep the layout's own look and
 * OK sends nothing.
 */
#include "cShopPieceZzimPopup.h"

#include <algorithm>
#include <cstring>

#include "client/cNet.h"
#include "ui/CCZqNode.h"
#include "PieceShopUi.h"
#include "model/Shop/cNewPieceEventStoreInfo.h"
#include "model/Shop/cNewPieceShop.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"

cShopPieceZzimPopup* cShopPieceZzimPopup::node() {
    auto* popup = new cShopPieceZzimPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cShopPieceZzimPopup::initShopPieceZzimPopup(int index) {
    if (!initWithMultiSceneOfFile(pieceui::kPopFile, "piece_pop", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cShopPieceZzimPopup::OnCommand);
    m_index = index;
    // An index of 1 or more means a wish is already set, so both the question and the button text
    // switch to the replacing version.
    const bool replacing = cNewPieceShop::sharedClass()->getShopPieceZzimIndex() >= 1;
    cStringTable* texts = cStringTable::sharedClass();
    pieceui::setLabel(this, "<text>info1", texts->getText(replacing ? "v66_1171" : "v66_1170").c_str());
    pieceui::setLabel(this, "<_text>yesBtnText", texts->getText(replacing ? "v66_1173" : "v66_1172").c_str());
    SetItem();
    UpdateGauge();
    return true;
}

void cShopPieceZzimPopup::SetItem() {
    const cNewPieceEventStoreInfo* offer = cNewPieceShop::sharedClass()->getNewPieceEventStoreInfo(m_index);
    if (!offer) return;
    const _NEW_PIECE_STORE& row = offer->getPieceStore();
    pieceui::setLabel(this, "<text>item_name", offer->getName());
    CCZqLayer* item = getControlAsCCZqLayer("<layer>item");
    if (!item) return;
    // Cleared first so that a repeated SetItem() does not stack pictures.
    item->removeAllChildrenWithCleanup(true);
    if (cNewPieceShop::CheckPieceItemCount(&row))
        pieceui::addPackPicture(item, row);
    else
        cNewPieceShop::SetItemUI(this, &row, item);
}

void cShopPieceZzimPopup::UpdateGauge() {
    const cNewPieceEventStoreInfo* offer = cNewPieceShop::sharedClass()->getNewPieceEventStoreInfo(m_index);
    if (!offer) return;
    // A negative piece count is raised to 0 before it reaches the gauge.
    pieceui::fillGauge(this, std::max<int64_t>(pieceui::newPieces(), 0), offer->getPieceStore().iStore_Price);
}

void cShopPieceZzimPopup::OnCommand(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    cSoundManager::sharedClass()->PlaySE(pieceui::kButtonSound, false);
    // While the script system reports the out-game layer, the command goes to the script manager
    // instead. The popup then neither sends the request nor closes itself here.
    if (g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer()) {
        CScriptMgr::sharedClass()->OnCommand(node, name, "");
        return;
    }
    const cNewPieceEventStoreInfo* offer = cNewPieceShop::sharedClass()->getNewPieceEventStoreInfo(m_index);
    if (offer && std::strcmp(name, "<btn>okBtn") == 0)
        cNet::sharedClass()->SendCS_PIECESTORE_DIBS(offer->getPieceStore().iStore_Index);
    closePopup(nullptr);
}
