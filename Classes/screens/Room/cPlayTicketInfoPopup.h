#pragma once
// Explains the friend play tickets (the room's "<btn>play_info", instant popup 354).
#include "ui/CCZqPopupEx.h"

class cPlayTicketInfoPopup : public CCZqPopupEx {
public:
    static cPlayTicketInfoPopup* node();
    void OnCommand(engine::Node* sender, void* name);

private:
    cPlayTicketInfoPopup() = default;
    bool build();
};
