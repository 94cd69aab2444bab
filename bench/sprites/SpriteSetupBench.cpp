// Setting up n playing multi-scene sprites on a running scene: each is made, added (entering
// the scene resumes its timers and actions) and started (its clock schedules a per-frame
// update). Taking them down again (each leaves the scene and unschedules its update) is
// measured apart. 10,000 sprites against 1,000: the set-up grows with the sprites, not with
// their square. Prints the ratios, between the medians of five runs of each in shuffled order
// (a set-up lasts milliseconds, and single runs on a loaded machine move by more than the
// goal's margin).
#include <benchmark/benchmark.h>

#include "support/RatioReporter.h"

#include <vector>

#include "ui/CCZqSprite.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

engine::Scene* runningScene() {
    static engine::Scene* scene = [] {
        engine::Director* director = engine::Director::getInstance();
        engine::Scene* s = engine::Scene::create();
        director->runWithScene(s);
        director->mainLoop(0);
        return s;
    }();
    return scene;
}

bool addSprites(engine::Scene* scene, int count) {
    for (int i = 0; i < count; ++i) {
        CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(NODES_FIXTURE, "main");
        if (!sprite) return false;
        scene->addChild(sprite);
        sprite->aniSetPlayLoop(true);
        sprite->playAnimation();
    }
    return true;
}

void BM_SetUp(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Scene* scene = runningScene();
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        if (!addSprites(scene, count)) {
            state.SkipWithError("fixture missing");
            return;
        }
        state.PauseTiming();
        scene->removeAllChildren();
        director->mainLoop(0);
        state.ResumeTiming();
    }
}

void BM_TakeDown(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Scene* scene = runningScene();
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        state.PauseTiming();
        if (!addSprites(scene, count)) {
            state.SkipWithError("fixture missing");
            return;
        }
        state.ResumeTiming();
        scene->removeAllChildren();
        director->mainLoop(0);
    }
}

BENCHMARK(BM_SetUp)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TakeDown)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::runWithRatios(argc, argv, benchsupport::kRepeatedShuffled, [](const benchsupport::RatioReporter& r) {
        r.printRatio("sprite set-up, 10000 sprites / 1000 sprites", "BM_SetUp/10000", "BM_SetUp/1000");
        r.printRatio("sprite take-down, 10000 sprites / 1000 sprites", "BM_TakeDown/10000", "BM_TakeDown/1000");
    });
}
