/*
 * Creates the popup and stores its kind, the amount and two values unchanged.
 */
#include "InGame/Popup/CBankruptPopUp.h"

CBankruptPopUp* CBankruptPopUp::node() {
    return finishNode(new CBankruptPopUp);
}

bool CBankruptPopUp::initBankruptPopUp(int a, long long amount, int b) {
    m_PopupKind = kKind;
    m_a = a;
    m_amount = amount;
    m_b = b;
    return true;
}
