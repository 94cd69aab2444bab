#pragma once
// The banner shown while the server plays for this client; any tap on it takes control back.
// It takes only the touches on its buttons and lets every other touch through.
#include "CUIPopUp.h"

class CAutoPlayPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 47;
    static constexpr const char* kFile = "spr/GameBtnAuto.zqspr";
    static constexpr const char* kScene = "Auto_me";

    static CAutoPlayPopUp* node();
    bool initAutoPlayPopUp();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name);

protected:
    CAutoPlayPopUp() = default;
};
