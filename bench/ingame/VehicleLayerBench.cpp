// A frame of the bobsleigh's run layer with all 16 helmet controls in use (4 seats x 4 helmets)
// against one with none in use, and against its floor: none in use and 16 plain sprites, each
// playing the scene of one helmet where the helmet stands, so the frame draws as many helmets
// without following their tracks. The layer loops on the same run. Prints the ratios, measured
// in one run.
#include <benchmark/benchmark.h>

#include "support/RatioReporter.h"

#include <cstdio>
#include <string>
#include <vector>

#include "screens/InGame/Maps/WinterFestival/VehicleAnimationLayer.h"
#include "ui/CCZqSprite.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "zqrender/ZqFileUtils.h"

namespace {

enum Helmets { kNone, kInUse, kPlainSprites };

// A sprite playing the helmet's scene in a loop, placed as the helmet is.
CCZqSprite* plainCopy(const CCZqSprite* helmet) {
    CCZqSprite* sprite = nullptr;
    if (helmet->aniGetDrawingType() == CCZqSprite::kDrawingTypeScene)
        sprite = CCZqSprite::spriteSceneWithFile(helmet->getFileName(), helmet->aniGetDrawingNo());
    else if (helmet->aniGetDrawingType() == CCZqSprite::kDrawingTypeMultiScene)
        sprite = CCZqSprite::spriteMultiSceneWithFile(helmet->getFileName(), helmet->aniGetDrawingNo());
    if (!sprite) return nullptr;
    sprite->setPosition(helmet->getPosition());
    sprite->setAnchorPoint(helmet->getAnchorPoint());
    sprite->setContentSize(helmet->getContentSize());
    sprite->setNativeOffset(helmet->getNativeOffset());
    sprite->aniSetPlayLoop(true);
    sprite->playAnimation();
    return sprite;
}

void runFrames(benchmark::State& state, Helmets helmets) {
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
    std::vector<CCZqSprite*> helmetNodes;
    for (int seat = 1; seat <= 4; ++seat)
        for (int j = 1; j <= 4; ++j) {
            std::snprintf(name, sizeof name, "<scene>helmet%d_%d", j, seat);
            if (CCZqSprite* helmet = layer->getControlAsCCZqSprite(name)) helmetNodes.push_back(helmet);
            for (const char* kind : {"helmet", "tcv"}) {
                std::snprintf(name, sizeof name, "<scene>%s%d_%d", kind, j, seat);
                layer->unuseControl(name);
            }
            std::snprintf(name, sizeof name, "<scene>helmet%d_%d", j, seat);
            if (helmets == kInUse) layer->useControl(name);
        }
    if (helmets == kPlainSprites) {
        if (helmetNodes.size() != 16) {
            state.SkipWithError("helmet controls missing");
            return;
        }
        for (CCZqSprite* helmet : helmetNodes) {
            CCZqSprite* copy = plainCopy(helmet);
            if (!copy || !helmet->getParent()) {
                state.SkipWithError("helmet scene missing");
                return;
            }
            helmet->getParent()->addChild(copy);
        }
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

void BM_RunLayerNoHelmets(benchmark::State& state) { runFrames(state, kNone); }
void BM_RunLayer16Helmets(benchmark::State& state) { runFrames(state, kInUse); }
void BM_RunLayer16PlainSprites(benchmark::State& state) { runFrames(state, kPlainSprites); }

BENCHMARK(BM_RunLayerNoHelmets);
BENCHMARK(BM_RunLayer16Helmets);
BENCHMARK(BM_RunLayer16PlainSprites);

}  // namespace

int main(int argc, char** argv) {
    // Medians of shuffled repetitions: the frames measured are short, and the machine's load
    // moves single runs by more than the ratios' margins.
    return benchsupport::runWithRatios(argc, argv, benchsupport::kRepeatedShuffled, [](const benchsupport::RatioReporter& r) {
        r.printRatio("run layer frame, 16 helmets / none", "BM_RunLayer16Helmets", "BM_RunLayerNoHelmets");
        r.printRatio("run layer frame, 16 helmets / 16 plain sprites", "BM_RunLayer16Helmets",
                     "BM_RunLayer16PlainSprites");
    });
}
