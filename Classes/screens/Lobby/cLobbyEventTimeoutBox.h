#pragma once
// The banner of an event that ends soon (instant popup 69, lobby only); its button leads to the
// place where the event is used, by the global notice kind.
#include "ui/CCZqPopupEx.h"

class cLobbyEventTimeoutBox : public CCZqPopupEx {
public:
    static cLobbyEventTimeoutBox* node();
    bool initUi();
    // Shows text in the open banner, or in a new one; nothing outside the lobby.
    static void show(const char* text);
    static void hide();
    void OnCommand(engine::Node* node, void* name);
    // What the banner's button does for a notice kind (false: nothing for that kind).
    static bool followNoticeKind(int kind);

protected:
    cLobbyEventTimeoutBox() = default;
};
