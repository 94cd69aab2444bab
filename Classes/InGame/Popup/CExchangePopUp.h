#pragma once
// The notice asking which two cities change owners. Opened by the board with its arguments, which it keeps
// for its answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CExchangePopUp : public CUIPopUp {
public:
    static constexpr int kKind = 27;

    static CExchangePopUp* node();
    bool initExchangePopUp(int stage);
    int getStage() const { return m_stage; }

protected:
    CExchangePopUp() = default;
    int m_stage = 0;
};
