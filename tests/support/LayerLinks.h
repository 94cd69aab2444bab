#pragma once
// For a fixture's life, the lower layers reach the screens through the same implementations
// that the app's start-up sets (cLayerLinks::Connect); afterwards they answer neutrally again.
// Only suites that link gamecore include it.
#include "screens/Scene/cLayerLinks.h"

namespace testsupport {

class LayerLinks {
public:
    LayerLinks() { cLayerLinks::Connect(); }
    ~LayerLinks() { cLayerLinks::Disconnect(); }
    LayerLinks(const LayerLinks&) = delete;
    LayerLinks& operator=(const LayerLinks&) = delete;
};

}  // namespace testsupport
