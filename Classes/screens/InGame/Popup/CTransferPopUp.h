#pragma once
// The notice of a city transfer's two choices on the board (the city, then the receiver); it has no
// give-up button and leaves with its delete launcher or the turn's layer.
#include "CUIPopUp.h"

class CTransferPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 26;

    static CTransferPopUp* node();
    bool initTransferPopUp(int step);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);
    int getStage() const { return m_stage; }

protected:
    CTransferPopUp() = default;
    int m_stage = 0;
};
