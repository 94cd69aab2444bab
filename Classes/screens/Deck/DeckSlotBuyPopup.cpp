/*
 * Offers one more deck slot at the price in the slot item's row and sends the purchase when the
 * player agrees. initPopup must succeed first, since it fills the texts and keeps the deck type
 * and item id that OnCommand uses. The row is looked up again at the press, so no pointer to it is
 * held while the box is open.
 */
#include "DeckSlotBuyPopup.h"

#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "DeckMessage.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "ui/Text/StringUtil.h"
#include "model/cUtil.h"

namespace {

// Gives null when the inventory, its item manager or the row is missing; both callers check for
// that.
const _ITEM_INFO* slotItem(int id) {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    RondelItemManager* items = inv ? inv->getRondelItemManager() : nullptr;
    return items ? items->GetItemInfo(id) : nullptr;
}

}  // namespace

DeckSlotBuyPopup* DeckSlotBuyPopup::node() {
    auto* popup = new DeckSlotBuyPopup;
    popup->autorelease();
    return popup;
}

bool DeckSlotBuyPopup::initPopup(int deckType, int slotItemId) {
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    const _ITEM_INFO* row = slotItem(slotItemId);
    if (!player || !row) return false;
    // The item's own type, not deckType, decides which slot count is read. Another item type is
    // turned away before the layout is loaded.
    int count = 0;
    if (row->itemType == ITEM_TYPE_DECK_SINGLE_SLOT) count = player->GetUserInfo()->UsableDeckSlotCount;
    else if (row->itemType == ITEM_TYPE_DECK_DUAL_SLOT) count = player->GetUserInfo()->UsableDualDeckSlotCount;
    else return false;
    if (!initWithMultiSceneOfFile("spr/lobby_pop.zqspr", "deck_mbox_buy", true, kPopupOpenActionType_Default)) return false;
    adjustUINodeToPivot(true);
    setCommandTarget(this, &DeckSlotBuyPopup::OnCommand);
    m_deckType = deckType;
    m_slotItemId = slotItemId;
    cStringTable* texts = cStringTable::sharedClass();
    if (CCZqFont* body = getControlAsCCZqFont("<text>body")) {
        std::string text = texts->getText("v67_1102").c_str();
        // The text names the slot about to be bought: a player with 3 usable slots reads 4.
        ReplaceAll(text, "##number##", std::to_string(count + 1));
        body->setText(text.c_str());
    }
    if (CCZqFont* price = getControlAsCCZqFont("<_text>buyBtnText"))
        price->setText(("_" + std::string(cUtil::NumToMoney(static_cast<int64_t>(row->sellPrice)).c_str())).c_str());
    if (CCZqFont* no = getControlAsCCZqFont("<_text>noBtnText")) no->setText(texts->getText("v67_1103").c_str());
    return true;
}

// Every command that arrives here closes the box, whether the purchase was sent, the shop was
// opened or nothing was done.
void DeckSlotBuyPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(7), false);
    if (command && std::strcmp(static_cast<const char*>(command), "<btn>buy") == 0) {
        cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
        const _ITEM_INFO* row = slotItem(m_slotItemId);
        if (player && row) {
            const int64_t price = static_cast<int64_t>(row->sellPrice);
            const auto currency = static_cast<CURRENCY_TYPE>(row->currencyType);
            // A balance equal to the price is enough: 500 against 500 sends the request, while 499
            // leads to the shop for the row's currency.
            if (player->GetHaveCurrency(currency) < price) cSceneManager::sharedClass()->BuildGotoShop(row->currencyType, false);
            else if (cNet* net = cNet::sharedClass()) net->SendCS_BUY_DECK_SLOT(m_deckType, m_slotItemId);
        }
    }
    closePopup(nullptr);
}
