#pragma once
// Placeholder: it holds no fields yet. It will be one entry of the previous-scene stack used by back navigation, filled by the screens that
// still have to be built; until then cGlobal only keeps and releases these entries.
// Reference counted: the container in cGlobal owns one reference and releases it when the
// entry is removed or cleared.
#include "engine/Ref.h"

class cPrevSceneInfo : public engine::Ref {
public:
    cPrevSceneInfo() = default;
};
