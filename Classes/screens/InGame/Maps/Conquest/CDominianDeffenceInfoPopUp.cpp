/*
 * Shows the "buff_message" scene through the shared builder with both flags off, so build changes
 * neither its touch handling nor pivot.
 */
#include "CDominianDeffenceInfoPopUp.h"

#include "DominianPopupBuild.h"

CDominianDeffenceInfoPopUp* CDominianDeffenceInfoPopUp::node() { return finishNode(new CDominianDeffenceInfoPopUp); }

CDominianDeffenceInfoPopUp::~CDominianDeffenceInfoPopUp() = default;

bool CDominianDeffenceInfoPopUp::initDominianDeffenceInfoPopUp() { return dominianpopup::build(this, kKind, "spr/GameEffectBuff.zqspr", "buff_message", false, false); }
