/*
 * Gives the attendance popups tolerant helpers for text and sprites. Missing sprites, layers or
 * strings are skipped or answered with null, false or an empty string, so callers can chain
 * lookups without checking each one. Texts are built in fixed buffers and cut when too long.
 */
#include "AttendanceUi.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace attendance {

bool is(const void* name, const char* what) {
    return name && what && std::strcmp(static_cast<const char*>(name), what) == 0;
}

// The format must contain exactly one int conversion, as in "<layer>item%d"; it is not checked
// here.
std::string numbered(const char* format, int n) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, n);
    return buffer;
}

// A text that fills its whole array has no zero byte, so the scan is bounded by the size; pass the
// sizeof of the array.
std::string field(const char* bytes, size_t size) {
    if (!bytes) return std::string();
    return std::string(bytes, strnlen(bytes, size));
}

bool isNamed(const std::string& value) { return !value.empty() && value != "-1"; }

using uitext::text;

// The table text is checked against kinds before it reaches vsnprintf, because a mismatched
// conversion would read wrong arguments. The arguments themselves are not checked, so they must
// match kinds. Results are cut at 511 bytes.
std::string formatted(const char* key, const char* kinds, ...) {
    const std::string format = text(key);
    if (!SafeFormat::check(format.c_str(), kinds)) {
        std::string none;
        SafeFormat::format(none, format.c_str(), kinds);  // logs the refused format
        return std::string();
    }
    va_list args;
    va_start(args, kinds);
    char buffer[512];
    std::vsnprintf(buffer, sizeof buffer, format.c_str(), args);
    va_end(args);
    return buffer;
}

using uilayout::show;

using uilayout::setLabel;

void fitTo(CCZqSprite* sprite, float width, float height) {
    if (!sprite) return;
    engine::Rect bounds;
    // Empty bounds would lead to a division by zero, so the scale is left alone.
    if (!sprite->aniGetBoundingRect(&bounds, false) || bounds.size.width <= 0 || bounds.size.height <= 0) return;
    // The smaller ratio keeps the whole picture inside: 200 x 100 into 100 x 80 gives 0.5 and 0.8,
    // so 0.5 is used.
    sprite->setScale(std::min(width / bounds.size.width, height / bounds.size.height));
}

CCZqSprite* addGoodsSprite(CCZqLayer* layer, const char* scene) {
    if (!layer || !scene) return nullptr;
    CCZqSprite* sprite = cUtil::getStoreGoodsSprite(scene);
    if (!sprite) return nullptr;
    const engine::Size size = layer->getContentSize();
    sprite->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    fitTo(sprite, size.width, size.height);
    sprite->aniSetPlayLoop(true);
    sprite->playAnimation();
    layer->addChild(sprite);
    return sprite;
}

void showLastFrame(CCZqSprite* sprite) {
    if (!sprite) return;
    sprite->stopAnimation();
    sprite->aniSetCurrentTime(sprite->aniGetLength());
}

}  // namespace attendance
