// Glyphs drawn by real GL on the headless drawing surface into a small frame and read back.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include "zqrender/ZqFont.h"
#include "support/DrawingSurface.h"
#include "zqrender/ZqGL.h"

namespace {

const int kSize = 64;

GLuint compile(GLenum kind, const char* src) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    return s;
}

// The text program of the engine: the uniform's colour, alpha from the glyph texture.
GLuint textProgram() {
    GLuint p = glCreateProgram();
    glAttachShader(p, compile(GL_VERTEX_SHADER,
                              "attribute vec4 a_position; attribute vec2 a_texCoord; uniform mat4 u_MVPMatrix;"
                              "varying mediump vec2 v; void main() { gl_Position = u_MVPMatrix * a_position; v = a_texCoord; }"));
    glAttachShader(p, compile(GL_FRAGMENT_SHADER,
                              "varying mediump vec2 v; uniform sampler2D u_texture; uniform lowp vec4 u_textColor;"
                              "void main() { gl_FragColor = vec4(u_textColor.rgb, u_textColor.a * texture2D(u_texture, v).a); }"));
    glBindAttribLocation(p, CZqGL::kAttribPosition, "a_position");
    glBindAttribLocation(p, CZqGL::kAttribTexCoord, "a_texCoord");
    glLinkProgram(p);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    return ok ? p : 0;
}

// The node's side of the immediate path, over the library's own matrix stack.
class Node : public ZqFontRenderInterface {
public:
    explicit Node(CZqGL& gl) : m_gl(gl) {}
    void ZqFontUniformTextColor(float r, float g, float b, float a) override { m_gl.setUniform4("u_textColor", r, g, b, a); }
    void ZqFontMultMatrix(const ZqMatrix4& m) override { m_gl.MultMatrixf(m.m); }
    void ZqFontScale(float x, float y, float z) override { m_gl.Scalef(x, y, z); }
    void ZqFontTranslate(float x, float y, float z) override { m_gl.Translatef(x, y, z); }
    void ZqFontPushTransform() override { m_gl.PushMatrix(); }
    void ZqFontPopTransform() override { m_gl.PopMatrix(); }

private:
    CZqGL& m_gl;
};

uint8_t channel(int x, int y, int c) {
    uint8_t p[4] = {0, 0, 0, 0};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return p[c];
}

class ZqFontFrame : public testsupport::DrawingTest {
protected:
    ZqFontFrame() : DrawingTest(kSize, kSize, testsupport::DrawingSurface::Director::Unbound) {}
};

}  // namespace

TEST_F(ZqFontFrame, GlyphInkLandsWhereItsMetricsSay) {
    GLuint program = textProgram();
    ASSERT_NE(program, 0u);
    CZqGL gl;
    CZqGL::GLHandlerRegist(&gl);
    ZqFont* font = ZqFont::Font(testsupport::fixturePath("/fonts/DejaVuSans.ttf"), 32);
    ASSERT_NE(font, nullptr);
    font->OnLost();  // pages other tests "uploaded" to a recording handler go up again for real

    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl.UseProgram(program);
    gl.MatrixMode(0x1701);  // projection
    gl.LoadMatrixf(ZqMatrix4::OrthoRH(0, kSize, 0, kSize, -1, 1).m);
    gl.MatrixMode(0x1700);
    gl.LoadIdentity();

    Node node(gl);
    font->SetFontSize(32);
    font->SetTextColor(ZqColorB(255, 0, 0, 255));
    font->RenderText(8, 20, "I", &node);
    const FTFont::Glyph& g = font->GetFTFont()->GetGlyph('I');
    int cx = 8 + g.bearingX + g.width / 2, cy = 20 + g.bearingY - g.height / 2;
    EXPECT_GT(channel(cx, cy, 0), 200);  // red ink in the stem
    EXPECT_GT(channel(cx, cy, 3), 200);
    EXPECT_EQ(channel(cx, cy, 1), 0);
    EXPECT_EQ(channel(cx + g.width + 4, cy, 3), 0);  // beside the letter: nothing
    EXPECT_EQ(channel(cx, 20 + g.bearingY + 3, 3), 0);  // above it: nothing

    font->SetTextColor(ZqColorB());
    ZqObject::Release(font);
    CZqGL::GLHandlerUnregist(&gl);
    glDeleteProgram(program);
}
