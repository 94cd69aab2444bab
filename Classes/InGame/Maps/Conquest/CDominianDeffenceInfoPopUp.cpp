/*
 * Makes the buff message pop-up in two steps: node() creates the object, then the init call builds
 * its content through dominianpopup::build.
 */
#include "InGame/Maps/Conquest/CDominianDeffenceInfoPopUp.h"

#include "InGame/Maps/Conquest/DominianPopupBuild.h"

CDominianDeffenceInfoPopUp* CDominianDeffenceInfoPopUp::node() { return finishNode(new CDominianDeffenceInfoPopUp); }

CDominianDeffenceInfoPopUp::~CDominianDeffenceInfoPopUp() = default;

bool CDominianDeffenceInfoPopUp::initDominianDeffenceInfoPopUp() { return dominianpopup::build(this, kKind, "spr/GameEffectBuff.zqspr", "buff_message", false, false); }
