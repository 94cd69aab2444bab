#pragma once
// The result screen of a temple match.
#include "InGame/Result/cResult.h"

class CTempleResult : public cResult {
public:
    static CTempleResult* node();
    ~CTempleResult() override;

protected:
    CTempleResult() = default;
};
