/*
 * Keeps the owned subscriptions and the pending period-item notices in one shared object, and
 * opens the popups that announce them. Subscriptions enter through AddSubScriptionItemData, which
 * filters them; UpdateVipSystemTime then fills in the time left, and GetSubScriptionItemData hands
 * out copies. The expired id set from outside is used up by showPeriodItemExpirePopup.
 */
#include "cVipManager.h"

#include <cstring>
#include <string>

#include "cVipPopups.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/PopupOrders.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"

namespace {
cVipManager* s_instance = nullptr;
}

cVipManager* cVipManager::sharedClass() {
    if (!s_instance) s_instance = new cVipManager();
    return s_instance;
}

// Drops all stored subscriptions and notices. The pointer is nulled, so the next sharedClass call
// creates a fresh, empty manager; pointers obtained earlier must not be used again.
void cVipManager::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

void cVipManager::setPeriodItemRewardInfo(bool pending, int32_t itemId, int32_t value) {
    m_reward.pending = pending ? 1 : 0;
    m_reward.itemId = itemId;
    m_reward.value = value;
}

void cVipManager::showPeriodItemExpirePopup() {
    const SCENE scene = cSceneManager::sharedClass()->getCurSceneID();
    // Returning here leaves m_expiredUID set, so a later call from another scene can still show
    // the notice.
    if (scene == SCENE_INGAMELOADING || scene == SCENE_INGAME) return;
    // The expiry record names its popup's scene after its id.
    constexpr size_t kSceneOffset = 4;
    // Without the record nothing changes: the period item and the expired id stay as they are.
    const _TicketExpire* record = gDataFileMan ? gDataFileMan->getTicketSubscriptionExpireData(m_expiredUID) : nullptr;
    if (!record) return;
    const char* raw = reinterpret_cast<const char*>(record->raw) + kSceneOffset;
    // strnlen stops at the end of the record, so a name that fills the field without a terminating
    // zero is not read past it.
    const std::string name(raw, strnlen(raw, sizeof record->raw - kSceneOffset));
    if (cVipGradePopup* popup = cVipGradePopup::node())
        if (popup->initVipPeiodItemExpirePopup(name.c_str()))
            cPopUpManager::sharedClass()->insertOrderPopup(popup, popup_order_lobby_vip_grade_warning, -1, true, true);
    if (cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby()) {
        player->setVipPeriodItem(0);
        player->setVipPeriodItemExpireTime(0);
    }
    m_expiredUID = 0;
}

void cVipManager::showVipGuidePopup(int type) {
    if (cVipGuidePopup* guide = cVipGuidePopup::node()) {
        guide->UpdatePopup(type);
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(guide, cVipGuidePopup::kTag, true);
    }
}

void cVipManager::showPeriodItemRewardPopup() {
    if (cMessageBox* box =
            cMessageBox::ShowMessageBoxVipPeriodItemReward(cStringTable::sharedClass()->getText("s4465").c_str()))
        box->SetBtnText("s1619", nullptr);
    m_reward = stPeriodItemRewardInfo{0, 0, 0};
}

void cVipManager::AddSubScriptionItemData(const OWNED_SUBSCRIPTION_INFO& info) {
    const int64_t id = info.SubscriptionID;
    const int64_t expiry = info.SubscriptionExpireTime;
    // An expiry equal to the server time still counts as valid: at time 1000, expiry 1000 is kept
    // and 999 is dropped.
    if (id < 0 || expiry == 0 || expiry < cGlobal::sharedClass()->getServerTime()) return;
    if (m_subscriptions.count(id) != 0) return;
    // Zero-initialised, so the remaining days, hours and minutes read 0 until UpdateVipSystemTime
    // next runs.
    stSubscriptionData data{};
    std::memcpy(&data.info, &info, sizeof info);
    m_subscriptions.emplace(id, data);
}

// Copies the entry out, so changes to the copy do not reach the map. When the id is unknown, out
// is left untouched.
bool cVipManager::GetSubScriptionItemData(int64_t id, stSubscriptionData& out) const {
    const auto it = m_subscriptions.find(id);
    if (it == m_subscriptions.end()) return false;
    std::memcpy(&out, &it->second, sizeof out);
    return true;
}

// Splits the seconds left by whole units, each cast dropping the fraction. With 93784 seconds
// left: 1 day leaves 7384, 2 hours leave 184, which gives 3 minutes, and the last 4 seconds are
// dropped. Expired entries are not removed; their values become zero or negative. The results are
// a snapshot, current only as of the last call.
void cVipManager::UpdateVipSystemTime() {
    const int64_t now = cGlobal::sharedClass()->getServerTime();
    for (auto& entry : m_subscriptions) {
        stSubscriptionData& data = entry.second;
        const int64_t expiry = data.info.SubscriptionExpireTime;
        const double d = static_cast<double>(expiry - now);
        const auto days = static_cast<int32_t>(d / 86400.0);
        const auto hours = static_cast<int32_t>((d - days * 86400.0) / 3600.0);
        const auto minutes = static_cast<int32_t>((d - days * 86400.0 - hours * 3600.0) / 60.0);
        data.remainDays = days;
        data.remainHours = hours;
        data.remainMinutes = minutes;
    }
}
