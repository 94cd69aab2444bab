#include "Scene/Shop/cVipManager.h"

#include "Scene/cSceneManager.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cPlayer.h"
#include "Util/cMessageBox.h"
#include "Util/cStringTable.h"

namespace {
cVipManager* s_instance = nullptr;
}

cVipManager* cVipManager::sharedClass() {
    if (!s_instance) s_instance = new cVipManager();
    return s_instance;
}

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
    if (scene == SCENE_INGAMELOADING || scene == SCENE_INGAME) return;
    if (cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby()) {
        player->setVipPeriodItem(0);
        player->setVipPeriodItemExpireTime(0);
    }
    m_expiredUID = 0;
}

void cVipManager::showPeriodItemRewardPopup() {
    if (cMessageBox* box =
            cMessageBox::ShowMessageBoxVipPeriodItemReward(cStringTable::sharedClass()->getText("s4465").c_str()))
        box->SetBtnText("s1619", nullptr);
    m_reward = stPeriodItemRewardInfo{0, 0, 0};
}
