/*
 * Creates the popup as kind 37 and stores the amount and both values unchecked.
 */
#include "InGame/Popup/CBankLoanPopUp.h"

CBankLoanPopUp* CBankLoanPopUp::node() {
    return finishNode(new CBankLoanPopUp);
}

bool CBankLoanPopUp::initBankLoanPopUp(int a, long long amount, int b) {
    m_PopupKind = kKind;
    m_a = a;
    m_amount = amount;
    m_b = b;
    return true;
}
