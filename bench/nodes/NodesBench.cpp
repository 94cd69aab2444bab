// Cost of the sprite clock per frame: stopped sprite nodes must cost what plain nodes cost (no
// update is scheduled for them), and playing multi-scene sprites, which advance their clock and
// query their sound and script events, are measured against the same plain-node frame.
// Prints the ratios per node.
#include <benchmark/benchmark.h>

#include "support/RatioReporter.h"

#include <cstdio>
#include <string>

#include "ui/CCZqSprite.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

// Swallows sound events so no audio work is measured.
class Sink : public engine::Ref {
public:
    void onEvent(engine::Node*, void*) { ++events; }
    long events = 0;
};

enum Kind { kPlain, kStopped, kPlaying };

void runFrames(benchmark::State& state, Kind kind) {
    int count = static_cast<int>(state.range(0));
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->mainLoop(0);
    Sink sink;
    for (int i = 0; i < count; ++i) {
        if (kind == kPlain) {
            scene->addChild(engine::Node::create());
            continue;
        }
        CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(NODES_FIXTURE, "main");
        if (!sprite) {
            state.SkipWithError("fixture missing");
            return;
        }
        scene->addChild(sprite);
        if (kind == kPlaying) {
            sprite->soundTarget(&sink, &Sink::onEvent);
            sprite->scriptTarget(&sink, &Sink::onEvent);
            sprite->aniSetPlayLoop(true);
            sprite->playAnimation();
        }
    }
    // No GL view here, so the director does not visit: visit by hand and drop the commands, so
    // the frame holds every node's update and its walk, not the draw calls.
    engine::Renderer* renderer = director->getRenderer();
    for (auto _ : state) {
        director->mainLoop(1.0f / 60);
        scene->visit(renderer, engine::Mat4::IDENTITY, engine::FLAGS_TRANSFORM_DIRTY);
        renderer->discard();
    }
    benchmark::DoNotOptimize(sink.events);
    state.SetItemsProcessed(state.iterations() * count);
    engine::Director::destroyInstance();
}

void BM_PlainNodes(benchmark::State& state) { runFrames(state, kPlain); }
void BM_StoppedSprites(benchmark::State& state) { runFrames(state, kStopped); }
void BM_PlayingSprites(benchmark::State& state) { runFrames(state, kPlaying); }

BENCHMARK(BM_PlainNodes)->Arg(500)->Arg(2000);
BENCHMARK(BM_StoppedSprites)->Arg(500)->Arg(2000);
BENCHMARK(BM_PlayingSprites)->Arg(500)->Arg(2000);

}  // namespace

int main(int argc, char** argv) {
    // Medians of shuffled repetitions: the frames measured are short, and the machine's load
    // moves single runs by more than the ratios' margins.
    return benchsupport::runWithRatios(argc, argv, benchsupport::kRepeatedShuffled, [](const benchsupport::RatioReporter& r) {
        std::printf("sprite frame / plain-node frame, per node:\n");
        for (int n : {500, 2000})
            for (const char* name : {"BM_StoppedSprites", "BM_PlayingSprites"})
                r.printPerNode(name + 3, n, std::string(name) + "/" + std::to_string(n),
                               "BM_PlainNodes/" + std::to_string(n));
    });
}
