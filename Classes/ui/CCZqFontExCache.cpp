// Drawing of the styled text node and its picture cache: outlined or shadowed text of at most
// 32 points is drawn once, at 32-point scale, into a render texture shown as child 100000.
#include <GLES2/gl2.h>

#include <algorithm>

#include "CCZqFontEx.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Director.h"

namespace {
constexpr float kPictureFontSize = 32.0f;
// With the 16 of padding this gives 2048, the longest side allowed for the texture.
constexpr float kMaxTarget = 2032.0f;
constexpr int kMaxSide = 2048;
constexpr int kPadding = 16;
}  // namespace

bool CCZqFontEx::IsUseRenderTexture() const {
    return m_eFontCacheType == FONT_CACHE_ALL ||
           (m_eFontCacheType == FONT_CACHE_OUTLINE_SHADOW && (m_bEnableOutline || m_bEnableShadow));
}

// The picture is made at 32 points and only scaled down or kept as it is; a larger font would have
// to enlarge it, so it is drawn directly.
bool CCZqFontEx::IsNeedRenderTexture() const {
    return IsUseRenderTexture() && !m_strText.IsEmpty() && m_fontSize <= kPictureFontSize;
}

bool CCZqFontEx::IsUseReserveResource() const { return isRunning() && getParent() && isVisible(); }

// The child list keeps the texture alive and render_target merely points at it, so the pointer
// must be cleared together with the removal.
void CCZqFontEx::RemoveRenderTextureFont() {
    if (getChildByTag(eTagCacheTextureFont)) removeChildByTag(eTagCacheTextureFont, true);
    render_target = nullptr;
    m_sizeTextRectGap = engine::Size();
}

void CCZqFontEx::SetReserveRenderTexture(bool drop) {
    if (IsNeedRenderTexture() && IsMakeRenderTexture() && drop) RemoveRenderTextureFont();
}

void CCZqFontEx::RestoreRenderTextureFont() {
    if (IsMakeRenderTexture() && IsNeedRenderTexture()) RemoveRenderTextureFont();
}

// The result does not tell whether a picture exists: it is true when none is needed, and also when
// building one failed on a visible, running node. Callers must check IsMakeRenderTexture as well.
bool CCZqFontEx::SetRenderTexture() {
    if (!IsNeedRenderTexture()) return true;
    if (IsUseReserveResource()) {
        RemoveRenderTextureFont();
        MakeRenderTextureFont();
    }
    return IsUseReserveResource();
}

// Draws a temporary copy of the node at 32 points into a texture and scales the result back. A
// 16-point node with a 200 by 40 box gives d = 2, a copy of 400 by 80 and a final scale of 0.5.
bool CCZqFontEx::MakeRenderTextureFont() {
    const float a = m_fontSize;
    if (a <= 0) return false;
    updateSpecialStringForm();
    SetStyleFontParse();

    CCZqFontEx* copy = new CCZqFontEx();
    if (!copy->init()) {
        copy->release();
        return false;
    }
    // assign keeps the copy's own alphas, so this node's text alpha is not drawn into the picture;
    // it is applied below as the sprite's opacity.
    copy->assign(*this);
    copy->m_sLink = eFontAutoSizeType_None;
    copy->m_bRenderTextureDraw = true;
    copy->m_fRenderTextureFontSize = a;
    // With caching on, visiting the copy could make it build a picture of its own instead of
    // drawing its letters.
    copy->m_eFontCacheType = FONT_CACHE_NONE;
    copy->CCZqFont::setFontSize(kPictureFontSize);
    copy->m_oriFontSize = kPictureFontSize;

    const float d = kPictureFontSize / a;
    const engine::Size& content = getContentSize();
    const engine::Size target(std::min(content.width * d, kMaxTarget), std::min(content.height * d, kMaxTarget));
    copy->m_layoutWidth = m_layoutWidth * d;
    copy->m_layoutHeight = m_layoutHeight * d;
    copy->setContentSize(target);
    copy->m_bLayoutDirty = true;

    const engine::Size text = copy->getTextBounding().size;
    engine::Size picture(std::max({target.width, text.width, 1.0f}), std::max({target.height, text.height, 1.0f}));
    // The gap is how far the text sticks out of the box at picture scale; it is zero on a side
    // where the text fits.
    const engine::Size gap(picture.width - target.width, picture.height - target.height);
    // Rounds a side and makes it even, so that half of it is a whole number: 100.4 gives 116 and
    // returns 100, while 101 gives 117 and returns 102.
    auto even = [](float side) {
        int n = static_cast<int>(side + kPadding + 0.5f);
        return static_cast<float>((n % 2) ? n - 15 : n - kPadding);
    };
    picture.width = even(picture.width);
    picture.height = even(picture.height);
    if (picture.width + kPadding > kMaxSide || picture.height + kPadding > kMaxSide) {
        // Turning the cache off for this node makes later draws go straight to the letters,
        // without repeating this failed attempt each frame.
        m_eFontCacheType = FONT_CACHE_NONE;
        copy->release();
        return false;
    }

    engine::RenderTexture* texture = engine::RenderTexture::create(static_cast<int>(picture.width) + kPadding,
                                                                   static_cast<int>(picture.height) + kPadding);
    if (!texture) {
        copy->release();
        return false;
    }
    if (engine::Sprite* sprite = texture->getSprite()) {
        sprite->setBlendFunc(engine::BlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA});
        sprite->setOpacityModifyRGB(false);
    }
    if (texture->getTexture()) texture->getTexture()->setAntiAliasTexParameters();

    // Half the padding lies below the text. With a gap height of 20, y is 28 for top alignment, 18
    // for centre and 8 otherwise.
    float y = 8;
    if (m_vertAlignment == kVertAlignment_Top || m_bVerticalGapAlign) y = gap.height + 8;
    else if (m_vertAlignment == kVertAlignment_Center) y = 8 + gap.height * 0.5f;
    copy->setAnchorPoint(engine::Vec2(0, 0));
    copy->setPosition(engine::Vec2(8, y));
    texture->setPosition(engine::Vec2(picture.width * 0.5f, picture.height * 0.5f));
    texture->beginWithClear(0, 0, 0, 0);
    copy->m_bLayoutDirty = true;
    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    copy->visit(renderer, engine::Mat4::IDENTITY, engine::FLAGS_TRANSFORM_DIRTY);
    texture->end();
    // Drawn now, while the copy that the queued commands point at still lives. Built during a
    // visit, the director's model-view still holds this node's transform, which the copy's
    // drawing would multiply onto: the picture is drawn from the identity instead.
    engine::Director* director = engine::Director::getInstance();
    director->pushMatrix(engine::MatrixStackType::MATRIX_STACK_MODELVIEW);
    director->loadIdentityMatrix(engine::MatrixStackType::MATRIX_STACK_MODELVIEW);
    renderer->render();
    director->popMatrix(engine::MatrixStackType::MATRIX_STACK_MODELVIEW);
    copy->release();

    texture->setScale(a / kPictureFontSize);
    if (engine::Sprite* sprite = texture->getSprite())
        sprite->setOpacity(static_cast<uint8_t>(m_textColor.a * getOpacity() / 255));
    m_sizeTextRectGap = engine::Size(gap.width * a / kPictureFontSize, gap.height * a / kPictureFontSize);
    texture->setTag(eTagCacheTextureFont);
    addChild(texture);
    render_target = texture;

    // Lowering the centre by half the gap lines up the top edges: with a box 40 high and a gap of
    // 10, the centre is at 15 and the picture reaches from -10 to 40, padding and rounding aside.
    // Otherwise a subclass may place the picture through placeRenderTexture before the centred
    // default applies.
    if (m_bVerticalGapAlign) {
        texture->setPosition(
            engine::Vec2(content.width * 0.5f, content.height * 0.5f - m_sizeTextRectGap.height * 0.5f));
    } else if (!placeRenderTexture(picture.height, a)) {
        texture->setPosition(engine::Vec2(content.width * 0.5f, content.height * 0.5f));
    }
    return true;
}

void CCZqFontEx::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
    if (m_strText.IsEmpty()) return;
    SetStyleFontParse();
    if (!IsNeedRenderTexture()) {
        if (m_styleFont.isValid()) m_styleFont.draw(renderer, transform, flags);
        else CCZqFont::draw(renderer, transform, flags);
        return;
    }
    // An existing picture is drawn as a child of this node, so only its opacity is refreshed here:
    // text alpha 128 and node opacity 128 give 64. In the frame that builds the picture, the line
    // at the end visits it directly.
    if (IsMakeRenderTexture()) {
        if (engine::Sprite* sprite = render_target->getSprite())
            sprite->setOpacity(static_cast<uint8_t>(m_textColor.a * getOpacity() / 255));
        return;
    }
    if (SetRenderTexture() && IsMakeRenderTexture()) render_target->visit(renderer, transform, flags);
}
