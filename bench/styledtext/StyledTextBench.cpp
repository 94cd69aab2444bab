// Outlined 24-point styled labels drawn per frame on the headless EGL surface, from the cached
// picture against direct drawing (cache type NONE, every outline pass every frame): the frame
// time as a ratio in one run.
#include <benchmark/benchmark.h>

#include "support/RatioReporter.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <string>

#include "ui/CCZqFontEx.h"
#include "engine/Director.h"
#include "engine/GLProgramCache.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "host/EglView.h"
#include "zqrender/ZqFont.h"

namespace {

// Absolute system paths, so these DejaVu files have to be installed where the benchmark runs.
const char* const kMain = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf";
const char* const kFallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kLabels = 40;

// Builds the view, scene and labels for one cache type, times whole frames, then takes the engine
// down again. The library may call a benchmark several times while it settles the iteration count,
// so every call has to start from scratch and clean up fully.
void runFrames(benchmark::State& state, CCZqFontEx::eFontCacheType cache) {
    host::EglView* view = host::EglView::create("styledtext-bench", 800, 480);
    if (!view) {
        state.SkipWithError("no EGL context");
        return;
    }
    // This reference keeps the view alive through the teardown below, until the matching release
    // at the end.
    view->retain();
    ZqFont::SetDefaultSubFontFile(kFallback);
    CCZqFontEx::SetFontCacheType(cache);
    engine::Director* director = engine::Director::getInstance();
    view->setDesignResolutionSize(800, 480, engine::ResolutionPolicy::EXACT_FIT);
    director->setOpenGLView(view);
    director->setProjection(engine::Director::Projection::_2D);
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->mainLoop(0);
    for (int i = 0; i < kLabels; ++i) {
        CCZqFontEx* label = CCZqFontEx::fontWithFile(kMain, 24);
        if (!label) {
            state.SkipWithError("font missing");
            // Leaves by break, not return, so the teardown still runs. After SkipWithError the
            // timed loop makes no iterations.
            break;
        }
        label->setContentSize(engine::Size(190, 30));
        label->setOutline(engine::Color4B(0, 0, 0, 255), 0.05f, 8);
        // Four columns by ten rows: label 39 gets column 3 and row 9, so it sits at (595, 370),
        // within the 800 by 480 design size.
        const int column = i % 4, row = i / 4;
        label->setPosition(static_cast<float>(10 + column * 195), static_cast<float>(10 + row * 40));
        scene->addChild(label);
        label->setText(("Outlined label " + std::to_string(i)).c_str());
    }
    director->mainLoop(1.0f / 60);  // glyph pages and pictures made
    for (auto _ : state) {
        director->mainLoop(1.0f / 60);
        // Waits until the frame's GL commands are complete; without it the time could cover only
        // their submission.
        glFinish();
    }
    // The cache type is a class-wide setting, so it is set back here and a run with NONE does not
    // leave it behind.
    CCZqFontEx::SetFontCacheType(CCZqFontEx::FONT_CACHE_OUTLINE_SHADOW);
    director->setOpenGLView(nullptr);
    engine::Director::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::GLProgramCache::destroyInstance();
    engine::AutoreleasePool::current()->clear();
    // Released last, so the view still exists while the director, textures and programs are
    // destroyed.
    view->release();
}

void BM_CachedOutlinedLabels(benchmark::State& state) { runFrames(state, CCZqFontEx::FONT_CACHE_OUTLINE_SHADOW); }
void BM_DirectOutlinedLabels(benchmark::State& state) { runFrames(state, CCZqFontEx::FONT_CACHE_NONE); }

BENCHMARK(BM_CachedOutlinedLabels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DirectOutlinedLabels)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::runWithRatios(argc, argv, [](const benchsupport::RatioReporter& r) {
        std::printf("%d outlined 24-point labels per frame:\n", kLabels);
        // Compares wall time per frame; below 1 means the cached picture is cheaper.
        r.printRatio("cached frame / direct frame", "BM_CachedOutlinedLabels", "BM_DirectOutlinedLabels");
    });
}
