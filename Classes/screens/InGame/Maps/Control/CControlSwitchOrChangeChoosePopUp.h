#pragma once
// The function choice of a player on a control centre: the position change (1), the magic build
// (2, disabled when the player's line has no square left to build on) or closing it (0).
#include "screens/InGame/Popup/CUIPopUp.h"

class CControlSwitchOrChangeChoosePopUp : public CUIPopUp {
public:
    static CControlSwitchOrChangeChoosePopUp* node();
    ~CControlSwitchOrChangeChoosePopUp() override;
    // mode 0 is the only mode the map process uses.
    bool initControlSwitchOrChangeChoosePopUp(int clientPnum, bool checkLine, bool diceDouble, int mode, int svrPNum);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name);
    // How many squares of a line a magic build can still take (the line of a square, 1-4).
    static int buildableSquaresOnLine(int line);

protected:
    CControlSwitchOrChangeChoosePopUp() = default;

private:
    int m_svrPNum = -1;
};
