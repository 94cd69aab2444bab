/*
 * Plays the dart round on top of the shared betting flow. The popup and its layers are built
 * first, then a start record opens the round, and a server result plays a throw or, for a stop,
 * goes straight on. Both paths end in FootBallThrowEnd, which works from the result copied before
 * it was scheduled.
 */
#include "cDart.h"

#include <cstdlib>

#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "ui/CCZqAnimationUILayerEx.h"

const char cDart::kThrowScenes[6][64] = {"Result_Red_1",   "Result_Red_2",   "Result_Red_3",
                                         "Result_White_1", "Result_White_2", "Result_White_3"};

cDart* cDart::node() { return made(new cDart()); }

bool cDart::init() {
    if (!cHighLowGame::init()) return false;
    engine::Node* multi = nullptr;
    m_pPopLasvegas = buildBackgroundPopup(&multi);
    m_pMultipleLayer = multi;
    m_pUserGame = buildUserGame();
    // The result layers are children of the popup, so without one they stay null and init still
    // succeeds.
    if (m_pPopLasvegas) {
        m_pResultLose = buildResultLayer("Result_Lose", false, m_pPopLasvegas, 0);
        m_pResultWinMini = buildResultLayer("Result_WinMini", false, m_pPopLasvegas, 3);
        m_pResultWinYou = buildResultLayer("Result_WinYou", true, m_pPopLasvegas, 3);
        m_pResultStopWin = buildResultLayer("Result_StopWin", true, m_pPopLasvegas, 3);
        engine::Node* player = m_pPopLasvegas->getControlX("<layer>FootBallPlayer");
        if (CCZqSpriteACT* ready = player ? multiScene("ready") : nullptr) {
            ready->aniSetPlayLoop(true);
            ready->playAnimation();
            player->addChild(ready);
        }
    }
    return true;
}

bool cDart::InitBonusGame(const SScBettingMacau* record) {
    if (!record) return false;
    standardStart(*record, false);
    return true;
}

void cDart::SetBettingResult(const SScBettingMacauResult* result) {
    if (!result) return;
    standardResultCopy(*result);
    if (!m_pPopLasvegas) return;
    standardResultWatchers(*result);
    if (result->bStopFlag != 0) {
        scheduleOnce(&cDart::FootBallThrowEnd, 0);
        EnableBetBtn(false);
        return;
    }
    // The draw picks only the look; the server's outcome picks the colour. With r = 1, outcome 1
    // gives index 4, "Result_White_2", and another outcome index 1, "Result_Red_2".
    const int r = static_cast<int>(lrand48() % 3);
    const char* scene = kThrowScenes[result->iOpenedCardNum == 1 ? r + 3 : r];
    const bool won = result->bSucceedFlag != 0;
    scheduleOnce(&cDart::FootBallThrowEnd, playKickScene(scene, won));
    EnableBetBtn(false);
}

void cDart::FootBallThrowEnd(float) {
    unschedule(&cDart::FootBallThrowEnd);
    addRestingScene("<layer>FootBall0", "FootBall_egg_03");
    addRestingScene("<layer>FootBall1", "FootBall_egg_03");
    // The banner hangs on the popup, has faded to 0 after 0.7 s and is removed at 1.6 s.
    standardEndStep(m_pResultWinYou, m_pResultStopWin, WinMiniStyle{m_pPopLasvegas, 0, kWinMiniStay, kWinMiniTag});
}
