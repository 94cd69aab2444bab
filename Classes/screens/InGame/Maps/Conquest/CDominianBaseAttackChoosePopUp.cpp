/*
 * Loads the "conquer_Attack" scene from the shared notice file; node() only creates the object,
 * and initDominianBaseAttackChoosePopUp() has to build it.
 */
#include "CDominianBaseAttackChoosePopUp.h"

#include "DominianPopupBuild.h"

CDominianBaseAttackChoosePopUp* CDominianBaseAttackChoosePopUp::node() { return finishNode(new CDominianBaseAttackChoosePopUp); }

CDominianBaseAttackChoosePopUp::~CDominianBaseAttackChoosePopUp() = default;

bool CDominianBaseAttackChoosePopUp::initDominianBaseAttackChoosePopUp() { return dominianpopup::build(this, kKind, dominianpopup::kNoticeFile, "conquer_Attack", true, true); }
