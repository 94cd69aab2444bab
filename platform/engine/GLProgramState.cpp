/*
 * Stores uniform values by name and writes them into a shared program when apply() runs; the
 * setters make no GL calls. Since the program itself is shared, a uniform that one state does not
 * store keeps whatever the last user of that program left in it: with "u_color" stored only by
 * state A, state B drawn after A gets A's colour.
 */
#include "engine/GLProgramState.h"

#include <cstring>

#include "engine/GLProgramCache.h"
#include "engine/GLStateCache.h"

namespace engine {

GLProgramState* GLProgramState::create(GLProgram* program) {
    if (!program) return nullptr;
    auto* state = new GLProgramState();
    assignRetained(state->m_program, program);
    state->autorelease();
    return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& name) {
    return create(GLProgramCache::getInstance()->getGLProgram(name));
}

GLProgramState::~GLProgramState() { safeRelease(m_program); }

// Setting a name again reuses its entry and changes its kind; floats left over from a wider kind
// stay in place, but apply() does not read them.
GLProgramState::Uniform& GLProgramState::slot(const std::string& name, Uniform::Kind kind) {
    Uniform& u = m_uniforms[name];
    u.kind = kind;
    return u;
}

void GLProgramState::setUniformFloat(const std::string& name, float value) {
    slot(name, Uniform::Kind::Float).values[0] = value;
}

void GLProgramState::setUniformVec2(const std::string& name, const Vec2& value) {
    Uniform& u = slot(name, Uniform::Kind::Vec2);
    u.values[0] = value.x;
    u.values[1] = value.y;
}

void GLProgramState::setUniformVec3(const std::string& name, const Vec3& value) {
    Uniform& u = slot(name, Uniform::Kind::Vec3);
    u.values[0] = value.x;
    u.values[1] = value.y;
    u.values[2] = value.z;
}

void GLProgramState::setUniformVec4(const std::string& name, const Vec4& value) {
    Uniform& u = slot(name, Uniform::Kind::Vec4);
    u.values[0] = value.x;
    u.values[1] = value.y;
    u.values[2] = value.z;
    u.values[3] = value.w;
}

void GLProgramState::setUniformMat4(const std::string& name, const Mat4& value) {
    std::memcpy(slot(name, Uniform::Kind::Mat4).values, value.m, sizeof(value.m));
}

// Only the numbers are kept, so the texture must still exist when apply() runs. The unit counts
// from 0 and is not a GL_TEXTUREn value.
void GLProgramState::setUniformTexture(const std::string& name, GLuint unit, GLuint texture) {
    Uniform& u = slot(name, Uniform::Kind::Texture);
    u.unit = unit;
    u.texture = texture;
}

void GLProgramState::apply(const Mat4& modelView) {
    if (!m_program) return;
    m_program->use();
    // The built-in matrices go first, so a stored uniform of the same name would win.
    m_program->setUniformsForBuiltins(modelView);
    for (const auto& entry : m_uniforms) {
        GLint location = m_program->getUniformLocation(entry.first.c_str());
        const Uniform& u = entry.second;
        switch (u.kind) {
            case Uniform::Kind::Float: m_program->setUniformLocationWith1f(location, u.values[0]); break;
            case Uniform::Kind::Vec2: m_program->setUniformLocationWith2fv(location, u.values, 1); break;
            case Uniform::Kind::Vec3: m_program->setUniformLocationWith3fv(location, u.values, 1); break;
            case Uniform::Kind::Vec4: m_program->setUniformLocationWith4fv(location, u.values, 1); break;
            case Uniform::Kind::Mat4: m_program->setUniformLocationWithMatrix4fv(location, u.values, 1); break;
            case Uniform::Kind::Texture:
                // The sampler keeps this unit after the draw: storing "u_texture" on unit 2 moves
                // it there for later users of the program too.
                GL::bindTexture2DN(u.unit, u.texture);
                m_program->setUniformLocationWith1i(location, static_cast<GLint>(u.unit));
                break;
        }
    }
}

}  // namespace engine
