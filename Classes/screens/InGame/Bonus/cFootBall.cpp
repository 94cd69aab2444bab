/*
 * Plays the penalty kick on top of the shared betting flow. Start and result records arrive from
 * the server; a result is copied first, then turned into a kick scene, and FootBallThrowEnd
 * follows once that scene is nearly over. The end step reads the copy, not the record.
 */
#include "cFootBall.h"

#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "ui/CCZqAnimationUILayerEx.h"

cFootBall* cFootBall::node() { return made(new cFootBall()); }

bool cFootBall::init() {
    if (!cHighLowGame::init()) return false;
    engine::Node* multi = nullptr;
    m_pPopLasvegas = buildBackgroundPopup(&multi);
    m_pMultipleLayer = multi;
    m_pUserGame = buildUserGame();
    m_pResultLose = buildResultLayer("Result_Lose", false, this, 50);
    m_pResultWinMini = buildResultLayer("Result_WinMini", false, this, 50);
    m_pResultWinYou = buildResultLayer("Result_WinYou", true, this, 50);
    m_pResultStopWin = buildResultLayer("Result_StopWin", true, this, 50);
    engine::Node* player = m_pPopLasvegas ? m_pPopLasvegas->getControlX("<layer>FootBallPlayer") : nullptr;
    if (CCZqSpriteACT* ready = player ? multiScene("ready") : nullptr) {
        ready->aniSetPlayLoop(true);
        ready->playAnimation();
        player->addChild(ready);
    }
    return true;
}

bool cFootBall::InitBonusGame(const SScBettingMacau* record) {
    if (!record) return false;
    standardStart(*record, true);
    return true;
}

// The side in the scene name is the guessed one: a lost guess at outcome 1 was aimed at the other
// side, so it plays "left_fail", while a won one plays "right_success".
const char* cFootBall::kickScene(int outcome, bool won) {
    if (outcome == 1) return won ? "right_success" : "left_fail";
    return won ? "left_success" : "right_fail";
}

void cFootBall::SetBettingResult(const SScBettingMacauResult* result) {
    if (!result || !m_pPopLasvegas) return;
    standardResultCopy(*result);
    standardResultWatchers(*result);
    // A stop has no kick to show, so the end step is scheduled with no delay.
    if (result->bStopFlag != 0) {
        scheduleOnce(&cFootBall::FootBallThrowEnd, 0);
        EnableBetBtn(false);
        return;
    }
    const bool won = result->bSucceedFlag != 0;
    scheduleOnce(&cFootBall::FootBallThrowEnd, playKickScene(kickScene(result->iOpenedCardNum, won), won));
    EnableBetBtn(false);
}

void cFootBall::FootBallThrowEnd(float) {
    unschedule(&cFootBall::FootBallThrowEnd);
    addRestingScene("<layer>FootBall0", "FootBall_egg_03");
    addRestingScene("<layer>FootBall1", "FootBall_egg_03");
    // Fading to 255 keeps the banner visible until its removal at 0.8 s; with a null parent it
    // hangs on the game itself.
    standardEndStep(m_pResultWinYou, m_pResultStopWin, WinMiniStyle{nullptr, 255, 0.8f, -1});
}
