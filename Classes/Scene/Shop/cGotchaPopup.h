#pragma once
// The lucky-item draw popup (instant popup 253): the state of its draw buttons, which a refused
// draw request enables again. It has no layout or event banner.
#include "RenderBridge/CCZqPopup.h"

class cGotchaPopup : public CCZqPopup {
public:
    // Made without a layout.
    static cGotchaPopup* create();

    // Enables or disables the draw buttons.
    void setGotchaButtonState(bool enabled) { m_buttonsEnabled = enabled; }
    bool getGotchaButtonState() const { return m_buttonsEnabled; }

protected:
    cGotchaPopup() = default;

private:
    bool m_buttonsEnabled = true;
};
