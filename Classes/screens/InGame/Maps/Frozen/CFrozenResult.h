#pragma once
// The frozen map's result screen: on a normal finish every listed player's row shows the
// bankruptcy mark and the finish icon is the frozen map's own.
#include "screens/InGame/Result/cResult.h"

class CFrozenResult : public cResult {
public:
    static CFrozenResult* node();
    ~CFrozenResult() override;
    void setResultCharInfo(CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row, int rank, bool highlight) override;
    std::string getMonopolyMultiSceneName(EFinishType finish) override;

protected:
    CFrozenResult() = default;
};
