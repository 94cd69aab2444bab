#pragma once
// The layer a scripted tutorial match draws its guidance on (the match scene adds it at
// z-order 0x800000): the node and the script system's "layer active" mark for as long as it
// is shown. It draws nothing of the script's own.
#include "engine/Node.h"

class cScriptLayer : public engine::Node {
public:
    static cScriptLayer* create();
    void onEnter() override;
    void onExit() override;

protected:
    cScriptLayer() = default;
};
