#pragma once
// The city information of the frozen map: a frozen centre shows its own page.
#include "screens/InGame/Popup/CCityInfoPopUp.h"

class CFrozenCityInfoPopUp : public CCityInfoPopUp {
public:
    static CFrozenCityInfoPopUp* node();
    ~CFrozenCityInfoPopUp() override;
    bool OnInitSpecialRegionInfo(int posType) override;

protected:
    CFrozenCityInfoPopUp() = default;
};
