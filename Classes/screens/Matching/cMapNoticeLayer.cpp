/*
 * Scrolls one notice at a time through a clipping layer laid over the bar. addNoticeData files
 * notices by group, startNotice places the first and starts the per-frame update, and update moves
 * the text until m_remaining falls below zero, when setNotice takes over with the next group.
 * setNotice sets m_textPosition and m_remaining together, and update lowers both by the same step.
 */
#include "cMapNoticeLayer.h"

#include "ui/CCZqClippingLayer.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "model/MathUtil.h"
#include "engine/Layer.h"
#include "engine/Log.h"

namespace {
constexpr const char* kFile = "spr/character_matching.zqspr";

// Strips only spaces, so tabs and line breaks stay; a text of nothing but spaces becomes empty.
std::string trimSpaces(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}
}  // namespace

cMapNoticeLayer* cMapNoticeLayer::node() {
    auto* layer = new cMapNoticeLayer;
    if (!layer->init() || !layer->initcMapNoticeLayer()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool cMapNoticeLayer::initcMapNoticeLayer() {
    if (!initWithMultiSceneOfFile(kFile, "start_notice")) {
        engine::log("cMapNoticeLayer: cannot build start_notice of %s", kFile);
        return false;
    }
    m_bar = getControlAsCCZqSprite("<scene>notice_bar");
    m_text = getControlAsCCZqFont("<text>notice");
    if (!m_bar || !m_text) {
        engine::log("cMapNoticeLayer: start_notice lacks its bar or its text");
        return false;
    }
    m_notices.clear();
    m_currentGroup = 0;
    m_textPosition = engine::Vec2(0, 0);
    m_remaining = 0;
    m_speed = kSpeed;
    // The text runs in a layer of its own, clipped to the bar.
    m_text->retain();
    // The extra reference taken just before keeps the text alive between leaving its old parent
    // and joining the holder.
    m_text->removeFromParentAndCleanup(false);
    engine::Layer* holder = engine::Layer::create();
    holder->addChild(m_text);
    m_text->release();
    const engine::Size size = m_bar->getContentSize();
    const engine::Vec2 p = m_bar->getPosition();
    // The bar's position is taken as its centre: centre (100, 50) and size 80 x 20 give a
    // rectangle from (60, 40).
    const engine::Rect rect(p.x - size.width / 2, p.y - size.height / 2, size.width, size.height);
    CCZqClippingLayer* clip = CCZqClippingLayer::createClippingLayer(rect, holder);
    if (!clip) return false;
    clip->ignoreAnchorPointForPosition(true);
    clip->setTag(0);
    addChild(clip);
    return true;
}

void cMapNoticeLayer::addNoticeData(int group, const std::string& text, const std::string& icon) {
    m_notices.insert({group, _stMapNoticeInfo{icon, trimSpaces(text)}});
}

void cMapNoticeLayer::startNotice(int groupCount) {
    m_groupCount = groupCount;
    // Stopping first lets the ticker be started again while it runs. Without notices the update
    // stays off.
    unscheduleUpdate();
    m_running = false;
    setNotice(0);
    if (!m_notices.empty()) {
        scheduleUpdate();
        m_running = true;
    }
}

void cMapNoticeLayer::setNotice(int group) {
    m_currentGroup = group;
    const auto range = m_notices.equal_range(group);
    const long count = std::distance(range.first, range.second);
    // An empty group keeps the old text and distance, but m_currentGroup has already moved on, so
    // the next update with a positive step tries the following group.
    if (count <= 0 || !m_text) return;
    auto it = range.first;
    std::advance(it, RANDOM_VALUE::generate(0, count - 1, -1));
    const _stMapNoticeInfo& notice = it->second;
    m_text->setText(notice.text.c_str());
    m_text->enableLayout(false);
    m_text->setTextAlignment(CCZqFont::kTextAlignment_Left);
    const float w = m_text->getContentSize().width;
    const float h = m_text->getContentSize().height;
    const float barX = m_bar ? m_bar->getPosition().x : 0.0f;
    const float barWidth = m_bar ? m_bar->getContentSize().width : 0.0f;
    // With x as the text's centre, its left edge starts at the bar's right edge: bar centre 200,
    // bar width 300 and text width 100 give 400.
    m_textPosition = engine::Vec2(barX + w / 2 + barWidth / 2, m_text->getPosition().y);
    // The way to go is the bar plus the text and 5 percent more: 300 + 105 = 405, about 4 seconds
    // at speed 100.
    m_remaining = barWidth + 1.05f * m_text->getTextBounding().size.width;
    m_text->removeChildByTag(kIconTag, true);
    if (!notice.icon.empty()) {
        if (CCZqUILayer* icon = CCZqUILayer::simpleUI(kFile, notice.icon.c_str())) {
            const engine::Size iconSize = icon->getUIRect().size;
            icon->setTag(kIconTag);
            m_text->addChild(icon);
            // The icon sits left of the text, so the start moves right and the way grows by its
            // width.
            m_textPosition.x += iconSize.width;
            icon->setPosition(engine::Vec2(icon->getPosition().x - iconSize.width, (h - iconSize.height) / 2));
            m_remaining += iconSize.width;
        }
    }
    m_text->setPosition(m_textPosition);
}

int cMapNoticeLayer::getNextNoticeIndex(int group) const { return group + 1 < m_groupCount ? group + 1 : 0; }

void cMapNoticeLayer::update(float dt) {
    if (!m_text) return;
    const float step = dt * m_speed;
    m_textPosition.x -= step;
    m_text->setPosition(m_textPosition);
    m_remaining -= step;
    if (m_remaining < 0) setNotice(getNextNoticeIndex(m_currentGroup));
}
