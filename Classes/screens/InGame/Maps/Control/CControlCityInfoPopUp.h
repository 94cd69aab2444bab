#pragma once
// The city information page of the control map: a control centre shows its own page.
#include "screens/InGame/Popup/CCityInfoPopUp.h"

class CControlCityInfoPopUp : public CCityInfoPopUp {
public:
    static CControlCityInfoPopUp* node();
    ~CControlCityInfoPopUp() override;
    bool OnInitSpecialRegionInfo(int squareType) override;

protected:
    CControlCityInfoPopUp() = default;
};
