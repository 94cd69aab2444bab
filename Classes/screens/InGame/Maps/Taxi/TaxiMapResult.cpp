/*
 * Adapts the result screen and the city information to the taxi map by overriding a few base
 * hooks; cases the map doesn't treat specially go to the base or are left without a layout.
 */
#include "TaxiMapResult.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <new>

#include "ui/CCZqSpriteACT.h"
#include "TaxiMapBlock.h"
#include "ui/CCZqUILayerEx.h"

TaxiMapResult* TaxiMapResult::node() { return mapfactory::initialised(new (std::nothrow) TaxiMapResult()); }

void TaxiMapResult::setResultCharInfo(CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row, int rank, bool highlight) {
    cResult::setResultCharInfo(layer, row, rank, highlight);
    const int64_t uid = row.userUID;
    const GAMEOVERRESULT* result = getResult();
    // A row with user id 0 gets no mark, nor does a layout without the monopoly layer.
    engine::Node* monopoly = layer && uid != 0 ? layer->getControlAsCCNode("<_layer>monopoly") : nullptr;
    if (!monopoly || !result || result->FinishType != FinishType_Normal) return;
    if (CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, "Effect_Monopoly_bankruptcy")) {
        // Started for each marked row as it is filled in, after the base has set the row up.
        effect->playAnimation();
        monopoly->addChild(effect);
    }
}

std::string TaxiMapResult::getMonopolyMultiSceneName(EFinishType finish) {
    if (finish == FinishType_Normal) return "bonus_icon7";
    if (finish == FinishType_PassStartCnt) return "bonus_icon_finish_25";
    return cResult::getMonopolyMultiSceneName(finish);
}

TaxiMapCityInfoPopUp* TaxiMapCityInfoPopUp::node() { return mapfactory::initialised(new (std::nothrow) TaxiMapCityInfoPopUp()); }

bool TaxiMapCityInfoPopUp::OnInitSpecialRegionInfo(int squareType) {
    // True here means nothing went wrong, not that a layout exists: other square types build none.
    if (squareType != TaxiMapBlock::kTypeTaxiStand) return true;
    return initWithMultiSceneOfFileForIngame(kFile, "poptemp", false, kPopupOpenActionType_None);
}
