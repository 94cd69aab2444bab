#pragma once
// A social point the player sent; the social-point screens fill it.
// Reference counted: the container in cGlobal owns one reference and releases it when the
// entry is removed or cleared.
#include "engine/Ref.h"

class cSendSocialPointInfo : public engine::Ref {
public:
    cSendSocialPointInfo() = default;
};
