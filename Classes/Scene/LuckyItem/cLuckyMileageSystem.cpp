/*
 * Keeps the player's mileage points and the counters of gauge plays and resets in one shared
 * object, made on first use. The gauge calls build on each other: an automatic play runs a normal
 * play, which runs an update, which reads the points from the player record again.
 */
#include "Scene/LuckyItem/cLuckyMileageSystem.h"

#include "Scene/LuckyItem/cLuckyMileagePopup.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cPlayer.h"

#include "Util/InitOrder.h"
#include "Util/cPopUpManager.h"

namespace {
cLuckyMileageSystem* s_instance = nullptr;
}

cLuckyMileageSystem* cLuckyMileageSystem::sharedClass() {
    if (!s_instance) s_instance = new cLuckyMileageSystem;
    return s_instance;
}

void cLuckyMileageSystem::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

void cLuckyMileageSystem::Init() {
    m_currentBonus = 0;
    ++m_initCount;
    m_initStamp = InitOrder::next();
}

void cLuckyMileageSystem::UpdateLuckyMileage() {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    // With no player record the mileage falls back to 0 instead of keeping the old figure.
    m_mileage = me ? me->GetUserInfo()->tLuckyMileage : 0;
}

void cLuckyMileageSystem::UpdateGauge(CCZqUILayer*) { UpdateLuckyMileage(); }

void cLuckyMileageSystem::PlayGauge(CCZqUILayer* panel) {
    UpdateGauge(panel);
    ++m_gaugePlays;
}

void cLuckyMileageSystem::AutoPlayGauge(CCZqUILayer* panel) {
    PlayGauge(panel);
    // One automatic play raises both counters by 1, since PlayGauge has already counted it.
    ++m_autoGaugePlays;
}

void cLuckyMileageSystem::ShowPopup(bool gacha) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The old shop goes first, so at most one stands under the tag; if the new layout then fails,
    // none is shown.
    popups->removeInstantPopupByTag(cLuckyMileagePopup::kTag);
    cLuckyMileagePopup* popup = cLuckyMileagePopup::node();
    if (popup && popup->initLuckyMileagePopup(gacha)) popups->instantPopupCurSceneAddChild(popup, cLuckyMileagePopup::kTag, true);
}
