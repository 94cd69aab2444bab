/*
 * Computes a furniture slot's control name, drawing order and remaining buff time.
 */
#include "Scene/Family/Home/cFamilyFurniture.h"

#include <algorithm>
#include <cstdio>

std::string cFamilyFurniture::placeholderName(int slot) {
    char name[32];
    std::snprintf(name, sizeof name, "<layer>furniture_%02d", slot);
    return name;
}

int cFamilyFurniture::slotZOrder(float roomHeight, float y, int zOrderOffset) {
    // Truncates, then floors at 0: height 640, y 200.5 and offset 10 give 449.
    return std::max(0, static_cast<int>(roomHeight - y + static_cast<float>(zOrderOffset)));
}

int64_t cFamilyFurniture::buffSecondsLeft(int64_t now) const {
    if (m_buffEndTime == 0) return 0;
    return std::max<int64_t>(0, m_buffEndTime - now);
}
