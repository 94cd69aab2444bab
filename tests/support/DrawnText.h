#pragma once
// What a text node hands to the drawing, read without a GL surface: the glyph quads its text
// emits into its batched command, one bucket per glyph page and colour, in drawing order (the
// shadow or the outline passes first, the text last). Both drawing paths draw these same quads.
#include <cstdint>
#include <vector>

#include "engine/Types.h"
#include "ui/CCZqFont.h"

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

}  // namespace testsupport
