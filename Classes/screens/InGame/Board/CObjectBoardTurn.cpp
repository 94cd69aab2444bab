// The turn on the board: whose turn it is and how long it lasts, the match clock and its
// panel, the play-order draw, the camera's focus, the arrival mark, the reachable dice totals
// and the HUD taps. The server decides; the board shows.
#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Maps/Slime/CSlimeBlock.h"
#include "screens/InGame/Popup/CCharInfoPopUp.h"
#include "screens/InGame/Popup/CDecisionTurnPopUp.h"
#include "ui/CCZqFont.h"
#include "client/cNet.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqSpriteAction.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "screens/InGame/cInGameHelper.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

namespace {
// Puts the state of a turn on screen: HUD timers, the match clock, the play-order draw, the camera
// and the marks for where a piece can land. Delayed handlers post a record and do their work when
// the telegram returns, so HUDs, popups and players are looked up and checked at that moment.
// Popups are not kept in fields but found on the stage scene by layer and tag. The ready calls set
// modes that change what a later HUD tap does, and the clock tick and the time panel share the
// remaining minutes and seconds.
constexpr int kWinterFestivalMap = 16;
constexpr int kTaxiMap = 17;
constexpr int kSlimeMap = 13;
// The voices for first to fourth place follow one another: 46, 47, 48 and 49.
constexpr int kVoiceFirst = 46;
constexpr float kArrivalFadeSeconds = 0.1f;
constexpr float kHudTintSeconds = 1.0f;
constexpr int kTransferNoticeDelayMs = 800;

const ROOMINFO* room() {
    return cGlobal::sharedClass()->getRoomInfo();
}
int roomMapKind() {
    const ROOMINFO* info = room();
    return info ? info->mapKind : -1;
}
void playSound(int effect) {
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(effect), false);
}
// Prefers the map data, capped at 40, and falls back to the number of blocks on the board. It
// gives 0 when neither is there, and reachableTargets answers that with an empty list.
int squareCountOfMap() {
    const stMapRgnInfo* map = CInGameData::getMapData();
    if (map && map->i64BlockCount > 0)
        return static_cast<int>(map->i64BlockCount < 40 ? map->i64BlockCount : 40);
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? static_cast<int>(data->getObjectBlocks().size()) : 0;
}
// The turn order number 0..3 the HUD of a slot shows, kept on the slot's piece.
int turnOrderNumber(int slot) {
    CInGameData* data = CInGameData::instanceIfAny();
    CObjectPlayer* piece = data ? data->getObjectPlayer(slot) : nullptr;
    // Without a piece the slot number itself stands in for the order.
    return piece ? piece->getTurnOrder() : slot;
}
// On the slime map a total landing on a square at slime level 2 shows the large number (the
// total naming the last square, N, is square 0).
bool bigDiceNumber(int mapKind, int target, int count) {
    if (mapKind != kSlimeMap) return false;
    CInGameData* data = CInGameData::instanceIfAny();
    auto* slime = data ? dynamic_cast<CSlimeBlock*>(data->getObjectBlock(target == count ? 0 : target)) : nullptr;
    return slime && slime->getSlimeLevel() == CSlimeBlock::kBigNumberLevel;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// turn and panels

void CObjectBoard::BOARD_CHANGE_TURN(int delayMs, CStateMachine* sender, int slot, long long value) {
    if (delayMs > 0) {
        BoardArgs_CHANGE_TURN r{};
        r.slot = slot;
        r.value = value;
        return post(delayMs, sender, BOARD_TEL_CHANGE_TURN, r);
    }
    cInGameHelper* helper = cInGameHelper::sharedClass();
    for (int i = 0; i < kSlots; ++i) {
        if (!m_huds[i] || !helper->CheckPlayer(i, false)) continue;
        // The other HUDs are told too, so the one whose turn has ended is reset. For slot 2 and
        // value 15, HUD 2 gets 15 and the rest get -1.
        m_huds[i]->setTurn(i == slot ? value : -1);
    }
}

void CObjectBoard::BOARD_STOP_TIMER(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_STOP_TIMER, BoardArgsNone{});
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // -2 goes to all present players, the one on turn included, and is distinct from the -1 that
    // BOARD_CHANGE_TURN gives to those who are waiting.
    for (int i = 0; i < kSlots; ++i)
        if (m_huds[i] && helper->CheckPlayer(i, false)) m_huds[i]->setTurn(-2);
}

// Here slot is a server player number, converted before a HUD is fetched. The next player gets the
// marker only if this device controls them, and the player given in slot loses theirs.
void CObjectBoard::BOARD_HUD_DUAL_CONTROL_NEXT_TURN(int delayMs, CStateMachine* sender, int slot) {
    if (delayMs > 0) {
        BoardArgs_HUD_DUAL_CONTROL_NEXT_TURN r{};
        r.slot = slot;
        return post(delayMs, sender, BOARD_TEL_HUD_DUAL_CONTROL_NEXT_TURN, r);
    }
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (!helper->IsDualControlMode()) return;
    const int next = helper->GetNextTurnSvrPnum(slot);
    if (helper->IsEnableControlByServerPnum(next))
        if (CUIHud* hud = getUIHud(helper->GetPNum_ByServPN(next))) hud->showNextTurnForDualControl();
    if (CUIHud* hud = getUIHud(helper->GetPNum_ByServPN(slot))) hud->removeNextTurnForDualControl();
}

void CObjectBoard::BOARD_CHANGE_PANNEL_TURN(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_CHANGE_PANNEL_TURN, BoardArgsNone{});
    const ROOMINFO* info = room();
    auto* number =
        m_gameInfoPanel ? dynamic_cast<cImgNumber*>(m_gameInfoPanel->getControl("<_imgNum>turn")) : nullptr;
    // A map without the panel, or a layout whose control is not an image number, skips the update.
    if (!number || !info) return;
    number->SetText(cUtil::NumToKorAccountMoney(info->shLeftGameTurnCount, 4, false), false);
}

// Pads the seconds but not the minutes: 3 and 7 give 3:07, 12 and 45 give 12:45. Two 64-bit
// numbers with the colon, the padding zero and the terminator need at most 43 bytes, so the buffer
// does not cut them.
std::string CObjectBoard::panelTimeText(long long minutes, long long seconds) {
    char text[48];
    if (seconds <= 9)
        std::snprintf(text, sizeof(text), "%lld:0%lld", minutes, seconds);
    else
        std::snprintf(text, sizeof(text), "%lld:%lld", minutes, seconds);
    return text;
}

void CObjectBoard::BOARD_CHANGE_PANNEL_TIME(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_CHANGE_PANNEL_TIME, BoardArgsNone{});
    auto* number =
        m_gameInfoPanel ? dynamic_cast<cImgNumber*>(m_gameInfoPanel->getControl("<_imgNum>time")) : nullptr;
    if (number) number->SetText(panelTimeText(m_remainMinutes, m_remainSeconds), false);
}

// Takes one second off per call and ignores dt, so it relies on the one-second schedule set in
// setStartInfo.
void CObjectBoard::limitTimeCallbak(float dt) {
    (void)dt;
    // The time runs only while this flag is true; false leaves it standing.
    if (!m_clockHold) return;
    m_remainSeconds -= 1;
    if (m_remainSeconds < 0) {
        // Borrows from the minutes: 2:00 becomes 1:59. At 0:00 there is nothing to borrow, so the
        // clock stays at zero instead of going negative.
        if (m_remainMinutes != 0) {
            m_remainSeconds = 59;
            m_remainMinutes -= 1;
        } else {
            m_remainSeconds = 0;
        }
    }
    if (m_remainMinutes < 0) m_remainMinutes = 0;
    BOARD_CHANGE_PANNEL_TIME(0, this);
}

// decidedPlayTurnAni posts this once per player with growing delays, so the HUD is looked up and
// the player checked again when each reveal falls due.
void CObjectBoard::BOARD_USE_HUD_RANKING(int delayMs, CStateMachine* sender, int slot, bool on) {
    if (delayMs > 0) {
        BoardArgs_USE_HUD_RANKING r{};
        r.slot = slot;
        r.on = static_cast<uint8_t>(on ? 1 : 0);
        return post(delayMs, sender, BOARD_TEL_USE_HUD_RANKING, r);
    }
    CUIHud* hud = getUIHud(slot);
    if (!hud || !cInGameHelper::sharedClass()->CheckPlayer(slot, false)) return;
    hud->setRankingOn(on);
    hudSetRanking(hud);
}

// ---------------------------------------------------------------------------------------------
// play-order draw

void CObjectBoard::BOARD_POP_DECISION_PLAY_TURN(int delayMs, CStateMachine* sender, int a, int b) {
    if (delayMs > 0) {
        BoardArgs_POP_DECISION_PLAY_TURN r{};
        r.a = a;
        r.b = b;
        return post(delayMs, sender, BOARD_TEL_POP_DECISION_PLAY_TURN, r);
    }
    CStateMachine* scene = stageScene();
    if (!scene) return;
    // Removes a draw popup left from before, so that one at most sits under this layer and kind,
    // the pair by which the later steps find it. If creation fails, those steps find nothing and
    // do nothing.
    scene->removeChildWithZorderTag(LAYER_PLAY_ORDER, CDecisionTurnPopUp::kKind);
    CDecisionTurnPopUp* popup = CDecisionTurnPopUp::node();
    if (!popup || !popup->initDecisionTurnPopUp(a, b)) return;
    scene->addChildWithZorderTag(popup, LAYER_PLAY_ORDER, CDecisionTurnPopUp::kKind);
}

void CObjectBoard::BOARD_DECIDED_PLAY_TURN(int delayMs, CStateMachine* sender, int a, int b) {
    if (delayMs > 0) {
        BoardArgs_DECIDED_PLAY_TURN r{};
        r.a = a;
        r.b = b;
        return post(delayMs, sender, BOARD_TEL_DECIDED_PLAY_TURN, r);
    }
    CStateMachine* scene = stageScene();
    auto* popup = scene ? dynamic_cast<CDecisionTurnPopUp*>(
                              scene->getChildWithZorderTag(LAYER_PLAY_ORDER, CDecisionTurnPopUp::kKind))
                        : nullptr;
    // The popup may have been closed while the telegram waited; the decision is then dropped.
    if (popup) popup->setDecidedCard(a, b);
}

// Lists the slots in playing order, beginning with firstSlot. If slots 0 to 3 hold the numbers 1,
// 2, 3, 0 and slot 1 is first, the numbers run 2, 3, 0, 1 and the result is 1, 2, 3, 0. A number
// that no HUD holds gives -1, and a first slot without a HUD gives an empty list.
std::vector<int> CObjectBoard::playOrderReveal(int firstSlot) const {
    std::vector<int> order;
    if (!getUIHud(firstSlot)) return order;
    int number = turnOrderNumber(firstSlot);
    for (int k = 0; k < kSlots; ++k) {
        int found = -1;
        for (int slot = 0; slot < kSlots; ++slot)
            if (m_huds[slot] && turnOrderNumber(slot) == number) {
                found = slot;
                break;
            }
        order.push_back(found);
        number = number >= 3 ? 0 : number + 1;
    }
    return order;
}

// The HUD's place counts from 1, unlike the 0 to 3 kept on the piece. Place 3 gives 46 + 3 - 1 =
// 48; a missing HUD or a place outside 2 to 4 gives the first voice.
int CObjectBoard::playOrderVoice() const {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    CUIHud* own = getUIHud(0);
    const int place = own ? own->getTurnOrderNum() : 0;
    if (helper->IsDualControlMode()) {
        // With dual control the two players count as one side: either of them being first is
        // enough for the first voice, and otherwise the second is used, whatever their places.
        if (place == 1) return kVoiceFirst;
        CUIHud* partner = getUIHud(helper->GetTeamDualB_PlayerClientPnum());
        return partner && partner->getTurnOrderNum() == 1 ? kVoiceFirst : kVoiceFirst + 1;
    }
    return place >= 2 && place <= 4 ? kVoiceFirst + place - 1 : kVoiceFirst;
}

void CObjectBoard::decidedPlayTurnAni() {
    CStateMachine* scene = stageScene();
    auto* popup = scene ? dynamic_cast<CDecisionTurnPopUp*>(
                              scene->getChildWithZorderTag(LAYER_PLAY_ORDER, CDecisionTurnPopUp::kKind))
                        : nullptr;
    if (!popup) return;
    popup->moveDecidedCard();
    const int first = popup->getFirstPlayerPnum();
    // The card has already been moved by now; without a HUD for the first player, only the ranking
    // reveal and the voice are left out.
    if (first < 0 || first >= kSlots || !m_huds[first]) return;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    int n = 0;
    for (int slot : playOrderReveal(first)) {
        if (slot < 0 || !m_huds[slot] || !helper->CheckPlayer(slot, false)) continue;
        // n counts the players actually shown, so an empty seat leaves no gap: the first appears
        // after kPlayOrderFirstMs and each further one a step later.
        BOARD_USE_HUD_RANKING(kPlayOrderFirstMs + kPlayOrderStepMs * n, this, slot, true);
        ++n;
    }
    playSound(playOrderVoice());
}

void CObjectBoard::BOARD_DECIDED_PLAY_TURN_ANI(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_DECIDED_PLAY_TURN_ANI, BoardArgsNone{});
    decidedPlayTurnAni();
}

void CObjectBoard::BOARD_DECIDED_PLAY_TURN_ANI_END(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_DECIDED_PLAY_TURN_ANI_END, BoardArgsNone{});
    if (CStateMachine* scene = stageScene())
        scene->removeChildWithZorderTag(LAYER_PLAY_ORDER, CDecisionTurnPopUp::kKind);
}

// ---------------------------------------------------------------------------------------------
// camera

void CObjectBoard::BOARD_DEFAULT_FOCUS(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_DEFAULT_FOCUS, BoardArgsNone{});
    // Stops a return to rest that is still running, so two of them do not pull at the board
    // together.
    stopActionByTag(tagDEFAULT_FOCUS_ACTION);
    auto* zoom = engine::EaseInOut::create(engine::ScaleTo::create(kDefaultFocusSeconds, m_restZoom), 4.0f);
    // Both targets are absolute, so the board ends at its rest zoom and position wherever the
    // earlier focus had left it. Zoom and move share one duration and easing and so finish
    // together.
    auto* move =
        engine::EaseInOut::create(engine::MoveTo::create(kDefaultFocusSeconds, m_restPosition), 4.0f);
    engine::Action* focus = engine::Spawn::createWithTwoActions(zoom, move);
    if (!focus) return;
    focus->setTag(tagDEFAULT_FOCUS_ACTION);
    runAction(focus);
}

void CObjectBoard::BOARD_BLOCK_FOCUS(int delayMs, CStateMachine* sender, int a, int b, int c) {
    if (delayMs > 0) {
        BoardArgs_BLOCK_FOCUS r{};
        r.a = a;
        r.b = b;
        r.c = c;
        return post(delayMs, sender, BOARD_TEL_BLOCK_FOCUS, r);
    }
    CObjectBlock* square = cInGameHelper::sharedClass()->GetBlock(a);
    if (!square) return;
    // c is a percentage and b is in milliseconds: 150 and 500 zoom to 1.5 in half a second.
    const float zoom = static_cast<float>(c) / 100.0f;
    const engine::Vec2 offset = getDistanceByPoint1(zoom, square->getBlockCenterByBoard());
    const float seconds = static_cast<float>(b) / 1000.0f;
    auto* scale = engine::EaseInOut::create(engine::ScaleTo::create(seconds, zoom), 2.0f);
    // Unlike the default focus this moves by an offset, worked out for the zoom the board will
    // have at the end.
    auto* move = engine::EaseInOut::create(engine::MoveBy::create(seconds, offset), 2.0f);
    if (engine::Action* focus = engine::Spawn::createWithTwoActions(scale, move)) runAction(focus);
}

// ---------------------------------------------------------------------------------------------
// arrival mark and reachable totals

void CObjectBoard::BOARD_ARRIVAL_MARK(int delayMs, CStateMachine* sender, int a, int b, int c,
                                      CCZqSpriteACT* mark) {
    if (delayMs > 0) {
        BoardArgs_ARRIVAL_MARK r{};
        r.a = a;
        r.b = b;
        r.c = c;
        r.mark = mark;
        return post(delayMs, sender, BOARD_TEL_ARRIVAL_MARK, r);
    }
    // The value is carried for the variant boards; the base mark does not use it.
    (void)c;
    arrivalMark(a, b, mark);
}

void CObjectBoard::arrivalMark(int square, int show, CCZqSpriteACT* sprite) {
    // An override of 0 or more replaces the given square; 0 is a real square, so a negative value
    // means none.
    const int target = m_arrivalMarkOverride >= 0 ? m_arrivalMarkOverride : square;
    // Created on first use and then reused. This happens even when the caller brings its own
    // sprite, which takes the place of the shared mark for this call only.
    if (!m_arrivalMark) {
        m_arrivalMark = CCZqSpriteACT::spriteMultiSceneWithFile(kArrivalMarkFile, kArrivalMarkScene);
        if (m_arrivalMark) {
            m_arrivalMark->setVolatilize(false);
            m_arrivalMark->playAnimation();
            addChild(m_arrivalMark);
        }
    }
    if (CScriptMgr::sharedClass()->GetUseInGameScript() && g_pScriptSystem) g_pScriptSystem->StopProcess();
    engine::Node* node = sprite ? static_cast<engine::Node*>(sprite) : m_arrivalMark;
    if (!node) return;
    // A fade still running towards the other opacity would fight with the new one.
    node->stopActionByTag(tagARRIVAL_FADE);
    engine::Action* fade = nullptr;
    if (show != 0)
        fade = engine::FadeTo::create(kArrivalFadeSeconds, 255);
    else if (node->isVisible())
        fade = engine::FadeTo::create(kArrivalFadeSeconds, 0);
    if (fade) {
        fade->setTag(tagARRIVAL_FADE);
        node->runAction(fade);
    }
    CObjectBlock* block = cInGameHelper::sharedClass()->GetBlock(target);
    // With no such square the fade still runs, but the mark stays where it was.
    if (!block) return;
    node->setPosition(block->getBlockPositionByPlayer());
    if (node->getParent())
        node->getParent()->reorderChild(node, block->getPlayerZorder() + kArrivalMarkAbovePiece);
}

// Gives the landing square for each dice total from 1 up, numbered 1 to count, so square 0 appears
// as count. On 32 squares, start 30 gives 31, 32, 1 and so on; backwards from 2, a total of 5
// gives -3, then 29. Doubled, a total of 3 moves 6. The position in the list tells the total,
// which arrivalPosition depends on.
std::vector<int> CObjectBoard::reachableTargets(int start, bool backwards, bool doubled, int count) {
    std::vector<int> targets;
    if (count <= 0) return targets;
    for (int i = 1; i <= kReachableTotals; ++i) {
        int step = backwards ? -i : i;
        if (doubled) step *= 2;
        // Wrapped by the map's own square count (a board of 36 or 40 squares is not one of 32).
        int target = (start + step) % count;
        // The remainder lies above -count, so adding count once is enough; it also turns 0 into
        // count.
        if (target <= 0) target += count;
        targets.push_back(target);
    }
    return targets;
}

void CObjectBoard::BOARD_ARRIVAL_POSISTION(int delayMs, CStateMachine* sender, bool a, int b, bool c, bool d,
                                           SKILL_TYPE skill) {
    if (delayMs > 0) {
        BoardArgs_ARRIVAL_POSISTION r{};
        r.a = static_cast<uint8_t>(a ? 1 : 0);
        r.b = b;
        r.c = static_cast<uint8_t>(c ? 1 : 0);
        r.d = static_cast<uint8_t>(d ? 1 : 0);
        return post(delayMs, sender, BOARD_TEL_ARRIVAL_POSISTION, r);
    }
    (void)skill;  // carried, not used
    arrivalPosition(a, b, c, d);
}

void CObjectBoard::arrivalPosition(bool show, int start, bool backwards, bool doubled) {
    // Done before the show test, so a call with show false just clears the totals, and a repeated
    // show does not stack a second layer.
    removeChildByTag(tagDICE_INFO);
    if (!show) return;
    CCZqUILayerEx* layer = CCZqUILayerEx::simpleUIForIngame(kDiceInfoSprFile, "num_info");
    if (!layer) return;
    addChild(layer, ZORDER_DICE_INFO, tagDICE_INFO);
    if (!backwards)
        if (CObjectBlock* from = cInGameHelper::sharedClass()->GetBlock(start))
            if (from->getStructInfo().iGateBlock != 0) start = from->getStructInfo().iGateBlock - 1;
    const int count = squareCountOfMap();
    const std::vector<int> targets = reachableTargets(start, backwards, doubled, count);
    for (size_t i = 0; i < targets.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof(name), "<layer>num_%d", targets[i]);
        engine::Node* holder = layer->getControl(name);
        if (!holder) continue;  // a layout without that square's control skips the total
        const char* element = bigDiceNumber(m_mapKind, targets[i], count) ? "dice_num_big" : "dice_num";
        CCZqSpriteACT* number = CCZqSpriteACT::spriteMultiSceneWithFile(kDiceInfoSprFile, element);
        if (!number) continue;
        number->setMultiSceneNameSlot(element);
        char scene[32];
        // The scene shows the dice total, not the square: the third target plays scene 3 wherever
        // it lies.
        std::snprintf(scene, sizeof(scene), "<scene>%d", static_cast<int>(i) + 1);
        number->setSceneWithName(scene, true);
        number->aniSetPlayLoop(true);
        holder->addChild(number, ZORDER_DICE_INFO);
    }
}

// ---------------------------------------------------------------------------------------------
// HUD taps

void CObjectBoard::BOARD_READY_TRANSFERCITY(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_READY_TRANSFERCITY, BoardArgsNone{});
    // From now on a HUD tap picks a target instead of opening the player's info; hudClick ends the
    // mode after a valid pick.
    m_transferTargetMode = true;
}

// Acts at once, having no delay. On the winter festival map hudClick ignores taps while this mode
// is on, so the info popup does not open during the choice.
void CObjectBoard::BOARD_READY_MINIGAME_TARGET(int serverPnum) {
    CObjectBlock::m_AttackerSvrPNum = serverPnum;
    m_miniGameTargetMode = true;
}

void CObjectBoard::BOARD_HUD_CLICK(int delayMs, CStateMachine* sender, int a, int b) {
    if (delayMs > 0) {
        BoardArgs_HUD_CLICK r{};
        r.a = a;
        r.b = b;
        return post(delayMs, sender, BOARD_TEL_HUD_CLICK, r);
    }
    hudClick(a, b);
}

// A tap has two meanings. In transfer mode serverPnum is the chosen target, which is sent to the
// server; otherwise value goes to the character info popup and serverPnum is not used.
void CObjectBoard::hudClick(int serverPnum, int value) {
    CStateMachine* scene = stageScene();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (m_transferTargetMode) {
        // The attacker cannot pick themselves; the mode stays on and waits for another tap.
        if (serverPnum == CObjectBlock::m_AttackerSvrPNum) return;
        CObjectBlock::m_targetServerPNum = serverPnum;
        // The rest of the attack comes from static fields of CObjectBlock, which must have been
        // filled before the tap; only the target player is set here.
        if (cNet* net = cNet::sharedClass())
            net->SendCS_ATTACK(CObjectBlock::m_AttackUserNum, CObjectBlock::m_AttackerSvrPNum,
                               CObjectBlock::m_AttackFlag != 0, CObjectBlock::m_AttackGKNum,
                               CObjectBlock::m_MyRgnNum, CObjectBlock::m_targetServerPNum,
                               CObjectBlock::m_TargetRgnNum);
        m_transferTargetMode = false;
        // The removal is delayed by 800 ms while the notice call below has no delay, so the
        // removal takes effect second although it is written first.
        BOARD_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE(kTransferNoticeDelayMs, this);
        BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(0, this, 2);
        for (int i = 0; i < kSlots; ++i) {
            CUIHud* hud = m_huds[i];
            if (!hud || !helper->CheckPlayer(i, false)) continue;
            // Ends the selection look on the HUDs: 255 in each channel is the untinted colour,
            // touch is enabled again and the arrow disappears.
            hud->runAction(engine::TintTo::create(kHudTintSeconds, 255, 255, 255));
            hud->SetIsHudTouchEnable(true);
            hud->setSelectArrowVisible(false);
        }
        return;
    }
    const int mapKind = roomMapKind();
    // On this map, states 1 and 2 swallow the tap.
    if (mapKind == kTaxiMap && m_variantTargetState > 0 && m_variantTargetState < 3) return;
    if (mapKind == kWinterFestivalMap && m_miniGameTargetMode) return;
    // While the LAYER_INFO child with tag 45 is open, a tap neither closes it nor opens another
    // popup over it.
    if (!scene || scene->getChildWithZorderTag(LAYER_INFO, 45)) return;
    scene->removeChildByFrontBitTag(LAYER_TRANSIENT);
    scene->removeChildWithZorderTag(LAYER_INFO, 43);
    scene->removeChildWithZorderTag(LAYER_INFO, 44);
    CCharInfoPopUp* popup = CCharInfoPopUp::node();
    if (!popup || !popup->initCharInfoPopUp(value)) return;
    scene->addChildWithZorderTag(popup, LAYER_INFO, CCharInfoPopUp::kKind);
}

// ---------------------------------------------------------------------------------------------
// boss warning, attack link and small board operations

void CObjectBoard::BOARD_BOSS_WARNING_NOTICE(int delayMs, CStateMachine* sender, int a, int b) {
    if (delayMs > 0) {
        BoardArgs_BOSS_WARNING_NOTICE r{};
        r.a = a;
        r.b = b;
        return post(delayMs, sender, BOARD_TEL_BOSS_WARNING_NOTICE, r);
    }
    constexpr const char* kFile = "spr/GameEffectFinishWarning.zqspr";
    char scene[40];
    // a picks the warning: 0 the appearance, 1 the danger sign, and other values show nothing. b
    // counts bosses from 0 while the scenes count from 1, so b 0 gives Appear_Boss_01.
    if (a == 0) {
        std::snprintf(scene, sizeof(scene), "Appear_Boss_%02d", b + 1);
        CCZqPopupX* popup = CCZqPopupX::simplePopup(kFile, scene, false);
        if (!popup) return;
        popup->adjustUINodeToPivot(true);
        popup->setPosition(engine::Vec2(getContentSize().width / 2, getContentSize().height / 2));
        addChildWithZorderTag(popup, LAYER_WARNING, 0);
        const float length = popup->aniGetMainSprLength();
        // The fade fills the last tenth of a second of the animation: with a length of 2 seconds
        // it starts at 1.9. A length of 0.1 or less would give a negative wait, so it fades at
        // once. RemoveSelf comes last because it takes the popup off the board.
        popup->runAction(
            engine::Sequence::create(engine::DelayTime::create(length > 0.1f ? length - 0.1f : 0.0f),
                                     engine::FadeTo::create(0.1f, 0), engine::RemoveSelf::create(), nullptr));
        return;
    }
    if (a != 1) return;
    std::snprintf(scene, sizeof(scene), "Indanger_Boss_%02d", b + 1);
    CStateMachine* stage = stageScene();
    CCZqSpriteACT* sprite = stage ? CCZqSpriteACT::spriteMultiSceneWithFile(kFile, scene) : nullptr;
    if (!sprite) return;
    sprite->setVolatilize(true);
    sprite->playAnimation();
    // Placed on the stage rather than on the board, so the board's focus zoom and movement do not
    // shift it.
    sprite->setPosition(engine::Vec2(stage->getContentSize().width / 2, stage->getContentSize().height / 2));
    stage->addChildWithZorderTag(sprite, LAYER_WARNING, 0);
}

void CObjectBoard::BOARD_BOSS_MAGICAL_CIRCLE_LINK_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, BOARD_TEL_BOSS_MAGICAL_CIRCLE_LINK_EFFECT, BoardArgsNone{});
    CCZqSpriteACT* link =
        CCZqSpriteACT::spriteMultiSceneWithFile("spr/AdventureMagicalCircleEffect.zqspr", "AttackLink");
    if (!link) return;
    link->playAnimation();
    addChild(link, ZORDER_MAGICAL_CIRCLE);
    link->timeToSayGoodbye(link->aniGetLength());
}

// Extra milliseconds to wait for an open popup on LAYER_DECISION: 1000 for tag 30, 500 for another
// one and 0 for none. Tag 30 has to be tested first, as the general lookup would match it as well.
int CObjectBoard::getAddDelayByCheckPopup() const {
    CStateMachine* scene = stageScene();
    if (!scene) return 0;
    if (scene->getChildWithZorderTag(LAYER_DECISION, 30)) return 1000;
    return scene->getChildByFrontBitTag(LAYER_DECISION) ? 500 : 0;
}

void CObjectBoard::removeEasyRecom() {
    removeChildByTag(tagEASY_RECOMMEND);
}

// Removes its own earlier backdrop so that repeated calls do not darken the board further. A
// backdrop from addCenterPopBackNotAutoClose has another tag and is left in place.
void CObjectBoard::addCenterPopBack() {
    removeChildByTag(tagCENTER_BACKDROP);
    if (CCZqSpriteACT* back = CCZqSpriteACT::spriteMultiSceneWithFile(kCenterBackFile, kCenterBackScene)) {
        back->playAnimation();
        addChild(back, tagCENTER_BACKDROP, tagCENTER_BACKDROP);
    }
}

// Replaces both kinds of backdrop. Its separate tag keeps it from being removed by a later
// addCenterPopBack.
void CObjectBoard::addCenterPopBackNotAutoClose() {
    removeChildByTag(tagCENTER_BACKDROP);
    removeChildByTag(tagCENTER_BACKDROP_KEPT);
    if (CCZqSpriteACT* back = CCZqSpriteACT::spriteMultiSceneWithFile(kCenterBackFile, kCenterBackScene)) {
        back->playAnimation();
        addChild(back, tagCENTER_BACKDROP_KEPT, tagCENTER_BACKDROP_KEPT);
    }
}

void CObjectBoard::selectionTail() {
    if (m_gameInfoPanel) {
        engine::Node* main = m_gameInfoPanel->getMainSpriteX();
        // The panel itself is faded when it has no main sprite.
        if (!main) main = m_gameInfoPanel;
        main->runAction(CCZqRecurseFadeTo::create(0.2f, 0, false));
    }
    // A delay of 0 starts the return to the rest view immediately, alongside the panel's fade.
    BOARD_DEFAULT_FOCUS(0, this);
    addCenterPopBack();
}

// Unlike SetAllBlockState this needs no region table; without match data it does nothing.
void CObjectBoard::setAllSquareStates(int state) {
    CInGameData* data = CInGameData::instanceIfAny();
    if (!data) return;
    for (CObjectBlock* square : data->getObjectBlocks())
        if (square) square->changeState(state);
}
