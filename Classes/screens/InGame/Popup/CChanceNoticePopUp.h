#pragma once
// The notice of what a chance card did (a scene of "spr/pop_notice.zqspr" named by the
// launcher). The board shows one at a time and keeps the latest that arrives meanwhile.
#include "CUIPopUp.h"

class CChanceNoticePopUp : public CUIPopUp {
public:
    static constexpr int kKind = 28;
    static constexpr float kAutoCloseSeconds = 3.0f;

    static CChanceNoticePopUp* node();
    bool initChanceNoticePopUp(const char* scene);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name);

protected:
    CChanceNoticePopUp() = default;
};
