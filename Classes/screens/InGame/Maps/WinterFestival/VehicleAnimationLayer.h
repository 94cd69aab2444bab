#pragma once
// The animation layer of the carrying vehicles (bobsleigh, taxi). Only the controls put in use
// are shown; each of them that is also a scene track of the current multi-scene follows that
// track: shown inside its play window, its own animation at the matching moment and, for a
// control straight under the layer's main node, the track's pose with the key's opacity.
#include <cstdint>

#include "ui/CCZqAnimationUILayerEx.h"

class VehicleAnimationLayer : public CCZqAnimationUILayerEx {
public:
    // A sprite carrying this user data is drawn fully transparent by the layer.
    static constexpr intptr_t kTransparentUserData = 850207;

    // Built playing from the multi-scene, the file resolved through the preload manager; null
    // when the scene cannot be built.
    static VehicleAnimationLayer* createGameUI(const char* file, const char* scene);

    // Shows the layout's control of that name and puts it in use.
    void useControl(const char* name);
    // Hides a control in use and takes it out of use; a control not in use is left alone.
    void unuseControl(const char* name);
    bool isControlInUse(const char* name) const;

    // Moves the controls in use to the layer's present time.
    void animationUpdate();
    void update(float dt) override;

protected:
    VehicleAnimationLayer() = default;
};
