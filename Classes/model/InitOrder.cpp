/*
 * Numbers callers from 1 upwards; the atomic increment keeps concurrent callers from sharing a
 * number.
 */
#include "InitOrder.h"

#include <atomic>

namespace InitOrder {
int next() {
    static std::atomic<int> counter{0};
    return ++counter;
}
}  // namespace InitOrder
