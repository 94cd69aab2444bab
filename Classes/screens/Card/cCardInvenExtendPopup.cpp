/*
 * Offers the next card inventory expansion and turns the player's answer into a purchase request
 * or a visit to the coin shop. node() only allocates the popup; InitCardInvenExtendPopup has to
 * follow, because it loads the layout, binds OnCommand and looks up the stock id. That id,
 * m_itemInfoUID, is the one value carried from setup to the command: the shown price, the coin
 * check and the request use it.
 */
#include "cCardInvenExtendPopup.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/SafeFormat.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"

namespace {
constexpr int kClickSound = 7;
constexpr int kCoinShop = 2;
}  // namespace

cCardInvenExtendPopup* cCardInvenExtendPopup::node() {
    auto* popup = new cCardInvenExtendPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cCardInvenExtendPopup::InitCardInvenExtendPopup() {
    if (!initWithMultiSceneOfFile(kFile, "invenextend_pop", false, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cCardInvenExtendPopup::OnCommand);
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* player = g->GetMyPlayerInfoInLobby();
    // Without a lobby player the popup still opens and reports success, but m_itemInfoUID stays 0
    // and the labels keep what the layout gave them.
    if (!player || !player->GetUserInfo()) return true;
    const int current = player->GetUserInfo()->MaxCardInventory;
    // The current limit selects the stock, so the id has to be looked up afresh once the limit has
    // grown.
    m_itemInfoUID = cDataFileManager::sharedClass()->getExpansionStockID(kExpansionKind, current);
    if (CCZqFont* cost = getControlAsCCZqFont("<_text>cost")) {
        char price[32];
        std::snprintf(price, sizeof price, "%d", static_cast<int>(cUtil::GetItemInfoSellPrice(m_itemInfoUID)));
        cost->setText(price);
    }
    cInventory* inventory = g->getInventory();
    const _ITEM_INFO* item = inventory ? inventory->GetItemInfo(m_itemInfoUID) : nullptr;
    CCZqFont* info = getControlAsCCZqFont("<text>info");
    if (item && info) {
        const std::string format = cStringTable::sharedClass()->getText("s2915").c_str();
        std::string text;
        // The expansion's duration is the inventory size it brings.
        const int added = item->duration > INT_MAX ? INT_MAX : static_cast<int>(item->duration);
        // "ii" declares two integers, the present limit and the added slots; if formatting fails
        // the label is left as it was.
        if (SafeFormat::format(text, format.c_str(), "ii", current, added)) info->setText(text.c_str());
    }
    return true;
}

void cCardInvenExtendPopup::OnCommand(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    const char* name = static_cast<const char*>(data);
    if (name && std::strcmp(name, "<btn>ok") == 0) {
        cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
        // The price is worked out again from the id, so the check does not depend on the label
        // having been filled.
        const int64_t price = cUtil::GetItemInfoSellPrice(m_itemInfoUID);
        if (player && player->IsEnoughCurrency(CURRENCY_COIN, price))
            cNet::sharedClass()->SendCS_RONDEL_ITEM_CARDINVEN_MAXCOUNT(m_itemInfoUID);
        else
            cSceneManager::sharedClass()->BuildGotoShop(kCoinShop, false);
    }
    cPopUpManager::sharedClass()->instantPopupCloseByTag(kTag, true);
}
