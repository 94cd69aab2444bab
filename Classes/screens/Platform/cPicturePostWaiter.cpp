/*
 * Holds one pending step between a post and its answer.
 */
#include "cPicturePostWaiter.h"

#include <utility>

namespace {
std::function<void()>& pending() {
    static std::function<void()> step;
    return step;
}
}  // namespace

void cPicturePostWaiter::wait(std::function<void()> onPosted) { pending() = std::move(onPosted); }

void cPicturePostWaiter::finish(bool posted) {
    // Taken out before it runs, so a step that calls wait again keeps its new entry.
    std::function<void()> step = std::move(pending());
    pending() = nullptr;
    if (posted && step) step();
}
