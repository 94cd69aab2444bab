#pragma once
// The frozen map's result screen.
#include "InGame/Result/cResult.h"

class CFrozenResult : public cResult {
public:
    static CFrozenResult* node();
    ~CFrozenResult() override;

protected:
    CFrozenResult() = default;
};
