/*
 * Loads "conquer_Attack2" from the shared notice file in its init method, which must succeed
 * before the popup is shown.
 */
#include "CDominianBaseBOMBChoosePopUp.h"

#include "DominianPopupBuild.h"

CDominianBaseBOMBChoosePopUp* CDominianBaseBOMBChoosePopUp::node() { return finishNode(new CDominianBaseBOMBChoosePopUp); }

CDominianBaseBOMBChoosePopUp::~CDominianBaseBOMBChoosePopUp() = default;

bool CDominianBaseBOMBChoosePopUp::initDominianBaseBOMBChoosePopUp() { return dominianpopup::build(this, kKind, dominianpopup::kNoticeFile, "conquer_Attack2", true, true); }
