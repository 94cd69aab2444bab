#pragma once
// The notice of a free building site on the board; its cancel fades it out and gives the choice up.
#include "CUIPopUp.h"

class CFreeBuildPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 9;

    static CFreeBuildPopUp* node();
    bool initFreeBuildPopUp();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);
    static constexpr float kFadeOut = 0.5f;

protected:
    CFreeBuildPopUp() = default;
};
