#pragma once
// Asks whether to go on when the player starts (room master) or readies (guest) in a room of
// friends without a friend play ticket. The opener sets the command target: the buttons reach
// the room's own start or ready handler.
#include "ui/CCZqPopupEx.h"

enum eFRIEND_PLAY_TICKET_POPUP : int {
    eFRIEND_PLAY_TICKET_POPUP_START = 0,
    eFRIEND_PLAY_TICKET_POPUP_READY = 1,
};

class cFriendPlayTicketPopup : public CCZqPopupEx {
public:
    static cFriendPlayTicketPopup* node();
    // Shows the start or the ready button; a layout lacking one of the three controls is left
    // as it is.
    void InitFriendPlayTicketPopup(eFRIEND_PLAY_TICKET_POPUP kind);

private:
    cFriendPlayTicketPopup() = default;
    bool build();
};
