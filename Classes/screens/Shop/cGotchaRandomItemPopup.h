#pragma once
// The random-item box popup (instant popup 273): the gift-point gauge and the ticket count, the
// list of ways to earn gift points, and four boxes: a normal and a special box bought with
// tickets, a special and a mega box bought with coins. A box opens the free random box choice.
#include "ui/CCZqPopupEx.h"

class cGotchaRandomItemPopup : public CCZqPopupEx {
public:
    static constexpr const char* kFile = "spr/lobby_sp_reward.zqspr";
    static constexpr int kToolTipTag = 1000;
    static constexpr int kGaugeTag = 0;
    // The social-point event whose list goes into "<text>way_2".
    static constexpr int kWayEvent = 9;
    static constexpr int kFirstWay = 1;
    static constexpr int kLastWay = 16;

    // Autoreleased and filled; null when the layout cannot be built.
    static cGotchaRandomItemPopup* node();
    // The ticket label from the account record and each ticket box's button from the count:
    // the normal box needs one ticket, the special box five.
    void setTiketNum(int tickets);
    // A new tip under tag 1000, replacing an earlier one.
    void ShowToolTip();
    void OnCommand(engine::Node* node, void* name);

    // The text key of a way's row in the list ("" for a way without a row).
    static const char* WayRowKey(int way);
    // Whether way k (1-16) earns points now.
    static bool isWayOpen(int way);

protected:
    cGotchaRandomItemPopup() = default;

private:
    bool build();
    void fillGauge();
    void fillWays();
    void fillPrices();
    // The choice popup of a kind and box type as instant popup 275.
    void openChoice(int kind, int type);
    // A coin box: the go-to-shop prompt when the coins fall short, else the choice.
    void openCoinBox(int itemEntry, int kind, int type);
};
