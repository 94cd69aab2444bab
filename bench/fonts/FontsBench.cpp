// 200 static labels per frame drawn on the headless EGL surface, immediate path against the
// batched glyph command: the frame time as a ratio, and the font draw calls each path makes.
// The batched path builds its buckets once and afterwards only re-queues them.
#include <benchmark/benchmark.h>

#include "support/RatioReporter.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <string>

#include "RenderBridge/CCZqFont.h"
#include "RenderBridge/CCZqFontRender.h"
#include "engine/Director.h"
#include "engine/GLProgramCache.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "host/EglView.h"
#include "zqrender/ZqGL.h"

namespace {

const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kLabels = 200;

double g_drawCalls[2] = {-1, -1};

void runFrames(benchmark::State& state, bool batched, int labels = kLabels) {
    host::EglView* view = host::EglView::create("fonts-bench", 800, 480);
    if (!view) {
        state.SkipWithError("no EGL context");
        return;
    }
    view->retain();
    engine::Director* director = engine::Director::getInstance();
    view->setDesignResolutionSize(800, 480, engine::ResolutionPolicy::EXACT_FIT);
    director->setOpenGLView(view);
    director->setProjection(engine::Director::Projection::_2D);
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->mainLoop(0);
    for (int i = 0; i < labels; ++i) {
        CCZqFont* label = CCZqFont::fontWithFile(kDejaVu, 14);
        if (!label) {
            state.SkipWithError("font missing");
            break;
        }
        label->setText(("Label number " + std::to_string(i)).c_str());
        label->setPosition(float(10 + (i % 8) * 98), float(8 + (i / 8) * 18));
        scene->addChild(label);
    }
    CCZqFontRender::s_bUseZqFontRender = batched;
    director->mainLoop(1.0f / 60);  // glyph pages made and, for the batched path, buckets built
    unsigned calls = 0;
    for (auto _ : state) {
        CZqGL::ClearFontDrawCallsVerts();
        director->mainLoop(1.0f / 60);
        glFinish();
        calls = CZqGL::GetFontDrawCalls();
    }
    state.counters["font_draw_calls"] = calls;
    if (labels > 0) g_drawCalls[batched ? 1 : 0] = calls;
    CCZqFontRender::s_bUseZqFontRender = false;
    director->setOpenGLView(nullptr);
    engine::Director::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::GLProgramCache::destroyInstance();
    engine::AutoreleasePool::current()->clear();
    view->release();
}

void BM_ImmediateLabels(benchmark::State& state) { runFrames(state, false); }
void BM_BatchedLabels(benchmark::State& state) { runFrames(state, true); }
// The same frame without labels: clearing, presenting and waiting for GL, which neither path
// can go below.
void BM_EmptyFrame(benchmark::State& state) { runFrames(state, true, 0); }

BENCHMARK(BM_ImmediateLabels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BatchedLabels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::runWithRatios(argc, argv, [](const benchsupport::RatioReporter& r) {
        std::printf("%d static labels per frame:\n", kLabels);
        r.printRatio("batched frame / immediate frame", "BM_BatchedLabels", "BM_ImmediateLabels");
        r.printRatio("frame without labels / immediate frame", "BM_EmptyFrame", "BM_ImmediateLabels");
        if (g_drawCalls[0] >= 0 && g_drawCalls[1] >= 0)
            std::printf("font draw calls per frame: immediate %.0f, batched %.0f\n", g_drawCalls[0], g_drawCalls[1]);
    });
}
