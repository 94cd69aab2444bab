/*
 * Makes the popup and stores the opening arguments under popup kind 75 for later reading through
 * the getters.
 */
#include "InGame/Maps/Slime/CSlimeAttackChoicePopup.h"

CSlimeAttackChoicePopup* CSlimeAttackChoicePopup::node() {
    return finishNode(new CSlimeAttackChoicePopup);
}

bool CSlimeAttackChoicePopup::initSlimeAttackChoicePopup(int a, int b, bool flag) {
    m_PopupKind = kKind;
    m_a = a;
    m_b = b;
    m_flag = flag;
    return true;
}
