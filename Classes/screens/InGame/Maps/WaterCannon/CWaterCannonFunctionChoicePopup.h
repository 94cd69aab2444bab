#pragma once
// The cannon centre's function choice: build remotely ("<btn>btn1"), set a jet ("<btn>btn2") or
// close ("<btn>closeBtn"); the remote-build button is off when no square within range may be
// built on. During the scripted tutorial the two buttons report script buttons instead.
#include "screens/InGame/Popup/CUIPopUp.h"

class CWaterCannonFunctionChoicePopup : public CUIPopUp {
public:
    static CWaterCannonFunctionChoicePopup* node();
    ~CWaterCannonFunctionChoicePopup() override;
    bool initWaterCannonFunctionChoicePopup(int buildUpRange, int diceDoubleFlag, int waterCannonActive);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

protected:
    CWaterCannonFunctionChoicePopup() = default;
};
