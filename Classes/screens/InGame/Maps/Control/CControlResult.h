#pragma once
// The control map's result screen, made by the map process at the end of a match: a normal finish
// marks every user row with the bankruptcy effect and shows its own finish icon.
#include "screens/InGame/Result/cResult.h"

class CControlResult : public cResult {
public:
    static CControlResult* node();
    ~CControlResult() override;
    void setResultCharInfo(CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row, int rank, bool highlight) override;
    std::string getMonopolyMultiSceneName(EFinishType finish) override;

protected:
    CControlResult() = default;
};
