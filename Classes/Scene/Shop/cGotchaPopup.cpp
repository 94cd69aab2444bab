/*
 * Makes the popup and passes it to the shared lucky-mileage system, which does the work for both
 * the gauge and the bonus mark. After a reconnect the gauge is updated without being played.
 */
#include "Scene/Shop/cGotchaPopup.h"

#include "Scene/LuckyItem/cLuckyMileageSystem.h"

cGotchaPopup* cGotchaPopup::create() {
    auto* popup = new cGotchaPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

void cGotchaPopup::CheckLuckyMileageBonus() { cLuckyMileageSystem::sharedClass()->CheckBonus(this, 1, "s4747", false); }

void cGotchaPopup::UpdateLuckyMileageGauge(bool play) {
    cLuckyMileageSystem* mileage = cLuckyMileageSystem::sharedClass();
    if (play) mileage->PlayGauge(this);
    else mileage->UpdateGauge(this);
}

void cGotchaPopup::OnReconnectAfterProcess() {
    setGotchaButtonState(true);
    UpdateLuckyMileageGauge(false);
}
