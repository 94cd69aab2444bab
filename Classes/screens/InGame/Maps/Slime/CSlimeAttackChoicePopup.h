#pragma once
// The slime map's aim popup ("fs_pop_itemuse"), shown while the player picks the square the
// slime is thrown at, and by the board for the free flight of the travel launcher (item 6). Its
// cancel answers the throw (21011 with cancel) or the travel choice (square 0), returns the
// squares and pieces to normal and closes it.
#include "screens/InGame/Popup/CUIPopUp.h"

class CSlimeAttackChoicePopup : public CUIPopUp {
public:
    static constexpr int kKind = 75;

    static CSlimeAttackChoicePopup* node();
    ~CSlimeAttackChoicePopup() override;
    virtual bool initSlimeAttackChoicePopup(int itemType, int value, bool diceDouble);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);
    int getItemType() const { return m_itemType; }

protected:
    CSlimeAttackChoicePopup() = default;

private:
    int m_itemType = -1;
};
