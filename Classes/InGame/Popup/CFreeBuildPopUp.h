#pragma once
// The notice asking which own city gets a free building. Opened by the board with its arguments, which it
// keeps for its answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CFreeBuildPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 9;

    static CFreeBuildPopUp* node();
    bool initFreeBuildPopUp();

protected:
    CFreeBuildPopUp() = default;
};
