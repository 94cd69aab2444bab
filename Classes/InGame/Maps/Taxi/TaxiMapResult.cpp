/*
 * Adapts the result screen and the square-info popup to the taxi map. The result rows and finish
 * icons start from the base class and differ only for certain finish types. The popup builds
 * content for the taxi stand alone.
 */
#include "InGame/Maps/Taxi/TaxiMapResult.h"

#include <new>

#include "InGame/CCZqSpriteACT.h"
#include "InGame/Maps/Taxi/TaxiMapBlock.h"
#include "RenderBridge/CCZqUILayerEx.h"

TaxiMapResult* TaxiMapResult::node() {
    auto* result = new (std::nothrow) TaxiMapResult();
    if (!result) return nullptr;
    if (!result->init()) {
        result->release();
        return nullptr;
    }
    result->autorelease();
    return result;
}

void TaxiMapResult::setResultCharInfo(CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row, int rank, bool highlight) {
    // The base fills the row first; the effect below is added on top of what it set up.
    cResult::setResultCharInfo(layer, row, rank, highlight);
    const int64_t uid = row.userUID;
    const GAMEOVERRESULT* result = getResult();
    // A row with user id 0 or without a layer leaves this null, so it gets no effect.
    engine::Node* monopoly = layer && uid != 0 ? layer->getControlAsCCNode("<_layer>monopoly") : nullptr;
    // The effect belongs to a normal finish only; with any other finish type the row stays as the
    // base filled it.
    if (!monopoly || !result || result->FinishType != FinishType_Normal) return;
    if (CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, "Effect_Monopoly_bankruptcy")) {
        effect->playAnimation();
        monopoly->addChild(effect);
    }
}

std::string TaxiMapResult::getMonopolyMultiSceneName(EFinishType finish) {
    if (finish == FinishType_Normal) return "bonus_icon7";
    // Finish types other than these two keep the base class's icon.
    if (finish == FinishType_PassStartCnt) return "bonus_icon_finish_25";
    return cResult::getMonopolyMultiSceneName(finish);
}

TaxiMapCityInfoPopUp* TaxiMapCityInfoPopUp::node() {
    auto* popup = new (std::nothrow) TaxiMapCityInfoPopUp();
    if (!popup) return nullptr;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool TaxiMapCityInfoPopUp::OnInitSpecialRegionInfo(int squareType) {
    // Other square types report success without building anything, so the caller does not take
    // them for a failure.
    if (squareType != TaxiMapBlock::kTypeTaxiStand) return true;
    return initWithMultiSceneOfFileForIngame(kFile, "poptemp", false, kPopupOpenActionType_None);
}
