#pragma once
// A small scene of the engine's own, shown until the game's application delegate takes over:
// coloured layers, a sprite of a generated texture and a label.
#include "engine/Scene.h"

namespace app {

engine::Scene* createDemoScene();

}  // namespace app
