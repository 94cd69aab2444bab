#pragma once
// Placeholder: it holds no fields yet. It will be a social point the player sent, filled by the screens that
// still have to be built; until then cGlobal only keeps and releases these entries.
// Reference counted: the container in cGlobal owns one reference and releases it when the
// entry is removed or cleared.
#include "engine/Ref.h"

class cSendSocialPointInfo : public engine::Ref {
public:
    cSendSocialPointInfo() = default;
};
