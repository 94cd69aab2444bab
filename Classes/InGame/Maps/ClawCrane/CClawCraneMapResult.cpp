/*
 * Builds the claw crane map's result screen on cResult, returned autoreleased, or null when
 * allocation or init fails. Two overrides adjust the base: one adds a bankruptcy step to each
 * character row, the other swaps a bonus icon.
 */
#include "engine/ActionInstant.h"
#include "InGame/Maps/ClawCrane/CClawCraneMapResult.h"

#include <new>


CClawCraneMapResult* CClawCraneMapResult::node() {
    auto* result = new (std::nothrow) CClawCraneMapResult();
    if (!result) return nullptr;
    if (!result->init()) {
        result->release();
        return nullptr;
    }
    result->autorelease();
    return result;
}

CClawCraneMapResult::~CClawCraneMapResult() = default;

void CClawCraneMapResult::setResultCharInfo(CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row, int rank,
                                            bool highlight) {
    cResult::setResultCharInfo(layer, row, rank, highlight);
    playNormalFinishBankruptcy(layer, row);
}

std::string CClawCraneMapResult::getMonopolyMultiSceneName(EFinishType finish) {
    // A normal finish takes its own icon scene; other finish types keep the base's choice.
    if (finish == FinishType_Normal) return "bonus_icon7";
    return cResult::getMonopolyMultiSceneName(finish);
}
