/*
 * Creates an autoreleased node carrying one warning value; if init() fails, the node is deleted
 * and null returned.
 */
#include "InGame/Popup/CSlimeWarningPopup.h"

CSlimeWarningPopup* CSlimeWarningPopup::node() {
    auto* popup = new CSlimeWarningPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool CSlimeWarningPopup::initSlimeWarningPopup(int warning) {
    m_warning = warning;
    return true;
}
