/*
 * Creates the level-up popup in two stages: node() only allocates it, and InitLevelUp loads the
 * layout and routes its buttons to OnCommand. The levels come separately through SetLevelUpInfo,
 * which only stores them.
 */
#include "InGame/Result/cLevelUp.h"

#include <new>

#include "InGame/Result/cResultPopups.h"

cLevelUp* cLevelUp::node() {
    auto* popup = new (std::nothrow) cLevelUp();
    if (!popup) return nullptr;
    popup->autorelease();
    return popup;
}

bool cLevelUp::InitLevelUp(int) {
    // When the layout fails to load, no button target is set and false tells the caller.
    if (!initWithMultiSceneOfFile(resultpopups::kFile, "popGameReward", false, kPopupOpenActionType_Default))
        return false;
    setCommandTarget(this, &cLevelUp::OnCommand);
    preventTouchOutside(true);
    return true;
}

void cLevelUp::SetLevelUpInfo(int newLevel, int oldLevel) {
    setCurLevel(newLevel);
    setOldLevel(oldLevel);
}

void cLevelUp::OnCommand(engine::Node*, void* name) {
    if (resultpopups::isName(name, "<btn>ok") || resultpopups::isName(name, "<btn>popClose")) closePopup(nullptr);
}
