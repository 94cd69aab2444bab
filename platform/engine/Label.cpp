/*
 * Draws a string as one textured quad. Changes to text, font, box or alignment go through
 * markDirty(), which measures at once and leaves the bitmap for later. draw() has updateTexture()
 * rebuild the texture if it is out of date, then queues a command; onDraw() runs when the renderer
 * executes that command and applies the colours. Colour therefore never causes new rasterising.
 */
#include "engine/Label.h"

#include <cmath>

#include "engine/FileUtils.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"

namespace engine {

Label* Label::create() {
    auto* l = new Label();
    if (!l->init()) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

// A label that fails to initialise is deleted directly, as it has not been given to the
// autorelease pool yet.
Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* l = new Label();
    if (!l->initWithTTF(text, fontFile, fontSize, dimensions, hAlignment, vAlignment)) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

Label::~Label() {
    safeRelease(m_texture);
    safeRelease(m_font);
}

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setGLProgram(GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_LABEL_NORMAL));
    return true;
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                        const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (!init()) return false;
    // The font comes first: without one, setString() could not measure the text. It also marks the
    // label dirty, so setString() does not return early even when the text is empty.
    if (!setTTFConfig(fontFile, fontSize)) return false;
    m_dimensions = dimensions;
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    setString(text);
    return true;
}

bool Label::setTTFConfig(const std::string& fontFile, float fontSize) {
    // The face is opened at a whole pixel size, while m_fontSize keeps the value asked for: 23.5
    // opens at 24 and getFontSize() still returns 23.5. If the font is unavailable, the previous
    // one stays in use.
    int pixels = static_cast<int>(std::lround(fontSize));
    FontFreeType* font = FontFreeType::create(FileUtils::getInstance()->fullPathForFilename(fontFile), pixels);
    if (!font) {
        logError("Label: font \"%s\" at %d unavailable", fontFile.c_str(), pixels);
        return false;
    }
    assignRetained(m_font, font);
    m_fontFile = fontFile;
    m_fontSize = fontSize;
    markDirty();
    return true;
}

void Label::setString(const std::string& text) {
    // The same text is skipped only while the texture is current; with a change pending it is
    // measured again.
    if (text == m_text && !m_textureDirty) return;
    m_text = text;
    alignText();
    markDirty();
}

// Needs no markDirty(), because onDraw() passes the colour as a uniform.
void Label::setTextColor(const Color4B& color) { m_textColor = color; }

void Label::setDimensions(float width, float height) {
    m_dimensions = Size(width, height);
    markDirty();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    m_hAlignment = h;
    m_vAlignment = v;
    markDirty();
}

void Label::setHorizontalAlignment(TextHAlignment h) {
    m_hAlignment = h;
    markDirty();
}

void Label::setVerticalAlignment(TextVAlignment v) {
    m_vAlignment = v;
    markDirty();
}

void Label::setMaxLineWidth(float width) {
    m_maxLineWidth = width;
    markDirty();
}

// May rasterise right away instead of waiting for draw(). The label keeps its own reference and
// drops it at the next rebuild, so a caller that holds on to the texture must retain it.
Texture2D* Label::getTexture() {
    updateTexture();
    return m_texture;
}

void Label::markDirty() {
    m_textureDirty = true;
    updateLayoutSize();
}

// The box width wins over the maximum line width, and fractions round up. A box of 120.2 wraps at
// 121; without a box width, a maximum of 300 wraps at 300; with both zero the result is 0, no
// wrapping.
int Label::wrapWidth() const {
    int boxW = static_cast<int>(std::ceil(m_dimensions.width));
    return boxW > 0 ? boxW : static_cast<int>(std::ceil(m_maxLineWidth));
}

void Label::updateLayoutSize() {
    // Measured at once (no GL needed), so the size is right before the first draw.
    if (!m_font || m_text.empty()) {
        Node::setContentSize(m_dimensions);
        return;
    }
    int w = 0, h = 0;
    m_font->measure(m_text, wrapWidth(), &w, &h);
    // Each side of the box replaces the measured one separately: a 200x0 box around text measuring
    // 150x60 gives 200x60.
    if (m_dimensions.width > 0) w = static_cast<int>(std::ceil(m_dimensions.width));
    if (m_dimensions.height > 0) h = static_cast<int>(std::ceil(m_dimensions.height));
    Node::setContentSize(Size(static_cast<float>(w), static_cast<float>(h)));
}

void Label::updateTexture() {
    if (!m_textureDirty) return;
    // Cleared before the work, so a failed rasterisation is not repeated on every draw but waits
    // for the next change.
    m_textureDirty = false;
    safeRelease(m_texture);
    if (!m_font) return;
    int boxW = static_cast<int>(std::ceil(m_dimensions.width));
    int boxH = static_cast<int>(std::ceil(m_dimensions.height));
    TextBitmap bitmap;
    if (m_text.empty() || !m_font->renderText(m_text, wrapWidth(), m_hAlignment, m_vAlignment, boxW, boxH, &bitmap))
        return;
    auto* texture = new Texture2D();
    Size size(static_cast<float>(bitmap.width), static_cast<float>(bitmap.height));
    if (!texture->initWithData(bitmap.alpha.data(), bitmap.alpha.size(), Texture2D::PixelFormat::A8, bitmap.width,
                               bitmap.height, size)) {
        texture->release();
        return;
    }
    // The reference from new becomes the label's own, so there is no extra retain; the failure
    // branch above gives it back.
    m_texture = texture;
    // Bitmap rows run top-down, so the top edge samples v = 0.
    m_quad.bl.vertices = Vec3(0, 0, 0);
    // One bitmap pixel covers one unit of the node's own space, starting at its lower left corner.
    m_quad.br.vertices = Vec3(size.width, 0, 0);
    m_quad.tl.vertices = Vec3(0, size.height, 0);
    m_quad.tr.vertices = Vec3(size.width, size.height, 0);
    m_quad.bl.texCoords = {0, 1};
    m_quad.br.texCoords = {1, 1};
    m_quad.tl.texCoords = {0, 0};
    m_quad.tr.texCoords = {1, 0};
}

void Label::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    updateTexture();
    if (!m_texture || !getGLProgram()) return;
    // The callback takes no arguments, so the renderer is kept for onDraw().
    m_renderer = renderer;
    m_command.init(getGlobalZOrder(), transform, flags);
    m_command.func = [this]() { onDraw(m_command.getTransform()); };
    // The renderer gets a pointer to a member whose callback captures this, so the label must stay
    // alive until the command has run.
    renderer->addCommand(&m_command);
}

void Label::onDraw(const Mat4& transform) {
    GLProgram* program = getGLProgram();
    program->use();
    const Color3B& shown = getDisplayedColor();
    // Two byte values are multiplied, so 65025 (255 * 255) brings the product to 0..1: 255 * 128
    // gives about 0.5. The colour is not multiplied by alpha, which fits the default
    // non-premultiplied blend function.
    program->setUniformLocationWith4f(program->getUniformLocation("u_textColor"), m_textColor.r * shown.r / 65025.f,
                                      m_textColor.g * shown.g / 65025.f, m_textColor.b * shown.b / 65025.f,
                                      m_textColor.a * getDisplayedOpacity() / 65025.f);
    draw::texturedQuads(m_renderer, program, transform, m_texture->getName(), m_blendFunc, &m_quad, 1);
}

}  // namespace engine
