// The lucky-item answers. Each body is read whole first, every count checked against the bytes
// left; a body that cannot be read whole changes nothing. The account model is updated
// whichever scene is shown; the tabs are redrawn only while this scene is the current one.
#include <cstring>
#include <vector>

#include "wire/MessageRoutes.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqPopupEx.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/Card/cCharacterCardEquipLayer.h"
#include "screens/Card/cCharacterCardScene.h"
#include "screens/Common/cAutoSelectPopup.h"
#include "screens/Common/cCurrencyDirectNoticePopup.h"
#include "screens/Lobby/LobbyMessageReader.h"
#include "screens/Lobby/cLobbyScene.h"
#include "LuckyItemRecords.h"
#include "cLuckyItemCompositeLayer.h"
#include "cLuckyItemCompositeRecomposeRewardPop.h"
#include "cLuckyItemEnchantLayer.h"
#include "cLuckyItemEquipLayer.h"
#include "cLuckyItemInfoScene.h"
#include "cLuckyItemInvenScene.h"
#include "cLuckyItemSellPopup.h"
#include "cLuckyMileageSystem.h"
#include "screens/Shop/cGotchaPopup.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/CNewSignManager.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"

namespace {

using Reader = LobbyMessageReader;
using Handler = void (cLuckyItemInvenScene::*)(char*, int);

// A result with this code closes the composite popup. It is also non-zero, so onResult goes on to
// end the composite tab's wait as well.
constexpr int kMixSkillRefused = 1019;  // RC_ERROR_MIX_SKILL
constexpr int kCurrencyPrize = 2;       // skillKind of a row that is a currency prize
// onActionSkillItem shows no result while this scene is current; the inventory is updated all the
// same.
constexpr int kMatchScene = SCENE_INGAME;
// Main tab compared in two places with opposite effect: refreshAfterGain acts only on this tab,
// onMileageBonus redraws the shop on any other.
constexpr int kPieceShopTab = 3;
constexpr int kItemShopTag = 156;
constexpr int kRewardTypeEvent = 2;
constexpr int kEventEnchantLuckyItems = 85;
constexpr int kEventRetrySubAbility = 103;
constexpr int kRecomposeRewardOrder = 49;
constexpr int kEventRewardOrder = 51;

// The number in each row is the size of the fixed part that the handler reads before any list: 52
// for the composite is two 8-byte UIDs and a 36-byte record, and 46 for the multi enchant is a
// record, 8 bytes and a 2-byte count. A handler that reads more fixed fields needs its number
// raised. Rows have to stay in id order, or the assertion below stops the build.
constexpr netroute::Route<Handler> kRoutes[] = {
    {netid::SC_RESULT, 4, &cLuckyItemInvenScene::onResult},
    {netid::CSC_BUY_SKILL_BOX, 12, &cLuckyItemInvenScene::onBuySkillBox},
    {netid::SC_SELL_SKILL_ITEM, 12, &cLuckyItemInvenScene::onSellSkillItem},
    {netid::SC_EQUIP_SKILL_SLOT, 12, &cLuckyItemInvenScene::onEquipSkillSlot},
    {netid::SC_RONDEL_ITEM_SKILLINVEN_MAXCOUNT, 4, &cLuckyItemInvenScene::onInventorySize},
    {netid::SC_MIX_SKILL_ITEM, 52, &cLuckyItemInvenScene::onComposite},
    {netid::SC_LUCKY_MILEAGE_BONUS, 1, &cLuckyItemInvenScene::onMileageBonus},
    {netid::SC_LUCKY_MILEAGE_LIST, 4, &cLuckyItemInvenScene::onMileageList},
    {netid::CSC_GET_ACTION_SKILL_ITEM, 12, &cLuckyItemInvenScene::onActionSkillItem},
    {netid::CSC_ENCHANT_SKILL_ITEM_MULTI, 46, &cLuckyItemInvenScene::onMultiEnchant},
    {netid::SC_BUFF_BY_ITEM, 12, &cLuckyItemInvenScene::onRewardNotice},
};
static_assert(netroute::Sorted(kRoutes), "routes sorted by id");

bool scriptLayerUp() { return g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer(); }

cPopUpManager* popups() { return cPopUpManager::sharedClass(); }

cInventory* inventory() { return cGlobal::sharedClass()->getInventory(); }

cPlayer* lobbyPlayer() { return cGlobal::sharedClass()->GetMyPlayerInfoInLobby(); }

// Writes a log line and nothing else. Handlers call it before they have changed the account model.
void refused(int id, int length) { engine::log("lucky-item scene: answer %d of %d bytes cannot be read whole", id, length); }

// n records of 36 bytes, after the count was checked against what is left.
bool takeItems(Reader& r, int32_t n, std::vector<OWNED_SKILL_INFO>& out) {
    // The check comes before the resize, so a count the body cannot hold does not lead to an
    // allocation. With 72 bytes left a count of 2 fits and 3 is turned down.
    if (!r.fits(n, sizeof(OWNED_SKILL_INFO))) return false;
    out.resize(static_cast<size_t>(n));
    for (OWNED_SKILL_INFO& item : out) item = r.take<OWNED_SKILL_INFO>();
    return r.ok();
}

// A currency prize is not an item: the direct-currency flag is set and the current scene keeps
// the amount for its added-currency notice.
void addCurrencyPrize(const _SKILL_UID_INFO* row) {
    // The row is read without a null check, so callers must have found it first. onBuySkillBox
    // later reads this flag to decide whether to open the currency notice.
    cCurrencyDirectNoticePopup::setIsDirectCurrency(true);
    if (cSceneBase* now = cSceneManager::sharedClass()->getCurScene())
        now->InsertDirectCurrencyData(row->resellCurrencyType, row->resellPrice);
}

// The records whose lucky-item row exists, in order; items are added to the inventory (marked
// new) and, with prizes, a currency prize adds its currency instead of an item.
std::vector<OWNED_SKILL_INFO> collect(std::vector<OWNED_SKILL_INFO>& records, bool prizes) {
    std::vector<OWNED_SKILL_INFO> collected;
    cInventory* inv = inventory();
    // Without an inventory or its skill manager the result is empty, which the callers treat as
    // nothing to show.
    SkillManager* skills = inv ? inv->getSkillManager() : nullptr;
    if (!skills) return collected;
    for (OWNED_SKILL_INFO& record : records) {
        const _SKILL_UID_INFO* row = skills->GetSkillUIDInfo(record.SkillUID);
        if (!row) continue;
        // The record is listed before its kind is looked at, so currency prizes count towards the
        // size that picks the single or the multi result. Of ten records with one unknown row and
        // two currency prizes, nine are returned and seven are offered to the inventory.
        collected.push_back(record);
        if (row->skillKind == kCurrencyPrize) {
            // onActionSkillItem passes false: its currency rows appear in the result, but no
            // amount is handed to the scene here.
            if (prizes) addCurrencyPrize(row);
        } else if (cSkillItem* item = inv->AddSkillItem(&record)) {
            // The new marks are set only when the inventory returned an item; OnEndScene takes the
            // shared sign back.
            item->setIsNew(true);
            CNewSignManager::sharedClass()->setNewLuckyItem(true);
        }
    }
    return collected;
}

}  // namespace

void cLuckyItemInvenScene::OnReceive(int id, char* body, int length) {
    // Admit picks the row for the id, and the handler runs only when it returns one. An answer
    // without a route ends here with no change.
    if (const auto* route = netroute::Admit(kRoutes, "lucky-item scene", id, body, length)) (this->*route->handler)(body, length);
}

// Both reactions depend on the code having been read. Code 0 does nothing, 1019 closes the popup
// and ends the wait, and another non-zero code just ends the wait. The isWaitingForCount test
// keeps an unrelated refusal from ending a wait that was not begun.
void cLuckyItemInvenScene::onResult(char* body, int length) {
    Reader r(body, length);
    const int32_t code = r.take<int32_t>();
    if (r.ok() && code == kMixSkillRefused) popups()->removeInstantPopupByTag(kCompositePopupTag);
    // A refused answer ends the composite tab's wait for its event count.
    if (r.ok() && code != 0)
        if (cLuckyItemCompositeLayer* composite = getLuckyItemCompositeLayer())
            if (composite->isWaitingForCount()) composite->EndReCompositeWait();
}

// Shared last step of onBuySkillBox and onActionSkillItem, run after the inventory has changed so
// that the lobby's new signs are drawn from the updated model. It works on the current scene,
// which need not be this one.
void cLuckyItemInvenScene::refreshAfterGain() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (scenes->getCurSceneID() == SCENE_LOBBY)
        if (auto* lobby = dynamic_cast<cLobbyScene*>(scenes->getCurScene())) lobby->UpdateNewUI();
    // The piece shop ends its purchase when it is the topmost scene popup.
    cSceneBase* now = scenes->getCurScene();
    cItemShopTabPopup* shop = cItemShopTabPopup::getCurrentScenePopup();
    if (now && shop && now->getTopScenePopupTag() == kItemShopTag && shop->getTabInfo().first == kPieceShopTab)
        shop->PieceItemBuyEnd(false);
}

// After three 4-byte fields come the records: three items make 12 + 3 * 36 = 120 bytes. The first
// field is read just to move the reader on to the store id.
void cLuckyItemInvenScene::onBuySkillBox(char* body, int length) {
    Reader r(body, length);
    r.take<int32_t>();
    const int32_t storeId = r.take<int32_t>();
    const int32_t n = r.take<int32_t>();
    std::vector<OWNED_SKILL_INFO> records;
    if (!r.ok() || !takeItems(r, n, records)) return refused(netid::CSC_BUY_SKILL_BOX, length);
    cInventory* inv = inventory();
    SkillManager* skills = inv ? inv->getSkillManager() : nullptr;
    const _SKILL_STORE_INFO* store = skills ? skills->GetSkillStoreInfo(storeId) : nullptr;
    // An unknown store ends the handling before collect runs, so no item is added in that case.
    if (!store) return;
    const int probability = store->probabilityIndex;
    const std::vector<OWNED_SKILL_INFO> collected = collect(records, true);
    // While a script runs, just the display is left out; collect has already updated the inventory
    // above.
    if (!scriptLayerUp()) {
        // An index of 0 or more marks a store whose result is shown as a gacha. A negative one
        // shows no item result, and opens the currency notice if a currency prize came with it.
        if (probability >= 0) {
            // One record goes to the single result and several go to the list version. An empty
            // collection opens neither.
            if (collected.size() == 1) ShowGachaResult(storeId, collected.front());
            else if (collected.size() > 1) ShowGachaResult(storeId, collected, false);
        } else if (cCurrencyDirectNoticePopup::getIsDirectCurrency()) {
            // Asked of the current scene, since that is where addCurrencyPrize left the amount.
            if (cSceneBase* now = cSceneManager::sharedClass()->getCurScene()) now->ShowDirectCurrencyPopup(1, 0.0f);
        }
    }
    refreshAfterGain();
}

// The UIDs are all read before the first item is deleted, so a short body removes nothing. The
// body is 12 bytes plus 8 per item, or 36 bytes for three items.
void cLuckyItemInvenScene::onSellSkillItem(char* body, int length) {
    Reader r(body, length);
    const int64_t money = r.take<int64_t>();
    const int32_t n = r.take<int32_t>();
    if (!r.ok() || !r.fits(n, 8)) return refused(netid::SC_SELL_SKILL_ITEM, length);
    std::vector<int64_t> sold(static_cast<size_t>(n));
    for (int64_t& uid : sold) uid = r.take<int64_t>();
    if (!r.ok()) return refused(netid::SC_SELL_SKILL_ITEM, length);
    // The items are deleted before the list is redrawn and the sell popup completed, so both work
    // from the reduced inventory.
    if (cInventory* inv = inventory())
        for (int64_t uid : sold) inv->DelSkillItem(uid);
    if (n >= 1) {
        UpdateSkillItemList();
        if (auto* sell = dynamic_cast<cLuckyItemSellPopup*>(popups()->getInstantPopupByTag(kSellPopupTag))) sell->CompleteResell(money);
    }
    // Outside the count test, so an open auto-select popup is reset even when the answer lists no
    // items.
    if (auto* autoSelect = dynamic_cast<cAutoSelectPopup*>(popups()->getInstantPopupByTag(kAutoSelectPopupTag))) {
        autoSelect->resetAllButtonUI();
        autoSelect->SetSelectedCountPerClass();
    }
}

// Stores the new content of one slot in the player record, then updates whichever scene shows it.
// The slot is range checked because it indexes skillSlotinfo directly. A uid of 0 or less empties
// the slot.
void cLuckyItemInvenScene::onEquipSkillSlot(char* body, int length) {
    Reader r(body, length);
    const int32_t slot = r.take<int32_t>();
    const int64_t uid = r.take<int64_t>();
    if (!r.ok() || slot < 0 || slot >= cLuckyItemEquipLayer::kSlots) return refused(netid::SC_EQUIP_SKILL_SLOT, length);
    cPlayer* player = lobbyPlayer();
    cInventory* inv = inventory();
    if (!player || !player->GetUserInfo()) return;
    // The slot record is copied out of the packed player record, changed and written back.
    OWNED_SKILL_INFO record = player->GetUserInfo()->skillSlotinfo[slot];
    // Kept because the slot is overwritten below, and the widget of the item that was there still
    // has to lose its cover and selection.
    const int64_t before = record.ownedSkillUID;
    // A uid that is not in the inventory gives null and is stored like an emptied slot, so the
    // record does not point at an item the account lacks.
    cSkillItem* item = uid > 0 && inv ? inv->GetSkillItem(uid) : nullptr;
    if (item) {
        const OWNED_SKILL_INFO* owned = item->GetSkillItem();
        record.ownedSkillUID = owned->ownedSkillUID;
        record.SkillUID = owned->SkillUID;
        record.enchantNum = owned->enchantNum;
        record.subType = owned->subType;
        record.subValue = owned->subValue;
    } else {
        // The form of an empty slot: -1 as the UID and zeros in the other four fields.
        record.ownedSkillUID = -1;
        record.SkillUID = 0;
        record.enchantNum = 0;
        record.subType = 0;
        record.subValue = 0;
    }
    // Written back before the calls below, which draw from the player record and would otherwise
    // show the previous item.
    player->GetUserInfo()->skillSlotinfo[slot] = record;
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (isCurrent()) {
        // Emptying a slot brings no balloon. The call comes before the equip layer is checked, as
        // the balloon hangs on the scene and not on that layer.
        if (uid > 0) CheckEquipSlotToolTip(slot);
        cLuckyItemEquipLayer* equip = getLuckyItemEquipLayer();
        if (!equip) return;
        // Null when the slot was empty before or its item is not in the list; then there is no
        // cover to take off.
        if (cLuckyItemInfoScene* old = equip->GetScrollItemInfoByUID(before)) {
            old->UpdateEquipCover();
            old->SetSelect(false);
        }
        equip->UpdateEquipSkillItem();
        equip->UpdateSkillItemState();
        // The effect needs the equipped card, its data row and the new item's row, and a null in
        // the card lookups skips it quietly.
        if (uid > 0 && item && inv) {
            RondelItemManager* items = inv->getRondelItemManager();
            SkillManager* skills = inv->getSkillManager();
            cRondelItem* card = inv->GetItem(cUtil::getEquipCardOwnedItemUID(player));
            const stRONDEL_ITEM* cardRecord = card ? card->GetHaveItem() : nullptr;
            const _ITEM_INFO* cardRow = cardRecord && items ? items->GetItemInfo(cardRecord->ItemInfoUID) : nullptr;
            cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
            const _SKILL_UID_INFO* row = skills ? skills->GetSkillUIDInfo(item->GetSkillItem()->SkillUID) : nullptr;
            // Both tests must pass: the card's character belongs to a private group at its grade,
            // and the lookup for this item gives a UID of at least 1. The order matters, since
            // cardRow is checked before it is read.
            if (cardRow && lucky->isPrivateGroupCharacter(cardRow->characterType, cardRecord->gradeType) &&
                lucky->getActiveExchangedPrivateSetSkillUID(cardRecord->ItemInfoUID, cardRecord->gradeType, row) >= 1)
                equip->PlayPrivateSetLuckyItemEffect(slot);
        }
    } else if (scenes->getCurSceneID() == SCENE_INVENTORY) {
        // The card scene shows the equipped card's face, so its private-set state is worked out
        // again from the changed slots.
        if (cCharacterCardScene* cards = cCharacterCardScene::getCurrent())
            if (cCharacterCardEquipLayer* equip = cards->getCardEquipLayer()) {
                equip->UpdateEquipCard();
                if (cCardInfoScene* face = equip->getMainEquipCardInfoScene()) face->SetActivePrivateSetCharacter(player->GetUserInfo());
            }
    }
}

// A size below 1 is ignored, so the stored maximum stays positive. The old value is read before
// the write because the notice shows both; equal values bring no notice.
void cLuckyItemInvenScene::onInventorySize(char* body, int length) {
    Reader r(body, length);
    const int32_t size = r.take<int32_t>();
    cPlayer* player = lobbyPlayer();
    if (!r.ok() || size < 1 || !player || !player->GetUserInfo()) return;
    const int old = player->GetUserInfo()->MaxSkillInventory;
    player->GetUserInfo()->MaxSkillInventory = size;
    // The redraw is skipped while the gacha popup covers the list. The notice on the next line
    // does not depend on the scene or on that popup.
    if (isCurrent() && !popups()->getInstantPopupByTag(kGachaPopupTag)) UpdateSkillItemList();
    ShowMaxSkillInventoryConfirmPopup(old, size);
}

// Reads both used items and the result before it touches the inventory, then deletes the two, adds
// the result and lets the composite tab show it. Without an inventory it stops before the tab is
// told.
void cLuckyItemInvenScene::onComposite(char* body, int length) {
    Reader r(body, length);
    const int64_t mainUID = r.take<int64_t>();
    const int64_t subUID = r.take<int64_t>();
    OWNED_SKILL_INFO result = r.take<OWNED_SKILL_INFO>();
    if (!r.ok()) return refused(netid::SC_MIX_SKILL_ITEM, length);
    cInventory* inv = inventory();
    if (!inv) return;
    inv->DelSkillItem(mainUID);
    inv->DelSkillItem(subUID);
    SkillManager* skills = inv->getSkillManager();
    const _SKILL_UID_INFO* row = skills ? skills->GetSkillUIDInfo(result.SkillUID) : nullptr;
    // A currency result is not stored as an item; its amount goes to the current scene, as for a
    // prize from a box.
    if (row && row->skillKind == kCurrencyPrize) addCurrencyPrize(row);
    else inv->AddSkillItem(&result);
    // The layer gets the raw body and the id to read for itself, so the layout it expects must
    // match the fields read above. It is called last, when the inventory already holds the
    // outcome.
    if (cSceneManager::sharedClass()->getCurScene() == this)
        if (cLuckyItemCompositeLayer* composite = getLuckyItemCompositeLayer())
            composite->OnReceive(body, netid::SC_MIX_SKILL_ITEM, length);
}

// The bonus is stored before any view is asked to check it, so the gacha popup, this scene, the
// lobby and the shop all see the new value.
void cLuckyItemInvenScene::onMileageBonus(char* body, int length) {
    Reader r(body, length);
    const uint8_t bonus = r.take<uint8_t>();
    if (!r.ok()) return;
    cLuckyMileageSystem::sharedClass()->setCurrentBonus(bonus);
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (isCurrent()) {
        if (auto* gacha = dynamic_cast<cGotchaPopup*>(popups()->getInstantPopupByTag(kGachaPopupTag))) gacha->CheckLuckyMileageBonus();
        CheckLuckyMileageBonus();
    } else if (scenes->getCurSceneID() == SCENE_LOBBY) {
        if (auto* lobby = dynamic_cast<cLobbyScene*>(scenes->getCurScene())) lobby->CheckLuckyMileageBonus();
    }
    if (cSceneBase* now = scenes->getCurScene())
        if (auto* shop = dynamic_cast<cItemShopTabPopup*>(now->getChildByTag(kItemShopTag))) {
            const auto [mainTab, subTab] = shop->getTabInfo();
            // Updates the shop with the tabs it is already on, so the player's place is kept. The
            // piece tab is left alone.
            if (mainTab != kPieceShopTab) shop->UpdateTab(mainTab, subTab);
        }
}

// The answer replaces the whole list. The entries are read into a local vector first, so a short
// body leaves the old list standing, while a valid count of 0 empties it.
void cLuckyItemInvenScene::onMileageList(char* body, int length) {
    Reader r(body, length);
    const int32_t n = r.take<int32_t>();
    if (!r.ok() || !r.fits(n, sizeof(LUCKYMILEAGE_INFO))) return refused(netid::SC_LUCKY_MILEAGE_LIST, length);
    std::vector<LUCKYMILEAGE_INFO> entries(static_cast<size_t>(n));
    for (LUCKYMILEAGE_INFO& entry : entries) entry = r.take<LUCKYMILEAGE_INFO>();
    if (!r.ok()) return refused(netid::SC_LUCKY_MILEAGE_LIST, length);
    cLuckyMileageSystem* mileage = cLuckyMileageSystem::sharedClass();
    mileage->ClearLuckyMileageInfo();
    for (const LUCKYMILEAGE_INFO& entry : entries) mileage->AddLuckyMileageInfo(entry);
}

// Has the same layout as the box purchase, with an action in front that decides how the gain is
// shown. The inventory is updated before that choice, so an action without a display still
// delivers its items.
void cLuckyItemInvenScene::onActionSkillItem(char* body, int length) {
    Reader r(body, length);
    const int32_t action = r.take<int32_t>();
    const int32_t storeId = r.take<int32_t>();
    const int32_t n = r.take<int32_t>();
    std::vector<OWNED_SKILL_INFO> records;
    if (!r.ok() || !takeItems(r, n, records)) return refused(netid::CSC_GET_ACTION_SKILL_ITEM, length);
    cInventory* inv = inventory();
    SkillManager* skills = inv ? inv->getSkillManager() : nullptr;
    const _SKILL_STORE_INFO* store = skills ? skills->GetSkillStoreInfo(storeId) : nullptr;
    // An empty list or an unknown store ends here, without the refresh at the end.
    if (n < 1 || !store) return;
    const int probability = store->probabilityIndex;
    // Passing false lists currency rows without setting the direct-currency flag or handing over
    // an amount.
    const std::vector<OWNED_SKILL_INFO> collected = collect(records, false);
    const bool shown = !scriptLayerUp() && cSceneManager::sharedClass()->getCurSceneID() != kMatchScene;
    auto showResult = [&] {
        if (collected.size() == 1) ShowGachaResult(storeId, collected.front());
        else if (collected.size() > 1) ShowGachaResult(storeId, collected, false);
    };
    if (shown && !collected.empty()) {
        // An action of 0 or less closes the gift box and shows the result. Action 1 shows it with
        // the box left open if the store has a probability index; with a negative index it closes
        // the box and shows the mail view. Action 2 shows nothing, but still closes the box when
        // the index is negative.
        if (action <= 0) {
            closeGiftBox();
            showResult();
        } else if (action == 1 && probability >= 0) {
            showResult();
        } else if (probability < 0) {
            closeGiftBox();
            // The mail view takes a single item, so it gets the first record; the check for an
            // empty collection above makes front() valid.
            if (action == 1) showReceiveSkillItemFromMail(collected.front());
        }
    }
    refreshAfterGain();
}

// There is no early return on a short body, unlike in the other handlers, because the indicator at
// the end must be switched off in every case.
void cLuckyItemInvenScene::onMultiEnchant(char* body, int length) {
    Reader r(body, length);
    // This record is not used; reading it moves the reader past its 36 bytes to the reward.
    r.take<OWNED_SKILL_INFO>();
    const int64_t failReward = r.take<int64_t>();
    const uint16_t n = r.take<uint16_t>();
    std::vector<stOwnedSkillUID_Sub> results;
    const bool whole = r.ok() && r.fits(n, sizeof(stOwnedSkillUID_Sub));
    if (whole) {
        results.resize(n);
        for (stOwnedSkillUID_Sub& one : results) one = r.take<stOwnedSkillUID_Sub>();
    }
    if (whole && r.ok() && isCurrent())
        if (cLuckyItemEnchantLayer* enchant = getLuckyItemEnchantLayer()) {
            // The results are appended to what the layer already holds and do not replace it. The
            // effect starts last, once the results and the fail reward are in place.
            std::vector<stOwnedSkillUID_Sub>& list = enchant->getMultiEnhanceResults();
            list.insert(list.end(), results.begin(), results.end());
            enchant->setFailReward(failReward);
            enchant->EffectLuckyItemMultiEnhance();
        }
    if (!whole || !r.ok()) refused(netid::CSC_ENCHANT_SKILL_ITEM_MULTI, length);
    // Runs for good and short bodies alike and in whichever scene is current, so the player is not
    // left behind the indicator.
    cSceneManager::sharedClass()->BuildIndicator(false);
}

// Reacts to two kinds of event reward and ignores other types and kinds. Neither popup depends on
// this scene being current; both go to the popup manager under an order number.
void cLuckyItemInvenScene::onRewardNotice(char* body, int length) {
    Reader r(body, length);
    r.take<int32_t>();
    const int32_t rewardType = r.take<int32_t>();
    const int32_t eventKind = r.take<int32_t>();
    if (!r.ok() || rewardType != kRewardTypeEvent) return;
    if (eventKind == kEventEnchantLuckyItems) {
        CCZqPopupEx* popup = CCZqPopupEx::simplePopup(kUiFile, "lucky_item_reward_pop", true);
        if (!popup) return;
        popup->setCommandTarget(this, &cLuckyItemInvenScene::OnCommandEventRewardPop);
        // The order is how OnCommandEventRewardPop finds this popup again to close it.
        popups()->insertOrderPopup(popup, kEventRewardOrder, -1, false, true);
    } else if (eventKind == kEventRetrySubAbility) {
        cLuckyItemCompositeRecomposeRewardPop* popup = cLuckyItemCompositeRecomposeRewardPop::node();
        if (!popup) return;
        popup->setType(1, 0);
        popups()->insertOrderPopup(popup, kRecomposeRewardOrder, -1, false, true);
    }
}
