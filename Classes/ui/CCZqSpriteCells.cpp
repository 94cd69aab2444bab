/*
 * Asks the animation which area one cell covers at a given time and turns the two corners it gets
 * back into a rect, in the sprite's native placement if the caller wants it.
 */
#include "CCZqSpriteCells.h"

#include "CCZqSprite.h"
#include "zqrender/ZqXSprAni.h"

namespace zqcells {

bool getCellBoundingRect(const CCZqSprite* sprite, int type, int n, int cell, float time, bool native,
                         engine::Rect* out) {
    if (!out) return false;
    *out = engine::Rect::ZERO;
    const ZqXSprAni* ani = sprite ? sprite->getXSprAni() : nullptr;
    if (!ani || time < 0 || cell < 0) return false;
    // The fraction of a millisecond is cut, not rounded: 1.25 seconds gives 1250.
    const unsigned ms = static_cast<unsigned>(time * 1000);
    const bool loop = sprite->aniGetPlayLoop();
    ZqVector2 lower, upper;
    bool drawn = false;
    if (type == CCZqSprite::kDrawingTypeScene) drawn = ani->GetSceneCellArea(n, cell, ms, loop, &lower, &upper);
    else if (type == CCZqSprite::kDrawingTypeMultiScene) drawn = ani->GetMSceneCellArea(n, cell, ms, loop, &lower, &upper);
    if (!drawn) return false;
    engine::Rect rect(lower.x, lower.y, upper.x - lower.x, upper.y - lower.y);
    if (native) {
        // Scale comes before offset, as in the sprite's draw matrix: x 10 with scale 2 and offset
        // 5 gives 25.
        const engine::Vec2& scale = sprite->getNativeScale();
        rect.origin = engine::Vec2(rect.origin.x * scale.x, rect.origin.y * scale.y);
        rect.size = engine::Size(rect.size.width * scale.x, rect.size.height * scale.y);
        rect.origin += sprite->getNativeOffset();
    }
    *out = rect;
    return true;
}

}  // namespace zqcells
