#pragma once
// The emoticon chooser. Opened by the board with its arguments, which it keeps for its
// answer; its layout and buttons come with its own screen.
#include "InGame/Popup/CUIPopUp.h"

class CEmoticonPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 42;

    static CEmoticonPopUp* node();
    bool initEmoticonPopUp();

protected:
    CEmoticonPopUp() = default;
};
