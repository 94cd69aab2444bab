/*
 * Builds the frozen map's result screen on cResult, adding a bankruptcy step after each character
 * row is filled and a separate icon for a normal finish.
 */
#include "InGame/Maps/Frozen/CFrozenResult.h"

#include <new>

CFrozenResult* CFrozenResult::node() {
    auto* result = new (std::nothrow) CFrozenResult();
    if (!result) return nullptr;
    if (!result->init()) {
        result->release();
        return nullptr;
    }
    result->autorelease();
    return result;
}

CFrozenResult::~CFrozenResult() = default;

void CFrozenResult::setResultCharInfo(CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row, int rank, bool highlight) {
    cResult::setResultCharInfo(layer, row, rank, highlight);
    playNormalFinishBankruptcy(layer, row);
}

std::string CFrozenResult::getMonopolyMultiSceneName(EFinishType finish) {
    const GAMEOVERRESULT* result = getResult();
    // The stored result decides the icon here; the argument is used only for the base's choice,
    // which also applies while no result is set.
    if (result && result->FinishType == FinishType_Normal) return "bonus_icon7";
    return cResult::getMonopolyMultiSceneName(finish);
}
