/*
 * Offers the ticket for one channel seed and carries out the player's choice. InitSeedTicket loads
 * the layout, looks the seed up in kTickets and stores the item ids, then SetPopupInfo fills the
 * texts and SetDefaultButton the prices, icons and buttons. OnCommand later handles the buttons
 * and passes purchases to buyTicket. The free-ticket buff is read again at each of these steps,
 * because it can end while the popup is open.
 */
#include "cSeedTicketPopup.h"

#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "LeagueUi.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/Mission/cBuffSystemManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"

namespace {
constexpr int kGoldEvent = 7;

// One seed's ticket items, texts and icons. A gold id of 0 means the seed has no gold ticket, and
// a null title leaves the layout's own texts in place.
struct TicketRow {
    int seed;
    int ticket;
    int gold;
    int buffEffect;  // 0: none
    const char* title;
    const char* info1;
    const char* info2;
    const char* icon;
    const char* buffIcon;
};
constexpr TicketRow kTickets[] = {
    {1, 70005, 0, 2, "s1686", "s1940", "s1941", "icon_ticket1", "icon_ticket1_buff"},
    {2, 70006, 0, 3, "s1685", "s1938", "s1939", "icon_ticket2", "icon_ticket2_buff"},
    {4, 71000, 0, 0, "sc1076", "sc1078", "s1939", "icon_ticket_VIP", "icon_ticket_VIP"},
    {5, 71001, 0, 0, "sc1077", "sc1079", "s1939", "icon_ticket4_VVIP", "icon_ticket4_VVIP"},
    {6, 70025, 70026, 4, nullptr, nullptr, nullptr, "icon_ticket3", "icon_ticket3_buff"},
};

// Returns null for a seed without a row, such as 3, so callers test the result before using it.
const TicketRow* ticketOf(int seed) {
    for (const TicketRow& row : kTickets)
        if (row.seed == seed) return &row;
    return nullptr;
}

void setScene(CCZqPopupEx* popup, const char* name, const char* scene) {
    if (auto* sprite = dynamic_cast<CCZqSprite*>(popup->getControl(name))) sprite->setSceneWithName(scene, true);
}

std::string currencyIconOf(int currency) { return currency == 5 ? "icon_Gold" : currency == 2 ? "icon_Money" : "icon_zam"; }

void messageBox(const std::string& text) {
    cMessageBox* box = cMessageBox::ShowZqStringMessageBoxNotAddChild(6, ZqString(text.c_str()), ZqString(""));
    if (box) cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, -1, true);
}
}  // namespace

cSeedTicketPopup* cSeedTicketPopup::node() {
    auto* popup = new cSeedTicketPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cSeedTicketPopup::init() {
    if (!CCZqPopupEx::init()) return false;
    preventTouchOutside(true);
    return true;
}

// A seed without a buff effect (4 and 5) or without a row can never count as free.
bool cSeedTicketPopup::freeBuffActive() const {
    const TicketRow* row = ticketOf(m_seedType);
    return row && row->buffEffect != 0 && cBuffSystemManager::sharedClass()->isBuffActiveByEffect(row->buffEffect);
}

// The event's value[2] is a percentage taken off the sell price: 1000 with a value of 30 gives
// 1000 - 1000 * 30 / 100 = 700. The event state is checked first, so the lookup that follows works
// on its result.
double cSeedTicketPopup::goldPrice(const _ITEM_INFO& item) {
    double price = item.sellPrice;
    cDataFileManager* data = cDataFileManager::sharedClass();
    data->checkChampionLeagueEvent();
    if (const stChampionLeagueEventValue* event = data->getActiveChampionEvent(kGoldEvent))
        price -= price * event->value[2] / 100;
    return price;
}

// False means only that the layout could not be loaded. An unknown seed or a ticket without item
// data still returns true, with the sale badge, free button and gold button hidden and the later
// setup steps skipped.
bool cSeedTicketPopup::InitSeedTicket(int seed, bool flag) {
    if (!initWithMultiSceneOfFile("spr/lobby_pop.zqspr", "come_pop", true, kPopupOpenActionType_Default)) return false;
    m_seedType = seed;
    m_flag = flag;
    setCommandTarget(this, &cSeedTicketPopup::OnCommand);
    for (const char* name : {"<scene>champion_sale", "<btn>freeBtn", "<btn>okBtnGold"}) leagueui::show(this, name, false);
    const TicketRow* row = ticketOf(seed);
    if (!row) return true;
    m_ticketItemId = row->ticket;
    m_goldTicketItemId = row->gold;
    // Seed 6 is the one with a gold ticket: its gold button takes the place of the later button,
    // which SetDefaultButton brings back when entry is free.
    if (seed == 6) {
        leagueui::show(this, "<btn>laterBtn", false);
        leagueui::show(this, "<btn>okBtnGold", true);
    }
    cGlobal* g = cGlobal::sharedClass();
    const _ITEM_INFO* item = g->GetItemInfo(m_ticketItemId);
    if (!item) return true;
    g->setSelectItemInfoUID(item->itemInfoUID);
    const bool buff = freeBuffActive();
    SetPopupInfo(buff);
    SetDefaultButton(buff);
    return true;
}

void cSeedTicketPopup::SetPopupInfo(bool freeBuff) {
    const TicketRow* row = ticketOf(m_seedType);
    // The champion league's texts name its league row; no league is chosen here, so the layout's
    // own texts stay.
    if (!row || !row->title) return;
    leagueui::setLabel(this, "<text>popTitle", leagueui::text(row->title));
    leagueui::setLabel(this, "<text>popInfor_1", leagueui::text(freeBuff ? "v59_1401" : row->info1));
    leagueui::setLabel(this, "<text>popInfor_2", leagueui::text(freeBuff ? "v59_1402" : row->info2));
}

// Needs m_seedType and the item ids already set, and returns without changes if the row or the
// ticket's item data is missing.
void cSeedTicketPopup::SetDefaultButton(bool freeBuff) {
    cGlobal* g = cGlobal::sharedClass();
    const TicketRow* row = ticketOf(m_seedType);
    const _ITEM_INFO* item = g->GetItemInfo(m_ticketItemId);
    if (!row || !item) return;
    leagueui::setLabel(this, "<text>popBtnText", cUtil::NumToMoney(static_cast<int64_t>(item->sellPrice)).c_str());
    const _ITEM_INFO* gold = m_goldTicketItemId ? g->GetItemInfo(m_goldTicketItemId) : nullptr;
    if (gold) {
        const double price = goldPrice(*gold);
        // goldPrice has just run the event check, so the badge and the price follow the same
        // event. Free entry hides the badge even while the event runs.
        leagueui::show(this, "<scene>champion_sale",
                           !freeBuff && cDataFileManager::sharedClass()->getActiveChampionEvent(kGoldEvent) != nullptr);
        leagueui::setLabel(this, "<_text>popBtnTextGold", cUtil::NumToMoney(static_cast<int64_t>(price)).c_str());
        setScene(this, "<_scene>icon_Gold", currencyIconOf(gold->currencyType).c_str());
    }
    if (cSceneManager::sharedClass()->getCurSceneID() == SCENE_ROOM) leagueui::setLabel(this, "<text>popBtnText2", leagueui::text("s1981"));
    setScene(this, "<scene>icon", freeBuff ? row->buffIcon : row->icon);
    // Seeds 1 and 2 show the money icon, 4 and 5 the zam icon; seed 6 takes the icon of its item's
    // currency.
    const char* money = m_seedType < 4 ? "icon_Money" : m_seedType <= 5 ? "icon_zam" : nullptr;
    setScene(this, "<_scene>icon_", money ? money : currencyIconOf(item->currencyType).c_str());
    // Free entry replaces both buy buttons with the free one.
    if (freeBuff) {
        leagueui::show(this, "<btn>freeBtn", true);
        leagueui::show(this, "<btn>okBtnGold", false);
        leagueui::show(this, "<btn>okBtn", false);
        if (m_seedType == 6) leagueui::show(this, "<btn>laterBtn", true);
    }
}

void cSeedTicketPopup::closeUnlessChampion() {
    if (cSceneManager::sharedClass()->getCurSceneID() != SCENE_CHAMPION_LEAGUE) closePopup(nullptr);
}

// Handles the plain, gold and free purchases. The order matters: the limit of seed 6 is tested
// before the price, so a player at the limit gets the message and not the shop.
void cSeedTicketPopup::buyTicket(bool gold) {
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    const _ITEM_INFO* item = g->GetItemInfo(gold ? m_goldTicketItemId : m_ticketItemId);
    if (!me || !item) return;
    g->setSelectItemInfoUID(item->itemInfoUID);
    if (m_seedType == 6 && !g->CheckBuyChampionTicket(item->itemType)) {
        messageBox(cUtil::GetStringForResultCode(item->itemType == 47 ? 1147 : 1148).c_str());
        closeUnlessChampion();
        return;
    }
    const int currency = item->currencyType;
    double price = item->sellPrice;
    if (gold && currency == 5) price = goldPrice(*item);
    // Only currencies 2 and 5 are compared with the player's balance. An item in another currency
    // counts as not affordable and leads to the shop unless the free buff runs.
    const bool purchasable = currency == 2 || currency == 5;
    const bool affordable = purchasable && static_cast<double>(me->GetHaveCurrency(static_cast<CURRENCY_TYPE>(currency))) >= price;
    if (!freeBuffActive() && !affordable) {
        cSceneManager::sharedClass()->BuildGotoShop(currency, false);
        closeUnlessChampion();
        return;
    }
    cNet::sharedClass()->SendCS_BUY_RONDEL_ITEM(item->CONSISTENCY_KEY, me->GetUserInfo()->UNum, item->itemInfoUID, 1, false, false, 0, false);
    // The popup stays open after the request only for a plain or free purchase of seed 4, 5 or 6
    // when it carries the channel tag; a gold purchase closes it.
    const bool stays = !gold && getTag() == kChannelTag && (m_seedType == 4 || m_seedType == 5 || m_seedType == 6);
    if (!stays) closePopup(nullptr);
}

void cSeedTicketPopup::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    // Refreshes the buff state before freeBuffActive is asked below, so a buff that has run out is
    // not taken as running.
    buffs->CheckBuffState();
    if (!cGlobal::sharedClass()->GetMyPlayerInfoInLobby()) return;
    if (leagueui::isCommand(name, "<btn>closeBtn") || leagueui::isCommand(name, "<btn>laterBtn")) {
        // With a cancel target set, the popup is taken down first and the target then decides what
        // follows; closePopup is not called on this path.
        if (m_cancel) {
            destroyUI();
            m_cancel();
        } else {
            closePopup(nullptr);
        }
        return;
    }
    const bool free = leagueui::isCommand(name, "<btn>freeBtn");
    if (free && !freeBuffActive()) {
        // The free entry ended while the popup was open.
        messageBox(leagueui::text("v64_1180"));
        buffs->SendExpireBuffList(buffs->getReserveExpireList());
        closePopup(nullptr);
        return;
    }
    // The free and the plain button share one purchase path, and buyTicket skips the balance test
    // while the buff runs. An item id of 0 makes the button do nothing.
    if ((free || leagueui::isCommand(name, "<btn>okBtn")) && m_ticketItemId) buyTicket(false);
    else if (leagueui::isCommand(name, "<btn>okBtnGold") && m_goldTicketItemId) buyTicket(true);
}
