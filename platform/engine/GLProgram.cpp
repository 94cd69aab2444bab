/*
 * Turns a pair of shader sources into a linked GL program and gives typed access to its uniforms.
 * The factory compiles both stages, binds attribute names to fixed indices, links, then looks up
 * the two matrix uniforms and points the samplers at their units, so a returned program is ready
 * to draw. At draw time use() must come first, since the setters write to whichever program GL has
 * current. Uniform locations are kept in a map that fills on demand.
 */
#include "engine/GLProgram.h"

#include <vector>

#include "engine/Director.h"
#include "engine/GLStateCache.h"
#include "engine/Log.h"

namespace engine {

// These strings are the keys of the built-in programs in GLProgramCache; a lookup compares their
// text, so a literal with the same spelling finds the same entry.
const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR = "ShaderPositionTextureColor";
const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP = "ShaderPositionTextureColor_noMVP";
const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST = "ShaderPositionTextureColorAlphaTest";
const char* const GLProgram::SHADER_NAME_POSITION_COLOR = "ShaderPositionColor";
const char* const GLProgram::SHADER_NAME_POSITION_U_COLOR = "ShaderPosition_uColor";
const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE = "ShaderPositionTexture";
const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_U_COLOR = "ShaderPositionTexture_uColor";
const char* const GLProgram::SHADER_NAME_POSITION_LENGTH_TEXTURE_COLOR = "ShaderPositionLengthTextureColor";
const char* const GLProgram::SHADER_NAME_LABEL_NORMAL = "ShaderLabelNormal";
const char* const GLProgram::XwSHADER_POSITION_TEXTURE_COLOR = "XwShaderPositionTextureColor";
const char* const GLProgram::XwSHADER_ETC1AS_POSITION_TEXTURE_COLOR = "XwShaderETC1ASPositionTextureColor";
const char* const GLProgram::XwSHADER_POSITION_TEXTURE_U_TEXT_COLOR = "XwShaderPositionTexture_uTextColor";

// Must match the spelling in the shader sources: a name that matches no attribute has no effect,
// and the linker then picks the index itself.
const char* const GLProgram::ATTRIBUTE_NAME_POSITION = "a_position";
const char* const GLProgram::ATTRIBUTE_NAME_COLOR = "a_color";
const char* const GLProgram::ATTRIBUTE_NAME_TEX_COORD = "a_texCoord";
const char* const GLProgram::ATTRIBUTE_NAME_NORMAL = "a_normal";
const char* const GLProgram::UNIFORM_NAME_MVP_MATRIX = "u_MVPMatrix";
const char* const GLProgram::UNIFORM_NAME_MV_MATRIX = "u_MVMatrix";
const char* const GLProgram::UNIFORM_NAME_SAMPLER0 = "u_texture";
const char* const GLProgram::UNIFORM_NAME_SAMPLER1 = "u_texture1";
const char* const GLProgram::UNIFORM_NAME_ALPHA_TEST_VALUE = "u_alpha_value";

// A failed object is deleted directly because it has not been autoreleased yet; a caller that
// keeps a successful one must retain it.
GLProgram* GLProgram::createWithByteArrays(const char* vertexSource, const char* fragmentSource) {
    auto* program = new GLProgram();
    if (!program->initWithByteArrays(vertexSource, fragmentSource)) {
        delete program;
        return nullptr;
    }
    program->autorelease();
    return program;
}

GLProgram::~GLProgram() {
    if (m_program) GL::deleteProgram(m_program);
}

// Leaves a shader for the caller to delete only when it returns true. A null source fails before
// any GL call and without a log line.
bool GLProgram::compile(GLuint* shader, GLenum type, const char* source) {
    if (!source) return false;
    *shader = glCreateShader(type);
    if (*shader == 0) {
        logError("GLProgram: glCreateShader failed (no GL context?)");
        return false;
    }
    // Sources are written for ES 2 and desktop alike; precision is supplied here.
    const char* sources[] = {"precision mediump float;\n", source};
    // The null length array means both strings are null-terminated. The precision line comes first
    // in both stages, so a source cannot carry its own #version, which GLSL wants ahead of
    // everything else.
    glShaderSource(*shader, 2, sources, nullptr);
    glCompileShader(*shader);
    GLint ok = 0;
    glGetShaderiv(*shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetShaderInfoLog(*shader, sizeof(info) - 1, nullptr, info);
        logError("GLProgram: %s shader failed to compile: %s", type == GL_VERTEX_SHADER ? "vertex" : "fragment",
                 info);
        glDeleteShader(*shader);
        *shader = 0;
        return false;
    }
    return true;
}

bool GLProgram::initWithByteArrays(const char* vertexSource, const char* fragmentSource) {
    GLuint vs = 0, fs = 0;
    if (!compile(&vs, GL_VERTEX_SHADER, vertexSource)) return false;
    if (!compile(&fs, GL_FRAGMENT_SHADER, fragmentSource)) {
        glDeleteShader(vs);
        return false;
    }
    m_program = glCreateProgram();
    glAttachShader(m_program, vs);
    glAttachShader(m_program, fs);
    // Bindings take effect at the next link, so they must precede glLinkProgram. A name the
    // program lacks is harmless, which lets all four be bound for every program.
    glBindAttribLocation(m_program, VERTEX_ATTRIB_POSITION, ATTRIBUTE_NAME_POSITION);
    glBindAttribLocation(m_program, VERTEX_ATTRIB_COLOR, ATTRIBUTE_NAME_COLOR);
    glBindAttribLocation(m_program, VERTEX_ATTRIB_TEX_COORD, ATTRIBUTE_NAME_TEX_COORD);
    glBindAttribLocation(m_program, VERTEX_ATTRIB_NORMAL, ATTRIBUTE_NAME_NORMAL);
    glLinkProgram(m_program);
    // An attached shader is only marked for deletion here; GL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(m_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetProgramInfoLog(m_program, sizeof(info) - 1, nullptr, info);
        logError("GLProgram: link failed: %s", info);
        glDeleteProgram(m_program);
        // Zero keeps the destructor from deleting the same program a second time.
        m_program = 0;
        return false;
    }
    updateUniforms();
    return true;
}

void GLProgram::updateUniforms() {
    m_mvpLocation = getUniformLocation(UNIFORM_NAME_MVP_MATRIX);
    m_mvLocation = getUniformLocation(UNIFORM_NAME_MV_MATRIX);
    // glUniform calls write to the current program, so it has to be current before the samplers
    // are set; it stays current afterwards.
    use();
    // Samplers point at fixed units so that binding by unit is all a draw needs.
    setUniformLocationWith1i(getUniformLocation(UNIFORM_NAME_SAMPLER0), 0);
    setUniformLocationWith1i(getUniformLocation(UNIFORM_NAME_SAMPLER1), 1);
}

void GLProgram::use() { GL::useProgram(m_program); }

GLint GLProgram::getAttribLocation(const char* name) const {
    if (!name || !m_program) return -1;
    return glGetAttribLocation(m_program, name);
}

GLint GLProgram::getUniformLocation(const char* name) const {
    if (!name || !m_program) return -1;
    auto it = m_uniforms.find(name);
    if (it != m_uniforms.end()) return it->second;
    GLint location = glGetUniformLocation(m_program, name);
    // A missing uniform is stored too, as -1, so asking for it again costs no GL call.
    m_uniforms.emplace(name, location);
    return location;
}

void GLProgram::setUniformsForBuiltins(const Mat4& modelView) {
    if (m_mvpLocation < 0) return;
    Director* director = Director::getInstance();
    // The model-view transform acts on a vertex first and the projection second, hence this order.
    // ES 2 accepts only GL_FALSE for transposing, so the matrices must already be column-major.
    Mat4 mvp = director->getMatrix(MatrixStackType::MATRIX_STACK_PROJECTION) * modelView;
    glUniformMatrix4fv(m_mvpLocation, 1, GL_FALSE, mvp.m);
    // Lighting works in eye space, which only the model-view gives.
    if (m_mvLocation >= 0) glUniformMatrix4fv(m_mvLocation, 1, GL_FALSE, modelView.m);
}

void GLProgram::setUniformsForBuiltins() {
    setUniformsForBuiltins(Director::getInstance()->getMatrix(MatrixStackType::MATRIX_STACK_MODELVIEW));
}

void GLProgram::setUniformLocationWith1i(GLint location, GLint i1) {
    if (location >= 0) glUniform1i(location, i1);
}
void GLProgram::setUniformLocationWith1f(GLint location, GLfloat f1) {
    if (location >= 0) glUniform1f(location, f1);
}
void GLProgram::setUniformLocationWith2f(GLint location, GLfloat f1, GLfloat f2) {
    if (location >= 0) glUniform2f(location, f1, f2);
}
void GLProgram::setUniformLocationWith3f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3) {
    if (location >= 0) glUniform3f(location, f1, f2, f3);
}
void GLProgram::setUniformLocationWith4f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3, GLfloat f4) {
    if (location >= 0) glUniform4f(location, f1, f2, f3, f4);
}
// For the array setters count is the number of vectors, not floats: With3fv with a count of 2
// reads 6 floats, and the matrix setter with a count of 2 reads 32.
void GLProgram::setUniformLocationWith1fv(GLint location, const GLfloat* values, unsigned int count) {
    if (location >= 0 && values) glUniform1fv(location, static_cast<GLsizei>(count), values);
}
void GLProgram::setUniformLocationWith2fv(GLint location, const GLfloat* values, unsigned int count) {
    if (location >= 0 && values) glUniform2fv(location, static_cast<GLsizei>(count), values);
}
void GLProgram::setUniformLocationWith3fv(GLint location, const GLfloat* values, unsigned int count) {
    if (location >= 0 && values) glUniform3fv(location, static_cast<GLsizei>(count), values);
}
void GLProgram::setUniformLocationWith4fv(GLint location, const GLfloat* values, unsigned int count) {
    if (location >= 0 && values) glUniform4fv(location, static_cast<GLsizei>(count), values);
}
void GLProgram::setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrices, unsigned int count) {
    if (location >= 0 && matrices) glUniformMatrix4fv(location, static_cast<GLsizei>(count), GL_FALSE, matrices);
}

}  // namespace engine
