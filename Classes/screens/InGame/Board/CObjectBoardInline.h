/*
 * Turns a handler's arguments into a telegram addressed to this board, and stores values in
 * members that other board code reads later.
 */
#pragma once
// The inline code of CObjectBoard: its telegram post and the setters of what the server's
// messages leave for the board's popups and displays. Included at the end of CObjectBoard.h.
#include "CObjectBoard.h"

template <class Args>
void CObjectBoard::post(int delayMs, CStateMachine* sender, int id, const Args& args) {
    defaulTel* tel = defaulTel::alloc(sizeof(Args));
    if (!tel) {
        // The method returns nothing, so this log line is the only sign that the telegram was
        // dropped.
        engine::logError("CObjectBoard: no memory for telegram %d", id);
        return;
    }
    // The arguments start at offset 0 of a payload exactly their size; the board is the receiver,
    // and id goes beside the payload, not in it.
    tel->put(0, args);
    CMessenger::setCommTel(tel, delayMs, sender, this, id);
    CMessenger::sharedClass()->sendMessage1(tel);
}

inline void CObjectBoard::setRemainTime(long long minutes, long long seconds) {
    m_remainMinutes = minutes;
    m_remainSeconds = seconds;
}

inline void CObjectBoard::setNextDice(int first, int second) {
    m_nFirstDice = first;
    m_nSecondDice = second;
}

inline void CObjectBoard::setDiceGauge(CCZqSprite* gauge, float speed) {
    // This must come before m_pDiceGauge changes, as it compares with the old gauge. If both were
    // A, both become B; if the current one was C, it stays C.
    if (m_pCurDiceGauge == m_pDiceGauge) m_pCurDiceGauge = gauge;
    m_pDiceGauge = gauge;
    m_fGaugeSpeed = speed;
}

inline void CObjectBoard::setPlayMoneyBefore(long long payer, long long receiver) {
    m_payerCashBefore = payer;
    m_receiverCashBefore = receiver;
}

inline void CObjectBoard::setLoanOffer(long long amount, long long goldPrice, const ACTIVE_SKILL_INFO& luckyItem) {
    m_loanOffer.amount = amount;
    m_loanOffer.goldPrice = goldPrice;
    m_loanOffer.luckyItem = luckyItem;
}

inline void CObjectBoard::setMustSellInfo(uint8_t flag, long long shortfall, long long value, const ACTIVE_SKILL_INFO& skill) {
    m_mustSell.flag = flag;
    m_mustSell.shortfall = shortfall;
    m_mustSell.value = value;
    m_mustSell.skill = skill;
}
