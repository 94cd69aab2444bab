#pragma once
// The notice of a strategic withdrawal to an eligible square; cancel gives it up.
#include "CUIPopUp.h"

class CStrategicWithdrawalPopup : public CUIPopUp {
public:
    static constexpr int kKind = 58;

    static CStrategicWithdrawalPopup* node();
    bool initStrategicWithdrawalPopup();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

protected:
    CStrategicWithdrawalPopup() = default;
};
