/*
 * Makes the popup and marks it as kind 79; initPopup always succeeds.
 */
#include "InGame/Maps/Taxi/TaxiMapTaxiTransferPopup.h"

TaxiMapTaxiTransferPopup* TaxiMapTaxiTransferPopup::node() {
    return finishNode(new TaxiMapTaxiTransferPopup);
}

bool TaxiMapTaxiTransferPopup::initPopup() {
    m_PopupKind = kKind;
    return true;
}
