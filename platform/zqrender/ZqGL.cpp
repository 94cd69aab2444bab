/*
 * Offers a fixed-function style GL interface on top of GLES2. Matrices, lights, materials and a
 * few capabilities are kept in the object and written as uniforms to whichever program is bound,
 * while most other calls go straight to GL. Uniform setters therefore need their program bound
 * first, and uniforms a program lacks are skipped. Optional hooks, shared by all instances, take
 * over texture binding, attribute switching and blending. Draw counters and the list of registered
 * handlers are shared in the same way. The end of the code builds a small textured,
 * vertex-coloured program whose names match those the matrix code looks up.
 */
#include "zqrender/ZqGL.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"

// Fixed-function names that GLES2 lacks.
namespace {
// The values equal those of desktop GL, so callers can pass the usual GL constants.
constexpr unsigned kModelView = 0x1700, kProjection = 0x1701, kTexture = 0x1702;
constexpr unsigned kModelViewMatrix = 0x0BA6, kProjectionMatrix = 0x0BA7, kTextureMatrix = 0x0BA8;
constexpr unsigned kVertexArray = 0x8074, kNormalArray = 0x8075, kColorArray = 0x8076, kTexCoordArray = 0x8078;
// GLES2 has 0x0DE1 as a texture target but not as something to enable, hence its place among the
// emulated capabilities.
constexpr unsigned kLighting = 0x0B50, kLight0 = 0x4000, kTexture2DCap = 0x0DE1, kAlphaTest = 0x0BC0;
constexpr unsigned kAmbient = 0x1200, kDiffuse = 0x1201, kSpecular = 0x1202, kPosition = 0x1203;
constexpr unsigned kEmission = 0x1600, kShininess = 0x1601, kAmbientAndDiffuse = 0x1602;
constexpr unsigned kLightModelAmbient = 0x0B53, kTexEnvMode = 0x2200;

std::vector<CZqGL*>& registry() {
    static auto* handlers = new std::vector<CZqGL*>;  // outlives handlers destroyed at exit
    return *handlers;
}

// While a hook is set it replaces the GL call rather than accompanying it, so the hook must change
// the GL state itself.
CZqGL::BindTexture2DHook g_bindHook = nullptr;
CZqGL::VertexAttribFlagsHook g_attribHook = nullptr;
CZqGL::BlendFuncHook g_blendHook = nullptr;
unsigned g_drawCalls = 0, g_drawVertices = 0, g_fontDrawCalls = 0, g_fontDrawVertices = 0;

// Zero marks an array that has no attribute here; the client-state methods then do nothing.
uint32_t flagOfArray(unsigned array) {
    switch (array) {
        case kVertexArray: return CZqGL::kAttribFlagPosition;
        case kColorArray: return CZqGL::kAttribFlagColor;
        case kTexCoordArray: return CZqGL::kAttribFlagTexCoord;
        case kNormalArray: return CZqGL::kAttribFlagNormal;
        default: return 0;
    }
}

// glEnable and glDisable reject these in GLES2 with GL_INVALID_ENUM, so Enable and Disable must
// filter them out. The light range covers eight values, 0x4000 to 0x4007.
bool isFixedFunctionCap(unsigned cap) {
    return cap == kLighting || (cap >= kLight0 && cap < kLight0 + 8) || cap == kTexture2DCap || cap == kAlphaTest;
}

void copy4(float* dst, const float* src) {
    if (src) std::memcpy(dst, src, 4 * sizeof(float));
}
}  // namespace

CZqGL::CZqGL() {
    // Each stack starts with one matrix and PopMatrix refuses to remove the last, so back() is
    // valid everywhere below.
    for (auto& s : m_stacks) s.assign(1, ZqMatrix4());
}

// Leaving the registry here keeps getInstance from handing out a destroyed handler.
CZqGL::~CZqGL() { GLHandlerUnregist(this); }

// ---- registry, hooks, counters ----

CZqGL* CZqGL::getInstance() { return registry().empty() ? nullptr : registry().back(); }

// The last handler registered is the one getInstance returns. Registering one again moves it to
// the end instead of listing it twice; after A then B, unregistering B makes A current again.
void CZqGL::GLHandlerRegist(CZqGL* handler) {
    if (!handler) return;
    GLHandlerUnregist(handler);
    registry().push_back(handler);
}

void CZqGL::GLHandlerUnregist(CZqGL* handler) {
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), handler), r.end());
}

void CZqGL::SetBindTexture2DHook(BindTexture2DHook hook) { g_bindHook = hook; }
void CZqGL::SetVertexAttribFlagsHook(VertexAttribFlagsHook hook) { g_attribHook = hook; }
void CZqGL::SetBlendFuncHook(BlendFuncHook hook) { g_blendHook = hook; }

unsigned CZqGL::GetDrawCalls() { return g_drawCalls; }
unsigned CZqGL::GetDrawVertices() { return g_drawVertices; }
void CZqGL::ClearDrawCallsVerts() { g_drawCalls = g_drawVertices = 0; }
unsigned CZqGL::GetFontDrawCalls() { return g_fontDrawCalls; }
unsigned CZqGL::GetFontDrawVertices() { return g_fontDrawVertices; }
void CZqGL::ClearFontDrawCallsVerts() { g_fontDrawCalls = g_fontDrawVertices = 0; }
// Font draws have their own totals, which only this call raises; DrawArrays and DrawElements raise
// the general ones.
void CZqGL::AddFontDrawCall(unsigned vertices) {
    ++g_fontDrawCalls;
    g_fontDrawVertices += vertices;
}

// ---- matrices ----

void CZqGL::MatrixMode(unsigned mode) {
    // The mode becomes an index into m_stacks: 0 model-view, 1 projection, 2 texture. An unknown
    // mode leaves the selection unchanged.
    if (mode == kModelView) m_mode = 0;
    else if (mode == kProjection) m_mode = 1;
    else if (mode == kTexture) m_mode = 2;
}

void CZqGL::PopMatrix() {
    auto& s = m_stacks[m_mode];
    if (s.size() <= 1) {
        engine::logError("CZqGL: matrix stack underflow");
        return;
    }
    s.pop_back();
    // The top matrix has changed, so the bound program needs the restored one.
    SendMatrices();
}

void CZqGL::PushMatrix() {
    auto& s = m_stacks[m_mode];
    if (s.size() >= 64) {
        engine::logError("CZqGL: matrix stack overflow");
        return;
    }
    // The copy equals the old top, so there is nothing to send.
    s.push_back(s.back());
}

void CZqGL::LoadIdentity() {
    m_stacks[m_mode].back().SetIdentity();
    SendMatrices();
}

void CZqGL::LoadMatrixf(const float* m) {
    if (!m) return;
    m_stacks[m_mode].back() = ZqMatrix4(m);
    SendMatrices();
}

// GL post-multiplies (column vectors); with row vectors the new matrix comes first.
void CZqGL::MultMatrixf(const float* m) {
    if (!m) return;
    // The newest transform acts on the vertex first. After Translatef(10, 0, 0) and Scalef(2, 2,
    // 2), x = 3 becomes 3 * 2 + 10 = 16.
    m_stacks[m_mode].back() = ZqMatrix4(m) * m_stacks[m_mode].back();
    SendMatrices();
}

void CZqGL::Scalef(float x, float y, float z) { MultMatrixf(ZqMatrix4::Scale(x, y, z).m); }

void CZqGL::Translatef(float x, float y, float z) { MultMatrixf(ZqMatrix4::Translation(x, y, z).m); }

void CZqGL::Rotatef(float degrees, float x, float y, float z) {
    ZqVector3 axis = ZqVector3(x, y, z).Normalized();
    // An axis that normalises to zero gives no direction to turn about, so the matrix stays as it
    // is.
    if (axis.Length() == 0) return;
    float r = degrees * 3.14159265f / 180.0f, c = std::cos(r), s = std::sin(r), t = 1 - c;
    float a = axis.x, b = axis.y, d = axis.z;
    // Row-vector form of the axis-angle rotation (the transpose of the column form).
    float m[16] = {t * a * a + c,     t * a * b + s * d, t * a * d - s * b, 0, t * a * b - s * d, t * b * b + c,
                   t * b * d + s * a, 0,                 t * a * d + s * b, t * b * d - s * a, t * d * d + c, 0,
                   0,                 0,                 0,                 1};
    // Ninety degrees about +z makes the first row (0, 1, 0, 0), which turns +x into +y, the
    // counter-clockwise sense GL uses.
    MultMatrixf(m);
}

void CZqGL::GetFloatv(unsigned pname, float* out16) {
    if (!out16) return;
    // GLES2 cannot report these three matrices, so they come from the stacks, and out16 must then
    // hold 16 floats. Other names go to the driver, which writes as many values as that name has.
    int s = pname == kModelViewMatrix ? 0 : pname == kProjectionMatrix ? 1 : pname == kTextureMatrix ? 2 : -1;
    if (s < 0) {
        glGetFloatv(pname, out16);
        return;
    }
    std::memcpy(out16, m_stacks[s].back().m, sizeof(float) * 16);
}

void CZqGL::Color4ub(uint8_t r, uint8_t g, uint8_t b, uint8_t a, const char* uniformName) {
    Color4f(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f, uniformName);
}

void CZqGL::Color4f(float r, float g, float b, float a, const char* uniformName) {
    // The colour is not remembered: it is written to the named uniform of the bound program and
    // must be given again for another program.
    int loc = GetUniformLocation(uniformName);
    if (loc >= 0) glUniform4f(loc, r, g, b, a);
}

unsigned CZqGL::CurrentProgram() const {
    GLint p = 0;
    // Asking the driver, rather than remembering the name, also covers programs bound without
    // UseProgram.
    glGetIntegerv(GL_CURRENT_PROGRAM, &p);
    return unsigned(p);
}

void CZqGL::SendMatrices() {
    unsigned program = CurrentProgram();
    if (!program) return;
    const ZqMatrix4& mv = m_stacks[0].back();
    const ZqMatrix4& p = m_stacks[1].back();
    // With row vectors the model-view matrix comes first. Sixteen floats stored this way have the
    // same memory order as GL's column-major matrices for column vectors, so they are uploaded
    // untransposed, the only form GLES2 accepts.
    ZqMatrix4 mvp = mv * p;
    // Locations differ between programs, so they are looked up on each send; -1 means the program
    // does not use that matrix.
    int loc = glGetUniformLocation(program, "u_MVPMatrix");
    if (loc >= 0) glUniformMatrix4fv(loc, 1, GL_FALSE, mvp.m);
    if ((loc = glGetUniformLocation(program, "u_MVMatrix")) >= 0) glUniformMatrix4fv(loc, 1, GL_FALSE, mv.m);
    if ((loc = glGetUniformLocation(program, "u_PMatrix")) >= 0) glUniformMatrix4fv(loc, 1, GL_FALSE, p.m);
}

// ---- client states ----

void CZqGL::EnableClientState(unsigned array) {
    uint32_t f = flagOfArray(array);
    if (!f) return;
    // The flags are updated before the hook runs, because it receives the full set of enabled
    // arrays and not just the one that changed.
    m_clientFlags |= f;
    if (g_attribHook) {
        g_attribHook(m_clientFlags);
        return;
    }
    // Bit i of the flags stands for attribute index i, so the flag 1 << 2 switches attribute 2.
    for (unsigned i = 0; i < 4; ++i)
        if (f == (1u << i)) glEnableVertexAttribArray(i);
}

void CZqGL::DisableClientState(unsigned array) {
    uint32_t f = flagOfArray(array);
    if (!f) return;
    m_clientFlags &= ~f;
    if (g_attribHook) {
        g_attribHook(m_clientFlags);
        return;
    }
    for (unsigned i = 0; i < 4; ++i)
        if (f == (1u << i)) glDisableVertexAttribArray(i);
}

void CZqGL::VertexPointer(int size, unsigned type, int stride, const void* pointer) {
    VertexAttribPointer(kAttribPosition, size, type, false, stride, pointer);
}

void CZqGL::ColorPointer(int size, unsigned type, int stride, const void* pointer) {
    // Byte colours are normalised so that 255 reaches the shader as 1.0; other types, such as
    // floats, arrive unchanged.
    VertexAttribPointer(kAttribColor, size, type, type == GL_UNSIGNED_BYTE, stride, pointer);
}

void CZqGL::TexCoordPointer(int size, unsigned type, int stride, const void* pointer) {
    VertexAttribPointer(kAttribTexCoord, size, type, false, stride, pointer);
}

void CZqGL::NormalPointer(unsigned type, int stride, const void* pointer) {
    VertexAttribPointer(kAttribNormal, 3, type, false, stride, pointer);
}

void CZqGL::VertexAttribPointer(unsigned index, int size, unsigned type, bool normalized, int stride,
                                const void* pointer) {
    // While a buffer is bound to GL_ARRAY_BUFFER, GL reads pointer as a byte offset into it;
    // otherwise it is a client address that must stay valid until the draw.
    glVertexAttribPointer(index, size, type, normalized ? GL_TRUE : GL_FALSE, stride, pointer);
}

void CZqGL::EnableVertexAttribArray(unsigned index) { glEnableVertexAttribArray(index); }
void CZqGL::DisableVertexAttribArray(unsigned index) { glDisableVertexAttribArray(index); }

// ---- fixed state ----

void CZqGL::BlendFunc(unsigned src, unsigned dst) {
    if (g_blendHook) {
        g_blendHook(src, dst);
        return;
    }
    // One and zero mean plain replacement, which is the same as no blending. This method switches
    // GL_BLEND itself, so it overrides an earlier Enable or Disable of it.
    if (src == GL_ONE && dst == GL_ZERO) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(src, dst);
    }
}

void CZqGL::Enable(unsigned cap) {
    if (cap == kLighting) m_lighting = true;
    if (cap == kTexture2DCap) m_texture2D = true;
    if (isFixedFunctionCap(cap)) {
        // Lighting reaches shaders as the uniform u_LightingEnabled, so a change has to be sent.
        if (cap == kLighting) SendLights();
        return;
    }
    glEnable(cap);
}

void CZqGL::Disable(unsigned cap) {
    if (cap == kLighting) m_lighting = false;
    if (cap == kTexture2DCap) m_texture2D = false;
    if (isFixedFunctionCap(cap)) {
        if (cap == kLighting) SendLights();
        return;
    }
    glDisable(cap);
}

bool CZqGL::IsEnabled(unsigned cap) {
    if (cap == kLighting) return m_lighting;
    if (cap == kTexture2DCap) return m_texture2D;
    // Asking GL about these would be an error; those without a recorded state are reported as off.
    if (isFixedFunctionCap(cap)) return false;
    return glIsEnabled(cap) == GL_TRUE;
}

void CZqGL::DepthMask(bool flag) { glDepthMask(flag ? GL_TRUE : GL_FALSE); }
void CZqGL::DepthFunc(unsigned func) { glDepthFunc(func); }
void CZqGL::CullFace(unsigned mode) { glCullFace(mode); }
void CZqGL::FrontFace(unsigned mode) { glFrontFace(mode); }
void CZqGL::ColorMask(bool r, bool g, bool b, bool a) { glColorMask(r, g, b, a); }
void CZqGL::Scissor(int x, int y, int width, int height) { glScissor(x, y, width, height); }
void CZqGL::Viewport(int x, int y, int width, int height) { glViewport(x, y, width, height); }
void CZqGL::ClearColor(float r, float g, float b, float a) { glClearColor(r, g, b, a); }
void CZqGL::Clear(unsigned mask) { glClear(mask); }
void CZqGL::LineWidth(float width) { glLineWidth(width); }

// ---- drawing ----

void CZqGL::DrawArrays(unsigned mode, int first, int count) {
    // Returning early keeps empty draws out of the counters as well as out of GL.
    if (count <= 0) return;
    glDrawArrays(mode, first, count);
    ++g_drawCalls;
    g_drawVertices += unsigned(count);
}

void CZqGL::DrawElements(unsigned mode, int count, unsigned type, const void* indices) {
    if (count <= 0) return;
    glDrawElements(mode, count, type, indices);
    ++g_drawCalls;
    // This counts indices, not distinct vertices: a quad of four vertices drawn with six indices
    // adds 6.
    g_drawVertices += unsigned(count);
}

void CZqGL::Flush() { glFlush(); }

// ---- textures ----

void CZqGL::BindTexture(unsigned target, unsigned texture) {
    // The hook takes only a texture name, so other targets such as cube maps go directly to GL.
    if (target == GL_TEXTURE_2D && g_bindHook) {
        g_bindHook(texture);
        return;
    }
    glBindTexture(target, texture);
}

void CZqGL::ActiveTexture(unsigned unit) { glActiveTexture(unit); }
void CZqGL::GenTextures(int n, unsigned* textures) { glGenTextures(n, textures); }
void CZqGL::DeleteTextures(int n, const unsigned* textures) { glDeleteTextures(n, textures); }

void CZqGL::TexImage2D(unsigned target, int level, int internalFormat, int width, int height, unsigned format,
                       unsigned type, const void* pixels) {
    // The 0 is the border, the only value GLES2 allows. Null pixels reserve storage without
    // filling it.
    glTexImage2D(target, level, internalFormat, width, height, 0, format, type, pixels);
}

void CZqGL::TexSubImage2D(unsigned target, int level, int x, int y, int width, int height, unsigned format,
                          unsigned type, const void* pixels) {
    glTexSubImage2D(target, level, x, y, width, height, format, type, pixels);
}

void CZqGL::TexParameteri(unsigned target, unsigned pname, int param) { glTexParameteri(target, pname, param); }
void CZqGL::PixelStorei(unsigned pname, int param) { glPixelStorei(pname, param); }

void CZqGL::TexEnvi(unsigned, unsigned pname, int param) {
    // The mode is only recorded, since GLES2 has no texture environment to pass it to.
    if (pname == kTexEnvMode) m_texEnvMode = unsigned(param);
}

// ---- buffers ----

void CZqGL::GenBuffers(int n, unsigned* buffers) { glGenBuffers(n, buffers); }
void CZqGL::DeleteBuffers(int n, const unsigned* buffers) { glDeleteBuffers(n, buffers); }
void CZqGL::BindBuffer(unsigned target, unsigned buffer) { glBindBuffer(target, buffer); }
void CZqGL::BufferData(unsigned target, long size, const void* data, unsigned usage) {
    // Replaces the whole store of the bound buffer; null data reserves the size with undefined
    // contents, to be filled through BufferSubData.
    glBufferData(target, GLsizeiptr(size), data, usage);
}
void CZqGL::BufferSubData(unsigned target, long offset, long size, const void* data) {
    glBufferSubData(target, GLintptr(offset), GLsizeiptr(size), data);
}

// ---- materials and lights: kept here and sent as uniforms when the program has them ----

void CZqGL::Materialfv(unsigned, unsigned pname, const float* params) {
    if (!params) return;
    switch (pname) {
        case kAmbient: copy4(m_materialAmbient, params); break;
        case kDiffuse: copy4(m_materialDiffuse, params); break;
        case kSpecular: copy4(m_materialSpecular, params); break;
        case kEmission: copy4(m_materialEmission, params); break;
        // Shininess reads a single float, whereas the other names read four, so params must be
        // long enough for the name given.
        case kShininess: m_materialShininess = params[0]; break;
        case kAmbientAndDiffuse:
            copy4(m_materialAmbient, params);
            copy4(m_materialDiffuse, params);
            break;
        // Unknown names return before SendLights, as nothing has changed.
        default: return;
    }
    SendLights();
}

void CZqGL::Materialf(unsigned face, unsigned pname, float param) {
    // Four copies keep the four-float reads in Materialfv within bounds whatever pname is.
    float v[4] = {param, param, param, param};
    Materialfv(face, pname, v);
}

void CZqGL::Lightfv(unsigned light, unsigned pname, const float* params) {
    if (!params || light != kLight0) return;  // one light is all the library uses
    switch (pname) {
        case kAmbient: copy4(m_lightAmbient, params); break;
        case kDiffuse: copy4(m_lightDiffuse, params); break;
        case kSpecular: copy4(m_lightSpecular, params); break;
        // The matrix in force at this call is baked into the stored position, so the view must be
        // set up first. Later matrix changes do not move the light until its position is given
        // again. A w of 0 makes it a direction, which translation does not affect.
        case kPosition: {
            // GL stores the position in eye space, through the current model-view matrix.
            ZqVector4 p = m_stacks[0].back().Transform({params[0], params[1], params[2], params[3]});
            m_lightPosition[0] = p.x;
            m_lightPosition[1] = p.y;
            m_lightPosition[2] = p.z;
            m_lightPosition[3] = p.w;
            break;
        }
        default: return;
    }
    SendLights();
}

void CZqGL::Lightf(unsigned light, unsigned pname, float param) {
    // As in Materialf, the value is repeated so that a four-float read stays inside the array.
    float v[4] = {param, param, param, param};
    Lightfv(light, pname, v);
}

void CZqGL::LightModelfv(unsigned pname, const float* params) {
    if (pname != kLightModelAmbient || !params) return;
    copy4(m_modelAmbient, params);
    SendLights();
}

void CZqGL::ShadeModel(unsigned) {}

// Sends the complete lighting state after any single change, so no record of what changed is
// needed. With no program bound the values just stay in the object.
void CZqGL::SendLights() {
    unsigned program = CurrentProgram();
    if (!program) return;
    auto send4 = [program](const char* name, const float* v) {
        int loc = glGetUniformLocation(program, name);
        if (loc >= 0) glUniform4fv(loc, 1, v);
    };
    send4("u_LightPosition", m_lightPosition);
    send4("u_LightAmbient", m_lightAmbient);
    send4("u_LightDiffuse", m_lightDiffuse);
    send4("u_LightSpecular", m_lightSpecular);
    send4("u_LightModelAmbient", m_modelAmbient);
    send4("u_MaterialAmbient", m_materialAmbient);
    send4("u_MaterialDiffuse", m_materialDiffuse);
    send4("u_MaterialSpecular", m_materialSpecular);
    send4("u_MaterialEmission", m_materialEmission);
    int loc = glGetUniformLocation(program, "u_MaterialShininess");
    if (loc >= 0) glUniform1f(loc, m_materialShininess);
    if ((loc = glGetUniformLocation(program, "u_LightingEnabled")) >= 0) glUniform1i(loc, m_lighting ? 1 : 0);
}

// ---- programs and uniforms ----

void CZqGL::UseProgram(unsigned program) {
    glUseProgram(program);
    // Uniform values belong to each program, so the new one may hold matrices from its last use or
    // none at all. This must follow glUseProgram, since uniforms are written to the bound program.
    SendMatrices();
}

int CZqGL::GetUniformLocation(const char* name) {
    // A missing name and an unbound program both give -1, the value the setters below test before
    // writing.
    if (!name || !*name) return -1;
    unsigned program = CurrentProgram();
    return program ? glGetUniformLocation(program, name) : -1;
}

void CZqGL::setUniform1(const char* name, float x) {
    int loc = GetUniformLocation(name);
    if (loc >= 0) glUniform1f(loc, x);
}

void CZqGL::setUniform2(const char* name, float x, float y) {
    int loc = GetUniformLocation(name);
    if (loc >= 0) glUniform2f(loc, x, y);
}

void CZqGL::setUniform3(const char* name, float x, float y, float z) {
    int loc = GetUniformLocation(name);
    if (loc >= 0) glUniform3f(loc, x, y, z);
}

void CZqGL::setUniform4(const char* name, float x, float y, float z, float w) {
    int loc = GetUniformLocation(name);
    if (loc >= 0) glUniform4f(loc, x, y, z, w);
}

void CZqGL::setUniformMatrix4(const char* name, const float* m16) {
    int loc = GetUniformLocation(name);
    // m16 must hold 16 floats in the same order as the matrix stacks, because no transposition is
    // requested.
    if (loc >= 0 && m16) glUniformMatrix4fv(loc, 1, GL_FALSE, m16);
}

// ---- the library's own program ----

namespace {
// u_MVPMatrix is the name SendMatrices looks up, and the attribute names must match those bound in
// GetLibraryProgram; rename them together.
const char* kVertexShader = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";
// GLES2 fragment shaders have no default float precision, so the varyings need their own
// qualifiers to compile. The texel is multiplied by the vertex colour, so a white vertex shows the
// texture unchanged.
const char* kFragmentShader = R"(
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)";

// Returns 0 after logging if the source does not compile, with the shader object already deleted.
GLuint compile(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char logText[512] = {0};
        // The zeroed buffer and the reduced size keep the text terminated; a longer log is cut.
        glGetShaderInfoLog(s, sizeof(logText) - 1, nullptr, logText);
        engine::logError("CZqGL: shader does not compile: %s", logText);
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

unsigned CZqGL::GetLibraryProgram() {
    static GLuint program = 0;
    // The name is checked with GL each time, so the program is built again if the current context
    // no longer knows it.
    if (program && glIsProgram(program)) return program;
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader), fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vs || !fs) return 0;
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Locations bound here take effect at the next link, so these calls must come before
    // glLinkProgram. They tie the shader's inputs to the indices used by VertexPointer,
    // ColorPointer and TexCoordPointer.
    glBindAttribLocation(program, kAttribPosition, "a_position");
    glBindAttribLocation(program, kAttribColor, "a_color");
    glBindAttribLocation(program, kAttribTexCoord, "a_texCoord");
    glLinkProgram(program);
    // The shaders are attached, so GL only marks them and frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        engine::logError("CZqGL: library program does not link");
        glDeleteProgram(program);
        // Clearing the static lets the next call try again instead of returning a deleted name.
        program = 0;
    }
    return program;
}

void CZqGL::UseLibraryProgram() {
    unsigned p = GetLibraryProgram();
    // On failure the program bound before stays in use.
    if (!p) return;
    UseProgram(p);
    int loc = glGetUniformLocation(p, "u_texture");
    // A sampler takes the number of a texture unit, not a texture name, so 0 means the texture
    // bound on GL_TEXTURE0. UseProgram has to run first, because glUniform1i writes to the bound
    // program.
    if (loc >= 0) glUniform1i(loc, 0);
}
