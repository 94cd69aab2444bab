#pragma once
// The offer to buy again a package the player bought before. (So far the lobby's request to show
// it, counted; the popup comes with the shop screens.)
class cRebuyPopup {
public:
    static void ShowPopup() { ++s_showRequests; }
    static int getShowRequests() { return s_showRequests; }
    static void resetShowRequests() { s_showRequests = 0; }

private:
    static inline int s_showRequests = 0;
};
