// The board's vehicle dice (the gauge button and the odd and even buttons of the bobsleigh's
// file), the vehicle arrival mark, the snowball target choice by a HUD tap and the city
// information of the lever squares.
#include <string>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "WinterFestivalMap.h"
#include "WinterFestivalMapBlock.h"
#include "WinterFestivalMapBoard.h"
#include "WinterFestivalMapPopups.h"
#include "WinterFestivalMapUIHud.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSpriteAction.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cPlayer.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

namespace {

constexpr float kButtonsFadeSeconds = 0.4f;
constexpr float kHintFadeOutSeconds = 0.2f;
constexpr float kMarkFadeSeconds = 0.1f;
constexpr float kHudTintSeconds = 1.0f;
constexpr int kDiceNumberX = 105;
constexpr float kDiceNumberHeight = 825.0f;

bool scriptLayer() { return g_pScriptSystem && g_pScriptSystem->IsScriptLayer(); }

void loopNormal(CCZqMenuItemSprite* button) {
    if (CCZqSprite* normal = button ? button->getNormalSprite() : nullptr) normal->aniSetPlayLoop(true);
}

// Running actions are stopped first, since an older fade still in progress would keep writing the
// opacity against the new one. This also ends any other action on the node.
void fadeTo(engine::Node* node, float seconds, uint8_t opacity) {
    if (!node) return;
    node->stopAllActions();
    node->runAction(engine::FadeTo::create(seconds, opacity));
}

}  // namespace

CCityInfoPopUp* WinterFestivalMapBoard::createCityInfoPopUp() { return WinterFestivalMapCityInfoPopUp::node(); }

// ---- the buttons ----

void WinterFestivalMapBoard::skinVehicleRollButton(const char* normal, const char* selected, const char* disabled) {
    // The pictures come from one file and differ only by scene name, so the same button can show
    // the plain, odd or even look. Looping is set after the swap so that it applies to the normal
    // sprite now in use.
    if (!m_pDiceBtn) return;
    const std::string file = CCZqSpriteACT::GetFileNameByMap(kVehicleDiceBtnFile);
    m_pDiceBtn->setMultiSceneOfFile(file.c_str(), normal, selected, disabled);
    loopNormal(m_pDiceBtn);
}

void WinterFestivalMapBoard::BOARD_VISIBLE_VEHICLE_DICE_BTN(int delayMs, CStateMachine* sender, int player) {
    if (delayMs > 0) return post(delayMs, sender, TEL_BOARD_VISIBLE_VEHICLE_DICE_BTN, int32_t{player});
    WinterFestivalMap* map = WinterFestivalMap::getMapProcess();
    cPlayer* record = cInGameHelper::sharedClass()->GetPlayerInfo(player);
    if (!map || !record) return;
    map->setDiceButtonMode(kDiceModeVehicle);
    // Each new offer of the dice starts without the choice and the selection of the throw before
    // it.
    m_oddEven.clear();
    if (m_pDiceBtn && m_pOddBtn && m_pEvenBtn) {
        m_pOddBtn->removeChildByTag(tagDICE_COUNT_BADGE);
        m_pEvenBtn->removeChildByTag(tagDICE_COUNT_BADGE);
        if (record->GetOddEvenRemain() != 0) setEnableOddEvenButton(true);
        // This comes after setEnableOddEvenButton so that the vehicle press handlers are the last
        // ones installed.
        applyVehicleOddEven();
        m_pDiceBtn->setEnabled(true);
        skinVehicleRollButton("roll_vehicle", "roll_s_vehicle", "roll_d_vehicle");
        m_pDiceBtn->setTarget(this, &WinterFestivalMapBoard::pressVehicleDiceButton);
        if (m_pDiceMenu) {
            // The buttons' pictures keep opacities of their own: the whole set fades.
            m_pDiceMenu->stopAllActions();
            m_pDiceMenu->runAction(CCZqRecurseFadeTo::actionWithDuration(kButtonsFadeSeconds, 255, false, false));
        }
    }
    // An earlier hint is dropped even if the new one cannot be loaded, which leaves one hint at
    // most under this tag for the throw to fade out.
    removeChildByTag(kTagDiceHint, true);
    const std::string notices = CCZqSpriteACT::GetFileNameByPreLoad("spr/pop_notice.zqspr");
    if (CCZqSpriteACT* hint = CCZqSpriteACT::spriteMultiSceneWithFile(notices.c_str(), "pop_bob_dice_control")) {
        hint->setOpacity(0);
        hint->playAnimation();
        hint->runAction(engine::FadeTo::create(kButtonsFadeSeconds, 255));
        addChild(hint, 1, kTagDiceHint);
    }
}

void WinterFestivalMapBoard::restoreVehicleOddEvenButtons() {
    // Without this check a call made between throws would set up the odd and even buttons while
    // their menu is hidden.
    if (!m_pDiceMenu || !m_pDiceMenu->isVisible()) return;
    const cPlayer* player = cInGameHelper::sharedClass()->GetMyControlPlayerInfoByNowTurn();
    if (player && player->GetOddEvenRemain() > 0) setEnableOddEvenButton(true);
    applyVehicleOddEven();
}

void WinterFestivalMapBoard::applyVehicleOddEven() {
    if (!m_pOddBtn || !m_pEvenBtn) return;
    const std::string file = CCZqSpriteACT::GetFileNameByMap(kVehicleDiceBtnFile);
    // The casts turn members of this class into the handler type the base expects. Calling them
    // through the base is valid only because the board really is a WinterFestivalMapBoard.
    setEnableOddEvenBuySprite(m_pOddBtn, m_pEvenBtn, static_cast<OddEvenPress>(&WinterFestivalMapBoard::pressVehicleOddButton),
                              static_cast<OddEvenPress>(&WinterFestivalMapBoard::pressVehicleEvenButton), file.c_str());
}

void WinterFestivalMapBoard::pressVehicleDiceButton(engine::Ref*) {
    // All three buttons are disabled before the throw is sent, so a second press cannot send
    // another throw or change the choice on its way.
    for (CCZqMenuItemSprite* button : {m_pDiceBtn, m_pOddBtn, m_pEvenBtn})
        if (button) button->setEnabled(false);
    // The gauge stops at its progress; without a gauge the throw goes with power 0.
    const int power = readGaugePower(m_pCurDiceGauge ? m_pCurDiceGauge : m_pDiceGauge);
    WinterFestivalMap* map = WinterFestivalMap::getMapProcess();
    cPlayer* player = cInGameHelper::sharedClass()->GetMyControlPlayerInfoByNowTurn();
    if (map && player) {
        // The gauge is read in percent and sent as a share: a power of 75 goes out as 0.75.
        const float share = static_cast<float>(power) / 100.0f;
        // In a script the throw is posted to the map instead of going through the normal request;
        // both carry the same power and odd or even choice.
        if (scriptLayer()) map->postVehicleThrowForScript(this, player->GetPlayerNum(), share, m_oddEven.choice);
        else map->SEND_ATTACK_THROW_DICE_DONE(0, this, player->GetPlayerNum(), share, m_oddEven.choice);
    }
    if (CStateMachine* scene = stageScene()) scene->removeChildWithZorderTag(LAYER_DECISION, 30);
}

// Keeps the player's remaining uses in step with the selection. The counted flag records that this
// throw has already taken a use, so pressVehicleOddEven takes one at the first selection and gives
// it back only when neither button stays selected.
void WinterFestivalMapBoard::UseVehicleDiceOddEvenProcess(bool use) {
    cPlayer* player = cInGameHelper::sharedClass()->GetMyControlPlayerInfoByNowTurn();
    if (!player) return;
    if (use) {
        // No use is taken when none is left: the count never wraps below 0.
        if (player->GetOddEvenRemain() <= 0) return;
        player->SetOddEvenRemain(player->GetOddEvenRemain() - 1);
        m_oddEven.counted = 1;
        return;
    }
    // A give-back stops at the player's total.
    if (player->GetOddEvenRemain() < player->GetOddEvenTotal()) player->SetOddEvenRemain(player->GetOddEvenRemain() + 1);
    // Giving the use back also means no choice at all, so the kind returns to 0 and the roll
    // button to its plain look.
    m_oddEven.choice = 0;
    m_oddEven.counted = 0;
    skinVehicleRollButton("roll_vehicle", "roll_s_vehicle", "roll_d_vehicle");
}

void WinterFestivalMapBoard::pressVehicleOddButton(engine::Ref*) { pressVehicleOddEven(false); }
void WinterFestivalMapBoard::pressVehicleEvenButton(engine::Ref*) { pressVehicleOddEven(true); }

// Handles a press on either button as a toggle, with one of them selected at most. For example,
// with odd selected, a press on even sets the choice to 2, takes no further use, selects even and
// then presses odd once more to release it. That inner press finds even selected, so it keeps the
// use and the choice.
void WinterFestivalMapBoard::pressVehicleOddEven(bool even) {
    if (scriptLayer()) return;
    CCZqMenuItemSprite* mine = even ? m_pEvenBtn : m_pOddBtn;
    CCZqMenuItemSprite* other = even ? m_pOddBtn : m_pEvenBtn;
    uint8_t& mineSelected = even ? m_oddEven.evenSelected : m_oddEven.oddSelected;
    uint8_t& otherSelected = even ? m_oddEven.oddSelected : m_oddEven.evenSelected;
    const char* name = even ? "Even" : "Odd";
    const char* nameSelected = even ? "Even_s" : "Odd_s";
    // The kind is 1 for odd and 2 for even. During the inner press recordChoice is 0, otherwise
    // releasing the odd button would overwrite a fresh 2 with 1.
    if (m_oddEven.recordChoice) m_oddEven.choice = even ? 2 : 1;
    // One use covers the whole throw, so switching between odd and even costs nothing more.
    if (!m_oddEven.counted) UseVehicleDiceOddEvenProcess(true);
    cPlayer* player = cInGameHelper::sharedClass()->GetMyControlPlayerInfoByNowTurn();
    if (mineSelected) {
        changeButtonSelectSprite(mine, name, nameSelected, true);
        if (mine) mine->removeChildByTag(tagDICE_COUNT_BADGE);
        mineSelected = 0;
        // The use goes back only if the other button is not selected either. Pressing a selected
        // odd button alone thus sets the choice to 1 above and resets it to 0 here, and 0 is what
        // gets sent.
        if (m_oddEven.counted && !otherSelected) UseVehicleDiceOddEvenProcess(false);
    } else {
        if (even) skinVehicleRollButton("even_roll", "even_roll_s", "even_roll_d");
        else skinVehicleRollButton("odd_roll", "odd_roll_s", "odd_roll_d");
        if (other) other->removeChildByTag(tagDICE_COUNT_BADGE);
        changeButtonSelectSprite(mine, nameSelected, name, true);
        addOddEvenCountBadge(mine, even, player);
        // This has to be set before the other button is activated: the inner press reads it as its
        // otherSelected, and a 0 there would give the use back and clear the choice.
        mineSelected = 1;
        if (otherSelected && other) {
            // The other button lets go through its own press, which must not change the kind.
            m_oddEven.recordChoice = 0;
            changeButtonSelectSprite(other, even ? "Odd" : "Even", even ? "Odd_s" : "Even_s", true);
            other->activate();
            m_oddEven.recordChoice = 1;
        }
    }
    // After a switch the inner press has already rendered for the released kind, so this later
    // call leaves the squares marked for the button pressed by the player.
    renderOddBlocks(even);
    if (player) cNet::sharedClass()->SendCS_USE_DICE_FUNC(player->GetUserInfo()->UNum, player->GetPlayerNum(), m_oddEven.choice);
}

// ---- the roll ----

void WinterFestivalMapBoard::BOARD_VEHICLE_DICE_THROW(int delayMs, CStateMachine* sender, int player, int first,
                                                      int second, bool cardLook) {
    if (delayMs > 0) {
        // The arguments travel as the packed 13-byte structure, so the field order here must match
        // VehicleThrowArgs.
        const VehicleThrowArgs args{player, first, second, static_cast<uint8_t>(cardLook ? 1 : 0)};
        return post(delayMs, sender, TEL_BOARD_VEHICLE_DICE_THROW, args);
    }
    // The values are kept in members because throwVehicleDiceEnd needs them again once the roll is
    // over.
    m_nFirstDice = first;
    m_nSecondDice = second;
    m_bCardDice = cardLook;
    throwDice(player, static_cast<DiceEndStep>(&WinterFestivalMapBoard::throwVehicleDiceEnd));
    if (m_pDiceBtn) m_pDiceBtn->unselected();
    if (engine::Node* hint = getChildByTag(kTagDiceHint)) {
        // The hint may still be fading in when the dice are thrown; that fade is stopped so that
        // it cannot bring the opacity back up before the hint removes itself.
        hint->stopAllActions();
        hint->runAction(engine::Sequence::create(engine::FadeTo::create(kHintFadeOutSeconds, 0),
                                                 engine::RemoveSelf::create(true), nullptr));
    }
}

void WinterFestivalMapBoard::throwVehicleDiceEnd(engine::Node*) {
    removeChildByTag(tagDICE_NUMBER, true);
    CCZqSpriteACT* number = CCZqSpriteACT::spriteWithFile(kDiceNumSprFile);
    // The scene for 1 serves as the base of the number pictures; a missing sprite or scene gives a
    // negative base and no number is shown.
    const int base = number ? number->getMultiSceneNo(m_bCardDice ? "number_1_card" : "number_1") : -1;
    // The scenes must follow one another by value, starting at 1. With a base of 10 and dice of 3
    // and 4, the scene is 10 + 7 - 1 = 16, six places after the picture for 1.
    if (number && base >= 0 && number->setMultiScene(base + m_nFirstDice + m_nSecondDice - 1, true)) {
        number->setPosition(engine::Vec2(kDiceNumberX, kDiceNumberHeight));
        addChild(number, ZORDER_DICE_NUMBER, tagDICE_NUMBER);
    }
    BOARD_VEHICLE_DICE_THROW_DONE(kDiceDoneDelayMs, this);
    WinterFestivalMap* map = WinterFestivalMap::getMapProcess();
    cPlayer* player = cInGameHelper::sharedClass()->GetMyControlPlayerInfoByNowTurn();
    // The end of the effect is reported even when the number picture could not be shown, so the
    // game flow does not hang on a picture.
    if (map && player) map->SEND_ATTACK_THROW_DICE_DONE_EFFECT(0, this, player->GetPlayerNum());
}

void WinterFestivalMapBoard::BOARD_VEHICLE_DICE_THROW_DONE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_BOARD_VEHICLE_DICE_THROW_DONE, uint8_t{0});
    for (int tag : {tagDICE_NUMBER, tagDICE_FIRST, tagDICE_SECOND}) removeChildByTag(tag, true);
}

// ---- the arrival mark ----

void WinterFestivalMapBoard::BOARD_VEHICLE_ON_ARRIVAL_MARK(int delayMs, CStateMachine* sender, int square) {
    if (delayMs > 0) return post(delayMs, sender, TEL_BOARD_VEHICLE_ON_ARRIVAL_MARK, int32_t{square});
    CCZqSpriteACT* mark = getVehicleArrivalMark();
    CObjectBlock* block = CInGameData::sharedClass()->getObjectBlock(square);
    if (!mark || !block) return;
    // The mark is moved before its fade starts, so it appears on the new square. If it was still
    // visible from an earlier call, it jumps there rather than sliding.
    mark->setPosition(block->getBlockPositionByPlayer());
    fadeTo(mark, kMarkFadeSeconds, 255);
    // initBoard adds the mark at z-order 0, so it has to be raised here to come above the sled at
    // 2052.
    if (engine::Node* parent = mark->getParent()) parent->reorderChild(mark, kArrivalMarkZ);
}

void WinterFestivalMapBoard::BOARD_ARRIVAL_MARK(int delayMs, CStateMachine* sender, int square, int value, int player) {
    CObjectBoard::BOARD_ARRIVAL_MARK(delayMs, sender, square, value, player, nullptr);
    // A delayed hide leaves the vehicle mark as it is at the time of the call, and so does an
    // immediate call with a value other than 0.
    if (delayMs != 0 || value != 0) return;
    CCZqSpriteACT* mark = getVehicleArrivalMark();
    if (mark && mark->isVisible()) fadeTo(mark, kMarkFadeSeconds, 0);
}

// ---- the target choice ----

void WinterFestivalMapBoard::BOARD_HUD_CLICK(int delayMs, CStateMachine* sender, int serverPnum, int clientPnum) {
    CObjectBoard::BOARD_HUD_CLICK(delayMs, sender, serverPnum, clientPnum);
    // The base has already handled the click. A delayed call stops here so that the choice is not
    // sent ahead of its time, and outside the target choice a tap has only its base meaning.
    if (delayMs > 0 || !m_miniGameTargetMode) return;
    if (!cInGameHelper::sharedClass()->CheckPlayer(clientPnum, true)) return;
    // The attacker cannot name itself as the target. The server number is compared here, while the
    // presence check above uses the client number.
    if (serverPnum == CObjectBlock::m_AttackerSvrPNum || !WinterFestivalMap::getMapProcess()) return;
    cNet::sharedClass()->SendCS_TARGET_PLAYER_CHOICE(CObjectBlock::m_AttackerSvrPNum, serverPnum);
}

void WinterFestivalMapBoard::BOARD_POP_DELETE_CHOICE_TARGET_PLAYER(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_BOARD_POP_DELETE_CHOICE_TARGET_PLAYER, uint8_t{0});
    // The mode goes off before the HUDs are restored, so later HUD taps no longer send a target.
    m_miniGameTargetMode = false;
    if (CStateMachine* scene = stageScene()) scene->removeChildByTag(kTagTargetPopup, true);
    for (int slot = 0; slot < kSlots; ++slot) {
        // Slots without a player are skipped, as are players whose HUD does not exist.
        CUIHud* hud = cInGameHelper::sharedClass()->CheckPlayer(slot, false) ? getUIHud(slot) : nullptr;
        if (!hud) continue;
        // Full white is the neutral tint, so whatever colour the HUD had during the choice fades
        // back to its own.
        hud->runAction(engine::TintTo::create(kHudTintSeconds, 255, 255, 255));
        hud->SetIsHudTouchEnable(true);
        hud->setSelectArrowVisible(false);
    }
}
