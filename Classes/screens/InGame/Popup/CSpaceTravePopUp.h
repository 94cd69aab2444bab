#pragma once
// The notice of a space tour's destination on the board; the give-up button sends no square.
#include "CUIPopUp.h"

class CSpaceTravePopUp : public CUIPopUp {
public:
    static constexpr int kKind = 11;

    static CSpaceTravePopUp* node();
    bool initSpaceTravePopUp(int tourType);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);
    int getTravelKind() const { return m_travelKind; }

protected:
    CSpaceTravePopUp() = default;
    int m_travelKind = 0;
};
