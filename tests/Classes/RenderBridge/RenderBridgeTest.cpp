/*
 * Checks the bridge that lets the sprite library draw through the engine: its matrix calls act on
 * the director's stacks, its colours reach the uniforms of the current program, and its blend,
 * texture and draw counts are kept in step with the engine's. A handler constructed with a program
 * registers itself as the library's instance and withdraws when destroyed, so most tests keep one
 * in a local for as long as they draw. The director, the state cache and the renderer singleton
 * are shared by the whole process; SetUp resets the matrices and the cache, and the singleton test
 * cleans up after itself. Results are read back from the stacks, from GL or from the frame's
 * pixels.
 */
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <cmath>
#include <memory>
#include <string>

#include "ui/CCZqRender.h"
#include "ui/CZqGLVexoV3.h"
#include "engine/Director.h"
#include "engine/GLProgramCache.h"
#include "engine/GLStateCache.h"
#include "engine/Log.h"
#include "support/DrawingSurface.h"
#include "zqrender/ZqFileUtils.h"
#include "zqrender/ZqRender.h"
#include "zqrender/ZqSprite.h"

namespace {

using engine::Director;
using engine::MatrixStackType;

// The drawing surface with a 64 × 64 frame, the director's default programs and a projection
// that maps world points 1:1 onto its pixels.
class Bridge : public testsupport::DrawingTest {
protected:
    Bridge() : DrawingTest(64, 64) {}

    void SetUp() override {
        DrawingTest::SetUp();
        // The base may have skipped or failed the test, and what follows needs the surface.
        if (IsSkipped() || HasFatalFailure()) return;
        Director* d = Director::getInstance();
        d->resetMatrixStack();
        d->loadMatrix(MatrixStackType::MATRIX_STACK_PROJECTION,
                      engine::Mat4::createOrthographicOffCenter(0, 64, 0, 64, -1, 1));
        d->loadIdentityMatrix(MatrixStackType::MATRIX_STACK_MODELVIEW);
        // The cache may still hold bindings from an earlier test, and a bind it believes to be in
        // place would not reach GL.
        engine::GL::invalidateStateCache();
    }

    static engine::GLProgram* program(const char* name) {
        return engine::GLProgramCache::getInstance()->getGLProgram(name);
    }
    // Refers to the director's own matrix, which later operations may change. A test that compares
    // before with after must copy it, as the Mat4 locals below do.
    static const engine::Mat4& top(MatrixStackType t) { return Director::getInstance()->getMatrix(t); }
};

// Three cases: a handler without a program never becomes the instance, neither on construction nor
// by Init(nullptr); one with a program does at once; and its end leaves null, not a dangling
// pointer. The inner blocks set the moment each handler is destroyed.
TEST_F(Bridge, HandlerRegistersOnlyWithAProgramAndUnregistersWhenItGoes) {
    {
        CZqGLVexoV3 empty;
        EXPECT_NE(CZqGL::getInstance(), &empty);
        empty.Init(nullptr);
        EXPECT_NE(CZqGL::getInstance(), &empty);
        EXPECT_FALSE(empty.pushGLProgram(nullptr));
    }
    {
        CZqGLVexoV3 gl(program(engine::GLProgram::XwSHADER_POSITION_TEXTURE_COLOR));
        EXPECT_EQ(CZqGL::getInstance(), &gl);
        // It starts on the model-view stack.
        const engine::Mat4 modelView = top(MatrixStackType::MATRIX_STACK_MODELVIEW);
        gl.PushMatrix();
        gl.Translatef(1, 2, 3);
        EXPECT_EQ(top(MatrixStackType::MATRIX_STACK_MODELVIEW),
                  modelView * engine::Mat4::createTranslation(1, 2, 3));
        gl.PopMatrix();
        EXPECT_EQ(top(MatrixStackType::MATRIX_STACK_MODELVIEW), modelView);
    }
    // The block above destroyed the registered handler, and no earlier one comes back in its
    // place.
    EXPECT_EQ(CZqGL::getInstance(), nullptr);
}

// Built without a program, the handler has no matrix stack selected, so even a load must leave the
// director's matrix as it was.
TEST_F(Bridge, MatrixOperationsDoNothingWhileTheStackIsEmpty) {
    CZqGLVexoV3 gl;
    engine::Mat4 before = top(MatrixStackType::MATRIX_STACK_MODELVIEW);
    // The depth is compared as well, because a push copies the top matrix and would not show in
    // its value.
    size_t depth = Director::getInstance()->getMatrixStackDepth(MatrixStackType::MATRIX_STACK_MODELVIEW);
    gl.Translatef(5, 6, 0);
    gl.Scalef(2, 2, 1);
    gl.PushMatrix();
    gl.LoadMatrixf(engine::Mat4::createScale(3, 3, 3).m);
    EXPECT_EQ(top(MatrixStackType::MATRIX_STACK_MODELVIEW), before);
    EXPECT_EQ(Director::getInstance()->getMatrixStackDepth(MatrixStackType::MATRIX_STACK_MODELVIEW), depth);
}

// The checks after each call show the mapping: 0x1701 is the projection stack, 0x1702 the texture
// stack and 0x1700 the model-view stack. Each push is popped before the mode changes, since a pop
// acts on the stack selected at that moment.
TEST_F(Bridge, MatrixModeSelectsTheDirectorsStacksAndIgnoresOtherValues) {
    CZqGLVexoV3 gl(program(engine::GLProgram::XwSHADER_POSITION_TEXTURE_COLOR));
    gl.MatrixMode(0x1701);
    gl.MatrixMode(0x1703);  // not a matrix mode: the projection stays selected
    engine::Mat4 projection = top(MatrixStackType::MATRIX_STACK_PROJECTION);
    gl.PushMatrix();
    gl.Translatef(1, 2, 3);
    EXPECT_EQ(top(MatrixStackType::MATRIX_STACK_PROJECTION), projection * engine::Mat4::createTranslation(1, 2, 3));
    gl.PopMatrix();
    EXPECT_EQ(top(MatrixStackType::MATRIX_STACK_PROJECTION), projection);
    gl.MatrixMode(0x1702);
    const engine::Mat4 texture = top(MatrixStackType::MATRIX_STACK_TEXTURE);
    gl.PushMatrix();
    gl.Scalef(2, 2, 1);
    EXPECT_EQ(top(MatrixStackType::MATRIX_STACK_TEXTURE), texture * engine::Mat4::createScale(2, 2, 1));
    EXPECT_EQ(top(MatrixStackType::MATRIX_STACK_PROJECTION), projection);
    gl.PopMatrix();
    EXPECT_EQ(top(MatrixStackType::MATRIX_STACK_TEXTURE), texture);
    gl.MatrixMode(0x1700);
    gl.LoadMatrixf(engine::Mat4::createScale(2, 3, 4).m);
    EXPECT_EQ(top(MatrixStackType::MATRIX_STACK_MODELVIEW), engine::Mat4::createScale(2, 3, 4));
    // The new matrix goes on the right of the current one. With column vectors, scale times
    // translation moves the origin to x = 2; the other order would move it to 1.
    gl.MultMatrixf(engine::Mat4::createTranslation(1, 0, 0).m);
    EXPECT_EQ(top(MatrixStackType::MATRIX_STACK_MODELVIEW),
              engine::Mat4::createScale(2, 3, 4) * engine::Mat4::createTranslation(1, 0, 0));
    gl.LoadIdentity();
    EXPECT_TRUE(top(MatrixStackType::MATRIX_STACK_MODELVIEW).isIdentity());
}

TEST_F(Bridge, ColourGoesOnlyToAUniformTheProgramHas) {
    engine::GLProgram* p = program(engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_U_COLOR);
    ASSERT_NE(p, nullptr);
    CZqGLVexoV3 gl(p);
    GLint loc = p->getUniformLocation("u_color");
    ASSERT_GE(loc, 0);
    // Bytes are divided by 255, so 51 arrives as 0.2. The value is read back from the program, not
    // from the handler.
    gl.Color4ub(255, 0, 51, 255, "u_color");
    float v[4] = {0, 0, 0, 0};
    glGetUniformfv(p->getProgram(), loc, v);
    EXPECT_FLOAT_EQ(v[0], 1.0f);
    EXPECT_FLOAT_EQ(v[2], 0.2f);
    gl.Color4ub(0, 0, 0, 0, "u_missing");  // the program has no such uniform: nothing changes
    // A null name is ignored like an unknown one: the red read next is still 1.0, not 0.5.
    gl.Color4f(0.5f, 0.5f, 0.5f, 0.5f, nullptr);
    glGetUniformfv(p->getProgram(), loc, v);
    EXPECT_FLOAT_EQ(v[0], 1.0f);
    gl.Color4f(0.25f, 0.5f, 0.75f, 1.0f, "u_color");
    glGetUniformfv(p->getProgram(), loc, v);
    EXPECT_FLOAT_EQ(v[0], 0.25f);
    gl.setUniformLocationWith4f("u_color", 0.1f, 0.2f, 0.3f, 0.4f);
    glGetUniformfv(p->getProgram(), loc, v);
    EXPECT_FLOAT_EQ(v[3], 0.4f);
    const float four[4] = {0.9f, 0.8f, 0.7f, 0.6f};
    // The last argument counts vectors of four floats, not floats.
    gl.setUniformLocationWith4fv("u_color", four, 1);
    glGetUniformfv(p->getProgram(), loc, v);
    EXPECT_FLOAT_EQ(v[0], 0.9f);
}

// The program given to the constructor lies at the bottom of the stack, so popping b makes a
// current again in GL as well as in the handler.
TEST_F(Bridge, PushedProgramsBecomeCurrentAndPopReturnsToThePrevious) {
    engine::GLProgram* a = program(engine::GLProgram::XwSHADER_POSITION_TEXTURE_COLOR);
    engine::GLProgram* b = program(engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_U_COLOR);
    CZqGLVexoV3 gl(a);
    GLint current = 0;
    ASSERT_TRUE(gl.pushGLProgram(b));
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(GLuint(current), b->getProgram());
    gl.popGLProgram();
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(GLuint(current), a->getProgram());
    EXPECT_EQ(gl.getGLProgram(), a);
}

TEST_F(Bridge, SheetDrawnThroughTheEngineLandsInTheFrame) {
    std::string path = std::string(GAME_FIXTURE_DIR) + "/zqspr/basic.zqspr";
    ZqSprite* spr = ZqSprite::Sprite(path.c_str());
    ASSERT_NE(spr, nullptr);
    {
        CZqGLVexoV3 gl(program(engine::GLProgram::XwSHADER_POSITION_TEXTURE_COLOR));
        gl.PushMatrix();
        gl.Translatef(20, 30, 0);  // the node's place, on the director's model-view stack
        // The two offsets add up: (20, 30) from the model-view stack and (2, 2) from the sheet's
        // own matrix put its corner at pixel (22, 32). Pixel (21, 31), one step before it, and
        // (38, 48), 16 further on, must stay clear.
        spr->GetSheetBySprNo(0)->RenderSheet(ZqMatrix3::Translation(2, 2), ZqColorB(), nullptr);
        gl.PopMatrix();
    }
    EXPECT_EQ(pixel(30, 40), 0xff0000ffu);  // red, opaque
    EXPECT_EQ(pixel(21, 31), 0u);
    EXPECT_EQ(pixel(22, 32), 0xff0000ffu);
    EXPECT_EQ(pixel(38, 48), 0u);
    spr->Release();
}

TEST_F(Bridge, Mat4MultiplyIntoAnOperandMatchesASeparateProduct) {
    ZqMatrix4 a = ZqMatrix4::RotationX(0.4f) * ZqMatrix4::Translation(3, 1, 2);
    ZqMatrix4 b = ZqMatrix4::RotationY(-1.2f) * ZqMatrix4::Scale(2, 5, 1);
    ZqMatrix4 separate;
    Mat4Multiply(&separate, a, b);
    ZqMatrix4 into = a;
    // The result is also an operand. Writing it element by element would feed already changed
    // values into later sums, so the product must be finished before it is stored; the second case
    // does the same with the right operand.
    Mat4Multiply(&into, into, b);
    EXPECT_EQ(into, separate);
    ZqMatrix4 intoB = b;
    Mat4Multiply(&intoB, a, intoB);
    EXPECT_EQ(intoB, separate);
    // Element (i, j) is the sum over k of a(i, k) b(k, j), rows stored one after another.
    float expected = 0;
    // For row 1 and column 2 this is a[4]b[2] + a[5]b[6] + a[6]b[10] + a[7]b[14], to be found at
    // index 6.
    for (int k = 0; k < 4; ++k) expected += a.m[1 * 4 + k] * b.m[k * 4 + 2];
    EXPECT_FLOAT_EQ(separate.m[1 * 4 + 2], expected);
}

TEST_F(Bridge, RenderSingletonStartsOnceWithAPackagePath) {
    engine::ScopedLogCapture quiet;
    CCZqRender* r = CCZqRender::sharedZqRender();
    ZqRender::SetApplicationPackagePath("");
    // The singleton may have been started by another test, and init() on a started one returns
    // true without looking at the path.
    r->cleanup();
    EXPECT_FALSE(r->init());  // no package path
    EXPECT_FALSE(r->init()) << "a failed start is not taken as done";
    ZqRender::SetApplicationPackagePath(::testsupport::fixturePath("/"));
    ASSERT_TRUE(r->init());
    EXPECT_EQ(ZqFileUtils::GetResourcePath(), std::string(::testsupport::fixturePath("/")));
    // A second init does nothing: a hook cleared meanwhile stays cleared.
    CZqGL::SetBlendFuncHook(nullptr);
    ZqRender::SetApplicationPackagePath("");
    EXPECT_TRUE(r->init());
    ZqRender::SetApplicationPackagePath(::testsupport::fixturePath("/"));
    // Only a cleanup followed by a new start puts the blend hook back, and the BlendFunc check
    // below depends on it.
    r->cleanup();
    ASSERT_TRUE(r->init());

    // The state hooks keep the engine's cache in step with the library.
    CZqGL base;
    base.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    GLenum src = 0, dst = 0;
    engine::GL::getBlendFunc(&src, &dst);
    EXPECT_EQ(src, GLenum(GL_ONE));
    EXPECT_EQ(dst, GLenum(GL_ONE_MINUS_SRC_ALPHA));
    GLuint tex = 0;
    glGenTextures(1, &tex);
    base.BindTexture(GL_TEXTURE_2D, tex);
    EXPECT_EQ(engine::GL::getBoundTexture(0), tex);
    // Deleted through the engine, so its cache forgets the texture name along with GL.
    engine::GL::deleteTexture(tex);

    // The director's statistics add the library's and its font renderer's counts.
    CZqGL::ClearDrawCallsVerts();
    CZqGL::ClearFontDrawCallsVerts();
    unsigned batches = Director::getInstance()->getDrawnBatches();
    unsigned vertices = Director::getInstance()->getDrawnVertices();
    // One font draw of 12 vertices has to show as one more batch and 12 more vertices in the
    // director's totals.
    CZqGL::AddFontDrawCall(12);
    EXPECT_EQ(Director::getInstance()->getDrawnBatches(), batches + 1);
    EXPECT_EQ(Director::getInstance()->getDrawnVertices(), vertices + 12);
    r->restoreResource();
    r->processDeviceLost();
    r->processDeviceRestore();
    r->cleanup();
    ZqRender::SetApplicationPackagePath("");
    EXPECT_FALSE(r->init()) << "after the cleanup a start needs its package path again";
    // Put back for later tests in the same process, since the path is shared.
    ZqRender::SetApplicationPackagePath(::testsupport::fixturePath("/"));
}

}  // namespace
