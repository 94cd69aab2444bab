#pragma once
// The lobby's event popup (instant popup 516). So far what the client state asks of it: its
// mode (2 is the invitation mode) and its child tag 100, the sending indicator. Its panels
// come with the lobby's own work.
#include "RenderBridge/CCZqPopupEx.h"

class cLobbyEvent : public CCZqPopupEx {
public:
    enum { kModeInvite = 2, kSendingIndicatorTag = 100 };

    static cLobbyEvent* node();
    int getMode() const { return m_mode; }
    void setMode(int mode) { m_mode = mode; }
    // Opens the popup on a kind: 0 the weekly ranking event, 1 the total ranking, 2 the
    // invitation event (its panels come with the lobby event board).
    void InitLobbyEvent(int kind) { m_mode = kind; }

protected:
    cLobbyEvent() = default;

private:
    int m_mode = 0;
};
