// The claw crane's trip: choosing where the doll drops, the move to the square, the shake,
// the catch and the end of the crane, and the camera that follows it.
#include "cClawCranBoard.h"
#include "ClawCraneBoardSupport.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "CCShakeLayerAction.h"
#include "CClawCraneMap.h"
#include "CClawCraneMapBlock.h"
#include "CClawCraneMapPlayer.h"
#include "CClawCraneMapUIHud.h"
#include "ClawCraneTel.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNodeUtil.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/PosType.h"
#include "model/Data/RgnRecords.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"

using namespace skillmsg;
using namespace craneboard;

// Sends the lever of each claw crane square down at once; squares of another class fail the cast
// and are skipped.
void cClawCranBoard::levelAllLevers() {
    for (int i = 0; i < squareCount(); ++i)
        if (auto* block = dynamic_cast<CClawCraneMapBlock*>(squareOf(i))) block->BLOCK_CRANECENTER_LEVER_DOWN(0, this);
}

// Opens the choice of the drop square. The device of the pulling player gets selectable squares
// and its own text and sound, while the others see the same candidates in a passive state. The
// range is the number of squares offered in each direction from the pulling player's piece.
void cClawCranBoard::BOARD_CHOICE_POS_FOR_DROP_DOLL(int delayMs, CStateMachine* sender, int range) {
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_CHOICE_POS_FOR_DROP_DOLL, BoardTelArgs{range});
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    CObjectPlayer* pulling = map ? pieceOf(map->getPullingPlayer()) : nullptr;
    CStateMachine* stage = sceneNode();
    const stMapRgnInfo* mapData = CInGameData::getMapData();
    if (!map || !pulling || !stage || !mapData) return;
    map->setCraneStep(4);
    const stPullOutInfo goods = map->getChosenGoods();
    const int resource = map->getPullOutTypeResourceValue(&goods);
    const stCraneProbability* prob = map->getCraneProbability(goods.iGachaType, resource);
    // If the catch camera is still running, it is stopped and the focus reset; otherwise the board
    // would stay where the interrupted move left it.
    if (getActionByTag(kTagCatchCamera)) {
        stopActionByTag(kTagCatchCamera);
        BOARD_DEFAULT_FOCUS(0, this);
    }
    // Cranes left by earlier steps are kept, and missing ones are created standing at the centre.
    // The step therefore does not depend on the move to the centre having finished.
    if (!getChildByTag(kTagCrane))
        if (CCZqSpriteACT* crane = craneSprite(goodsName("Crane_to_center_%d_%d", goods, resource))) {
            crane->stopAnimation();
            crane->setPosition(kCenterPoint);
            addChild(crane, kCraneZ, kTagCrane);
        }
    if (!getChildByTag(kTagFallingCrane))
        if (CCZqSpriteACT* falling = craneSprite(goodsName("Crane_fail_%d_%d", goods, resource))) {
            falling->stopAnimation();
            // Kept hidden in reserve: if the crane ends during steps 3 to 5, BOARD_CRANE_END shows
            // this sprite and plays the fall.
            falling->setVisible(false);
            falling->setPosition(kCenterPoint);
            addChild(falling, kCraneZ, kTagFallingCrane);
        }
    const bool mine = controlsPulling(map);
    std::string shown;
    if (prob) shown = mine ? keyText(prob->szMyTextKey) : keyText(prob->szOtherTextKey);
    // The amount is the withdraw money for the room's seed times the goods value: 200000 with a
    // value of 3 gives 600000 before formatting. Without tables or a room it becomes 0.
    if (goods.iGachaType == PULL_CHOICE_TYPE_GOLD) {
        const CRgnInfo* tables = cGlobal::sharedClass()->getRgnInfo();
        const int64_t salary = tables && room() ? tables->GetWithdrawMoney(room()->seedType) : 0;
        STRINGUTIL::replace(shown, "##paycheck##", cUtil::NumToKorAccountMoney(salary * goods.iValue, 4, false).c_str());
    }
    openTextPopup("crane_pop1", shown, kTagChoicePopup, false);
    // The timer later looks the popup up by its tag and puts the countdown inside it, so the popup
    // is opened first.
    showChoiceBlockTimer(true);
    if (mine && prob) {
        const std::string sound = clawcrane::fieldText(prob->szSoundName, sizeof prob->szSoundName);
        if (clawcrane::isBareSoundName(sound)) cSoundManager::sharedClass()->PlaySE(sound.c_str(), false);
    }
    const int count = squareCount();
    const int from = pulling->getCurBlockNum();
    std::vector<bool> candidate(static_cast<size_t>(std::max(count, 0)), false);
    // Marks squares both ways around the ring. With 32 squares, a piece on 2 and a range of 3,
    // forward gives 2 to 5 and backward gives 2, 1, 0 and 31. The starting square is included
    // through i = 0.
    for (int i = 0; i <= range && count > 0; ++i) {
        candidate[static_cast<size_t>((from + i) % count)] = true;
        // A range longer than the ring needs more than one wrap, hence the loop: 2 - 40 = -38
        // becomes -6 and then 26 on a ring of 32.
        int back = from - i;
        while (back < 0) back += count;
        candidate[static_cast<size_t>(back % count)] = true;
    }
    const int pullingServer = serverOf(map->getPullingPlayer());
    const int myControlled = helper()->GetMyControlPlayerClientPnumByNowTurn();
    for (int i = 0; i < count; ++i) {
        CObjectBlock* block = squareOf(i);
        if (!block) continue;
        bool selectable = false;
        if (candidate[static_cast<size_t>(i)]) {
            const int type = mapData->stBlock[room()->seedType][i].iPosType;
            const stSTRUCT_INFO info = block->getStructInfo();
            switch (goods.iGachaType) {
            case PULL_CHOICE_TYPE_BUILD:
                // Bit type - 1 of the mask rules a square out: types 1 to 7, 9 and 23 are refused,
                // while 8 passes. The range test comes first so that the shift stays between 0 and
                // 22. The square must also be unowned, unless the goods value is 4 and structure 4
                // is not built there yet.
                selectable = !(type >= 1 && type <= 23 && ((0x40017F >> (type - 1)) & 1) != 0) &&
                             (info.bOwnerFlag == 0 || (goods.iValue == 4 && !CObjectBlock::IsStructBuild(info, 4)));
                break;
            case PULL_CHOICE_TYPE_GOLD:
                // Money can go only where a valid piece stands that is not an enemy of the pulling
                // player; one such piece on the square is enough.
                for (int slot = 0; slot < cInGameHelper::kSlots; ++slot) {
                    CObjectPlayer* piece = pieceOf(slot);
                    if (piece && piece->getCurBlockNum() == i && helper()->CheckPlayer(slot, false) &&
                        !helper()->checkEnemyBySvrPnum(pullingServer, serverOf(slot)))
                        selectable = true;
                }
                break;
            // Distance is the only condition here, so each square within range qualifies.
            case PULL_CHOICE_TYPE_BOMB: selectable = true; break;
            case PULL_CHOICE_TYPE_MAGNET: selectable = type >= 0 && type <= 2; break;
            case PULL_CHOICE_TYPE_EVENT: {
                CObjectPlayer* piece = pieceOf(myControlled);
                selectable = piece && piece->getCurBlockNum() == i;
                break;
            }
            default: break;
            }
        }
        // This runs for squares outside the range too, so they are dimmed and no state from before
        // the choice remains. State 1 is the watchers' counterpart of the selectable state.
        if (mine) block->changeState(selectable ? CClawCraneMapBlock::kStateSelectable : CClawCraneMapBlock::kStateDimmed);
        else block->changeState(selectable ? 1 : CClawCraneMapBlock::kStateDimmed);
    }
}

// Starts the countdown for the last three seconds of the turn state: with 15 seconds left it
// appears after 12. With three seconds or less, or without a scene link, it is not scheduled.
void cClawCranBoard::showChoiceBlockTimer(bool show) {
    // Done before anything else, so a call with false cancels the countdown and a repeated call
    // with true does not leave two pending.
    unschedule(&cClawCranBoard::appearChoiceBlockTimer);
    if (!show) return;
    CInGameSceneLink* link = sceneLink();
    const float wait = link ? link->getTurnStateTime() - 3.0f : 0.0f;
    if (wait > 0) scheduleOnce(&cClawCranBoard::appearChoiceBlockTimer, wait);
}

// The popup may have closed during the wait, so it is looked up again and its absence simply ends
// the call.
void cClawCranBoard::appearChoiceBlockTimer(float) {
    CStateMachine* stage = sceneNode();
    auto* popup = stage ? dynamic_cast<CCZqUILayer*>(stage->getChildWithZorderTag(kPopupZ, kTagChoicePopup)) : nullptr;
    engine::Node* layer = popup ? popup->getControl("<layer>dTimer") : nullptr;
    if (!layer) return;
    layer->removeAllChildren();
    CClawCraneMap::addTimerUIInLayer(layer, 3);
}

// Closes the choice popup on each client, then warns the pulling player and the opponents with
// different texts. Teammates, and clients that control nobody this turn, leave before the warning.
void cClawCranBoard::BOARD_PREPARE_CRANE_MOVE_WARNING(int delayMs, CStateMachine* sender, int pullingServer) {
    if (delayMs >= 1)
        return clawcrane::postTel(this, delayMs, sender, TEL_PREPARE_CRANE_MOVE_WARNING, BoardTelArgs{pullingServer});
    CStateMachine* stage = sceneNode();
    if (!stage) return;
    stage->removeChildWithZorderTag(kPopupZ, kTagChoicePopup);
    const int mine = helper()->GetMyControlPlayerServerPnumByNowTurn();
    const bool pulling = mine >= 0 && mine == pullingServer;
    const bool opponent = mine >= 0 && !pulling && helper()->checkEnemyBySvrPnum(mine, pullingServer);
    if (!pulling && !opponent) return;
    stage->removeChildWithZorderTag(kPopupZ, kTagWarningPopup);
    if (CCZqUILayerEx* warning = CCZqUILayerEx::simpleUI(kNoticeFile, "Warning_Indanger")) {
        if (CCZqFont* label = warning->getControlAsCCZqFont("<text>message"))
            label->setText(text(pulling ? "cr_s1338" : "cr_s1336").c_str());
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        warning->setPosition(engine::Vec2(win.width / 2, win.height / 2));
        // The warning removes itself after 1.6 seconds, 1.3 of them at full strength.
        // BOARD_CRANE_END removes it sooner if the crane ends before that.
        warning->runAction(engine::Sequence::create(std::vector<engine::FiniteTimeAction*>{
            engine::DelayTime::create(1.3f), engine::FadeTo::create(0.3f, 0), engine::RemoveSelf::create()}));
        stage->addChildWithZorderTag(warning, kPopupZ, kTagWarningPopup);
    }
    // The button only appears here; it accepts presses once BOARD_CRANE_MOVE_TO_BLOCK enables it.
    if (opponent) setShowDisturbButton(true);
}

// Gives the point where the cranes stop, 90 units below the square's reference point, so a y of
// 300 becomes 210. A building drops at a point of its own, other goods where a player would stand.
// Without a map or a matching block the result is (0, 0).
engine::Vec2 cClawCranBoard::getCraneTargetBlockPos(int kind, int square) {
    auto* block = dynamic_cast<CClawCraneMapBlock*>(squareOf(square));
    if (!CClawCraneMap::getMapProcess() || !block) return engine::Vec2();
    engine::Vec2 at = kind == PULL_CHOICE_TYPE_BUILD ? block->getBuildTypeDropPosByBoard() : block->getBlockPositionByPlayer();
    at.y -= 90;
    return at;
}

// Starts the journey from the centre to the chosen square and opens the time in which opponents
// can disturb it. Step 5 is set first, since updateDisturbCount refreshes the button only in that
// step.
void cClawCranBoard::BOARD_CRANE_MOVE_TO_BLOCK(int delayMs, CStateMachine* sender, int target) {
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_CRANE_MOVE_TO_BLOCK, BoardTelArgs{target});
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    CStateMachine* stage = sceneNode();
    if (!map || !stage) return;
    map->setCraneStep(5);
    CMessenger* messenger = CMessenger::sharedClass();
    messenger->removeMessage(TEL_CRANE_PICK_CHOICE_DOLL, nullptr);
    // The move to the centre is still queued, so this step has overtaken it. It is cancelled and
    // the board is brought to its result here: cover closing, levers down and dolls settled.
    if (messenger->isExistMessage(TEL_CRANE_MOVE_TO_CENTER)) {
        messenger->removeMessage(TEL_CRANE_MOVE_TO_CENTER, nullptr);
        closeBoardCover(nullptr);
        levelAllLevers();
        for (int tag = kTagFirstDoll; tag < kTagSelectMark; ++tag)
            if (auto* doll = dynamic_cast<CCZqSpriteACT*>(getChildByTag(tag))) {
                if (kindOf(doll) == 1) removeChild(doll);
                else {
                    // Dolls not of kind 1 jump to the end of their animation and go behind the
                    // board, instead of playing on during the journey.
                    doll->aniSetProgressRatio(1.0f);
                    reorderChild(doll, -99);
                }
            }
    }
    stage->removeChildWithZorderTag(kPopupZ, kTagTextPopup);
    const stPullOutInfo goods = map->getChosenGoods();
    const int resource = map->getPullOutTypeResourceValue(&goods);
    // Opponents get the warning text for these goods and an active button, or a fixed text when
    // this turn does not allow disturbing. Other clients see no popup here.
    if (opposesPulling(map)) {
        if (map->isPossibleDisturbTurn()) {
            const stCraneProbability* prob = map->getCraneProbability(goods.iGachaType, resource);
            std::string shown = prob ? keyText(prob->szWarningTextKey) : std::string();
            if (goods.iGachaType == PULL_CHOICE_TYPE_GOLD) {
                const CRgnInfo* tables = cGlobal::sharedClass()->getRgnInfo();
                const int64_t salary = tables && room() ? tables->GetWithdrawMoney(room()->seedType) : 0;
                STRINGUTIL::replace(shown, "##paycheck##", cUtil::NumToKorAccountMoney(salary * goods.iValue, 4, false).c_str());
            }
            if (helper()->IsDualControlMode()) shown += text("v66_1328");
            openTextPopup("crane_pop1", shown, kTagTextPopup, true);
            setEnableDisturbButton(true, false, true);
        } else {
            openTextPopup("crane_pop1", text("cr_s1360"), kTagTextPopup, true);
        }
    }
    // Stored in the member because the shake needs it to work out the remaining distance and the
    // success sprite is placed on it.
    m_journeyTarget = getCraneTargetBlockPos(goods.iGachaType, target);
    removeCraneChildren({kTagCrane, kTagCraneBack, kTagVibratingCrane, kTagFallingCrane});
    struct Part {
        const char* pattern;
        int tag;
        bool shown;
    };
    // Three sprites make the same journey on top of each other and only the idle one is visible. A
    // shake or a fall can then change the picture at the exact spot by switching visibility.
    for (const Part& part : {Part{"Crane_idle_%d_%d", kTagCrane, true}, Part{"Crane_vib_%d_%d", kTagVibratingCrane, false},
                             Part{"Crane_fail_%d_%d", kTagFallingCrane, false}}) {
        CCZqSpriteACT* crane = craneSprite(goodsName(part.pattern, goods, resource));
        if (!crane) continue;
        crane->setPosition(kCenterPoint);
        crane->setVisible(part.shown);
        if (part.shown) crane->playAnimation();
        else crane->stopAnimation();
        // Each sprite needs a move of its own, because an action runs on a single target.
        engine::Action* journey = engine::MoveTo::create(kJourneySeconds, m_journeyTarget);
        journey->setTag(kTagJourney);
        crane->runAction(journey);
        addChild(crane, kCraneZ, part.tag);
    }
    // Only the pulling player's device reports. The report is due after 1700 ms, 200 ms before the
    // 1.9 second journey ends, and a shake cancels it and sets a new time.
    if (controlsPulling(map)) map->SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE_EFFECT(1700, this);
}

void cClawCranBoard::shakeBoard() {
    // The rest position is passed instead of the current one, so a shake that starts during
    // another does not take a displaced point as its base.
    if (engine::Sequence* shake = CCShakeLayerAction::action(getRestPosition(), 10, 3)) runAction(shake);
}

// Handles a disturbance during the journey. Kind 1 freezes the cranes and calls kind 0 after the
// vibration; kind 0 lets them travel on; kind 2 ends the trip with a fall. Sprites may be missing,
// and the reports and follow-up steps still run.
void cClawCranBoard::BOARD_CRANE_SHAKE(int delayMs, CStateMachine* sender, int kind) {
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_CRANE_SHAKE, BoardTelArgs{kind});
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    if (!map) return;
    auto* idle = dynamic_cast<CCZqSpriteACT*>(getChildByTag(kTagCrane));
    auto* vibrating = dynamic_cast<CCZqSpriteACT*>(getChildByTag(kTagVibratingCrane));
    auto* falling = dynamic_cast<CCZqSpriteACT*>(getChildByTag(kTagFallingCrane));
    engine::ActionManager* actions = getActionManager();
    const bool mine = controlsPulling(map);
    CClawCraneMapUIHud* pullingHud = getMapHud(map->getPullingPlayer());
    CClawCraneMapUIHud* disturbingHud = getMapHud(map->getDisturbingPlayer());
    switch (kind) {
    case 1: {
        // The crane now arrives later than planned, so the queued report would be too early. Kind
        // 0 sends it again with the time that is left.
        if (mine) CMessenger::sharedClass()->removeMessage(CClawCraneMap::TEL_SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE_EFFECT, nullptr);
        if (idle) {
            idle->stopAnimation();
            idle->setVisible(false);
            // Pausing keeps the unfinished move instead of discarding it, so the crane later goes
            // on from this spot with its remaining time. The three sprites are paused together to
            // stay in line.
            if (actions) actions->pauseTarget(idle);
        }
        int vibration = 0;
        if (vibrating) {
            vibrating->setVisible(true);
            vibrating->aniSetPlayLoop(false);
            vibrating->playAnimation();
            if (actions) actions->pauseTarget(vibrating);
            vibration = lengthMs(vibrating);
        }
        if (falling && actions) actions->pauseTarget(falling);
        if (pullingHud) pullingHud->shakeHUD(10, 3);
        if (disturbingHud) disturbingHud->showShakeUI(false);
        shakeBoard();
        // With no vibrating sprite the length is 0 and the journey resumes within this call.
        BOARD_CRANE_SHAKE(vibration, this, 0);
        return;
    }
    case 0: {
        // The remaining share of the way gives the remaining time: with 400 units in total and 100
        // to go, 100 * 1.9 / 400 is 0.475, so the report is due in 475 ms. A missing idle crane
        // counts as arrived.
        const float total = kCenterPoint.distance(m_journeyTarget);
        const float rest = idle ? idle->getPosition().distance(m_journeyTarget) : 0.0f;
        if (mine) {
            // A crane resumed on the centre point has no distance to scale by: the answer goes at once.
            const int delay = total > 0 ? static_cast<int>(rest * kJourneySeconds / total * 1000.0f) : 0;
            map->SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE_EFFECT(delay, this);
        }
        if (idle) {
            idle->setVisible(true);
            idle->aniSetPlayLoop(false);
            idle->playAnimation();
            if (actions) actions->resumeTarget(idle);
        }
        if (vibrating) {
            // Hidden, but its move is resumed as well, so it is in the right place if another
            // shake follows.
            vibrating->setVisible(false);
            vibrating->stopAnimation();
            if (actions) actions->resumeTarget(vibrating);
        }
        if (falling && actions) actions->resumeTarget(falling);
        return;
    }
    case 2: {
        // A queued kind 0 would show the idle crane again and let it travel on after the fall, so
        // pending shakes are dropped first.
        CMessenger::sharedClass()->removeMessage(TEL_CRANE_SHAKE, nullptr);
        if (CStateMachine* stage = sceneNode()) stage->removeChildWithZorderTag(kPopupZ, kTagTextPopup);
        for (CCZqSpriteACT* crane : {idle, vibrating})
            if (crane) {
                crane->stopAllActions();
                crane->stopAnimation();
                crane->setVisible(false);
            }
        int fall = 0;
        if (falling) {
            // Stops only the tagged journey, so the goods falls at the point the crane had
            // reached.
            falling->stopActionByTag(kTagJourney);
            falling->setVisible(true);
            falling->aniSetPlayLoop(false);
            falling->playAnimation();
            fall = lengthMs(falling);
        }
        if (pullingHud) pullingHud->shakeHUD(10, 3);
        if (disturbingHud) disturbingHud->showShakeUI(true);
        shakeBoard();
        // Step 7 lies outside the range 3 to 5, so BOARD_CRANE_END removes the falling crane
        // instead of playing the fall a second time.
        map->setCraneStep(7);
        if (mine) {
            // The report waits until the failure has been shown: a fall of 800 ms puts it at 3800
            // ms, the moment the camera returns to its default.
            map->SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE_LAST_EFFECT(fall + 3000, this);
            if (auto* piece = dynamic_cast<CClawCraneMapPlayer*>(pieceOf(map->getPullingPlayer()))) {
                BOARD_BLOCK_FOCUS(fall, this, piece->getCurBlockNum(), 300, 90);
                BOARD_DEFAULT_FOCUS(fall + 3000, this);
                piece->PLAYER_CRANE_CONTROL_FAIL(fall, this, map->getDisturbingPlayer());
            }
        } else if (auto* piece = dynamic_cast<CClawCraneMapPlayer*>(pieceOf(map->getDisturbingPlayer()))) {
            BOARD_BLOCK_FOCUS(fall, this, piece->getCurBlockNum(), 300, 90);
            BOARD_DEFAULT_FOCUS(fall + 3000, this);
            piece->PLAYER_CRANE_BLOCKING_SUCCESS(fall, this);
        }
        // Passes false because the pulling device has already queued its report above.
        BOARD_CRANE_END(fall + 500, this, false);
        return;
    }
    default: return;
    }
}

// Shows the delivery at the target and queues the report and the end. Opponents' warnings and the
// travelling cranes are removed first, as the success sprite replaces them.
void cClawCranBoard::BOARD_CRANE_MOVE_SUCCESS(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_CRANE_MOVE_SUCCESS, BoardTelArgs{});
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    if (!map) return;
    map->setCraneStep(6);
    // A move still in the queue would otherwise begin a new journey after the goods has arrived.
    CMessenger::sharedClass()->removeMessage(TEL_CRANE_MOVE_TO_BLOCK, nullptr);
    if (CStateMachine* stage = sceneNode()) stage->removeChildWithZorderTag(kPopupZ, kTagTextPopup);
    removeCraneChildren({kTagCrane, kTagCraneBack, kTagVibratingCrane, kTagFallingCrane});
    const stPullOutInfo goods = map->getChosenGoods();
    const std::string name = goodsName("Crane_success_%d_%d", goods, map->getPullOutTypeResourceValue(&goods));
    int start = 0;
    if (CCZqSpriteACT* success = craneSprite(name)) {
        success->setPosition(m_journeyTarget);
        success->aniSetPlayLoop(false);
        success->playAnimationVisible(true, false);
        const float delay = scriptDelay(success, name, "start");
        // The follow-up begins at the script's "start" point, given in seconds, so 0.8 becomes 800
        // ms. Without such a point it waits for the whole animation, and without a sprite it
        // begins at once.
        start = delay > 0 ? static_cast<int>(delay * 1000.0f) : lengthMs(success);
        addChild(success, kCraneZ);
    }
    const bool mine = controlsPulling(map);
    // Event goods are announced differently: the pulling device opens a popup, while the others
    // turn the camera to the pulling player's piece. Both need three more seconds, so a start of
    // 800 ms moves the report to 3800 and the end to 4300.
    if (goods.iGachaType == PULL_CHOICE_TYPE_EVENT) {
        if (mine) {
            BOARD_GET_EVENT_GOODS(start, this, goods.iValue);
        } else if (auto* piece = dynamic_cast<CClawCraneMapPlayer*>(pieceOf(map->getPullingPlayer()))) {
            BOARD_BLOCK_FOCUS(start, this, piece->getCurBlockNum(), 300, 90);
            BOARD_DEFAULT_FOCUS(start + 3000, this);
            piece->PLAYER_GET_EVENT_GOODS(start, this, goods.iValue);
        }
        start += 3000;
    }
    if (mine) map->SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE_LAST_EFFECT(start, this);
    BOARD_CRANE_END(start + 500, this, false);
}

// Opens the notice for an event goods, found by its key in the item tables; an unknown key shows
// nothing.
void cClawCranBoard::BOARD_GET_EVENT_GOODS(int delayMs, CStateMachine* sender, int key) {
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_GET_EVENT_GOODS, BoardTelArgs{key});
    CStateMachine* stage = sceneNode();
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    const _EVENT_CRANE_SPACIAL_PULLOUT* row = items ? items->GetEventCraneSpacialPullOut(key) : nullptr;
    if (!stage || !row) return;
    // A notice still open from an earlier pull-out is replaced, so only the newest goods is shown.
    stage->removeChildWithZorderTag(0x4000, CClawCraneMapGetEventGoodsNoticePopup::kTag);
    CClawCraneMapGetEventGoodsNoticePopup* popup = CClawCraneMapGetEventGoodsNoticePopup::node();
    if (popup && popup->initClawCraneMapGetEventGoodsNoticePopup(row))
        stage->addChildWithZorderTag(popup, 0x4000, CClawCraneMapGetEventGoodsNoticePopup::kTag);
}

// Ends the crane from any step and can follow a success, a fall or a pull-out that stopped midway.
// What it finds on the board depends on that step, so missing children are normal here.
void cClawCranBoard::BOARD_CRANE_END(int delayMs, CStateMachine* sender, bool answer) {
    // A delayed end never answers the server.
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_CRANE_END, BoardTelArgs{});
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    if (!map || !CInGameData::getMapData()) return;
    // Read before the reset to 0, because the help marks and the falling crane below are handled
    // according to the step that was interrupted.
    const int previous = map->getCraneStep();
    map->setCraneStep(0);
    if (previous == 8) removeCraneChildren({kTagHelpMark, kTagHelpMark + 1, kTagHelpMark + 2, kTagHelpMark + 3});
    cSoundManager::sharedClass()->swapBGM(1, 0, 0.1f);
    if (CStateMachine* stage = sceneNode())
        for (int tag : {kTagWarningPopup, kTagTextPopup, kTagChoicePopup}) stage->removeChildWithZorderTag(kPopupZ, tag);
    // The falling crane is left out of this list on purpose, as it may still have to play its
    // fall.
    removeCraneChildren({kTagSelectMark, kTagDropMarks, kTagCrane, kTagCraneBack, kTagVibratingCrane});
    removeDolls();
    int fall = 0;
    if (auto* falling = dynamic_cast<CCZqSpriteACT*>(getChildByTag(kTagFallingCrane))) {
        // In steps 3 to 5 the goods was still held by the crane, so it visibly falls. After a
        // success (6) or a crash (7) the outcome has been shown and the sprite is just removed.
        if (previous >= 3 && previous <= 5) {
            falling->stopAllActions();
            falling->setVisible(true);
            falling->aniSetPlayLoop(false);
            falling->playAnimationVisible(true, false);
            fall = lengthMs(falling);
        } else {
            removeChild(falling);
        }
    }
    int closing = 0;
    closeBoardCover(&closing);
    levelAllLevers();
    // Cancels a countdown that is still scheduled for the choice popup, which was closed above.
    showChoiceBlockTimer(false);
    if (CClawCraneMapUIHud* hud = getMapHud(helper()->GetMyControlPlayerClientPnumByNowTurn())) hud->showTimer(false);
    setShowDisturbButton(false);
    const int turn = helper()->getNowTurnPNum();
    for (int slot = 0; slot < cInGameHelper::kSlots; ++slot)
        if (CObjectPlayer* piece = pieceOf(slot))
            if (slot != turn) piece->fadeAction(false);
    // The answer waits for the longer animation: a fall of 700 ms and a door of 1200 ms give 1200.
    // With neither running it goes out without delay.
    if (answer) map->SEND_NET_PULL_OUT_BUILD_POS_CHOICE_DONE_LAST_EFFECT(std::max(fall, closing), this);
    if (getGameInfoPanel()) getGameInfoPanel()->setVisible(true);
}

// Swaps the door for its closing animation and clears the goods when that ends. It can be reached
// twice in one pull-out, from the journey and from the end; a door of kind 1 is left alone and the
// length stays 0.
void cClawCranBoard::closeBoardCover(int* length) {
    if (length) *length = 0;
    engine::Node* door = getChildByTag(kTagDoor);
    if (door && kindOf(door) == 1) return;
    removeCraneChildren({kTagDoor});
    CCZqSpriteACT* closing = craneSprite("door_closing");
    if (!closing) {
        // With no animation to wait for, the goods and dolls are cleared immediately.
        endCraneEndAnimation(nullptr);
        return;
    }
    closing->setUserData(reinterpret_cast<void*>(intptr_t{1}));
    closing->aniSetPlayLoop(false);
    closing->playAnimationVisible(true, false);
    if (CCZqSpriteACT* closed = craneSprite("door_closed")) {
        // The closed door takes over from the closing one, so it carries the same mark.
        closed->setUserData(reinterpret_cast<void*>(intptr_t{1}));
        closing->addNextSpr(closed, nullptr, 0);
    }
    const float seconds = closing->aniGetLength();
    // The wait runs on the board and not on the door, so removing the door early does not cancel
    // the clearing.
    runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(seconds),
                                                     engine::CallFuncN::create(this, &cClawCranBoard::endCraneEndAnimation)));
    addChild(closing, -99, kTagDoor);
    if (length) *length = static_cast<int>(seconds * 1000.0f);
}

// Runs after the door has shut, so the goods and dolls do not vanish in view. It removes children
// by tag and may therefore run again when they are already gone.
void cClawCranBoard::endCraneEndAnimation(engine::Node*) {
    removeCraneChildren({kTagGoodsLayout});
    removeDolls();
}

// ---- the camera ----

engine::Vec2 cClawCranBoard::getRevisionCameraPos(float zoom, const engine::Vec2& point) {
    // Works out where to put the board at the given zoom so that the point lands on the rest
    // position, without showing space beyond the board's edges. The points are measured from the
    // current position but the result starts from the rest position, so it is exact when the board
    // is at rest.
    const float scaleX = getScaleX(), scaleY = getScaleY();
    // The zoom is set just long enough for the engine's own conversion to measure three points,
    // and both scales are put back before anything else happens.
    setScale(zoom);
    const engine::Vec2 p = convertToWorldSpace(point);
    const engine::Vec2 o = convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 c = convertToWorldSpace(engine::Vec2(kBoardWidth, kBoardHeight));
    setScaleX(scaleX);
    setScaleY(scaleY);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 b = getRestPosition();
    float dx = b.x - p.x, dy = b.y - p.y;
    // Limits the shift so that the left and bottom edges do not move inside the window: with o.x
    // at -100, a shift of 150 is cut to 100.
    if (dx + o.x > 0) dx = -o.x;
    if (dy + o.y > 0) dy = -o.y;
    // Does the same for the right and top edges. With a width of 1000, c.x at 1300 and a shift of
    // -700, the edge would be at 600, so 400 is added and the shift becomes -300. This runs last
    // and so wins if the board is smaller than the window.
    if (dx + c.x < win.width) dx += win.width - (dx + c.x);
    if (dy + c.y < win.height) dy += win.height - (dy + c.y);
    return engine::Vec2(b.x + dx, b.y + dy);
}
