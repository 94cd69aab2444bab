/*
 * Offers the frozen centre's choice, greys out remote building when no square qualifies, and sends
 * the pick to the server through the map. While the script layer is up, presses go to the script
 * system instead.
 */
#include "CFrozenFunctionChoicePopup.h"

#include "CFrozenBoard.h"
#include "CFrozenMap.h"
#include "FrozenPopupSupport.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "screens/Script/cScriptSystem.h"
#include "ui/Text/cStringTable.h"

namespace {
constexpr int kScriptRemoteBuildButton = 107;
constexpr int kScriptInstallButton = 117;
}  // namespace

CFrozenFunctionChoicePopup* CFrozenFunctionChoicePopup::node() { return finishNode(new CFrozenFunctionChoicePopup()); }
CFrozenFunctionChoicePopup::~CFrozenFunctionChoicePopup() = default;

bool CFrozenFunctionChoicePopup::initFrozenFunctionChoicePopup(int buildUpRange, int diceDoubleFlag, int brokenFlag) {
    CFrozenBoard* board = CFrozenMap::getMapBoard();
    if (!CFrozenMap::getMapProcess() || !board) return false;
    if (!frozenpopup::build(this, diceDoubleFlag ? "fz_pop_func_choice_2" : "fz_pop_func_choice", false)) return false;
    // With its last argument true, BuildUp only checks for a square within range in either
    // direction. The squares are marked later, when openRemoteBuild repeats the call with false.
    if (!board->BuildUp(buildUpRange, buildUpRange, true)) {
        if (CCZqMenuItemSprite* button = getControlAsCCZqMenuItemSprite("<btn>btn1")) button->setEnabled(false);
        if (CCZqFont* info = getControlAsCCZqFont("<_text>info1"))
            info->setText((gStrTable ? gStrTable->getText("fz_s1007") : ZqString("fz_s1007")).c_str());
    }
    if (brokenFlag == 0)
        if (engine::Node* mark = getControl("<_scene>luckyitem")) mark->setVisible(false);
    return true;
}

void CFrozenFunctionChoicePopup::onCommand(engine::Node*, void* command) {
    if (!command) return;
    // In a script the popup stays open and no request goes to the server.
    if (frozenpopup::scriptLayerUp()) {
        if (choicenotice::is(command, "<btn>btn1")) g_pScriptSystem->setButtonClick(kScriptRemoteBuildButton, true);
        else if (choicenotice::is(command, "<btn>btn2")) g_pScriptSystem->setButtonClick(kScriptInstallButton, true);
        return;
    }
    CFrozenMap* map = frozenpopup::map();
    if (!map) return;
    frozenpopup::buttonSound();
    int choice = -1;
    if (choicenotice::is(command, "<btn>btn1")) choice = frozen::EFFT_REMOTE_BUILD;
    else if (choicenotice::is(command, "<btn>btn2")) choice = frozen::EFFT_FROZEN_INSTALL;
    else if (choicenotice::is(command, "<btn>closeBtn")) choice = frozen::EFFT_CANCLE;
    // Any other command leaves the popup open with nothing sent.
    if (choice < 0) return;
    map->SEND_NET_FROZEN_FUCNTION_CHOICE(0, nullptr, choice);
    closeUiPopUp();
    // Only closing ends the centre's special function here; after the other two choices it is left
    // running.
    if (choice == frozen::EFFT_CANCLE) frozenpopup::specialFunctionDone();
}
