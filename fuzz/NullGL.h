/*
 * Stands in for GL by accepting the calls of the CZqGL interface and discarding nearly all of
 * them. An instance registers itself when constructed and unregisters when destroyed, so its
 * lifetime decides how long drawing has this handler. Calls that must give something back answer
 * with fixed values or fresh names, whatever state was set before. The only state kept is a pair
 * of counters, one for draw calls and one for the names handed out.
 */
#pragma once
// A CZqGL handler that draws nothing, so the drawing paths of the render library run to the
// end without a GL context.
#include "zqrender/ZqGL.h"

class NullGL : public CZqGL {
public:
    // Registration passes a plain pointer to this object, so the instance has to live as long as
    // anything draws through it; a function-local static serves that well.
    NullGL() { CZqGL::GLHandlerRegist(this); }
    ~NullGL() override { CZqGL::GLHandlerUnregist(this); }

    void MatrixMode(unsigned) override {}
    void PopMatrix() override {}
    void PushMatrix() override {}
    void LoadIdentity() override {}
    void LoadMatrixf(const float*) override {}
    void MultMatrixf(const float*) override {}
    void Scalef(float, float, float) override {}
    void Translatef(float, float, float) override {}
    void Color4ub(uint8_t, uint8_t, uint8_t, uint8_t, const char*) override {}
    void Color4f(float, float, float, float, const char*) override {}
    void Rotatef(float, float, float, float) override {}
    // Writes an identity matrix for whatever value is asked: indices 0, 5, 10 and 15 are the
    // multiples of 5 and get 1. Sixteen floats are written each time, so the caller needs room for
    // them even when asking for a single number.
    void GetFloatv(unsigned, float* out16) override {
        for (int i = 0; i < 16; ++i) out16[i] = i % 5 == 0 ? 1.0f : 0.0f;
    }
    void EnableClientState(unsigned) override {}
    void DisableClientState(unsigned) override {}
    void VertexPointer(int, unsigned, int, const void*) override {}
    void ColorPointer(int, unsigned, int, const void*) override {}
    void TexCoordPointer(int, unsigned, int, const void*) override {}
    void NormalPointer(unsigned, int, const void*) override {}
    void VertexAttribPointer(unsigned, int, unsigned, bool, int, const void*) override {}
    void EnableVertexAttribArray(unsigned) override {}
    void DisableVertexAttribArray(unsigned) override {}
    void BlendFunc(unsigned, unsigned) override {}
    void Enable(unsigned) override {}
    void Disable(unsigned) override {}
    // Enable and Disable record nothing, so the answer stays false even right after an Enable;
    // code that saves and restores a flag through this handler sees it as off.
    bool IsEnabled(unsigned) override { return false; }
    void DepthMask(bool) override {}
    void DepthFunc(unsigned) override {}
    void CullFace(unsigned) override {}
    void FrontFace(unsigned) override {}
    void ColorMask(bool, bool, bool, bool) override {}
    void Scissor(int, int, int, int) override {}
    void Viewport(int, int, int, int) override {}
    void ClearColor(float, float, float, float) override {}
    void Clear(unsigned) override {}
    void LineWidth(float) override {}
    // Only the call is counted. The vertex range is not looked at, and the arrays given to the
    // pointer calls are not read.
    void DrawArrays(unsigned, int, int) override { ++draws; }
    void DrawElements(unsigned, int, unsigned, const void*) override { ++draws; }
    void Flush() override {}
    void BindTexture(unsigned, unsigned) override {}
    void ActiveTexture(unsigned) override {}
    // The counter is raised before use, so names start at 1 and avoid 0, which GL keeps for "no
    // texture". On a new handler a request for three gives 1, 2 and 3, and a following GenBuffers
    // for two gives 4 and 5.
    void GenTextures(int n, unsigned* t) override {
        for (int i = 0; i < n; ++i) t[i] = ++last;
    }
    // Deleted names do not return to the counter, so a later request gets a new number and a stale
    // name cannot match a new texture.
    void DeleteTextures(int, const unsigned*) override {}
    void TexImage2D(unsigned, int, int, int, int, unsigned, unsigned, const void*) override {}
    void TexSubImage2D(unsigned, int, int, int, int, int, unsigned, unsigned, const void*) override {}
    void TexParameteri(unsigned, unsigned, int) override {}
    void PixelStorei(unsigned, int) override {}
    void TexEnvi(unsigned, unsigned, int) override {}
    void GenBuffers(int n, unsigned* b) override {
        for (int i = 0; i < n; ++i) b[i] = ++last;
    }
    void DeleteBuffers(int, const unsigned*) override {}
    void BindBuffer(unsigned, unsigned) override {}
    void BufferData(unsigned, long, const void*, unsigned) override {}
    void BufferSubData(unsigned, long, long, const void*) override {}
    void Materialfv(unsigned, unsigned, const float*) override {}
    void Materialf(unsigned, unsigned, float) override {}
    void Lightfv(unsigned, unsigned, const float*) override {}
    void Lightf(unsigned, unsigned, float) override {}
    void LightModelfv(unsigned, const float*) override {}
    void ShadeModel(unsigned) override {}
    void UseProgram(unsigned) override {}
    // GL gives -1 for a name that is no active uniform. The setters below take the name itself, so
    // they do not depend on this result.
    int GetUniformLocation(const char*) override { return -1; }
    void setUniform1(const char*, float) override {}
    void setUniform2(const char*, float, float) override {}
    void setUniform3(const char*, float, float, float) override {}
    void setUniform4(const char*, float, float, float, float) override {}
    void setUniformMatrix4(const char*, const float*) override {}

    // Textures and buffers share the one name counter; neither counter is reset while the handler
    // lives.
    unsigned draws = 0, last = 0;
};
