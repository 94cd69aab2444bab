#pragma once
// The render library's GL handler over the engine: matrix operations go to the director's
// matrix stacks and colours and uniforms to the engine program on top of a private stack.
// A node's onDraw makes one on its stack frame with Init(its program); the library reaches it
// through CZqGL::getInstance() until it goes out of scope.
#include <deque>

#include "engine/Director.h"
#include "engine/GLProgram.h"
#include "zqrender/ZqGL.h"
#include "zqrender/ZqMath.h"

class CZqGLVexoV3 : public CZqGL {
public:
    CZqGLVexoV3();
    explicit CZqGLVexoV3(engine::GLProgram* program);
    ~CZqGLVexoV3() override;

    // Pushes program and, when that worked, registers this handler.
    void Init(engine::GLProgram* program);
    bool pushGLProgram(engine::GLProgram* program);
    void popGLProgram();
    engine::GLProgram* getGLProgram() const { return m_programStack.empty() ? nullptr : m_programStack.back(); }

    void MatrixMode(unsigned mode) override;
    void PopMatrix() override;
    void PushMatrix() override;
    void LoadIdentity() override;
    void LoadMatrixf(const float* m) override;
    void MultMatrixf(const float* m) override;
    void Scalef(float x, float y, float z) override;
    void Translatef(float x, float y, float z) override;
    void Color4ub(uint8_t r, uint8_t g, uint8_t b, uint8_t a, const char* uniformName) override;
    void Color4f(float r, float g, float b, float a, const char* uniformName) override;

    // Uniforms of the top program by name (a missing name changes nothing).
    void setUniformLocationWith1f(const char* name, float f1);
    void setUniformLocationWith2f(const char* name, float f1, float f2);
    void setUniformLocationWith3f(const char* name, float f1, float f2, float f3);
    void setUniformLocationWith4f(const char* name, float f1, float f2, float f3, float f4);
    void setUniformLocationWith1fv(const char* name, const float* values, unsigned count);
    void setUniformLocationWith2fv(const char* name, const float* values, unsigned count);
    void setUniformLocationWith3fv(const char* name, const float* values, unsigned count);
    void setUniformLocationWith4fv(const char* name, const float* values, unsigned count);

private:
    void onChangeStack();
    void resendBuiltins();
    engine::MatrixStackType stackType() const;
    int uniformLocation(const char* name) const;

    int m_matrixMode = 0;  // 0 model-view, 1 projection, 2 texture
    std::deque<engine::GLProgram*> m_programStack;
};

// out = a · b over the 16 floats stored row after row; out may be a or b.
void Mat4Multiply(ZqMatrix4* out, const ZqMatrix4& a, const ZqMatrix4& b);
