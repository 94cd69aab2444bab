/*
 * Adapts the shared result screen to the planet map: cResult fills each row before the bankruptcy
 * mark is applied on top, and finish types other than the normal one keep the base icon.
 */
#include "CPlanetResult.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <new>

CPlanetResult* CPlanetResult::node() { return mapfactory::initialised(new (std::nothrow) CPlanetResult()); }

CPlanetResult::~CPlanetResult() = default;

void CPlanetResult::setResultCharInfo(CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row, int rank, bool highlight) {
    cResult::setResultCharInfo(layer, row, rank, highlight);
    playNormalFinishBankruptcy(layer, row);
}

std::string CPlanetResult::getMonopolyMultiSceneName(EFinishType finish) {
    if (finish == FinishType_Normal) return "bonus_icon_finish_0";
    return cResult::getMonopolyMultiSceneName(finish);
}
