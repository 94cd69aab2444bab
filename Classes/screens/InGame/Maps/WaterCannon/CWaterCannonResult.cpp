/*
 * Fills a result row through cResult first and then adds the bankruptcy mark, and swaps the finish
 * icon's scene name on a normal finish.
 */
#include "CWaterCannonResult.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <new>

CWaterCannonResult* CWaterCannonResult::node() { return mapfactory::initialised(new (std::nothrow) CWaterCannonResult()); }

CWaterCannonResult::~CWaterCannonResult() = default;

void CWaterCannonResult::setResultCharInfo(CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row, int rank, bool highlight) {
    cResult::setResultCharInfo(layer, row, rank, highlight);
    playNormalFinishBankruptcy(layer, row);
}

std::string CWaterCannonResult::getMonopolyMultiSceneName(EFinishType finish) {
    const GAMEOVERRESULT* result = getResult();
    // The stored result decides, not the finish argument; without a result the base class picks
    // the name.
    if (result && result->FinishType == FinishType_Normal) return "bonus_icon7";
    return cResult::getMonopolyMultiSceneName(finish);
}
