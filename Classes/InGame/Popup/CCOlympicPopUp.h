#pragma once
// The notice asking which own city holds the olympics. Opened by the board with its arguments, which it keeps
// for its answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CCOlympicPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 8;

    static CCOlympicPopUp* node();
    bool initCOlympicPopUp(int level);
    int getLevel() const { return m_level; }

protected:
    CCOlympicPopUp() = default;
    int m_level = 0;
};
