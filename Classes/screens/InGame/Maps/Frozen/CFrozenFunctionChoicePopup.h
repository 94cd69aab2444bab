#pragma once
// The frozen centre's function choice: build remotely ("<btn>btn1"), lay ice ("<btn>btn2") or
// close ("<btn>closeBtn"); the remote-build button is off when no square within range may be
// built on.
#include "screens/InGame/Popup/CUIPopUp.h"

class CFrozenFunctionChoicePopup : public CUIPopUp {
public:
    static CFrozenFunctionChoicePopup* node();
    ~CFrozenFunctionChoicePopup() override;
    bool initFrozenFunctionChoicePopup(int buildUpRange, int diceDoubleFlag, int brokenFlag);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

protected:
    CFrozenFunctionChoicePopup() = default;
};
