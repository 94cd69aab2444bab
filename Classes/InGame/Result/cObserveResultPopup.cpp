/*
 * Builds an autoreleased node that keeps its own copy of the match records.
 */
#include "InGame/Result/cObserveResultPopup.h"

#include <new>

cObserveResultPopup* cObserveResultPopup::node() {
    auto* popup = new (std::nothrow) cObserveResultPopup();
    if (!popup) return nullptr;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

void cObserveResultPopup::SetObserveResultInfo(const SceneGameOverRecord* records, int count) {
    m_records.clear();
    // A null array or a count of zero or less leaves the list empty.
    for (int i = 0; records && i < count; ++i) m_records.push_back(records[i]);
}
