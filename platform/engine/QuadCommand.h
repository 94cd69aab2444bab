#pragma once
// Textured quads with their transform already applied, so that the renderer can draw a run of
// consecutive quad commands that share texture, program and blend function with one draw call.
// Sprites use it; anything between two quad commands in the queue breaks the run, so the order
// of drawing never changes.
#include <vector>

#include "engine/RenderTypes.h"
#include "engine/Renderer.h"

namespace engine {

class GLProgram;

class QuadCommand : public RenderCommand {
public:
    QuadCommand() : RenderCommand(Type::Quad) {}
    // The quads are copied and moved into world space by modelView.
    void init(float globalOrder, GLuint texture, GLProgram* program, const BlendFunc& blend,
              const TexturedQuad* quads, int quadCount, const Mat4& modelView);

    bool canBatchWith(const QuadCommand& other) const {
        return m_texture == other.m_texture && m_program == other.m_program && m_blend == other.m_blend;
    }
    GLuint getTexture() const { return m_texture; }
    GLProgram* getProgram() const { return m_program; }
    const BlendFunc& getBlendFunc() const { return m_blend; }
    const std::vector<TexturedQuad>& getQuads() const { return m_quads; }

    // Draws this command alone (the renderer batches runs itself).
    void execute() override;
    // Draws a run of batchable commands with one call (more past 16383 quads); counts on the
    // renderer of the first.
    static void drawBatch(QuadCommand* const* commands, std::size_t count);

    // Where the draw calls are counted.
    void setRenderer(Renderer* renderer) { m_renderer = renderer; }

private:
    GLuint m_texture = 0;
    GLProgram* m_program = nullptr;
    BlendFunc m_blend = BlendFunc::ALPHA_PREMULTIPLIED;
    std::vector<TexturedQuad> m_quads;
    Renderer* m_renderer = nullptr;
};

}  // namespace engine
