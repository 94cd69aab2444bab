// Motion of the scrolling text: automatic scrolling with its waiting time, wrap-around of
// looping texts and the stop of scroll-once texts, finger scrolling of vertical texts with
// fling and settling, the cached picture following the offset, and the offset's move action.
#include <algorithm>
#include <cmath>

#include "CCScrollText.h"
#include "CCZqNodeUtil.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/Event.h"
#include "engine/RenderTexture.h"

namespace {
// Compared with the finger distance after scrollOffsetWeightValue is applied, so with a weight of
// 2 a finger travel of 2.5 is enough.
constexpr float kMoveStart = 5.0f;
constexpr float kPastBoundDamping = 0.3f;
constexpr float kSettleDuration = 0.075f;
// Turns a fling's distance into its duration: 450 units take 0.5 seconds.
constexpr float kFlingSpeed = 900.0f;
}  // namespace

// ---- the move action ----

CCLocalMoveTo* CCLocalMoveTo::create(float duration, const engine::Vec2& end) {
    auto* action = new CCLocalMoveTo();
    action->initWithDuration(duration);
    action->m_end = end;
    action->autorelease();
    return action;
}

// The start offset is read when the action begins, not when it is created, so the move continues
// from wherever the text is by then. The end is an absolute offset, not a distance.
void CCLocalMoveTo::startWithTarget(engine::Node* target) {
    m_text = dynamic_cast<CCScrollText*>(target);
    if (!m_text) return;
    engine::ActionInterval::startWithTarget(target);
    m_start = m_text->getLocalPosition();
    m_difference = m_end - m_start;
}

// Only the text's own offset and its cached picture move here; the second copy keeps its position.
void CCLocalMoveTo::update(float t) {
    if (m_text) m_text->setLocalPosition(m_start + m_difference * t);
}

// ---- automatic scrolling ----

void CCScrollText::scheduleAutoScroll() { schedule(&CCScrollText::updateAutoScroll, 0); }

void CCScrollText::unscheduleUpdateScroll() { unschedule(&CCScrollText::updateAutoScroll); }

engine::Vec2 CCScrollText::getLocalPosition() const {
    return m_scrollData ? m_scrollData->m_localPos : engine::Vec2(0, 0);
}

void CCScrollText::setLocalPosition(const engine::Vec2& point) {
    if (m_scrollData) m_scrollData->m_localPos = point;
    updateRenderTexturePos();
}

// Looping texts have no end, so a registered callback stays silent unless the text scrolls
// automatically and only once.
void CCScrollText::OnAutoScrollEndCallback() {
    if (CheckAutoScrollOnce() && m_endCallback) m_endCallback(this);
}

// Runs each frame. Delay is used up first: with Delay 1 and dt 0.25, four calls only count and the
// fifth moves the text. After that a speed of 50 and dt 0.02 give a step of 1 unit. Horizontally
// every direction except RIGHT runs left; vertically every direction except DOWN runs up.
void CCScrollText::updateAutoScroll(float dt) {
    if (!m_scrollData) return;
    if (m_waitTime < m_option.Delay) {
        m_waitTime += dt;
        return;
    }
    const float step = dt * m_option.scrollSpeed;
    if (IsHorizontalMode()) {
        horizontalScroll(m_option.scrollDirection == RIGHT ? step : -step);
        return;
    }
    m_scrollData->m_drawBar = false;
    // While a finger is down or dragging, it owns the offset, so the automatic step is skipped and
    // only the scroll bar is requested.
    if (m_scrollData->m_isMoveCheck || m_scrollData->m_state == SCROLLSTATE_SLIDING) {
        m_scrollData->m_drawBar = true;
        return;
    }
    verticalScroll(m_option.scrollDirection == DOWN ? -step : step);
}

// Text and copy take the same step before checkPosition compares them with the bounds; moving just
// one would change the distance between them. A step of zero needs no check.
void CCScrollText::horizontalScroll(float dx) {
    if (!m_scrollData) return;
    m_scrollData->m_localPos.x += dx;
    if (engine::Node* second = getSecondFont()) second->setPositionX(second->getPositionX() + dx);
    updateRenderTexturePos();
    if (dx > 0) checkPosition(RIGHT);
    else if (dx < 0) checkPosition(LEFT);
}

void CCScrollText::verticalScroll(float dy) {
    if (!m_scrollData) return;
    m_scrollData->m_localPos.y += dy;
    if (engine::Node* second = getSecondFont()) second->setPositionY(second->getPositionY() + dy);
    updateRenderTexturePos();
    if (dy > 0) checkPosition(UP);
    else if (dy < 0) checkPosition(DOWN);
}

// Keeps the offset within the bounds after a step in the given direction. Scroll-once texts stop
// at the bound. In a looping pair, whichever text has passed the bound is put one gap behind the
// other, so the overshoot is kept and nothing jumps visibly. Going LEFT with bound -200 and gap
// 250, a text at -201 and a copy at 49 become 299 and 49.
void CCScrollText::checkPosition(int direction) {
    if (!m_scrollData) return;
    ScrollData& s = *m_scrollData;
    engine::Vec2& p = s.m_localPos;
    if (CheckAutoScrollOnce()) {
        const bool past = (direction == LEFT && p.x < s.m_LeftBound) || (direction == RIGHT && p.x > s.m_RightBound) ||
                          (direction == UP && p.y > s.m_TopBound) || (direction == DOWN && p.y < s.m_BotBound);
        if (past) {
            // Unscheduled before the callback, so a callback that schedules scrolling again is not
            // undone here.
            unscheduleUpdateScroll();
            OnAutoScrollEndCallback();
        }
        return;
    }
    engine::Node* second = getSecondFont();
    if (!second) return;
    engine::Vec2 c = second->getPosition();
    switch (direction) {
        case UP:
            if (p.y > s.m_TopBound) {
                // If one step carried both past the bound, neither can serve as reference, and the
                // pair restarts from the opposite bound.
                if (c.y > s.m_TopBound) p.y = s.m_BotBound, c.y = s.m_BotBound - s.m_gap;
                else p.y = c.y - s.m_gap;
            } else if (c.y > s.m_TopBound) {
                c.y = p.y - s.m_gap;
            }
            break;
        case DOWN:
            if (p.y < s.m_BotBound) {
                if (c.y < s.m_BotBound) p.y = s.m_TopBound, c.y = s.m_TopBound + s.m_gap;
                else p.y = c.y + s.m_gap;
            } else if (c.y < s.m_BotBound) {
                c.y = p.y + s.m_gap;
            }
            break;
        case LEFT:
            if (p.x < s.m_LeftBound) {
                if (c.x < s.m_LeftBound) p.x = s.m_RightBound, c.x = s.m_RightBound + s.m_gap;
                else p.x = c.x + s.m_gap;
            } else if (c.x < s.m_LeftBound) {
                c.x = p.x + s.m_gap;
            }
            break;
        default:
            if (p.x > s.m_RightBound) {
                if (c.x > s.m_RightBound) p.x = s.m_LeftBound, c.x = s.m_LeftBound - s.m_gap;
                else p.x = c.x - s.m_gap;
            } else if (c.x > s.m_RightBound) {
                c.x = p.x - s.m_gap;
            }
            break;
    }
    // p refers directly to the stored offset, but c is a local value and must be written back. The
    // picture is placed again because p may have wrapped since the caller placed it.
    second->setPosition(c);
    updateRenderTexturePos();
}

// Puts a looping pair at its starting place; scroll-once texts and texts without a copy are left
// alone. across is the coordinate on the axis that doesn't scroll. along is used only with keep;
// otherwise StartOffset, a fraction of the box, decides: scrolling up with bottom bound -50, box
// height 100 and StartOffset 0.5 starts at 0.
void CCScrollText::resetPostion(float across, bool keep, float along) {
    if (CheckAutoScrollOnce() || !m_scrollData) return;
    engine::Node* second = getSecondFont();
    if (!second) return;
    ScrollData& s = *m_scrollData;
    const engine::Size& box = m_box.size;
    if (IsVerticalMode()) {
        s.m_localPos.x = across;
        const bool up = m_option.scrollDirection == UP;
        if (keep) s.m_localPos.y = along;
        else s.m_localPos.y = up ? s.m_BotBound + box.height * m_option.StartOffset
                                 : s.m_TopBound - box.height * m_option.StartOffset;
        // The copy must trail the text against the direction of travel, the arrangement
        // checkPosition relies on when it wraps.
        second->setPositionY(up ? s.m_localPos.y - s.m_gap : s.m_localPos.y + s.m_gap);
    } else {
        s.m_localPos.y = across;
        const bool left = m_option.scrollDirection != RIGHT;
        if (keep) s.m_localPos.x = along;
        else s.m_localPos.x = left ? s.m_RightBound - box.width * m_option.StartOffset
                                   : s.m_LeftBound + box.width * m_option.StartOffset;
        second->setPositionX(left ? s.m_localPos.x + s.m_gap : s.m_localPos.x - s.m_gap);
    }
    updateRenderTexturePos();
}

// Only outlined or shadowed text has its cached picture moved here, so every change of the offset
// must end in this call or the picture stays behind. Horizontally, a text width of 300 and an
// offset of -20 put it at x 4 + 150 - 20 = 134.
void CCScrollText::updateRenderTexturePos() {
    if (!(m_bEnableOutline || m_bEnableShadow) || !m_scrollData) return;
    engine::Node* picture = getChildByTag(eTagCacheTextureFont);
    if (!picture) return;
    const engine::Vec2& p = m_scrollData->m_localPos;
    if (IsHorizontalMode())
        picture->setPosition(engine::Vec2(4 + m_textSize.width * 0.5f + p.x, p.y + m_textSize.height * 0.5f));
    else
        picture->setPosition(p);
}

// Returns true when the picture was placed here. With pictureHeight 112, a 32 and content height
// 100, H is 28: checkScroll's lower limit becomes -28 and a waiting text is kept at 50 - 14 = 36.
bool CCScrollText::placeRenderTexture(float pictureHeight, float a) {
    const engine::Size& content = getContentSize();
    if (m_scrollData && IsVerticalMode()) {
        const float H = (pictureHeight + 16) * a / 32.0f - content.height;
        m_RenderTextureGap = -H;
        // During the delay the text is held at the centred place; later calls restart it from
        // StartOffset.
        if (m_waitTime < m_option.Delay) resetPostion(content.width * 0.5f, true, content.height * 0.5f - H * 0.5f);
        else resetPostion(content.width * 0.5f, false, 0);
        // Still needed after resetPostion, which returns early when there is no second copy.
        updateRenderTexturePos();
        return true;
    }
    if (getTag() == TAG_SECOND_TEXT) {
        if (auto* owner = dynamic_cast<CCScrollText*>(getParent()); owner && owner->IsVerticalMode()) {
            if (render_target) render_target->setPosition(engine::Vec2(content.width * 0.5f, 0));
            return true;
        }
    }
    return false;
}

// ---- finger scrolling (vertical mode) ----

bool CCScrollText::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!m_scrollData || !m_touchEnabled || !cczqGetIsVisibleFromAncestor(this) || !IsVerticalMode() || !touch)
        return false;
    // The box test uses node coordinates, while the stored touch point stays in the coordinates of
    // getLocation, as onTouchMoved expects.
    const engine::Vec2 local = convertToNodeSpace(touch->getLocation());
    if (!engine::Rect(0, 0, m_box.size.width, m_box.size.height).containsPoint(local)) return false;
    // Ends a running fling or settling move, which would otherwise keep overwriting the offset
    // under the finger.
    stopAllActions();
    ScrollData& s = *m_scrollData;
    s.m_lastTouchTime = CCZqClock::now();
    s.m_prevTouchPoint = touch->getLocation();
    s.m_isMoveCheck = true;
    s.m_isSlidingCancel = false;
    s.m_state = SCROLLSTATE_IDLE;
    return true;
}

// The move that crosses the threshold only switches the state and keeps the old touch point. With
// weight 1, touching at 100 and moving to 106 starts sliding, and a next move to 108 scrolls the
// full 8.
void CCScrollText::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!m_scrollData || !touch) return;
    ScrollData& s = *m_scrollData;
    const engine::Vec2 point = touch->getLocation();
    float dy = (point.y - s.m_prevTouchPoint.y) * m_option.scrollOffsetWeightValue;
    if (s.m_state == SCROLLSTATE_SLIDING) {
        const float next = s.m_localPos.y + dy;
        // At or beyond a bound the drag is damped, 10 becoming 3, and the flag stops checkSliding
        // from starting a fling on release.
        s.m_isSlidingCancel = next >= s.m_TopBound || next <= s.m_BotBound;
        if (s.m_isSlidingCancel) dy *= kPastBoundDamping;
        verticalScroll(dy);
        s.m_prevTouchPoint = point;
        s.m_lastTouchTime = CCZqClock::now();
    } else if (s.m_isMoveCheck && std::fabs(dy) >= kMoveStart) {
        s.m_isMoveCheck = false;
        s.m_state = SCROLLSTATE_SLIDING;
    }
}

void CCScrollText::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!m_scrollData) return;
    ScrollData& s = *m_scrollData;
    s.m_isMoveCheck = false;
    if (s.m_state == SCROLLSTATE_SLIDING) {
        s.m_state = SCROLLSTATE_IDLE;
        // A started fling calls checkScroll itself when it finishes; settling now as well would
        // run two moves on the same offset.
        if (touch && checkSliding(touch->getLocation())) return;
    }
    checkScroll();
}

void CCScrollText::onTouchCancelled(engine::Touch*, engine::Event*) { checkScroll(); }

// Quicker releases gain more: 1.7 at 0.15 seconds, 15.3 at 1/60. The lower limit on dt also
// prevents a division by zero.
float CCScrollText::flingFactor(float dt) {
    if (dt < 1.0f / 60) dt = 1.0f / 60;
    return std::min(0.15f / dt * 1.7f, 30.0f);
}

bool CCScrollText::checkSliding(const engine::Vec2& point) {
    if (!m_scrollData || m_option.autoScroll || m_scrollData->m_isSlidingCancel) return false;
    ScrollData& s = *m_scrollData;
    float dt = static_cast<float>(CCZqClock::elapsed(s.m_lastTouchTime, CCZqClock::now()));
    // A finger that rested longer than this before lifting doesn't fling.
    if (dt > 0.15f) return false;
    const float k = flingFactor(dt);
    // With offset 20, a last finger movement of 6 and k 15.3, the target is 111.8, inside the
    // margin of 153, and the move lasts 91.8 / 900, about 0.1 seconds.
    float target = s.m_localPos.y + (point.y - s.m_prevTouchPoint.y) * k;
    const float margin = 10 * k;
    if (target <= -margin) target = -margin;
    else if (target >= margin) target = margin;
    if (target == s.m_localPos.y) return false;
    auto* move = CCLocalMoveTo::create(std::fabs(target - s.m_localPos.y) / kFlingSpeed,
                                       engine::Vec2(s.m_localPos.x, target));
    runAction(engine::Sequence::createWithTwoActions(engine::EaseSineOut::create(move),
                                                     engine::CallFunc::create(this, &CCScrollText::checkScroll)));
    return true;
}

// Brings a manually scrolled text back into its range and leaves an offset strictly inside it
// alone. A text of height 300 in a box of 100 has its upper limit at 200, so 230 returns to 200,
// or to 202 with an outline.
void CCScrollText::checkScroll() {
    if (m_option.autoScroll || !IsVerticalMode() || !m_scrollData) return;
    const ScrollData& s = *m_scrollData;
    const float top = m_textSize.height - m_box.size.height;
    float target;
    if (s.m_localPos.y <= m_RenderTextureGap) target = m_RenderTextureGap;
    else if (s.m_localPos.y >= top) target = top + (m_bEnableOutline ? 2.0f : 0.0f);
    else return;
    runAction(engine::EaseSineOut::create(CCLocalMoveTo::create(kSettleDuration, engine::Vec2(s.m_localPos.x, target))));
}
