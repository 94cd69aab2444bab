// Drawing of the layout engine: the shadow, outline and text passes, each letter as its own
// one-character string, immediately through the library's GL layer or into the batched glyph
// command.
#include <GLES2/gl2.h>

#include "CCZqFontEx.h"
#include "CZqGLVexoV3.h"
#include "cStyleFont.h"
#include "engine/GLProgram.h"
#include "engine/GLStateCache.h"
#include "zqrender/ZqFont.h"
#include "zqrender/ZqGL.h"

// Where the passes send colours, transforms and letters.
class cStyleFont::PassSink {
public:
    // The passes are written once against this interface. Matrix and colour calls differ by sink,
    // but letter() is shared: both sinks draw through the font's own Render, and the renderer set
    // on the font decides where the glyphs go.
    virtual ~PassSink() = default;
    virtual void push() = 0;
    virtual void pop() = 0;
    virtual void translate(float x, float y) = 0;
    virtual void scale(float s) = 0;
    virtual void mult(const ZqMatrix4& m) = 0;
    virtual void color(const engine::Color4B& c) = 0;
    // Does nothing by default, which suits immediate drawing, where later letters simply land over
    // earlier ones.
    virtual void zorder() {}
    // Begins and ends one pass (the batched sink points the fonts at its target meanwhile).
    virtual void begin(ZqFont*, ZqFont*) {}
    virtual void end() {}
    void letter(ZqFont* font, const char* utf8) {
        // A letter without a font is skipped.
        if (font) font->GetFTFont()->Render(utf8, 0, 0);
    }
};

class cStyleFont::GLSink : public cStyleFont::PassSink {
public:
    explicit GLSink(CZqGL* gl) : m_gl(gl) {}
    void push() override { m_gl->PushMatrix(); }
    void pop() override { m_gl->PopMatrix(); }
    void translate(float x, float y) override { m_gl->Translatef(x, y, 0); }
    void scale(float s) override { m_gl->Scalef(s, s, 1); }
    void mult(const ZqMatrix4& m) override { m_gl->MultMatrixf(m.m); }
    void color(const engine::Color4B& c) override { m_gl->Color4ub(c.r, c.g, c.b, c.a, "u_textColor"); }

private:
    CZqGL* m_gl;
};

// Forwards the passes to a glyph target it does not own. The fonts are redirected only between
// begin() and end(), so letters must be sent inside that pair.
class cStyleFont::TargetSink : public cStyleFont::PassSink {
public:
    explicit TargetSink(ZqFontRenderI* target) : m_target(target) {}
    void push() override { m_target->ZqFontRender_Push(); }
    void pop() override { m_target->ZqFontRender_Pop(); }
    void translate(float x, float y) override { m_target->ZqFontRender_Translate(x, y, 0); }
    void scale(float s) override { m_target->ZqFontRender_Scale(s, s, 1); }
    void mult(const ZqMatrix4& m) override { m_target->ZqFontRender_MultMatrix(m); }
    void color(const engine::Color4B& c) override {
        // The target takes colour parts from 0 to 1 instead of bytes.
        m_target->ZqFontRender_TextColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
    }
    void zorder() override { m_target->ZqFontRender_addZorder(); }
    void begin(ZqFont* main, ZqFont* sub) override {
        m_main = main;
        m_sub = sub;
        if (m_main) m_mainPrevious = m_main->GetFTFont()->setRenderer(m_target);
        // If both pointers name the same font, a second call would save the target itself as the
        // previous renderer, and end() would then leave the font pointing at it.
        if (m_sub && m_sub != m_main) m_subPrevious = m_sub->GetFTFont()->setRenderer(m_target);
    }
    // Must follow each begin(), or the fonts would keep sending glyphs to the target after the
    // pass.
    void end() override {
        if (m_main) m_main->GetFTFont()->setRenderer(m_mainPrevious);
        if (m_sub && m_sub != m_main) m_sub->GetFTFont()->setRenderer(m_subPrevious);
        m_main = m_sub = nullptr;
    }

private:
    ZqFontRenderI* m_target;
    ZqFont* m_main = nullptr;
    ZqFont* m_sub = nullptr;
    FTGlyphRenderI* m_mainPrevious = nullptr;
    FTGlyphRenderI* m_subPrevious = nullptr;
};

namespace {
// The fixed-function array names the library's GL layer takes.
constexpr unsigned kVertexArray = 0x8074, kColorArray = 0x8076, kTexCoordArray = 0x8078;
// Scales one byte by another as a fraction of 255, rounding down: 255 leaves the value as it is,
// and 200 by 128 gives 100.
uint8_t times(uint8_t value, uint8_t by) { return static_cast<uint8_t>(value * (by / 255.0f)); }
}  // namespace

// The node's opacity is applied once, so the direct drawing and the cached picture (whose
// sprite carries the opacity) agree.
bool cStyleFont::calcColor(int style, int kind, const ZqColorB& nodeColor, engine::Color4B* out) const {
    if (!m_owner || !out) return false;
    engine::Color4B c;
    bool found = false;
    // A letter with a style entry uses only that entry's colours; the owner's colours and switches
    // count only when no entry is found. If nothing applies, the result is false and *out is left
    // untouched.
    if (const stStyleInfo* info = m_styles.get(style)) {
        if (kind == eColor_Text && info->isTextColor) c = info->textColor, found = true;
        if (kind == eColor_Outline && info->isOutlineColor) c = info->outlineColor, found = true;
        if (kind == eColor_Shadow && info->isShadowColor) c = info->shadowColor, found = true;
    } else {
        if (kind == eColor_Text) c = m_owner->m_textColor, found = true;
        if (kind == eColor_Outline && m_owner->m_bEnableOutline) c = m_owner->m_outlineColor, found = true;
        if (kind == eColor_Shadow && m_owner->m_bEnableShadow) c = m_owner->m_shadowColor, found = true;
    }
    if (!found) return false;
    out->r = times(c.r, nodeColor.r);
    out->g = times(c.g, nodeColor.g);
    out->b = times(c.b, nodeColor.b);
    // While the cached picture is drawn, text is fully opaque whatever the colour's or node's
    // alpha; drawn directly, a text alpha of 255 on a node at 128 gives 128.
    out->a = (kind == eColor_Text && m_owner->m_bRenderTextureDraw) ? 255 : times(c.a, nodeColor.a);
    return true;
}

// Draws the whole letter list once in the colours of one pass. The owner is used unchecked, so
// callers test isWorking() first.
void cStyleFont::render(PassSink& sink, int kind, const ZqColorB& nodeColor) {
    sink.begin(m_owner->m_pFont, m_subFont);
    engine::Color4B color;
    if (calcColor(-1, kind, nodeColor, &color)) sink.color(color);
    // Differs from the default style of -1, so the first drawn letter always sets its own colour
    // and scale; after that they are worked out only when the style changes.
    int previous = -2;
    float s = fontScale(-1);
    for (int i = 0; i < m_letters.size(); ++i) {
        const stLetterInfo* l = m_letters.get(i);
        if (l->renderskip || l->lengthskip) continue;
        if (l->style != previous) {
            if (calcColor(l->style, kind, nodeColor, &color)) sink.color(color);
            s = fontScale(l->style);
            previous = l->style;
        }
        sink.push();
        // Moving before scaling keeps the pen position in layout units, so the scale affects the
        // glyph only. The push and pop around each letter stop offsets from adding up.
        sink.translate(l->x, l->y);
        sink.scale(s);
        sink.letter(letterFont(*l), l->utf8);
        sink.pop();
    }
    sink.end();
}

// Passes run from back to front, so the text ends up over the outline and the outline over the
// shadow.
void cStyleFont::renderPasses(PassSink& sink) {
    CCZqFontEx* o = m_owner;
    const ZqColorB node = o->getZqColor();
    sink.push();
    if (ZqFont::s_pMatTransform) sink.mult(*ZqFont::s_pMatTransform);
    sink.translate(0, m_verticalOffset);
    if (o->m_bEnableShadow) {
        sink.push();
        // Offsets are fractions of the font size, so the shadow grows with the text: size 20 and
        // offset 0.1 give 2 units. The y part is subtracted.
        sink.translate(o->m_fontSize * o->m_shadowOffset.x, -o->m_fontSize * o->m_shadowOffset.y);
        render(sink, eColor_Shadow, node);
        sink.pop();
        sink.zorder();
    }
    if (o->m_bEnableOutline && o->m_outlineQuality > 0) {
        // The outline is made of copies of the text set evenly around a circle; 0.017453 turns
        // degrees into radians. A quality of 8 steps by 45 degrees and draws every visible letter
        // eight times, so cost rises directly with quality.
        for (int i = 0; i < o->m_outlineQuality; ++i) {
            const ZqVector2 d = GetApartPoint2D(ZqVector2(), o->m_fontSize * o->m_outlineOffset,
                                                (360.0f / o->m_outlineQuality) * 0.017453f * i);
            sink.push();
            sink.translate(d.x, d.y);
            render(sink, eColor_Outline, node);
            sink.pop();
        }
        sink.zorder();
    }
    render(sink, eColor_Text, node);
    sink.pop();
}

void cStyleFont::drawImmediate(const engine::Mat4& transform) {
    // Tested again because this runs from a queued command, later than the check in draw().
    if (!isWorking()) return;
    engine::GLProgram* program = CCZqGetGLProgram(engine::GLProgram::XwSHADER_POSITION_TEXTURE_U_TEXT_COLOR);
    if (!program) return;
    CZqGLVexoV3 handler(program);
    CZqGL* gl = CZqGL::getInstance();
    if (!gl) return;
    program->use();
    // The early returns all come before this push, so it is always matched by the pop at the end.
    gl->PushMatrix();
    gl->MultMatrixf(transform.m);

    // An opaque copy drawn into the picture replaces what is under it, so the picture's
    // transparency comes from its sprite alone.
    const bool replace = m_owner->m_bRenderTextureDraw && !m_owner->m_bEnableOutline && !m_owner->m_bEnableShadow;
    const GLenum wantSrc = replace ? GL_ONE : GL_SRC_ALPHA;
    const GLenum wantDst = replace ? GL_ZERO : GL_ONE_MINUS_SRC_ALPHA;
    GLint src = 0, dst = 0;
    // The current blend state is read so that it can be put back after the passes, and it is
    // changed only if it differs from what is needed.
    glGetIntegerv(GL_BLEND_SRC_RGB, &src);
    glGetIntegerv(GL_BLEND_DST_RGB, &dst);
    const bool blendOn = glIsEnabled(GL_BLEND) == GL_TRUE;
    const bool change = !blendOn || static_cast<GLenum>(src) != wantSrc || static_cast<GLenum>(dst) != wantDst;
    if (change) engine::GL::blendFunc(wantSrc, wantDst);

    GLSink sink(gl);
    renderPasses(sink);

    if (change) {
        engine::GL::blendFunc(static_cast<GLenum>(src), static_cast<GLenum>(dst));
        // Blending that was off on entry is switched off again after the factors are restored.
        if (!blendOn) glDisable(GL_BLEND);
    }
    gl->EnableClientState(kVertexArray);
    gl->EnableClientState(kTexCoordArray);
    gl->EnableClientState(kColorArray);
    gl->PopMatrix();
}

// Tries the batched route first, where the letters are supplied through OnUpdateZqFontRender; only
// if the queue declines is a custom command used.
void cStyleFont::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
    if (!isWorking() || m_letters.size() == 0 || !renderer) return;
    const engine::Mat4 world = m_owner->multipleParentTransform(transform);
    if (addRenderQueue(renderer, m_owner->getGlobalZOrder(), m_owner->getGLProgramState(), world, flags)) return;
    m_command.init(m_owner->getGlobalZOrder(), world, flags);
    // The command runs after this function returns, so the matrix is captured by value. The object
    // is captured by pointer and the command is its member, so it must stay alive until the
    // renderer has run it.
    m_command.func = [this, world]() { drawImmediate(world); };
    renderer->addCommand(&m_command);
}

// Replays the same passes into the glyph target. The result is true even when there is nothing to
// draw.
bool cStyleFont::OnUpdateZqFontRender(ZqFontRenderI* target) {
    if (!target || !isWorking()) return true;
    TargetSink sink(target);
    renderPasses(sink);
    return true;
}
