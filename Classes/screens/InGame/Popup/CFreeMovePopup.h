#pragma once
// The notice of a free move to any square; cancel gives it up.
#include "CUIPopUp.h"

class CFreeMovePopup : public CUIPopUp {
public:
    static constexpr int kKind = 55;

    static CFreeMovePopup* node();
    bool initFreeMovePopup();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

protected:
    CFreeMovePopup() = default;
};
