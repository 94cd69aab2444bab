/*
 * Keeps a string with its style and layout, and feeds them to a library font whenever the text is
 * drawn. Setters store their value and raise dirty flags: one makes the next drawing recompute the
 * vertical offset, the other tells the batched command that its glyphs are out of date. draw first
 * offers the node to the render queue and otherwise takes the node's ordinary path, where onDraw
 * prepares the GL state and the library calls back into this node for colour and matrices. Both
 * ways meet in OnUpdateZqFontRender, which passes the complete style to the font before it
 * renders. Measuring uses the same layout values, converted between points and the font's face
 * units.
 */
#include "CCZqFont.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "CZqGLVexoV3.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/GLProgram.h"
#include "engine/GLStateCache.h"
#include "zqrender/ZqFontText.h"
#include "zqrender/ZqStringUtil.h"

// Read when a font is opened, so a change affects later nodes and leaves existing ones as they
// are.
int CCZqFont::s_defaultFontQuality = CCZqFont::kFontQuality_Medium;
bool CCZqFont::s_bDefaultTextEncodingIsUTF8 = true;

namespace {
// The legacy code page's conversion buffer: at most 2,047 bytes of converted text survive.
constexpr int kConvertBufferSize = 2048;

// Scales one channel by another and drops the fraction: 200 by 128 gives 100. 255 leaves the value
// unchanged and 0 clears it.
uint8_t modulate(uint8_t value, uint8_t by) {
    float v = value * (by / 255.0f);
    return static_cast<uint8_t>(std::max(0.0f, std::min(255.0f, v)));
}
}  // namespace

// ---- creation ----

CCZqFont::CCZqFont() : m_bTextEncodingIsUTF8(s_bDefaultTextEncodingIsUTF8) {}

// The font is null when initWithFile failed, since fontWithFile releases such a node as well.
CCZqFont::~CCZqFont() {
    if (m_pFont) m_pFont->Release();
    m_pFont = nullptr;
    freeMetrics();
}

int CCZqFont::faceSizeOfQuality(int quality) {
    switch (quality) {
        case kFontQuality_VeryLow: return 16;
        case kFontQuality_Low: return 24;
        case kFontQuality_Medium: return 32;
        case kFontQuality_High: return 64;
        case kFontQuality_VeryHigh: return 128;
        default: return 32;
    }
}

CCZqFont* CCZqFont::fontWithFile(const char* fontFile, float size, FontQuality quality) {
    CCZqFont* font = new CCZqFont();
    if (!font->initWithFile(fontFile, size, quality)) {
        // Gives up the reference from new, so a node that could not open its font is not leaked.
        font->release();
        return nullptr;
    }
    font->autorelease();
    return font;
}

// Works once per node: a second call returns false and keeps the first font. Members change only
// after the font has opened, so a failed call can be repeated.
bool CCZqFont::initWithFile(const char* fontFile, float size, FontQuality quality) {
    if (m_pFont) return false;
    const int q = quality == kFontQuality_Default ? s_defaultFontQuality : quality;
    const int faceSize = faceSizeOfQuality(q);
    ZqFont* font = ZqFont::Font(fontFile, faceSize);
    if (!font) return false;
    m_pFont = font;
    // Must be set before setFontSize, which divides by it to get the scale.
    m_textureFaceSize = faceSize;
    setFontSize(size);
    m_bTextEncodingIsUTF8 = s_bDefaultTextEncodingIsUTF8;
    engine::GLProgram* program = CCZqGetGLProgram(engine::GLProgram::XwSHADER_POSITION_TEXTURE_U_TEXT_COLOR);
    setGLProgram(program);
    // -1 marks a missing program, and ZqFontUniformTextColor then does nothing.
    m_textColorLocation = program ? program->getUniformLocation("u_textColor") : -1;
    return true;
}

// ---- text ----

void CCZqFont::freeMetrics() {
    delete[] m_pMetrics;
    m_pMetrics = nullptr;
}

void CCZqFont::markDirty() {
    // adjustOffsetByVAlign clears this flag after the next drawing has worked out the offset.
    m_bLayoutDirty = true;
    setDirtyZqFontRenderState();
}

void CCZqFont::setText(const char* text) {
    // The metrics describe the old string, so pointers from getSimpleMetric end here, even when
    // the new text is the same.
    freeMetrics();
    const char* shown = text ? text : "";
    if (!m_bTextEncodingIsUTF8) {
        // The converter stops at a character boundary, so a cut never splits a UTF-8 sequence.
        char* buffer = ZqInstantBuffer::InstantBuffer(kConvertBufferSize);
        // A failed conversion shows an empty text rather than whatever the buffer held.
        if (ZqStringConvert::MbsToUtf8(buffer, kConvertBufferSize, shown) < 0) buffer[0] = '\0';
        shown = buffer;
    }
    // Compared before the assignment below. Setting the same non-empty text again leaves the flags
    // alone and so costs no new layout.
    if (m_strText.IsEmpty() || m_strText != shown) markDirty();
    // An original text exists only after a shortening; setTextCanonical fills it in after its last
    // setText.
    m_strOriText = "";
    m_strText = shown;
}

void CCZqFont::setTextEncoding(bool utf8) {
    // Applies from the next setText on; the stored string is not converted again.
    if (m_pFont) m_bTextEncodingIsUTF8 = utf8;
}

bool CCZqFont::isValidText() {
    if (!m_pFont || m_strText.IsEmpty()) return false;
    return m_pFont->CheckUTF8TextIsValid(m_strText.c_str());
}

int CCZqFont::getUnicodeCount() {
    // -1 means that counting was not possible, which is also the answer for an empty text.
    if (!m_pFont || !m_pFont->GetLayout() || m_strText.IsEmpty()) return -1;
    return m_pFont->GetUnicodeCount(m_strText.c_str());
}

// Builds the array on first use and keeps it until the text changes. The node owns it, so callers
// must not delete it or hold it across a setText.
const CCZqFont::FontMetric* CCZqFont::getSimpleMetric() {
    if (!m_pFont || !m_pFont->GetLayout() || m_strText.IsEmpty()) return nullptr;
    if (m_pMetrics) return m_pMetrics;
    const int count = getUnicodeCount();
    if (count <= 0) return nullptr;
    m_pMetrics = new FontMetric[static_cast<size_t>(count)]();
    // A failed fill drops the array, so this call returns null and the next one tries again.
    if (!m_pFont->GetSimpleMetric(m_strText.c_str(), m_pMetrics, count)) freeMetrics();
    return m_pMetrics;
}

// Measured with the layout off and as UTF-8 (the text is already converted by setText). The
// walk keeps at least the first character, so a very narrow width still shows "x…".
void CCZqFont::setTextCanonical(const char* text, float width, const char* suffix) {
    // Runs under the node's own encoding, so a legacy text is converted exactly once. The flag is
    // forced to UTF-8 only afterwards, for the calls below that pass converted text back in.
    setText(text);
    const bool layout = m_bEnableLayout;
    const bool utf8 = m_bTextEncodingIsUTF8;
    m_bEnableLayout = false;
    m_bTextEncodingIsUTF8 = true;
    // A copy is needed because each trial below overwrites m_strText.
    const std::string full = m_strText.str();

    // Shortening is considered slightly before the text is too wide: at font size 20 the margin is
    // 3 points, so a 98-point text in a width of 100 enters the walk.
    if (width <= getTextBounding().size.width + m_fontSize * 0.15f) {
        const std::string tail = suffix ? suffix : "";
        const char* s = full.c_str();
        const int length = static_cast<int>(full.size());
        std::string shown = full;
        int previous = -1;
        // Tries prefixes one character longer each time, with the suffix attached, and stops at
        // the first that is too wide.
        for (int end = zqUTF8CharNextIndex(s, 0); end > 0; end = zqUTF8CharNextIndex(s, end)) {
            setText((full.substr(0, static_cast<size_t>(end)) + tail).c_str());
            if (getTextBounding().size.width > width) {
                // The last prefix that fitted wins: if "abcd…" is too wide, "abc…" is shown.
                // previous is still -1 when the very first character overflows, and that character
                // is then kept.
                const int keep = previous > 0 ? previous : end;
                shown = full.substr(0, static_cast<size_t>(keep)) + tail;
                break;
            }
            previous = end;
            if (end >= length) break;
        }
        // Also needed when nothing was cut, because the trials left a prefix with the suffix in
        // m_strText.
        setText(shown.c_str());
        if (shown != full) m_strOriText = full.c_str();
    }
    // The caller's settings return only after the last setText, which would otherwise convert the
    // text a second time.
    m_bEnableLayout = layout;
    m_bTextEncodingIsUTF8 = utf8;
}

// ---- style ----

void CCZqFont::setFontSize(float size) {
    if (size != m_fontSize) markDirty();
    m_fontSize = size;
    // Points per face unit: size 24 on a 32-pixel face gives 0.75. Measures are multiplied by it
    // and layout widths divided by it.
    m_fontScale = size / static_cast<float>(m_textureFaceSize);
}

void CCZqFont::setTextColor(const engine::Color4B& color) {
    // A colour does not move any glyph, so the layout flag stays as it is.
    if (color != m_textColor) setDirtyZqFontRenderState();
    m_textColor = color;
}

// Shadow and outline change the glyphs the batched command holds, so they mark it dirty too.
void CCZqFont::setShadow(const engine::Color4B& color, const engine::Vec2& offset) {
    m_shadowColor = color;
    m_shadowOffset = offset;
    m_bEnableShadow = true;
    m_bEnableOutline = false;
    setDirtyZqFontRenderState();
}

// Switching the shadow on switches the outline off, but switching it off does not bring the
// outline back. The stored colour and offset survive both.
void CCZqFont::enableShadow(bool on) {
    if (on != m_bEnableShadow) setDirtyZqFontRenderState();
    m_bEnableShadow = on;
    if (on) m_bEnableOutline = false;
}

void CCZqFont::setOutline(const engine::Color4B& color, float width, int quality) {
    m_outlineColor = color;
    m_outlineOffset = width;
    m_outlineQuality = quality;
    m_bEnableOutline = true;
    m_bEnableShadow = false;
    setDirtyZqFontRenderState();
}

// Mirrors enableShadow: the two effects exclude each other, and the outline's colour, width and
// quality are kept while it is off.
void CCZqFont::enableOutline(bool on) {
    if (on != m_bEnableOutline) setDirtyZqFontRenderState();
    m_bEnableOutline = on;
    if (on) m_bEnableShadow = false;
}

// ---- layout ----

void CCZqFont::setLayoutContent(const engine::Size& size, TextAlignment align, VertAlignment valign,
                                float lineSpacing) {
    // The box is also the node's content size, so anchoring and the optional bound rectangle
    // follow it. setLayoutWrapWidth leaves the content size and the layout height untouched.
    setContentSize(size);
    m_bEnableLayout = true;
    m_layoutWidth = size.width;
    m_layoutHeight = size.height;
    m_layoutAlign = align;
    m_layoutLineSpacing = lineSpacing;
    m_vertAlignment = valign;
    markDirty();
}

void CCZqFont::setLayoutWrapWidth(float width, TextAlignment align, float lineSpacing) {
    m_bEnableLayout = true;
    m_layoutWidth = width;
    m_layoutAlign = align;
    m_layoutLineSpacing = lineSpacing;
    m_vertAlignment = kVertAlignment_None;
    setDirtyZqFontRenderState();  // the lines change; no vertical offset to recompute
}

void CCZqFont::setVerticalAlignment(VertAlignment valign) {
    if (valign == m_vertAlignment) return;
    markDirty();
    m_vertAlignment = valign;
}

void CCZqFont::enableLayout(bool on) {
    if (on == m_bEnableLayout) return;
    markDirty();
    m_bEnableLayout = on;
}

void CCZqFont::setOffset(float x, float y) {
    // Raises only the render flag: the offset is the result of the layout step, and marking the
    // layout dirty here would make that step run again.
    if (x != m_offset.x || y != m_offset.y) setDirtyZqFontRenderState();
    m_offset = engine::Vec2(x, y);
}

void CCZqFont::getOffset(float* x, float* y) const {
    if (x) *x = m_offset.x;
    if (y) *y = m_offset.y;
}

// ---- colour ----

void CCZqFont::setOpacity(uint8_t opacity) {
    // Drawn colours are modulated by m_color, so a batched command has to be rebuilt when it
    // changes. The comparison must come before the base call, which stores the new value.
    if (opacity != m_color.a) setDirtyZqFontRenderState();
    CCZqNode::setOpacity(opacity);
}

void CCZqFont::setColor(const engine::Color3B& color) {
    if (color.r != m_color.r || color.g != m_color.g || color.b != m_color.b) setDirtyZqFontRenderState();
    CCZqNode::setColor(color);
}

ZqColorB CCZqFont::adjustDrawColor(const engine::Color4B& c) const {
    // Opacity acts through the alpha channel: a text colour with alpha 200 on a node of opacity
    // 128 is drawn with alpha 100.
    return ZqColorB(modulate(c.r, m_color.r), modulate(c.g, m_color.g), modulate(c.b, m_color.b),
                    modulate(c.a, m_color.a));
}

// ---- scale ----

void CCZqFont::setScaleX(float scaleX) {
    // With relative scale on and a native factor of 0.5, a logical 2 becomes an engine scale of 1;
    // getScaleX divides again and reports 2.
    engine::Node::setScaleX(m_isRelativeScale ? scaleX * m_nativeScale.x : scaleX);
}

void CCZqFont::setScaleY(float scaleY) {
    engine::Node::setScaleY(m_isRelativeScale ? scaleY * m_nativeScale.y : scaleY);
}

// A native factor of 0 would make every logical scale infinite; it reads as 0 instead.
float CCZqFont::getScaleX() const {
    const float s = engine::Node::getScaleX();
    if (!m_isRelativeScale) return s;
    return m_nativeScale.x != 0 ? s / m_nativeScale.x : 0.0f;
}

float CCZqFont::getScaleY() const {
    const float s = engine::Node::getScaleY();
    if (!m_isRelativeScale) return s;
    return m_nativeScale.y != 0 ? s / m_nativeScale.y : 0.0f;
}

void CCZqFont::setScaleZ(float scaleZ) { engine::Node::setScaleZ(scaleZ); }

float CCZqFont::getScaleZ() const { return engine::Node::getScaleZ(); }

void CCZqFont::setScale(float scale) { setScale(scale, scale); }

// In relative mode the X scale stands for both axes, so a node with different scales reports only
// its X value here.
float CCZqFont::getScale() const { return m_isRelativeScale ? getScaleX() : engine::Node::getScale(); }

void CCZqFont::setScale(float scaleX, float scaleY) {
    if (m_isRelativeScale) engine::Node::setScale(scaleX * m_nativeScale.x, scaleY * m_nativeScale.y);
    else engine::Node::setScale(scaleX, scaleY);
}

// Keeps the logical scale over the switch: it is read under the old mode and written back under
// the new one. With native 0.5, a plain scale of 1 becomes an engine scale of 0.5 when the mode is
// turned on.
void CCZqFont::setRelativeScale(bool relative) {
    if (relative == m_isRelativeScale) return;
    const float sx = getScaleX(), sy = getScaleY();
    m_isRelativeScale = relative;
    setScale(sx, sy);
}

void CCZqFont::setNativeScale(const engine::Vec2& scale) {
    // Read before the native scale changes, so the logical scale stays the same and the engine
    // scale follows. With relative scale off, the engine scale keeps its value.
    const float sx = getScaleX(), sy = getScaleY();
    m_nativeScale = scale;
    setScale(sx, sy);
}

// ---- measuring ----

engine::Rect CCZqFont::getTextBounding() {
    // No font or no text measures as an empty rectangle, so callers need no check of their own.
    if (!m_pFont || m_strText.IsEmpty()) return engine::Rect();
    m_pFont->m_bInUse = true;
    const float s = m_fontScale;
    if (m_bEnableLayout) {
        // The wrap width goes in as face units and the box comes back in them: a width of 90
        // points at scale 0.75 is 120 units.
        FTBBox box =
            m_pFont->GetLayoutBound(m_strText.c_str(), m_layoutWidth / s, m_layoutAlign, m_layoutLineSpacing);
        if (box.IsEmpty()) return engine::Rect();
        const float lowerX = s * float(box.lower[0]), upperX = s * float(box.upper[0]);
        const float lowerY = s * float(box.lower[1]), upperY = s * float(box.upper[1]);
        const float h = upperY - lowerY;
        float y = 0;
        // y is the shift that brings the text to its place in the box. With a height of 100 and
        // text from -5 to 15, top gives 85, centre 45 and bottom 5; centred, the text then spans
        // 40 to 60.
        switch (m_vertAlignment) {
            case kVertAlignment_Top: y = m_layoutHeight - upperY; break;
            case kVertAlignment_Center: y = m_layoutHeight * 0.5f - (lowerY + h * 0.5f); break;
            case kVertAlignment_Bottom: y = -lowerY; break;
            default: y = 0; break;
        }
        return engine::Rect(0, y, upperX - lowerX, h);
    }
    FTBBox box = m_pFont->GetTextBound(m_strText.c_str());
    if (box.IsEmpty()) return engine::Rect();
    // Without a layout the width runs from x 0 to the right edge, so any gap before the first
    // glyph counts as part of it.
    return engine::Rect(0, 0, s * float(box.upper[0]), s * float(box.upper[1]) - s * float(box.lower[1]));
}

// Called at each drawing, but the measuring runs only while the layout flag is up. With the layout
// off the offset is reset to 0 every time.
void CCZqFont::adjustOffsetByVAlign() {
    if (!m_bEnableLayout) {
        setOffset(0, 0);
        return;
    }
    // The flag stays up while there is no font, so the work is not lost.
    if (!m_pFont || !m_bLayoutDirty) return;
    m_bLayoutDirty = false;
    if (m_vertAlignment != kVertAlignment_None) {
        const engine::Rect r = getTextBounding();
        // The origin from getTextBounding is the alignment shift itself, and becomes the drawing
        // offset.
        setOffset(r.origin.x, r.origin.y);
    } else {
        setOffset(0, 0);
    }
}

// ---- drawing ----

bool CCZqFont::OnUpdateZqFontRender(ZqFontRenderI* target) {
    // Nothing to draw still counts as done, and the font is not touched.
    if (!m_pFont || m_strText.IsEmpty()) return true;
    m_pFont->m_bInUse = true;
    // Comes first because the render calls below read m_offset.
    adjustOffsetByVAlign();
    m_pFont->SetFontSize(getFontSize());
    m_pFont->SetTextColor(adjustDrawColor(m_textColor));
    m_pFont->EnableShadow(m_bEnableShadow);
    if (m_bEnableShadow) m_pFont->SetShadow(adjustDrawColor(m_shadowColor), ZqVector2(m_shadowOffset.x, m_shadowOffset.y));
    m_pFont->EnableOutline(m_bEnableOutline);
    if (m_bEnableOutline) {
        // The alpha is divided by a quarter of the quality in whole numbers: quality 8 turns 200
        // into 100, while 4 to 7 leave it unchanged. A visible outline keeps an alpha of at least
        // 1, and an invisible one stays at 0.
        ZqColorB c = adjustDrawColor(m_outlineColor);
        // Many passes of a translucent outline add up; thin each pass from quality 4 on.
        if (m_outlineQuality >= 4 && c.a != 0) c.a = static_cast<uint8_t>(std::max(1, c.a / (m_outlineQuality / 4)));
        m_pFont->SetOutline(c, m_outlineOffset, m_outlineQuality);
    }
    m_pFont->GetLayout()->setUseWordBreak(m_useWordBreak);
    const char* text = m_strText.c_str();
    if (m_bEnableLayout) {
        // The library wraps in face units, as in getTextBounding, so measured and drawn lines use
        // the same width.
        const float lineLength = m_layoutWidth / m_fontScale;
        if (target) m_pFont->RenderLayoutI(m_offset.x, m_offset.y, text, lineLength, m_layoutAlign, m_layoutLineSpacing, target);
        else m_pFont->RenderLayout(m_offset.x, m_offset.y, text, lineLength, m_layoutAlign, m_layoutLineSpacing, this);
    } else {
        if (target) m_pFont->RenderTextI(m_offset.x, m_offset.y, text, target);
        else m_pFont->RenderText(m_offset.x, m_offset.y, text, this);
    }
    // The switch belongs to the font's layout object, not to this node, so it is put back to true
    // and does not carry over to later uses of that layout.
    m_pFont->GetLayout()->setUseWordBreak(true);
    return true;
}

void CCZqFont::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
    const engine::Mat4 world = multipleParentTransform(transform);
    // True means the batched command has taken the text. Otherwise the transform is passed on as
    // received, because onDraw applies multipleParentTransform itself.
    if (addRenderQueue(renderer, getGlobalZOrder(), getGLProgramState(), world, flags)) return;
    CCZqNode::draw(renderer, transform, flags);
}

void CCZqFont::onDraw(const engine::Mat4& transform, uint32_t) {
    if (!m_pFont || m_strText.IsEmpty()) return;
    engine::GLProgram* program = getGLProgram();
    if (!program) return;
    const engine::Mat4 world = multipleParentTransform(transform);
    // The library draws its glyph quads through the registered GL handler; registering it
    // loads the director's matrices, so the node's own transform is loaded afterwards.
    CZqGLVexoV3 handler(program);
    program->use();
    program->setUniformsForBuiltins(world);
    // The callbacks build on this matrix. Clearing the stack drops entries that an earlier drawing
    // may have pushed without popping.
    m_transform = world;
    m_transformStack.clear();

    // The current blend state is saved so that nodes drawn later find it as it was.
    GLint src = 0, dst = 0;
    glGetIntegerv(GL_BLEND_SRC_RGB, &src);
    glGetIntegerv(GL_BLEND_DST_RGB, &dst);
    const bool blendOn = glIsEnabled(GL_BLEND) == GL_TRUE;
    // Ordinary alpha blending is set only when it is not already active.
    const bool changeBlend = !blendOn || src != GL_SRC_ALPHA || dst != GL_ONE_MINUS_SRC_ALPHA;
    if (changeBlend) engine::GL::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    OnUpdateZqFontRender(nullptr);

    if (changeBlend) {
        engine::GL::blendFunc(static_cast<GLenum>(src), static_cast<GLenum>(dst));
        // Setting the old factors does not restore the on/off state, so blending that was off is
        // switched off separately.
        if (!blendOn) glDisable(GL_BLEND);
    }
    // The callbacks may have left the program with the matrix of the last glyphs; this loads the
    // node's own again.
    program->use();
    program->setUniformsForBuiltins(world);

    const engine::Size& size = getContentSize();
    if (m_drawBound && size.width > 0 && size.height > 0)
        engine::DrawPrimitives::drawRect(engine::Director::getInstance()->getRenderer(), world, engine::Vec2(0, 0),
                                         engine::Vec2(size.width, size.height), engine::Color4F::WHITE);
}

// ---- the immediate path's callbacks ----

void CCZqFont::loadTransform() {
    // Each callback that changes m_transform ends here, because the library draws its next quads
    // with whatever matrix the program holds.
    if (engine::GLProgram* program = getGLProgram()) {
        program->use();
        program->setUniformsForBuiltins(m_transform);
    }
}

void CCZqFont::ZqFontUniformTextColor(float r, float g, float b, float a) {
    engine::GLProgram* program = getGLProgram();
    // A location of -1 means the program has no such uniform, and the colour is then ignored.
    if (!program || m_textColorLocation < 0) return;
    program->use();
    program->setUniformLocationWith4f(m_textColorLocation, r, g, b, a);
}

void CCZqFont::ZqFontMultMatrix(const ZqMatrix4& m) {
    // The library's sixteen floats, row vectors stored row by row, are the engine's columns.
    m_transform = m_transform * engine::Mat4(m.m);
    loadTransform();
}

void CCZqFont::ZqFontScale(float x, float y, float z) {
    m_transform = m_transform * engine::Mat4::createScale(x, y, z);
    loadTransform();
}

void CCZqFont::ZqFontTranslate(float x, float y, float z) {
    m_transform = m_transform * engine::Mat4::createTranslation(x, y, z);
    loadTransform();
}

// Only stores a copy; the matrix in use does not change, so nothing is loaded.
void CCZqFont::ZqFontPushTransform() { m_transformStack.push_back(m_transform); }

void CCZqFont::ZqFontPopTransform() {
    // A pop without a matching push is ignored and keeps the current matrix.
    if (m_transformStack.empty()) return;
    m_transform = m_transformStack.back();
    m_transformStack.pop_back();
    loadTransform();
}
