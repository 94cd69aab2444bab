#pragma once
// The water cannon map's result screen: on a normal finish every listed player's row shows the
// bankruptcy mark and the finish icon is "bonus_icon7".
#include "screens/InGame/Result/cResult.h"

class CWaterCannonResult : public cResult {
public:
    static CWaterCannonResult* node();
    ~CWaterCannonResult() override;
    void setResultCharInfo(CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row, int rank, bool highlight) override;
    std::string getMonopolyMultiSceneName(EFinishType finish) override;

protected:
    CWaterCannonResult() = default;
};
