#pragma once
// A social point the player received; the social-point screens fill it.
// Reference counted: the container in cGlobal owns one reference and releases it when the
// entry is removed or cleared.
#include "engine/Ref.h"

class cReceiveSocialPointInfo : public engine::Ref {
public:
    cReceiveSocialPointInfo() = default;
};
