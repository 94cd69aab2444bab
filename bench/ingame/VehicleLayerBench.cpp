// A frame of the bobsleigh's run layer with all 16 helmet controls in use (4 seats x 4 helmets)
// against one with none in use, the layer looping on the same run. Prints their ratio, measured
// in one run.
#include <benchmark/benchmark.h>

#include "support/RatioReporter.h"

#include <cstdio>
#include <string>

#include "screens/InGame/Maps/WinterFestival/VehicleAnimationLayer.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "zqrender/ZqFileUtils.h"

namespace {

void runFrames(benchmark::State& state, bool helmets) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->mainLoop(0);
    ZqFileUtils::AddSearchPath(WINTER_FIXTURE);
    VehicleAnimationLayer* layer = VehicleAnimationLayer::createGameUI("spr/bobsleigh.zqspr", "bobsleigh_run1_03");
    if (!layer) {
        state.SkipWithError("fixture missing");
        return;
    }
    layer->aniSetPlayLoop(true);
    scene->addChild(layer);
    char name[32];
    for (int seat = 1; seat <= 4; ++seat)
        for (int j = 1; j <= 4; ++j) {
            for (const char* kind : {"helmet", "tcv"}) {
                std::snprintf(name, sizeof name, "<scene>%s%d_%d", kind, j, seat);
                layer->unuseControl(name);
            }
            std::snprintf(name, sizeof name, "<scene>helmet%d_%d", j, seat);
            if (helmets) layer->useControl(name);
        }
    // No GL view here, so the director does not visit: visit by hand and drop the commands.
    engine::Renderer* renderer = director->getRenderer();
    for (auto _ : state) {
        director->mainLoop(1.0f / 60);
        scene->visit(renderer, engine::Mat4::IDENTITY, engine::FLAGS_TRANSFORM_DIRTY);
        renderer->discard();
    }
    engine::Director::destroyInstance();
}

void BM_RunLayerNoHelmets(benchmark::State& state) { runFrames(state, false); }
void BM_RunLayer16Helmets(benchmark::State& state) { runFrames(state, true); }

BENCHMARK(BM_RunLayerNoHelmets);
BENCHMARK(BM_RunLayer16Helmets);

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::runWithRatios(argc, argv, [](const benchsupport::RatioReporter& r) {
        r.printRatio("run layer frame, 16 helmets / none", "BM_RunLayer16Helmets", "BM_RunLayerNoHelmets");
    });
}
