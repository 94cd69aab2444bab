#pragma once
// The notice of a city exchange's two choices on the board; its cancel gives the exchange up.
#include "CUIPopUp.h"

class CExchangePopUp : public CUIPopUp {
public:
    static constexpr int kKind = 27;
    static constexpr int kAttackExchange = 12;

    static CExchangePopUp* node();
    bool initExchangePopUp(int step);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);
    int getStage() const { return m_stage; }

protected:
    CExchangePopUp() = default;
    int m_stage = 0;
};
