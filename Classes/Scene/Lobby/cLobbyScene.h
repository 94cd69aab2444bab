#pragma once
// The lobby's main layer. So far only its type: the popup manager asks whether the lobby shows
// it (order popups wait for it); its screens come with the lobby's own work.
#include "engine/Layer.h"

class cLobbyScene : public engine::Layer {
public:
    static cLobbyScene* create() {
        auto* layer = new cLobbyScene();
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }

protected:
    cLobbyScene() = default;
};
