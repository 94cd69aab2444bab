#pragma once
// The claw crane map's result screen: a bankruptcy mark on each monopoly row of a normal finish
// and its own monopoly icon.
#include "screens/InGame/Result/cResult.h"

class CClawCraneMapResult : public cResult {
public:
    static CClawCraneMapResult* node();
    ~CClawCraneMapResult() override;
    void setResultCharInfo(CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row, int rank, bool highlight) override;
    std::string getMonopolyMultiSceneName(EFinishType finish) override;

protected:
    CClawCraneMapResult() = default;
};
