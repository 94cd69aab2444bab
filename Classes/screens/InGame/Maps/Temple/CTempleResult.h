#pragma once
// The result screen of a temple match: a normal finish shows its bankruptcy effect on every row
// with a user and the temple's finish scene.
#include "screens/InGame/Result/cResult.h"

class CTempleResult : public cResult {
public:
    static CTempleResult* node();
    ~CTempleResult() override;
    void setResultCharInfo(CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row, int rank, bool highlight) override;
    std::string getMonopolyMultiSceneName(EFinishType finish) override;

protected:
    CTempleResult() = default;

private:
    bool normalFinish() const;
};
