// The item shop's receiver, above whichever scene is shown. The purchase answer 4102: the
// bought records join the inventory (a currency record is queued for the top bar instead), the
// sockets their cards, and the bought item's kind decides what the player sees: the card pack
// opening, the skin notice, or the success notice in the shop or over the scene that asked. A
// result 4100 ends a purchase's wait (and an inventory-full result closes the piece buy popup),
// the furniture update 8242 reaches the family's furniture, and the wish answer 8275 the piece
// shop.
#include <cstring>
#include <vector>

#include "client/cNet.h"
#include "model/Readers/ItemAnswerReaders.h"
#include "wire/MessageRoutes.h"
#include "model/Card/cAlbumManager.h"
#include "screens/Card/cCardBuyScene.h"
#include "screens/Common/cCurrencyDirectNoticePopup.h"
#include "screens/Lobby/cClassSelectScene.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/LuckyItem/cDiceScene.h"
#include "screens/Matching/cMatchScene.h"
#include "screens/Room/cRoomScene.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Family/cFamilyMessageBox.h"
#include "screens/Family/cFamilyHomeScene.h"
#include "screens/Family/Home/cFamilyFurniture.h"
#include "ItemShopSortMenu.h"
#include "cItemShopTabPopup.h"
#include "model/Shop/cNewPieceShop.h"
#include "cShopPieceItemBuyPopup.h"
#include "cShopPuzzleLayer.h"
#include "cShopPopUp.h"
#include "cShopItemScene.h"
#include "model/Data/RondelItemManager.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/GlobalTags.h"
#include "model/PopupOrders.h"
#include "model/ResultCodes.h"
#include "screens/Common/cMessageBox.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"

namespace {

constexpr int kCurrencyCash = 1;  // bought with real money: the store's own flow tells the player
constexpr int kItemTypeCardPack = 1;
constexpr int kItemTypeNoNotice1 = 46;
constexpr int kItemTypeNoNotice2 = 47;
constexpr int kCategoryPackage = 15;
constexpr int kPackageTab = 2;
constexpr int kPieceTab = 3;

using Handler = void (*)(char*, int);
// Finishes a purchase's wait on each result that comes in, then acts on five codes: two close the
// piece buy popup and three only tell it that the purchase was refused.
void receiveResult(char* body, int length);
void receivePurchase(char* body, int length);
void receiveFurniture(char* body, int length);
void receiveWish(char* body, int length);
// The layout is the buyer's 8-byte id at offset 0, the furniture record at 8 and the removed id in
// the last 4 bytes. With the total asserted as 41, the record must be 29 bytes, so the removed id
// starts at 37. A new or padded field in stFurniture stops the build instead of shifting the
// reads.
constexpr int kFurnitureUpdateBytes = 8 + static_cast<int>(sizeof(stFurniture)) + 4;
static_assert(kFurnitureUpdateBytes == 41, "the furniture update is 41 bytes");
// The furniture and wish handlers ignore the length and copy fixed sizes, so they depend on the
// byte count in their entry here. The result entry has 0, which is why receiveResult checks for
// its four bytes itself. A new route must go in at its place by id, or the assert below fails.
constexpr netroute::Route<Handler> kRoutes[] = {
    {netid::SC_RESULT, 0, &receiveResult},
    {netid::SC_BUY_RONDEL_ITEM, SC_RESULT_BUY_RONDEL_ITEM::kFixedBytes, &receivePurchase},
    {netid::SC_FAMILY_FURNITURE_UPDATE, kFurnitureUpdateBytes, &receiveFurniture},
    {netid::SC_PIECESTORE_DIBS, 4, &receiveWish}};
static_assert(netroute::Sorted(kRoutes), "routes are sorted by id");

// Gives the shop only while it is the top instant popup. A shop that is open but covered by
// another popup gives null, so callers that only need it to be open ask getCurrentScenePopup
// instead.
cItemShopTabPopup* shopOnTop() {
    cItemShopTabPopup* shop = cItemShopTabPopup::getCurrentScenePopup();
    return shop && cPopUpManager::sharedClass()->getTopInstantPopupTag() == tagItemShopPopup ? shop : nullptr;
}

void openCardPack(const SC_RESULT_BUY_RONDEL_ITEM& answer, const std::vector<stRONDEL_ITEM>& records,
                  const _ITEM_INFO& pack) {
    cItemShopTabPopup* top = shopOnTop();
    if (top && top->getTabInfo().first == kPieceTab) top->PieceItemBuyEnd(false);
    // A fixed card pack gets no opening scene; its cards are already in the inventory by now, and
    // only the album update below follows.
    if (!cUtil::IsFixedCardPack(&pack)) {
        cCardBuyScene* opening = cCardBuyScene::node();
        const bool shopOpen = cItemShopTabPopup::getCurrentScenePopup() != nullptr;
        // The opening is added only if its init succeeds. The count covers every record of the
        // answer, currency ones too, and the pointer leads into a vector that lives only until
        // receivePurchase returns. With no records it gets 0 and null.
        if (opening &&
            opening->InitCardBuy(static_cast<int>(records.size()), records.empty() ? nullptr : records.data(),
                                 pack.buyCardType, answer.itemId, shopOpen))
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(opening, tagPOPMGR_instant_cCardBuyScene_CARDBUY,
                                                                       true);
    }
    cAlbumManager::sharedClass()->UpdateAlbumManager();
}

// The success notice: in the shop when it is on top (or the hidden shop is open), else over the
// scene that shows its own.
void showSuccess(const std::vector<stRONDEL_ITEM>& records, const _ITEM_INFO& item) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    cItemShopTabPopup* shop = cItemShopTabPopup::getCurrentScenePopup();
    // The hidden shop popup is found by its tag or by its order. While it is open the notice goes
    // to the shop even though the shop is not the top popup.
    const bool hiddenShop = popups->GetPopupByTagOrOrder(tagPOPMGR_HiddenShop, popup_order_hidden_shop) != nullptr;
    if (shop && (shopOnTop() || hiddenShop)) {
        if (item.category == kCategoryPackage && shop->getTabInfo().first == kPackageTab) {
            popups->removeInstantPopupByTag(tagSHOP_CCZqPopupEx_PackagePopup);
            if (cSceneBase* scene = scenes->getCurScene()) scene->gotoItemShopPopup(kPackageTab, 0, true);
        }
        shop->showPopUp(cShopPopUp::kKindSuccess, &item, false);
        return;
    }
    // Reached when no shop is open, or when it is covered by something other than the hidden shop.
    // The scene id picks the case and the cast confirms the type before use; a scene without a
    // case here shows no notice.
    switch (scenes->getCurSceneID()) {
    case SCENE_INVENTORYDICE:
        if (auto* dice = dynamic_cast<cDiceScene*>(scenes->getCurScene())) {
            dice->UpdateDiceScene(true);
            dice->ShowPopUp(cShopPopUp::kKindSuccess, &item);
            cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
            // Dice bought on the dice screen are equipped at once: the request names the first
            // record's owned id. receivePurchase has added the records to the inventory before
            // this runs. An answer without records, or a missing player, sends no request.
            if (me && !records.empty())
                cNet::sharedClass()->SendCS_EQUIP_RONDEL_ITEM(me->GetUserInfo()->UNum, item.itemType,
                                                              records.front().OwnedItemUID);
        }
        break;
    case SCENE_MATCH:
        if (auto* match = dynamic_cast<cMatchScene*>(scenes->getCurScene()))
            match->ShowPopUp(cShopPopUp::kKindSuccess, &item, false);
        break;
    case SCENE_CLASS_SELECT:
        if (auto* channels = dynamic_cast<cClassSelectScene*>(scenes->getCurScene()))
            channels->ShowPopUp(cShopPopUp::kKindSuccess, &item, false);
        break;
    case SCENE_DECK: {
        // The deck screen buys dice from its own dice popup: the success notice goes over it.
        _ITEM_INFO shown = item;
        cRoomScene::ShowPopUp(cShopPopUp::kKindSuccess, &shown, false, scenes->getCurScene());
        break;
    }
    default:
        break;
    }
}

// A result ends the wait of a purchase as its answer does (a refused purchase answers so); a full
// card or lucky-item inventory closes the piece buy popup at once.
void receiveResult(char* body, int length) {
    // This comes before the length check, so even a body too short to hold a code ends the wait.
    cShopPopUp::PurchaseAnswered();
    if (length < 4) return;
    int32_t code = 0;
    std::memcpy(&code, body, sizeof code);
    // The two inventory codes remove the popup altogether, while the three piece codes below leave
    // that to cShopPieceItemBuyPopup.
    if (code == RC_ERROR_NOT_ENOUGH_INVENTORY || code == RC_ERROR_NOT_ENOUGH_SKILL_INVENTORY) {
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cPuzzleItemSelectInfoPopUp);
    } else if (code == RC_ERROR_NOT_ENOUGH_NEWPIECE || code == RC_ERROR_GET_MAX_NEWPIECE ||
               code == RC_ERROR_GET_NEWPIECE_OVER) {
        cShopPieceItemBuyPopup::PurchaseRefused();
    }
}

// Updates the family's data first, then the home scene if it is showing, and last the open shop,
// so both screens are refreshed from the new state.
void receiveFurniture(char* body, int) {
    int64_t buyer = 0;
    stFurniture furniture{};
    int32_t removed = 0;
    std::memcpy(&buyer, body, sizeof buyer);
    std::memcpy(&furniture, body + 8, sizeof furniture);
    std::memcpy(&removed, body + 8 + sizeof furniture, sizeof removed);
    cFamilyManager* family = cFamilyManager::sharedClass();
    family->updateFurniture(&furniture);
    // Only a positive id names a piece to uninstall. Zero or less means that nothing was replaced.
    if (removed > 0) family->uninstallFurniture(removed);
    cSceneManager* scenes = cSceneManager::sharedClass();
    // The slot, the notice and the closing of the info popup belong to an installation seen at
    // home. Furniture that arrives uninstalled, or while another scene is up, changes only the
    // family data and the shop.
    if (scenes->getCurSceneID() == SCENE_FAMILY_HOME && furniture.bInstallHome != 0) {
        // The home shows the installed furniture in its slot at once.
        if (auto* home = dynamic_cast<cFamilyHomeScene*>(scenes->getCurScene()))
            if (cFamilyFurniture* slot =
                    home->getFamilyFurnitureByIndex(cFamilyFurniture::slotOfFurniture(furniture.iFurnitureID)))
                slot->changeFurniture(furniture, home, true);
        cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
        // The update may come from another member's purchase, so the buyer's id is compared with
        // the player's own to pick the text. Without a player record it counts as someone else's.
        const bool mine = me && buyer == me->GetUserInfo()->userUID;
        cFamilyMessageBox::showNotice(mine ? "v64_1389" : "v64_1114");
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_FurnitureInfoPopup);
    }
    cItemShopTabPopup* shop = cItemShopTabPopup::getCurrentScenePopup();
    if (!shop) return;
    // The sort runs before the slot map is read below, so the walk sees the slots as the sort left
    // them.
    if (auto* menu = dynamic_cast<ItemShopSortMenu*>(shop->getChildByTag(ItemShopSortMenu::kTag))) menu->Sort();
    constexpr int kFamilyTab = 5;
    constexpr int kFurnitureStockStart = 300000;
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    RondelItemManager* tables = inventory ? inventory->getRondelItemManager() : nullptr;
    if (shop->getTabInfo().first != kFamilyTab || !tables) return;
    auto* client = dynamic_cast<RondelItemManagerClient*>(tables);
    if (!client) return;
    // The shop's slots carry a stock id as their tag, not the furniture id, so the id is
    // translated before the slots are searched. Holders that are not item slots are passed over.
    const int stock = client->GetFurnitureToStockID(kFurnitureStockStart, furniture.iFurnitureID);
    for (const auto& [id, holder] : shop->getSlotMap())
        if (auto* slot = dynamic_cast<cShopItemScene*>(holder); slot && slot->getTag() == stock) slot->UpdateItemEventInfo();
}

void receiveWish(char* body, int) {
    int32_t index = 0;
    std::memcpy(&index, body, sizeof index);
    // The wish is stored in the piece shop's model before any screen is touched, so it is kept
    // when the shop is closed or has no puzzle layer.
    cNewPieceShop::sharedClass()->setShopPieceZzimIndex(index);
    cItemShopTabPopup* shop = cItemShopTabPopup::getCurrentScenePopup();
    if (cShopPuzzleLayer* pieces = shop ? shop->getShopPuzzleLayer() : nullptr) {
        pieces->SetZzimItem(index);
        pieces->UpdateZzimUIGauge();
        pieces->UpdateSlotItemZzimBtn();
    }
}

// The order matters: records and sockets are stored first, then the notice is chosen from the
// bought item, and the scene's counters are refreshed last, when the new items are in place.
void receivePurchase(char* body, int length) {
    cShopPopUp::PurchaseAnswered();
    SC_RESULT_BUY_RONDEL_ITEM answer;
    if (!answer.GetBody(body, length)) {
        engine::logError("cItemShopTabPopup: purchase answer of %d bytes is cut short; dropped", length);
        return;
    }
    cGlobal* global = cGlobal::sharedClass();
    cSceneManager* scenes = cSceneManager::sharedClass();
    cSceneBase* scene = scenes->getCurScene();

    std::vector<stRONDEL_ITEM> records;
    for (int i = 0; i < answer.GetItemCount(); ++i) {
        stRONDEL_ITEM record{};
        // Reading stops at the first record that fails, but the records read before it stay and
        // are handled as usual.
        if (!answer.GetItemAt(i, &record)) break;
        records.push_back(record);
        const _ITEM_INFO* row = global->GetItemInfo(record.ItemInfoUID);
        // A currency record never enters the inventory, yet it is already in the records list.
        // With three records, one of them currency, the inventory gains two items and the card
        // opening is still told three.
        if (row && row->itemType == ITEM_TYPE_CURRENCY) {
            cCurrencyDirectNoticePopup::setIsDirectCurrency(true);
            if (scene) scene->InsertDirectCurrencyData(row->currencyType, row->duration);
            continue;
        }
        if (cInventory* inventory = global->getInventory()) inventory->AddItem(&record, true);
        cOption* option = global->getOption();
        // The new card mark is set for a character card that arrives outside the inventory scene.
        // The check for a mark already set avoids a save for each further card in the same answer.
        if (scenes->getCurSceneID() != SCENE_INVENTORY && row && row->itemType == ITEM_TYPE_CHARACTERCARD && option &&
            !option->getNewCharacterCard()) {
            option->setNewCharacterCard(true);
            option->SaveData();
        }
    }
    for (int i = 0; i < answer.GetSocketCount(); ++i) {
        stRONDEL_ITEM_SOCKET socket{};
        // Sockets wait until all records have been added. Unlike a failed record, a failed socket
        // is skipped and the loop goes on.
        if (answer.GetSocketAt(i, &socket)) cJewelManager::sharedClass()->AddJewelBindItem(&socket);
    }

    const _ITEM_INFO* bought = global->GetItemInfo(answer.itemId);
    if (!bought) {
        // The missing row costs the player only the notice: the records are stored already, and
        // the refresh at the end still runs.
        engine::logError("cItemShopTabPopup: the bought item %d is not in the item table", answer.itemId);
    } else if (bought->currencyType != kCurrencyCash) {
        // The answer's flag matters only to the last branch. A card pack opens and a skin shows
        // its message whatever the flag holds, while the success notice needs it to be 0.
        if (bought->itemType == kItemTypeCardPack) {
            openCardPack(answer, records, *bought);
        } else if (bought->itemType == ITEM_TYPE_SKIN) {
            cMessageBox::ShowMessageBox(6, "s3432", "");
        } else if (bought->itemType != kItemTypeNoNotice1 && bought->itemType != kItemTypeNoNotice2 &&
                   answer.flag == 0) {
            showSuccess(records, *bought);
        }
    }

    // The current scene is asked for again instead of using the pointer taken at the top, because
    // showing the notice may have called into the scene in between.
    auto* lobby = dynamic_cast<cLobbyScene*>(scenes->getCurScene());
    if (lobby) lobby->SendMailBoxList();
    if (cSceneBase* current = scenes->getCurScene()) current->UpdateBaseUI(false);
    if (lobby) lobby->UpdateNewUI();
}

}  // namespace

void cItemShopTabPopup::OnReceive(int id, char* body, int length) {
    // A message that Admit turns down gives no route and is ignored, so no handler runs for it.
    if (auto* route = netroute::Admit(kRoutes, "cItemShopTabPopup", id, body, length)) route->handler(body, length);
}
