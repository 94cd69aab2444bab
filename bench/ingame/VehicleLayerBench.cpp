// A frame of the bobsleigh's run layer with all 16 helmet controls in use (4 seats x 4 helmets)
// against one with none in use, and against two floors with none in use: 16 plain sprites, each
// playing the scene of one helmet where the helmet stands (as many helmets drawn, none moving);
// and the same 16 sprites moved and turned every frame along the helmets' tracks by plain
// actions (a move and a turn per frame of the run, taken from the helmets' own poses over one
// loop of the layer), so that floor does the helmets' drawn work without the layer's following.
// The layer loops on the same run. Prints the ratios, measured in one run.
#include <benchmark/benchmark.h>

#include "support/RatioReporter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "screens/InGame/Maps/WinterFestival/VehicleAnimationLayer.h"
#include "ui/CCZqSprite.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "zqrender/ZqFileUtils.h"

namespace {

enum Helmets { kNone, kInUse, kPlainSprites, kMovedPlainSprites };

constexpr float kFrame = 1.0f / 60;
constexpr int kMaxTrackFrames = 1200;

struct Pose {
    engine::Vec2 position;
    float rotation;
};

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

// The helmets' poses, frame by frame, over one loop of the layer's run, with every helmet in
// use; the helmets are put out of use again after.
std::vector<std::vector<Pose>> sampleTracks(VehicleAnimationLayer* layer,
                                            const std::vector<CCZqSprite*>& helmets,
                                            const std::vector<std::string>& names) {
    engine::Director* director = engine::Director::getInstance();
    for (const std::string& name : names) layer->useControl(name.c_str());
    std::vector<std::vector<Pose>> tracks(helmets.size());
    const int frames =
        std::min(kMaxTrackFrames, std::max(1, static_cast<int>(std::ceil(layer->aniGetLength() / kFrame))));
    for (int frame = 0; frame < frames; ++frame) {
        director->mainLoop(kFrame);
        for (size_t i = 0; i < helmets.size(); ++i)
            tracks[i].push_back({helmets[i]->getPosition(), helmets[i]->getRotation()});
    }
    for (const std::string& name : names) layer->unuseControl(name.c_str());
    return tracks;
}

// A track's poses as straight moves and even turns: each step runs from one kept pose to the
// next, the frames between lying on its line to within kTrackTolerance (units and degrees), as
// between the keys of the helmet's own track.
constexpr float kTrackTolerance = 0.05f;

struct Step {
    Pose to;
    int frames;
};

bool onLine(const std::vector<Pose>& track, size_t from, size_t to) {
    const Pose& a = track[from];
    const Pose& b = track[to];
    for (size_t k = from + 1; k < to; ++k) {
        const float f = static_cast<float>(k - from) / static_cast<float>(to - from);
        const engine::Vec2 p = a.position + (b.position - a.position) * f;
        const float r = a.rotation + (b.rotation - a.rotation) * f;
        if (std::fabs(p.x - track[k].position.x) > kTrackTolerance ||
            std::fabs(p.y - track[k].position.y) > kTrackTolerance ||
            std::fabs(r - track[k].rotation) > kTrackTolerance)
            return false;
    }
    return true;
}

std::vector<Step> straightSteps(const std::vector<Pose>& track) {
    std::vector<Step> steps;
    size_t from = 0;
    while (from + 1 < track.size()) {
        size_t to = from + 1;
        while (to + 1 < track.size() && onLine(track, from, to + 1)) ++to;
        steps.push_back({track[to], static_cast<int>(to - from)});
        from = to;
    }
    // The loop closes on the first pose, one frame after the last.
    steps.push_back({track.front(), 1});
    return steps;
}

// The track's moves and turns (a move and a turn together per step), repeated forever.
engine::Action* followAction(const std::vector<Pose>& track, size_t* stepCount) {
    std::vector<engine::FiniteTimeAction*> parts;
    for (const Step& step : straightSteps(track)) {
        const float seconds = kFrame * static_cast<float>(step.frames);
        parts.push_back(
            engine::Spawn::createWithTwoActions(engine::MoveTo::create(seconds, step.to.position),
                                                engine::RotateTo::create(seconds, step.to.rotation)));
    }
    *stepCount += parts.size();
    return engine::RepeatForever::create(engine::Sequence::create(parts));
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
    std::vector<std::string> helmetNames;
    for (int seat = 1; seat <= 4; ++seat)
        for (int j = 1; j <= 4; ++j) {
            std::snprintf(name, sizeof name, "<scene>helmet%d_%d", j, seat);
            if (CCZqSprite* helmet = layer->getControlAsCCZqSprite(name)) {
                helmetNodes.push_back(helmet);
                helmetNames.push_back(name);
            }
            for (const char* kind : {"helmet", "tcv"}) {
                std::snprintf(name, sizeof name, "<scene>%s%d_%d", kind, j, seat);
                layer->unuseControl(name);
            }
            std::snprintf(name, sizeof name, "<scene>helmet%d_%d", j, seat);
            if (helmets == kInUse) layer->useControl(name);
        }
    if (helmets == kPlainSprites || helmets == kMovedPlainSprites) {
        if (helmetNodes.size() != 16) {
            state.SkipWithError("helmet controls missing");
            return;
        }
        std::vector<std::vector<Pose>> tracks;
        size_t steps = 0;
        if (helmets == kMovedPlainSprites) tracks = sampleTracks(layer, helmetNodes, helmetNames);
        for (size_t i = 0; i < helmetNodes.size(); ++i) {
            CCZqSprite* helmet = helmetNodes[i];
            CCZqSprite* copy = plainCopy(helmet);
            if (!copy || !helmet->getParent()) {
                state.SkipWithError("helmet scene missing");
                return;
            }
            helmet->getParent()->addChild(copy);
            if (helmets == kMovedPlainSprites) {
                if (tracks[i].empty()) {
                    state.SkipWithError("helmet track missing");
                    return;
                }
                copy->setPosition(tracks[i].front().position);
                copy->setRotation(tracks[i].front().rotation);
                copy->runAction(followAction(tracks[i], &steps));
            }
        }
        if (helmets == kMovedPlainSprites) {
            state.counters["track_frames"] = static_cast<double>(tracks.front().size());
            state.counters["steps"] = static_cast<double>(steps);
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
void BM_RunLayer16MovedPlainSprites(benchmark::State& state) {
    runFrames(state, kMovedPlainSprites);
}

BENCHMARK(BM_RunLayerNoHelmets);
BENCHMARK(BM_RunLayer16Helmets);
BENCHMARK(BM_RunLayer16PlainSprites);
BENCHMARK(BM_RunLayer16MovedPlainSprites);

}  // namespace

int main(int argc, char** argv) {
    // Medians of shuffled repetitions: the frames measured are short, and the machine's load
    // moves single runs by more than the ratios' margins.
    return benchsupport::runWithRatios(argc, argv, benchsupport::kRepeatedShuffled, [](const benchsupport::RatioReporter& r) {
        r.printRatio("run layer frame, 16 helmets / none", "BM_RunLayer16Helmets", "BM_RunLayerNoHelmets");
        r.printRatio("run layer frame, 16 helmets / 16 plain sprites", "BM_RunLayer16Helmets",
                     "BM_RunLayer16PlainSprites");
        r.printRatio("run layer frame, 16 helmets / 16 moved plain sprites", "BM_RunLayer16Helmets",
                     "BM_RunLayer16MovedPlainSprites");
    });
}
