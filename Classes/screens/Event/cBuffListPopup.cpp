/*
 * Shows the player's buffs as a list with running countdowns and handles the four buff messages.
 * Messages update the buff manager first; the open list, found by its popup tag, is then rebuilt
 * from the manager's sorted records. Each row keeps only its buff id and looks the record up again
 * on each tick, so the manager stays the single source of state. Closing the list saves the buff
 * info and reports the expired buffs, unless a warning popup asks the player first.
 */
#include "cBuffListPopup.h"

#include <cstring>
#include <string>
#include <vector>

#include "wire/MessageRoutes.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqScrollLock.h"
#include "ui/cImgNumber.h"
#include "screens/Buff/BuffUi.h"
#include "screens/Buff/cBuffBuyPopup.h"
#include "screens/Buff/cBuffRewardEffectPopup.h"
#include "screens/Room/cRoomItemScene.h"
#include "screens/Room/cRoomScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/GlobalTags.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/Mission/cMissionManager.h"
#include "model/Mission/cMissionScreens.h"
#include "model/PopupOrders.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "engine/Event.h"
#include "engine/Log.h"

using namespace buffui;

namespace {
// Two ticks per second keep the seconds shown at most about half a second behind.
constexpr float kRowTick = 0.5f;
// A shorter body is refused. The two four-byte values read from it sit at offsets 0 and 4.
constexpr int kByItemBodySize = 12;

// Pads to at least two digits: 5 gives "05", 123 stays "123", and a negative value gives "00".
std::string twoDigits(int64_t v) {
    char b[24];
    std::snprintf(b, sizeof b, "%02lld", static_cast<long long>(v < 0 ? 0 : v));
    return b;
}

void refreshOpenList() {
    if (cBuffListPopup* list = cBuffListPopup::getShown()) list->updateBuffList();
}

// A body the manager refuses changes nothing on screen. Otherwise a pending notice is shown first,
// then the open list and the missions are refreshed. Kind 2 is the reward effect that
// receiveRewardEffect put off while the mailbox was open.
void receiveList(const char* body, int length) {
    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    if (!buffs->ReceiveBuffList(body, length)) return;
    const int notice = buffs->getPendingNoticeKind();
    if (notice == 1) {
        buffs->ShowBuffNotiPopup(text("v59_1052").c_str(), true, true);
    } else if (notice == 2) {
        if (cBuffRewardEffectPopup* effect = cBuffRewardEffectPopup::node()) {
            if (CCZqFont* line = effect->getControlAsCCZqFont("<text>v59_1062")) line->setText(text("v61_1136").c_str());
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(effect, tagPOPMGR_instant_BuffSystem_Reward_Effect_Popup,
                                                                      false);
        }
    }
    // Cleared even if the effect popup could not be built, so the next list message does not
    // repeat the notice.
    if (notice != 0) buffs->setPendingNoticeKind(0);
    refreshOpenList();
    cMissionManager::sharedClass()->updateMissionSystem(std::set<int64_t>(), false);
}

// Applies one buff change, then refreshes what depends on it: the list, the slide missions and, in
// the room, the item buttons. The extended flag is filled in by the manager and marks a confirmed
// extension, which also closes the buy popup.
void receiveUpdate(const char* body, int length) {
    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    bool extended = false;
    if (!buffs->ReceiveBuffUpdate(body, length, &extended)) return;
    if (extended) {
        buffs->ShowBuffNotiPopup(text("v59_1347").c_str(), true, true);
        cBuffSystemManager::RemoveBuffBuyPopup();
        // The ended buffs the purchase left are reported once the extension is confirmed.
        buffs->flushReserveSendExpireBuffList();
    }
    // Has to run before the list is rebuilt, because the rows choose their look from BuffState.
    buffs->CheckBuffState();
    refreshOpenList();
    cMissionManager::sharedClass()->updateSlideMission();
    cSceneManager* scenes = cSceneManager::sharedClass();
    // The steps below concern the room's item bar only, so any other scene ends here.
    if (scenes->getCurSceneID() != SCENE_ROOM) return;
    auto* room = dynamic_cast<cRoomScene*>(scenes->GetSceneBase(SCENE_ROOM));
    if (cRoomItemScene* items = room ? room->getRoomItemScene() : nullptr) {
        items->updateMagicItemButton();
        items->UpdateGoldCard();
    }
}

// With the mailbox open the effect is only noted as pending kind 2, and the next accepted buff
// list shows it. Otherwise it joins the ordered popups of the lobby.
void receiveRewardEffect() {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (popups->getInstantPopupByTag(tagPOPMGR_instant_cMailBoxPopup)) {
        cBuffSystemManager::sharedClass()->setPendingNoticeKind(2);
        return;
    }
    if (cBuffRewardEffectPopup* effect = cBuffRewardEffectPopup::node())
        popups->insertOrderPopup(effect, popup_order_lobby_buffsystem_reward_effect_popup, SCENE_LOBBY, false, false);
}

// Queues the buff that an item grants, in the queue cBuffDirectInfoPopup reads. A flag other than
// 1, an unknown item or an item whose buffCD is 0 queues nothing.
void receiveByItem(const char* body, int length) {
    if (!body || length < kByItemBodySize) {
        netroute::LogRefusal("cBuffListPopup: buff-by-item message of %d bytes is short; ignored", length);
        return;
    }
    int32_t itemId = 0;
    int32_t flag = 0;
    // memcpy is used because the body is a plain byte buffer with no promised alignment for a
    // 32-bit read.
    std::memcpy(&itemId, body, sizeof itemId);
    std::memcpy(&flag, body + 4, sizeof flag);
    if (flag != 1) return;
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    const _ITEM_INFO* item = inventory ? inventory->GetItemInfo(itemId) : nullptr;
    const int32_t buff = item ? item->buffCD : 0;
    if (buff != 0) cBuffSystemManager::sharedClass()->AddBuffDirectInfo(buff);
}
}  // namespace

// ---- list row ----

cBuffInfoList* cBuffInfoList::node() {
    auto* row = new cBuffInfoList();
    if (!row->initWithMultiSceneOfFile(kFile, "buff_list")) {
        delete row;
        return nullptr;
    }
    row->setCommandTarget(row, &cBuffInfoList::OnCommand);
    row->autorelease();
    return row;
}

// False means the row must not be listed: there is no record, no table row, or the buff's
// furniture is held but not placed. These tests come before any control is touched.
bool cBuffInfoList::InitBuffInfo(const BUFF_SYSTEM_INFO* record) {
    if (!record) return false;
    const _BUFF_SYSTEM_DATA_INFO* data = row(record->BuffCD);
    if (!data || cMissionScreens::get().IsFurnitureHeldNotPlaced(record->FurniturePassive)) return false;
    m_buffCD = record->BuffCD;
    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    // The length is capped at the size of the BuffName array, since the name may fill it without a
    // terminator.
    setLabel(this, "<_text>title", buffs->getBuffInfoText(data, ZqString(std::string(data->BuffName, strnlen(data->BuffName, sizeof data->BuffName)).c_str())).str());
    setLabel(this, "<_text>content", contentOf(data));
    setLabel(this, "<_text>price", std::to_string(data->nCurrencyValue));
    showCurrencyMark(this, data->nCurrencyType, true);
    show(getControl("<btn>btn_buy03"), false);
    const int level = data->BuffLevel;
    if (cImgNumber* number = getControlAsImgNumber("<_imgNum>itemLv")) number->SetText(ZqString(std::to_string(level).c_str()), false);
    // Level 0 means the buff has no level to show, so both the number and its "<_scene>lv" mark
    // are hidden.
    if (level == 0) {
        show(getControl("<_imgNum>itemLv"), false);
        show(getControl("<_scene>lv"), false);
    }
    // The answer is taken before AddNewBuffInfo records the buff, so the mark reflects the state
    // before this row was built.
    const bool isNew = buffs->isNewBuffInfo(record);
    show(getControl("<scene>new"), isNew);
    if (isNew) buffs->AddNewBuffInfo(record);
    playIcon(this, "<_scene>buff_icon", data);
    show(getControl("<scene>slotlock"), false);
    show(getControl("<btn>notBuff"), false);
    // Called once by hand so that time and state are right at once; the schedule alone would leave
    // the layout's own texts until the first tick.
    updateBuffList(0);
    schedule(&cBuffInfoList::updateBuffList, kRowTick);
    return true;
}

// Runs on each tick. Once the buff is no longer owned or has no table row, it unschedules itself
// and the row keeps its last text.
void cBuffInfoList::updateBuffList(float) {
    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    const BUFF_SYSTEM_INFO* owned = buffs->GetBuffSystemInfo(m_buffCD);
    if (!owned || !row(m_buffCD)) {
        unschedule(&cBuffInfoList::updateBuffList);
        return;
    }
    // Remaining seconds by server time. For 93784 the line gets day 1, hour 02, minute 03 and
    // second 04: 93784 / 3600 is 26, and 26 % 24 is 2. An expired buff has zero or less left and
    // shows zeros throughout.
    const int64_t left = owned->ExpireDate - cGlobal::sharedClass()->getServerTime();
    std::string line = text("v59_1232");
    STRINGUTIL::replace(line, "##DAY##", std::to_string(left > 0 ? left / 86400 : 0).c_str());
    STRINGUTIL::replace(line, "##HOUR##", twoDigits(left > 0 ? left / 3600 % 24 : 0).c_str());
    STRINGUTIL::replace(line, "##MIN##", twoDigits(left > 0 ? left / 60 % 60 : 0).c_str());
    STRINGUTIL::replace(line, "##SEC##", twoDigits(left > 0 ? left % 60 : 0).c_str());
    // Both labels get the same text, because updateBuffInfo decides by state which of the two is
    // visible.
    setLabel(this, "<_text>time", line);
    setLabel(this, "<_text>time_red", line);
    updateBuffInfo();
}

void cBuffInfoList::updateBuffInfo() {
    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    // The states are brought up to date first and the record is fetched afterwards, so the look
    // follows the current state and a buff that has gone is noticed.
    buffs->CheckBuffState();
    const BUFF_SYSTEM_INFO* owned = buffs->GetBuffSystemInfo(m_buffCD);
    if (!owned) return;
    // Per state: "<_text>time", "<_text>time_red", "<btn>btn_buy03", "<btn>notBuff",
    // "<scene>slotlock", "<_text>endlock".
    static const bool kLook[9][6] = {
        {true, false, false, false, false, false}, {false, true, false, false, false, false},
        {false, true, true, false, false, false},  {true, false, false, true, true, false},
        {false, true, false, true, true, false},   {false, true, true, false, true, false},
        {false, false, false, false, false, false}, {false, false, false, false, true, true},
        {false, false, true, false, true, true},
    };
    const int state = owned->BuffState;
    // The table has nine rows, so a state outside 0 to 8 would read beyond it; the row then keeps
    // its previous look.
    if (state < 0 || state > 8) return;
    const char* names[6] = {"<_text>time", "<_text>time_red", "<btn>btn_buy03", "<btn>notBuff", "<scene>slotlock",
                            "<_text>endlock"};
    for (int i = 0; i < 6; ++i) show(getControl(names[i]), kLook[state][i]);
}

void cBuffInfoList::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    if (named(command, "<btn>notBuff")) {
        buffs->ShowBuffNotiPopup(text("v59_1061").c_str(), true, true);
    } else if (named(command, "<btn>btn_buy03")) {
        // An earlier buy popup is removed first, so that two are not open together.
        cBuffSystemManager::RemoveBuffBuyPopup();
        cBuffBuyPopup* buy = cBuffBuyPopup::node();
        if (!buy || !buy->InitBuffInfo()) return;
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(buy, tagPOPMGR_instant_cBuffBuyPopup, true);
        buy->ShowNotiHighLevelCountOne();
    }
}

// ---- list popup ----

cBuffListPopup* cBuffListPopup::node() {
    auto* popup = new cBuffListPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// Null when no list popup is open, or when the popup under the tag has another type. The message
// handlers depend on this to work with the list closed.
cBuffListPopup* cBuffListPopup::getShown() {
    return dynamic_cast<cBuffListPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cBuffListPopup));
}

bool cBuffListPopup::init() {
    // Loading the layout runs init() again: that inner call is the base one only.
    if (m_building) return CCZqPopupEx::init();
    cSceneManager::sharedClass()->closeWebView();
    // Set only around the layout load. If it stayed set, a later init() would stop at the base
    // version; if it were not set, the inner call would start loading the layout again.
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kFile, "pop_bg", false, kPopupOpenActionType_None);
    m_building = false;
    if (!built) return false;
    setTypePopupEx(type_CCZqPopupEx_Scene_Popup);
    adjustUINodeToPivot(false);
    setPopupCloseActionType(kPopupCloseActionType_FadeOut);
    // The content page must exist before updateBuffList, which returns without doing anything when
    // it finds no list.
    createUI();
    updateBuffList();
    return true;
}

// The page's buttons report to this popup, not to the page. If the page cannot be built, the popup
// stays without content and the end alarm is not reset.
void cBuffListPopup::createUI() {
    CCZqUILayerEx* ui = CCZqUILayerEx::simpleUI(kFile, "pop_list");
    if (!ui) return;
    ui->setCommandTarget(this, &cBuffListPopup::OnCommand);
    addChild(ui, 0, kContentTag);
    cBuffSystemManager::sharedClass()->setEndAlarmState(0);
}

// Rebuilds all the rows from a sorted local copy instead of patching single ones. The copy may go
// away afterwards because a row stores only the BuffCD, not the record's address.
void cBuffListPopup::updateBuffList() {
    CCZqUILayerEx* ui = getContent();
    CCZqScrollLayerEx* list = ui ? ui->getControlAsCCZqScrollLayerEx("<scroll>item_list") : nullptr;
    if (!list) return;
    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    std::vector<BUFF_SYSTEM_INFO> sorted;
    buffs->GetSortBuffInfo(&sorted);
    {
        CCZqScrollLock lock(list);
        list->removeAllItems();
        for (const BUFF_SYSTEM_INFO& record : sorted) {
            cBuffInfoList* row = cBuffInfoList::node();
            // A row that refuses its record is not added; it is autoreleased, so it needs no
            // delete here.
            if (row && row->InitBuffInfo(&record)) list->addItem(row);
        }
    }
    // Saved after the loop, once the rows have passed their new buffs to AddNewBuffInfo.
    buffs->SaveBuffInfo();
}

// True means the warning is on screen and the list has to stay open under it, since the warning's
// buttons report back to this popup. When no warning is due or its layout fails, false lets the
// caller go on closing.
bool cBuffListPopup::ShowCheckBuffPopup() {
    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    if (!buffs->isCheckBuffWarningPopup(buffs->getOwnedBuffs())) return false;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    popups->removeInstantPopupByTag(tagPOPMGR_instant_cBuffCheckPopup);
    CCZqPopupEx* check = CCZqPopupEx::simplePopup(kFile, "pop_buffcheck", false, kPopupOpenActionType_Default);
    if (!check) return false;
    check->setCommandTarget(this, &cBuffListPopup::OnCommandCheckPopup);
    popups->instantPopupCurSceneAddChild(check, tagPOPMGR_instant_cBuffCheckPopup, true);
    return true;
}

// Closing saves first and then checks for the warning. If the warning appears, the expired buffs
// are not reported here; OnCommandCheckPopup does that when the player confirms.
void cBuffListPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (!named(command, "<btn>closeBtn")) return;
    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    buffs->SaveBuffInfo();
    if (ShowCheckBuffPopup()) return;
    buffs->SendExpireBuffList(buffs->getOwnedBuffs());
    closePopup(nullptr);
}

void cBuffListPopup::OnCommandCheckPopup(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    if (named(command, "<btn>close")) {
        cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
        buffs->SendExpireBuffList(buffs->getOwnedBuffs());
        popups->removeInstantPopupByTag(tagPOPMGR_instant_cBuffCheckPopup);
        // The list is removed last because it is the object this handler runs on; nothing uses its
        // members afterwards.
        popups->removeInstantPopupByTag(tagPOPMGR_instant_cBuffListPopup);
    } else if (named(command, "<btn>return")) {
        // Returning removes only the warning, so the list stays open and no expired buffs are
        // reported.
        popups->removeInstantPopupByTag(tagPOPMGR_instant_cBuffCheckPopup);
    }
}

void cBuffListPopup::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    // The shared helper gets the key first, together with the content page; a key it does not take
    // goes on to the base popup.
    if (!closeOnBackKey(static_cast<int>(key), event, getContent())) CCZqPopupEx::onKeyReleased(key, event);
}

// ---- the buff messages ----

void cBuffListPopup::OnReceive(int id, char* body, int length) {
    // The handlers use no member of the popup and look up an open list themselves, so messages
    // take effect with the list closed too. The reward effect reads no body, and other ids are
    // ignored.
    switch (id) {
    case netid::CSC_BUFF_LIST: receiveList(body, length); return;
    case netid::CSC_BUFF_UPDATE: receiveUpdate(body, length); return;
    case netid::SC_BUFF_REWARD_EFFECT: receiveRewardEffect(); return;
    case netid::SC_BUFF_BY_ITEM: receiveByItem(body, length); return;
    default: return;
    }
}
