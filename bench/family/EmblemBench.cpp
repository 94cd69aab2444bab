// 100 family emblem rows per frame on the headless EGL surface against 100 rows of the same
// three part sprites drawn one by one (background, mark, frame): the frame time as a ratio. An
// emblem row draws one flattened, masked picture and its frame.
#include <benchmark/benchmark.h>

#include "support/RatioReporter.h"

#include <GLES2/gl2.h>

#include <cstdio>

#include "ui/CCZqSprite.h"
#include "screens/Family/cFamilyEmblem.h"
#include "model/Data/cDataFileManager.h"
#include "engine/Director.h"
#include "engine/GLProgramCache.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "host/EglView.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// Both benchmarks go through runFrames(), which builds a view, the emblem tables and a scene of
// rows, times whole frames, and then tears the shared engine objects down so that the next call
// starts afresh. The flag only chooses what fills the scene; positions, warm-up frame and timed
// loop are the same for both sides, which is what makes the ratio meaningful.
constexpr int kRows = 100;

void runFrames(benchmark::State& state, bool emblems) {
    host::EglView* view = host::EglView::create("emblem-bench", 800, 480);
    if (!view) {
        state.SkipWithError("no EGL context");
        return;
    }
    // This reference keeps the view alive through the teardown below; each later exit must release
    // it.
    view->retain();
    ZqFileUtils::SetResourcePath(FAMILY_FIXTURE);
    cDataFileManager* data = cDataFileManager::sharedClass();
    if (!data->LoadFamilyEmblem("Data/FamilyEmblem.dat") ||
        !data->LoadFamilyEmblemColor("Data/FamilyEmblemRoundColor.dat")) {
        state.SkipWithError("emblem tables missing");
        view->release();
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    view->setDesignResolutionSize(800, 480, engine::ResolutionPolicy::EXACT_FIT);
    director->setOpenGLView(view);
    director->setProjection(engine::Director::Projection::_2D);
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->mainLoop(0);
    stEMBLEM_INFO emblem{};
    emblem.part[0] = 1;
    emblem.part[1] = 2;
    emblem.part[2] = 3;
    emblem.part[3] = 2;
    for (int i = 0; i < kRows; ++i) {
        // Twenty rows fit across, 38 apart, and lines are 44 apart: i = 25 gives x = 20 + 5 * 38 =
        // 210 and y = 20 + 44 = 64.
        const float x = float(20 + (i % 20) * 38);
        const float y = float(20 + (i / 20) * 44);
        if (emblems) {
            engine::Node* holder = engine::Node::create();
            // Taking off half of the 32-point size centres a square drawn from the holder's origin
            // on the point where the sprites are placed.
            holder->setPosition(x - 16, y - 16);
            if (cFamilyEmblem* e = cFamilyEmblem::create(engine::Size(32, 32), emblem)) holder->addChild(e);
            scene->addChild(holder);
            continue;
        }
        for (const char* part : {"bg_a", "mark_a", "frame_a"}) {
            CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(cFamilyEmblem::kFile, part, false);
            if (!sprite) {
                state.SkipWithError("emblem fixture missing");
                // Leaves only the part loop, without returning, so the teardown still runs. After
                // SkipWithError the timed loop makes no iterations.
                break;
            }
            sprite->setScale(0.16f);
            sprite->setPosition(x, y);
            scene->addChild(sprite);
        }
    }
    // One untimed frame keeps first-draw work out of the measurement.
    director->mainLoop(1.0f / 60);
    for (auto _ : state) {
        director->mainLoop(1.0f / 60);
        // Waits until GL has finished, so an iteration includes the drawing and not just the
        // queuing of commands.
        glFinish();
    }
    // The view is detached first and released last, so it still exists while the texture and
    // program caches are destroyed.
    director->setOpenGLView(nullptr);
    engine::Director::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::GLProgramCache::destroyInstance();
    engine::AutoreleasePool::current()->clear();
    cDataFileManager::purgeSharedClass();
    view->release();
}

void BM_EmblemRows(benchmark::State& state) { runFrames(state, true); }
void BM_ThreeSpriteRows(benchmark::State& state) { runFrames(state, false); }

BENCHMARK(BM_EmblemRows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThreeSpriteRows)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::runWithRatios(argc, argv, [](const benchsupport::RatioReporter& r) {
        std::printf("%d emblem rows per frame:\n", kRows);
        r.printRatio("emblem rows / three-sprite rows", "BM_EmblemRows", "BM_ThreeSpriteRows");
    });
}
