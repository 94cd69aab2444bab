/*
 * Opens the main deck popup and, over a room or league scene, flags a room move that the close
 * button takes back. node() gives an object without a layout, so initPopup must succeed before the
 * popup is used.
 */
#include "Scene/Deck/MainDeckSelectPopup.h"

#include <algorithm>
#include <cstring>

#include "Scene/cSceneManager.h"
#include "Util/Account/cGlobal.h"
#include "Util/cSoundManager.h"

namespace {
constexpr int kButtonSound = 7;

// The scenes a room belongs to: leaving them for the deck screen is a room move.
bool inRoomScene() {
    const SCENE id = cSceneManager::sharedClass()->getCurSceneID();
    return id == SCENE_ROOM || id == SCENE_CHAMPION_LEAGUE || id == SCENE_JACKPOT_LEAGUE;
}

bool isCommand(void* command, const char* name) {
    return command && std::strcmp(static_cast<const char*>(command), name) == 0;
}
}  // namespace

MainDeckSelectPopup* MainDeckSelectPopup::node() {
    auto* popup = new MainDeckSelectPopup;
    popup->autorelease();
    return popup;
}

bool MainDeckSelectPopup::initPopup(int deckType, ePopupOpenActionType openAction) {
    if (!initWithMultiSceneOfFile("spr/lobby_dual_control.zqspr", "back_list_pop", true, openAction)) return false;
    adjustUINodeToPivot(true);
    setCommandTarget(this, &MainDeckSelectPopup::OnCommand);
    m_deckType = deckType;
    m_startScrollPos = 0.0f;
    // Reached after the layout has loaded, so a failed open leaves the global flag untouched.
    if (inRoomScene()) cGlobal::sharedClass()->setIsRoomMove(true);
    return true;
}

// Clamps to the 0 to 1 range: 1.4 becomes 1.0. Call it after initPopup, which resets the position
// to 0.
void MainDeckSelectPopup::setStartListScrollPos(float pos) { m_startScrollPos = std::clamp(pos, 0.0f, 1.0f); }

void MainDeckSelectPopup::OnCommand(engine::Node*, void* command) {
    // A locked slot returns before the click sound.
    if (isCommand(command, "<btn>slot_lock")) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (isCommand(command, "<btn>close")) {
        if (inRoomScene()) cGlobal::sharedClass()->setIsRoomMove(false);
        closePopup(nullptr);
    }
}
