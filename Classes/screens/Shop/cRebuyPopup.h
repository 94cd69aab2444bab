#pragma once
// The offer to buy again a package the player bought before: the lobby's requests to show it
// are counted; no popup is drawn.
class cRebuyPopup {
public:
    static void ShowPopup() { ++s_showRequests; }
    static int getShowRequests() { return s_showRequests; }
    static void resetShowRequests() { s_showRequests = 0; }

private:
    static inline int s_showRequests = 0;
};
