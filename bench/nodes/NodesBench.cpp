// Cost of the sprite clock per frame: stopped sprite nodes must cost what plain nodes cost (no
// update is scheduled for them), and playing multi-scene sprites, which advance their clock and
// query their sound and script events, are measured against the same plain-node frame.
// Prints the ratios per node.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "RenderBridge/CCZqSprite.h"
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
            sprite->soundTarget(&sink, callfuncND_selector(Sink::onEvent));
            sprite->scriptTarget(&sink, callfuncND_selector(Sink::onEvent));
            sprite->aniSetPlayLoop(true);
            sprite->playAnimation();
        }
    }
    for (auto _ : state) director->mainLoop(1.0f / 60);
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

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    void printRatios() const {
        std::printf("\nsprite frame / plain-node frame, per node:\n");
        for (int n : {500, 2000}) {
            auto plain = m_times.find("BM_PlainNodes/" + std::to_string(n));
            if (plain == m_times.end() || plain->second <= 0) continue;
            for (const char* name : {"BM_StoppedSprites", "BM_PlayingSprites"}) {
                auto it = m_times.find(std::string(name) + "/" + std::to_string(n));
                if (it == m_times.end()) continue;
                std::printf("  %-18s %5d nodes: %.1f ns vs %.1f ns per node, ratio %.2f\n", name + 3, n,
                            it->second / n, plain->second / n, it->second / plain->second);
            }
        }
    }

private:
    std::map<std::string, double> m_times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
