// Cost of one frame of the scene graph (scheduled update of every node, then the visit that
// computes every model-view transform and queues draws) against a plain pointer-tree walk
// that does the same arithmetic, measured in the same run. Prints the ratio per node.
#include <benchmark/benchmark.h>

#include "support/RatioReporter.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"

namespace {

constexpr int kBranching = 8;

// A node that turns a little every frame, so its transform really changes.
class SpinNode : public engine::Node {
public:
    static SpinNode* create() {
        auto* n = new SpinNode();
        n->init();
        n->autorelease();
        return n;
    }
    void update(float dt) override { setRotation(getRotation() + dt * 10); }
};

struct PlainNode {
    float x = 0, y = 0, rotation = 0;
    engine::Mat4 world;
    std::vector<PlainNode*> children;
};

void plainUpdate(PlainNode* n, float dt) {
    n->rotation += dt * 10;
    for (PlainNode* c : n->children) plainUpdate(c, dt);
}

void plainVisit(PlainNode* n, const engine::Mat4& parent) {
    float r = -n->rotation * 3.14159265f / 180.f;
    engine::Mat4 local = engine::Mat4::createTranslation(n->x, n->y, 0) * engine::Mat4::createRotationZ(r);
    n->world = parent * local;
    for (PlainNode* c : n->children) plainVisit(c, n->world);
}

void BM_PlainTreeWalk(benchmark::State& state) {
    int count = static_cast<int>(state.range(0));
    std::vector<PlainNode> nodes(static_cast<std::size_t>(count));
    for (int i = 1; i < count; ++i) {
        nodes[i].x = static_cast<float>(i % 50);
        nodes[i].y = static_cast<float>(i % 30);
        nodes[(i - 1) / kBranching].children.push_back(&nodes[i]);
    }
    for (auto _ : state) {
        plainUpdate(&nodes[0], 1.0f / 60);
        plainVisit(&nodes[0], engine::Mat4::IDENTITY);
        benchmark::DoNotOptimize(nodes.back().world.m[12]);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_EngineUpdateAndVisit(benchmark::State& state) {
    int count = static_cast<int>(state.range(0));
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    std::vector<engine::Node*> nodes;
    nodes.push_back(scene);
    for (int i = 1; i < count; ++i) {
        SpinNode* n = SpinNode::create();
        n->setPosition(static_cast<float>(i % 50), static_cast<float>(i % 30));
        nodes[(i - 1) / kBranching]->addChild(n);
        nodes.push_back(n);
    }
    director->runWithScene(scene);
    director->mainLoop(0);  // enters the scene (no GL view: nothing is drawn)
    for (engine::Node* n : nodes) n->scheduleUpdate();
    engine::Renderer* renderer = director->getRenderer();
    for (auto _ : state) {
        director->mainLoop(1.0f / 60);  // scheduler: every node's update
        scene->visit(renderer, engine::Mat4::IDENTITY, engine::FLAGS_TRANSFORM_DIRTY);
        renderer->render();
        benchmark::DoNotOptimize(nodes.back()->getModelViewTransform().m[12]);
    }
    state.SetItemsProcessed(state.iterations() * count);
    engine::Director::destroyInstance();
}

BENCHMARK(BM_PlainTreeWalk)->Arg(1000)->Arg(5000)->Arg(10000);
BENCHMARK(BM_EngineUpdateAndVisit)->Arg(1000)->Arg(5000)->Arg(10000);

}  // namespace

int main(int argc, char** argv) {
    // Medians of shuffled repetitions: the frames measured are short, and the machine's load
    // moves single runs by more than the ratios' margins.
    return benchsupport::runWithRatios(argc, argv, benchsupport::kRepeatedShuffled, [](const benchsupport::RatioReporter& r) {
        std::printf("scene graph / plain tree walk, per node (update + visit):\n");
        for (int n : {1000, 5000, 10000})
            r.printPerNode("", n, "BM_EngineUpdateAndVisit/" + std::to_string(n),
                           "BM_PlainTreeWalk/" + std::to_string(n));
    });
}
