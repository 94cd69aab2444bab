// 200 static labels per frame drawn on the headless EGL surface, immediate path against the
// batched glyph command: the frame time as a ratio, and the font draw calls each path makes.
// The batched path builds its buckets once and afterwards only re-queues them. The floor draws
// the batched path's glyph triangles, moved to the screen once, from one vertex buffer with
// one call per texture and colour: what any path that draws these triangles costs here. Each
// ratio is taken between the medians of fifteen repetitions run in shuffled order.
#include <benchmark/benchmark.h>

#include "support/RatioReporter.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "ui/CCZqFont.h"
#include "ui/CCZqFontRender.h"
#include "engine/Director.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/GLStateCache.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "host/EglView.h"
#include "zqrender/ZqGL.h"

namespace {

const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kLabels = 200;

double g_drawCalls[2] = {-1, -1};

// The floor's geometry: every glyph triangle of the labels in screen space, in vertex and index
// buffers made once, and drawn per texture and colour in one call each.
class FloorNode : public engine::Node {
public:
    struct Group {
        CCZqFontRender::_KEYDATA key;
        std::vector<float> vertices;  // x, y, z, u, v
        std::vector<uint16_t> indices;
        GLuint vbo = 0, ibo = 0;
    };
    static FloorNode* create() {
        auto* n = new FloorNode();
        n->init();
        n->autorelease();
        return n;
    }
    // Takes the buckets each label queued, under the transform it queued them with.
    void gather(const std::vector<CCZqFont*>& labels) {
        for (CCZqFont* label : labels) {
            const CCZqFontRender::CCZqFontRenderCommand& c = label->getZqFontRenderCommand();
            const engine::Mat4& m = c.getCustomCommand().getTransform();
            for (const CCZqFontRender::_VertData* bucket : c.getDrawnList()) {
                Group* g = groupFor(bucket->key, bucket->vertexCount());
                const std::size_t base = g->vertices.size() / 5;
                for (std::size_t v = 0; v < bucket->vertexCount(); ++v) {
                    const float* p = &bucket->positions[v * 3];
                    const engine::Vec3 at = m.transformPoint(engine::Vec3(p[0], p[1], p[2]));
                    g->vertices.insert(g->vertices.end(), {at.x, at.y, at.z, bucket->texCoords[v * 2],
                                                           bucket->texCoords[v * 2 + 1]});
                }
                for (uint16_t i : bucket->indices) g->indices.push_back(static_cast<uint16_t>(base + i));
            }
        }
        for (Group& g : m_groups) {
            glGenBuffers(1, &g.vbo);
            glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(g.vertices.size() * sizeof(float)), g.vertices.data(),
                         GL_STATIC_DRAW);
            glGenBuffers(1, &g.ibo);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(g.indices.size() * sizeof(uint16_t)),
                         g.indices.data(), GL_STATIC_DRAW);
        }
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    void draw(engine::Renderer* renderer, const engine::Mat4&, uint32_t) override {
        m_command.init(getGlobalZOrder());
        m_command.func = [this] { drawGroups(); };
        renderer->addCommand(&m_command);
    }
    ~FloorNode() override {
        for (Group& g : m_groups) {
            glDeleteBuffers(1, &g.vbo);
            glDeleteBuffers(1, &g.ibo);
        }
    }
    std::size_t triangles() const {
        std::size_t n = 0;
        for (const Group& g : m_groups) n += g.indices.size() / 3;
        return n;
    }

private:
    Group* groupFor(const CCZqFontRender::_KEYDATA& key, std::size_t vertices) {
        if (!m_groups.empty() && m_groups.back().key == key && m_groups.back().vertices.size() / 5 + vertices <= 65536)
            return &m_groups.back();
        for (Group& g : m_groups)
            if (g.key == key && g.vertices.size() / 5 + vertices <= 65536) return &g;
        m_groups.emplace_back();
        m_groups.back().key = key;
        return &m_groups.back();
    }
    void drawGroups() {
        engine::GLProgram* program =
            engine::GLProgramCache::getInstance()->getGLProgram(engine::GLProgram::XwSHADER_POSITION_TEXTURE_U_TEXT_COLOR);
        if (!program) return;
        program->use();
        program->setUniformsForBuiltins(engine::Mat4::IDENTITY);
        const GLint position = program->getAttribLocation(engine::GLProgram::ATTRIBUTE_NAME_POSITION);
        const GLint texCoord = program->getAttribLocation(engine::GLProgram::ATTRIBUTE_NAME_TEX_COORD);
        const GLint color = program->getUniformLocation("u_textColor");
        if (position < 0 || texCoord < 0) return;
        engine::GL::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        engine::GL::activeTexture(GL_TEXTURE0);
        glEnableVertexAttribArray(GLuint(position));
        glEnableVertexAttribArray(GLuint(texCoord));
        for (const Group& g : m_groups) {
            engine::GL::bindTexture2D(g.key.texture);
            program->setUniformLocationWith4f(color, g.key.color[0], g.key.color[1], g.key.color[2], g.key.color[3]);
            glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
            glVertexAttribPointer(GLuint(position), 3, GL_FLOAT, GL_FALSE, 20, nullptr);
            glVertexAttribPointer(GLuint(texCoord), 2, GL_FLOAT, GL_FALSE, 20, reinterpret_cast<void*>(12));
            glDrawElements(GL_TRIANGLES, GLsizei(g.indices.size()), GL_UNSIGNED_SHORT, nullptr);
        }
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    std::vector<Group> m_groups;
    engine::CustomCommand m_command;
};

double g_floorTriangles = -1;

enum class Path { kImmediate, kBatched, kFloor };

void runFrames(benchmark::State& state, Path path, int labels = kLabels) {
    const bool batched = path != Path::kImmediate;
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
    std::vector<CCZqFont*> made;
    for (int i = 0; i < labels; ++i) {
        CCZqFont* label = CCZqFont::fontWithFile(kDejaVu, 14);
        if (!label) {
            state.SkipWithError("font missing");
            break;
        }
        label->setText(("Label number " + std::to_string(i)).c_str());
        label->setPosition(float(10 + (i % 8) * 98), float(8 + (i / 8) * 18));
        scene->addChild(label);
        made.push_back(label);
    }
    CCZqFontRender::s_bUseZqFontRender = batched;
    director->mainLoop(1.0f / 60);  // glyph pages made and, for the batched path, buckets built
    if (path == Path::kFloor) {
        // The labels' triangles move to the floor node, which alone is drawn from now on.
        FloorNode* floor = FloorNode::create();
        floor->gather(made);
        for (CCZqFont* label : made) label->setVisible(false);
        scene->addChild(floor);
        g_floorTriangles = double(floor->triangles());
    }
    unsigned calls = 0;
    for (auto _ : state) {
        CZqGL::ClearFontDrawCallsVerts();
        director->mainLoop(1.0f / 60);
        glFinish();
        calls = CZqGL::GetFontDrawCalls();
    }
    state.counters["font_draw_calls"] = calls;
    if (labels > 0 && path != Path::kFloor) g_drawCalls[batched ? 1 : 0] = calls;
    CCZqFontRender::s_bUseZqFontRender = false;
    director->setOpenGLView(nullptr);
    engine::Director::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::GLProgramCache::destroyInstance();
    engine::AutoreleasePool::current()->clear();
    view->release();
}

void BM_ImmediateLabels(benchmark::State& state) { runFrames(state, Path::kImmediate); }
void BM_BatchedLabels(benchmark::State& state) { runFrames(state, Path::kBatched); }
// The labels' glyph triangles in screen space from one vertex buffer: the floor of drawing them.
void BM_GlyphTrianglesFloor(benchmark::State& state) { runFrames(state, Path::kFloor); }
// The same frame without labels: clearing, presenting and waiting for GL, which neither path
// can go below.
void BM_EmptyFrame(benchmark::State& state) { runFrames(state, Path::kBatched, 0); }

BENCHMARK(BM_ImmediateLabels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BatchedLabels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlyphTrianglesFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The software rasteriser draws on the calling thread (unless the environment says
    // otherwise): both sides of the batch's line draw the same triangles, and the wake-ups of
    // one rasteriser thread per core moved a frame by more than the line's margin. Fifteen
    // shuffled repetitions, for the same reason.
    setenv("LP_NUM_THREADS", "0", 0);
    const std::vector<const char*> flags = {"--benchmark_repetitions=15", "--benchmark_enable_random_interleaving=true",
                                            "--benchmark_report_aggregates_only=true"};
    return benchsupport::runWithRatios(argc, argv, flags, [](const benchsupport::RatioReporter& r) {
        std::printf("%d static labels per frame:\n", kLabels);
        r.printRatio("batched frame / immediate frame", "BM_BatchedLabels", "BM_ImmediateLabels");
        r.printRatio("glyph triangles from one buffer / immediate frame", "BM_GlyphTrianglesFloor",
                     "BM_ImmediateLabels");
        r.printRatio("batched frame / glyph triangles from one buffer", "BM_BatchedLabels", "BM_GlyphTrianglesFloor");
        r.printRatio("frame without labels / immediate frame", "BM_EmptyFrame", "BM_ImmediateLabels");
        if (g_floorTriangles >= 0) std::printf("glyph triangles per frame: %.0f\n", g_floorTriangles);
        if (g_drawCalls[0] >= 0 && g_drawCalls[1] >= 0)
            std::printf("font draw calls per frame: immediate %.0f, batched %.0f\n", g_drawCalls[0], g_drawCalls[1]);
    });
}
