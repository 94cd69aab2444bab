#pragma once
// The short celebration of a buff reward ("pop_buff_result_Alarm"): it closes itself after its
// animation; a touch anywhere closes it at once.
#include "ui/CCZqPopupEx.h"

class cBuffRewardEffectPopup : public CCZqPopupEx {
public:
    static cBuffRewardEffectPopup* node();
    void RemovePopup();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    cBuffRewardEffectPopup() = default;
};
