/*
 * Holds the GLSL text of the built-in shaders and a name-to-program map filled from it.
 * getInstance() fills the map on the first call that finds a GL context: each table row goes
 * through GLProgram::createWithByteArrays and is stored with a reference of the map's own. A row
 * that fails to build is logged and skipped, so a lookup can still give null for a built-in name.
 */
#include "engine/GLProgramCache.h"

#include "engine/Log.h"

namespace engine {
namespace {

GLProgramCache* s_instance = nullptr;

// Turns the shader text into one string literal. The macro is variadic because commas in the GLSL
// would otherwise split it into several arguments; line breaks become spaces, so GLSL preprocessor
// lines cannot be written inside.
#define SHADER(...) #__VA_ARGS__

const char* kVertPositionTextureColor = SHADER(
    attribute vec4 a_position; attribute vec2 a_texCoord; attribute vec4 a_color;
    uniform mat4 u_MVPMatrix;
    varying vec4 v_color; varying vec2 v_texCoord;
    void main() {
        gl_Position = u_MVPMatrix * a_position;
        v_color = a_color;
        v_texCoord = a_texCoord;
    });

// Positions must already be in clip space: with w at 1, x and y from -1 to 1 span the viewport.
const char* kVertPositionTextureColorNoMVP = SHADER(
    attribute vec4 a_position; attribute vec2 a_texCoord; attribute vec4 a_color;
    varying vec4 v_color; varying vec2 v_texCoord;
    void main() {
        gl_Position = a_position;
        v_color = a_color;
        v_texCoord = a_texCoord;
    });

// Varyings read here have to be declared with the same type in the paired vertex shader, or the
// link fails.
const char* kFragPositionTextureColor = SHADER(
    varying vec4 v_color; varying vec2 v_texCoord; uniform sampler2D u_texture;
    void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord); });

// Tests the texture's alpha before the vertex colour is applied, so fading the vertex colour does
// not change the cut-out. The limit itself is discarded: at 0.5, alpha 0.5 goes and 0.6 stays.
// Until the uniform is set it is 0, which drops only fully transparent texels.
const char* kFragAlphaTest = SHADER(
    varying vec4 v_color; varying vec2 v_texCoord; uniform sampler2D u_texture; uniform float u_alpha_value;
    void main() {
        vec4 texColor = texture2D(u_texture, v_texCoord);
        if (texColor.a <= u_alpha_value) discard;
        gl_FragColor = texColor * v_color;
    });

// The texture colour is multiplied by alpha, so the output is premultiplied: with a white vertex
// colour, red 0.8 at alpha 0.5 leaves as 0.4. That suits GL_ONE as the source blend factor.
const char* kFragEtc1Alpha = SHADER(
    varying vec4 v_color; varying vec2 v_texCoord; uniform sampler2D u_texture; uniform sampler2D u_texture1;
    void main() {
        vec4 texColor = texture2D(u_texture, v_texCoord);
        float alpha = texture2D(u_texture1, v_texCoord).r;
        gl_FragColor = v_color * vec4(texColor.rgb * alpha, alpha);
    });

const char* kVertPositionColor = SHADER(
    attribute vec4 a_position; attribute vec4 a_color; uniform mat4 u_MVPMatrix; varying vec4 v_color;
    void main() {
        gl_Position = u_MVPMatrix * a_position;
        v_color = a_color;
    });

const char* kFragPositionColor = SHADER(
    varying vec4 v_color;
    void main() { gl_FragColor = v_color; });

const char* kVertPositionUColor = SHADER(
    attribute vec4 a_position; uniform mat4 u_MVPMatrix;
    void main() { gl_Position = u_MVPMatrix * a_position; });

const char* kFragPositionUColor = SHADER(
    uniform vec4 u_color;
    void main() { gl_FragColor = u_color; });

const char* kVertPositionTexture = SHADER(
    attribute vec4 a_position; attribute vec2 a_texCoord; uniform mat4 u_MVPMatrix; varying vec2 v_texCoord;
    void main() {
        gl_Position = u_MVPMatrix * a_position;
        v_texCoord = a_texCoord;
    });

const char* kFragPositionTexture = SHADER(
    varying vec2 v_texCoord; uniform sampler2D u_texture;
    void main() { gl_FragColor = texture2D(u_texture, v_texCoord); });

const char* kFragPositionTextureUColor = SHADER(
    varying vec2 v_texCoord; uniform sampler2D u_texture; uniform vec4 u_color;
    void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * u_color; });

// Only the glyph texture's alpha counts; the colour is the uniform's.
const char* kFragTextColor = SHADER(
    varying vec2 v_texCoord; uniform sampler2D u_texture; uniform vec4 u_textColor;
    void main() { gl_FragColor = vec4(u_textColor.rgb, u_textColor.a * texture2D(u_texture, v_texCoord).a); });

// The texture coordinate carries the distance from a line's centre, so edges fade out.
const char* kFragPositionLength = SHADER(
    varying vec4 v_color; varying vec2 v_texCoord;
    void main() { gl_FragColor = v_color * step(0.0, 1.0 - length(v_texCoord)); });

#undef SHADER

struct Builtin {
    const char* name;
    const char* vertex;
    const char* fragment;
};

// Some rows share both sources, yet each row is compiled into its own program, so uniform values
// set on one do not reach the other.
const Builtin kBuiltins[] = {
    {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR, kVertPositionTextureColor, kFragPositionTextureColor},
    {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP, kVertPositionTextureColorNoMVP, kFragPositionTextureColor},
    {GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST, kVertPositionTextureColor, kFragAlphaTest},
    {GLProgram::SHADER_NAME_POSITION_COLOR, kVertPositionColor, kFragPositionColor},
    {GLProgram::SHADER_NAME_POSITION_U_COLOR, kVertPositionUColor, kFragPositionUColor},
    {GLProgram::SHADER_NAME_POSITION_TEXTURE, kVertPositionTexture, kFragPositionTexture},
    {GLProgram::SHADER_NAME_POSITION_TEXTURE_U_COLOR, kVertPositionTexture, kFragPositionTextureUColor},
    {GLProgram::SHADER_NAME_POSITION_LENGTH_TEXTURE_COLOR, kVertPositionTextureColor, kFragPositionLength},
    {GLProgram::SHADER_NAME_LABEL_NORMAL, kVertPositionTexture, kFragTextColor},
    {GLProgram::XwSHADER_POSITION_TEXTURE_COLOR, kVertPositionTextureColor, kFragPositionTextureColor},
    {GLProgram::XwSHADER_ETC1AS_POSITION_TEXTURE_COLOR, kVertPositionTextureColor, kFragEtc1Alpha},
    {GLProgram::XwSHADER_POSITION_TEXTURE_U_TEXT_COLOR, kVertPositionTexture, kFragTextColor},
};

}  // namespace

GLProgramCache* GLProgramCache::getInstance() {
    if (!s_instance) s_instance = new GLProgramCache();
    // Nodes are made in logic-only runs too; the programs come once a context is current
    // (glGetString answers null without one).
    if (!s_instance->m_defaultsLoaded && glGetString(GL_VERSION) != nullptr) {
        // Set before loading, so a built-in that fails to compile is not tried again on each call.
        s_instance->m_defaultsLoaded = true;
        s_instance->loadDefaultGLPrograms();
    }
    return s_instance;
}

void GLProgramCache::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

GLProgramCache::~GLProgramCache() {
    for (auto& entry : m_programs) entry.second->release();
}

// The pointer is borrowed; a caller that keeps it past a replacement or destroyInstance() must
// retain it.
GLProgram* GLProgramCache::getGLProgram(const std::string& key) const {
    auto it = m_programs.find(key);
    return it == m_programs.end() ? nullptr : it->second;
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key) {
    if (!program) return;
    // Retained before the old entry is released: if the same program is stored again under its key
    // and the table held the last reference, the other order would delete it.
    program->retain();
    auto it = m_programs.find(key);
    if (it != m_programs.end()) {
        it->second->release();
        it->second = program;
    } else {
        m_programs.emplace(key, program);
    }
}

void GLProgramCache::loadDefaultGLPrograms() {
    for (const Builtin& b : kBuiltins) {
        GLProgram* program = GLProgram::createWithByteArrays(b.vertex, b.fragment);
        if (!program) {
            logError("GLProgramCache: built-in program \"%s\" is unavailable", b.name);
            continue;
        }
        // The new program is autoreleased, so the reference the table takes is what keeps it after
        // the pool drains.
        addGLProgram(program, b.name);
    }
}

void GLProgramCache::reloadDefaultGLPrograms() { loadDefaultGLPrograms(); }

}  // namespace engine
