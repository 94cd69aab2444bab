#pragma once
// The paint warning popup: shown when a painted square is down to its last turn, flagged when
// the painter would then hold a monopoly. It is the node and the flag the board's squares
// hand it, without art or texts of its own.
#include "engine/Node.h"

class CSlimeWarningPopup : public engine::Node {
public:
    static CSlimeWarningPopup* node();
    // Takes the warning flag (1: the painter's monopoly is at stake); true when ready to show.
    bool initSlimeWarningPopup(int warning);
    int getWarning() const { return m_warning; }

protected:
    CSlimeWarningPopup() = default;
    int m_warning = 0;
};
