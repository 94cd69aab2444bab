/*
 * start runs the first step itself and leaves the rest to a repeating tick, which takes one step
 * per call and, once the queue is empty, unschedules itself and drops the reference that new gave.
 */
#include "cPacedRequests.h"

#include <utility>

#include "engine/Director.h"
#include "engine/Scheduler.h"

cPacedRequests* cPacedRequests::start(std::deque<Step> steps, float pause) {
    if (steps.empty()) return nullptr;
    auto* paced = new cPacedRequests();  // its own reference, given up after the last step
    paced->m_steps = std::move(steps);
    paced->runNext();
    if (paced->m_steps.empty()) {
        paced->release();
        return nullptr;
    }
    engine::Director::getInstance()->getScheduler()->schedule(engine::Callback<float>(paced, &cPacedRequests::tick),
                                                              pause, false);
    return paced;
}

void cPacedRequests::runNext() {
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    if (step) step();
}

void cPacedRequests::tick(float) {
    if (!m_steps.empty()) runNext();
    if (!m_steps.empty()) return;
    // Unscheduling has to come before release, which may destroy this object.
    engine::Director::getInstance()->getScheduler()->unschedule(engine::Callback<float>(this, &cPacedRequests::tick));
    release();
}
