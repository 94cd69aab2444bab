/*
 * Runs the purchase of buffs that are ending or have expired. InitBuffInfo copies the relevant
 * owned buffs into m_buyList and builds their slots; taps then go through SelectUpdate, which
 * rebuilds m_selectBuffMap from the visible ticks. The buy button leads from ShowBuyPopup through
 * CheckCurrencyValue to SendBuyBuff, and these steps all work from that map. Leaving goes through
 * OnCommand, which may first show a warning and otherwise reports the listed buffs as expired.
 * Most steps find their controls through getContent, so InitBuffInfo has to succeed first.
 */
#include "cBuffBuyPopup.h"

#include <algorithm>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqScrollLock.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "BuffUi.h"
#include "cBuffBuyItemSlot.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/GlobalTags.h"
#include "model/Mission/cBuffSystemManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "engine/Event.h"

using namespace buffui;

namespace {
constexpr int kSlotTag = 2;
// Up to four buffs sit in layers placed by the layout for that exact count; from the fifth on, all
// of them go into the scroll list. InitBuffInfo and getSlot must use the same limit.
constexpr int kFixedLayers = 4;
constexpr int kMessageBoxPlain = 6;

// BUFF_STATE_EXPIRED is left out on purpose of the check: such buffs are listed in the popup but
// cannot be bought.
bool buyable(int state) {
    return state == BUFF_STATE_ACTIVE_ENDING_BUYABLE || state == BUFF_STATE_LOCKED_ENDING_BUYABLE ||
           state == BUFF_STATE_EXPIRED_BUYABLE;
}

// The count picks the arrangement and the index, from zero, the place in it: the first of three
// buffs goes to "<layer>item_list3_0".
std::string fixedLayer(size_t count, int index) {
    return "<layer>item_list" + std::to_string(count) + "_" + std::to_string(index);
}

// The small currency icon with only its mark visible, and the currency's name.
void putCurrency(CCZqUILayer* popup, int i, int type) {
    if (engine::Node* place = popup->getControl(("<layer>goods" + std::to_string(i) + "_icon").c_str()))
        if (CCZqUILayerEx* icon = CCZqUILayerEx::simpleUI(kFile, "icon_goods")) {
            show(icon->getControl("<scene>dia"), type == kDia);
            show(icon->getControl("<scene>gold"), type == kGold);
            // Every type other than dia and gold gets the point mark, and the name below follows
            // the same rule.
            show(icon->getControl("<scene>point"), type != kDia && type != kGold);
            place->addChild(icon);
        }
    const char* key = type == kDia ? "s1039" : type == kGold ? "s1042" : "v59_1049";
    setLabel(popup, ("<text>goods" + std::to_string(i) + "_type").c_str(), text(key));
}
}  // namespace

cBuffBuyPopup* cBuffBuyPopup::node() {
    auto* popup = new cBuffBuyPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cBuffBuyPopup::init() {
    // Loading the layout runs init() again: that inner call is the base one only.
    if (m_building) return CCZqPopupEx::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kFile, "pop_bg", false, kPopupOpenActionType_None);
    // Cleared before the result is checked, so a failed load does not leave the flag set.
    m_building = false;
    if (!built) return false;
    adjustUINodeToPivot(false);
    setPopupCloseActionType(kPopupCloseActionType_None);
    return true;
}

CCZqUILayerEx* cBuffBuyPopup::getContent() const { return dynamic_cast<CCZqUILayerEx*>(getChildByTag(kContentTag)); }

// Looks in the same place where InitBuffInfo put the slot, chosen by the size of m_buyList. The
// result can be null, for instance when the buff had no table row and no slot was made, so callers
// must check it.
cBuffBuyItemSlot* cBuffBuyPopup::getSlot(int index) const {
    CCZqUILayerEx* ui = getContent();
    if (!ui || index < 0) return nullptr;
    if (m_buyList.size() <= kFixedLayers) {
        engine::Node* place = ui->getControl(fixedLayer(m_buyList.size(), index).c_str());
        return place ? dynamic_cast<cBuffBuyItemSlot*>(place->getChildByTag(kSlotTag)) : nullptr;
    }
    CCZqScrollLayerEx* list = ui->getControlAsCCZqScrollLayerEx("<scroll>item_list");
    return list ? dynamic_cast<cBuffBuyItemSlot*>(list->getItemByIndex(index)) : nullptr;
}

bool cBuffBuyPopup::InitBuffInfo() {
    if (!cGlobal::sharedClass()->getRondelItemManager()) return false;
    CCZqUILayerEx* ui = CCZqUILayerEx::simpleUI(kFile, "pop_buy_02");
    CCZqScrollLayerEx* list = ui ? ui->getControlAsCCZqScrollLayerEx("<scroll>item_list") : nullptr;
    if (!list) return false;
    ui->setCommandTarget(this, &cBuffBuyPopup::OnCommand);
    // The content must be attached under its tag before the calls below, since showDescription,
    // updateButton and updateCurrencyValue find it through getContent and do nothing without it.
    addChild(ui, 0, kContentTag);
    if (engine::Node* red = ui->getControl("<text>infotxt_01_red")) red->setVisible(false);
    setLabel(ui, "<text>infotxt_01_red", text("v59_1288"));
    show(ui->getControl("<text>infotxt_01"), true);
    setLabel(ui, "<text>infotxt_01", text("v59_1296"));
    show(ui->getControl("<_scene>check"), false);

    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    m_buyList.clear();
    for (const BUFF_SYSTEM_INFO& b : buffs->getOwnedBuffs())
        if (buyable(b.BuffState) || b.BuffState == BUFF_STATE_EXPIRED) m_buyList.push_back(b);
    // Expired buffs that can still be bought come first; the stable sort keeps the rest in their
    // owned order. Ending-buyable, expired, expired-buyable becomes expired-buyable,
    // ending-buyable, expired.
    std::stable_sort(m_buyList.begin(), m_buyList.end(), [](const BUFF_SYSTEM_INFO& a, const BUFF_SYSTEM_INFO& b) {
        return (a.BuffState == BUFF_STATE_EXPIRED_BUYABLE) > (b.BuffState == BUFF_STATE_EXPIRED_BUYABLE);
    });
    const size_t count = m_buyList.size();
    {
        // The lock covers only the filling of the scroll list and ends with this block. With four
        // buffs or fewer the list is not used and the lock gets null.
        CCZqScrollLock lock(count > kFixedLayers ? list : nullptr);
        for (size_t i = 0; i < count; ++i) {
            const BUFF_SYSTEM_INFO& b = m_buyList[i];
            if (!row(b.BuffCD)) continue;
            cBuffBuyItemSlot* slot = cBuffBuyItemSlot::node();
            // A price is left off a line that is alone, because the popup shows that price in its
            // own total, and off one that cannot be bought.
            const bool withCurrency = !(count == 1 || b.BuffState == BUFF_STATE_EXPIRED);
            if (!slot->InitBuffBuyItemInfo(&b, static_cast<int>(i), withCurrency)) continue;
            if (count <= kFixedLayers) {
                if (engine::Node* place = ui->getControl(fixedLayer(count, static_cast<int>(i)).c_str()))
                    place->addChild(slot, 0, kSlotTag);
            } else {
                list->addItem(slot);
            }
        }
    }
    setLabel(ui, "<_text>select_buff", "0");
    setLabel(ui, "<text>infotxt_02", "");
    setLabel(ui, "<text>infotxt_03", "");
    updateButton(BUFF_BUY_BUTTON_CANCEL);
    // A single buff counts as chosen from the start. SelectUpdate ignores lists shorter than two,
    // so the map, the price and the buy buttons are all set here.
    if (count == 1) {
        const BUFF_SYSTEM_INFO& only = m_buyList[0];
        if (const _BUFF_SYSTEM_DATA_INFO* data = row(only.BuffCD)) {
            for (const char* name : {"<scene>all_select_buff", "<scene>select_buff", "<btn>check_BG"})
                show(ui->getControl(name), false);
            showDescription(only.BuffCD, only.BuffState);
            setLabel(ui, "<_text>infotxt", std::to_string(data->nCurrencyValue));
            // The notice about a higher level takes precedence over the one for a buff that is
            // still active.
            if (buffs->isHaveHighLevel(only.BuffCD)) {
                show(ui->getControl("<text>infotxt_01_red"), true);
                setLabel(ui, "<text>infotxt_01_red", text("v59_1288"));
                show(ui->getControl("<text>infotxt_01"), false);
            } else if (only.BuffState == BUFF_STATE_ACTIVE_ENDING_BUYABLE) {
                show(ui->getControl("<text>infotxt_01_red"), false);
                show(ui->getControl("<text>infotxt_01"), true);
                setLabel(ui, "<text>infotxt_01", text("v59_1301"));
            }
            updateButton(BUFF_BUY_BUTTON_BUY);
            AddSelectBuffList(only.BuffCD, data->nCurrencyType, data->nCurrencyValue);
            updateCurrencyValue(data->nCurrencyType, data->nCurrencyValue);
        }
    }
    // Comes after the single-buff branch because it overrides it: one expired buff first gets the
    // buy buttons and then only the OK button. An empty list ends up here too.
    if (!isPossibleBuyBuff()) {
        show(ui->getControl("<text>infotxt_01_red"), true);
        setLabel(ui, "<text>infotxt_01_red", text("v59_1377"));
        for (const char* name : {"<text>infotxt_01", "<scene>all_select_buff", "<scene>select_buff", "<btn>check_BG"})
            show(ui->getControl(name), false);
        if (engine::Node* title = ui->getControl("<scene>title"))
            if (CCZqSprite* end = CCZqSprite::spriteSceneWithFile(kFile, "title_end")) {
                // The old title goes only once the new one has loaded, so a failed load leaves a
                // title in place.
                title->removeAllChildrenWithCleanup(true);
                title->addChild(end);
            }
        updateButton(BUFF_BUY_BUTTON_OK);
    }
    buffs->setEndAlarmState(0);
    return true;
}

void cBuffBuyPopup::showDescription(int buffId, int state) {
    CCZqUILayerEx* ui = getContent();
    const _BUFF_SYSTEM_DATA_INFO* data = row(buffId);
    if (!ui || !data) return;
    setLabel(ui, "<text>infotxt_02", contentOf(data));
    show(ui->getControl("<text>infotxt_03"), state != BUFF_STATE_EXPIRED);
    setLabel(ui, "<text>infotxt_03", termOf(data));
}

// Covers the popup with one buff, where no tap gets as far as the same notice in updateCheckBox.
void cBuffBuyPopup::ShowNotiHighLevelCountOne() {
    if (m_buyList.size() != 1 || !row(m_buyList[0].BuffCD)) return;
    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    if (buffs->isHaveHighLevel(m_buyList[0].BuffCD)) buffs->ShowBuffNotiPopup(text("v59_1289").c_str(), true, true);
}

void cBuffBuyPopup::updateButton(E_BUFF_BUY_POPUP_BUTTON_STATE state) {
    CCZqUILayerEx* ui = getContent();
    if (!ui) return;
    // Everything is hidden first, so each state needs to name only the buttons it shows.
    // "<btn>reward2" leaves the popup in both buying states, while "<btn>reward3" and
    // "<btn>buy_all" both open the purchase question.
    for (const char* name : {"<btn>ok", "<btn>cancel", "<btn>reward2", "<btn>reward3", "<btn>buy_all"})
        show(ui->getControl(name), false);
    switch (state) {
    case BUFF_BUY_BUTTON_OK: show(ui->getControl("<btn>ok"), true); break;
    case BUFF_BUY_BUTTON_CANCEL: show(ui->getControl("<btn>cancel"), true); break;
    case BUFF_BUY_BUTTON_BUY:
        show(ui->getControl("<btn>reward2"), true);
        show(ui->getControl("<btn>reward3"), true);
        break;
    case BUFF_BUY_BUTTON_BUY_ALL:
        show(ui->getControl("<btn>reward2"), true);
        show(ui->getControl("<btn>buy_all"), true);
        break;
    }
}

void cBuffBuyPopup::updateCurrencyValue(int currencyType, int amount) {
    CCZqUILayerEx* ui = getContent();
    if (!ui) return;
    setLabel(ui, "<_text>infotxt", std::to_string(amount));
    showCurrencyMark(ui, currencyType, false);
}

bool cBuffBuyPopup::isAllCheck() const {
    CCZqUILayerEx* ui = getContent();
    engine::Node* mark = ui ? ui->getControl("<_scene>check") : nullptr;
    return mark && mark->isVisible();
}

bool cBuffBuyPopup::isPossibleBuyBuff() const {
    return std::any_of(m_buyList.begin(), m_buyList.end(), [](const BUFF_SYSTEM_INFO& b) { return buyable(b.BuffState); });
}

// Keyed by buff id, so adding the same buff again replaces its price instead of counting it twice.
void cBuffBuyPopup::AddSelectBuffList(int buffId, int currencyType, int price) {
    m_selectBuffMap[buffId] = std::make_pair(currencyType, price);
}

void cBuffBuyPopup::SetMapBuffCurrencyInfo(std::map<int, int>* totals) const {
    if (!totals) return;
    // Adds to what the map already holds, so callers pass an empty one. Two buffs at 30 and 20 dia
    // and one at 500 gold give {2: 50, 5: 500}.
    for (const auto& e : m_selectBuffMap) (*totals)[e.second.first] += e.second.second;
}

// Handles both a tap on one slot and select-all. The first pass changes frames and ticks, the
// second counts the ticked slots and refills the map, so the selection follows what is on screen.
// With all set, index is not used.
void cBuffBuyPopup::SelectUpdate(int index, bool all) {
    if (m_buyList.size() < 2) return;
    CCZqUILayerEx* ui = getContent();
    if (!ui) return;
    m_selectBuffMap.clear();
    // The mark has to change before the loop, because updateCheckBox(true) reads it through
    // isAllCheck. A single tap clears the mark but leaves the ticks of the other slots alone.
    if (engine::Node* mark = ui->getControl("<_scene>check")) mark->setVisible(all ? !mark->isVisible() : false);
    for (size_t i = 0; i < m_buyList.size(); ++i) {
        cBuffBuyItemSlot* slot = getSlot(static_cast<int>(i));
        if (!slot || !row(slot->getInfo().BuffCD)) continue;
        if (all) {
            slot->updateCheckBox(true);
        } else if (static_cast<int>(i) == index) {
            slot->updateSelectBox(true);
            slot->updateCheckBox(false);
            showDescription(slot->getInfo().BuffCD, slot->getInfo().BuffState);
        } else {
            slot->updateSelectBox(false);
        }
    }
    int ticked = 0;
    int currency = 0;
    int total = 0;
    bool mixed = false;
    for (size_t i = 0; i < m_buyList.size(); ++i) {
        cBuffBuyItemSlot* slot = getSlot(static_cast<int>(i));
        const _BUFF_SYSTEM_DATA_INFO* data = slot ? row(slot->getInfo().BuffCD) : nullptr;
        if (!data || !slot->isCheck()) continue;
        const int type = data->nCurrencyType;
        const int price = data->nCurrencyValue;
        if (ticked == 0) currency = type;
        ++ticked;
        // Prices add up only while all ticked buffs share the first one's currency. Ticks of 30
        // dia, 20 dia and 500 gold take the total from 30 to 50 and then to 0, and mixed stays set
        // from there on. The map still receives each price.
        if (type != currency) {
            mixed = true;
            total = 0;
        } else if (!mixed) {
            total += price;
        }
        AddSelectBuffList(data->BuffCD, type, price);
    }
    setLabel(ui, "<_text>select_buff", std::to_string(ticked));
    // With nothing to buy, the OK button set by InitBuffInfo has to stay.
    if (!isPossibleBuyBuff()) return;
    if (ticked == 0) {
        updateButton(BUFF_BUY_BUTTON_CANCEL);
    } else if (mixed) {
        updateButton(BUFF_BUY_BUTTON_BUY_ALL);
        // Type 0 matches neither dia nor gold, so both marks disappear and the amount reads 0; the
        // amounts per currency follow in ShowBuyPopup.
        updateCurrencyValue(0, 0);
    } else {
        updateButton(BUFF_BUY_BUTTON_BUY);
        updateCurrencyValue(currency, total);
    }
}

// True means that the warning is now on screen and the caller must not close yet. It is false when
// the buff list popup is open, when the manager sees no reason to warn, or when the layout fails
// to load, and closing then goes ahead.
bool cBuffBuyPopup::ShowCheckBuffPopup() {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (popups->getInstantPopupByTag(tagPOPMGR_instant_cBuffListPopup)) return false;
    if (!cBuffSystemManager::sharedClass()->isCheckBuffWarningPopup(m_buyList)) return false;
    CCZqPopupEx* check = CCZqPopupEx::simplePopup(kFile, "pop_buffcheck", false, kPopupOpenActionType_Default);
    if (!check) return false;
    check->setCommandTarget(this, &cBuffBuyPopup::OnCommandCheckPopup);
    popups->removeInstantPopupByTag(tagPOPMGR_instant_cBuffCheckPopup);
    popups->instantPopupCurSceneAddChild(check, tagPOPMGR_instant_cBuffCheckPopup, true);
    return true;
}

void cBuffBuyPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (named(command, "<btn>closeBtn") || named(command, "<btn>cancel") || named(command, "<btn>reward2") ||
        named(command, "<btn>ok")) {
        // While something can still be bought, the warning gets the first say. The expire list is
        // sent only when the popup really closes, here or from the warning's own close button.
        if (isPossibleBuyBuff() && ShowCheckBuffPopup()) return;
        cBuffSystemManager::sharedClass()->SendExpireBuffList(m_buyList);
        closePopup(nullptr);
    } else if (named(command, "<btn>check_BG")) {
        SelectAll();
    } else if (named(command, "<btn>reward3") || named(command, "<btn>buy_all")) {
        ShowBuyPopup();
    }
}

// Answers the warning: "<btn>close" completes the closing that OnCommand held back, and
// "<btn>return" removes only the warning, leaving the selection as it was.
void cBuffBuyPopup::OnCommandCheckPopup(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (named(command, "<btn>close")) {
        cBuffSystemManager::sharedClass()->SendExpireBuffList(m_buyList);
        popups->removeInstantPopupByTag(tagPOPMGR_instant_cBuffCheckPopup);
        cBuffSystemManager::RemoveBuffBuyPopup();
    } else if (named(command, "<btn>return")) {
        popups->removeInstantPopupByTag(tagPOPMGR_instant_cBuffCheckPopup);
    }
}

void cBuffBuyPopup::ShowBuyPopup() {
    if (m_selectBuffMap.empty()) return;
    std::map<int, int> totals;
    SetMapBuffCurrencyInfo(&totals);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    popups->removeInstantPopupByTag(tagPOPMGR_instant_cBuffCurrencyCheckPopup);
    // The layout is chosen by the number of different currencies, not of buffs: three buffs paid
    // in dia and gold use "pop_buyAlarm_2". Its controls are numbered from 1.
    const std::string scene = "pop_buyAlarm_" + std::to_string(totals.size());
    CCZqPopupEx* ask = CCZqPopupEx::simplePopup(kFile, scene.c_str(), true, kPopupOpenActionType_Default);
    if (!ask) return;
    int i = 1;
    for (const auto& e : totals) {
        putCurrency(ask, i, e.first);
        if (CCZqFont* value = ask->getControlAsCCZqFont(("<text>goods" + std::to_string(i) + "_value").c_str()))
            value->setText(std::to_string(e.second).c_str());
        ++i;
    }
    ask->setCommandTarget(this, &cBuffBuyPopup::OnCommandCurrencyPopup);
    popups->instantPopupCurSceneAddChild(ask, tagPOPMGR_instant_cBuffCurrencyCheckPopup, true);
}

void cBuffBuyPopup::OnCommandCurrencyPopup(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (named(command, "<btn>cancelBtn") || named(command, "<btn>closeBtn")) {
        popups->removeInstantPopupByTag(tagPOPMGR_instant_cBuffCurrencyCheckPopup);
    } else if (named(command, "<btn>okBtn")) {
        // A failed check has already reacted where it can, with the shop, a message or the lacking
        // popup, so the question is removed in both cases.
        if (CheckCurrencyValue()) SendBuyBuff();
        popups->removeInstantPopupByTag(tagPOPMGR_instant_cBuffCurrencyCheckPopup);
    }
}

// Returns true only when each compared total is covered; otherwise nothing is sent. Without a
// lobby player it returns false and shows nothing.
bool cBuffBuyPopup::CheckCurrencyValue() {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!me) return false;
    std::map<int, int> totals;
    SetMapBuffCurrencyInfo(&totals);
    std::map<int, int> lacking;
    for (const auto& e : totals) {
        const int type = e.first;
        // Only dia, gold and piece points are compared; other prices are only shown.
        if (type != kDia && type != kGold && type != kPiecePoint) continue;
        // The whole total of a currency is compared, not single prices: with 40 dia, two buffs at
        // 30 and 20 fail although each alone is affordable. An exact match is enough.
        if (me->GetHaveCurrency(static_cast<CURRENCY_TYPE>(type)) >= e.second) continue;
        lacking[type] = e.second;
        if (type == kDia) m_lackingCurrencyKind = kDia;
        else if (type == kGold && m_lackingCurrencyKind == 0) m_lackingCurrencyKind = kGold;
    }
    if (lacking.empty()) return true;
    // One lacking currency needs no list: dia and gold lead to the shop, piece points only to a
    // message. Two or three lacking ones open "pop_lacking_2" or "pop_lacking_3".
    if (lacking.size() == 1) {
        const int type = lacking.begin()->first;
        if (type == kDia || type == kGold) cSceneManager::sharedClass()->BuildGotoShop(type, false);
        else cMessageBox::ShowMessageBox(kMessageBoxPlain, "v58_1078", nullptr);
        return false;
    }
    const std::string scene = "pop_lacking_" + std::to_string(lacking.size());
    CCZqPopupEx* lack = CCZqPopupEx::simplePopup(kFile, scene.c_str(), true, kPopupOpenActionType_Default);
    if (!lack) return false;
    int i = 1;
    for (const auto& e : lacking) putCurrency(lack, i++, e.first);
    lack->setCommandTarget(this, &cBuffBuyPopup::OnCommandCurrencyLackingPopup);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(lack, tagPOPMGR_instant_cBuffCurrencyLackingPopup, true);
    return false;
}

void cBuffBuyPopup::OnCommandCurrencyLackingPopup(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (named(command, "<btn>okBtn"))
        if (cSceneBase* scene = cSceneManager::sharedClass()->getCurScene())
            scene->showItemShopPopup(1, m_lackingCurrencyKind == kGold ? 7 : 6);
    // Reset only after the shop call above has used it to choose its argument. Any command ends
    // here and removes the popup, not just OK.
    m_lackingCurrencyKind = 0;
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cBuffCurrencyLackingPopup);
}

// Sends the chosen ids and takes those buffs out of m_buyList, so a later expire report cannot
// include them. What remains is not reported at once but handed to the manager as the reserve
// list, after any earlier reserve has been emptied.
void cBuffBuyPopup::SendBuyBuff() {
    if (m_selectBuffMap.empty()) return;
    std::vector<int> ids;
    for (const auto& e : m_selectBuffMap) ids.push_back(e.first);  // the map keeps them ascending
    m_buyList.erase(std::remove_if(m_buyList.begin(), m_buyList.end(),
                                   [&](const BUFF_SYSTEM_INFO& b) { return m_selectBuffMap.count(b.BuffCD) != 0; }),
                    m_buyList.end());
    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    buffs->setReserveExpireList({});
    if (!ids.empty()) cNet::sharedClass()->SendCS_BUFF_EXTEND(ids);
    if (m_buyList.empty()) return;
    if (ids.empty()) buffs->SendExpireBuffList(m_buyList);
    else buffs->setReserveExpireList(m_buyList);
}

// The back key sends "<btn>closeBtn" to the content, whose commands arrive in OnCommand, so it
// passes the same warning as a tap on the button.
void cBuffBuyPopup::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (!closeOnBackKey(static_cast<int>(key), event, getContent())) CCZqPopupEx::onKeyReleased(key, event);
}
