/*
 * Builds the launcher's two decision popups and turns their button presses into answers sent
 * through CSlimeMap. Each popup is made its own command target, so a press comes back to its
 * onCommand. The function choice stores the item but not the launcher, which it looks up again for
 * each button update and each press. A press that fails the scene, map or player checks sends
 * nothing and leaves the popup open.
 */
#include "CSlimePopups.h"

#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "CSlimeBlock.h"
#include "CSlimeBoard.h"
#include "CSlimeMap.h"
#include "SlimeRecords.h"
#include "screens/InGame/Popup/ChoiceNotice.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cPlayer.h"
#include "model/cSoundManager.h"

using namespace slime;

namespace {

constexpr int kSoundButton = 7;
constexpr int kItemUiZ = 2048, kItemUiTag = 90000;

void buttonSound() { slime::commandSound(); }

// A template because the handler is taken from the concrete popup class. The target is set only
// after the scene has loaded, so on false the popup has no handler.
template <class P>
bool build(P* popup, const char* scene) {
    if (!slime::buildChoice(popup, scene)) return false;
    popup->setCommandTarget(popup, &P::onCommand);
    return true;
}

// The square under the piece of the player this client controls in the turn, as a slime
// square, with that player's server number; null when either is missing.
CSlimeBlock* controlledLauncher(int* svrPnum) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const int server = helper->GetMyControlPlayerServerPnumByNowTurn();
    const int slot = helper->GetMyControlPlayerClientPnumByNowTurn();
    // Both numbers must lie in 0 to 3. The server number is written before the final cast, so it
    // can be set although the result is null; callers have to test the pointer.
    if (server < 0 || server > 3 || slot < 0 || slot > 3) return nullptr;
    CInGameData* data = CInGameData::instanceIfAny();
    CObjectPlayer* piece = data ? data->getObjectPlayer(slot) : nullptr;
    if (!piece) return nullptr;
    *svrPnum = server;
    return dynamic_cast<CSlimeBlock*>(data->getObjectBlock(piece->getCurBlockNum()));
}

void enable(CCZqMenuItemSprite* button, bool on) {
    // A scene without this button is accepted and simply skipped.
    if (!button) return;
    button->setDisabledColor(engine::Color3B(150, 150, 150));
    button->setEnabled(on);
}

}  // namespace

void slime::commandSound() {
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(kSoundButton), false);
}

bool slime::buildChoice(CUIPopUp* popup, const char* scene) { return choicenotice::build(popup, kNoticeFile, scene, true); }

bool slime::putItemUi(CCZqPopup* popup, const char* control, const char* file, const char* prefix, int itemType,
                      int value) {
    engine::Node* slot = popup ? popup->getControl(control) : nullptr;
    if (!slot) return false;
    char scene[48];
    // With the prefix "choice_item", type 3 and value 2 this gives "choice_item3_2". A name over
    // 47 characters would be cut, not overrun the buffer.
    std::snprintf(scene, sizeof scene, "%s%d_%d", prefix, itemType, value);
    CCZqUILayerEx* ui = CCZqUILayerEx::simpleUIForIngame(file, scene);
    if (!ui) return false;
    // The old UI goes only once the new one has loaded, so a missing scene keeps the former
    // content. The fixed tag makes a repeated call replace the UI instead of stacking another.
    slot->removeChildByTag(kItemUiTag, true);
    slot->addChild(ui, kItemUiZ, kItemUiTag);
    return true;
}

// ---- function choice ----

CSlimeFunctionChoicePopup* CSlimeFunctionChoicePopup::node() { return finishNode(new CSlimeFunctionChoicePopup()); }
CSlimeFunctionChoicePopup::~CSlimeFunctionChoicePopup() = default;

std::string CSlimeFunctionChoicePopup::sceneFor(int popupType, bool diceDouble) {
    // Type 1 and any unknown type share the last name. Type 2 on a double gives
    // "fs_pop_choice_single_dice".
    std::string scene = popupType == FLYING_POPUP_TYPE_NORMAL      ? "fs_pop_choice"
                        : popupType == FLYING_POPUP_TYPE_ITEM_ONLY ? "fs_pop_choice_single"
                                                                   : "fs_pop_choice_single_bd";
    if (diceDouble) scene += "_dice";
    return scene;
}

bool CSlimeFunctionChoicePopup::initSlimeFunctionChoicePopup(int popupType, int itemType, int value, bool diceDouble) {
    if (!build(this, sceneFor(popupType, diceDouble).c_str())) return false;
    // Stored before updateButton runs, since it passes both values to canUseItem.
    m_itemType = itemType;
    m_itemValue = value;
    putItemUi(this, "<_layer>item", kMapNoticeFile, "choice_item", itemType, value);
    updateButton();
    return true;
}

void CSlimeFunctionChoicePopup::updateButton() {
    int server = -1;
    CSlimeBlock* launcher = controlledLauncher(&server);
    // Without a launcher the buttons keep the state they had.
    if (!launcher) return;
    enable(getControlAsCCZqMenuItemSprite("<btn>build_btn"), CSlimeMap::canRemoteBuild(server, launcher->getSide()));
    enable(getControlAsCCZqMenuItemSprite("<btn>item_btn"), CSlimeMap::canUseItem(server, m_itemType, m_itemValue));
}

void CSlimeFunctionChoicePopup::onCommand(engine::Node*, void* command) {
    if (!command) return;
    buttonSound();
    CSlimeMap* map = CSlimeMap::getMapProcess();
    int server = -1;
    CSlimeBlock* launcher = controlledLauncher(&server);
    // The sound has already played by now, so a press that stops here is still heard.
    if (!choicenotice::matchScene() || !CInGameData::getMapData() || !map || !launcher) return;
    if (choicenotice::exactly(command, "<btn>closeBtn")) {
        // Closing is an answer too: -1 goes out with the last flag true, where a real choice sends
        // its function and false. The launcher's world-tour effect is taken down before its cancel
        // effect starts.
        map->SEND_NET_FLYING_FUNCTION_CHOICE(0, map, server, -1, true);
        launcher->BLOCK_SLIME_EFFECT_WORLDTOUR_DELETE();
        launcher->BLOCK_SLIME_CHOICE_CANCEL();
    } else if (choicenotice::exactly(command, "<btn>build_btn")) {
        map->SEND_NET_FLYING_FUNCTION_CHOICE(0, map, server, FLYING_FUNC_BUILD, false);
    } else if (choicenotice::exactly(command, "<btn>item_btn")) {
        map->SEND_NET_FLYING_FUNCTION_CHOICE(0, map, server, FLYING_FUNC_ATTACK, false);
    }
    closeUiPopUp();
}

// ---- remote build ----

CSlimeBuildChoicePopup* CSlimeBuildChoicePopup::node() { return finishNode(new CSlimeBuildChoicePopup()); }
CSlimeBuildChoicePopup::~CSlimeBuildChoicePopup() = default;

bool CSlimeBuildChoicePopup::initSlimeBuildChoicePopup() { return build(this, "fs_pop_build"); }

void CSlimeBuildChoicePopup::onCommand(engine::Node*, void* command) {
    if (!command) return;
    buttonSound();
    // Any command but cancel makes the button sound and nothing more.
    if (!choicenotice::exactly(command, "<btn>cancel")) return;
    CSlimeMap* map = CSlimeMap::getMapProcess();
    const int server = cInGameHelper::sharedClass()->GetMyControlPlayerServerPnumByNowTurn();
    if (!choicenotice::matchScene() || !CInGameData::getMapData() || !map || server < 0) return;
    // The cancel is sent with -1 and a true flag before the squares are put back to normal and the
    // popup closes.
    map->SEND_NET_SLIME_REMOTE_BUILD(0, map, server, -1, true);
    choicenotice::squaresToNormal();
    closeUiPopUp();
}
