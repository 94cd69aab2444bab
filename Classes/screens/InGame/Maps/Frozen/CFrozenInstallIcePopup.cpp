/*
 * Counts down the ice installs a player may still make and asks the server to stop once they run
 * out or the player ends early. The map drives it: each road state that arrives while the popup is
 * on the board shows the stop button and takes one install off the count.
 */
#include "CFrozenInstallIcePopup.h"

#include <cstdio>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "CFrozenBoard.h"
#include "CFrozenMap.h"
#include "FrozenPopupSupport.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"

CFrozenInstallIcePopup* CFrozenInstallIcePopup::node() { return finishNode(new CFrozenInstallIcePopup()); }
CFrozenInstallIcePopup::~CFrozenInstallIcePopup() = default;

bool CFrozenInstallIcePopup::initFrozenInstallIcePopup(int brokenFlag) {
    const char* scene = brokenFlag == 1 ? "fz_pop_frozen2" : "fz_pop_frozen";
    CFrozenMap* map = frozenpopup::map();
    if (!map) return choicenotice::build(this, frozen::kNoticeFile, scene, false);
    if (!frozenpopup::build(this, scene, true)) return false;
    ChangeStopBtn(false);
    m_installsLeft = map->GetMaxFrozenInstallCount();
    UpdateCurrentCount();
    return true;
}

void CFrozenInstallIcePopup::ChangeStopBtn(bool visible) {
    if (CCZqMenuItemSprite* stop = getControlAsCCZqMenuItemSprite("<btn>stop")) stop->setVisible(visible);
}

void CFrozenInstallIcePopup::UpdateCurrentCount() {
    CCZqSprite* count = getControlAsCCZqSprite("<scene>ice_num");
    if (!count) return;
    char scene[24];
    // With 3 installs left this picks the scene "ice_num3". The longest int needs 19 bytes with
    // the terminator, so 24 are enough.
    std::snprintf(scene, sizeof scene, "ice_num%d", m_installsLeft);
    count->setSceneWithName(scene, true);
}

// Starting from 2, the first call shows "ice_num1" and returns below; the second shows "ice_num0"
// and goes on to end the installing.
void CFrozenInstallIcePopup::DecreaseInstallAvailableCount() {
    --m_installsLeft;
    UpdateCurrentCount();
    if (engine::Node* layer = getControl("<layer>-1_eft"))
        if (CCZqSpriteACT* flash = CCZqSpriteACT::spriteMultiSceneWithFile(frozen::kNoticeFile, "fz_pop_frozen_eft")) {
            flash->playAnimationVisible(true, false);
            layer->addChild(flash);
        }
    if (m_installsLeft > 0) return;
    for (CObjectBlock* square : CInGameData::sharedClass()->getObjectBlocks())
        if (square) square->BLOCK_IDLE(0, nullptr);
    // The same request as the stop button sends: square 0 with the stop value at 1.
    if (CFrozenMap* map = frozenpopup::map()) map->SEND_NET_FROZEN_ICE_INSTALL(0, nullptr, 0, 1);
    if (CFrozenBoard* board = CFrozenMap::getMapBoard()) board->BOARD_POP_NOTICE(0, nullptr, "fz_frozenroad_alert2");
    closeUiPopUp();
}

void CFrozenInstallIcePopup::onCommand(engine::Node*, void* command) {
    if (!command || frozenpopup::scriptLayerUp()) return;
    frozenpopup::buttonSound();
    if (!choicenotice::exactly(command, "<btn>stop") && !choicenotice::is(command, "<btn>cancel")) return;
    // Without a frozen map there is nobody to tell, so the popup just closes.
    if (CFrozenMap* map = frozenpopup::map()) {
        map->SEND_NET_FROZEN_ICE_INSTALL(0, nullptr, 0, 1);
        frozenpopup::specialFunctionDone();
    }
    closeUiPopUp();
}
