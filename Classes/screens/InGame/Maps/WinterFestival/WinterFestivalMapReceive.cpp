// The winter festival map's snowball game road (target choice, throw, result, ice stun), the
// vehicle dice result and the restored vehicle odd/even buttons.
#include <algorithm>
#include <cstring>
#include <string>

#include "screens/InGame/Board/CAlarmBoard.h"
#include "screens/InGame/Bonus/BettingRecords.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "WinterFestivalMap.h"
#include "WinterFestivalMapBlock.h"
#include "WinterFestivalMapBoard.h"
#include "WinterFestivalMapMiniGame.h"
#include "WinterFestivalMapPlayer.h"
#include "WinterFestivalMapPopups.h"
#include "WinterFestivalMapVehicleObject.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqResizablePopup.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "screens/Common/CStateMachine.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/RgnRecords.h"
#include "ui/Text/StringUtil.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

namespace {

constexpr int kTagTargetPopup = 75;
constexpr int kTargetPopupZ = 0x400000;
constexpr int kAlarmChoosingTarget = 98;
constexpr int kAlarmHitTarget = 100;
constexpr float kHudTintSeconds = 1.0f;
constexpr int kSnowFocusMs = 300, kSnowFocusScale = 110;
// 8160: the stun states and kinds this map reads.
constexpr int kStunStateStart = 3, kStunStateEnd = 6;
constexpr int kStunKindIce = 1, kStunKindShown = 2;
constexpr int kIceDelayWithGameMs = 5500, kIceDelayBoardSpritesMs = 1000;
constexpr int kDiceArrivalDelayMs = 1500;
// Four 32-bit fields: the player's server number, the state, the square and the kind, at offsets
// 0, 4, 8 and 12.
constexpr int kStunBubbleBytes = 16;
constexpr int kUpdatePlayStateBytes = 4 + 4 + 89;

cInGameHelper* helper() { return cInGameHelper::sharedClass(); }

int32_t int32At(const char* body, int at) {
    // Copied bytewise because the body need not be aligned for an int. There is no bounds check
    // here: callers must first make sure that at + 4 bytes are present.
    int32_t value = 0;
    std::memcpy(&value, body + at, sizeof(value));
    return value;
}

WinterFestivalMapPlayer* pieceOf(int player) { return WinterFestivalMap::getMapPlayer(player); }

}  // namespace

engine::Node* WinterFestivalMap::createResultPopup() { return WinterFestivalMapResult::node(); }

void WinterFestivalMap::postVehicleThrowForScript(CStateMachine* sender, int serverPnum, float power, int kind) {
    postArgs(0, sender, TEL_MAP_ATTACK_THROW_DICE_DONE, serverPnum, power, kind);
}

// ---- the snowball target and the throw ----

void WinterFestivalMap::PROCESS_SC_TARGET_PLAYER_CHOICE(const char* body, int length) {
    stSC_TARGET_PLAYER_CHOICE choice{};
    if (!readRecord(body, length, &choice, "WinterFestivalMap: target choice")) return;
    CStateMachine* scene = skillmsg::sceneNode();
    WinterFestivalMapBoard* board = getMapBoard();
    if (!scene || !board) return;
    // A choice popup left from before goes first, so that tag 75 names one popup even if the
    // message comes twice.
    scene->removeChildByTag(kTagTargetPopup, true);
    const int chooser = helper()->GetPNum_ByServPN(choice.iSvrPNum);
    // The snow goes on the chooser's own square here, unlike the throw, which puts it on the
    // target's square.
    if (helper()->CheckPlayer(chooser, false))
        if (CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(chooser))
            if (WinterFestivalMapBlock* square = getMapBlock(piece->getCurBlockNum()))
                square->BLOCK_INSTALL_SNOW(0, this, true);
    WinterFestivalMapTargetPlayerChoicePopup* popup = WinterFestivalMapTargetPlayerChoicePopup::node();
    if (popup && popup->initPopup()) scene->addChild(popup, kTargetPopupZ, kTagTargetPopup);
    // Clients that do not control the chooser see the popup and an alarm on the chooser's piece,
    // then stop here; their HUDs are neither tinted nor made touchable.
    if (!helper()->IsEnableControlByServerPnum(choice.iSvrPNum)) {
        if (CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(chooser))
            piece->PLAYER_ALARM(0, this, kAlarmChoosingTarget, 0);
        return;
    }
    for (int slot = 0; slot < kSides; ++slot) {
        const cPlayer* player = helper()->GetPlayerInfo(slot);
        CUIHud* hud = board->getUIHud(slot);
        if (!helper()->CheckPlayer(slot, false) || !player || !hud) continue;
        // Three outcomes: an enemy still in the match gets touch and an arrow, an enemy no longer
        // in it keeps its colours but cannot be tapped, and anyone else is dimmed and cannot be
        // tapped.
        if (helper()->checkEnemyBySvrPnum(choice.iSvrPNum, player->GetPlayerNum())) {
            const bool inMatch = helper()->CheckPlayer(slot, true);
            hud->SetIsHudTouchEnable(inMatch);
            if (inMatch) hud->setSelectArrowVisible(true);
        } else {
            hud->runAction(engine::TintTo::create(kHudTintSeconds, 80, 80, 80));
            hud->SetIsHudTouchEnable(false);
        }
    }
    board->BOARD_READY_MINIGAME_TARGET(choice.iSvrPNum);
}

void WinterFestivalMap::PROCESS_SC_BETTING_MACAU(const char* body, int length) {
    SScBettingMacau record{};
    if (!readRecord(body, length, &record, "WinterFestivalMap: snowball start")) return;
    CStateMachine* scene = skillmsg::sceneNode();
    // The old game is removed before the invisible check, so it does not stay on screen when the
    // rest of the start is skipped.
    if (scene) scene->removeChildByFrontBitTag(kFrontMiniGame);
    if (!scene || skillmsg::invisibleProcess()) return;
    const int thrower = helper()->GetPNum_ByServPN(record.iSvrPNum);
    // In this game the first reward key carries the target's server number, not a reward.
    const int target = helper()->GetPNum_ByServPN(record.iMacauRewardKey[0]);
    if (!helper()->CheckPlayer(thrower, false) || !helper()->CheckPlayer(target, false)) return;
    CObjectPlayer* targetPiece = CInGameData::sharedClass()->getObjectPlayer(target);
    CObjectPlayer* throwerPiece = CInGameData::sharedClass()->getObjectPlayer(thrower);
    const CRgnInfo* table = cGlobal::sharedClass()->getRgnInfo();
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    const stMapRgnInfo* region = table && room ? table->GetMapRgnInfo(room->mapKind) : nullptr;
    // Without map data the count is 0, so no square passes the range check, snowMs stays 0 and the
    // game opens without the snow lead-in.
    const int count = region ? static_cast<int>(region->i64BlockCount) : 0;
    const int square = targetPiece ? targetPiece->getCurBlockNum() : -1;
    int snowMs = 0;
    if (square >= 0 && square < count) {
        if (throwerPiece) throwerPiece->PLAYER_DELETE_ALARM(0, this, false);
        if (WinterFestivalMapBlock* block = getMapBlock(square)) snowMs = block->BLOCK_INSTALL_SNOW(0, this, false);
        // Focus, turn display and alarm only fill the time the snow takes to land; with no snow
        // time they are skipped.
        if (snowMs > 0 && g_pObjBoard) {
            g_pObjBoard->BOARD_BLOCK_FOCUS(0, this, square, kSnowFocusMs, kSnowFocusScale);
            // Whole seconds, at least 1: 2500 ms gives 2 and 400 ms gives 1.
            g_pObjBoard->BOARD_CHANGE_TURN(0, this, target, std::max(snowMs / 1000, 1));
            if (targetPiece) targetPiece->PLAYER_ALARM(0, this, kAlarmHitTarget, 0);
            const cPlayer* named = helper()->GetPlayerInfo(target);
            // The bubble is looked up after PLAYER_ALARM has been asked for it with no delay,
            // because the name goes into that bubble's text. The lookup may give null, and then
            // the text is left alone.
            engine::Node* bubble =
                g_pAlarmBoard ? g_pAlarmBoard->ALARM_GET(CAlarmBoard::kKindPiece, CAlarmBoard::GetTagConvertPNum(target))
                              : nullptr;
            auto* popup = dynamic_cast<CCZqResizablePopup*>(bubble);
            if (CCZqFont* text = popup && named ? popup->getBodyTextControl() : nullptr) {
                std::string shown = text->getText().c_str();
                STRINGUTIL::replace(shown, "##USERNAME##", named->GetUserInfo()->NickName);
                text->setText(shown.c_str());
            }
        }
    }
    if (WinterFestivalMapBoard* board = getMapBoard()) board->BOARD_POP_DELETE_CHOICE_TARGET_PLAYER(0, this);
    // The snow time becomes the delay, so the game layer opens when the snow is down. The call is
    // made even when the snow part was skipped.
    RECV_NET_WINTERFESTIVAL_MINIGAME(snowMs, this, &record);
}

void WinterFestivalMap::RECV_NET_WINTERFESTIVAL_MINIGAME(int delayMs, CStateMachine* sender, const SScBettingMacau* record) {
    if (!record) return;
    // The message is given the record itself rather than the pointer, since the caller's record is
    // a local variable that is gone by the time the message arrives.
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_WF_MINIGAME, *record);
    CStateMachine* scene = skillmsg::sceneNode();
    if (!scene) return;
    const SScBettingMacau start = *record;
    if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
    const int target = helper()->GetPNum_ByServPN(start.iMacauRewardKey[0]);
    // Takes down the alarm that was put on the target's piece for the snow time.
    if (helper()->CheckPlayer(target, false))
        if (CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(target)) piece->PLAYER_DELETE_ALARM(0, this, false);
    WinterFestivalMapMiniGame* game = WinterFestivalMapMiniGame::node();
    // A game that fails to initialise is not added, and the opening effects below still run.
    if (game && game->initMiniGame()) {
        game->setMiniGameData(&start);
        scene->addChildWithZorderTag(game, kFrontMiniGame, 0);
    }
    CObjectBlock* first = CInGameData::sharedClass()->getObjectBlock(0);
    // The opening effect is asked of square 0, and what it returns is passed on as the first
    // argument of the ticket effect; without that square it is 0.
    const int open = first ? first->BLOCK_MINIGAME_OPEN_EFFECT() : 0;
    if (g_pObjBoard) g_pObjBoard->BOARD_SHOW_HIDDEN_TICKET_EFFECT(open, this);
}

void WinterFestivalMap::PROCESS_SC_BETTING_MACAU_RESULT(const char* body, int length) {
    SScBettingMacauResult record{};
    if (!readRecord(body, length, &record, "WinterFestivalMap: snowball result")) return;
    CStateMachine* scene = skillmsg::sceneNode();
    if (!scene || skillmsg::invisibleProcess()) return;
    // The game is found under the same layer and tag it was added with. A result that arrives when
    // no game is up is dropped.
    if (auto* game = dynamic_cast<WinterFestivalMapMiniGame*>(scene->getChildWithZorderTag(kFrontMiniGame, 0)))
        game->SetBettingResult(&record);
}

// ---- the ice stun ----

void WinterFestivalMap::PROCESS_SC_STUN_BUBBLE_STATE(const char* body, int length) {
    if (!body || length < kStunBubbleBytes) return;
    const int server = int32At(body, 0);
    const int state = int32At(body, 4);
    const int square = int32At(body, 8);
    const int kind = int32At(body, 12);
    CStateMachine* scene = skillmsg::sceneNode();
    const stMapRgnInfo* map = CInGameData::getMapData();
    WinterFestivalMapBoard* board = getMapBoard();
    WinterFestivalMapVehicleObject* vehicle = getVehicle();
    const int player = helper()->GetPNum_ByServPN(server);
    WinterFestivalMapPlayer* piece = pieceOf(player);
    if (!scene || !map || !board || !vehicle || !piece) return;
    // Both are read before anything changes: gameUp means the snowball layer is still on screen,
    // frozen means the piece already carries its ice.
    const bool gameUp = scene->getChildByFrontBitTag(kFrontMiniGame) != nullptr;
    const bool frozen = piece->getChildByTag(WinterFestivalMapPlayer::kTagIce) != nullptr;
    if (state == kStunStateStart && kind == kStunKindIce) {
        // A start for a square the piece is not standing on is ignored, so a piece that has moved
        // on is not frozen.
        if (square != piece->getCurBlockNum()) return;
        // The waits add up. With the game on screen and both board sprites present the ice starts
        // after 5500 + 1000 = 6500 ms; with neither it starts at once.
        int delay = gameUp ? kIceDelayWithGameMs : 0;
        if (board->getChildByTag(WinterFestivalMapPlayer::kBoardTagIceA) &&
            board->getChildByTag(WinterFestivalMapPlayer::kBoardTagIceB))
            delay += kIceDelayBoardSpritesMs;
        // A piece that already has its ice only gets the repeat effect; the full start would
        // remove the ice and play everything again.
        if (frozen) {
            piece->PLAYER_REITERATION_STUN_ICE_EFFECT(delay, this);
        } else {
            // A passenger has to leave the vehicle before freezing, so the get-off time is added
            // to whatever wait there already is.
            if (vehicle->isGetInUser(player)) {
                vehicle->VEHICLE_GET_OFF_PASSENGER(0, this, player);
                delay += getValue(WFMV_GET_OFF_LENGTH);
            }
            piece->PLAYER_ADD_STUN_ICE_EFFECT(delay, this);
        }
        // A freeze on the travel square also cancels the travel, after the same total delay as the
        // ice.
        if (piece->getCurBlockNum() == map->iTravelPos) SpaceTravelCancel(delay);
        return;
    }
    // A start of any other kind also gets this far and is ignored.
    if (state != kStunStateEnd) return;
    if (kind == kStunKindIce) {
        // While the game layer is still up over a frozen piece, the end is not shown.
        if (gameUp && frozen) return;
        // A freeze that was posted with a delay may still be queued; it is taken out so that it
        // cannot start after the end notice.
        CMessenger::sharedClass()->removeMessage(TEL_PLAYER_ADD_STUN_ICE_EFFECT, this);
        piece->PLAYER_END_STUN_ICE_POPUP(0, this);
    } else if (kind == kStunKindShown) {
        // Only sets the flag; removeDebuffEffect later reads it to know that there is a stun to
        // clear.
        piece->addDebuffFlag(WinterFestivalMapPlayer::kDebuffStun);
    }
}

// ---- the vehicle dice ----

void WinterFestivalMap::PROCESS_SC_ATTACK_THROW_DICE_DONE(const char* body, int length) {
    stSC_ATTACK_THROW_DICE_DONE dice{};
    if (!readRecord(body, length, &dice, "WinterFestivalMap: vehicle dice result")) return;
    WinterFestivalMapBoard* board = getMapBoard();
    const int driver = helper()->GetPNum_ByServPN(dice.iSvrPNum);
    CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(driver);
    if (!skillmsg::sceneNode() || !board || !piece) return;
    piece->PLAYER_DELETE_ALARM(0, this);
    piece->PLAYER_ACTIVITY_DICE(0, this);
    board->BOARD_ARRIVAL_POSISTION(0, this, false, 0, false, false, static_cast<SKILL_TYPE>(0));
    if (helper()->GetPlayerInfo(driver)) {
        // Only positive dice count: 3 and 4 give 7, while 5 and 0 give 5. The sum is used for the
        // destination mark, and the throw itself gets the two dice separately.
        int sum = 0;
        for (int die : dice.iThrowDiceNum)
            if (die > 0) sum += die;
        const int destination = CalcThrowDiceDestBlock(piece->getCurBlockNum(), sum, false);
        // The mark is held back 1500 ms, while the dice throw below is requested without a delay.
        board->BOARD_VEHICLE_ON_ARRIVAL_MARK(kDiceArrivalDelayMs, this, destination);
    }
    board->BOARD_INVISIBLE_DICE_BTN(0, nullptr);
    board->BOARD_VEHICLE_DICE_THROW(0, this, driver, dice.iThrowDiceNum[0], dice.iThrowDiceNum[1],
                                    dice.applyAbilityDiceGage != 0);
    ACTIVE_SKILL_INFO skill{};
    // Copies sizeof(skill) bytes, so the record's skill block must be at least that large and laid
    // out in the same way. A UID of 0 or less means there is no skill effect to show.
    std::memcpy(&skill, &dice.stSkill, sizeof(skill));
    if (skill.iSkillUID > 0) board->BOARD_HUD_LUCKY_EFFECT(0, this, driver, skill, 1);
}

void WinterFestivalMap::PROCESS_SC_UPDATE_PLAYSTATE(const char* body, int length) {
    if (!body || length < kUpdatePlayStateBytes) return;
    const int player = helper()->GetPNum_ByServPN(int32At(body, 4));
    WinterFestivalMapBoard* board = getMapBoard();
    // The buttons come back only on the client that controls the player, and only if the dice
    // buttons are in vehicle mode; in other modes the message changes nothing here.
    if (!board || !helper()->IsEnableControlByClientPnum(player)) return;
    if (getDiceButtonMode() != WinterFestivalMapBoard::kDiceModeVehicle) return;
    board->restoreVehicleOddEvenButtons();
}
