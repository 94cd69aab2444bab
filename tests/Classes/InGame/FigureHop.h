#pragma once
// A player figure's hop from one spot to another, read from its drawn position frame by frame: the time
// the hop takes and how high it rises.
#include <cmath>
#include <functional>
#include <vector>

#include "engine/Node.h"
#include "engine/Types.h"

namespace figurehop {

struct Hop {
    float seconds = 0;
    float height = 0;
    int frames = 0;  // the frames in the hop's middle that the readings come from
    float elapsed = 0;  // the seconds the reading stepped the clock
};

// Steps the clock in frames of the given length (step advances it by its argument), for at most
// limit seconds, and reads the hop from a to b. A hop's level progress f = (x - a.x) / (b.x -
// a.x) runs evenly over its time, and it rises height * 4f(1 - f) above the line from a to b;
// the frames with f within 0.2..0.8 give both. Frames count once the figure has come within 8
// units of a, and the reading ends when f has passed 0.8. frames stays 0 when a and b lie less
// than 2 units apart in x or the figure never makes the hop.
inline Hop hopBetween(const engine::Node* figure, engine::Vec2 a, engine::Vec2 b,
                      const std::function<void(float)>& step, float frame = 1.0f / 400, float limit = 3.0f) {
    Hop hop;
    if (std::fabs(b.x - a.x) < 2) return hop;
    bool near = figure->getPosition().distance(a) < 8;
    std::vector<float> times, progress, heights;
    for (float t = frame; t <= limit; t += frame) {
        step(frame);
        hop.elapsed = t;
        const engine::Vec2 at = figure->getPosition();
        if (!near) {
            near = at.distance(a) < 8;
            continue;
        }
        const float f = (at.x - a.x) / (b.x - a.x);
        if (f > 0.8f) break;
        if (f < 0.2f) continue;
        times.push_back(t);
        progress.push_back(f);
        heights.push_back((at.y - a.y - (b.y - a.y) * f) / (4 * f * (1 - f)));
    }
    const size_t n = times.size();
    if (n < 2) return hop;
    // The least-squares slope of f over time is one over the hop's time.
    double st = 0, sf = 0, stt = 0, stf = 0, sh = 0;
    for (size_t i = 0; i < n; ++i) {
        st += times[i];
        sf += progress[i];
        stt += static_cast<double>(times[i]) * times[i];
        stf += static_cast<double>(times[i]) * progress[i];
        sh += heights[i];
    }
    const double slope = (n * stf - st * sf) / (n * stt - st * st);
    if (slope <= 0) return hop;
    hop.seconds = static_cast<float>(1 / slope);
    hop.height = static_cast<float>(sh / n);
    hop.frames = static_cast<int>(n);
    return hop;
}

}  // namespace figurehop
