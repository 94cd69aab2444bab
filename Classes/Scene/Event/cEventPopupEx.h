#pragma once
// The event offer popup. So far what the shell's offer timing asks of it: made with node(),
// told its offer kind (0 the event-store offer of item 60006, 1 the diamond discount, 2 the
// losing-streak reward) and shown by the popup manager. Its layouts come with the events' work.
#include "RenderBridge/CCZqPopup.h"

class cEventPopupEx : public CCZqPopup {
public:
    enum { kEventStore = 0, kDiamondDiscount = 1, kLosingStreak = 2 };
    static constexpr int kEventStoreItemId = 60006;

    static cEventPopupEx* node();
    // False (the kind not taken) for a kind outside 0 to 2.
    bool showPopup(int eventType);
    int getEventType() const { return m_eventType; }

protected:
    cEventPopupEx() = default;

private:
    int m_eventType = -1;
};
