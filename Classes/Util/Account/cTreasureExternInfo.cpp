/*
 * Keeps the shared treasure state and answers whether a card is held.
 */
#include "Util/Account/cTreasureExternInfo.h"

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

bool cTreasureExternInfo::isTreasureCard(int64_t uid) const {
    // Empty slots hold 0, so without this test a uid of 0 would match one.
    if (uid <= 0) return false;
    for (int64_t c : m_cards)
        if (c == uid) return true;
    return false;
}
