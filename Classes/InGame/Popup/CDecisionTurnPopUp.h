#pragma once
// The play-order draw at the start of a match. Opened by the board with its arguments, which it keeps for its
// answer; its layout and buttons come with its own screen.
#include <string>

#include "InGame/Popup/CUIPopUp.h"

class CDecisionTurnPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 38;

    static CDecisionTurnPopUp* node();
    bool initDecisionTurnPopUp(int players, int firstSlot);
    void setDecidedCard(int slot, int value);
    // The drawn cards go to their places; the order is revealed.
    void moveDecidedCard();
    // The client slot of the first player.
    int getFirstPlayerPnum() const { return m_firstSlot; }
    int getDecidedCard(int slot) const { return slot >= 0 && slot < 4 ? m_cards[slot] : -1; }
    bool isMoved() const { return m_moved; }
    // "chooseCard1" … "chooseCard4" by the number of players.
    const std::string& getLayoutName() const { return m_layout; }
    int getPlayers() const { return m_players; }

protected:
    CDecisionTurnPopUp() = default;
    int m_players = 0;
    int m_firstSlot = -1;
    int m_cards[4] = {-1, -1, -1, -1};
    bool m_moved = false;
    std::string m_layout;
};
