// The piece's alarm place and the floats a moving square restarts on it.
#include "InGame/CCZqSpriteACT.h"
#include "InGame/CObjectPlayer.h"
#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"

namespace {
// Keeps a bubble at (x, y) on the parent's plane inside the visible area converted there.
void keepOnScreen(engine::Node* bubble, engine::Node* plane) {
    // The sums below take the position as the middle of the bubble's bottom edge: half the width
    // lies on each side and the full height above.
    if (!bubble) return;
    engine::Vec2 at = bubble->getPosition();
    const engine::Size size = bubble->getContentSize();
    if (plane) {
        const engine::Rect visible = engine::Director::getInstance()->getVisibleRect();
        // The visible corners are brought into the plane's space, because the bubble's position is
        // measured there.
        const engine::Vec2 low = plane->convertToNodeSpace(visible.origin);
        const engine::Vec2 high = plane->convertToNodeSpace(visible.origin + engine::Vec2(visible.size.width,
                                                                                         visible.size.height));
        // With the top at 480 and a bubble 100 high, y 420 becomes 380.
        if (at.y + size.height > high.y) at.y = high.y - size.height;
        // With a visible width of 0 to 800 and a bubble 200 wide, x 30 becomes 100 and x 750
        // becomes 700. The right edge is checked last, so it wins if the bubble is wider than the
        // area.
        if (at.x < low.x + size.width / 2) at.x = low.x + size.width / 2;
        if (at.x + size.width / 2 > high.x) at.x = high.x - size.width / 2;
    }
    bubble->setPosition(at);
}

float floatPeriod(CCZqSpriteACT* activity, const char* scene) {
    const float p = activity ? activity->getScriptDelay(scene, "CHARACTER_UP_AND_DOWN") : 0.0f;
    // A missing activity sprite or a delay that is not positive falls back to one second, so the
    // float has a real duration.
    return p > 0.0f ? p : 1.0f;
}

engine::Action* floatForever(float period, int tag) {
    // The period covers one direction, so a period of 1 gives a two-second cycle. The moves are
    // relative and cancel out, so a full cycle ends where it began.
    auto* action = engine::RepeatForever::create(engine::Sequence::create(
        engine::EaseSineInOut::create(engine::MoveBy::create(period, engine::Vec2(0, 20))),
        engine::EaseSineInOut::create(engine::MoveBy::create(period, engine::Vec2(0, -20))), nullptr));
    action->setTag(tag);
    return action;
}
}  // namespace

void CObjectPlayer::SetAlarmPosition(engine::Node* bubble) {
    if (!bubble) return;
    // Both steps work in the parent's space, and the position must be set first because
    // keepOnScreen starts from it.
    bubble->setPosition(getPosition());
    keepOnScreen(bubble, getParent());
}

void CObjectPlayer::startStunBubbleUpDownAction(engine::Node* sender) {
    (void)sender;
    // Without this stop a second call would add another float on top of the running one. The
    // holding float has its own tag and is left alone.
    stopActionByTag(tagACTION_STUN_FLOAT);
    runAction(floatForever(floatPeriod(getActivitySprite(), "bubble_idle_front"), tagACTION_STUN_FLOAT));
}

void CObjectPlayer::startUserHoldingAction(engine::Node* sender) {
    (void)sender;
    stopActionByTag(tagACTION_HOLD_FLOAT);
    runAction(floatForever(floatPeriod(getActivitySprite(), "collision_b_front"), tagACTION_HOLD_FLOAT));
}
