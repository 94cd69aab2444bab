#pragma once
// The control map's result screen, made by the map process at the end of a match.
#include "InGame/Result/cResult.h"

class CControlResult : public cResult {
public:
    static CControlResult* node();
    ~CControlResult() override;

protected:
    CControlResult() = default;
};
