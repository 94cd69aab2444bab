/*
 * Loads a separate page when the city information popup is opened on a cannon centre, accepts
 * other square types without loading anything, and fails on a foreign board.
 */
#include "CWaterCannonCityInfoPopUp.h"

#include "CWaterCannonBoard.h"
#include "model/Data/PosType.h"

CWaterCannonCityInfoPopUp* CWaterCannonCityInfoPopUp::node() { return finishNode(new CWaterCannonCityInfoPopUp()); }
CWaterCannonCityInfoPopUp::~CWaterCannonCityInfoPopUp() = default;

bool CWaterCannonCityInfoPopUp::OnInitSpecialRegionInfo(int posType) {
    if (!dynamic_cast<CWaterCannonBoard*>(g_pObjBoard)) return false;
    if (posType != PosType_CannonCenter) return true;
    return initWithMultiSceneOfFileForIngame(kFile, "poptemp", false, kPopupOpenActionType_None);
}
