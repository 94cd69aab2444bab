/*
 * Creates the furniture popup and keeps its layout row, mode and chosen furniture. The choice
 * stays 0 until one of the two update methods copies it from the client state.
 */
#include "Scene/Family/cFurnitureInfoPopup.h"

#include "Util/Account/cGlobal.h"

cFurnitureInfoPopup* cFurnitureInfoPopup::create() {
    auto* popup = new cFurnitureInfoPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cFurnitureInfoPopup::initFurnitureInfo(const _stFamilyFurnitureLayout* layout, int mode) {
    if (!layout) return false;
    // The pointer is stored, not the row, so the row must outlive the popup.
    m_layout = layout;
    m_mode = mode;
    return true;
}

void cFurnitureInfoPopup::updateSelectedChangeList() { m_selected = cGlobal::sharedClass()->getSelectItemInfoUID(); }

void cFurnitureInfoPopup::updateFurnitureInfoByChangeList() { m_selected = cGlobal::sharedClass()->getSelectItemInfoUID(); }
