// The piece's alarm place, kept inside the visible area.
#include "ui/CCZqSpriteACT.h"
#include "CObjectPlayer.h"
#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"

namespace {
// Keeps a bubble at (x, y) on the parent's plane inside the visible area converted there.
void keepOnScreen(engine::Node* bubble, engine::Node* plane) {
    if (!bubble) return;
    engine::Vec2 at = bubble->getPosition();
    const engine::Size size = bubble->getContentSize();
    if (plane) {
        const engine::Rect visible = engine::Director::getInstance()->getVisibleRect();
        const engine::Vec2 low = plane->convertToNodeSpace(visible.origin);
        const engine::Vec2 high = plane->convertToNodeSpace(visible.origin + engine::Vec2(visible.size.width,
                                                                                         visible.size.height));
        if (at.y + size.height > high.y) at.y = high.y - size.height;
        if (at.x < low.x + size.width / 2) at.x = low.x + size.width / 2;
        if (at.x + size.width / 2 > high.x) at.x = high.x - size.width / 2;
    }
    bubble->setPosition(at);
}
}  // namespace

void CObjectPlayer::SetAlarmPosition(engine::Node* bubble) {
    if (!bubble) return;
    bubble->setPosition(getPosition());
    keepOnScreen(bubble, getParent());
}
