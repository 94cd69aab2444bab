#pragma once
// The city information of the water cannon map: a cannon centre shows its own page.
#include "screens/InGame/Popup/CCityInfoPopUp.h"

class CWaterCannonCityInfoPopUp : public CCityInfoPopUp {
public:
    static CWaterCannonCityInfoPopUp* node();
    ~CWaterCannonCityInfoPopUp() override;
    bool OnInitSpecialRegionInfo(int posType) override;

protected:
    CWaterCannonCityInfoPopUp() = default;
};
