#pragma once
// The two popups of a failed SDK sign-in: the login error ("server_notice2", its code shown,
// closing it goes back to the intro, which starts again) and the guest one ("server_notice5").
#include <cstdint>

#include "ui/CCZqPopupEx.h"

class cQuillstarSLoginErrorPopup : public CCZqPopupEx {
public:
    static cQuillstarSLoginErrorPopup* node();
    // "v64_1326" above, "v64_1327" below with "(code)" unless the code is -1.
    void UpdateUI(long long code);
    void OnTouchClosePopup(engine::Node* sender);

private:
    cQuillstarSLoginErrorPopup() = default;
    bool build();
};

class CQuillstarSGuestLoginErrorPopup : public CCZqPopupEx {
public:
    static CQuillstarSGuestLoginErrorPopup* node();
    void OnCommand(engine::Node* sender, void* command);

private:
    CQuillstarSGuestLoginErrorPopup() = default;
    bool build();
};
