/*
 * Shows the notice for choosing a travel square and handles its buttons. A press closes the popup,
 * and cancel first sends the travel choice through the map process.
 */
#include "TaxiMapTaxiTransferPopup.h"

#include <cstring>

#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "screens/Script/CScriptMgr.h"
#include "model/cSoundManager.h"

TaxiMapTaxiTransferPopup* TaxiMapTaxiTransferPopup::node() {
    return finishNode(new TaxiMapTaxiTransferPopup);
}

bool TaxiMapTaxiTransferPopup::initPopup() {
    m_PopupKind = kKind;
    // Pivot and command target are set only once the scene has been built; a failed build returns
    // before them.
    if (!initWithMultiSceneOfFileForIngame(kFile, "tx_pop_build", false, kPopupOpenActionType_None)) return false;
    adjustUINodeToPivot(true);
    setCommandTarget(this, &TaxiMapTaxiTransferPopup::onCommand);
    return true;
}

void TaxiMapTaxiTransferPopup::onCommand(engine::Node*, void* name) {
    if (!name) return;
    cSoundManager::sharedClass()->PlaySE(9, false);
    CInGameData* data = CInGameData::instanceIfAny();
    CInGameSceneLink* link = data ? data->getSceneGame() : nullptr;
    cMapBase* map = link ? link->getMapProcess() : nullptr;
    // While a script runs, or without a map process, a press just plays the sound and the popup
    // stays open.
    if (CScriptMgr::sharedClass()->GetUseInGameScript() || !map) return;
    if (!std::strcmp(static_cast<const char*>(name), "<btn>cancel")) map->NET_SPACE_TRAVEL(0, nullptr, 0, false);
    closeUiPopUp();
}
