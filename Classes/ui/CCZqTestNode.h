#pragma once
// A developer's test node that only the scripts create: two white triangles, (200, 200) to
// (400, 400), drawn from a small GL vertex buffer with texture name 3 bound.
#include <cstdint>
#include <vector>

#include <GLES2/gl2.h>

#include "engine/Node.h"
#include "engine/RenderTypes.h"
#include "engine/Renderer.h"

namespace engine {
class GLProgramState;
}

class CCZqTestNode : public engine::Node {
public:
    static constexpr int kCapacity = 16;

    static CCZqTestNode* create();
    bool init() override;
    ~CCZqTestNode() override;

    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;
    void onDraw(const engine::Mat4& transform, uint32_t flags);

    int getVertexCount() const { return m_vertexCount; }
    const engine::TexturedVertex2* getVertices() const { return m_vertices.data(); }

protected:
    CCZqTestNode() = default;
    void fillVertices();

    GLuint m_buffer = 0;
    int m_capacity = kCapacity;
    int m_vertexCount = 0;
    std::vector<engine::TexturedVertex2> m_vertices;
    bool m_dirty = true;
    engine::BlendFunc m_blend = engine::BlendFunc::ALPHA_PREMULTIPLIED;
    engine::CustomCommand m_command;
    engine::GLProgramState* m_state = nullptr;  // retained
};
