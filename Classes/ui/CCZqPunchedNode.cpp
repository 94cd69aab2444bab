/*
 * Builds a node that owns one hidden sprite and draws it itself, once for each band that surrounds
 * a rectangular hole. The static makers load the sprite and then choose what it shows;
 * setContentSize stretches the sprite to the node. On each draw the hole is first refreshed from
 * the followed node, if there is one, then up to four band quads are stored and queued as render
 * commands. The commands run later and call drawBand, which clips the sprite to its quad, so the
 * quads and commands are members that must outlive draw.
 */
#include "CCZqPunchedNode.h"

#include <cmath>

#include "CCZqSprite.h"
#include "engine/Director.h"
#include "zqrender/ZqSprite.h"

namespace {

template <class Select>
CCZqPunchedNode* makeWith(const char* path, Select select) {
    // The sprite exists only once the file has loaded, so select runs after the null check and can
    // use getSprite() without testing it. Centring comes last because it depends on the sheet or
    // scene just chosen.
    CCZqPunchedNode* node = CCZqPunchedNode::nodeWithFile(path);
    if (!node) return nullptr;
    select(node->getSprite());
    node->getSprite()->aniMakeContentToCenter();
    return node;
}

}  // namespace

CCZqPunchedNode* CCZqPunchedNode::nodeWithFile(const char* path) {
    auto* node = new CCZqPunchedNode();
    if (!node->init() || !node->initWithFile(path)) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

CCZqPunchedNode* CCZqPunchedNode::nodeWithSheet(const char* path, int n) {
    return makeWith(path, [n](CCZqSprite* s) { s->setSheet(n); });
}

CCZqPunchedNode* CCZqPunchedNode::nodeWithScene(const char* path, int n) {
    return makeWith(path, [n](CCZqSprite* s) { s->setScene(n, false); });
}

CCZqPunchedNode* CCZqPunchedNode::nodeWithSceneName(const char* path, const char* name) {
    return makeWith(path, [name](CCZqSprite* s) { s->setSceneWithName(name, false); });
}

bool CCZqPunchedNode::initWithFile(const char* path) {
    // A second call fails rather than replacing the sprite, so m_sprite stays the same object for
    // the node's whole life.
    if (!path || m_sprite) return false;
    CCZqSprite* sprite = CCZqSprite::spriteWithFile(path);
    if (!sprite) return false;
    m_sprite = sprite;
    // This reference is separate from the one addChild takes, and the destructor gives it back. It
    // keeps m_sprite valid even if the sprite is removed from the children.
    m_sprite->retain();
    // Only this node draws the veil, band by band.
    m_sprite->setVisible(false);
    addChild(m_sprite);
    return true;
}

CCZqPunchedNode::~CCZqPunchedNode() {
    engine::safeRelease(m_sprite);
    engine::safeRelease(m_punchedNode);
}

void CCZqPunchedNode::setContentSize(const engine::Size& size) {
    engine::Node::setContentSize(size);
    if (!m_sprite) return;
    // The scale returns to 1 before measuring, so an earlier stretch does not enter the new ratio.
    // A drawing of 200 by 100 in a node of 800 by 600 gets the scale (4, 6). The measure is of the
    // drawing current at this moment, so choose the sheet or scene before setting the size.
    m_sprite->setNativeScale(engine::Vec2(1, 1));
    engine::Rect bound;
    m_sprite->getBoundingRect(m_sprite->aniGetDrawingType(), m_sprite->aniGetDrawingNo(), 0, true, &bound);
    // An empty drawing counts as 1 unit wide or high, which keeps the divisions below away from
    // zero.
    float w = bound.size.width == 0 ? 1 : bound.size.width;
    float h = bound.size.height == 0 ? 1 : bound.size.height;
    m_sprite->setNativeScale(engine::Vec2(size.width / w, size.height / h));
    m_sprite->aniMakeContentToCenter();
    m_sprite->setPosition(engine::Vec2(size.width / 2, size.height / 2));
}

void CCZqPunchedNode::setPunchedRect(const engine::Rect& rect) {
    m_punchedRect = rect;
    // A fixed rect and a followed node exclude each other: while a node is held, updatePunchedRect
    // overwrites the rect on each draw.
    engine::safeRelease(m_punchedNode);
}

void CCZqPunchedNode::setPunchedRectWithNode(engine::Node* node) { engine::assignRetained(m_punchedNode, node); }

void CCZqPunchedNode::updatePunchedRect() {
    if (!m_punchedNode) return;
    engine::Rect box = m_punchedNode->getBoundingBox();
    engine::Vec2 lower(box.getMinX(), box.getMinY());
    engine::Vec2 upper(box.getMaxX(), box.getMaxY());
    // The bounding box is in the followed node's parent space, so two opposite corners go through
    // world space into this node's space. Without a parent the box is taken as world coordinates
    // already.
    if (engine::Node* parent = m_punchedNode->getParent()) {
        lower = parent->convertToWorldSpace(lower);
        upper = parent->convertToWorldSpace(upper);
    }
    lower = convertToNodeSpace(lower);
    upper = convertToNodeSpace(upper);
    m_punchedRect.origin = lower;
    m_punchedRect.size = engine::Size(std::fabs(upper.x - lower.x), std::fabs(upper.y - lower.y));
}

void CCZqPunchedNode::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
    // Each bit marks a band whose quad was written in this draw; quads left over from an earlier
    // draw are skipped because their bit is clear.
    m_lastBands = 0;
    if (!m_sprite) return;
    updatePunchedRect();
    if (m_punchedNode) {
        // The veil fades with the node it points at.
        m_sprite->setOpacity(m_punchedNode->getOpacity());
        m_sprite->setColor(m_punchedNode->getColor());
    }
    engine::Size screen = engine::Director::getInstance()->getLogicalRect().size;
    const engine::Size& content = getContentSize();
    float x = m_punchedRect.origin.x, y = m_punchedRect.origin.y;
    float w = m_punchedRect.size.width, h = m_punchedRect.size.height;
    auto setQuad = [this](int band, float x0, float y0, float x1, float y1) {
        m_bandQuads[band][0] = engine::Vec2(x0, y0);
        m_bandQuads[band][1] = engine::Vec2(x1, y0);
        m_bandQuads[band][2] = engine::Vec2(x0, y1);
        m_bandQuads[band][3] = engine::Vec2(x1, y1);
        m_lastBands |= 1u << band;
    };
    // Bottom and top take the full width, left and right only the height of the hole, so the bands
    // do not overlap and a translucent veil is not drawn twice anywhere. With content of 960 by
    // 640 and a hole at (100, 200) of 300 by 50, bottom covers y 0 to 200, top 250 to 640, left x
    // 0 to 100 and right x 400 to 960.
    if (y > 0) setQuad(kBottom, 0, 0, content.width, y);
    if (screen.height > y + h) setQuad(kTop, 0, y + h, content.width, content.height);
    if (x > 0) setQuad(kLeft, 0, y, x, y + h);
    if (screen.width > x + w) setQuad(kRight, x + w, y, content.width, y + h);
    for (int band = 0; band < kBands; ++band) {
        if (!(m_lastBands & (1u << band))) continue;
        engine::CustomCommand& command = m_bandCommands[band];
        command.init(m_sprite->getGlobalZOrder(), transform, flags);
        // The transform is captured by value because the reference passed to draw may be gone when
        // the renderer runs the command.
        command.func = [this, band, transform, flags]() { drawBand(band, transform, flags); };
        renderer->addCommand(&command);
    }
}

void CCZqPunchedNode::drawBand(int band, const engine::Mat4& transform, uint32_t flags) {
    if (!m_sprite) return;
    // The library clips in the space the sprite draws its cells in: the band goes there.
    engine::AffineTransform toSprite = m_sprite->getParentToNodeAffineTransform();
    ZqVector2 quad[4];
    for (int i = 0; i < 4; ++i) {
        // The corners keep the order of setQuad: lower left, lower right, upper left, upper right.
        engine::Vec2 p = engine::PointApplyAffineTransform(m_bandQuads[band][i], toSprite);
        quad[i] = ZqVector2(p.x, p.y);
    }
    ZqSprite::PushClipper(quad);
    // The sprite is invisible to the normal scene walk, so it is drawn by hand and its own
    // transform has to be appended to the node's. The clipper pushed before must be popped after,
    // or later drawing would stay clipped.
    m_sprite->onDraw(transform * m_sprite->getNodeToParentTransform(), flags);
    ZqSprite::PopClipper();
}
