/*
 * Shows the "conquer_Attack" notice; taps pass through it, because the camp is picked on the board
 * beneath, and its UI is pivot-adjusted.
 */
#include "CDominianTempBaseAttackChoosePopUp.h"

#include "DominianPopupBuild.h"

CDominianTempBaseAttackChoosePopUp* CDominianTempBaseAttackChoosePopUp::node() { return finishNode(new CDominianTempBaseAttackChoosePopUp); }

CDominianTempBaseAttackChoosePopUp::~CDominianTempBaseAttackChoosePopUp() = default;

bool CDominianTempBaseAttackChoosePopUp::initDominianTempBaseAttackChoosePopUp() { return dominianpopup::build(this, kKind, dominianpopup::kNoticeFile, "conquer_Attack", true, true); }
