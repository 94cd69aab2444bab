#pragma once
// One entry of the previous-scene stack used by back navigation.
// Reference counted: the container in cGlobal owns one reference and releases it when the
// entry is removed or cleared.
#include "engine/Ref.h"

class cPrevSceneInfo : public engine::Ref {
public:
    cPrevSceneInfo() = default;
};
