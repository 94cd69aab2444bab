#pragma once
// A jump of a running planet move, followed frame by frame: the time until the piece stands on
// the square and its top above the line between the square it left and that square.
#include <algorithm>
#include <cmath>

#include "screens/InGame/CObjectPlayer.h"
#include "engine/Types.h"

namespace planettest {

struct Hop {
    float seconds = 0;
    float height = 0;
};

// step runs one frame of frameSeconds. The frame that lands is left out of the top: it may already
// carry the start of the next jump.
template <class Step>
Hop hopOnto(const CObjectPlayer* piece, const engine::Vec2& from, const engine::Vec2& to, int square,
            float frameSeconds, Step step) {
    Hop hop;
    for (int n = 0; n < 300 && piece->getCurBlockNum() != square; ++n) {
        step();
        hop.seconds += frameSeconds;
        if (piece->getCurBlockNum() == square) break;
        const engine::Vec2 at = piece->getPosition();
        const float along = std::fabs(to.x - from.x) > 1e-3f ? (at.x - from.x) / (to.x - from.x) : 0.5f;
        hop.height = std::max(hop.height, at.y - (from.y + (to.y - from.y) * along));
    }
    return hop;
}

}  // namespace planettest
