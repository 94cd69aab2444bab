#pragma once
// The HUD of a player on the frozen map.
#include "InGame/CUIHud.h"

class CFrozenUIHud : public CUIHud {
public:
    static CFrozenUIHud* node();
    static CUIHud* creatUIHud() { return node(); }
    ~CFrozenUIHud() override;

protected:
    CFrozenUIHud() = default;
};
