/*
 * Adds the frozen map's touches to the base result screen, which still does the main work.
 */
#include "CFrozenResult.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <new>

CFrozenResult* CFrozenResult::node() { return mapfactory::initialised(new (std::nothrow) CFrozenResult()); }

CFrozenResult::~CFrozenResult() = default;

void CFrozenResult::setResultCharInfo(CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row, int rank, bool highlight) {
    cResult::setResultCharInfo(layer, row, rank, highlight);
    playNormalFinishBankruptcy(layer, row);
}

std::string CFrozenResult::getMonopolyMultiSceneName(EFinishType finish) {
    const GAMEOVERRESULT* result = getResult();
    // Goes by the stored result, not the finish argument; with no result, or another finish type,
    // the base class chooses the name.
    if (result && result->FinishType == FinishType_Normal) return "bonus_icon7";
    return cResult::getMonopolyMultiSceneName(finish);
}
