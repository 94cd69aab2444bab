#pragma once
// The moves of an HP gauge's bars: a bar shows its fill through the progress of its animation,
// moved over a time (after an optional wait) or set at once, and a low gauge blinks forever.
class CCZqPopupX;
class CCZqSprite;

namespace hpgauge {

// The tag of the bars' fill moves.
constexpr int kRatioTag = 0x4253;

// Moves the fill to ratio over seconds, after wait seconds when above 0.
void moveRatio(CCZqSprite* bar, float ratio, float seconds, float wait);
// Sets the fill to ratio at once.
void jumpRatio(CCZqSprite* bar, float ratio);
// on: fades to 255 in 0.05 s, waits 0.1 s, fades to 64 in 0.05 s, forever, under tag; off: stops
// it and shows the bar opaque.
void blink(CCZqSprite* bar, int tag, bool on);
// A gauge layout's "<_imgNum>hp" and "<_imgNum>max_hp" show the numbers; its three damage numbers
// ("<_imgNum>total_damage", "_sum", "_plus") start empty and transparent.
void initNumbers(CCZqPopupX* gauge, int hp, int maxHp);

}  // namespace hpgauge
