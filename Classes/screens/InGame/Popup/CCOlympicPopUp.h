#pragma once
// The notice of the olympic host choice on the board: the player taps an own square; the give-up
// button answers with no square. Its text counts the olympics (count + 2).
#include "CUIPopUp.h"

class CCOlympicPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 8;

    static CCOlympicPopUp* node();
    bool initCOlympicPopUp(int count);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);
    int getLevel() const { return m_level; }

protected:
    CCOlympicPopUp() = default;
    int m_level = 0;
};
