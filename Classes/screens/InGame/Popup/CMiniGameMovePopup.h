#pragma once
// The notice of a move to a mini-game square (the map process opens it); cancel gives it up.
#include "CUIPopUp.h"

class CMiniGameMovePopup : public CUIPopUp {
public:
    static constexpr int kKind = 67;

    static CMiniGameMovePopup* node();
    bool initMiniGameMovePopup();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

protected:
    CMiniGameMovePopup() = default;
};
