#pragma once
// Placeholder: it holds no fields yet. It will be an all-rank entry (rank, score and the player's key), filled by the screens that
// still have to be built; until then cGlobal only keeps and releases these entries.
// Reference counted: the container in cGlobal owns one reference and releases it when the
// entry is removed or cleared.
#include "engine/Ref.h"

class cAllRankInfo : public engine::Ref {
public:
    cAllRankInfo() = default;
};
