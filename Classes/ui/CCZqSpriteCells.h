#pragma once
// Where a sprite's scene or multi-scene draws one of its cells (sheets) at a time: a node that
// rides on an animated part of a drawing follows that cell.
#include "engine/Types.h"

class CCZqSprite;

namespace zqcells {

// The rect (node space; with native, the sprite's native scale and offset applied) of every draw
// of cell in scene or multi-scene n (drawing type 2 or 3) at time seconds, by the sprite's loop
// flag. False, with out zeroed, when the sprite has no file or the cell is not drawn then.
bool getCellBoundingRect(const CCZqSprite* sprite, int type, int n, int cell, float time, bool native,
                         engine::Rect* out);

}  // namespace zqcells
