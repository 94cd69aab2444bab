#pragma once
// The notice that a player without a lap count cannot be picked: a scene of the match notices
// that closes itself after a second and a half and sends nothing.
#include "screens/InGame/Popup/CUIPopUp.h"

class TaxiMapNoLapCountUserPopup : public CUIPopUp {
public:
    static constexpr float kAutoCloseSeconds = 1.5f;
    static constexpr const char* kFile = "spr/pop_notice.zqspr";
    static constexpr const char* kScene = "PopNoUserAttack";

    static TaxiMapNoLapCountUserPopup* node();
    bool initPopup();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name);

protected:
    TaxiMapNoLapCountUserPopup() = default;
};
