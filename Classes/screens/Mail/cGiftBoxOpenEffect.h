#pragma once
// The opening of a mailed box that has an opening effect (instant popup 268); at its end the
// shop's receive popup for the selected mail (instant popup 269), when that mail still exists.
#include "ui/CCZqPopupEx.h"

class cGiftBoxOpenEffect : public CCZqPopupEx {
public:
    static cGiftBoxOpenEffect* node();
    // Plays the effect scene's goods sprite; without it nothing more happens.
    void InitGiftBoxOpenEffect(const char* effectScene);
    void EndEffect(engine::Node* node);

protected:
    cGiftBoxOpenEffect() = default;
};
