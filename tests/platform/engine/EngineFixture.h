#pragma once
// A fresh director per test, torn down afterwards so no scene, timer or listener leaks into the
// next test. Time advances only through step().
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Ref.h"
#include "engine/Scene.h"

namespace enginetest {

class EngineTest : public ::testing::Test {
protected:
    // The scenes that tests run record into the test's members: they end with the director here,
    // while the test still lives.
    void TearDown() override { engine::Director::destroyInstance(); }

    engine::Director* director() { return engine::Director::getInstance(); }
    // Runs a new scene and makes it current (one frame of 0 s).
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->mainLoop(0);
        return scene;
    }
    void step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) director()->mainLoop(dt);
    }
};

}  // namespace enginetest
