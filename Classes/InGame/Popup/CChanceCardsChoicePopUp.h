#pragma once
// The choice of one of several offered chance cards. Opened by the board with its arguments, which it keeps
// for its answer; its layout and buttons come with its own screen.
#include <vector>

#include "InGame/Popup/CUIPopUp.h"

class CChanceCardsChoicePopUp : public CUIPopUp {
public:
    static constexpr int kKind = 6;
    static constexpr int kOffered = 3;

    static CChanceCardsChoicePopUp* node();
    bool initChanceCardsChoicePopUp(const int* cards, int count);
    const std::vector<int>& getCards() const { return m_cards; }
    int getCount() const { return m_count; }

protected:
    CChanceCardsChoicePopUp() = default;
    std::vector<int> m_cards;
    int m_count = 0;
};
