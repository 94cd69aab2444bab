#pragma once
// The notice of a rule that changed during the match (a scene of "spr/pop_notice.zqspr" named by
// the caller). It closes itself after m_AutoCloseDelay seconds (3.0 unless the caller sets it
// first; the planet map uses 1.4) or on its close button.
#include "CUIPopUp.h"

class cInGameNoticePopup : public CUIPopUp {
public:
    static constexpr int kKind = 30;
    static constexpr float kDefaultAutoCloseDelay = 3.0f;

    static cInGameNoticePopup* node();
    bool initNoticePopUp(const char* scene);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name);
    void setAutoCloseDelay(float seconds) { m_AutoCloseDelay = seconds; }

protected:
    cInGameNoticePopup() = default;
    float m_AutoCloseDelay = kDefaultAutoCloseDelay;
};
