/*
 * Builds the planet map's three choice popups from the shared notice file and turns their button
 * commands into replies to the map process. node() only creates a popup; its Init method loads the
 * scene and connects onCommand, so Init has to succeed before buttons reach the code here. The
 * special choice handles its own buttons, while the two square choices share answerSquareChoice
 * and differ in their cancel message. Replies go out only when answeringMap finds a match, its map
 * data, a player and a running planet map.
 */
#include "CPlanetPopups.h"

#include <string>

#include "screens/InGame/Framework/CInGameData.h"
#include "CPlanetMap.h"
#include "screens/InGame/Popup/ChoiceNotice.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqMenuItemSprite.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cPlayer.h"
#include "model/cSoundManager.h"

using namespace planet;

namespace {

// Passed to PlaySE as the sound id when the remote-build popup is answered.
constexpr int kSoundButton = 7;
constexpr uint8_t kDisabledGrey = 150;

// A missing script system counts as no tutorial, so the popups then answer normally.
bool scriptLayerUp() { return g_pScriptSystem && g_pScriptSystem->IsScriptLayer(); }

// P has to be the concrete popup class, because setCommandTarget is given that class's own
// onCommand.
template <class P>
bool build(P* popup, const char* scene) {
    if (!choicenotice::build(popup, kNoticeFile, scene, true)) return false;
    popup->setCommandTarget(popup, &P::onCommand);
    return true;
}

// Greys a button and stops it from being pressed; a scene without that control is left as it is.
void disable(CUIPopUp* popup, const char* name) {
    CCZqMenuItemSprite* button = popup->getControlAsCCZqMenuItemSprite(name);
    if (!button) return;
    button->setDisabledColor(engine::Color3B(kDisabledGrey, kDisabledGrey, kDisabledGrey));
    button->setEnabled(false);
}

// The controlled player of the turn with a slot 0-3, the match and the planet map process.
CPlanetMap* answeringMap(bool needSlot) {
    // A null result makes the callers return before they send or close anything, so the popup then
    // stays open.
    if (!choicenotice::matchScene() || !choicenotice::mapData()) return nullptr;
    cPlayer* player = cInGameHelper::sharedClass()->GetMyControlPlayerInfoByNowTurn();
    if (!player) return nullptr;
    if (needSlot) {
        // The server's player number is translated to a local slot first, since only the slot can
        // be checked against 0-3.
        const int slot = cInGameHelper::sharedClass()->GetPNum_ByServPN(player->GetPlayerNum());
        if (slot < 0 || slot > 3) return nullptr;
    }
    return CPlanetMap::getMapProcess();
}

// A square-choice popup's command: nothing during the tutorial's script; the cancel sends the
// cancel of its choice and returns every square to state 1; every command closes it. The remote
// build plays the button sound.
template <class P, class Cancel>
void answerSquareChoice(P* popup, void* command, bool remoteBuild, Cancel cancel) {
    // This test comes before the sound, so a tap during the tutorial is silent as well.
    if (!command || scriptLayerUp()) return;
    CPlanetMap* map = answeringMap(remoteBuild);
    if (!map) return;
    if (remoteBuild)
        if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(kSoundButton), false);
    if (choicenotice::is(command, "<btn>cancel")) {
        // The lambda carries the one difference between the two popups, the cancel message, and is
        // called before the squares lose their choice state.
        cancel(map);
        choicenotice::squaresToNormal();
    }
    popup->closeUiPopUp();
}

}  // namespace

// ---- the special choice ----

CPlanetFunctionChoicePopup* CPlanetFunctionChoicePopup::node() { return finishNode(new CPlanetFunctionChoicePopup()); }
CPlanetFunctionChoicePopup::~CPlanetFunctionChoicePopup() = default;

bool CPlanetFunctionChoicePopup::InitPlanetFunctionChoicePopup(bool buildable, bool diceDouble, int buildRange,
                                                               int orbitRange) {
    // With diceDouble set the name becomes "pt_pop_func_choice_multi_dice"; otherwise it stays
    // without the suffix.
    std::string scene = "pt_pop_func_choice_multi";
    if (diceDouble) scene += "_dice";
    if (!build(this, scene.c_str())) return false;
    // Both conditions are needed: buildable with a buildRange of 0 still leaves the remote build
    // greyed out.
    if (!buildable || buildRange < 1) disable(this, "<btn>btn1");
    if (orbitRange < 1) disable(this, "<btn>btn2");
    return true;
}

void CPlanetFunctionChoicePopup::onCommand(engine::Node*, void* command) {
    if (!command) return;
    // Checked before the script branch, so even a tutorial tap is reported only when a map and a
    // valid slot exist.
    CPlanetMap* map = answeringMap(true);
    if (!map) return;
    if (scriptLayerUp()) {
        if (choicenotice::is(command, "<btn>btn1")) g_pScriptSystem->setButtonClick(kScriptRemoteBuildButton, true);
        else if (choicenotice::is(command, "<btn>btn2")) g_pScriptSystem->setButtonClick(kScriptOrbitButton, true);
        // The popup stays open here; a scripted tap only tells the script which button was
        // pressed.
        return;
    }
    // -1 marks a command that is none of the three buttons: nothing is sent for it, yet the popup
    // still closes.
    int choice = -1;
    if (choicenotice::is(command, "<btn>closeBtn")) choice = 0;
    else if (choicenotice::is(command, "<btn>btn1")) choice = 1;
    else if (choicenotice::is(command, "<btn>btn2")) choice = 2;
    if (choice >= 0) {
        // answeringMap(true) has just made the same lookup and returns null without a player,
        // which is why the result is used directly.
        cPlayer* player = cInGameHelper::sharedClass()->GetMyControlPlayerInfoByNowTurn();
        map->SEND_SPECIAL_CHOICE_DONE(0, nullptr, player->GetPlayerNum(), choice, -1);
    }
    closeUiPopUp();
}

// ---- the remote build ----

CPlanetRemoteBuildChoicePopup* CPlanetRemoteBuildChoicePopup::node() {
    return finishNode(new CPlanetRemoteBuildChoicePopup());
}
CPlanetRemoteBuildChoicePopup::~CPlanetRemoteBuildChoicePopup() = default;

bool CPlanetRemoteBuildChoicePopup::InitPlanetRemoteBuildChoicePopup() { return build(this, "pt_pop_build"); }

void CPlanetRemoteBuildChoicePopup::onCommand(engine::Node*, void* command) {
    // The cancel names no square (-1) and sets the cancel argument to 1.
    answerSquareChoice(this, command, true, [](CPlanetMap* map) { map->SendPlanetRemoteBuild(-1, 1); });
}

// ---- the orbit change ----

CPlanetChangeOrbitChoicePopup* CPlanetChangeOrbitChoicePopup::node() {
    return finishNode(new CPlanetChangeOrbitChoicePopup());
}
CPlanetChangeOrbitChoicePopup::~CPlanetChangeOrbitChoicePopup() = default;

bool CPlanetChangeOrbitChoicePopup::InitPlanetChangeOrbitChoicePopup() { return build(this, "pt_pop_move"); }

void CPlanetChangeOrbitChoicePopup::onCommand(engine::Node*, void* command) {
    // Passing false leaves out both the button sound and the slot check.
    answerSquareChoice(this, command, false, [](CPlanetMap* map) { map->SendPlanetChangeOrbitChoice(-1); });
}
