#pragma once
// Requests that must reach the server one at a time, a fixed pause apart, without holding the
// main thread: the first goes at once, each later one on the scheduler after the pause. The
// object keeps itself alive until its last step has run.
#include <deque>
#include <functional>

#include "engine/Ref.h"

class cPacedRequests : public engine::Ref {
public:
    static constexpr float kDefaultPause = 0.1f;
    using Step = std::function<void()>;

    // Null for an empty list. Runs the first step before returning.
    static cPacedRequests* start(std::deque<Step> steps, float pause = kDefaultPause);

    void tick(float dt);

private:
    cPacedRequests() = default;
    void runNext();
    std::deque<Step> m_steps;
};
