#pragma once
// The slime map's warning notice, centred, closing itself after 3 s: a paint alarm's last turn
// ("pop_paint_alram_02"), the same with the painter's monopoly at stake ("pop_paint_alram_01"),
// or the king slime ahead ("fs_kingslime_warning").
#include "CUIPopUp.h"

class CSlimeWarningPopup : public CUIPopUp {
public:
    static constexpr float kShowSeconds = 3.0f;

    static CSlimeWarningPopup* node();
    ~CSlimeWarningPopup() override;
    // Kind 0 paint, 1 paint with a monopoly threat, 2 king slime; false for another kind or
    // missing art.
    virtual bool initSlimeWarningPopup(int kind);

protected:
    CSlimeWarningPopup() = default;
};
