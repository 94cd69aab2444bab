#pragma once
// The HUD of a temple match, made by the temple board for every seat.
#include "InGame/CUIHud.h"

class CTempleUIHud : public CUIHud {
public:
    static CTempleUIHud* node();
    static CUIHud* creatUIHud() { return node(); }
    ~CTempleUIHud() override;

protected:
    CTempleUIHud() = default;
};
