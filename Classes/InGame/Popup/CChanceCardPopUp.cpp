/*
 * Creates the popup as kind 5, stores the card's data and adds an empty node for the card.
 */
#include "InGame/Popup/CChanceCardPopUp.h"

#include "engine/Node.h"

CChanceCardPopUp* CChanceCardPopUp::node() {
    return finishNode(new CChanceCardPopUp);
}

bool CChanceCardPopUp::initChanceCardPopUp(int card, int kind, bool withEffect) {
    m_PopupKind = kKind;
    m_card = card;
    m_kind = kind;
    m_withEffect = withEffect;
    // A repeated init reuses the node instead of adding a second one.
    if (!m_cardNode) {
        m_cardNode = engine::Node::create();
        if (!m_cardNode) return false;
        addChild(m_cardNode);
    }
    return true;
}
