/*
 * Keeps the account buffs the player owns, works out their display state from server time, and
 * answers queries and opens popups based on that state. AddBuffSystemInfo fills the owned list,
 * and CheckBuffState then refreshes each BuffState; the sorting, counting, effect look-ups and
 * expiry requests read that stored value, so they are as current as the last check. Static data is
 * fetched by id through row on each use. A separate seen list decides which buffs count as new,
 * and popups are found again by tag or order instead of by kept pointers.
 */
#include "cBuffSystemManager.h"

#include <algorithm>
#include <string>

#include "ui/CCZqResizablePopupEx.h"
#include "shell/cSceneNavigator.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cRequestSender.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/GlobalTags.h"
#include "cMissionScreens.h"
#include "model/PopupOrders.h"
#include "model/cOutGameScript.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

namespace {
cBuffSystemManager* s_instance = nullptr;

constexpr int kOptionReBuyDay = 231;  // Type_Buff_System_ReBuy_Day
// Ids above this are not queued by AddBuffDirectInfo; 9000 itself is accepted.
constexpr int kDirectInfoLimit = 9000;
constexpr const char* kBuffUiFile = "spr/buff_item_UI.zqspr";

bool isEnded(int state) { return state == BUFF_STATE_EXPIRED || state == BUFF_STATE_EXPIRED_BUYABLE; }
// Covers locked buffs as well as applied ones, so both sort into the ending group.
bool isEnding(int state) {
    return state == BUFF_STATE_ACTIVE_ENDING || state == BUFF_STATE_ACTIVE_ENDING_BUYABLE ||
           state == BUFF_STATE_LOCKED_ENDING || state == BUFF_STATE_LOCKED_ENDING_BUYABLE;
}
// A range test over states 0 to 2: it depends on the applied states staying first and adjacent in
// eBUFF_STATE.
bool isActive(int state) { return state >= BUFF_STATE_ACTIVE && state <= BUFF_STATE_ACTIVE_ENDING_BUYABLE; }

}  // namespace

cBuffSystemManager* cBuffSystemManager::sharedClass() {
    if (!s_instance) s_instance = new cBuffSystemManager;
    return s_instance;
}

// Pointers from sharedClass are invalid after this; the next call to it builds a new manager.
void cBuffSystemManager::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

void cBuffSystemManager::Init() {
    ClearBuffSystemInfo();
}

// Expired buffs still waiting in m_reserveExpireList are dropped without being sent. The alarm and
// new-buff flags are not reset here.
void cBuffSystemManager::ClearBuffSystemInfo() {
    m_ownedBuffList.clear();
    m_seenBuffList.clear();
    m_directInfoQueue.clear();
    m_reserveExpireList.clear();
}

// Returns null while there is no inventory or no item manager, so every caller has to check the
// result before using it.
const _BUFF_SYSTEM_DATA_INFO* cBuffSystemManager::row(int buffId) const {
    cGlobal* g = cGlobal::sharedClass();
    RondelItemManager* items = g->getInventory() ? g->getRondelItemManager() : nullptr;
    return items ? items->GetBuffSystemData(buffId) : nullptr;
}

// ---- the owned list ----

void cBuffSystemManager::AddBuffSystemInfo(const BUFF_SYSTEM_INFO* info) {
    if (!info) return;
    // Keeps one entry per BuffCD. A known buff is overwritten in place, including its BuffState,
    // so the state comes from the caller until CheckBuffState runs again.
    if (BUFF_SYSTEM_INFO* known = GetBuffSystemInfo(info->BuffCD)) *known = *info;
    else m_ownedBuffList.push_back(*info);
}

void cBuffSystemManager::DeleteBuffSystemInfo(const BUFF_SYSTEM_INFO* info) {
    if (!info) return;
    for (auto it = m_ownedBuffList.rbegin(); it != m_ownedBuffList.rend(); ++it)
        if (it->BuffCD == info->BuffCD) {
            // A reverse iterator's base() lies one element further on, so the iterator is advanced
            // first: for the element at index 2, base() gives 3 and the advanced one gives 2,
            // which is the element to erase.
            m_ownedBuffList.erase(std::next(it).base());
            return;
        }
}

// The pointer leads into the owned list itself, so writes through it change the stored buff, and
// it should not be kept across changes to the list.
BUFF_SYSTEM_INFO* cBuffSystemManager::GetBuffSystemInfo(int buffId) {
    for (BUFF_SYSTEM_INFO& b : m_ownedBuffList)
        if (b.BuffCD == buffId) return &b;
    return nullptr;
}

// Recomputes the state of each owned buff that has a data row, then raises the alarm and new-buff
// marks. Locked or applied is carried over from the old state, while ending and expired come from
// the time left.
void cBuffSystemManager::CheckBuffState() {
    cGlobal* g = cGlobal::sharedClass();
    const int64_t now = g->getServerTime();
    const int64_t warningDays = g->GetOptionData(kOptionReBuyDay);
    bool endingDue = false;
    bool newBuff = false;
    for (BUFF_SYSTEM_INFO& b : m_ownedBuffList) {
        const _BUFF_SYSTEM_DATA_INFO* data = row(b.BuffCD);
        if (!data) continue;
        const int old = b.BuffState;
        // A reserved buff keeps its state but still takes part in the new-buff check below.
        if (old != BUFF_STATE_RESERVED) {
            const bool buyable = data->isBuy == 1;
            const int64_t seconds = b.ExpireDate - now;
            const int64_t hours = seconds / 3600;
            // Whole days, rounded down: with a warning limit of 3, a buff with 259199 seconds left
            // has 2 days and counts as ending, while 259200 seconds does not.
            const int64_t days = std::max<int64_t>(0, hours / 24);
            int state;
            // True when no second is left. A negative time makes each remainder zero or less, and
            // the clamp holds days at 0; with one second left the last term fails and the buff is
            // still running.
            if (days == 0 && hours % 24 <= 0 && (seconds / 60) % 60 <= 0 && seconds % 60 <= 0) {
                state = buyable ? BUFF_STATE_EXPIRED_BUYABLE : BUFF_STATE_EXPIRED;
            } else {
                // The expired states lie outside this range, so an expired buff that gains time
                // comes back as applied, not locked.
                const bool locked = old >= BUFF_STATE_LOCKED && old <= BUFF_STATE_LOCKED_ENDING_BUYABLE;
                if (days >= warningDays) {
                    state = locked ? BUFF_STATE_LOCKED : BUFF_STATE_ACTIVE;
                } else {
                    state = locked ? (buyable ? BUFF_STATE_LOCKED_ENDING_BUYABLE : BUFF_STATE_LOCKED_ENDING)
                                   : (buyable ? BUFF_STATE_ACTIVE_ENDING_BUYABLE : BUFF_STATE_ACTIVE_ENDING);
                    // Raised on the change into an ending state, so repeated checks of the same
                    // buff do not ring again.
                    if (state != old) endingDue = true;
                }
            }
            b.BuffState = state;
        }
        if (isNewBuffInfo(&b)) newBuff = true;
    }
    // Cleared before the early return, so the new mark is off while the list popup is open. An
    // ending found during that time is not announced later either, because its new state has
    // already been stored.
    m_isNewBuff = false;
    // While the player looks at the list, nothing is marked.
    if (cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cBuffListPopup)) return;
    if (endingDue) m_endAlarmState = 2;
    if (newBuff) m_isNewBuff = true;
}

void cBuffSystemManager::updateUIEffect() { cMissionScreens::get().UpdateBuffUIEffect(); }

void cBuffSystemManager::GetSortBuffInfo(std::vector<BUFF_SYSTEM_INFO>* out) const {
    // Results are appended to out, which is not cleared first. Expired buffs come first, then
    // ending ones, then the rest, including locked and reserved buffs that are not ending.
    if (!out) return;
    std::vector<BUFF_SYSTEM_INFO> ended, ending, rest;
    const cMissionScreens& screens = cMissionScreens::get();
    for (auto it = m_ownedBuffList.rbegin(); it != m_ownedBuffList.rend(); ++it) {
        // A furniture buff counts only while its furniture stands in the family home.
        if (screens.IsFurnitureHeldNotPlaced(it->FurniturePassive)) continue;
        if (isEnded(it->BuffState)) ended.push_back(*it);
        else if (isEnding(it->BuffState)) ending.push_back(*it);
        else rest.push_back(*it);
    }
    // Puts state 8, expired but buyable, before state 7. Ending buffs go by soonest expiry and the
    // rest by earliest start; std::sort gives no fixed order for ties.
    std::sort(ended.begin(), ended.end(),
              [](const BUFF_SYSTEM_INFO& a, const BUFF_SYSTEM_INFO& b) { return a.BuffState > b.BuffState; });
    std::sort(ending.begin(), ending.end(),
              [](const BUFF_SYSTEM_INFO& a, const BUFF_SYSTEM_INFO& b) { return a.ExpireDate < b.ExpireDate; });
    std::sort(rest.begin(), rest.end(),
              [](const BUFF_SYSTEM_INFO& a, const BUFF_SYSTEM_INFO& b) { return a.StartDate < b.StartDate; });
    out->insert(out->end(), ended.begin(), ended.end());
    out->insert(out->end(), ending.begin(), ending.end());
    out->insert(out->end(), rest.begin(), rest.end());
}

// A buff is new when its id was never seen or when it has started again since: seen with StartDate
// 100 and now 200 is new, an equal date is not.
bool cBuffSystemManager::isNewBuffInfo(const BUFF_SYSTEM_INFO* info) const {
    if (!info) return false;
    for (const BUFF_SYSTEM_INFO& seen : m_seenBuffList)
        if (seen.BuffCD == info->BuffCD) return seen.StartDate < info->StartDate;
    return true;
}

// Records the buff as seen, so isNewBuffInfo then answers false for this entry. m_isNewBuff itself
// follows at the next CheckBuffState.
void cBuffSystemManager::AddNewBuffInfo(const BUFF_SYSTEM_INFO* info) {
    if (!info) return;
    bool found = false;
    for (BUFF_SYSTEM_INFO& seen : m_seenBuffList)
        if (seen.BuffCD == info->BuffCD) {
            seen = *info;
            found = true;
        }
    if (!found) m_seenBuffList.push_back(*info);
}

// Counts buffs that can be extended now: buyable and either ending or already expired.
int cBuffSystemManager::GetBuyBuffCount() const {
    return static_cast<int>(std::count_if(m_ownedBuffList.begin(), m_ownedBuffList.end(), [](const BUFF_SYSTEM_INFO& b) {
        return b.BuffState == BUFF_STATE_ACTIVE_ENDING_BUYABLE || b.BuffState == BUFF_STATE_LOCKED_ENDING_BUYABLE ||
               b.BuffState == BUFF_STATE_EXPIRED_BUYABLE;
    }));
}

// ---- effect look-ups ----

const BUFF_SYSTEM_INFO* cBuffSystemManager::GetBuffInfoByEffectType(int effectType) const {
    // Takes the first applied buff in list order, whatever its level; locked, expired and reserved
    // buffs are passed over.
    for (const BUFF_SYSTEM_INFO& b : m_ownedBuffList) {
        if (!isActive(b.BuffState)) continue;
        const _BUFF_SYSTEM_DATA_INFO* data = row(b.BuffCD);
        if (data && data->BuffEffectType == effectType) return &b;
    }
    return nullptr;
}

// The first argument is ignored. A result of 0 means either that no applied buff has this effect
// or that its count is used up.
int cBuffSystemManager::GetBiffRemainCount(int, int effectType) const {
    const BUFF_SYSTEM_INFO* b = GetBuffInfoByEffectType(effectType);
    return b ? b->RemainCount : 0;
}

// Unlike GetBuffInfoByEffectType, this looks at owned buffs in any state, locked and expired
// included, and picks the highest level. On a tie the earlier entry stays.
const _BUFF_SYSTEM_DATA_INFO* cBuffSystemManager::GetBuffDataOwnedInfoByEffectType(int effectType) const {
    const _BUFF_SYSTEM_DATA_INFO* best = nullptr;
    for (const BUFF_SYSTEM_INFO& b : m_ownedBuffList) {
        const _BUFF_SYSTEM_DATA_INFO* data = row(b.BuffCD);
        if (data && data->BuffEffectType == effectType && (!best || data->BuffLevel > best->BuffLevel)) best = data;
    }
    return best;
}

bool cBuffSystemManager::isHaveHighLevel(int buffId) const {
    const _BUFF_SYSTEM_DATA_INFO* mine = row(buffId);
    // Effect type 0 is never compared, so such buffs do not outrank one another.
    if (!mine || mine->BuffEffectType == 0) return false;
    for (const BUFF_SYSTEM_INFO& b : m_ownedBuffList) {
        if (b.BuffCD == buffId) continue;
        const _BUFF_SYSTEM_DATA_INFO* other = row(b.BuffCD);
        // The other buff's state is not looked at, so a locked or expired buff of a higher level
        // also counts.
        if (other && other->BuffEffectType == mine->BuffEffectType && other->BuffLevel > mine->BuffLevel) return true;
    }
    return false;
}

// ---- texts ----

ZqString cBuffSystemManager::getBuffInfoText(const _BUFF_SYSTEM_DATA_INFO* data, const ZqString& key) const {
    if (!data) return ZqString();
    ZqString out = cStringTable::sharedClass()->getText(key.c_str());
    const int id = data->BuffCD;
    const int32_t count = data->BuffCount;
    // A buff the player does not own shows its full count as the current one. With BuffCount 10
    // and RemainCount 4, ##CURRENT## becomes 4 and ##MAX## becomes 10.
    int32_t current = count;
    for (const BUFF_SYSTEM_INFO& b : m_ownedBuffList)
        if (b.BuffCD == id) {
            current = b.RemainCount;
            break;
        }
    out.Replace("##LEVELVALUE##", std::to_string(data->BuffLevel).c_str());
    out.Replace("##VALUE##", std::to_string(data->BuffValue).c_str());
    out.Replace("##COUNT##", std::to_string(count).c_str());
    out.Replace("##MAX##", std::to_string(count).c_str());
    out.Replace("##CURRENT##", std::to_string(current).c_str());
    return out;
}

ZqString cBuffSystemManager::GetTimeUnit(int seconds) {
    // Days, hours and minutes: 93780 seconds gives 1, 2 and 3. Zero parts are left out, so less
    // than a minute yields an empty text; otherwise the result begins with a space.
    const int parts[3] = {seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60};
    const char* keys[3] = {"v61_1001", "v61_1002", "v61_1003"};
    std::string out;
    for (int i = 0; i < 3; ++i) {
        if (parts[i] == 0) continue;
        ZqString unit = cStringTable::sharedClass()->getText(keys[i]);
        unit.Replace("##TIME##", std::to_string(parts[i]).c_str());
        out += " " + unit.str();
    }
    return ZqString(out);
}

void cBuffSystemManager::ShowBuffNotiPopup(const char* message, bool closeOnOutsideTouch, bool autoClose) {
    // The notice uses a single tag, so an earlier one is removed before the new one is added.
    EndBuffNotiPopup();
    CCZqResizablePopupEx* popup =
        CCZqResizablePopupEx::simplePopup(kBuffUiFile, "pop_new_buff_Alarm", false, kPopupOpenActionType_VerticalScaleIn);
    if (!popup) return;
    popup->enableAutoCloseByTouch(true, closeOnOutsideTouch);
    popup->resizeWithText(message ? message : "", nullptr);
    // A negative result means the popup was not added, so no closing timer is started on it.
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(
            popup, tagPOPMGR_instant_BuffSystem_CCZqResizablePopupEx_Notice, false) < 0)
        return;
    // Closes after three seconds. The callback looks the notice up by tag and so holds no pointer
    // to the popup.
    if (autoClose)
        popup->runAction(engine::Sequence::create(engine::DelayTime::create(3.0f),
                                                  engine::CallFunc::create([] { EndBuffNotiPopup(); }), nullptr));
}

void cBuffSystemManager::EndBuffNotiPopup() {
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_BuffSystem_CCZqResizablePopupEx_Notice);
}

// ---- directly granted buffs ----

void cBuffSystemManager::AddBuffDirectInfo(int buffId) {
    if (buffId > kDirectInfoLimit) return;
    // The id is both key and value, which lets GetBuffDirectInfo return it, or -1 when it is not
    // queued.
    m_directInfoQueue.emplace(buffId, buffId);
}

int cBuffSystemManager::GetBuffDirectInfo(int buffId) const {
    auto it = m_directInfoQueue.find(buffId);
    return it == m_directInfoQueue.end() ? -1 : it->second;
}

void cBuffSystemManager::CheckBuffDirectInfo() {
    if (GetIsExistBuffDirectInfo()) ShowBuffDirectInfoPop();
}

void cBuffSystemManager::ShowBuffDirectInfoPop() {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The popup may sit under either order or under the instant tag, depending on the scene it was
    // opened in, so all three are cleared. This happens before the checks below, so an old popup
    // goes even when no new one is shown.
    popups->removeByOrder(popup_order_lobby_buffsystem_direct_info_popup);
    popups->removeByOrder(popup_order_buff_direct_info);
    popups->removeInstantPopupByTag(tagPOPMGR_instant_BuffSystem_Direct_Info_Popup);
    if (cOutGameScript::get().GetUseOutGameScript()) return;
    const int scene = cSceneNavigator::get().getCurSceneID();
    // No popup opens in these scenes.
    switch (scene) {
    case SCENE_NONE: case 1: case 2: case 3: case 5: case 10: case 11: case 35: return;
    default: break;
    }
    if (scene == SCENE_ROOM && cGlobal::sharedClass()->getKickUserDesc() != 0) return;
    engine::Node* popup = cMissionScreens::get().BuffDirectInfoPopup();
    if (!popup) return;
    // The lobby and the three scenes tested next queue the popup by order; any other scene shows
    // it at once under the instant tag.
    if (scene == SCENE_LOBBY) {
        popups->insertOrderPopup(popup, popup_order_lobby_buffsystem_direct_info_popup, SCENE_LOBBY, false, false);
    } else if (scene == SCENE_ROOM || scene == 21 || scene == 33) {
        popups->insertOrderPopup(popup, popup_order_buff_direct_info, scene, false, false);
    } else {
        popups->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_BuffSystem_Direct_Info_Popup, false);
    }
}

// ---- expiry and extension ----

bool cBuffSystemManager::isCheckBuffWarningPopup(const std::vector<BUFF_SYSTEM_INFO>& list) const {
    // False for an empty list; expired buffs that cannot be bought do not count.
    return std::any_of(list.begin(), list.end(),
                       [](const BUFF_SYSTEM_INFO& b) { return b.BuffState == BUFF_STATE_EXPIRED_BUYABLE; });
}

void cBuffSystemManager::SendExpireBuffList(const std::vector<BUFF_SYSTEM_INFO>& list) const {
    std::vector<int> ids;
    for (const BUFF_SYSTEM_INFO& b : list)
        if (isEnded(b.BuffState)) ids.push_back(b.BuffCD);
    // Expired ids of both kinds go out in one request, and no request is made when there are none.
    if (!ids.empty()) cRequestSender::get().SendCS_BUFF_EXPIRED(ids);
}

void cBuffSystemManager::flushReserveSendExpireBuffList() {
    SendExpireBuffList(m_reserveExpireList);
    // Emptied after sending so that a second flush does not repeat the request. Entries that had
    // not ended are dropped unsent.
    m_reserveExpireList.clear();
}

void cBuffSystemManager::CheckAndShowEndBuffPop() {
    const bool anyEnded = std::any_of(m_ownedBuffList.begin(), m_ownedBuffList.end(), [this](const BUFF_SYSTEM_INFO& b) {
        // An expired buff without a data row does not open the popup on its own.
        return isEnded(b.BuffState) && row(b.BuffCD) != nullptr;
    });
    if (!anyEnded) return;
    // Removes any earlier copy first, so it is gone even if no new popup can be made.
    RemoveBuffBuyPopup();
    cMissionScreens& screens = cMissionScreens::get();
    engine::Node* popup = screens.BuffBuyPopup();
    if (!popup) return;
    cPopUpManager::sharedClass()->insertOrderPopup(popup, popup_order_lobby_buffsystem_check_popup, SCENE_LOBBY, false,
                                                   false);
    screens.ShowNotiHighLevelCountOne(popup);
}

engine::Node* cBuffSystemManager::GetBuffBuyPopup() {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The popup can be shown directly or wait in the lobby order; the directly shown one wins.
    if (engine::Node* shown = popups->getInstantPopupByTag(tagPOPMGR_instant_cBuffBuyPopup)) return shown;
    return popups->getChildByOrder(popup_order_lobby_buffsystem_check_popup);
}

void cBuffSystemManager::RemoveBuffBuyPopup() {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Both places are cleared, otherwise GetBuffBuyPopup could still find the other copy.
    popups->removeInstantPopupByTag(tagPOPMGR_instant_cBuffBuyPopup);
    popups->removeByOrder(popup_order_lobby_buffsystem_check_popup);
}
