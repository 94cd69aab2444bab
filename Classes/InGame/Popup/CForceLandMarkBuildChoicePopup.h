#pragma once
// The notice asking where a landmark is forced. Opened by the board with its arguments, which it keeps for
// its answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CForceLandMarkBuildChoicePopup : public CUIPopUp {
public:
    static constexpr int kKind = 51;

    static CForceLandMarkBuildChoicePopup* node();
    bool initForceLandMarkBuildChoicePopup();

protected:
    CForceLandMarkBuildChoicePopup() = default;
};
