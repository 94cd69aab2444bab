#pragma once
// The planet map's result screen: on a normal finish every listed player's row shows the
// bankruptcy mark, and the normal finish's icon is "bonus_icon_finish_0".
#include "screens/InGame/Result/cResult.h"

class CPlanetResult : public cResult {
public:
    static CPlanetResult* node();
    ~CPlanetResult() override;
    void setResultCharInfo(CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row, int rank, bool highlight) override;
    std::string getMonopolyMultiSceneName(EFinishType finish) override;

protected:
    CPlanetResult() = default;
};
