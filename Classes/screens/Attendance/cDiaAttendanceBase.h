#pragma once
// The dark backdrop of the diamond attendance: queued by the lobby as order popup 75, it shows
// the intro (instant popup 386) for 2 s when it came up by itself, then the event popup
// (instant popup 387), and closes both when it closes.
#include "ui/CCZqPopupEx.h"

class cDiaAttendanceBase : public CCZqPopupEx {
public:
    static constexpr float kIntroSeconds = 2.0f;
    static constexpr float kBackdropFadeSeconds = 0.3f;

    static cDiaAttendanceBase* node();
    // Builds the backdrop; showIntro: it came up by itself, so the intro plays first.
    void InitUI(bool showIntro);
    // Runs when the popup manager brings it up.
    void StartUI();
    void ShowIntro();
    void EndIntro(float dt);
    void ShowDiaAttendancePopup();
    // The backdrop closes: the intro and the event popup go, and the tutorial that opens every
    // content follows the fourth after-play guide.
    void callbackDestroyPopup(engine::Node* node);

    void onExit() override;

protected:
    cDiaAttendanceBase() = default;

private:
    bool m_first = false;
};
