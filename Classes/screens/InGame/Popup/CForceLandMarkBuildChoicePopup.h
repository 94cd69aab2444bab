#pragma once
// The notice of a forced landmark's square on the board (no kind number; hung under tag 51).
#include "CUIPopUp.h"

class CForceLandMarkBuildChoicePopup : public CUIPopUp {
public:

    static CForceLandMarkBuildChoicePopup* node();
    bool initForceLandMarkBuildChoicePopup();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);
    static constexpr int kTag = 51;

protected:
    CForceLandMarkBuildChoicePopup() = default;
};
