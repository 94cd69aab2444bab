/*
 * Loads the special square's own page into the city popup, refusing when the current board is not
 * the planet's and accepting other square types without loading anything.
 */
#include "CPlanetCityInfoPopUp.h"

#include "CPlanetBoard.h"
#include "model/Data/PosType.h"

CPlanetCityInfoPopUp* CPlanetCityInfoPopUp::node() { return finishNode(new CPlanetCityInfoPopUp()); }
CPlanetCityInfoPopUp::~CPlanetCityInfoPopUp() = default;

bool CPlanetCityInfoPopUp::OnInitSpecialRegionInfo(int posType) {
    if (!dynamic_cast<CPlanetBoard*>(g_pObjBoard)) return false;
    if (posType != PosType_Special) return true;
    return initWithMultiSceneOfFileForIngame(kFile, "poptemp", false, kPopupOpenActionType_None);
}
