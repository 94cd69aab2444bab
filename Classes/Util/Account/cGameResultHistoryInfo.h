#pragma once
// One finished match of the game history.
// Reference counted: the container in cGlobal owns one reference and releases it when the
// entry is removed or cleared.
#include "engine/Ref.h"

class cGameResultHistoryInfo : public engine::Ref {
public:
    cGameResultHistoryInfo() = default;
};
