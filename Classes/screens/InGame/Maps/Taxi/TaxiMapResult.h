#pragma once
// The taxi map's result screen and its city information: a bankruptcy mark on the rows of a
// normal finish, the map's own finish icons, and the taxi stand's own information layout.
#include <string>

#include "screens/InGame/Popup/CCityInfoPopUp.h"
#include "screens/InGame/Result/cResult.h"

class TaxiMapResult : public cResult {
public:
    static TaxiMapResult* node();
    ~TaxiMapResult() override = default;
    void setResultCharInfo(CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row, int rank, bool highlight) override;
    // A normal finish "bonus_icon7", the lap win "bonus_icon_finish_25", others the base's.
    std::string getMonopolyMultiSceneName(EFinishType finish) override;

protected:
    TaxiMapResult() = default;
};

class TaxiMapCityInfoPopUp : public CCityInfoPopUp {
public:
    static TaxiMapCityInfoPopUp* node();
    ~TaxiMapCityInfoPopUp() override = default;
    // A taxi stand builds the "poptemp" layout; other types build nothing here.
    bool OnInitSpecialRegionInfo(int squareType) override;

protected:
    TaxiMapCityInfoPopUp() = default;
};
