/*
 * Tracks what is selected for sale and which owned items are listed. AutoSelect records each
 * request, while the counts and resale money for a selection come in through setters.
 * CompleteResell and Reset both clear the selection and read the list again, but only
 * CompleteResell records the money earned.
 */
#include "Scene/LuckyItem/cLuckyItemSellPopup.h"

#include "Util/Account/cGlobal.h"
#include "Util/Account/cInventory.h"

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
    // Only the clear-all request changes the counts here; the resale money keeps its value.
    if (allSelectType == AutoSelect_None)
        for (int& count : m_counts) count = 0;
}

int cLuckyItemSellPopup::GetSelectItemCount(int type) const {
    return type >= 0 && type < kTypeCount ? m_counts[type] : 0;
}

void cLuckyItemSellPopup::setSelectItemCount(int type, int count) {
    // A type outside 0 to 7 is ignored, which keeps the write inside the array.
    if (type >= 0 && type < kTypeCount) m_counts[type] = count;
}

void cLuckyItemSellPopup::UpdateLuckyItemList() {
    m_listed.clear();
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!inventory) return;
    for (const auto& [uid, item] : inventory->getSkillItemList())
        if (item) m_listed.push_back(uid);
}

void cLuckyItemSellPopup::CompleteResell(int64_t money) {
    m_lastResell = money;
    m_resaleMoney = 0;
    for (int& count : m_counts) count = 0;
    UpdateLuckyItemList();
}

void cLuckyItemSellPopup::Reset() {
    m_resaleMoney = 0;
    for (int& count : m_counts) count = 0;
    UpdateLuckyItemList();
}
