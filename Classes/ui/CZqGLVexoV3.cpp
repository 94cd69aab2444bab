/*
 * Forwards matrix, colour and uniform calls to the engine: matrices go to the director's shared
 * stacks, colours and uniforms to the program on top of this object's own stack. A push or pop
 * makes the new top program current and uploads its built-in uniforms, and matrix edits repeat
 * that upload so the shader sees the changed matrix. While no program is pushed, these calls have
 * no effect; MatrixMode alone still records its choice. A successful Init registers the handler
 * and the destructor unregisters it.
 */
#include "CZqGLVexoV3.h"

#include "engine/Director.h"

CZqGLVexoV3::CZqGLVexoV3() = default;

CZqGLVexoV3::CZqGLVexoV3(engine::GLProgram* program) { Init(program); }

CZqGLVexoV3::~CZqGLVexoV3() {
    // This also runs for a handler that never registered, for example after Init(nullptr).
    CZqGL::GLHandlerUnregist(this);
    // The stack holds plain pointers and deletes nothing, so a pushed program must outlive its
    // entry here.
    m_programStack.clear();
}

void CZqGLVexoV3::Init(engine::GLProgram* program) {
    if (pushGLProgram(program)) CZqGL::GLHandlerRegist(this);
}

bool CZqGLVexoV3::pushGLProgram(engine::GLProgram* program) {
    if (!program) return false;
    m_programStack.push_back(program);
    onChangeStack();
    return true;
}

void CZqGLVexoV3::popGLProgram() {
    // Pushes and pops are paired by the caller; an extra pop is ignored rather than undefined.
    if (m_programStack.empty()) return;
    m_programStack.pop_back();
    onChangeStack();
}

void CZqGLVexoV3::onChangeStack() {
    // After the last pop there is no program to switch to, and the one used before stays current.
    if (m_programStack.empty()) return;
    m_programStack.back()->use();
    m_programStack.back()->setUniformsForBuiltins();
}

// The top program is made current first: its uniform locations mean nothing to another program.
void CZqGLVexoV3::resendBuiltins() { onChangeStack(); }

engine::MatrixStackType CZqGLVexoV3::stackType() const {
    switch (m_matrixMode) {
        case 1: return engine::MatrixStackType::MATRIX_STACK_PROJECTION;
        case 2: return engine::MatrixStackType::MATRIX_STACK_TEXTURE;
        default: return engine::MatrixStackType::MATRIX_STACK_MODELVIEW;
    }
}

// An unknown mode keeps the previous choice. The choice belongs to the handler, not to a program,
// so it survives pushes and pops of programs.
void CZqGLVexoV3::MatrixMode(unsigned mode) {
    if (mode == 0x1700) m_matrixMode = 0;       // GL_MODELVIEW
    else if (mode == 0x1701) m_matrixMode = 1;  // GL_PROJECTION
    else if (mode == 0x1702) m_matrixMode = 2;  // GL_TEXTURE
}

void CZqGLVexoV3::PushMatrix() {
    if (m_programStack.empty()) return;
    // No resend is needed here: saving the matrix leaves the current one, which the shader already
    // has, unchanged.
    engine::Director::getInstance()->pushMatrix(stackType());
}

void CZqGLVexoV3::PopMatrix() {
    if (m_programStack.empty()) return;
    engine::Director::getInstance()->popMatrix(stackType());
    // The restored matrix differs from the one last uploaded, so the program needs it again.
    resendBuiltins();
}

void CZqGLVexoV3::LoadIdentity() {
    if (m_programStack.empty()) return;
    engine::Director::getInstance()->loadIdentityMatrix(stackType());
    resendBuiltins();
}

void CZqGLVexoV3::LoadMatrixf(const float* m) {
    if (m_programStack.empty() || !m) return;
    // m must point at 16 floats in the order engine::Mat4 takes; nothing is transposed here.
    engine::Director::getInstance()->loadMatrix(stackType(), engine::Mat4(m));
    resendBuiltins();
}

void CZqGLVexoV3::MultMatrixf(const float* m) {
    if (m_programStack.empty() || !m) return;
    engine::Director::getInstance()->multiplyMatrix(stackType(), engine::Mat4(m));
    resendBuiltins();
}

void CZqGLVexoV3::Scalef(float x, float y, float z) {
    if (m_programStack.empty()) return;
    engine::Director::getInstance()->multiplyMatrix(stackType(), engine::Mat4::createScale(x, y, z));
    resendBuiltins();
}

void CZqGLVexoV3::Translatef(float x, float y, float z) {
    if (m_programStack.empty()) return;
    engine::Director::getInstance()->multiplyMatrix(stackType(), engine::Mat4::createTranslation(x, y, z));
    resendBuiltins();
}

// Returns -1 for an empty stack or a null name. The colour calls stop on a negative location,
// while the setters below pass it on.
int CZqGLVexoV3::uniformLocation(const char* name) const {
    if (m_programStack.empty() || !name) return -1;
    return m_programStack.back()->getUniformLocation(name);
}

void CZqGLVexoV3::Color4ub(uint8_t r, uint8_t g, uint8_t b, uint8_t a, const char* uniformName) {
    int loc = uniformLocation(uniformName);
    if (loc < 0) return;
    // OpenGL writes a uniform into the program in use, so the top one is bound again in case other
    // drawing changed it.
    m_programStack.back()->use();
    // Bytes are mapped to 0..1: 255 becomes 1.0 and 51 becomes 0.2.
    m_programStack.back()->setUniformLocationWith4f(loc, r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

void CZqGLVexoV3::Color4f(float r, float g, float b, float a, const char* uniformName) {
    int loc = uniformLocation(uniformName);
    if (loc < 0) return;
    m_programStack.back()->use();
    m_programStack.back()->setUniformLocationWith4f(loc, r, g, b, a);
}

void CZqGLVexoV3::setUniformLocationWith1f(const char* name, float f1) {
    // Unlike the colour calls, these setters do not call use(); they count on the top program
    // still being current from the last push, pop or matrix edit.
    if (!m_programStack.empty()) m_programStack.back()->setUniformLocationWith1f(uniformLocation(name), f1);
}

void CZqGLVexoV3::setUniformLocationWith2f(const char* name, float f1, float f2) {
    if (!m_programStack.empty()) m_programStack.back()->setUniformLocationWith2f(uniformLocation(name), f1, f2);
}

void CZqGLVexoV3::setUniformLocationWith3f(const char* name, float f1, float f2, float f3) {
    if (!m_programStack.empty()) m_programStack.back()->setUniformLocationWith3f(uniformLocation(name), f1, f2, f3);
}

void CZqGLVexoV3::setUniformLocationWith4f(const char* name, float f1, float f2, float f3, float f4) {
    if (!m_programStack.empty())
        m_programStack.back()->setUniformLocationWith4f(uniformLocation(name), f1, f2, f3, f4);
}

void CZqGLVexoV3::setUniformLocationWith1fv(const char* name, const float* values, unsigned count) {
    // A null array is dropped here; count is handed on unchanged.
    if (!m_programStack.empty() && values)
        m_programStack.back()->setUniformLocationWith1fv(uniformLocation(name), values, count);
}

void CZqGLVexoV3::setUniformLocationWith2fv(const char* name, const float* values, unsigned count) {
    if (!m_programStack.empty() && values)
        m_programStack.back()->setUniformLocationWith2fv(uniformLocation(name), values, count);
}

void CZqGLVexoV3::setUniformLocationWith3fv(const char* name, const float* values, unsigned count) {
    if (!m_programStack.empty() && values)
        m_programStack.back()->setUniformLocationWith3fv(uniformLocation(name), values, count);
}

void CZqGLVexoV3::setUniformLocationWith4fv(const char* name, const float* values, unsigned count) {
    if (!m_programStack.empty() && values)
        m_programStack.back()->setUniformLocationWith4fv(uniformLocation(name), values, count);
}

void Mat4Multiply(ZqMatrix4* out, const ZqMatrix4& a, const ZqMatrix4& b) {
    if (!out) return;
    // The result is gathered apart from the operands, because writing straight into out would
    // overwrite entries that later sums still read when out is a or b.
    float product[16];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float sum = 0;
            // Row i of a times column j of b: for i = 1, j = 2 entry 6 is a[4]*b[2] + a[5]*b[6] +
            // a[6]*b[10] + a[7]*b[14].
            for (int k = 0; k < 4; ++k) sum += a.m[i * 4 + k] * b.m[k * 4 + j];
            product[i * 4 + j] = sum;
        }
    *out = ZqMatrix4(product);
}
