/*
 * Replaces the usual city page with the frozen centre's own scene when the square is a frozen
 * centre and the current board is a frozen one.
 */
#include "CFrozenCityInfoPopUp.h"


#include "CFrozenBoard.h"
#include "model/Data/PosType.h"

CFrozenCityInfoPopUp* CFrozenCityInfoPopUp::node() { return finishNode(new CFrozenCityInfoPopUp()); }
CFrozenCityInfoPopUp::~CFrozenCityInfoPopUp() = default;

bool CFrozenCityInfoPopUp::OnInitSpecialRegionInfo(int posType) {
    if (!dynamic_cast<CFrozenBoard*>(g_pObjBoard)) return false;
    if (posType != PosType_FrozenCenter) return true;
    return initWithMultiSceneOfFileForIngame(kFile, "poptemp", false, kPopupOpenActionType_None);
}
