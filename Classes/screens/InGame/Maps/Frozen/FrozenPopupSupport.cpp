/*
 * Small helpers that let the frozen popups reach the script system, sound, squares, map process
 * and board without handling a missing one themselves.
 */
#include "FrozenPopupSupport.h"

#include "CFrozenBoard.h"
#include "CFrozenMap.h"
#include "screens/InGame/Popup/ChoiceNotice.h"
#include "screens/Script/cScriptSystem.h"
#include "model/cSoundManager.h"

namespace frozenpopup {

namespace {
constexpr int kSoundButton = 7;
}

// No script system counts as no layer, so the popups then accept commands.
bool scriptLayerUp() { return g_pScriptSystem && g_pScriptSystem->IsScriptLayer(); }

void buttonSound() {
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(kSoundButton), false);
}

void squaresToNormal() { choicenotice::squaresToNormal(); }

CFrozenMap* map() { return CFrozenMap::getMapProcess(); }

void specialFunctionDone() {
    if (CFrozenBoard* board = CFrozenMap::getMapBoard()) board->BOARD_FROZEN_SPECIAL_FUNCTION_DONE(0, nullptr);
}

}  // namespace frozenpopup
