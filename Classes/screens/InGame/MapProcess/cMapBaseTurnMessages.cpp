// The turn cycle messages: turn state, play order, turn change, throw invitation, thrown dice,
// the move and the forced moves. Every delay counts from the moment the message is handled.
#include <algorithm>
#include <cstring>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/Bonus/cMiniGame.h"
#include "screens/InGame/Bonus/cMiniGameBase.h"
#include "model/Data/PosType.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "SkillMessageSupport.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "cMapBase.h"
#include "screens/InGame/Maps/Slime/CSlimeBoard.h"
#include "screens/Script/CScriptMgr.h"
#include "ui/CCZqSpriteAction.h"
#include "model/cUtil.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "wire/MatchRecords.h"
#include "ui/CCZqSprite.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RgnRecords.h"
#include "model/cOption.h"
#include "model/cSoundManager.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace {

// Turn states the turn-state message treats apart.
constexpr int kStateCharacterSelect = 2;
constexpr int kStateDecisionPlayTurn = 3;
constexpr int kStateDecisionPlayTurnDoneEffect = 4;
constexpr int kStateRandBuildEffect = 61;
constexpr int kStateMapEventEffect = 84;
constexpr int kStateSkillAnswerChoiceEffect = 114;

// Scene and board children the turn removes.
constexpr int kFrontPendingTurnPopup = 0x40000;
constexpr int kFrontChoicePopups = 0x4000;
constexpr int kFrontMiniGame = 0x100000;
constexpr int kFrontWarning = 0x400000;
// The two tags tell apart popups that share the kFrontChoicePopups layer, so that they can be
// removed one by one.
constexpr int kTagChoiceA = 40;
constexpr int kTagChoiceB = 39;

constexpr int kFirstTurnDelayMs = 3000;
constexpr int kFirstTurnDelaySeededMs = 1500;
constexpr int kSkillBannerStepMs = 500;
constexpr int kSkillNoBanner = 142;
constexpr int kDelayedThrowMs = 2000;
constexpr int kArrivalMarkMs = 1500;
// The plain 1500 ms plus the 2000 ms of a delayed throw, so the mark keeps the same distance from
// the throw. Change the three values together.
constexpr int kArrivalMarkDelayedMs = 3500;
constexpr int kZoomedFocusMs = 700;

constexpr int kSoundMyTurn = 34;
constexpr int kSoundFewTurns = 30;
constexpr int kSoundLittleTime = 29;
constexpr int kWarnTurns = 3;
constexpr int kMusicTurns = 10;
constexpr int kWarnSeconds = 180;

constexpr int kAlarmThrowNow = 1;
constexpr int kAlarmIslandStay = 11;
constexpr int kAlarmIslandEscape = 12;
constexpr int kAlarmMs = 4000;

constexpr int kMoveWorldTour = 2;
constexpr int kMoveInvisible = 12;
constexpr int kThrowNoMove = 4;
constexpr int kEmoticonForceMove = 174;

constexpr const char* kFinishWarningSpr = "spr/GameEffectFinishWarning.zqspr";
constexpr const char* kWorldTourSpr = "spr/GameEffectWorldTour.zqspr";
constexpr const char* kLuckyItemSpr = "spr/GameEffectBoardLuckyitem.zqspr";

// The one-moment stop plays on an owner's landmark when he carries one of these skills.
constexpr int kSkillOneMomentStop = 114;
constexpr int kSkillOneMomentStopB = 709;
constexpr int kSkillPoliceCar = 186;
constexpr int kOneMomentStopStartMs = 1200;
constexpr int kSlimeUseItemEffect = 7;

template <class T>
T at(const char* body, int offset) {
    // Copies the bytes instead of casting the pointer, because fields lie at odd offsets such as
    // 13 and 17. T must be plain data, and the body has to reach offset + sizeof(T); that is up to
    // the caller.
    T value{};
    std::memcpy(&value, body + offset, sizeof(T));
    return value;
}

using skillmsg::helper;
using skillmsg::pieceOf;
using skillmsg::sceneLink;
using skillmsg::sceneNode;
using skillmsg::slotInPlay;
using skillmsg::squareOf;

ROOMINFO* room() { return cGlobal::sharedClass()->getRoomInfo(); }

// Without a room this reads as 0, which selects the longer first-turn delay.
int seedType() {
    const ROOMINFO* r = room();
    return r ? r->seedType : 0;
}

int mapKind() {
    const ROOMINFO* r = room();
    return r ? r->mapKind : 0;
}

// The very first turn of the match: no turn used yet and the turn's piece still on the start.
bool isFirstTurn() {
    // Depends on the turns left in the room and on the helper's current seat. A handler that
    // changes either must do so before asking, as RECV_SC_TURN_CHANGED does.
    const ROOMINFO* r = room();
    if (!r) return false;
    if (r->shLeftGameTurnCount != r->shMAXGameTurnCount) return false;
    CObjectPlayer* piece = pieceOf(helper()->getNowTurnPNum());
    return piece && piece->getCurBlockNum() == 0;
}

int firstTurnDelay() { return seedType() != 0 ? kFirstTurnDelaySeededMs : kFirstTurnDelayMs; }

// The board counts as zoomed as soon as its scale differs from the rest zoom, in either direction.
// Without a board the answer is false.
bool boardZoomed() { return g_pObjBoard && g_pObjBoard->getScale() != g_pObjBoard->getRestZoom(); }

void playSound(int effect) { cSoundManager::sharedClass()->PlaySE(effect, false); }

// The result is in seconds, so callers multiply by 1000. A sprite that cannot be loaded gives 0,
// and whatever waits for it starts at once.
float scriptDelay(const char* file, const char* multiScene, const char* name) {
    CCZqSprite* sprite = CCZqSprite::spriteWithFile(file);
    return sprite ? sprite->getScriptDelay(multiScene, name) : 0.0f;
}

// A present skill record: its first word is 1 or more.
bool skillPresent(const ACTIVE_SKILL_INFO& skill) { return skill.iSkillUID >= 1; }

// Added to the scene instead of the board and centred on the window. With no scene there is
// nothing to show it on, and it returns.
void showWarning(const char* multiScene) {
    CStateMachine* scene = sceneNode();
    if (!scene) return;
    CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(kFinishWarningSpr, multiScene);
    if (!effect) {
        engine::log("cMapBase: warning effect %s missing", multiScene);
        return;
    }
    const engine::Size view = engine::Director::getInstance()->getWinSize();
    effect->setPosition(engine::Vec2(view.width / 2, view.height / 2));
    effect->playAnimationVisible(true, false);
    scene->addChildWithZorderTag(effect, kFrontWarning, kFrontWarning);
}

}  // namespace

void cMapBase::RECV_SC_TURN_STATE(const char* body, int) {
    const int serverPnum = at<int32_t>(body, 0);
    const int state = at<int32_t>(body, 4);
    const int time = at<int32_t>(body, 8);
    const bool stopTimer = at<uint8_t>(body, 12) != 0;
    CObjectBoard* board = g_pObjBoard;
    cInGameHelper* h = helper();
    const int slot = h->GetPNum_ByServPN(serverPnum);
    // These three states leave timer, popups and auto-play alone; the clean-up further down still
    // runs for them.
    if (state != kStateCharacterSelect && state != kStateDecisionPlayTurn && state != kStateMapEventEffect) {
        if (stopTimer) {
            board->BOARD_STOP_TIMER(0, this);
        } else if (slotInPlay(serverPnum) >= 0 && room()) {
            // On the first turn the timer starts late and shows less time to match. With a time of
            // 30 it starts after 3000 ms at 27, on a seeded map after 1500 ms at 29.
            const bool first = isFirstTurn();
            if (!first) board->BOARD_CHANGE_TURN(0, this, slot, time);
            else if (seedType() != 0) board->BOARD_CHANGE_TURN(kFirstTurnDelaySeededMs, this, slot, time - 1);
            else board->BOARD_CHANGE_TURN(kFirstTurnDelayMs, this, slot, time - 3);
            if (h->IsEnableControlByClientPnum(slot)) {
                if (CStateMachine* scene = sceneNode()) {
                    scene->removeChildByFrontBitTag(kFrontPendingTurnPopup);
                    // The pending turn popup goes in any case, but the two choice popups are kept
                    // on the scene during the first turn.
                    if (!first) {
                        scene->removeChildWithZorderTag(kFrontChoicePopups, kTagChoiceA);
                        scene->removeChildWithZorderTag(kFrontChoicePopups, kTagChoiceB);
                    }
                }
            }
        }
        if (cPlayer* me = h->GetMyPlayerInfoInGame()) {
            // Auto-play mode 2 on this device's seat counts. In dual control either of its two
            // seats is enough, provided the second player's record exists.
            bool autoPlay = me->GetAutoPlay() == 2;
            if (h->IsDualControlMode()) {
                cPlayer* second = h->GetTeamDualB_PlayerInfo();
                autoPlay = second && (autoPlay || second->GetAutoPlay() == 2);
            }
            // With auto-play on, choice popups left on the scene are cleared away, since the turn
            // goes on without an answer to them.
            if (autoPlay)
                if (CStateMachine* scene = sceneNode()) scene->removeChildByFrontBitTag(kFrontChoicePopups);
        }
    }
    board->removeChildWithTag(CObjectBoard::tagCENTER_BACKDROP);
    board->removeChildByFrontBitTag(kFrontChoicePopups);
    board->BOARD_DELETE_ATTACK_RECOM();
    // These two states keep whatever the squares are showing. In the others, squares are sent back
    // to idle, except those whose state is already 1.
    if (state != kStateRandBuildEffect && state != kStateSkillAnswerChoiceEffect) {
        const stMapRgnInfo* map = CInGameData::getMapData();
        const int count = map ? static_cast<int>(map->i64BlockCount) : 0;
        for (int i = 0; i < count; ++i) {
            CObjectBlock* block = squareOf(i);
            if (block && block->getState() != 1) block->BLOCK_IDLE(0, this);
        }
    }
    if (CInGameSceneLink* link = sceneLink()) link->setTurnStateTime(static_cast<float>(time));
    m_nTurnState = state;
    // Restarts the 75 ms staggering in RECV_SC_UPDATE_STRUCT_INFO, so the first toll effect after
    // a new state begins at 0 again.
    m_nTollEffectCount = 0;
    if (state == kStateDecisionPlayTurnDoneEffect) {
        // The closing animation is queued along with the opening one, 2500 ms after it, so no
        // further message is needed to end it.
        board->BOARD_DECIDED_PLAY_TURN_ANI(500, this);
        board->BOARD_DECIDED_PLAY_TURN_ANI_END(3000, this);
    }
}

void cMapBase::RECV_SC_DECISION_PLAY_TURN(const char* body, int) {
    const int first = at<int32_t>(body, 0);
    cInGameHelper* h = helper();
    const stETC_ROOM_INFO* etc = cGlobal::sharedClass()->getEtcRoomInfo();
    // Kept as the popup's value even if the room's seat list is absent or does not contain the
    // player.
    int firstSlot = h->GetPNum_ByServPN(first);
    if (etc) {
        constexpr int kSeatBase = 3;  // the seat list's ints start at byte 12
        int seat = -1;
        for (int i = 0; i < 4; ++i)
            if (etc->values[kSeatBase + i] == first) seat = i;
        if (seat >= 0) {
            for (int order = 0; order < 4; ++order) {
                // Walks the list from the first player and wraps at the end: with seat 2 the
                // entries are taken as 2, 3, 0, 1 for the orders 0 to 3.
                const int serverPnum = etc->values[kSeatBase + (seat + order) % 4];
                const int slot = h->GetPNum_ByServPN(serverPnum);
                // A number without a valid slot ends the walk. A player who is absent is merely
                // passed over below and still uses up his order, so the orders can run 0, 1, 3.
                if (slot < 0 || slot >= cInGameHelper::kSlots) break;
                CObjectPlayer* piece = pieceOf(slot);
                if (!h->CheckPlayer(slot, false) || !piece) continue;
                if (order == 0) {
                    // Helper and board each hold the current seat, and both must be set or they
                    // disagree about whose turn it is.
                    h->setNowTurnPNum(slot);
                    g_pObjBoard->setNowTurnPNum(slot);
                    piece->setFirstPlayer(1);
                }
                piece->setTurnOrder(order);
            }
        }
    }
    const ROOMINFO* r = room();
    g_pObjBoard->BOARD_POP_DECISION_PLAY_TURN(0, this, r ? r->NowUserNum : 0, firstSlot);
}

void cMapBase::RECV_SC_DECIDED_PLAY_TURN(const char* body, int) {
    const int slot = helper()->GetPNum_ByServPN(at<int32_t>(body, 0));
    const int value = at<int32_t>(body, 4);
    // A server number that leads to no slot is dropped here, before the board uses the value as a
    // seat.
    if (slot >= 0 && slot < cInGameHelper::kSlots) g_pObjBoard->BOARD_DECIDED_PLAY_TURN(0, this, slot, value);
}

void cMapBase::RECV_SC_TURN_CHANGED(const char* body, int) {
    SScTurnChanged turn{};
    std::memcpy(&turn, body, sizeof(turn));
    const int serverPnum = turn.iSvrPNum;
    const int turnsLeft = turn.iLeftTurnToTheEnd;
    const int secondsLeft = turn.iLeftTime;
    const int noPrompt = at<int32_t>(body, 12);
    cInGameHelper* h = helper();
    CObjectBoard* board = g_pObjBoard;
    // Slot 0 is this device's seat.
    if (h->GetMyPlayerInfoInGame() && serverPnum == h->GetServPNum_ByPN(0))
        cNet::sharedClass()->SendCS_ASK_PING_CHECK(&turn);

    const int slot = h->GetPNum_ByServPN(serverPnum);
    CInGameSceneLink* link = sceneLink();
    if (link) link->setTurnCounter(0);
    // Has to come before isFirstTurn() is asked further down, since that looks at the piece of the
    // helper's current seat.
    h->setNowTurnPNum(slot);
    board->setNowTurnPNum(slot);
    board->setPreventAutoPlayTurn(false);
    board->setTurnStarted(true);
    const bool controlled = h->IsEnableControlByServerPnum(serverPnum);
    // The server notice is hidden while this device has the turn and returns when another player
    // moves.
    cSceneManager::sharedClass()->setVisibleServerNotice(!controlled);

    if (ROOMINFO* r = room()) {
        // Stored before the first-turn test, which compares this count with the maximum. The room
        // keeps both values in 16 bits.
        r->shLeftGameTurnCount = static_cast<int16_t>(turnsLeft);
        r->shLeftGameTimeSec = static_cast<int16_t>(secondsLeft);
    }
    // Split into minutes and seconds: 135 seconds are passed as 2 and 15.
    board->setRemainTime(secondsLeft / 60, secondsLeft % 60);
    board->BOARD_CHANGE_PANNEL_TURN(0, this);
    board->BOARD_CHANGE_PANNEL_TIME(0, this);

    if (slotInPlay(serverPnum) >= 0) {
        // A normal turn prompts at once, unless the message asks for no prompt. The first turn
        // holds sound and notice back by firstTurnDelay() and does not look at that field.
        if (!isFirstTurn()) {
            board->BOARD_DEFAULT_FOCUS(0, this);
            if (controlled && noPrompt == 0) {
                playSound(kSoundMyTurn);
                board->BOARD_POP_CHATTING_WARNING_MYTURN(0, this);
            }
        } else if (controlled) {
            const int d = firstTurnDelay();
            INGAME_PLAY_SOUND(d, this, kSoundMyTurn);
            board->BOARD_POP_CHATTING_WARNING_MYTURN(d, this);
        }
        // The hint for the next seat is for devices that play two seats, and is left out while a
        // match is merely being watched.
        if (h->IsDualControlMode() && !cGlobal::sharedClass()->getWatchingObserveGame()) {
            board->BOARD_HUD_DUAL_CONTROL_NEXT_TURN(0, this, serverPnum);
            const int mine = h->GetMyControlPlayerClientPnumByNowTurn();
            if (mine >= 0)
                if (CUIHud* hud = board->getUIHud(mine)) hud->setEnableObserverListButton(!controlled);
        }
    }

    // Clears the old alarms of the pieces in play and leaves the piece with the turn active and
    // the others inactive.
    for (int i = 0; i < cInGameHelper::kSlots; ++i) {
        CObjectPlayer* piece = pieceOf(i);
        if (!piece || !h->CheckPlayer(i, false)) continue;
        piece->PLAYER_DELETE_ALARM(0, this);
        if (h->GetServPNum_ByPN(i) == serverPnum) piece->PLAYER_ACTIVE(0, this);
        else piece->PLAYER_DEACTIVE(0, this);
    }

    if (link) {
        // The flags on the scene link make each warning appear once, although the condition stays
        // true on later turns. Both can come up in the same message.
        if (turnsLeft <= kWarnTurns && !link->getFewTurnsWarned()) {
            link->setFewTurnsWarned(true);
            playSound(kSoundFewTurns);
            showWarning("EndWarning_2");
        }
        if (secondsLeft <= kWarnSeconds && !link->getLittleTimeWarned()) {
            link->setLittleTimeWarned(true);
            playSound(kSoundLittleTime);
            showWarning("EndWarning_1");
        }
    }
    // No flag guards this, so the music is requested again at each turn change once ten turns or
    // 180 seconds are left.
    if (turnsLeft <= kMusicTurns || secondsLeft <= kWarnSeconds)
        cSoundManager::sharedClass()->PlayBGM(BGM_GAMEPLAY2, true, false);

    if (CStateMachine* scene = sceneNode()) {
        if (engine::Node* running = scene->getChildByFrontBitTag(kFrontMiniGame)) {
            // A bonus game still open at the turn change: the piece comes back from a popup-kind
            // game, every HUD in play tints back and the game closes (a layer-kind game tints
            // the board back as it leaves).
            if (auto* popupGame = dynamic_cast<cMiniGameBase*>(running)) popupGame->PlayerEffectMiniGameOut(0, 0);
            if (g_pObjBoard)
                for (int slot = 0; slot < 4; ++slot) {
                    CUIHud* hud = g_pObjBoard->getUIHud(slot);
                    if (!hud || !h->CheckPlayer(slot, false)) continue;
                    // Waits half a second and then takes one second to bring the HUD back to its
                    // full, untinted colour.
                    hud->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                                            CCZqRecurseTintTo::create(1.0f, 255, 255, 255, false), nullptr));
                }
            if (auto* layerGame = dynamic_cast<cMiniGame*>(running)) layerGame->CloseRemoveFromParent();
            else if (auto* popupGame = dynamic_cast<cMiniGameBase*>(running)) popupGame->CloseRemoveFromParent();
            // Also takes out whatever still carries this bit after the close calls, including a
            // child that is of neither game kind.
            scene->removeChildByFrontBitTag(kFrontMiniGame);
        }
    }
}

void cMapBase::RECV_SC_DO_TO_THROW_DICE(const char* body, int) {
    const int serverPnum = at<int32_t>(body, 0);
    // The flags are single bytes and the skill record starts at 10, which is why the fields are
    // read through at().
    const bool escapeIsland = at<uint8_t>(body, 4) != 0;
    const bool alarm = at<uint8_t>(body, 5) != 0;
    const ACTIVE_SKILL_INFO skill = at<ACTIVE_SKILL_INFO>(body, 10);
    cInGameHelper* h = helper();
    CObjectBoard* board = g_pObjBoard;
    // Gives -1 for a player who is not in play. The dice button and the control tests still run
    // then, but the steps that need a piece are skipped.
    const int slot = slotInPlay(serverPnum);
    if (slot >= 0 && skillPresent(skill)) board->BOARD_HUD_LUCKY_EFFECT(0, this, slot, skill, 1);
    for (int i = 0; i < cInGameHelper::kSlots; ++i) {
        CObjectPlayer* piece = pieceOf(i);
        if (!piece) continue;
        if (h->GetServPNum_ByPN(i) == serverPnum) piece->PLAYER_ACTIVE(0, this);
        else piece->PLAYER_DEACTIVE(0, this);
    }
    // Set on all devices, whether or not they control the thrower.
    board->setThrowExpected(true);
    CObjectPlayer* piece = slot >= 0 ? pieceOf(slot) : nullptr;
    if (h->IsEnableControlByServerPnum(serverPnum)) {
        cOption* option = cGlobal::sharedClass()->getOption();
        // The preview of arrival squares depends on the player's own option. Reverse and double
        // movement come from his record, or count as off without one.
        if (piece && option && option->getArrivalPos()) {
            const cPlayer* record = h->GetPlayerInfo(slot);
            board->BOARD_ARRIVAL_POSISTION(piece->getArrivalPreviewDelay(), this, true, piece->getCurBlockNum(),
                                           record && record->GetMoveReverse(), record && record->GetMoveTwice(),
                                           static_cast<SKILL_TYPE>(0));
        }
        m_nDiceButtonMode = 0;
        if (!isFirstTurn()) {
            board->BOARD_VISIBLE_DICE_BTN(0, this, serverPnum);
            board->BOARD_DEFAULT_FOCUS(0, this);
        } else {
            // On the first turn the button appears when the timer does, 3000 ms or 1500 ms later,
            // and the view is not reset.
            board->BOARD_VISIBLE_DICE_BTN(firstTurnDelay(), this, serverPnum);
        }
        if (piece && escapeIsland) {
            piece->PLAYER_ESCAPE_ISLAND_ALARM(0, this, false);
            if (!h->IsEnableControlByClientPnum(slot)) piece->PLAYER_ALARM(0, this, kAlarmIslandEscape, kAlarmMs);
        }
        if (alarm) {
            playSound(kSoundMyTurn);
            if (piece) piece->PLAYER_ALARM(0, this, kAlarmThrowNow, kAlarmMs);
        }
    } else {
        // A device without control hides its button, so one left from an earlier turn cannot be
        // pressed. The thrower's piece then shows the alarm, or has its old one removed.
        board->BOARD_INVISIBLE_DICE_BTN(0, this);
        if (piece) {
            if (alarm) piece->PLAYER_ALARM(0, this, kAlarmThrowNow, kAlarmMs);
            else piece->PLAYER_DELETE_ALARM(0, this);
        }
    }
}

void cMapBase::RECV_SC_DONE_THROW_DICE(const char* body, int length) {
    const int serverPnum = at<int32_t>(body, 0);
    int count = at<int32_t>(body, 4);
    // The count names how many of the three die words count; anything outside 0..3 would read
    // past them, so it is held to that range.
    if (count < 0 || count > 3) {
        engine::logError("cMapBase: throw of %d dice held to %d", count, std::clamp(count, 0, 3));
        count = std::clamp(count, 0, 3);
    }
    const int dice[3] = {at<int32_t>(body, 8), at<int32_t>(body, 12), at<int32_t>(body, 16)};
    const int kind = at<int32_t>(body, 20);
    const bool doubleBooster = at<uint8_t>(body, 25) != 0;
    const bool cardDice = at<uint8_t>(body, 26) != 0;
    const bool islandEscape = at<uint8_t>(body, 27) != 0;
    // Six entries with fixed meanings by position: entry 2 doubles the throw and entry 5 reverses
    // it, as used below.
    ACTIVE_SKILL_INFO skills[6];
    constexpr int kSkillsAt = 28;
    for (int i = 0; i < 6; ++i) {
        const int offset = kSkillsAt + i * static_cast<int>(sizeof(ACTIVE_SKILL_INFO));
        // An entry the body does not hold completely is cleared and then counts as no skill, so a
        // shorter message is still handled.
        if (offset + static_cast<int>(sizeof(ACTIVE_SKILL_INFO)) <= length) skills[i] = at<ACTIVE_SKILL_INFO>(body, offset);
        else skills[i].Clear();
    }
    cInGameHelper* h = helper();
    CObjectBoard* board = g_pObjBoard;
    const int slot = slotInPlay(serverPnum);
    CObjectPlayer* piece = slot >= 0 ? pieceOf(slot) : nullptr;
    if (piece) {
        board->BOARD_INIT_POSITION_DICE(0, this, slot);
        piece->PLAYER_ACTIVITY_DICE(0, this);
        // Switches off the arrival preview that RECV_SC_DO_TO_THROW_DICE may have opened; the real
        // destination is marked further down.
        board->BOARD_ARRIVAL_POSISTION(0, this, false, 0, false, false, static_cast<SKILL_TYPE>(0));
    }
    board->BOARD_STOP_TIMER(0, this);
    if (slot >= 0 && slot == h->GetMyControlPlayerClientPnumByNowTurn()) board->BOARD_INVISIBLE_DICE_BTN(0, this);

    int total = 0;
    // Adds just the dice that count: with count 2 and dice 3, 4, 6 the total is 7.
    for (int i = 0; i < count; ++i) total += dice[i];
    // Keeps -1 when the thrower has no piece in play, as there is then no square to count from.
    int destination = -1;
    if (piece) {
        int delay = 0;
        for (int i = 0; i < 6; ++i) {
            if (!skillPresent(skills[i])) continue;
            // Type 142 in entry 2 shows no banner and takes no time step, but it still doubles the
            // total below.
            if (i == 2 && skills[i].iSkillType == kSkillNoBanner) continue;
            board->BOARD_HUD_LUCKY_EFFECT(delay, this, slot, skills[i], 1);
            // Only banners that are shown move the time on, so three of them start at 0, 500 and
            // 1000 ms however many empty entries lie between.
            delay += kSkillBannerStepMs;
        }
        const cPlayer* record = h->GetPlayerInfo(slot);
        // The total is doubled once, even if both the player's record and the skill ask for it: 7
        // becomes 14 and not 28.
        if ((record && record->GetMoveTwice()) || skillPresent(skills[2])) total *= 2;
        const bool reverse = (record && record->GetMoveReverse()) || skillPresent(skills[5]);
        destination = CalcThrowDiceDestBlock(piece->getCurBlockNum(), total, reverse);
    }
    // With a delayed throw the dice start at 2000 ms and the mark follows at 3500 ms, otherwise at
    // 0 and 1500 ms.
    const bool delayed = board->getDelayedThrow();
    board->BOARD_DICE_THROW(delayed ? kDelayedThrowMs : 0, this, dice[0], dice[1], slot, cardDice);
    if (kind != kThrowNoMove)
        board->BOARD_ARRIVAL_MARK(delayed ? kArrivalMarkDelayedMs : kArrivalMarkMs, this, destination, 1, slot, nullptr);

    if (piece) {
        const stMapRgnInfo* map = CInGameData::getMapData();
        // Applies to a piece that stands on the island square with at least one waiting turn.
        // Piece and map are read as they were before the move, which comes in its own message.
        if (map && piece->getCurBlockNum() == map->iIslandPos && piece->getIslandTurns() >= 1) {
            const bool controlled = h->IsEnableControlByClientPnum(slot);
            // Leaving shows the escape alarm on all devices. The spoken alarms, for escaping and
            // for staying, are left to those that do not control the player.
            if (islandEscape && kind != kThrowNoMove) {
                piece->PLAYER_ESCAPE_ISLAND_ALARM(0, this, true);
                if (!controlled) piece->PLAYER_ALARM(0, this, kAlarmIslandEscape, kAlarmMs);
            } else if (kind == kThrowNoMove && !controlled) {
                piece->PLAYER_ALARM(0, this, kAlarmIslandStay, kAlarmMs);
            }
        }
    }
    if (doubleBooster && slot >= 0 && h->IsEnableControlByClientPnum(slot)) {
        // Clears the booster bytes in the player's record in place, on the device that controls
        // him, and plays the effect on his HUD.
        if (cPlayer* record = h->GetPlayerInfo(slot)) std::memset(record->GetDoubleBooster(), 0, cPlayer::kDoubleBoosterBytes);
        if (CUIHud* hud = board->getUIHud(slot)) hud->playEffectDoubleBooster();
    }
}

void cMapBase::RECV_SC_MOVE_PLAYER(const char* body, int) {
    const int serverPnum = at<int32_t>(body, 0);
    const int destination = at<int32_t>(body, 4);
    const int kind = at<int32_t>(body, 8);
    const bool flag = at<uint8_t>(body, 12) != 0;
    // The flag before it is a single byte, so the two last values sit unaligned at 13 and 17.
    const int mapValue = at<int32_t>(body, 13);
    const int value = at<int32_t>(body, 17);
    const int slot = slotInPlay(serverPnum);
    if (slot < 0) return;
    CObjectPlayer* piece = pieceOf(slot);
    CObjectBoard* board = g_pObjBoard;
    // Recorded before the early return for kind 12, so that move still updates the destination. A
    // later forced move takes this value as the square being left.
    piece->setDestBlockNum(destination);
    // A map value of -1 means that none was sent, and the piece keeps its earlier one.
    if (mapKind() == MapKind_WaterCannon && mapValue != -1) piece->setWaterCannonValue(mapValue);
    if (kind == kMoveInvisible) return;
    int d = 0;
    if (kind == kMoveWorldTour) {
        piece->setTour(false);
        const float back = scriptDelay(kWorldTourSpr, "spaceship_c_back", "PlayerStart");
        const float front = scriptDelay(kWorldTourSpr, "spaceship_c_front", "PlayerStart");
        // Waits for the slower of the two halves of the spaceship animation: 0.8 s and 1.1 s give
        // 1100 ms.
        d = static_cast<int>(1000 * std::max(back, front));
        if (boardZoomed()) {
            board->BOARD_DEFAULT_FOCUS(d, this);
            // The view is reset after the spaceship and the move waits 700 ms more, so 1100
            // becomes 1800 ms. Without zoom the extra wait is left out.
            d += kZoomedFocusMs;
        }
    } else {
        if (boardZoomed()) {
            board->BOARD_DEFAULT_FOCUS(0, this);
            d = kZoomedFocusMs;
        }
        // On this map a value of 1 or more replaces the ordinary move with the gate move.
        // World-tour moves are in the other branch and do not come here.
        if (mapKind() == MapKind_ThemePark && mapValue >= 1) {
            piece->PLAYER_GATE_MOVE(d, this, destination, mapValue);
            return;
        }
    }
    piece->PLAYER_MOVE(d, this, destination, kind, flag, value);
}

void cMapBase::RECV_SC_FORCE_MOVE_PLAYER(const char* body, int) {
    const int serverPnum = at<int32_t>(body, 0);
    const int square = at<int32_t>(body, 4);
    const int reason = at<int32_t>(body, 8);
    const int slot = slotInPlay(serverPnum);
    if (slot < 0) return;
    cInGameHelper* h = helper();
    CObjectBoard* board = g_pObjBoard;
    CObjectPlayer* piece = pieceOf(slot);
    const int a = mapKind() == MapKind_TaxiMap ? piece->getTaxiMoveDelay() : 0;
    // Must be read before the new destination overwrites it. It is the square on which the
    // departure effects below are played.
    const int previous = piece->getDestBlockNum();
    piece->setPrevDestBlockNum(previous);
    piece->setDestBlockNum(square);
    piece->setTour(false);
    piece->PLAYER_FORCEMOVE(a, this, square, reason);
    board->BOARD_ARRIVAL_MARK(a, this, square, 1, slot, nullptr);
    // The last number but two switches the mark: on with the move, and off again 900 ms later.
    board->BOARD_ARRIVAL_MARK(a + 900, this, square, 0, slot, nullptr);

    const stMapRgnInfo* map = CInGameData::getMapData();
    if (map) {
        bool onTour = false;
        // The tour effect may go only when no piece in play stands on the tour square, so all four
        // slots are looked at.
        for (int i = 0; i < cInGameHelper::kSlots; ++i) {
            CObjectPlayer* other = pieceOf(i);
            if (other && h->CheckPlayer(i, false) && other->getCurBlockNum() == map->iTravelPos) onTour = true;
        }
        if (square == map->iIslandPos)
            if (CObjectBlock* island = squareOf(square)) island->BLOCK_EFFECT_ISLAND(a + 1000, this);
        if (!onTour)
            if (CObjectBlock* tour = squareOf(map->iTravelPos)) tour->BLOCK_DELETE_EFFECT_START_TOUR(a, this);
    }
    CObjectBlock* landing = squareOf(square);
    CObjectBlock* left = squareOf(previous);
    if (landing && !CScriptMgr::sharedClass()->GetUseInGameScript()) {
        const stSTRUCT_INFO& info = landing->getStructInfo();
        // An unowned square gives -1, which cannot equal the mover's slot, so the stop effect is
        // ruled out for it.
        const int owner = info.bOwnerFlag ? h->GetPNum_ByServPN(info.OwnerServPNum) : -1;
        const bool skilled = cUtil::getEquipSkillItemSkillType(owner, kSkillOneMomentStop) ||
                             cUtil::getEquipSkillItemSkillType(owner, kSkillOneMomentStopB) ||
                             (mapKind() == MapKind_TaxiMap && cUtil::getEquipSkillItemSkillType(owner, kSkillPoliceCar));
        // The effect needs the mover to land on his own landmark while he has one of the skills;
        // the police car counts on the taxi map alone. A running in-game script switches the whole
        // step off.
        if (owner == slot && h->CheckPlayer(owner, false) && CObjectBlock::IsStructBuild(info, PROPERTY_LANDMARK) && skilled)
            landing->BLOCK_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_START(a + kOneMomentStopStartMs, this, slot);
    }
    // Plays the pair of shadow effects, the start on the square being left and the end on the
    // landing square, at the same time. Either one is skipped if its square is not found.
    const auto shadow = [&](int second) {
        if (left) left->BLOCK_EFFECT_LUCKY_ITEM_SHADOW_INSUKSZA_START(a, this, slot, second);
        if (landing) landing->BLOCK_EFFECT_LUCKY_ITEM_SHADOW_INSUKSZA_END(a, this, slot, second);
    };
    switch (reason) {
    case 0:
    case 11:
    case 16: piece->PLAYER_DELETE_ALARM(a, this); break;
    case 2:
        if (landing) landing->BLOCK_EFFECT_LUCKY_ITEM_EMERGENCY_CALL(a + 1000, this);
        piece->PLAYER_ACTIVITY_FAIL(a, this);
        break;
    case 15: piece->PLAYER_ACTIVITY_FAIL(a, this); break;
    case 4:
        // Removed at once, while the other alarm removals in this switch wait for the taxi delay
        // a.
        piece->PLAYER_DELETE_ALARM(0, this);
        shadow(0);
        break;
    case 3: shadow(0); break;
    case 12: shadow(1); break;
    case 6:
    case 7:
    case 13:
    case 18: {
        piece->PLAYER_DELETE_ALARM(a, this);
        // The landing effect begins when the take-off animation reaches its "NextStep" mark: at
        // 0.6 s that is a + 600 ms. If the sprite is missing, both start together.
        const int up = static_cast<int>(1000 * scriptDelay(kLuckyItemSpr, "victory_rush_up", "NextStep"));
        if (left) left->BLOCK_EFFECT_VICTORY_RUSH_UP(a, this);
        if (landing) landing->BLOCK_EFFECT_VICTORY_RUSH_DOWN(a + up, this);
        break;
    }
    case 10:
        // The cast succeeds on a slime board only, so on other boards this reason adds nothing.
        if (auto* slime = dynamic_cast<CSlimeBoard*>(board)) slime->deleteUseItemEffect(kSlimeUseItemEffect);
        break;
    case 17:
        piece->PLAYER_DELETE_ALARM(a, this);
        piece->PLAYER_EMOTICON_PLAY(a, this, kEmoticonForceMove);
        break;
    default: break;
    }
}

void cMapBase::RECV_SC_FORCE_MOVE_SELECT_PLAYER(const char* body, int) {
    const int actor = at<int32_t>(body, 0);
    int targets[4];
    // Targets are indexed by server number 0..3, not by slot, and a negative one means that the
    // player does not move.
    for (int i = 0; i < 4; ++i) targets[i] = at<int32_t>(body, 4 + 4 * i);
    const int kind = at<int32_t>(body, 20);
    const ACTIVE_SKILL_INFO skill = at<ACTIVE_SKILL_INFO>(body, 24);
    cInGameHelper* h = helper();
    if (kind == 0) {
        // Starts later if either of two children is still present. The time grows by 400 ms for
        // each number, even a skipped one, so players 0 and 2 fly at 500 and 1300 ms.
        int t = (getChildByTag(1000) || getChildByTag(1003)) ? 1500 : 500;
        const stMapRgnInfo* map = CInGameData::getMapData();
        bool island = false, onTour = false;
        for (int serverPnum = 0; serverPnum < 4; ++serverPnum, t += 400) {
            const int slot = slotInPlay(serverPnum);
            if (slot < 0) continue;
            // Where the piece ends: its target, or where it stands when it does not fly.
            const int end = targets[serverPnum] >= 0 ? targets[serverPnum] : pieceOf(slot)->getCurBlockNum();
            // Uses the final position of each player, so a piece that stays on the tour square
            // keeps its effect just as one that flies there does.
            if (map && end == map->iTravelPos) onTour = true;
            if (targets[serverPnum] < 0) continue;
            pieceOf(slot)->PLAYER_FORCEMOVE(t, this, targets[serverPnum], 100);
            if (map && targets[serverPnum] == map->iIslandPos) island = true;
        }
        // By now t has passed all four steps, for example 500 + 4 * 400 = 2100 ms, so the square
        // effects come after the last possible flight.
        if (map && island)
            if (CObjectBlock* square = squareOf(map->iIslandPos)) square->BLOCK_EFFECT_ISLAND(t, this);
        if (map && !onTour)
            if (CObjectBlock* tour = squareOf(map->iTravelPos)) tour->BLOCK_DELETE_EFFECT_START_TOUR(t, this);
        return;
    }
    // Nothing moves in this branch. One trigger for each pushed player is queued on the actor's
    // piece, so the actor has to be in play.
    if (kind == 1) {
        const int actorSlot = slotInPlay(actor);
        if (actorSlot < 0) return;
        CObjectPlayer* actorPiece = pieceOf(actorSlot);
        for (int serverPnum = 0; serverPnum < 4; ++serverPnum) {
            const int slot = slotInPlay(serverPnum);
            if (slot < 0 || slot == actorSlot || targets[serverPnum] < 0) continue;
            MovePosTrigger trigger;
            trigger.skill = static_cast<SKILL_TYPE>(skill.iSkillType);
            trigger.playerA = slot;
            // The position is taken at the time of the message; the destination travels separately
            // in the trigger.
            trigger.square = pieceOf(slot)->getCurBlockNum();
            trigger.pushDestination = targets[serverPnum];
            trigger.done = false;
            trigger.boardPlayer = actorSlot;
            trigger.banner = skill;
            actorPiece->getMovePosTriggers().push_back(trigger);
        }
    }
    (void)h;
}
