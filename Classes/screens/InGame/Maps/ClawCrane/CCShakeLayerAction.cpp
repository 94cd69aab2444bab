/*
 * Builds a finite shake from eased moves: first to the origin, then the same four random offsets
 * repeated in every round, then back to the origin, so the target ends at rest there. With times 3
 * the sequence holds 1 + 12 + 1 = 14 moves.
 */
#include "engine/ActionInstant.h"
#include "CCShakeLayerAction.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/ActionEase.h"

namespace {
// Flips b when it points to the same side as a (a zero stays).
long alternate(long a, long b) { return (a > 0 && b > 0) || (a < 0 && b < 0) ? -b : b; }
}  // namespace

engine::Sequence* CCShakeLayerAction::action(const engine::Vec2& origin, int amplitude, int times) {
    if (times <= 0) return nullptr;
    // With a of 1 the divisor a & ~1 for dy would be 0; from 2 up both divisors are positive.
    const long a = std::max(amplitude, 2);
    long dx[4], dy[4];
    for (int k = 0; k < 4; ++k) {
        dx[k] = lrand48() % (2 * a) - a;
        dy[k] = lrand48() % (a & ~1L) - a / 2;
        // Compares with the offset already flipped in the last pass, so the sides alternate along
        // the whole chain.
        if (k >= 1) {
            dx[k] = alternate(dx[k - 1], dx[k]);
            dy[k] = alternate(dy[k - 1], dy[k]);
        }
    }
    static const float kSeconds[4] = {0.03f, 0.04f, 0.05f, 0.06f};
    std::vector<engine::FiniteTimeAction*> moves;
    moves.push_back(engine::EaseExponentialOut::create(engine::MoveTo::create(0.01f, origin)));
    for (int t = 0; t < times; ++t)
        for (int k = 0; k < 4; ++k)
            moves.push_back(engine::EaseExponentialOut::create(engine::MoveTo::create(
                kSeconds[k], origin + engine::Vec2(static_cast<float>(dx[k]), static_cast<float>(dy[k])))));
    moves.push_back(engine::EaseExponentialOut::create(engine::MoveTo::create(0.01f, origin)));
    return engine::Sequence::create(moves);
}
