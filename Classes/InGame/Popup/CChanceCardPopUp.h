#pragma once
// The chance card drawn, shown before the player confirms it. Opened by the board with its arguments, which
// it keeps for its answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CChanceCardPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 5;

    static CChanceCardPopUp* node();
    bool initChanceCardPopUp(int card, int kind, bool withEffect);
    // The card picture the board animates when the card opens with its effect.
    engine::Node* getCardNode() const { return m_cardNode; }
    int getCard() const { return m_card; }
    int getKind() const { return m_kind; }
    bool getWithEffect() const { return m_withEffect; }

protected:
    CChanceCardPopUp() = default;
    int m_card = 0;
    int m_kind = 0;
    bool m_withEffect = false;
    engine::Node* m_cardNode = nullptr;
};
