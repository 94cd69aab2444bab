#pragma once
// The city information page of the zombie map: a square's page adds the attack rise it gives
// against the zombie king, and a laboratory shows the fortress page.
#include "screens/InGame/Popup/CCityInfoPopUp.h"

class CZombieCityInfoPopUp : public CCityInfoPopUp {
public:
    static CZombieCityInfoPopUp* node();
    ~CZombieCityInfoPopUp() override;
    bool OnInitSpecialRegionInfo(int squareType) override;
    void OnInitTourInfo() override;
    void OnInitCityInfo() override;

protected:
    CZombieCityInfoPopUp() = default;

private:
    // The text of the key with its marker replaced by the square's attack rise percent.
    void showPowerUp(const char* key, const char* marker);
    void showSideScene(const char* control, const char* format);
};
