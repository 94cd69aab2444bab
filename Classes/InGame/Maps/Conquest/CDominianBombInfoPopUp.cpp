/*
 * Makes the bomb message pop-up in two steps: node() creates the object, then the init call builds
 * its content through dominianpopup::build.
 */
#include "InGame/Maps/Conquest/CDominianBombInfoPopUp.h"

#include "InGame/Maps/Conquest/DominianPopupBuild.h"

CDominianBombInfoPopUp* CDominianBombInfoPopUp::node() { return finishNode(new CDominianBombInfoPopUp); }

CDominianBombInfoPopUp::~CDominianBombInfoPopUp() = default;

bool CDominianBombInfoPopUp::initDominianBombInfoPopUp() { return dominianpopup::build(this, kKind, "spr/Gamebomb.zqspr", "Bomb_message", false, false); }
