#pragma once
// The city information of the planet map: a special square shows its own page.
#include "screens/InGame/Popup/CCityInfoPopUp.h"

class CPlanetCityInfoPopUp : public CCityInfoPopUp {
public:
    static CPlanetCityInfoPopUp* node();
    ~CPlanetCityInfoPopUp() override;
    bool OnInitSpecialRegionInfo(int posType) override;

protected:
    CPlanetCityInfoPopUp() = default;
};
