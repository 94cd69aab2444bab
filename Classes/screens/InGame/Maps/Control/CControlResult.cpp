/*
 * Adds the control map's touches to the base result screen when the match finished normally. Other
 * finishes, and a missing result, keep the base behaviour for both the rows and the icon name.
 */
#include "CControlResult.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <new>

#include "ui/CCZqSpriteACT.h"
#include "ui/CCZqUILayerEx.h"

CControlResult* CControlResult::node() { return mapfactory::initialised(new (std::nothrow) CControlResult()); }

CControlResult::~CControlResult() = default;

namespace {
bool normalFinish(const GAMEOVERRESULT* result) { return result && result->FinishType == FinishType_Normal; }
}  // namespace

void CControlResult::setResultCharInfo(CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row, int rank, bool highlight) {
    // The base class fills the row first; the effect is an addition on top.
    cResult::setResultCharInfo(layer, row, rank, highlight);
    const int64_t uid = row.userUID;
    engine::Node* monopoly = uid != 0 && layer ? layer->getControlAsCCNode("<_layer>monopoly") : nullptr;
    // A row with user id 0, without a layer or without the monopoly node gets no effect.
    if (!monopoly || !normalFinish(getResult())) return;
    if (CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, "Effect_Monopoly_bankruptcy")) {
        effect->playAnimation();
        monopoly->addChild(effect);
    }
}

std::string CControlResult::getMonopolyMultiSceneName(EFinishType finish) {
    if (normalFinish(getResult())) return "bonus_icon7";
    return cResult::getMonopolyMultiSceneName(finish);
}
