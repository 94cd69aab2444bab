#pragma once
// The event offer popup: kind 1 the diamond discount offer, kind 0 the event-store offer of item
// 60006, kind 2 the losing-streak reward. It knows only the kind it was asked to show; it has
// no layouts or buttons for the offers.
#include "RenderBridge/CCZqPopupEx.h"

class cEventPopupEx : public CCZqPopupEx {
public:
    static cEventPopupEx* node();
    // Takes the offer kind; false for a kind that is not one of the three.
    bool showPopup(int eventType);
    int getEventType() const { return m_eventType; }

protected:
    cEventPopupEx() = default;
    int m_eventType = -1;
};
