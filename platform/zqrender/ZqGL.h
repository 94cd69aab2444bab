#pragma once
// The GL interface the render library draws through. The program registers a handler (a
// subclass that routes matrices and colours to its engine); the library draws through
// CZqGL::getInstance() and draws nothing while none is registered.
//
// The base class implements every operation over OpenGL ES 2: the fixed-function calls the
// library uses (matrix stacks, client states, materials, lights, texture environment) are
// emulated with vertex attributes and uniforms of the current GL program:
//   attributes  0 position, 1 colour, 2 texture coordinate, 3 normal
//   uniforms    "u_MVPMatrix", "u_MVMatrix", "u_PMatrix", materials and
//               lights as "u_MaterialAmbient", "u_LightPosition", … (see ZqGL.cpp)
// Three state hooks let the engine keep its GL state cache in step: 2-D texture binding,
// the enabled vertex attributes (flags below) and the blend function.
// Main (GL) thread only.
#include <cstdint>
#include <vector>

#include "zqrender/ZqMath.h"

class CZqGL {
public:
    // Vertex attribute indices and flags, as the engine's GL state cache counts them.
    enum { kAttribPosition = 0, kAttribColor = 1, kAttribTexCoord = 2, kAttribNormal = 3 };
    enum : uint32_t {
        kAttribFlagPosition = 1u << 0,
        kAttribFlagColor = 1u << 1,
        kAttribFlagTexCoord = 1u << 2,
        kAttribFlagNormal = 1u << 3,
    };
    using BindTexture2DHook = void (*)(unsigned texture);
    using VertexAttribFlagsHook = void (*)(uint32_t flags);
    using BlendFuncHook = void (*)(unsigned src, unsigned dst);

    CZqGL();
    virtual ~CZqGL();
    CZqGL(const CZqGL&) = delete;
    CZqGL& operator=(const CZqGL&) = delete;

    // ---- the first ten: what an engine handler overrides ----
    virtual void MatrixMode(unsigned mode);
    virtual void PopMatrix();
    virtual void PushMatrix();
    virtual void LoadIdentity();
    virtual void LoadMatrixf(const float* m);
    virtual void MultMatrixf(const float* m);
    virtual void Scalef(float x, float y, float z);
    virtual void Translatef(float x, float y, float z);
    virtual void Color4ub(uint8_t r, uint8_t g, uint8_t b, uint8_t a, const char* uniformName);
    virtual void Color4f(float r, float g, float b, float a, const char* uniformName);

    // ---- matrices ----
    virtual void Rotatef(float degrees, float x, float y, float z);
    // GL_MODELVIEW_MATRIX / GL_PROJECTION_MATRIX / GL_TEXTURE_MATRIX of the own stacks.
    virtual void GetFloatv(unsigned pname, float* out16);

    // ---- client states and vertex pointers ----
    virtual void EnableClientState(unsigned array);
    virtual void DisableClientState(unsigned array);
    virtual void VertexPointer(int size, unsigned type, int stride, const void* pointer);
    virtual void ColorPointer(int size, unsigned type, int stride, const void* pointer);
    virtual void TexCoordPointer(int size, unsigned type, int stride, const void* pointer);
    virtual void NormalPointer(unsigned type, int stride, const void* pointer);
    virtual void VertexAttribPointer(unsigned index, int size, unsigned type, bool normalized, int stride,
                                     const void* pointer);
    virtual void EnableVertexAttribArray(unsigned index);
    virtual void DisableVertexAttribArray(unsigned index);

    // ---- fixed state ----
    virtual void BlendFunc(unsigned src, unsigned dst);
    virtual void Enable(unsigned cap);
    virtual void Disable(unsigned cap);
    virtual bool IsEnabled(unsigned cap);
    virtual void DepthMask(bool flag);
    virtual void DepthFunc(unsigned func);
    virtual void CullFace(unsigned mode);
    virtual void FrontFace(unsigned mode);
    virtual void ColorMask(bool r, bool g, bool b, bool a);
    virtual void Scissor(int x, int y, int width, int height);
    virtual void Viewport(int x, int y, int width, int height);
    virtual void ClearColor(float r, float g, float b, float a);
    virtual void Clear(unsigned mask);
    virtual void LineWidth(float width);

    // ---- drawing ----
    virtual void DrawArrays(unsigned mode, int first, int count);
    virtual void DrawElements(unsigned mode, int count, unsigned type, const void* indices);
    virtual void Flush();

    // ---- textures ----
    virtual void BindTexture(unsigned target, unsigned texture);
    virtual void ActiveTexture(unsigned unit);
    virtual void GenTextures(int n, unsigned* textures);
    virtual void DeleteTextures(int n, const unsigned* textures);
    virtual void TexImage2D(unsigned target, int level, int internalFormat, int width, int height, unsigned format,
                            unsigned type, const void* pixels);
    virtual void TexSubImage2D(unsigned target, int level, int x, int y, int width, int height, unsigned format,
                               unsigned type, const void* pixels);
    virtual void TexParameteri(unsigned target, unsigned pname, int param);
    virtual void PixelStorei(unsigned pname, int param);
    virtual void TexEnvi(unsigned target, unsigned pname, int param);

    // ---- buffers ----
    virtual void GenBuffers(int n, unsigned* buffers);
    virtual void DeleteBuffers(int n, const unsigned* buffers);
    virtual void BindBuffer(unsigned target, unsigned buffer);
    virtual void BufferData(unsigned target, long size, const void* data, unsigned usage);
    virtual void BufferSubData(unsigned target, long offset, long size, const void* data);

    // ---- materials and lights ----
    virtual void Materialfv(unsigned face, unsigned pname, const float* params);
    virtual void Materialf(unsigned face, unsigned pname, float param);
    virtual void Lightfv(unsigned light, unsigned pname, const float* params);
    virtual void Lightf(unsigned light, unsigned pname, float param);
    virtual void LightModelfv(unsigned pname, const float* params);
    virtual void ShadeModel(unsigned mode);

    // ---- programs and uniforms (of the current GL program) ----
    virtual void UseProgram(unsigned program);
    virtual int GetUniformLocation(const char* name);
    virtual void setUniform1(const char* name, float x);
    virtual void setUniform2(const char* name, float x, float y);
    virtual void setUniform3(const char* name, float x, float y, float z);
    virtual void setUniform4(const char* name, float x, float y, float z, float w);
    virtual void setUniformMatrix4(const char* name, const float* m16);

    // ---- the handler registry ----
    // The most recently registered handler that is still registered, or null.
    static CZqGL* getInstance();
    static void GLHandlerRegist(CZqGL* handler);
    // Removes the handler wherever it sits in the registry; unknown handlers are ignored.
    static void GLHandlerUnregist(CZqGL* handler);

    // ---- state hooks (null: the base calls GL itself) ----
    static void SetBindTexture2DHook(BindTexture2DHook hook);
    static void SetVertexAttribFlagsHook(VertexAttribFlagsHook hook);
    static void SetBlendFuncHook(BlendFuncHook hook);

    // ---- counters: the library's own draws, and those of its font renderer ----
    static unsigned GetDrawCalls();
    static unsigned GetDrawVertices();
    static void ClearDrawCallsVerts();
    static unsigned GetFontDrawCalls();
    static unsigned GetFontDrawVertices();
    static void ClearFontDrawCallsVerts();
    static void AddFontDrawCall(unsigned vertices);

    // The library's own position-texture-colour program (made on first use; 0 when GL fails).
    static unsigned GetLibraryProgram();
    // Uses the library program and sends it the own matrices; for hosts without an engine.
    void UseLibraryProgram();

    // ---- fixed-function state the base keeps (readable by handlers and tests) ----
    uint32_t GetClientStateFlags() const { return m_clientFlags; }
    unsigned GetTexEnvMode() const { return m_texEnvMode; }
    const ZqMatrix4& GetTopMatrix(int stack) const { return m_stacks[clampStack(stack)].back(); }

protected:
    // Sends the own matrices to the current program ("u_MVPMatrix", …).
    void SendMatrices();
    static int clampStack(int s) { return s < 0 || s > 2 ? 0 : s; }
    unsigned CurrentProgram() const;
    void SendLights();

    int m_mode = 0;  // 0 model-view, 1 projection, 2 texture
    std::vector<ZqMatrix4> m_stacks[3];
    uint32_t m_clientFlags = 0;
    unsigned m_texEnvMode = 0x2100;  // GL_MODULATE
    bool m_lighting = false;
    bool m_texture2D = true;
    float m_lightPosition[4] = {0, 0, 1, 0};
    float m_lightAmbient[4] = {0, 0, 0, 1};
    float m_lightDiffuse[4] = {1, 1, 1, 1};
    float m_lightSpecular[4] = {1, 1, 1, 1};
    float m_modelAmbient[4] = {0.2f, 0.2f, 0.2f, 1};
    float m_materialAmbient[4] = {0.2f, 0.2f, 0.2f, 1};
    float m_materialDiffuse[4] = {0.8f, 0.8f, 0.8f, 1};
    float m_materialSpecular[4] = {0, 0, 0, 1};
    float m_materialEmission[4] = {0, 0, 0, 1};
    float m_materialShininess = 0;
};
