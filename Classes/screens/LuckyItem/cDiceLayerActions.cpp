// The dice layer's list and actions: select, equip, buy, enchant, resale, max comparison.
#include <algorithm>
#include <cstring>
#include <string>

#include "client/cNet.h"
#include "screens/Card/cDiceThrowPopup.h"
#include "screens/Deck/DeckUnEqiupItemPopup.h"
#include "cDiceItemLayer.h"
#include "cDiceLayer.h"
#include "cDiceScene.h"
#include "cDiceSceneList.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/SafeFormat.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "ui/Text/UiText.h"

namespace {

// The item type of dice records, used both to collect the list and to check a purchase.
constexpr int kDiceItemType = 3;
constexpr int kClickSound = 7, kUpgradeSound = 8;

cInventory* inventory() { return cGlobal::sharedClass()->getInventory(); }
RondelItemManager* itemTables() { return cGlobal::sharedClass()->getRondelItemManager(); }
// The account data of the lobby player, or null without such a player; the actions that send
// requests stop on null.
USERINFO* me() {
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    return player ? player->GetUserInfo() : nullptr;
}
using uitext::text;
std::string nameOf(const _ITEM_INFO* row) {
    return row ? text(std::string(row->itemNameIndex, strnlen(row->itemNameIndex, sizeof(row->itemNameIndex))).c_str()) : std::string();
}
// Null means not owned, or no inventory yet. Callers use it both as an ownership test and to reach
// the enchant state.
cRondelItem* ownedDice(int itemId) {
    cInventory* inv = inventory();
    return inv ? inv->GetItemForItemInfoUIDCheckTutorial(itemId) : nullptr;
}

}  // namespace

// The output is emptied first, so without an inventory the caller gets an empty list, not its old
// contents.
void cDiceLayer::GetDiceInfoList(std::vector<const _ITEM_INFO*>& out) {
    out.clear();
    if (cInventory* inv = inventory()) inv->GetItemTypeItemList(kDiceItemType, out);
}

bool cDiceLayer::CheckShowDice(const _ITEM_INFO* row, bool view) {
    cInventory* inv = inventory();
    if (!row || !inv) return false;
    // Ownership is tested before any sale condition, so an owned dice stays listed in both views
    // even after it goes off sale or its event store closes.
    if (inv->GetItemForItemInfoUIDCheckTutorial(row->itemInfoUID)) return true;
    if (!view || row->isOnSale != 1) return false;
    // A normal record on sale passes at once; an event-sale record also needs an event store entry
    // that is currently enabled.
    return row->isEventSale != 1 || (inv->GetEventStoreInfo(row->itemInfoUID) && inv->CheckEventStoreEnable(row->itemInfoUID));
}

// Collects, sorts, filters and hands over the ids, then redraws. It must run again whenever the
// tab, the view or the set of owned dice changes, as the list shows only the ids it was last
// given.
void cDiceLayer::UpdateInventoryDice(int tab, bool) {
    m_listMode = tab;
    m_maxComparison = false;
    m_selectItemId = -1;
    std::vector<const _ITEM_INFO*> rows;
    GetDiceInfoList(rows);
    // While the guide's layer is up the tutorial's own order applies, so that its dice is found
    // where the guide expects it.
    const bool guide = g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer();
    if (guide) {
        std::stable_sort(rows.begin(), rows.end(), &cTutorialManager::SortTutorialDiceList);
    } else {
        // New dice come first whatever their order: a new one with displayOrder 50 stands before
        // an old one with 3. Equal entries keep the order of the records because the sort is
        // stable.
        std::stable_sort(rows.begin(), rows.end(), [](const _ITEM_INFO* a, const _ITEM_INFO* b) {
            const bool newA = cUtil::checkNewDice(a->itemInfoUID);
            const bool newB = cUtil::checkNewDice(b->itemInfoUID);
            if (newA != newB) return newA;
            return a->displayOrder < b->displayOrder;
        });
    }
    m_listed.clear();
    for (const _ITEM_INFO* row : rows)
        if (CheckShowDice(row, m_listView)) m_listed.push_back(row->itemInfoUID);
    if (cDiceSceneList* list = getDiceListLayer()) list->fill(m_listed, m_listMode == 1);
    // The selection was cleared above, so this shows the effect panel again and slides in the
    // equip panel.
    UpdateDiceInfo(true, false);
}

void cDiceLayer::SelectDiceList(bool view) {
    // Set before the rebuild, because CheckShowDice is given this member as its view.
    m_listView = view;
    UpdateInventoryDice(m_listMode, false);
}

// Counts over all dice records, not over m_listed, so the number is the same in every tab and
// view.
int cDiceLayer::getOwnedDiceCount() {
    std::vector<const _ITEM_INFO*> rows;
    GetDiceInfoList(rows);
    int owned = 0;
    for (const _ITEM_INFO* row : rows)
        if (ownedDice(row->itemInfoUID)) ++owned;
    return owned;
}

// All comparisons with the equipped dice go through here, so during the guide the panels,
// selection and actions agree on the tutorial's dice instead of the account's.
int cDiceLayer::GetEquipDiceUID() {
    if (g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer()) return cTutorialManager::sharedClass()->getTutorialEquipDiceUID();
    return cUtil::getEquipDiceItemInfoUID(cGlobal::sharedClass()->GetMyPlayerInfoInLobby());
}

void cDiceLayer::SelectDiceItem(int itemId) {
    // Tapping the equipped dice keeps the current selection as it is; it does not clear it.
    if (itemId == -1 || itemId == GetEquipDiceUID()) return;
    // Tapping A, then B, then B again gives A, B and -1, which brings the effect panel back.
    m_selectItemId = m_selectItemId == itemId ? -1 : itemId;
    m_maxComparison = false;
    UpdateDiceInfo(true, false);
}

// Only sends the request; nothing on the client is marked as equipped here. UpdateEquipDice is the
// call that redraws after the change.
void cDiceLayer::DiceEquipLogic(int itemId) {
    cInventory* inv = inventory();
    const _ITEM_INFO* row = inv ? inv->GetItemInfo(itemId) : nullptr;
    USERINFO* user = me();
    if (!row || !user) return;
    cRondelItem* dice = ownedDice(itemId);
    // The server wants the uid of the owned copy, not the item id; -1 stands for a dice the player
    // doesn't own.
    if (cNet* net = cNet::sharedClass()) net->SendCS_EQUIP_RONDEL_ITEM(user->UNum, row->itemType, dice ? dice->GetHaveItem()->OwnedItemUID : -1);
}

// Checks in order: the dice is owned, it isn't a default item, the gold suffices. Gold and level
// are not changed here, only the request is sent.
void cDiceLayer::EnchantEquipDice() {
    // Both sounds play before the checks, so a refused upgrade is heard as well.
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kUpgradeSound), false);
    cInventory* inv = inventory();
    const int itemId = GetEquipDiceUID();
    cRondelItem* dice = ownedDice(itemId);
    USERINFO* user = me();
    if (!inv || !dice || !user) return;
    if (cUtil::isDefaultItemInfo(inv->GetItemInfo(itemId))) {
        cUtil::ShowUnusableDefaultItemPopup();
        return;
    }
    // Priced by the current EnchantNum, the same call that fills the coin label, so the player is
    // charged against the amount shown. Gold equal to the price is enough.
    const int64_t price = inv->GetDiceEnchantPrice(itemId, dice->GetHaveItem()->EnchantNum);
    if (user->Gold < price) {
        cSceneManager::sharedClass()->BuildGotoShop(5, false);
        return;
    }
    if (cNet* net = cNet::sharedClass()) net->SendCS_RONDEL_ITEM_DICE_ENCHANT(user->UNum, dice->GetHaveItem()->OwnedItemUID);
}

void cDiceLayer::BuySelectDice() {
    cInventory* inv = inventory();
    const _ITEM_INFO* row = inv && m_selectItemId != -1 ? inv->GetItemInfo(m_selectItemId) : nullptr;
    if (!row) return;
    // Stored before the checks below, so the global selection is set even when the purchase is
    // refused.
    cGlobal::sharedClass()->setSelectItemInfoUID(m_selectItemId);
    if (cUtil::isDefaultItemInfo(row)) {
        cUtil::ShowUnusableDefaultItemPopup();
        return;
    }
    // The purchase popups belong to the dice inventory scene; in any other scene the command ends
    // here without a message.
    if (cSceneManager::sharedClass()->getCurSceneID() != SCENE_INVENTORYDICE) return;
    // With limitLevel 20, a player of level 20 gets popup 3 without a look at the dia balance. At
    // level 19 the balance decides: enough opens popup 1 in the VIP tab and 3 elsewhere, too
    // little leads to the shop.
    if (row->itemType == kDiceItemType && cGlobal::sharedClass()->GetMyLevel() >= row->limitLevel) cDiceScene::ShowPopUp(3, row);
    else if (cUtil::checkDiaBalaceForBuyItem(row)) cDiceScene::ShowPopUp(m_listMode == 1 ? 1 : 3, row);
    else cSceneManager::sharedClass()->BuildGotoShop(2, false);
}

// The popup joins the scene before the throw is started in it. It receives the raw selection, so
// -1 reaches FindAndRunThrowDice when nothing is selected.
void cDiceLayer::OpenThrowPreview() {
    cDiceThrowPopup* popup = cDiceThrowPopup::node();
    if (!popup) return;
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, cDiceThrowPopup::kInstantTag, true);
    popup->FindAndRunThrowDice(m_selectItemId);
}

// Refuses in order: not owned, default item, held by a deck. Only a dice that passes all three
// reaches the resale box.
void cDiceLayer::DiceResell(int itemId) {
    cInventory* inv = inventory();
    cRondelItem* dice = ownedDice(itemId);
    const _ITEM_INFO* row = inv ? inv->GetItemInfo(itemId) : nullptr;
    if (!dice || !row) return;
    if (cUtil::isDefaultItemInfo(row)) {
        cUtil::ShowUnusableDefaultItemPopup();
        return;
    }
    const int64_t uid = dice->GetHaveItem()->OwnedItemUID;
    // The check covers all decks. The player has to take the dice out through the unequip box and
    // then sell again; the sale does not continue by itself.
    if (cUtil::getEquipRondelItemInDeckListCheckAll(uid)) {
        DeckUnEqiupItemPopup* box = DeckUnEqiupItemPopup::node();
        if (box && box->initPopup(uid, false)) cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, kUnequipBoxTag, true);
        return;
    }
    // The two bits are independent, so a treasure dice on event sale gives 6 and gets its own
    // warning text.
    const int flags = (cDiceItemLayer::IsTreasureDice(uid) ? 2 : 0) | (row->isEventSale == 1 ? 4 : 0);
    DiceResellCheckPrice(uid, flags);
}

// Example: enchantNum 3 with level values 100, 200 and 300 and an upgrade rate of 50 gives 300; a
// sellPrice of 1000 at a rate of 80 adds 800, so the price is 1100. With enchantNum 0 only the
// sell price part remains.
float cDiceLayer::DiceResellPrice(int itemId, int enchantNum) {
    RondelItemManager* items = itemTables();
    cInventory* inv = inventory();
    const _ITEM_INFO* row = inv ? inv->GetItemInfo(itemId) : nullptr;
    if (!items || !row) return -1.0f;
    int64_t sum = 0;
    for (int level = 0; level < enchantNum; ++level) {
        const int value = items->GetDiceEnchantResellPrice(itemId, level);
        // One missing level voids the whole price, since a partial sum would offer too little. The
        // same -1 is returned when the tables or the record are missing.
        if (value == -1) return -1.0f;
        sum += value;
    }
    // Kept as the price is shown: the enchant part in single precision, the sum in double,
    // stored in single precision (prices above 2^24 lose units).
    const float upgrade = static_cast<float>(sum) * (static_cast<float>(items->GetDiceResellPriceRateUpgrade(itemId)) / 100.0f);
    // The divisor is a double here and a float above. Making the two alike could change the last
    // digits of the shown price.
    const double base = static_cast<double>(row->sellPrice) * (static_cast<double>(items->GetDiceResellPriceRate(itemId)) / 100.0);
    return static_cast<float>(static_cast<double>(upgrade) + base);
}

bool cDiceLayer::DiceResellCheckPrice(int64_t uid, int flags) {
    cInventory* inv = inventory();
    cRondelItem* dice = inv ? inv->GetItem(uid) : nullptr;
    if (!dice) return false;
    const int itemId = dice->GetHaveItem()->ItemInfoUID;
    const float price = DiceResellPrice(itemId, dice->GetHaveItem()->EnchantNum);
    // Negative means no valid price; a price of 0 still opens the box.
    if (price < 0.0f) return false;
    // Both bits must be tested first, otherwise flags 6 would stop at the treasure text. So 6
    // gives s10474, 2 gives s10427, 4 gives s10473 and 0 gives s3612.
    const char* key = (flags & 6) == 6 ? "s10474" : (flags & 2) ? "s10427" : (flags & 4) ? "s10473" : "s3612";
    std::string body;
    const std::string name = nameOf(inv->GetItemInfo(itemId));
    // The format "si" takes the name and then a whole number; the cast drops any fraction, so
    // 1100.9 is shown as 1100.
    SafeFormat::format(body, text(key).c_str(), "si", name.c_str(), static_cast<int>(price));
    cMessageBox* box = cMessageBox::ShowZqStringMessageBoxNotAddChild(1, body.c_str(), text("s3611").c_str(),
                                                                      CCZqUILayer::CommandCallback(this, &cDiceLayer::OnCommandResell));
    if (!box) return false;
    box->SetBtnText("s3613", "s3614");
    // The answer arrives later as a bare command name, so the dice on offer has to be remembered
    // here for OnCommandResell.
    m_resaleUID = uid;
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, kResaleBoxTag, true);
    return true;
}

void cDiceLayer::OnCommandResell(engine::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    // The box closes on either answer, before anything can return early.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kResaleBoxTag);
    if (!name || std::strcmp(name, "<btn>yesBtn") != 0) return;
    cNet* net = cNet::sharedClass();
    USERINFO* user = me();
    if (!net || !user) return;
    if (m_selectItemId == -1) {
        // The equipped dice goes: the player changes to the default dice first.
        cRondelItem* fallback = ownedDice(kDefaultDice);
        cInventory* inv = inventory();
        const _ITEM_INFO* row = inv ? inv->GetItemInfo(kDefaultDice) : nullptr;
        // Without an owned default dice there is nothing to change to, so neither request is sent.
        if (!fallback || !row) return;
        net->SendCS_EQUIP_RONDEL_ITEM(user->UNum, row->itemType, fallback->GetHaveItem()->OwnedItemUID);
        net->SendCS_ASK_RESELL_DICE(user->stCharInfo.EquipDiceOwnedItemUID);
    } else {
        net->SendCS_ASK_RESELL_DICE(m_resaleUID);
    }
}

// True means there is nothing to compare: without a selection when the equipped dice is at its
// maximum, with one only when both are. Equipped 9 of 9 against selected 4 of 9 gives false, so
// the comparison is allowed.
bool cDiceLayer::CheckDiceMaxCondition() const {
    cInventory* inv = inventory();
    cRondelItem* equipped = ownedDice(GetEquipDiceUID());
    if (!inv || !me() || !equipped) return false;
    const bool equippedMax = equipped->GetHaveItem()->EnchantNum >= equipped->GetHaveItem()->MaxEnchantNum;
    if (m_selectItemId == -1) return equippedMax;
    if (!equippedMax) return false;
    if (!inv->GetItemInfo(m_selectItemId)) return true;
    cRondelItem* selected = ownedDice(m_selectItemId);
    // A selected dice that isn't owned gives false, so it can be compared even when the equipped
    // one is at its maximum.
    return selected && selected->GetHaveItem()->EnchantNum >= selected->GetHaveItem()->MaxEnchantNum;
}

void cDiceLayer::ToggleMaxComparison() {
    if (CheckDiceMaxCondition()) {
        cUtil::ShowGuideNotice(text("v58_1321").c_str(), true, true);
        return;
    }
    m_maxComparison = !m_maxComparison;
    // No effect is asked for, so the gauges and the button are redrawn in place without a slide.
    UpdateDiceInfo(false, false);
}
