#include "engine/ActionInstant.h"
#include "InGame/Maps/ClawCrane/CClawCraneMapResult.h"

#include <new>

#include "InGame/CCZqSpriteACT.h"
#include "RenderBridge/CCZqUILayerEx.h"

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
    const int64_t uid = row.userUID;
    if (uid == 0 || !layer) return;
    engine::Node* monopoly = layer->getControlAsCCNode("<_layer>monopoly");
    const GAMEOVERRESULT* result = getResult();
    if (!monopoly || !result || result->FinishType != FinishType_Normal) return;
    CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, "Effect_Monopoly_bankruptcy");
    if (!effect) return;
    effect->aniSetPlayLoop(false);
    effect->playAnimation();
    monopoly->addChild(effect);
}

std::string CClawCraneMapResult::getMonopolyMultiSceneName(EFinishType finish) {
    if (finish == FinishType_Normal) return "bonus_icon7";
    return cResult::getMonopolyMultiSceneName(finish);
}
