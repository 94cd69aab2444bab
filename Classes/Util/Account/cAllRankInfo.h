#pragma once
// An all-rank entry (rank, score and the player's key); the social-network state fills it.
// Reference counted: the container in cGlobal owns one reference and releases it when the
// entry is removed or cleared.
#include "engine/Ref.h"

class cAllRankInfo : public engine::Ref {
public:
    cAllRankInfo() = default;
};
