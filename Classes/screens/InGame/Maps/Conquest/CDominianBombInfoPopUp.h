#pragma once
// The information that a bomb was placed; the map closes it after 2.5 s.
#include "screens/InGame/Popup/CUIPopUp.h"

class CDominianBombInfoPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 24;
    static CDominianBombInfoPopUp* node();
    ~CDominianBombInfoPopUp() override;
    // False when its scene cannot be built.
    bool initDominianBombInfoPopUp();

protected:
    CDominianBombInfoPopUp() = default;
};
