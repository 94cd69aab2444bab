#pragma once
// The lucky-item draw popup (instant popup 253). (So far the state of its draw buttons, which a
// refused draw request enables again; its layout and event banner come with the shop screens.)
#include "RenderBridge/CCZqPopup.h"

class cGotchaPopup : public CCZqPopup {
public:
    // Without its layout for now (it comes with the shop screens).
    static cGotchaPopup* create();

    // Enables or disables the draw buttons.
    void setGotchaButtonState(bool enabled) { m_buttonsEnabled = enabled; }
    bool getGotchaButtonState() const { return m_buttonsEnabled; }

protected:
    cGotchaPopup() = default;

private:
    bool m_buttonsEnabled = true;
};
