/*
 * Builds the popup and logs every AutoSelect request in order; only a clear-all request touches
 * the per-type counts, which otherwise come from setSelectTypeCardCount().
 */
#include "Scene/Card/cCharacterCardSellPopup.h"

cCharacterCardSellPopup* cCharacterCardSellPopup::node() {
    auto* popup = new cCharacterCardSellPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

void cCharacterCardSellPopup::AutoSelect(int type, int allSelectType) {
    m_requests.emplace_back(type, allSelectType);
    // Clearing zeroes the counts of all types, whatever type was passed in.
    if (allSelectType == AutoSelect_None)
        for (int& count : m_counts) count = 0;
}

int cCharacterCardSellPopup::getSelectTypeCardCount(int type) const {
    return type >= 0 && type < kTypeCount ? m_counts[type] : 0;
}

void cCharacterCardSellPopup::setSelectTypeCardCount(int type, int count) {
    if (type >= 0 && type < kTypeCount) m_counts[type] = count;
}
