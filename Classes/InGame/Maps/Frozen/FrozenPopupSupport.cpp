/*
 * Small helpers shared by the frozen map's pop-ups: script layer check, button sound, resetting
 * squares, and access to the map and its board. Those that need the script system, sound manager
 * or board test for null first.
 */
#include "InGame/Maps/Frozen/FrozenPopupSupport.h"

#include "InGame/Maps/Frozen/CFrozenBoard.h"
#include "InGame/Maps/Frozen/CFrozenMap.h"
#include "InGame/Popup/ChoiceNotice.h"
#include "Script/cScriptSystem.h"
#include "model/cSoundManager.h"

namespace frozenpopup {

namespace {
constexpr int kSoundButton = 7;
}

bool scriptLayerUp() { return g_pScriptSystem && g_pScriptSystem->IsScriptLayer(); }

void buttonSound() {
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(kSoundButton), false);
}

void squaresToNormal() { choicenotice::squaresToNormal(); }

CFrozenMap* map() { return CFrozenMap::getMapProcess(); }

void specialFunctionDone() {
    // Without a board the completion is dropped silently.
    if (CFrozenBoard* board = CFrozenMap::getMapBoard()) board->BOARD_FROZEN_SPECIAL_FUNCTION_DONE(0, nullptr);
}

}  // namespace frozenpopup
