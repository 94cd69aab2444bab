#pragma once
// Small helpers of the attendance popups: layout file, sounds, table text fields and controls
// that may be missing (skipped).
#include <cstddef>
#include <string>
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

class CCZqLayer;
class CCZqSprite;
class CCZqUILayer;

namespace attendance {

constexpr const char* kFile = "spr/pop_daily_bonus.zqspr";
constexpr int kButtonSound = 7;
// Tags of the stamps added to a popup's content: the base plus the day or count.
constexpr int kStampTagBase = 1000;

// A command name equals a control name.
bool is(const void* name, const char* what);
std::string numbered(const char* format, int n);
// A fixed-size table text up to its first zero byte.
std::string field(const char* bytes, size_t size);
// A table text naming something: neither empty nor "-1".
bool isNamed(const std::string& value);
// The text of a key of the text table.
using uitext::text;
// The text of a key used as a format with the given kinds (see SafeFormat); empty when the
// text does not fit them.
std::string formatted(const char* key, const char* kinds, ...);
using uilayout::show;
using uilayout::setLabel;
// A store goods picture centred in a layer, scaled by the smaller ratio layer / bounds, looped.
CCZqSprite* addGoodsSprite(CCZqLayer* layer, const char* scene);
// A sprite scaled by the smaller ratio of a size over its bounds.
void fitTo(CCZqSprite* sprite, float width, float height);
// A stamp at rest: its last frame, not playing.
void showLastFrame(CCZqSprite* sprite);

}  // namespace attendance
