#pragma once
// A linked OpenGL ES 2 shader program. Standard attributes are bound to fixed indices before
// linking, so vertex formats can enable them through GL::enableVertexAttribs; built-in uniforms
// (the model-view-projection matrix and the samplers) are found once after linking and set by
// setUniformsForBuiltins. A program that fails to compile or link is never handed out.
#include <GLES2/gl2.h>

#include <string>
#include <unordered_map>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class GLProgram : public Ref {
public:
    enum {
        VERTEX_ATTRIB_POSITION = 0,
        VERTEX_ATTRIB_COLOR = 1,
        VERTEX_ATTRIB_TEX_COORD = 2,
        VERTEX_ATTRIB_MAX = 3,
    };
    // Lit programs read vertex normals here (the render library's normal index).
    static constexpr GLuint VERTEX_ATTRIB_NORMAL = 3;

    // Names under which GLProgramCache holds the preloaded programs.
    static const char* const SHADER_NAME_POSITION_TEXTURE_COLOR;
    static const char* const SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP;
    static const char* const SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST;
    static const char* const SHADER_NAME_POSITION_COLOR;
    static const char* const SHADER_NAME_POSITION_U_COLOR;
    static const char* const SHADER_NAME_POSITION_TEXTURE;
    static const char* const SHADER_NAME_POSITION_TEXTURE_U_COLOR;
    static const char* const SHADER_NAME_POSITION_LENGTH_TEXTURE_COLOR;
    static const char* const SHADER_NAME_LABEL_NORMAL;
    static const char* const XwSHADER_POSITION_TEXTURE_COLOR;
    static const char* const XwSHADER_ETC1AS_POSITION_TEXTURE_COLOR;
    static const char* const XwSHADER_POSITION_TEXTURE_U_TEXT_COLOR;

    static const char* const ATTRIBUTE_NAME_POSITION;   // "a_position"
    static const char* const ATTRIBUTE_NAME_COLOR;      // "a_color"
    static const char* const ATTRIBUTE_NAME_TEX_COORD;  // "a_texCoord"
    static const char* const ATTRIBUTE_NAME_NORMAL;     // "a_normal"
    static const char* const UNIFORM_NAME_MVP_MATRIX;   // "u_MVPMatrix"
    static const char* const UNIFORM_NAME_MV_MATRIX;    // "u_MVMatrix", set when a program has it
    static const char* const UNIFORM_NAME_SAMPLER0;     // "u_texture"
    static const char* const UNIFORM_NAME_SAMPLER1;     // "u_texture1"
    static const char* const UNIFORM_NAME_ALPHA_TEST_VALUE;  // "u_alpha_value"

    // Compiles and links; null (with a log line) on failure. Autoreleased.
    static GLProgram* createWithByteArrays(const char* vertexSource, const char* fragmentSource);
    bool initWithByteArrays(const char* vertexSource, const char* fragmentSource);

    // Makes the program current (through the state cache).
    void use();
    // Sets the model-view-projection uniform from the director's projection and this transform.
    void setUniformsForBuiltins(const Mat4& modelView);
    // The same with the director's current model-view matrix.
    void setUniformsForBuiltins();

    GLuint getProgram() const { return m_program; }
    // -1 when the program has no such attribute or uniform.
    GLint getAttribLocation(const char* name) const;
    GLint getUniformLocation(const char* name) const;
    GLint getUniformLocationForName(const char* name) const { return getUniformLocation(name); }

    // Setters of the current program's uniforms; a location below 0 is ignored, so a missing
    // uniform changes nothing. The program must be in use.
    void setUniformLocationWith1i(GLint location, GLint i1);
    void setUniformLocationWith1f(GLint location, GLfloat f1);
    void setUniformLocationWith2f(GLint location, GLfloat f1, GLfloat f2);
    void setUniformLocationWith3f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3);
    void setUniformLocationWith4f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3, GLfloat f4);
    void setUniformLocationWith1fv(GLint location, const GLfloat* values, unsigned int count);
    void setUniformLocationWith2fv(GLint location, const GLfloat* values, unsigned int count);
    void setUniformLocationWith3fv(GLint location, const GLfloat* values, unsigned int count);
    void setUniformLocationWith4fv(GLint location, const GLfloat* values, unsigned int count);
    void setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrices, unsigned int count);

    ~GLProgram() override;

protected:
    GLProgram() = default;

private:
    bool compile(GLuint* shader, GLenum type, const char* source);
    void updateUniforms();

    GLuint m_program = 0;
    GLint m_mvpLocation = -1;
    GLint m_mvLocation = -1;
    mutable std::unordered_map<std::string, GLint> m_uniforms;
};

}  // namespace engine
