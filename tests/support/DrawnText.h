#pragma once
// What a text node hands to the drawing, read without a GL surface: the glyph quads its text
// emits into its batched command, one bucket per glyph page and colour, in drawing order (the
// shadow or the outline passes first, the text last). Both drawing paths draw these same quads.
#include <cstdint>
#include <vector>

#include "engine/Types.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqFontEx.h"

namespace testsupport {

inline std::vector<CCZqFontRender::_VertData*> drawnBuckets(CCZqFont* font) {
    CCZqFontRender::CCZqFontRenderCommand& command = font->getZqFontRenderCommand();
    command.clear();
    font->OnUpdateZqFontRender(&command);
    command.complete();
    return command.getDrawnList();
}

// A bucket's colour as the four bytes it was given.
inline engine::Color4B bucketColour(const CCZqFontRender::_VertData* bucket) {
    auto byte = [&](int i) { return static_cast<uint8_t>(bucket->key.color[i] * 255.0f + 0.5f); };
    return engine::Color4B(byte(0), byte(1), byte(2), byte(3));
}

// The colour of every bucket drawn, in order.
inline std::vector<engine::Color4B> drawnColours(CCZqFont* font) {
    std::vector<engine::Color4B> out;
    for (const CCZqFontRender::_VertData* bucket : drawnBuckets(font)) out.push_back(bucketColour(bucket));
    return out;
}

// The axes a styled label fits its text to, as its font shows them: at 40 points the font
// shrinks when the text overflows a box one point wide but very tall (1, the width), or very
// wide but one point high (2, the height); 3 for both, 0 when it never shrinks. The label gets
// its box and size back afterwards.
inline int fittedAxes(CCZqFontEx* label) {
    const engine::Size box = label->getContentSize();
    const float size = label->getFontSize();
    const float probeSize = 40;
    auto shrinksIn = [&](const engine::Size& probe) {
        label->setContentSize(probe);
        label->setFontSize(probeSize + 1);  // a new size lays the text out afresh at that size
        label->setFontSize(probeSize);
        label->getTextBounding();
        return label->getFontSize() < probeSize;
    };
    int axes = 0;
    if (shrinksIn(engine::Size(1, 100000))) axes |= 1;
    if (shrinksIn(engine::Size(100000, 1))) axes |= 2;
    label->setContentSize(box);
    label->setFontSize(size + 1);
    label->setFontSize(size);
    return axes;
}

}  // namespace testsupport
