#pragma once
// The notice asking which city is handed to another player. Opened by the board with its arguments, which it
// keeps for its answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CTransferPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 26;

    static CTransferPopUp* node();
    bool initTransferPopUp(int stage);
    int getStage() const { return m_stage; }

protected:
    CTransferPopUp() = default;
    int m_stage = 0;
};
