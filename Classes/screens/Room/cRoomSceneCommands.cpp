// The room's commands, its entry conditions (ticket, clovers, automatic-matching window), the
// start effect, leaving, chat lines and the friend list.
#include <cstdio>
#include <ctime>

#include "model/InGame/GameOverRecords.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqSprite.h"
#include "screens/Chat/cChatUiPopup.h"
#include "screens/League/cSeedTicketPopup.h"
#include "screens/Lobby/cCloverRPDefence.h"
#include "RoomUi.h"
#include "cAutoMatchTimeover.h"
#include "cFriendPlayTicketPopup.h"
#include "cPlayTicketInfoPopup.h"
#include "cRoomFriendListPopup.h"
#include "cRoomItemScene.h"
#include "cRoomScene.h"
#include "cRoomUserSlot.h"
#include "screens/Shop/cShopPopUp.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/LocalizeUtils.h"
#include "model/Mission/cBuffSystemManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace {
constexpr int kAnyScene = -1;  // an order popup shown in whichever scene is current
// Client option whose value is the item id handed to pricedItem. The clover popup's price label
// and its purchase both look the item up through it, so the price shown belongs to the item
// bought.
constexpr int kCloverOption = 74;
constexpr int kCloverCategory = 2;
constexpr int kCurrencyCoin = 2;
constexpr int kCurrencyGold = 5;
// Result code that GetResultCodeKey turns into the message key for an expired card.
constexpr int kExpiredCardCode = 1165;
constexpr int kFuncCloverDefence = 26;
constexpr int kBuffEffectTicket = 2;
constexpr int kEffectZ = 5;

// May be null, so callers test it before reading a field.
ROOMINFO* room() { return cGlobal::sharedClass()->getRoomInfo(); }
// Commands arrive as untyped pointers to zero-ended button names. A null command matches no name,
// so handlers can call this without testing first.
bool is(const void* command, const char* name) { return command && std::string(static_cast<const char*>(command)) == name; }
bool scriptHolds() { return roomui::scriptHoldsTouches(); }
void playClick() { cSoundManager::sharedClass()->PlaySE(static_cast<SE>(7), false); }
// The seed of the room record when there is one, otherwise the seed selected in cGlobal. The deck,
// ticket and start-effect checks all take their seed from here, so they agree with each other.
int seedOfRoom() {
    const ROOMINFO* r = room();
    return r ? r->seedType : cGlobal::sharedClass()->getSelectSeedType();
}
// More than a question: when a patch is due it stops the scene manager's own patch timer and
// schedules the same callback at 0.1 seconds. A caller that gets true must drop its command, so it
// is asked before anything is sent to the server.
bool patchDue() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (!scenes->CheckCirculationPatch(SCENE_ROOM)) return false;
    scenes->UnscheduleCirculationPatchTimer();
    engine::Director::getInstance()->getScheduler()->schedule(
        engine::Callback<float>(scenes, &cSceneManager::CirculationPatchTimer), 0.1f, false);
    return true;
}
}  // namespace

// ---- commands ----

void cRoomScene::OnCommand(engine::Node*, void* command) {
    // The branches below read me() without testing it again, so a missing player record has to end
    // the command here.
    if (!command || scriptHolds() || !me()) return;
    playClick();
    cGlobal* g = cGlobal::sharedClass();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    const ROOMINFO* r = room();
    if (is(command, "<btn>start")) {
        // The patch test stands first: when it is true, CheckDecks is not run and no deck message
        // appears.
        if (patchDue() || !CheckDecks()) return;
        // Starting a friends room takes at least one friend play ticket of the player who presses
        // start. With 0 the popup opens instead, and the request goes out only if
        // callbackGameStart later receives the start command.
        if (isFriendsRoom() && me()->GetUserInfo()->friendPlayTicketCount < 1) {
            if (cFriendPlayTicketPopup* popup = cFriendPlayTicketPopup::node()) {
                popup->InitFriendPlayTicketPopup(eFRIEND_PLAY_TICKET_POPUP_START);
                popup->setCommandTarget(this, &cRoomScene::callbackGameStart);
                popups->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cFriendPlayTicketPopup, true);
            }
            return;
        }
        sendStartGame();
    } else if (is(command, "<btn>ready")) {
        // Ready is refused outside the seed's opening time. This is tested before the patch check,
        // so a closed seed gives its message without touching the patch timer.
        if (!cUtil::IsOnSeedOpenTime(seedOfRoom())) {
            cMessageBox::ShowMessageBox(6, "tr4834", nullptr);
            return;
        }
        if (patchDue() || !CheckDecks()) return;
        // The clover check uses the automatic-matching state of this moment; the same seed can be
        // judged differently once that mode ends.
        if (!g->CheckPlaySPoint(seedOfRoom(), g->getIsAutoMatching())) return;
        // In a friends room the tickets that count are those of the room's owner, not of the
        // player pressing ready. The owner is the seated player whose UNum equals the room's; if
        // nobody seated matches, the ticket check is passed over.
        if (isFriendsRoom() && r) {
            cPlayer* owner = nullptr;
            for (int seat = 0; seat < 4 && !owner; ++seat) {
                cPlayer* p = seatPlayer(seat);
                if (p && p->GetUserInfo()->UNum == r->UNum) owner = p;
            }
            if (owner && owner->GetUserInfo()->friendPlayTicketCount < 1) {
                if (cFriendPlayTicketPopup* popup = cFriendPlayTicketPopup::node()) {
                    popup->InitFriendPlayTicketPopup(eFRIEND_PLAY_TICKET_POPUP_READY);
                    popup->setCommandTarget(this, &cRoomScene::callbackGameReady);
                    popups->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cFriendPlayTicketPopup, true);
                }
                return;
            }
        }
        sendReady();
    } else if (is(command, "<btn>release")) {
        // Takes ready back. A player already at READY_STATE_NONE sends nothing, so repeated
        // presses cause no further messages.
        if (patchDue()) return;
        cPlayer* mine = me();
        if (readyStateOf(mine) != READY_STATE_NONE)
            cNet::sharedClass()->SendCS_READY(mine->GetUserInfo()->UNum, mine->GetPlayerNum(), READY_STATE_NONE);
    } else if (is(command, "<btn>closeBtn")) {
        // Leaving by the close button is the player's own wish, so a reason stored earlier is
        // cleared first; OnOutRoomSelf itself does not touch the reason.
        g->SetSelfkickUserDescription(KICKUSER_NONE);
        OnOutRoomSelf();
    } else if (is(command, "<btn>random")) {
        if (!patchDue()) ShowRandomMatch();
    } else if (is(command, "<btn>play_info")) {
        if (cPlayTicketInfoPopup* popup = cPlayTicketInfoPopup::node())
            popups->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cPlayTicketInfoPopup, true);
    } else if (is(command, "<btn>chat")) {
        popups->removeInstantPopupByTag(tagPOPMGR_instant_cRoomFriendListPopup);
        // A block applies while its end lies strictly after the device time; when the two are
        // equal, chat opens.
        const int64_t blocked = g->getChatBlockTime();
        if (blocked > cGlobal::sharedClass()->getDeviceTime()) {
            const time_t when = static_cast<time_t>(blocked);
            std::tm utc{};
            gmtime_r(&when, &utc);
            char date[32];
            // The broken-down time counts years from 1900 and months from 0, hence the additions:
            // tm_year 124, tm_mon 0 and tm_mday 5 give "2024-1-5". Nothing is padded with zeros,
            // and the day is that of UTC, not of the device's time zone.
            std::snprintf(date, sizeof date, "%d-%d-%d", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
            const std::string text = roomui::replaced("tr2668", "##ChatBlockDate##", date);
            // The date is put in by replacement: the text is never used as a format.
            if (cMessageBox* box = cMessageBox::ShowZqStringMessageBoxNotAddChild(6, ZqString(text.c_str()), ZqString("")))
                popups->instantPopupCurSceneAddChild(box, -1, true);
        } else {
            cChatUiPopup::show(static_cast<int>(getSelectChatTab()));
        }
    } else if (is(command, "<btn>disable_chat")) {
        // Only asks the question. Chat stays refused until callbackEnableChat receives yes.
        if (m_refuseChat)
            if (cMessageBox* box = cMessageBox::ShowMessageBoxForPopupManagerTag(
                    1, "s2236", "s2235", tagPOPMGR_instant_cMessageBox_Chat_Enable_Confirm,
                    cMessageBox::CommandCallback(this, &cRoomScene::callbackEnableChat)))
                box->SetBtnText("s2177", "s2178");
    } else if (is(command, "<btn>chatreject")) {
        // Three changes belong together: the chat button hidden, this button disabled and the flag
        // set, which makes SetChatMsg drop incoming lines. callbackEnableChat undoes the same
        // three, so a change to one place needs the other.
        CCZqUILayer* ui = getRoomUI();
        roomui::show(ui, "<btn>chat", false);
        roomui::enable(ui, "<btn>chatreject", false);
        m_refuseChat = true;
    } else if (is(command, "<btn>okBtn")) {
        // The kick-out popup goes at once; the request to leave follows 0.2 seconds later through
        // delayedOutRoom.
        popups->removeByOrder(popup_order_room_kickout_popup);
        scheduleOnce(&cRoomScene::delayedOutRoom, 0.2f);
    } else if (is(command, "<btn>lobbyExit")) {
        // During a room move only endPopup is called; otherwise both the instant and the ordered
        // popups are cleared.
        if (g->getIsRoomMove()) {
            popups->endPopup();
        } else {
            popups->removeAllInstantPopup();
            popups->removeAllOrderPopup();
        }
    }
}

// Reached straight from the start button or later from the ticket popup, so the player and the
// room are tested again here. The ready time and the leave timer are cleared as soon as the
// request is sent, without waiting for the server's answer.
void cRoomScene::sendStartGame() {
    cPlayer* mine = me();
    const ROOMINFO* r = room();
    if (!mine || !r) return;
    cNet::sharedClass()->SendCS_ASK_STARTGAME(r->RoomNum, mine->GetPlayerNum(), mine->GetUserInfo()->userUID);
    m_readyTime = 0.0f;
    RemoveTimer();
    cUtil::closeEventPopup();
}

// Does nothing for a player who is already ready, so the server gets no second message and the
// timer is left alone. The ready state itself is not changed here, only requested.
void cRoomScene::sendReady() {
    cPlayer* mine = me();
    if (!mine || readyStateOf(mine) == READY_STATE_READY) return;
    cNet::sharedClass()->SendCS_READY(mine->GetUserInfo()->UNum, mine->GetPlayerNum(), READY_STATE_READY);
    m_readyTime = 0.0f;
    RemoveTimer();
}

// With a single deck one condition check decides. In dual mode both main decks are tested one
// after the other and then as a pair; the first failure ends the check, so the player sees the
// explanation for that one only.
bool cRoomScene::CheckDecks() {
    cGlobal* g = cGlobal::sharedClass();
    const int seed = seedOfRoom();
    if (!g->getDualMode()) return cUtil::CheckSeedCondition(seed, false);
    cInventory* inventory = g->getInventory();
    cDeckInfo* first = nullptr;
    cDeckInfo* second = nullptr;
    if (!inventory || !inventory->getMainDualDeckInfo(&first, &second) || !first || !second) {
        cUtil::showNotSettingDualDeckMessage();
        return false;
    }
    cPlayer* mine = me();
    for (cDeckInfo* deck : {first, second}) {
        const int64_t card = deck->GetDeckInfo()->OwnedCardUID;
        // A deck can still name a card that the inventory no longer finds; such a deck is treated
        // like one that was never set up.
        if (!inventory->GetItem(card)) {
            cUtil::showNotSettingDualDeckMessage();
            return false;
        }
        // The account level is tested before the card limit, and both failures share one popup
        // listing the seed's limits. Without the item tables the popup gets a null map.
        if (!cUtil::checkEnterRoomAccount(seed, g->GetMyLevel()) || !cUtil::checkLimitEquipCard(seed, card)) {
            RondelItemManager* tables = g->getRondelItemManager();
            cUtil::ShowSeedConditionPopup(tables ? tables->GetLimitEquipSeedMap(seed) : nullptr, seed);
            return false;
        }
        // Without an own player record the card grade counts as 0.
        if (!cUtil::CheckDeckSeedConditionLuckyItem(seed, mine ? mine->getCardGradeType() : 0, deck)) return false;
        if (cUtil::checkExpiredCard(card, false)) {
            cMessageBox::ShowMessageBox(6, cUtil::GetResultCodeKey(kExpiredCardCode).c_str(), nullptr);
            return false;
        }
    }
    // Two decks that each pass may still not be playable together, so the pair is tested after the
    // loop.
    if (!cUtil::isPossiblePlayMainDualDeck()) {
        cUtil::showNotSettingDualDeckMessage();
        return false;
    }
    return true;
}

// Receives the ticket popup's commands. The start command sends the request; any other one just
// closes the popup, leaving the player in the room.
void cRoomScene::callbackGameStart(engine::Node*, void* command) {
    if (is(command, "<btn>start")) sendStartGame();
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cFriendPlayTicketPopup);
}

// The ready counterpart of callbackGameStart: the popup closes whatever the command, and ready is
// sent only for the ready button.
void cRoomScene::callbackGameReady(engine::Node*, void* command) {
    if (is(command, "<btn>ready")) sendReady();
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cFriendPlayTicketPopup);
}

void cRoomScene::callbackEnableChat(engine::Node*, void* command) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Yes opens chat on the tab last selected and restores what the reject button changed. Any
    // other answer only removes the question, so chat stays refused.
    if (is(command, "<btn>yesBtn")) {
        popups->removeInstantPopupByTag(tagPOPMGR_instant_cRoomFriendListPopup);
        cChatUiPopup::show(static_cast<int>(getSelectChatTab()));
        CCZqUILayer* ui = getRoomUI();
        roomui::show(ui, "<btn>chat", true);
        roomui::enable(ui, "<btn>chatreject", true);
        m_refuseChat = false;
    }
    popups->removeInstantPopupByTag(tagPOPMGR_instant_cMessageBox_Chat_Enable_Confirm);
}

void cRoomScene::callbackGuestChat(engine::Node*, void*) {
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cMessageBox_Guest_Chat_Error);
}

// ---- random fill ----

void cRoomScene::ShowRandomMatch() {
    // Nothing is sent from here; the answer arrives in OnCommandRandomMatch. The button texts are
    // set only if the box could be made.
    if (cMessageBox* box = cMessageBox::ShowMessageBoxForPopupManagerTag(
            1, "s1708", "s1707", tagPOPMGR_instant_cMessageBox_RANDOMQUESTION,
            cMessageBox::CommandCallback(this, &cRoomScene::OnCommandRandomMatch)))
        box->SetBtnText("s1710", "s1709");
}

void cRoomScene::OnCommandRandomMatch(engine::Node*, void* command) {
    // Returning here leaves the question open, because its removal is at the end of the method.
    // The player can answer once the script releases the touches.
    if (scriptHolds()) return;
    playClick();
    if (is(command, "<btn>yesBtn"))
        if (const ROOMINFO* r = room()) cNet::sharedClass()->SendCS_INSERT_AUTO_MATCH_ROOM(r->RoomNum);
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cMessageBox_RANDOMQUESTION);
}

// ---- leaving ----

void cRoomScene::OnOutRoomSelf() {
    // Only asks the server to let the player out; the scene is not changed here. A caller that
    // wants the next scene to show a reason must store it before calling.
    cPlayer* mine = me();
    const ROOMINFO* r = room();
    if (!mine || !r) return;
    cNet* net = cNet::sharedClass();
    // A member who is ready takes that back before asking to leave, so the two messages must keep
    // this order. The master has no such step.
    if (!amMaster() && readyStateOf(mine) == READY_STATE_READY)
        net->SendCS_READY(mine->GetUserInfo()->UNum, mine->GetPlayerNum(), READY_STATE_NONE);
    net->SendCS_ASK_OUTROOM(r->RoomNum, mine->GetUserInfo()->UNum, mine->GetUserInfo()->userUID);
}

void cRoomScene::OnOutRoom() { OnOutRoomSelf(); }

void cRoomScene::delayedOutRoom(float) { OnOutRoom(); }

// Cancel handler of the ticket popup: declining the ticket means leaving the room. Seeds 1 and 2
// store their own reason; for another seed, such as 0, the stored reason stays as it was.
void cRoomScene::OnKickUser() {
    const int seed = seedOfRoom();
    if (seed == 1) cGlobal::sharedClass()->SetSelfkickUserDescription(KICKUSER_TICKET_SEED_MACAU);
    else if (seed == 2) cGlobal::sharedClass()->SetSelfkickUserDescription(KICKUSER_TICKET_SEED_LASVEGAS);
    OnOutRoomSelf();
}

// ---- entry conditions ----

void cRoomScene::GetPlayConditionFlag(bool& ticket, bool& canBuy, bool& clover) {
    cGlobal* g = cGlobal::sharedClass();
    // For the losing-streak computer match all three conditions count as met.
    // CheckTicketAndCloverBuyPopup then queues nothing and removes both purchase popups if they
    // are waiting.
    if (m_skipStartEffect || cPopUpManager::sharedClass()->getChildByOrder(kOrderLosingStreakEvent)) {
        ticket = canBuy = clover = true;
        return;
    }
    const int seed = seedOfRoom();
    // The three answers depend on the automatic-matching flag, so they must be asked for again
    // after that flag changes.
    const bool automatic = g->getIsAutoMatching();
    ticket = g->CheckHaveTicket(seed, automatic);
    canBuy = g->CheckBuyTicket(seed, automatic);
    clover = g->CheckPlaySPoint(seed, automatic);
}

// Queues nothing when the popup cannot be made or its set-up returns false. Cancelling it goes to
// OnKickUser, which leaves the room.
void cRoomScene::queueTicketPopup() {
    cSeedTicketPopup* popup = cSeedTicketPopup::node();
    if (!popup || !popup->InitSeedTicket(seedOfRoom(), false)) return;
    popup->setCancelCommandTarget(this, &cRoomScene::OnKickUser);
    cPopUpManager::sharedClass()->insertOrderPopup(popup, popup_order_seed_ticket, SCENE_ROOM, false, true);
}

void cRoomScene::queueCloverPopup() {
    CCZqPopupEx* popup = CCZqPopupEx::simplePopup(kFile, "clover_pop", true);
    if (!popup) return;
    // The id is 0 when the data files are not loaded, and the lookup may give no item. The popup
    // is then still shown, with a price of 0 and the gold icon.
    const _ITEM_INFO* item = cRoomItemScene::pricedItem(static_cast<int>(gDataFileMan ? gDataFileMan->getClientOption(kCloverOption) : 0));
    // Only the coin currency shows the diamond; everything else falls to gold, so exactly one of
    // the two icons is visible.
    const bool dia = item && item->currencyType == kCurrencyCoin;
    roomui::show(popup, "<_scene>icon_dia", dia);
    roomui::show(popup, "<_scene>icon_gold", !dia);
    char price[32];
    std::snprintf(price, sizeof price, "%d", item ? static_cast<int>(item->sellPrice) : 0);
    uilayout::setLabel(popup, "<text>pricetext", price);
    popup->setIsKeypad_closePopupEnabled(true);
    popup->setCommandTarget(this, &cRoomScene::OnCommandNeedCloverPop);
    cPopUpManager::sharedClass()->insertOrderPopup(popup, popup_order_need_clover_roomscene, SCENE_ROOM, false, true);
}

void cRoomScene::CheckTicketAndCloverBuyPopup(bool ticket, bool canBuy, bool clover) {
    // Tickets and clovers are judged separately. With ticket false, canBuy true and clover false
    // both popups are queued, under orders 7 and 8. A condition that is met again removes its
    // popup, so this can be called after every change. With neither a ticket nor the means to buy
    // one, no ticket popup appears; CheckAutoMatchTimeover deals with that case itself by leaving
    // the room.
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (!ticket && canBuy) queueTicketPopup();
    else popups->removeByOrder(popup_order_seed_ticket);
    if (clover) popups->removeByOrder(popup_order_need_clover_roomscene);
    else queueCloverPopup();
}

void cRoomScene::OnCommandNeedCloverPop(engine::Node*, void* command) {
    cGlobal* g = cGlobal::sharedClass();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    cPlayer* mine = me();
    if (!mine) return;
    if (is(command, "<btn>okBtn")) {
        const _ITEM_INFO* item = cRoomItemScene::pricedItem(static_cast<int>(gDataFileMan ? gDataFileMan->getClientOption(kCloverOption) : 0));
        // Only an item of the clover category may be bought from this popup. If the option leads
        // to nothing or to another kind of item, the player leaves the room instead.
        if (!item || item->category != kCloverCategory) {
            OnOutRoomSelf();
            return;
        }
        const int64_t price = static_cast<int64_t>(item->sellPrice);
        // Stays -1 for a currency other than coin or gold, so a price of 0 or more counts as not
        // affordable and leads to the shop.
        int64_t held = -1;
        if (item->currencyType == kCurrencyCoin) held = mine->GetHaveCurrency(static_cast<CURRENCY_TYPE>(kCurrencyCoin));
        else if (item->currencyType == kCurrencyGold) held = mine->GetHaveGold();
        // Having exactly the price is enough: 100 held against a price of 100 buys, 99 goes to the
        // shop. The popup is removed when the request is sent, not when the purchase is confirmed.
        if (held >= price) {
            cNet::sharedClass()->SendCS_BUY_RONDEL_ITEM(item->itemInfoUID, mine->GetUserInfo()->UNum, item->itemInfoUID, 1,
                                                       false, false, 0, false);
            popups->removeByOrder(popup_order_need_clover_roomscene);
        } else {
            // The room-move flag is set before the shop is built; the lobbyExit command reads the
            // same flag to decide how popups are closed.
            g->setIsRoomMove(true);
            cSceneManager::sharedClass()->BuildGotoShop(item->currencyType, false);
        }
    } else if (is(command, "<btn>closeBtn") || is(command, "<btn>laterBtn")) {
        const int seed = seedOfRoom();
        // Declining has two outcomes. Where the clover defence function is enabled, its use is
        // switched off for this seed and the player stays. Otherwise a player who fails
        // CheckSPoint stores the clover reason and asks to leave, while one who passes stays.
        if (LocalizeUtils::IsEnableFuncID(kFuncCloverDefence)) {
            cCloverRPDefence::setIsCloverRPDefenceUse(seed, false);
        } else if (!g->CheckSPoint(seed, false)) {
            g->SetSelfkickUserDescription(KICKUSER_SP);
            if (const ROOMINFO* r = room())
                cNet::sharedClass()->SendCS_ASK_OUTROOM(r->RoomNum, mine->GetUserInfo()->UNum, mine->GetUserInfo()->userUID);
        }
        popups->removeByOrder(popup_order_need_clover_roomscene);
    }
}

// Runs from the scheduler until the automatic-matching window closes, then moves the room over to
// the normal entry conditions and unschedules itself.
void cRoomScene::CheckAutoMatchTimeover(float) {
    cGlobal* g = cGlobal::sharedClass();
    if (!g->getIsAutoMatching()) {
        unschedule(&cRoomScene::CheckAutoMatchTimeover);
        return;
    }
    // The window is still open while the date is not 0. This is the one way out that keeps the
    // check scheduled.
    if (g->GetCurrentAutoMatchDate() != 0) return;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (!popups->getChildByOrder(kOrderAutoMatchTimeover)) {
        // These popups were queued under the automatic-matching conditions, so they are dropped
        // and chosen afresh below.
        popups->removeByOrderAndScene(popup_order_seed_ticket, SCENE_ROOM);
        popups->removeByOrderAndScene(popup_order_need_clover_roomscene, SCENE_ROOM);
        // Must come before GetPlayConditionFlag, which reads this flag; otherwise the player would
        // still be judged by the automatic-matching conditions.
        g->setIsAutoMatching(false);
        if (cAutoMatchTimeover* popup = cAutoMatchTimeover::node())
            popups->insertOrderPopup(popup, kOrderAutoMatchTimeover, kAnyScene, false, true);
        cPlayer* mine = me();
        // A member's ready was given under the old conditions, so it is taken back.
        if (mine && !amMaster() && readyStateOf(mine) != READY_STATE_NONE)
            cNet::sharedClass()->SendCS_READY(mine->GetUserInfo()->UNum, mine->GetPlayerNum(), READY_STATE_NONE);
        bool ticket = false, canBuy = false, clover = false;
        GetPlayConditionFlag(ticket, canBuy, clover);
        // Holding a ticket or being able to buy one is enough to stay, and the popups are then
        // queued as needed. With neither, the reason is stored first and the player leaves.
        if (ticket || canBuy) {
            CheckTicketAndCloverBuyPopup(ticket, canBuy, clover);
        } else {
            g->SetSelfkickUserDescription(KICKUSER_GOLD_AND_TICKET);
            OnOutRoomSelf();
        }
    }
    unschedule(&cRoomScene::CheckAutoMatchTimeover);
}

// ---- the start effect ----

void cRoomScene::SetStartEffect() {
    EndReadyCheck();
    cGlobal* g = cGlobal::sharedClass();
    const int seed = seedOfRoom();
    // The ticket is shown when there is no cost record. With a record, its ticket switch must be
    // on and no ticket buff may be active.
    const auto* cost = g->GetAutoMatchClassEnterCost(seed, g->getIsAutoMatching());
    const bool ticketWanted =
        !cost || (cost->iTicketUseOnOff != 0 && !cBuffSystemManager::sharedClass()->isBuffActiveByEffect(kBuffEffectTicket));
    // Kept in a member because StartGame may run only after the animation ends, and it must take a
    // clover exactly when this effect was chosen.
    m_cloverEffect = cCloverRPDefence::getIsCloverUse();
    const char* file = "spr/lobby_clover.zqspr";
    CCZqSprite* clover = m_cloverEffect ? CCZqSprite::spriteMultiSceneWithFile(file, "GameClover") : nullptr;
    CCZqSprite* ticket = nullptr;
    // Animations are looked up for seeds 0 to 2 and numbered from 1, so seed 1 plays
    // "GameTicket_2". Any other seed shows no ticket.
    if (ticketWanted && seed >= 0 && seed <= 2) {
        const std::string name = "GameTicket_" + std::to_string(seed + 1);
        ticket = CCZqSprite::spriteMultiSceneWithFile(file, name.c_str());
    }
    const bool master = amMaster();
    // The master of a friends room on seed 1 or 2 also sees the friend play ticket being used. It
    // is a child of the ticket sprite, so it shares its position and goes away with it.
    if ((seed == 1 || seed == 2) && isFriendsRoom() && master && ticket) {
        if (CCZqSprite* item = CCZqSprite::spriteMultiSceneWithFile(file, "GameItem_1")) {
            cPlayer* mine = me();
            item->setVisible(mine && mine->GetUserInfo()->friendPlayTicketCount > 0);
            ticket->addChild(item);
        }
    }
    CCZqUILayer* ui = getRoomUI();
    // Leaving is disabled for everybody, and start or release according to the role, so these
    // buttons cannot be pressed while the effect plays.
    roomui::enable(ui, "<btn>closeBtn", false);
    if (master) {
        roomui::enable(ui, "<btn>start", false);
        if (m_roomItemScene) m_roomItemScene->SetReady(true);
    } else {
        roomui::enable(ui, "<btn>release", false);
    }
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(50), false);
    if (cPlayer* mine = me()) {
        // The experience before the match is stored now, ahead of any result that changes it.
        const int exp = mine->GetUserInfo()->exp;
        g->setBeforeExp(exp);
    }
    // With nothing to play, or the effect skipped, no end callback would ever come, so StartGame
    // is called directly. Skipping the effect does not skip the clover: StartGame still takes it
    // when m_cloverEffect is set.
    if (m_skipStartEffect || (!clover && !ticket)) {
        StartGame(nullptr);
        return;
    }
    const engine::Vec2 at = master && isFriendsRoom() ? engine::Vec2(613, 108) : engine::Vec2(539, 108);
    if (clover) {
        clover->setPosition(at);
        // Only one sprite reports its end: the clover if there is one, otherwise the ticket. Were
        // both to report, StartGame would run twice and take two clovers.
        clover->playEndTarget(this, &cRoomScene::onStartEffectEnded);
        // The end callback is what continues the start, so the animation must not loop.
        clover->aniSetPlayLoop(false);
        clover->playAnimation();
        addChild(clover, kEffectZ, tagROOM_ROOT_CCZqSprite_CLOVERUSE);
    }
    if (ticket) {
        ticket->setPosition(at);
        if (!clover) ticket->playEndTarget(this, &cRoomScene::onStartEffectEnded);
        ticket->aniSetPlayLoop(false);
        ticket->playAnimation();
        addChild(ticket, kEffectZ, tagROOM_ROOT_CCZqSprite_TICKET_USE);
    }
}

void cRoomScene::onStartEffectEnded(engine::Node* node) { StartGame(node); }

void cRoomScene::StartGame(engine::Node* node) {
    cGlobal* g = cGlobal::sharedClass();
    if (cPlayer* mine = me()) {
        USERINFO* info = mine->GetUserInfo();
        // The balance is compared before the clover is taken. A player holding exactly 5 gets the
        // server time as charge time; one with 4 or 6 keeps the old value.
        if (mine->GetHaveCurrency(CURRENCY_SOCIAL) == 5) info->sPointChargedTime = g->getServerTime();
        // Changes the local record only; no message is sent from here. The base UI is refreshed
        // after it, so it is drawn from the reduced value.
        if (m_cloverEffect) info->sPoint -= 1;
    }
    UpdateBaseUI(false);
    // The skip applies to one start only.
    m_skipStartEffect = false;
    // Null when StartGame was called without an animation.
    if (node) node->removeFromParent();
}

// ---- chat ----

void cRoomScene::SetChatMsg(int64_t userId, const std::string& text, int kind, int messageType) {
    // While chat is refused, lines are neither shown at the seat nor added to the chat record, so
    // they do not appear later when chat is enabled again.
    if (m_refuseChat || !me()) return;
    for (int seat = 0; seat < 4; ++seat) {
        cRoomUserSlot* slot = m_slots[seat];
        cPlayer* player = seatPlayer(seat);
        // Empty seats and other players are passed over. If the sender sits nowhere, no bubble
        // appears and nothing is recorded, but an open chat popup is still told below.
        if (!slot || !player || player->GetUserInfo()->userUID != userId) continue;
        slot->SetChat(text);
        const USERINFO* info = player->GetUserInfo();
        cGlobal::sharedClass()->addChat(1, slot->getPNum() == 0, roomui::field(info->NickName, sizeof info->NickName),
                                        text, roomui::field(info->snsUID, sizeof info->snsUID), kind,
                                        cGlobal::sharedClass()->getServerTime(), static_cast<eCHAT_MSG_TYPE>(messageType));
        break;
    }
    // The popup gets only the message type, not the text, so the line has to be recorded before
    // this call.
    if (cChatUiPopup* chat = cChatUiPopup::get()) chat->AddChat(messageType);
}

// ---- the item shop over the room ----

void cRoomScene::ShowPopUp(int itemId, _ITEM_INFO* item, bool flag, cSceneBase* parent) {
    // The cast gives null when the current scene is not a cSceneBase; the parent scene id set
    // below then falls back to the room.
    if (!parent) parent = dynamic_cast<cSceneBase*>(cSceneManager::sharedClass()->getCurScene());
    cShopPopUp* popup = cShopPopUp::node();
    if (!popup || !popup->InitShopPopUp(false, parent, itemId, item, flag, false)) {
        engine::logError("cRoomScene: the shop popup of kind %d cannot be shown", itemId);
        return;
    }
    popup->setParentSceneID(parent ? parent->getSceneID() : SCENE_ROOM);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cShopPopup_BUYRESULTPOPUP, true);
    // The selected item changes only once the popup is really shown; the failure path above leaves
    // the earlier selection alone.
    if (item) cGlobal::sharedClass()->setSelectItemInfoUID(item->itemInfoUID);
}

// ---- friends ----

void cRoomScene::ShowFriendList(bool show) {
    // An open list is closed first, so two never lie on top of each other. Passing false just
    // closes it; passing true opens it again only for the master of a friends room.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cRoomFriendListPopup);
    if (show && amMaster() && isFriendsRoom()) cRoomFriendListPopup::open(cRoomFriendListPopup::kListMessenger);
}

// Runs the set-up again on a list that is already open. When none is open the cast gives null and
// nothing happens, so this can be called on any change of the friend data.
void cRoomScene::UpdateFriendList() {
    if (auto* popup = dynamic_cast<cRoomFriendListPopup*>(
            cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cRoomFriendListPopup)))
        popup->InitRoomFriendListPopup();
}

bool cRoomScene::CheckFriendList() {
    return cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cRoomFriendListPopup) != nullptr;
}

void cRoomScene::SetPlayerInfoAsBookmarkFriend(int64_t userId, int state) {
    // Only states 3 and 4 hide the add-friend button at the player's seat; the button is never
    // shown again from here.
    if (state != 3 && state != 4) return;
    for (int seat = 0; seat < 4; ++seat) {
        cPlayer* player = seatPlayer(seat);
        if (m_slots[seat] && player && player->GetUserInfo()->userUID == userId) m_slots[seat]->setVisbleAddFriendButton(false);
    }
}

void cRoomScene::UpdateUserPicture(const std::string& snsUID, const std::string& url) {
    // A picture can arrive after the player has moved to another scene; it is then dropped and the
    // seats are not touched.
    if (cSceneManager::sharedClass()->getCurSceneID() != SCENE_ROOM) return;
    for (int seat = 0; seat < 4; ++seat) {
        cPlayer* player = seatPlayer(seat);
        if (!m_slots[seat] || !player) continue;
        const USERINFO* info = player->GetUserInfo();
        // The loop goes on after a match, so every seat with this SNS id gets the picture.
        if (roomui::field(info->snsUID, sizeof info->snsUID) == snsUID) m_slots[seat]->UpdateUserPicture(url);
    }
}
