/*
 * Fills each result row through the base class and then passes it to playNormalFinishBankruptcy,
 * and gives a normal finish its own monopoly icon.
 */
#include "engine/ActionInstant.h"
#include "screens/InGame/MapProcess/MapFactory.h"
#include "CClawCraneMapResult.h"

#include <new>


CClawCraneMapResult* CClawCraneMapResult::node() { return mapfactory::initialised(new (std::nothrow) CClawCraneMapResult()); }

CClawCraneMapResult::~CClawCraneMapResult() = default;

void CClawCraneMapResult::setResultCharInfo(CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row, int rank,
                                            bool highlight) {
    cResult::setResultCharInfo(layer, row, rank, highlight);
    playNormalFinishBankruptcy(layer, row);
}

std::string CClawCraneMapResult::getMonopolyMultiSceneName(EFinishType finish) {
    // The other finish types keep the base class's icon names.
    if (finish == FinishType_Normal) return "bonus_icon7";
    return cResult::getMonopolyMultiSceneName(finish);
}
