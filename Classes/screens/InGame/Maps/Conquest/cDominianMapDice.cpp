// The conquest attack dice: its roll, odd and even buttons shown for the attack question on the
// controlling client, hidden again with the result, and their odd/even skins renewed when a
// play-state update arrives while the dice waits.
#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "cDominianMap.h"
#include "ui/CCZqMenuItemSprite.h"
#include "model/Account/cPlayer.h"
#include "engine/ActionInterval.h"

using namespace skillmsg;

namespace {

// Shows, hides and repaints the board's roll, odd and even buttons for an attack roll. Showing
// clears the odd/even state, enables and paints the buttons and fades their menu in; hiding
// disables them at once, fades the menu out and closes the popup. The play-state handler repaints
// only while the dice mode is the attack one and the menu's opacity is above zero, so it depends
// on the fades the other two start.
constexpr int kPopupZ = 0x4000;
constexpr int kTagAttackDicePopup = 48;
constexpr int kTagCountLabel = 100;
constexpr int kDiceModeAttack = 5;
constexpr const char* kOddEvenFile = "spr/GameBtnDice.zqspr";

// A null board counts as having no buttons, so the hide handler can pass g_pObjBoard without
// testing it first.
bool haveButtons(CObjectBoard* board) {
    return board && board->getBaseDiceButton() && board->getBaseOddButton() && board->getBaseEvenButton();
}

// Uses the board and its two buttons unchecked; both callers test them beforehand.
void reskinOddEven(CObjectBoard* board) {
    board->setEnableOddEvenBuySprite(board->getBaseOddButton(), board->getBaseEvenButton(),
                                     &CObjectBoard::pressBaseAttackOddButton, &CObjectBoard::pressBaseAttackEvenButton,
                                     kOddEvenFile);
}

}  // namespace

void cDominianMap::BOARD_ATTACK_VISIBLE_DICE_BTN(int delayMs, CStateMachine* sender, int serverPnum) {
    if (deferred(delayMs, sender, TEL_BOARD_ATTACK_VISIBLE_DICE_BTN, int32_t{serverPnum})) return;
    CObjectBoard* board = g_pObjBoard;
    if (!board || !helper()->IsEnableControlByServerPnum(serverPnum)) return;
    board->clearBaseOddEvenState();
    if (!haveButtons(board)) return;
    CCZqMenuItemSprite* odd = board->getBaseOddButton();
    CCZqMenuItemSprite* even = board->getBaseEvenButton();
    odd->removeChildByTag(kTagCountLabel, true);
    even->removeChildByTag(kTagCountLabel, true);
    cPlayer* player = helper()->GetControlledPlayerInfoByServerPnum(serverPnum);
    // With nothing remaining, this branch leaves odd and even as they were, which after a hide is
    // disabled, while the roll button below is enabled regardless.
    if (player && player->GetOddEvenRemain() != 0) {
        odd->setEnabled(true);
        even->setEnabled(true);
    }
    reskinOddEven(board);
    CCZqMenuItemSprite* roll = board->getBaseDiceButton();
    roll->setEnabled(true);
    roll->setMultiSceneOfFile(CCZqSpriteACT::GetFileNameByMap(CObjectBoard::kBaseDiceBtnSprFile).c_str(),
                              "Roll_Conquer", "Roll_s_Conquer", "Roll_d_Conquer");
    if (auto* normal = dynamic_cast<CCZqSpriteACT*>(roll->getNormalSprite())) normal->setVolatilize(true);
    if (engine::Node* menu = board->getBaseDiceMenu()) menu->runAction(engine::FadeTo::create(0.4f, 255));
}

void cDominianMap::BOARD_ATTACK_INVISIBLE_DICE_BTN(int delayMs, CStateMachine* sender) {
    if (deferred(delayMs, sender, TEL_BOARD_ATTACK_INVISIBLE_DICE_BTN)) return;
    CObjectBoard* board = g_pObjBoard;
    if (haveButtons(board)) {
        for (CCZqMenuItemSprite* button : {board->getBaseDiceButton(), board->getBaseOddButton(), board->getBaseEvenButton()}) {
            button->unselected();
            // Disabled before the 0.2 second fade, so the buttons stop responding while they are
            // still partly visible.
            button->setEnabled(false);
        }
        if (engine::Node* menu = board->getBaseDiceMenu()) menu->runAction(engine::FadeTo::create(0.2f, 0));
    }
    // Outside the button check, so the popup closes even when the board or a button is missing.
    if (CStateMachine* scene = sceneNode()) scene->removeChildWithZorderTag(kPopupZ, kTagAttackDicePopup);
}

void cDominianMap::rearmAttackDice(int id, char* data, int length) {
    if (getDiceButtonMode() != kDiceModeAttack) return;
    CSC_UPDATE_PLAYSTATE state;
    if (!state.Get(data, length)) return;
    const int slot = helper()->GetPNum_ByServPN(state.iSvrPNum);
    // A refresh packet goes on only for slot 0, while other ids need a slot this client controls.
    // A refresh for slot 2 therefore stops here, even if that slot is controlled.
    if (id == netid::SC_PLAYSTATE_REFRESH ? slot != 0 : !helper()->IsEnableControlByClientPnum(slot)) return;
    CObjectBoard* board = g_pObjBoard;
    engine::Node* menu = board ? board->getBaseDiceMenu() : nullptr;
    // Opacity 0 means the dice is hidden, and then there is nothing to repaint.
    if (menu && menu->getOpacity() != 0 && board->getBaseOddButton() && board->getBaseEvenButton())
        reskinOddEven(board);
    if (CStateMachine* scene = sceneNode()) scene->removeChildWithZorderTag(kPopupZ, kTagAttackDicePopup);
}
