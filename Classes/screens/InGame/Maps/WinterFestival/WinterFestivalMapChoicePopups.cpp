/*
 * Shows two decision popups and turns the pressed button into a message to the map process. A
 * popup is made by node(), then initPopup() loads its scene and connects the buttons to onCommand,
 * which sends the answer and closes the popup. While a script layer is up nothing is sent and the
 * popup stays open: the function choice hands its two buttons to the script system, the build
 * choice ignores the press.
 */
#include "WinterFestivalMapChoicePopups.h"

#include <cstring>
#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "WinterFestivalMap.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "screens/Script/cScriptSystem.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "ui/LayoutControls.h"

namespace {

constexpr int kSoundButton = 7;


// The null test comes first because the script system need not exist. A true result therefore also
// means g_pScriptSystem can be used by the caller.
bool scriptLayerUp() { return g_pScriptSystem && g_pScriptSystem->IsScriptLayer(); }

void buttonSound() {
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(kSoundButton), false);
}

}  // namespace

WinterFestivalMapFunctionChoicePopup* WinterFestivalMapFunctionChoicePopup::node() {
    return finishNode(new WinterFestivalMapFunctionChoicePopup());
}

bool WinterFestivalMapFunctionChoicePopup::initPopup(bool buildUpPossible, bool specialOffered, bool diceDouble) {
    // The parts must be joined in this order to match the scene names. A special offer with a dice
    // double gives "wf_pop_func_choice_multi_dice", neither of them gives
    // "wf_pop_func_choice_single".
    std::string scene = "wf_pop_func_choice";
    scene += specialOffered ? "_multi" : "_single";
    if (diceDouble) scene += "_dice";
    if (!initWithMultiSceneOfFileForIngame(kFile, scene.c_str(), false, kPopupOpenActionType_Default)) return false;
    preventTouchInside(false);
    if (!buildUpPossible) {
        if (CCZqMenuItemSprite* build = getControlAsCCZqMenuItemSprite("<btn>btn1")) {
            // Disabled first: disabling tints the item its own way, the grey is drawn over it.
            build->setEnabled(false);
            build->setColor(engine::Color3B(150, 150, 150));
        }
        if (CCZqFont* info = getControlAsCCZqFont("<_text>info1"))
            info->setText(cStringTable::sharedClass()->getText("pt_s1007").c_str());
    }
    adjustUINodeToPivot(true);
    setCommandTarget(this, &WinterFestivalMapFunctionChoicePopup::onCommand);
    return true;
}

void WinterFestivalMapFunctionChoicePopup::onCommand(engine::Node*, void* name) {
    buttonSound();
    // The press goes to the script under its own button number and the method returns before the
    // close.
    if (scriptLayerUp()) {
        if (uilayout::isCommand(name, "<btn>btn1")) g_pScriptSystem->setButtonClick(kScriptBuildButton, false);
        else if (uilayout::isCommand(name, "<btn>btn2")) g_pScriptSystem->setButtonClick(kScriptSpecialButton, false);
        return;
    }
    // Build is 1, special is 2, and any other command is sent as 0, so closing the popup in
    // another way still answers the map.
    const int choice = uilayout::isCommand(name, "<btn>btn1") ? 1 : uilayout::isCommand(name, "<btn>btn2") ? 2 : 0;
    if (WinterFestivalMap* map = WinterFestivalMap::getMapProcess())
        map->SEND_SPECIAL_CHOICE_DONE(0, nullptr, cInGameHelper::sharedClass()->GetMyControlPlayerServerPnumByNowTurn(),
                                      choice, -1);
    closeUiPopUp();
}

WinterFestivalRemoveBuildChoicePopup* WinterFestivalRemoveBuildChoicePopup::node() {
    return finishNode(new WinterFestivalRemoveBuildChoicePopup());
}

bool WinterFestivalRemoveBuildChoicePopup::initPopup() {
    if (!initWithMultiSceneOfFileForIngame(kFile, "wf_pop_build", false, kPopupOpenActionType_Default)) return false;
    preventTouchInside(false);
    adjustUINodeToPivot(true);
    setCommandTarget(this, &WinterFestivalRemoveBuildChoicePopup::onCommand);
    return true;
}

void WinterFestivalRemoveBuildChoicePopup::onCommand(engine::Node*, void* name) {
    // Tested before the sound, so a press during a script is silent, unlike in the function
    // choice.
    if (scriptLayerUp()) return;
    buttonSound();
    // Only cancel sends a refusal, with -1 as the square and false. Other commands just close the
    // popup.
    if (uilayout::isCommand(name, "<btn>cancel")) {
        if (WinterFestivalMap* map = WinterFestivalMap::getMapProcess())
            map->SEND_REMOTE_BUILD_CHOICE(0, nullptr, cInGameHelper::sharedClass()->GetMyControlPlayerServerPnumByNowTurn(),
                                          -1, false);
        if (g_pObjBoard) g_pObjBoard->SetAllBlockState(1);
    }
    closeUiPopUp();
}
