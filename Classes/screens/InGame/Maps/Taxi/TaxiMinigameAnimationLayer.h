#pragma once
// The animation layer of the taxi bonus game: a game UI whose controls can be given up one by
// one, so that the layer neither draws nor drives them.
#include "ui/CCZqAnimationUILayerEx.h"

class TaxiMinigameAnimationLayer : public CCZqAnimationUILayerEx {
public:
    // Built playing from the multi-scene, the file resolved through the preload manager; null
    // when the scene cannot be built.
    static TaxiMinigameAnimationLayer* createGameUI(const char* file, const char* scene);
    ~TaxiMinigameAnimationLayer() override = default;

    // The sprite control of that name (compared without case) is hidden and leaves the control list.
    void unuseControl(const char* name);

protected:
    TaxiMinigameAnimationLayer() = default;
};
