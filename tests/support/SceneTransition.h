#pragma once
// Ends a scene change's transition at once, without moving the virtual clock: for suites that
// change scenes as a step of their set-up and expect the next change to run straight away. A
// change asked while a transition ran (parked until it ends) runs too, in one more frame.
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TransitionScene.h"

namespace testsupport {

inline void finishSceneTransition() {
    engine::Director* director = engine::Director::getInstance();
    bool extraFrame = false;
    for (int i = 0; i < 12; ++i) {
        engine::Scene* running = director->getRunningScene();
        engine::Scene* next = director->getNextScene();
        bool pending = (running && running->isTransition()) || (next && next->isTransition());
        if (!pending) {
            if (extraFrame) return;
            extraFrame = true;
        } else if (auto* transition = dynamic_cast<engine::TransitionScene*>(running)) {
            transition->finish();
        }
        director->mainLoop(0);
    }
}

}  // namespace testsupport
