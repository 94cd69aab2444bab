#pragma once
// The information that a tour or beach square defends its owner's camps; the map closes it after 2.5 s.
#include "screens/InGame/Popup/CUIPopUp.h"

class CDominianDeffenceInfoPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 23;
    static CDominianDeffenceInfoPopUp* node();
    ~CDominianDeffenceInfoPopUp() override;
    // False when its scene cannot be built.
    bool initDominianDeffenceInfoPopUp();

protected:
    CDominianDeffenceInfoPopUp() = default;
};
