#pragma once
// One cell of a sprite file: a rectangle of one of its pictures, drawn with its lower-left
// corner at its offset (sprite units, y up).
#include <cstdint>

#include "zqrender/ZqMath.h"

class ZqSprite;
class ZqTexture;

// How a cell mixes with what lies below. Blend factors 0, 0 keep the library's blend
// (source alpha, one minus source alpha). Texture-environment types:
//   0 modulate (the colour multiplies the picture)
//   1 lighten: modulate, then the picture added once more in the effect colour, scaled by the
//     process-wide lighten strength (ZqSprite::SetStrongOfLightenEffect)
//   2 additive: the picture added to what lies below
//   3 tint: the effect colour replaces the vertex colour
struct ZqSheetEffect {
    unsigned blendSrc = 0, blendDst = 0;
    int32_t texEnvType = 0;
    ZqColorB color;
};

class ZqSheet {
public:
    int GetImageNo() const { return m_image; }
    // The rectangle within the picture, in its pixels (x right, y down from the top).
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    int GetWidth() const { return m_w; }
    int GetHeight() const { return m_h; }
    const ZqVector2& GetOffset() const { return m_offset; }
    // Lower-left and upper-right corners of the drawn quad.
    ZqBound2 GetBound() const;

    // Draws the cell through the current GL handler, moved by matrix.
    void RenderSheet(const ZqMatrix3& matrix, ZqColorB color, const ZqSheetEffect* effect);

private:
    friend class ZqSprLoader;
    friend class ZqSpriteDraw;
    ZqSprite* m_sprite = nullptr;
    int m_image = 0;
    int m_x = 0, m_y = 0, m_w = 0, m_h = 0;
    ZqVector2 m_offset;
};
