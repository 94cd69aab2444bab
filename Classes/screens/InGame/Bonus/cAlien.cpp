/*
 * Plays a two-way bet as a shot at one of two aliens, on top of the round handling inherited from
 * cHighLowGame. The background popup built in init carries the named layers on which the eggs, the
 * shot and the reaction are placed. SetBettingResult stores the result, starts the shot and the
 * reaction as timed actions and schedules alienThrowEnd, which puts the resting eggs back and runs
 * the shared end step.
 */
#include "cAlien.h"

#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

struct Shot {
    const char* alien;
    const char* layer;
    const char* scene;
};
// The low choice always shoots at the right alien, the high one at the left.
const Shot kRight = {"<layer>alien1", "<layer>point_move_shot_R", "point_move_shot_02"};
const Shot kLeft = {"<layer>alien0", "<layer>point_move_shot_L", "point_move_shot_01"};

}  // namespace

cAlien* cAlien::node() { return made(new cAlien()); }

bool cAlien::init() {
    if (!cHighLowGame::init()) return false;
    engine::Node* multi = nullptr;
    m_pPopBonusGame = buildBackgroundPopup(&multi);
    m_pMultipleLayer = multi;
    m_pUserGame = buildUserGame();
    m_pResultLose = buildResultLayer("Result_Lose", false, this, 50);
    m_pResultWinMini = buildResultLayer("Result_WinMini", false, this, 50);
    m_pResultWinYou = buildResultLayer("Result_WinYou", true, this, 50);
    m_pResultStopWin = buildResultLayer("Result_StopWin", true, this, 50);
    for (const char* name : {"<layer>alien0", "<layer>alien1"}) {
        engine::Node* layer = m_pPopBonusGame ? m_pPopBonusGame->getControlX(name) : nullptr;
        CCZqSpriteACT* rest = layer ? multiScene("alien_egg_03") : nullptr;
        // A missing layer or scene leaves that alien without its egg; init still succeeds.
        if (!rest) continue;
        rest->aniSetPlayLoop(true);
        rest->playAnimation();
        layer->addChild(rest);
    }
    return true;
}

bool cAlien::InitBonusGame(const SScBettingMacau* record) {
    if (!record || !CInGameData::sharedClass()->getSceneGame()) return false;
    standardStart(*record, false);
    return true;
}

void cAlien::SetBettingResult(const SScBettingMacauResult* result) {
    if (!result) return;
    standardResultCopy(*result);
    if (!m_pPopBonusGame) return;
    standardResultWatchers(*result);
    // A stop has no shot to show, so the end step is scheduled without delay.
    if (result->bStopFlag != 0) {
        scheduleOnce(&cAlien::alienThrowEnd, 0);
        EnableBetBtn(false);
        return;
    }
    const bool won = result->bSucceedFlag != 0;
    // The opened card and the outcome together give back the player's pick. Card 1 with a win, or
    // another card with a loss, means the pick was card 1 and the shot goes right; card 1 with a
    // loss compares true with false and goes left.
    const Shot& shot = (result->iOpenedCardNum == 1) == won ? kRight : kLeft;
    float wait = 0;
    engine::Node* shotLayer = m_pPopBonusGame->getControlX(shot.layer);
    if (CCZqSpriteACT* flying = shotLayer ? multiScene(shot.scene) : nullptr) {
        flying->setVolatilize(true);
        flying->playAnimation();
        shotLayer->addChild(flying);
        wait = kShotWait;
    }
    engine::Node* alienLayer = m_pPopBonusGame->getControlX(shot.alien);
    CCZqSpriteACT* alien = alienLayer ? multiScene("alien_win_02") : nullptr;
    if (alien) {
        // The resting egg is removed first, or it would stay on the layer beside the reacting
        // alien.
        alienLayer->removeAllChildrenWithCleanup(true);
        alien->stopAnimation();
        alienLayer->addChild(alien);
        const char* pose = won ? "alien_win_02" : "alien_lose_01";
        // With a shot, the pose changes at 0.4 s, the fade runs from 2.3 to 2.6 s and
        // alienThrowEnd is due at 1.6 s; without one, all of these come 0.4 s sooner. The lambda
        // can keep the pose pointer because it points to a string literal.
        alien->runAction(engine::Sequence::create(
            engine::DelayTime::create(wait),
            engine::CallFuncN::create([pose](engine::Node* node) {
                if (auto* sprite = dynamic_cast<CCZqSpriteACT*>(node)) sprite->setMultiSceneWithName(pose, true);
            }),
            nullptr));
        alien->runAction(engine::Sequence::create(engine::DelayTime::create(wait + 1.9f), engine::FadeTo::create(0.3f, 0),
                                                  nullptr));
        wait += kAlienWait;
    } else {
        wait = 0;
    }
    scheduleOnce(&cAlien::alienThrowEnd, wait);
    EnableBetBtn(false);
}

void cAlien::alienThrowEnd(float) {
    unschedule(&cAlien::alienThrowEnd);
    addRestingScene("<layer>alien0", "alien_egg_03");
    addRestingScene("<layer>alien1", "alien_egg_03");
    standardEndStep(m_pResultWinYou, m_pResultStopWin, WinMiniStyle{nullptr, 0, 0.8f, -1});
}
