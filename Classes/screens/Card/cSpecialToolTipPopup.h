#pragma once
// The special abilities of a card from its character-book row: one or two entries, each an icon
// and a text, under a fixed heading and note.
#include "ui/CCZqPopupEx.h"

class cSpecialToolTipPopup : public CCZqPopupEx {
public:
    static constexpr int kInstantTag = 419;
    static cSpecialToolTipPopup* node();
    // Builds "popup_special_1" or "popup_special_2" for the abilities of the card's book row;
    // false (the popup stays empty) without a row or without an ability icon in it.
    bool InitSpecialToolTipPopup(int characterType, int gradeType);
    void OnCommand(engine::Node* node, void* command);

private:
    cSpecialToolTipPopup() = default;
};
