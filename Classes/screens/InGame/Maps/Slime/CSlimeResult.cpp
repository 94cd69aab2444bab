/*
 * Lets the base fill each result row, then plays the normal-finish bankruptcy on it, and gives a
 * normal finish its own icon scene while other finishes keep the base's.
 */
#include "CSlimeResult.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <new>

CSlimeResult* CSlimeResult::node() { return mapfactory::initialised(new (std::nothrow) CSlimeResult()); }

CSlimeResult::~CSlimeResult() = default;

void CSlimeResult::setResultCharInfo(CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row, int rank, bool highlight) {
    cResult::setResultCharInfo(layer, row, rank, highlight);
    playNormalFinishBankruptcy(layer, row);
}

std::string CSlimeResult::getMonopolyMultiSceneName(EFinishType finish) {
    if (finish == FinishType_Normal) return "bonus_icon7";
    return cResult::getMonopolyMultiSceneName(finish);
}
