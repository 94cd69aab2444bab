#pragma once
// The notice of the arrival gate's choice on the board; its button only puts the squares back.
#include "CUIPopUp.h"

class CCArrivalGatePopup : public CUIPopUp {
public:
    static constexpr int kKind = 13;

    static CCArrivalGatePopup* node();
    bool initArrivalGatePopup();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

protected:
    CCArrivalGatePopup() = default;
};
