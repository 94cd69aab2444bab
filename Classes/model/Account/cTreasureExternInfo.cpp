/*
 * Keeps the single treasure-state object, created on first use, and tests a card id against the
 * items given to setTreasureDefItemInfo, not against the login info.
 */
#include "cTreasureExternInfo.h"

#include <cstring>

namespace {
cTreasureExternInfo* s_instance = nullptr;
}

cTreasureExternInfo* cTreasureExternInfo::sharedClass() {
    if (!s_instance) s_instance = new cTreasureExternInfo;
    return s_instance;
}

void cTreasureExternInfo::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

bool cTreasureExternInfo::purgeSharedClassNull() {
    const bool existed = s_instance != nullptr;
    purgeSharedClass();
    return existed;
}

bool cTreasureExternInfo::isTreasureCard(int64_t uid) const {
    // Without this test, 0 would match the unfilled slots of a zero-initialised m_defItems.
    if (uid <= 0) return false;
    int64_t cards[kCardCount];  // copied out of the packed record
    std::memcpy(cards, &m_defItems.defOwnedItemUID, sizeof cards);
    for (int64_t c : cards)
        if (c == uid) return true;
    return false;
}
