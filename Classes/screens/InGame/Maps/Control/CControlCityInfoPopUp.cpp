/*
 * Chooses the city page by square type: a control centre loads the scene poptemp, other types
 * succeed without loading one, and a missing control board fails.
 */
#include "CControlCityInfoPopUp.h"

#include "ControlRecords.h"
#include "cControlMap.h"

CControlCityInfoPopUp* CControlCityInfoPopUp::node() { return finishNode(new CControlCityInfoPopUp); }

CControlCityInfoPopUp::~CControlCityInfoPopUp() = default;

bool CControlCityInfoPopUp::OnInitSpecialRegionInfo(int squareType) {
    if (!cControlMap::getControlBoard()) return false;
    if (squareType != control::kPosTypeControlCenter) return true;
    return initWithMultiSceneOfFileForIngame(kFile, "poptemp", false, kPopupOpenActionType_None);
}
