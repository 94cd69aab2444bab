/*
 * Runs the match item panel of the room: three tickable instant items, the gold card, the angel
 * card, and the deck and dual mode buttons. UpdateBuyItem is the main refresh. It picks the price
 * row for the seed type and dual mode, copies the item ids into m_itemIds, then draws prices,
 * ready state and gold card and re-checks the ticks. The ticks live in m_checks, while the chosen
 * item ids sit in cGlobal and so outlast the panel. Every tick passes through CheckMoney, which
 * charges it against the gold left after the other ticks.
 */
#include "cRoomItemScene.h"

#include <cmath>
#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqResizablePopupEx.h"
#include "screens/Deck/MainDeckSelectPopup.h"
#include "RoomUi.h"
#include "cMagicItemPopup.h"
#include "cRoomScene.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/ShopTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/GlobalTags.h"
#include "model/PopupOrders.h"
#include "model/Mission/cBuffSystemManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

using roomui::enable;
using uilayout::setLabel;
using roomui::show;

namespace {

constexpr int kButtonSound = 7;
// Serves both as the selected seed type that turns on champion prices and event discounts and as
// the seed key of the champion price row.
constexpr int kSeedChampion = 6;
// The gold alert stays at full size for 3 s, then folds flat in 0.075 s. The tag marks that action
// so InitItemCheck can tell an alert still running from a finished one.
constexpr float kGoldAlertHold = 3.0f;
constexpr float kGoldAlertFold = 0.075f;
constexpr int kGoldAlertFoldTag = 52;
// Values of RandomGoldCardID that get their own text and icon in showGoldCard. Zero means no card
// is held.
constexpr int kGoldCardEscapeIsland = 7;
constexpr int kGoldCardShield = 16;
constexpr int kGoldCardVip = 20;

cPlayer* ownPlayer() {
    return cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
}
USERINFO* ownRecord() {
    cPlayer* me = ownPlayer();
    return me ? me->GetUserInfo() : nullptr;
}
RondelItemManager* itemTables() {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    return inventory ? inventory->getRondelItemManager() : nullptr;
}
bool isLeagueOrRoom(int scene) {
    return scene == SCENE_ROOM || scene == SCENE_CHAMPION_LEAGUE || scene == SCENE_JACKPOT_LEAGUE;
}

// a - b without wrapping.
int64_t minus(int64_t a, int64_t b) {
    // The result saturates. Overflow with a positive b can only run below the range, so it gives
    // INT64_MIN, and with a negative b it gives INT64_MAX. A wrapped result could make a huge cost
    // look affordable in CheckMoney.
    int64_t r;
    if (__builtin_sub_overflow(a, b, &r)) return b > 0 ? INT64_MIN : INT64_MAX;
    return r;
}
int64_t plus(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT64_MAX : INT64_MIN;
    return r;
}

}  // namespace

// Only gold has a reservation. Other currencies, or a room with no panel, report 0. With positive
// prices the result is zero or negative, ready to be added to a balance.
long long cRoomScene::getReservedCurrency(int kind) {
    cRoomItemScene* panel = getRoomItemScene();
    return kind == CURRENCY_GOLD && panel ? panel->getReservedCoinCost() : 0;
}

// Two-step creation: a panel whose build fails is deleted directly because it has not been
// autoreleased yet. A successful one is autoreleased, so the caller must add it to a parent or
// retain it.
cRoomItemScene* cRoomItemScene::node() {
    auto* panel = new cRoomItemScene;
    if (!panel->build()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

// Clears the room's pointer only if it still points at this panel. A newer panel may already be
// registered there, and its pointer must survive the old one's destruction.
cRoomItemScene::~cRoomItemScene() {
    auto* room = dynamic_cast<cRoomScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_ROOM));
    if (room && room->getRoomItemScene() == this) room->setRoomItemScene(nullptr);
}

// The alert layer is attached before UpdateBuyItem because that refresh shows and hides controls
// inside m_alert. The deck editor's return state is handled last and only when the room is the
// current scene.
bool cRoomItemScene::build() {
    if (!initWithMultiSceneOfFile(kFile, "match_item")) return false;
    setCommandTarget(this, &cRoomItemScene::OnCommand);
    CCZqUILayerEx* alert = CCZqUILayerEx::simpleUI(kFile, "alert");
    if (alert) {
        engine::Node* content = getUINode() ? getUINode() : this;
        content->addChild(alert);
        setAlert(alert);
    }
    UpdateBuyItem();
    VisibleDualConvert(cGlobal::sharedClass()->getDualMode());
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (scenes->getCurSceneID() != SCENE_ROOM) return true;
    auto* room = dynamic_cast<cRoomScene*>(scenes->getCurScene());
    if (!room) return true;
    const int returnType = room->getDeckEditReturnType();
    if (returnType != 1 && returnType != 2) return true;
    m_mainSlot = room->getDualDeckMainSlot();
    // The return type is consumed here, so a later rebuild of the panel does not restore the slot
    // or reopen the popup again. Types 1 and 2 both restore the main slot, but only 1 reopens the
    // dual popup.
    room->setDeckEditReturnType(0);
    if (returnType == 1) {
        // Back from the editor the dual deck popup opened: reopen it on the next frame.
        engine::Sequence* next = engine::Sequence::create(
            engine::DelayTime::create(0.0f),
            engine::CallFuncN::create(this, &cRoomItemScene::reopenDualPopup), nullptr);
        if (next)
            runAction(next);
        else
            DualControlViewPopup();
    }
    return true;
}

void cRoomItemScene::reopenDualPopup(engine::Node*) {
    DualControlViewPopup();
}

// ---- lookups ----

int cRoomItemScene::lookupSeedType() {
    cGlobal* g = cGlobal::sharedClass();
    if (g->getSelectSeedType() == kSeedChampion) return kSeedChampion;
    const ROOMINFO* room = g->getRoomInfo();
    return room ? room->seedType : 0;
}

const INSTANT_PRICE_INFO* cRoomItemScene::currentPriceRow() {
    RondelItemManager* items = itemTables();
    if (!items) return nullptr;
    return items->GetInstantPriceInGame(lookupSeedType(), cGlobal::sharedClass()->getDualMode() ? 1 : 0);
}

// Returns null for an id of zero or less, an unknown item, or a price that is not finite or does
// not fit 64 bits. Callers treat all of these as "no such item", so an id reset to 0 simply
// switches its slot off.
const _ITEM_INFO* cRoomItemScene::pricedItem(int itemId) {
    RondelItemManager* items = itemTables();
    const _ITEM_INFO* item = items && itemId > 0 ? items->GetItemInfo(itemId) : nullptr;
    if (!item) return nullptr;
    const double price = item->sellPrice;
    // 2^63 is the first value out of range; the price is truncated toward zero when used.
    if (!std::isfinite(price) || price >= 9223372036854775808.0 || price <= -9223372036854775809.0) {
        engine::log("room items: item %d has an unusable price, taken as missing", itemId);
        return nullptr;
    }
    return item;
}

// Expects an item that came through pricedItem, since converting an out-of-range double to an
// integer is undefined in C++. The fraction is dropped: 99.9 becomes 99. Null gives 0.
int64_t cRoomItemScene::wholePrice(const _ITEM_INFO* item) {
    return item ? static_cast<int64_t>(item->sellPrice) : 0;
}

const char* cRoomItemScene::currencyIconScene(int currencyType) {
    switch (currencyType) {
        case 1:
            return "icon_zam";
        case 2:
            return "icon_coin";
        case 3:
        case 5:
            return "icon_Money";
        case 4:
            return "icon_social";
        case 10:
            return "icon_Dust";
        default:
            return nullptr;
    }
}

// A currency type with no icon scene leaves the control as it was.
void cRoomItemScene::setCurrencyIcon(CCZqUILayer* layer, const char* control, int currencyType) {
    const char* scene = currencyIconScene(currencyType);
    if (!layer || !scene) return;
    if (CCZqSprite* icon = layer->getControlAsCCZqSprite(control)) icon->setSceneWithName(scene, false);
}

cRoomItemScene* cRoomItemScene::currentPanel() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (scenes->getCurSceneID() != SCENE_ROOM) return nullptr;
    auto* room = dynamic_cast<cRoomScene*>(scenes->getCurScene());
    return room ? room->getRoomItemScene() : nullptr;
}

// Maps an item slot to the buff effect that makes it free. The effects are not in slot order:
// slots 0, 1 and 2 use 6, 8 and 7. Another index gives -1, which freeByBuff reads as not free.
int cRoomItemScene::freeBuffOf(int index) {
    static const int kFreeBuff[kInstantItems] = {6, 8, 7};
    return index >= 0 && index < kInstantItems ? kFreeBuff[index] : -1;
}

bool cRoomItemScene::freeByBuff(int index) const {
    const int effect = freeBuffOf(index);
    return effect >= 0 && cBuffSystemManager::sharedClass()->isBuffActiveByEffect(effect);
}

const _ITEM_INFO* cRoomItemScene::instantItem(int index) const {
    return index >= 0 && index < kInstantItems ? pricedItem(m_itemIds[index]) : nullptr;
}

// Only a selected champion seed can bring a discount; slots 0 to 2 look up events 4 to 6, after
// the event state has been refreshed. value[2] is a percentage: a price of 999 with 25 gives 999 -
// 249.75 = 749.25, truncated to 749. The range is checked again after the discount, and a result
// that does not fit becomes 0.
int64_t cRoomItemScene::getInstantItemDiscountMoney(int index, double price) {
    double result = price;
    if (cGlobal::sharedClass()->getSelectSeedType() == kSeedChampion && index >= 0 && index < kInstantItems) {
        cDataFileManager* data = cDataFileManager::sharedClass();
        data->checkChampionLeagueEvent();
        if (const stChampionLeagueEventValue* event = data->getActiveChampionEvent(4 + index))
            result = price - price * (static_cast<double>(event->value[2]) / 100.0);
    }
    if (!std::isfinite(result) || result >= 9223372036854775808.0 || result <= -9223372036854775809.0)
        return 0;
    return static_cast<int64_t>(result);
}

int64_t cRoomItemScene::discountedPrice(int index) const {
    const _ITEM_INFO* item = instantItem(index);
    return item ? getInstantItemDiscountMoney(index, item->sellPrice) : 0;
}

// The choices are stored in cGlobal as item ids, with -1 for nothing chosen. An unknown slot also
// reads as -1, so callers skip it.
int cRoomItemScene::choice(int index) const {
    cGlobal* g = cGlobal::sharedClass();
    switch (index) {
        case 0:
            return g->getUseODDItem();
        case 1:
            return g->getUseWithDrawBooster();
        case 2:
            return g->getUseDiceBooster();
        default:
            return -1;
    }
}

void cRoomItemScene::setChoice(int index, int value) {
    cGlobal* g = cGlobal::sharedClass();
    switch (index) {
        case 0:
            g->setUseODDItem(value);
            break;
        case 1:
            g->setUseWithDrawBooster(value);
            break;
        case 2:
            g->setUseDiceBooster(value);
            break;
        default:
            break;
    }
}

// ---- instant items ----

void cRoomItemScene::UpdateBuyItem() {
    RondelItemManager* items = itemTables();
    if (!items) return;
    for (int& id : m_itemIds) id = 0;
    cGlobal* g = cGlobal::sharedClass();
    const int dual = g->getDualMode() ? 1 : 0;
    const ROOMINFO* room = g->getRoomInfo();
    const INSTANT_PRICE_INFO* row = items->GetInstantPriceInGame(room ? room->seedType : 0, dual);
    if (!row) return;
    m_itemIds[0] = row->OddEvenUID;
    m_itemIds[1] = row->WithdrawUID;
    m_itemIds[2] = row->DoubleUID;
    setLabel(this, "<text>info", uitext::text("s1866"));
    // The champion row replaces the ids taken from the room's row, and the info text changes only
    // while at least one champion event is active. This has to come before the stored choices are
    // rewritten, so that they take the final ids.
    if (g->getSelectSeedType() == kSeedChampion) {
        row = items->GetInstantPriceInGame(kSeedChampion, dual);
        if (!row) return;
        m_itemIds[0] = row->OddEvenUID;
        m_itemIds[1] = row->WithdrawUID;
        m_itemIds[2] = row->DoubleUID;
        if (cDataFileManager::sharedClass()->getActiveChampionEventCount() > 0)
            setLabel(this, "<text>info", uitext::text("s5345"));
    }
    // A stored choice follows the channel's item.
    for (int i = 0; i < kInstantItems; ++i)
        if (choice(i) != -1) setChoice(i, m_itemIds[i]);
    // Slots without a usable item keep their old label and icon. A buff replaces the price with
    // the free text, otherwise the label shows the price after the champion discount.
    for (int i = 0; i < kInstantItems; ++i) {
        const _ITEM_INFO* item = instantItem(i);
        if (!item) continue;
        const std::string n = std::to_string(i + 1);
        setLabel(
            this, ("<_text>itemcost" + n).c_str(),
            freeByBuff(i) ? uitext::text("v59_1400") : std::string(cUtil::NumToMoney(discountedPrice(i)).c_str()));
        setCurrencyIcon(this, ("<scene>icon" + n).c_str(), item->currencyType);
    }
    // Match state 2 is the ready state, which locks the panel's buttons.
    cPlayer* me = ownPlayer();
    SetReady(me && me->GetMatchState()[cPlayer::kMatchRoomState] == 2);
    UpdateGoldCard();
    InitItemCheck();
}

// Restores the ticks from the stored choices in slot order, so earlier slots have first claim on
// the gold. With 500 gold and prices 300, 300 and 100, the first is ticked, the second fails
// because 200 is left, and the third still fits. A choice that no longer fits is erased from
// cGlobal through SetCheck and raises the gold alert.
void cRoomItemScene::InitItemCheck() {
    // An alert still folding comes from this same refresh (the panel re-checks several times in
    // one rebuild); only a finished one is cleared.
    engine::Node* lack = m_alert ? m_alert->getControl("<scene>goldlack") : nullptr;
    if (!lack || !lack->isVisible() || !lack->getActionByTag(kGoldAlertFoldTag)) SetUnCheckMessage(false);
    // Each stored choice is checked against the ones restored before it, never against itself.
    for (bool& checked : m_checks) checked = false;
    for (int i = 0; i < kInstantItems; ++i) {
        const int stored = choice(i);
        if (stored == -1 || CheckMoney(i)) {
            SetCheck(i, false);
            if (stored != -1) SetUnCheckMessage(true);
        } else {
            SetCheck(i, true);
        }
    }
    // Each SetCheck above opened a tooltip for its slot. This removes the last one, so a refresh
    // leaves none on screen.
    ShowToolTip(0, false);
}

// Sets the tick, its mark and the stored choice together. Turning a tick on expects the slot to be
// unticked, because GetCheckCost would otherwise already contain its price and CheckMoney would
// charge it twice. If the gold is too short, the request becomes an untick and the alert is shown.
void cRoomItemScene::SetCheck(int index, bool on) {
    if (index < 0 || index >= kInstantItems) return;
    if (on && CheckMoney(index)) {
        SetUnCheckMessage(true);
        on = false;
    }
    m_checks[index] = on;
    ShowToolTip(index, true);
    setChoice(index, on ? m_itemIds[index] : -1);
    show(this, ("<scene>check" + std::to_string(index + 1)).c_str(), on);
    // Comes after m_checks is updated, since getReservedCoinCost computes the reserved gold from
    // those flags.
    if (cSceneBase* scene = cSceneManager::sharedClass()->getCurScene()) scene->updateCurrencyUI(0, false);
}

// Returns true when the gold is NOT enough. The ticked items are subtracted first, and an exact
// match is enough: 1000 gold with 300 ticked leaves 700, which still pays for a card of 700. A
// missing player or item, an item free by buff, or an unknown index returns false, meaning nothing
// is lacking.
bool cRoomItemScene::CheckMoney(int index) {
    cPlayer* me = ownPlayer();
    if (!me) return false;
    if (index == kGoldCardIndex) {
        const _ITEM_INFO* card = pricedItem(m_itemIds[3]);
        if (!card) return false;
        return minus(me->GetHaveCurrency(CURRENCY_GOLD), GetCheckCost()) < wholePrice(card);
    }
    if (index < 0 || index >= kInstantItems) return false;
    if (!instantItem(index) || freeByBuff(index)) return false;
    return minus(me->GetUserInfo()->Gold, GetCheckCost()) < discountedPrice(index);
}

int64_t cRoomItemScene::GetCheckCost() {
    int64_t cost = 0;
    for (int i = 0; i < kInstantItems; ++i)
        if (m_checks[i] && instantItem(i)) cost = plus(cost, discountedPrice(i));
    return cost;
}

// Sums downwards, so the result is the change to the balance and not a cost: ticked items of 300
// and 200 give -500. Items covered by a free buff reserve nothing.
int64_t cRoomItemScene::getReservedCoinCost() {
    int64_t cost = 0;
    for (int i = 0; i < kInstantItems; ++i)
        if (m_checks[i] && instantItem(i) && !freeByBuff(i)) cost = minus(cost, discountedPrice(i));
    return cost;
}

// Stopping the old actions restarts the hold time when the alert is raised again during its fold.
// The scale must go back to 1 because a finished fold leaves the node visible but flattened to
// zero height.
void cRoomItemScene::SetUnCheckMessage(bool show) {
    engine::Node* lack = m_alert ? m_alert->getControl("<scene>goldlack") : nullptr;
    if (!lack) return;
    lack->stopAllActions();
    lack->setVisible(show);
    if (!show) return;
    lack->setScale(1.0f);
    engine::Sequence* fold =
        engine::Sequence::create(engine::DelayTime::create(kGoldAlertHold),
                                 engine::ScaleTo::create(kGoldAlertFold, 1.0f, 0.0f), nullptr);
    if (!fold) return;
    fold->setTag(kGoldAlertFoldTag);
    lack->runAction(fold);
}

// Being ready locks item, deck and change buttons and removes the gold alert, with its running
// fold, in favour of the ready alerts.
void cRoomItemScene::SetReady(bool ready) {
    show(m_alert, "<scene>itemalert", ready);
    show(m_alert, "<scene>itemalert2", ready);
    if (ready && m_alert)
        if (engine::Node* lack = m_alert->getControl("<scene>goldlack")) {
            lack->stopAllActions();
            lack->setVisible(false);
        }
    for (const char* name : {"<btn>item1", "<btn>item2", "<btn>item3", "<btn>item4", "<btn>item5",
                             "<btn>idchange", "<btn>change"})
        enable(this, name, !ready);
    USERINFO* me = ownRecord();
    // Must follow the loop above, which enables item5 again when the player is not ready. A player
    // who already holds the angel card cannot buy another.
    if (me && me->RandomGoldCardID == kGoldCardAngel) enable(this, "<btn>item5", false);
    if (CCZqUILayer* view = currentDeckView()) {
        enable(view, "<btn>openSingleDeckList", !ready);
        enable(view, "<btn>openDualDeckList", !ready);
    }
}

// ---- gold card and angel card ----

void cRoomItemScene::UpdateGoldCard() {
    USERINFO* me = ownRecord();
    const INSTANT_PRICE_INFO* row = currentPriceRow();
    if (!me || !cGlobal::sharedClass()->getInventory() || !itemTables() || !row) return;
    const int32_t held = me->RandomGoldCardID;
    m_itemIds[3] = held != 0 ? row->RebuyRandomChanceCardNo : row->RandomChanceCardNo;
    const _ITEM_INFO* card = pricedItem(m_itemIds[3]);
    if (!card) return;
    updateMagicItemButton();
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    showGoldCard(held, room ? room->mapKind : 0);
    setCurrencyIcon(this, "<scene>icon4", card->currencyType);
    enable(this, "<btn>item5", held != kGoldCardAngel);
    InitItemCheck();
}

// An unknown kind, or an escape island card whose map has no text, keeps the previous label. An
// unknown kind still gets the default icon, while an empty icon name leaves the old icon in place.
// mapKind matters only for the escape island card.
void cRoomItemScene::showGoldCard(int kind, int mapKind) {
    cGlobal* g = cGlobal::sharedClass();
    std::string text;
    bool setTextNow = true;
    std::string icon = "ChanceCard_0";
    switch (kind) {
        case 0:
            text = uitext::text("s1868");
            break;
        case kGoldCardEscapeIsland: {
            text = g->getMapEscapeIslandCardString(mapKind);
            setTextNow = !text.empty();
            icon = g->getEscapeIslandCardSceneName(mapKind);
            break;
        }
        case kGoldCardShield:
            text = uitext::text("s1892");
            icon = "ChanceCard_2";
            break;
        case kGoldCardAngel:
            text = uitext::text("s1893");
            icon = "ChanceCard_3";
            break;
        case kGoldCardVip:
            text = uitext::text("s1894");
            icon = "ChanceCard_4";
            break;
        default:
            setTextNow = false;
            break;
    }
    if (setTextNow) setLabel(this, "<text>card", text);
    if (icon.empty()) return;
    if (CCZqLayer* layer = getControlAsCCZqLayer("<layer>chancecard"))
        cUtil::AddItemIcon(layer, icon.c_str(), -1, false);
}

// Draws the angel button in its paid state first, then overlays a free state, so leftovers of an
// expired buff disappear. The unlimited free buff takes precedence over the counted one. With 3
// uses remaining the counted buff shows price 0 and puts 3 in place of ##COUNT##.
void cRoomItemScene::updateMagicItemButton() {
    const INSTANT_PRICE_INFO* row = currentPriceRow();
    if (const _ITEM_INFO* card = pricedItem(m_itemIds[3]))
        setLabel(this, "<_text>itemcost4", cUtil::NumToMoney(wholePrice(card)).c_str());
    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    if (const _ITEM_INFO* angel = row ? pricedItem(row->AngelChanceCardNo) : nullptr) {
        show(this, "<btn>item5", true);
        show(this, "<btn>item5_free", false);
        show(this, "<_text>itemcost5", true);
        setLabel(this, "<_text>itemcost5", cUtil::NumToMoney(wholePrice(angel)).c_str());
        show(this, "<scene>icon_buff_angel", false);
        show(this, "<scene>free_count", false);
        const BUFF_SYSTEM_INFO* counted = buffs->GetBuffInfoByEffectType(kBuffFreeAngelCount);
        if (buffs->isBuffActiveByEffect(kBuffFreeAngel)) {
            show(this, "<scene>icon_buff_angel", true);
            setLabel(this, "<_text>itemcost5", "0");
        } else if (counted && counted->RemainCount > 0) {
            show(this, "<scene>icon_buff_angel", true);
            show(this, "<scene>free_count", true);
            setLabel(this, "<_text>free_count",
                    roomui::replaced("v59_1375", "##COUNT##", std::to_string(counted->RemainCount)));
            setLabel(this, "<_text>itemcost5", "0");
        }
    }
    static const char* const kBuffIcons[kInstantItems] = {
        "<scene>icon_buff_sopping", "<scene>icon_buff_bonus", "<scene>icon_buff_dice_double"};
    for (int i = 0; i < kInstantItems; ++i) show(this, kBuffIcons[i], freeByBuff(i));
}

// Says whether the angel card is free now. If a buff looks active, the buff state is refreshed and
// both buffs are looked up again, so the answer does not rest on an expired one. refreshed becomes
// true only when the card seemed free before that and is not free after it, telling the caller to
// redraw the button.
bool cRoomItemScene::angelCardIsFree(bool& refreshed) {
    refreshed = false;
    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    const BUFF_SYSTEM_INFO* counted = buffs->GetBuffInfoByEffectType(kBuffFreeAngelCount);
    const bool freeCount = counted && counted->RemainCount > 0;
    if (!buffs->isBuffActiveByEffect(kBuffFreeAngel) && !freeCount) return false;
    buffs->CheckBuffState();
    if (buffs->isBuffActiveByEffect(kBuffFreeAngel)) return true;
    counted = buffs->GetBuffInfoByEffectType(kBuffFreeAngelCount);
    if (counted && counted->RemainCount != 0) return true;
    refreshed = true;  // the free buffs have just run out
    return false;
}

// If the free buff has just run out, the button is redrawn and the purchase goes on as a paid one,
// so the coin check applies. Too few coins lead to the shop and nothing is sent.
void cRoomItemScene::buyAngelCard() {
    USERINFO* me = ownRecord();
    if (!me) return;
    bool refreshed = false;
    const bool free = angelCardIsFree(refreshed);
    if (refreshed) updateMagicItemButton();
    const INSTANT_PRICE_INFO* row = currentPriceRow();
    if (!row) return;
    if (!free) {
        const _ITEM_INFO* angel = pricedItem(row->AngelChanceCardNo);
        if (!angel) return;
        // Coins held, free and paid together (the result popup counts only the free ones).
        if (ownPlayer()->GetHaveCurrency(CURRENCY_COIN) < wholePrice(angel)) {
            cSceneManager::sharedClass()->BuildGotoShop(2, false);
            return;
        }
    }
    cGlobal::sharedClass()->setIsAngelCardResult(true);
    cNet::sharedClass()->SendCS_BUY_INSTANCE_ITEM(me->UNum, row->AngelChanceCardNo, 1);
}

// Opens the result popup when a gold card is already held and the buy popup otherwise. Both use
// the same instant popup tag. Outside the room and the two league scenes nothing opens.
void cRoomItemScene::openGoldCardPopup() {
    USERINFO* me = ownRecord();
    if (!me) return;
    const int scene = cSceneManager::sharedClass()->getCurSceneID();
    if (!isLeagueOrRoom(scene)) return;
    CCZqPopupEx* popup = nullptr;
    if (me->RandomGoldCardID != 0) {
        cMagicItemResultPopup* result = cMagicItemResultPopup::node();
        const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
        if (!result || !result->InitMagicItemResultPopup(false, room ? room->mapKind : 0)) return;
        popup = result;
    } else {
        cMagicItemPopup* buy = cMagicItemPopup::node();
        if (!buy) return;
        buy->InitMagicItemPopup();
        popup = buy;
    }
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cMagicItemPopup,
                                                               true);
}

void cRoomItemScene::OnCommandConvertWait(engine::Node*, void*) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    cPopUpManager::sharedClass()->instantPopupCloseByTag(tagROOM_DUAL_CONVERT_TIMER, true);
}

// Any button closes the box, but only the yes button sends the purchase. A null name counts as an
// empty command and so as a refusal.
void cRoomItemScene::closeMessageBox(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (!cSceneManager::sharedClass()->getCurScene()) return;
    cPopUpManager::sharedClass()->instantPopupCloseByTag(tagPOPMGR_instant_cMessageBox_BUY_ANGLECARD, true);
    const char* command = name ? static_cast<const char*>(name) : "";
    if (std::strcmp(command, "<btn>yesBtn") != 0) return;
    USERINFO* me = ownRecord();
    const INSTANT_PRICE_INFO* row = currentPriceRow();
    if (!me || !row) return;
    cGlobal::sharedClass()->setIsAngelCardResult(true);
    cNet::sharedClass()->SendCS_BUY_INSTANCE_ITEM(me->UNum, row->AngelChanceCardNo, 1);
}

// Taps are dropped, without even a sound, while a script holds the touches or the room has an
// ordered popup open. The three item buttons toggle their tick and return; the rest are matched by
// name, with the free variants of item4 and item5 acting like the normal ones.
void cRoomItemScene::OnCommand(engine::Node*, void* name) {
    if (roomui::scriptHoldsTouches()) return;
    if (cPopUpManager::sharedClass()->getSceneOrderPopupCount(SCENE_ROOM) > 0) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const std::string command = name ? static_cast<const char*>(name) : "";
    cGlobal* g = cGlobal::sharedClass();
    cSceneManager* scenes = cSceneManager::sharedClass();
    for (int i = 0; i < kInstantItems; ++i)
        if (command == "<btn>item" + std::to_string(i + 1)) {
            SetCheck(i, !m_checks[i]);
            return;
        }
    if (command == "<btn>item4" || command == "<btn>item4_free") {
        if (CheckMoney(kGoldCardIndex))
            cMessageBox::ShowMessageBox(6, "s2080", nullptr);
        else
            openGoldCardPopup();
    } else if (command == "<btn>item5" || command == "<btn>item5_free") {
        buyAngelCard();
    } else if (command == "<btn>idchange" || command == "<btn>change") {
        // The current scene is recorded as the one to go back to before ChangeScene is called,
        // while getCurSceneID still names it.
        g->setIsRoomMove(true);
        g->AddPrevScene(scenes->getCurSceneID(), 0);
        scenes->ChangeScene(command == "<btn>idchange" ? SCENE_INVENTORY : SCENE_INVENTORYDICE);
    } else if (command == "<_btn>dual_btn") {
        DualControlViewPopup();
    } else if (command == "<btn>ch_chang") {
        changeDualDeckMainSlot();
    } else if (command == "<btn>openSingleDeckList" || command == "<btn>openDualDeckList") {
        MainDeckSelectPopup* popup = MainDeckSelectPopup::node();
        if (popup &&
            popup->initPopup(command == "<btn>openSingleDeckList" ? 0 : 1, kPopupOpenActionType_Default))
            cPopUpManager::sharedClass()->insertOrderPopup(popup, popup_order_main_deck_select_popup, -1,
                                                           false, true);
    }
}

// ---- tooltip ----

void cRoomItemScene::ShowToolTip(int index, bool showIt) {
    removeChildByTag(kToolTipTag, true);
    if (!showIt || index < 0 || index >= kInstantItems) return;
    CCZqResizablePopupEx* tip =
        CCZqResizablePopupEx::simplePopup(kFile, "iteminfo", false, kPopupOpenActionType_VerticalScaleIn);
    if (!tip) return;
    tip->adjustUINodeToPivot(true);
    tip->enableAutoCloseByTouch(true, true);
    if (const _ITEM_INFO* item = instantItem(index))
        tip->resizeWithText(
            uitext::text(roomui::field(item->itemDescIndex, sizeof item->itemDescIndex).c_str()).c_str(), nullptr);
    for (int n = 1; n <= kInstantItems; ++n)
        show(tip, ("<scene>iteminfo_arrow" + std::to_string(n)).c_str(), n == index + 1);
    tip->setTag(kToolTipTag);
    addChild(tip);
}

// Closes the tooltip through its own closePopup, unlike ShowToolTip, which takes it off the panel
// at once. Without an open tooltip nothing happens.
void cRoomItemScene::EndToolTip() {
    if (auto* tip = dynamic_cast<CCZqPopup*>(getChildByTag(kToolTipTag))) tip->closePopup(nullptr);
}
