#pragma once
// A program together with uniform values of one user (a node), applied with the built-in
// matrices at draw time. Several nodes can share a program and keep their own colours this way.
#include <map>
#include <string>

#include "engine/GLProgram.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class GLProgramState : public Ref {
public:
    // A new state over the program (autoreleased); null for a null program.
    static GLProgramState* create(GLProgram* program);
    // A new state over the cached program of that name; null when the cache lacks it.
    static GLProgramState* getOrCreateWithGLProgramName(const std::string& name);

    GLProgram* getGLProgram() const { return m_program; }

    void setUniformFloat(const std::string& name, float value);
    void setUniformVec2(const std::string& name, const Vec2& value);
    void setUniformVec3(const std::string& name, const Vec3& value);
    void setUniformVec4(const std::string& name, const Vec4& value);
    void setUniformMat4(const std::string& name, const Mat4& value);
    // The texture bound to the unit while this state is applied.
    void setUniformTexture(const std::string& name, GLuint unit, GLuint texture);
    std::size_t getUniformCount() const { return m_uniforms.size(); }

    // Uses the program, sets the model-view-projection matrix and every stored uniform.
    void apply(const Mat4& modelView);

    ~GLProgramState() override;

private:
    struct Uniform {
        enum class Kind { Float, Vec2, Vec3, Vec4, Mat4, Texture } kind = Kind::Float;
        float values[16] = {};
        GLuint unit = 0;
        GLuint texture = 0;
    };
    GLProgramState() = default;
    Uniform& slot(const std::string& name, Uniform::Kind kind);

    GLProgram* m_program = nullptr;
    std::map<std::string, Uniform> m_uniforms;
};

}  // namespace engine
