/*
 * Stages a coin toss for the two-way bet handled by cHighLowGame. init places a cCoinObject on the
 * background popup, SetBettingResult throws it so that it lands on the drawn side, and
 * CoinThrowEnd runs the shared end step once the coin is at rest.
 */
#include "cCoin.h"

#include "cCoinObject.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqAnimationUILayerEx.h"

cCoin* cCoin::node() { return made(new cCoin()); }

bool cCoin::init() {
    if (!cHighLowGame::init()) return false;
    engine::Node* multi = nullptr;
    m_pPopLasvegas = buildBackgroundPopup(&multi);
    m_pMultipleLayer = multi;
    if (engine::Node* home = m_pPopLasvegas ? m_pPopLasvegas->getControlX("<layer>coinPosition") : nullptr) {
        m_pCoinObj = cCoinObject::newCoin(kCoinModel);
        // The coin is null when its model cannot be loaded; the round then runs on without a
        // throw.
        if (m_pCoinObj) {
            m_pCoinObj->setPosition(home->getPosition());
            m_pPopLasvegas->addChild(m_pCoinObj, 1000);
        }
    }
    m_pUserGame = buildUserGame();
    m_pResultLose = buildResultLayer("Result_Lose", true, this, 50);
    m_pResultWinMini = buildResultLayer("Result_WinMini", false, this, 50);
    m_pResultWinYou = buildResultLayer("Result_WinYou", true, this, 50);
    m_pResultStopWin = buildResultLayer("Result_StopWin", true, this, 50);
    return true;
}

bool cCoin::InitBonusGame(const SScBettingMacau* record) {
    if (!record) return false;
    standardStart(*record, false);
    return true;
}

void cCoin::SetBettingResult(const SScBettingMacauResult* result) {
    if (!result) return;
    standardResultCopy(*result);
    standardResultWatchers(*result);
    if (result->bStopFlag != 0) {
        scheduleOnce(&cCoin::CoinThrowEnd, 0);
        EnableBetBtn(false);
        return;
    }
    engine::Node* home = m_pPopLasvegas ? m_pPopLasvegas->getControlX("<layer>coinPosition") : nullptr;
    // Opened card 1 asks for face 0 and any other value for face 1. The throw lasts 0.8 s plus 0.9
    // s of bounces, 1.7 s in all, so kEndDelay leaves 0.3 s to see the result; lengthening the
    // throw means raising that delay too.
    if (home && m_pCoinObj) m_pCoinObj->rollCoin(home->getPosition(), kThrowTime, result->iOpenedCardNum == 1 ? 0 : 1, nullptr, 2);
    scheduleOnce(&cCoin::CoinThrowEnd, kEndDelay);
    EnableBetBtn(false);
}

void cCoin::CoinThrowEnd(float) {
    unschedule(&cCoin::CoinThrowEnd);
    standardEndStep(m_pResultWinYou, m_pResultStopWin, WinMiniStyle{nullptr, 0, 0.8f, -1});
}
