#include "Scene/LuckyItem/cLuckyItemSellPopup.h"

cLuckyItemSellPopup* cLuckyItemSellPopup::node() {
    auto* popup = new cLuckyItemSellPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

void cLuckyItemSellPopup::AutoSelect(int type, int allSelectType) {
    m_requests.emplace_back(type, allSelectType);
    if (allSelectType == AutoSelect_None)
        for (int& count : m_counts) count = 0;
}

int cLuckyItemSellPopup::GetSelectItemCount(int type) const {
    return type >= 0 && type < kTypeCount ? m_counts[type] : 0;
}

void cLuckyItemSellPopup::setSelectItemCount(int type, int count) {
    if (type >= 0 && type < kTypeCount) m_counts[type] = count;
}
