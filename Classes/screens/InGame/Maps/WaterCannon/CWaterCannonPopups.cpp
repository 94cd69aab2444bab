/*
 * Builds the water cannon map's choice popups from scenes of the notice sprite file and turns
 * their button presses into requests. An init call loads the scene and binds the popup's own
 * onCommand; a press then plays the button sound, goes out through a SEND_NET call of the map
 * process and closes the popup. While a script layer is up nothing is sent and the popups stay
 * open, though the function choice hands its two choice buttons to the script system. The map
 * process and board are looked up at each use, not kept.
 */
#include "CWaterCannonPopups.h"

#include "CWaterCannonBoard.h"
#include "CWaterCannonFunctionChoicePopup.h"
#include "CWaterCannonMap.h"
#include "screens/InGame/Popup/ChoiceNotice.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "screens/Script/cScriptSystem.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"

using namespace watercannon;

namespace {

constexpr int kSoundButton = 7;
constexpr int kScriptRemoteBuildButton = 107;
constexpr int kScriptCannonButton = 117;

bool scriptLayerUp() { return g_pScriptSystem && g_pScriptSystem->IsScriptLayer(); }

void buttonSound() {
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(kSoundButton), false);
}

// The command target is bound only after the scene has loaded, so on false the popup has no
// handler and the caller should drop it.
template <class P>
bool build(P* popup, const char* scene, bool pivot) {
    if (!choicenotice::build(popup, kNoticeFile, scene, pivot)) return false;
    popup->setCommandTarget(popup, &P::onCommand);
    return true;
}

bool stopOrCancel(const void* command) {
    return choicenotice::is(command, "<btn>stop") || choicenotice::is(command, "<btn>cancel");
}

}  // namespace

// ---- function choice ----

CWaterCannonFunctionChoicePopup* CWaterCannonFunctionChoicePopup::node() {
    return finishNode(new CWaterCannonFunctionChoicePopup());
}
CWaterCannonFunctionChoicePopup::~CWaterCannonFunctionChoicePopup() = default;

bool CWaterCannonFunctionChoicePopup::initWaterCannonFunctionChoicePopup(int buildUpRange, int diceDoubleFlag,
                                                                         int waterCannonActive) {
    // The board is needed below to test the build-up, so without it or the map process the init
    // fails before a scene is loaded.
    CWaterCannonBoard* board = CWaterCannonMap::GetMapBoard();
    if (!CWaterCannonMap::getMapProcess() || !board) return false;
    std::string scene = "wc_pop_func_choice";
    // The name is put together from the two flags: an active cannon with a dice double gives
    // "wc_pop_func_choice_multi_dice", neither gives "wc_pop_func_choice_single".
    scene += waterCannonActive > 0 ? "_multi" : "_single";
    if (diceDoubleFlag != 0) scene += "_dice";
    if (!build(this, scene.c_str(), false)) return false;
    // When the board finds nothing to build up in this range, the popup still opens, with the
    // build button disabled and a text explaining it. Without a string table the text is the key
    // itself.
    if (!board->BuildUp(buildUpRange, 0, true)) {
        if (CCZqMenuItemSprite* button = getControlAsCCZqMenuItemSprite("<btn>btn1")) button->setEnabled(false);
        if (CCZqFont* info = getControlAsCCZqFont("<_text>info1"))
            info->setText((gStrTable ? gStrTable->getText("fz_s1007") : ZqString("fz_s1007")).c_str());
    }
    if (engine::Node* mark = getControl("<_scene>luckyitem")) mark->setVisible(false);
    return true;
}

void CWaterCannonFunctionChoicePopup::onCommand(engine::Node*, void* command) {
    if (!command) return;
    buttonSound();
    // The press is only noted for the script here. The return keeps the popup open and sends no
    // request, and the close button does nothing beyond its sound.
    if (scriptLayerUp()) {
        if (choicenotice::is(command, "<btn>btn1")) g_pScriptSystem->setButtonClick(kScriptRemoteBuildButton, true);
        else if (choicenotice::is(command, "<btn>btn2")) g_pScriptSystem->setButtonClick(kScriptCannonButton, true);
        return;
    }
    // ECFT_CANCEL is 0 and is a choice that gets sent, so "no known button" needs a negative
    // value. Such a command leaves the popup open.
    int choice = -1;
    if (choicenotice::is(command, "<btn>btn1")) choice = ECFT_REMOTE_BUILD;
    else if (choicenotice::is(command, "<btn>btn2")) choice = ECFT_WATER_CANNON;
    else if (choicenotice::is(command, "<btn>closeBtn")) choice = ECFT_CANCEL;
    if (choice < 0) return;
    if (CWaterCannonMap* map = CWaterCannonMap::getMapProcess()) map->SEND_NET_WATERCANNON_FUCNTION_CHOICE(0, nullptr, choice);
    closeUiPopUp();
}

// ---- remote build ----

CWaterCannonRemoteBuildPopup* CWaterCannonRemoteBuildPopup::node() { return finishNode(new CWaterCannonRemoteBuildPopup()); }
CWaterCannonRemoteBuildPopup::~CWaterCannonRemoteBuildPopup() = default;

bool CWaterCannonRemoteBuildPopup::initWaterCannonRemoteBuildPopup() { return build(this, "wc_pop_build", true); }

void CWaterCannonRemoteBuildPopup::onCommand(engine::Node*, void* command) {
    if (!command) return;
    buttonSound();
    if (scriptLayerUp() || !stopOrCancel(command)) return;
    if (CWaterCannonMap* map = CWaterCannonMap::getMapProcess()) map->SEND_NET_WATERCANNON_REMOTEBUILD(0, nullptr, 0, 1);
    // The squares offered for the remote build go back to their normal state before the popup that
    // explains them closes.
    choicenotice::squaresToNormal();
    closeUiPopUp();
}

// ---- jet end ----

CWaterCannonInstallPopup* CWaterCannonInstallPopup::node() { return finishNode(new CWaterCannonInstallPopup()); }
CWaterCannonInstallPopup::~CWaterCannonInstallPopup() = default;

bool CWaterCannonInstallPopup::initWaterCannonInstallPopup() { return build(this, "wc_pop_water", true); }

void CWaterCannonInstallPopup::onCommand(engine::Node*, void* command) {
    if (!command) return;
    buttonSound();
    if (scriptLayerUp() || !stopOrCancel(command)) return;
    if (CWaterCannonMap* map = CWaterCannonMap::getMapProcess()) map->SEND_NET_WATERCANNON_RANGE_SETTING(0, nullptr, 0, 1);
    closeUiPopUp();
}

// ---- remote cannon ----

CWaterCannonSelectRemoteBlockPopup* CWaterCannonSelectRemoteBlockPopup::node() {
    return finishNode(new CWaterCannonSelectRemoteBlockPopup());
}
CWaterCannonSelectRemoteBlockPopup::~CWaterCannonSelectRemoteBlockPopup() = default;

bool CWaterCannonSelectRemoteBlockPopup::initWaterCannonSelectRemoteBlockPopup() {
    return build(this, "pop_watercannon", true);
}

void CWaterCannonSelectRemoteBlockPopup::onCommand(engine::Node*, void* command) {
    if (!command) return;
    buttonSound();
    if (scriptLayerUp() || !stopOrCancel(command)) return;
    if (CWaterCannonMap* map = CWaterCannonMap::getMapProcess())
        map->SEND_NET_WATERCANNON_SELECT_REMOTE_BLOCK(0, nullptr, 0, 1);
    closeUiPopUp();
}
