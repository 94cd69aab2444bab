/*
 * Loads its message scene from a bomb sprite file of its own, not the shared notice file, and
 * handles no commands.
 */
#include "CDominianBombInfoPopUp.h"

#include "DominianPopupBuild.h"

CDominianBombInfoPopUp* CDominianBombInfoPopUp::node() { return finishNode(new CDominianBombInfoPopUp); }

CDominianBombInfoPopUp::~CDominianBombInfoPopUp() = default;

bool CDominianBombInfoPopUp::initDominianBombInfoPopUp() { return dominianpopup::build(this, kKind, "spr/Gamebomb.zqspr", "Bomb_message", false, false); }
