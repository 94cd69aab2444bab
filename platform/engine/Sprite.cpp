/*
 * Builds a textured quad in m_quad and hands it to the renderer once per draw. The factories lead
 * through init to setTexture and setTextureRect, which store their input and then call updateColor
 * and updateQuad to rewrite the corners. Setters that change the rect, flip or colour mode must
 * end in one of those two, because draw refreshes the colours but not the vertices or texture
 * coordinates.
 */
#include "engine/Sprite.h"

#include <utility>

#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {


Sprite* Sprite::create() {
    auto* s = new Sprite();
    // A failed init comes before autorelease, so the plain delete here is the object's one
    // release.
    if (!s->init()) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

Sprite* Sprite::create(const std::string& filename) {
    auto* s = new Sprite();
    if (!s->initWithFile(filename)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    // The texture is loaded before any sprite is allocated, so a failed load returns with nothing
    // to delete.
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) return nullptr;
    return createWithTexture(texture, rect);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    auto* s = new Sprite();
    if (!s->initWithTexture(texture)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    auto* s = new Sprite();
    if (!s->initWithTexture(texture, rect)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

// Gives up the hold that setTexture took through assignRetained.
Sprite::~Sprite() { safeRelease(m_texture); }

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setGLProgram(GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR));
    // Matches the default premultiplied blend until setTexture derives both from the texture.
    m_opacityModifyRGB = true;
    updateColor();
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) {
        logError("Sprite: no texture");
        return false;
    }
    Size size = texture->getContentSize();
    return initWithTexture(texture, Rect(0, 0, size.width, size.height));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!init()) return false;
    // On a fresh sprite this first takes the whole texture, and the next call narrows it: with a
    // 256x256 texture and a 32x32 rect, the content size goes from 256x256 to 32x32.
    setTexture(texture);
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithFile(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        logError("Sprite: cannot load \"%s\"", filename.c_str());
        return false;
    }
    return initWithTexture(texture);
}

// Null is accepted: the blend function and rect stay as they were, and draw skips the sprite until
// a texture arrives.
void Sprite::setTexture(Texture2D* texture) {
    assignRetained(m_texture, texture);
    if (m_texture) {
        // Premultiplied pictures blend with (one, 1 - alpha); straight ones with (alpha, 1 - alpha).
        m_opacityModifyRGB = m_texture->hasPremultipliedAlpha();
        // Every non-null texture overwrites the blend function, so a custom setBlendFunc has to
        // follow setTexture.
        m_blendFunc = m_opacityModifyRGB ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
        // setTextureRect raises m_rectSet even for this automatic rect, so only the first texture
        // sets the size. Swapping a 64x64 texture for a 128x128 one later keeps the 64x64 rect.
        if (!m_rectSet) {
            Size size = m_texture->getContentSize();
            setTextureRect(Rect(0, 0, size.width, size.height));
            return;
        }
    }
    updateColor();
    updateQuad();
}

void Sprite::setTextureRect(const Rect& rect) {
    m_rect = rect;
    m_rectSet = true;
    // The content size follows the rect, so one texture pixel covers one node unit.
    setContentSize(rect.size);
    updateQuad();
    updateColor();
}

void Sprite::setFlippedX(bool flipped) {
    if (m_flippedX == flipped) return;
    m_flippedX = flipped;
    updateQuad();
}

void Sprite::setFlippedY(bool flipped) {
    if (m_flippedY == flipped) return;
    m_flippedY = flipped;
    updateQuad();
}

void Sprite::setOpacityModifyRGB(bool modify) {
    if (m_opacityModifyRGB == modify) return;
    m_opacityModifyRGB = modify;
    updateColor();
}

void Sprite::updateColor() {
    Color4B c = premultipliedColor(getDisplayedColor(), getDisplayedOpacity(), m_opacityModifyRGB);
    m_quad.bl.colors = m_quad.br.colors = m_quad.tl.colors = m_quad.tr.colors = c;
}

void Sprite::updateQuad() {
    float w = m_rect.size.width, h = m_rect.size.height;
    m_quad.bl.vertices = Vec3(0, 0, 0);
    m_quad.br.vertices = Vec3(w, 0, 0);
    m_quad.tl.vertices = Vec3(0, h, 0);
    m_quad.tr.vertices = Vec3(w, h, 0);
    // The corner positions need only the rect, but the coordinates below divide by the texture's
    // pixel size.
    if (!m_texture) return;
    float pw = static_cast<float>(m_texture->getPixelsWide());
    float ph = static_cast<float>(m_texture->getPixelsHigh());
    // Texture rows run from the picture's top, so the node's top edge samples rect.y.
    float left = m_rect.origin.x / pw, right = (m_rect.origin.x + w) / pw;
    // For a 256x128 texture and the rect (64, 32, 64, 32), left is 0.25, right 0.5, top 0.25 and
    // bottom 0.5. Flipping X swaps left and right, and the vertices stay put.
    float top = m_rect.origin.y / ph, bottom = (m_rect.origin.y + h) / ph;
    if (m_flippedX) std::swap(left, right);
    if (m_flippedY) std::swap(top, bottom);
    m_quad.bl.texCoords = {left, bottom};
    m_quad.br.texCoords = {right, bottom};
    m_quad.tl.texCoords = {left, top};
    m_quad.tr.texCoords = {right, top};
}

void Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    if (!m_texture || !getGLProgram()) return;
    // Colour may have changed through cascading since the last frame.
    updateColor();
    (void)flags;
    // The command is a member, so the pointer passed to addCommand outlives this call, though not
    // the sprite.
    m_command.init(getGlobalZOrder(), m_texture->getName(), getGLProgram(), m_blendFunc, &m_quad, 1, transform);
    m_command.setRenderer(renderer);
    renderer->addCommand(&m_command);
}

}  // namespace engine
