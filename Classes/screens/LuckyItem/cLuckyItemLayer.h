#pragma once
// The base of the lucky-item scene's three tabs: the scene calls these two on the tab it shows
// or resets.
#include "engine/Layer.h"

class cLuckyItemLayer : public engine::Layer {
public:
    virtual void enableItemListTouch(bool on) = 0;
    virtual void updateLayer() = 0;
};
