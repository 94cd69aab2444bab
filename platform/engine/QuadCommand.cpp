/*
 * Collects textured quads in world space and draws them in batches. init() copies the quads and
 * applies the transform on the CPU, which lets drawBatch() merge commands with different
 * transforms under one identity matrix.
 */
#include "engine/QuadCommand.h"

namespace engine {

void QuadCommand::init(float globalOrder, GLuint texture, GLProgram* program, const BlendFunc& blend,
                       const TexturedQuad* quads, int quadCount, const Mat4& modelView) {
    m_globalOrder = globalOrder;
    m_texture = texture;
    m_program = program;
    m_blend = blend;
    m_quads.clear();
    if (!quads || quadCount <= 0) return;
    m_quads.assign(quads, quads + quadCount);
    for (TexturedQuad& q : m_quads) {
        q.bl.vertices = modelView.transformPoint(q.bl.vertices);
        q.br.vertices = modelView.transformPoint(q.br.vertices);
        q.tl.vertices = modelView.transformPoint(q.tl.vertices);
        q.tr.vertices = modelView.transformPoint(q.tr.vertices);
    }
}

void QuadCommand::execute() {
    QuadCommand* self = this;
    drawBatch(&self, 1);
}

// Texture, program, blend and counter all come from the first command, so the caller must pass
// only commands for which canBatchWith() holds.
void QuadCommand::drawBatch(QuadCommand* const* commands, std::size_t count) {
    if (!commands || count == 0 || !commands[0]->m_program) return;
    Renderer* counters = commands[0]->m_renderer;
    // 16-bit indices: at most 16383 quads per call.
    constexpr std::size_t kMaxQuads = 16383;
    std::vector<TexturedQuad> quads;
    auto flush = [&]() {
        if (quads.empty()) return;
        draw::texturedQuads(counters, commands[0]->m_program, Mat4::IDENTITY, commands[0]->m_texture,
                            commands[0]->m_blend, quads.data(), static_cast<int>(quads.size()));
        quads.clear();
    };
    for (std::size_t i = 0; i < count; ++i) {
        for (const TexturedQuad& q : commands[i]->m_quads) {
            quads.push_back(q);
            // A full buffer is drawn at once and the rest at the end: 20000 quads become calls of
            // 16383 and 3617, in their original order.
            if (quads.size() == kMaxQuads) flush();
        }
    }
    flush();
}

}  // namespace engine
