#pragma once
// The notice of a move along the line: the player taps a highlighted square; cancel gives up.
// Its info text is the map's own (normal or travel) when the layout has one, else the generic.
#include "CUIPopUp.h"

class CSelectWantMovePopUp : public CUIPopUp {
public:
    static constexpr int kKind = 10;

    static CSelectWantMovePopUp* node();
    bool initSelectWantMovePopUp(bool travel);
    bool getFlag() const { return m_flag; }
    // The per-map info texts run up to this map kind.
    static constexpr int kMapTexts = 20;
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

protected:
    CSelectWantMovePopUp() = default;
    bool m_flag = false;
};
