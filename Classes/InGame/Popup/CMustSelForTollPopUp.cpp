/*
 * Init stores kind 36 and the three opening values; the sale total waits for setSaleCost.
 */
#include "InGame/Popup/CMustSelForTollPopUp.h"

CMustSelForTollPopUp* CMustSelForTollPopUp::node() {
    return finishNode(new CMustSelForTollPopUp);
}

bool CMustSelForTollPopUp::initMustSelForTollPopUp(int a, long long amount, int b) {
    m_PopupKind = kKind;
    m_a = a;
    m_amount = amount;
    m_b = b;
    return true;
}
