#pragma once
// The lucky-item draw popup (instant popup 253): the state of its draw buttons, which a refused
// draw request enables again, its lucky-mileage gauge and bonus mark. It has no layout or event
// banner.
#include "RenderBridge/CCZqPopup.h"

class cGotchaPopup : public CCZqPopup {
public:
    // Made without a layout.
    static cGotchaPopup* create();

    // Enables or disables the draw buttons.
    void setGotchaButtonState(bool enabled) { m_buttonsEnabled = enabled; }
    bool getGotchaButtonState() const { return m_buttonsEnabled; }
    // The bonus mark of a lucky-item box draw.
    void CheckLuckyMileageBonus();
    // The gauge follows the mileage now held; with play the change is played.
    void UpdateLuckyMileageGauge(bool play);
    // After a reconnect: the draw buttons work again and the gauge is redrawn.
    void OnReconnectAfterProcess();

protected:
    cGotchaPopup() = default;

private:
    bool m_buttonsEnabled = true;
};
