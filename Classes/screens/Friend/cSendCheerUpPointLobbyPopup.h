#pragma once
// The lobby's cheer-up question for a friend, instant popup 146: a free cheer-up while the
// player has free points and the friend's wait is over, else a bought one at the option's
// price, with the shop when the player's Coin falls short.
#include <cstdint>

#include "ui/CCZqPopupEx.h"

class cSendCheerUpPointLobbyPopup : public CCZqPopupEx {
public:
    static constexpr int kInstantTag = 146;
    static cSendCheerUpPointLobbyPopup* node();
    // False when the layout, the own record or the friend is missing.
    bool initSendCheerUpPointLobbyPopup(long long userUID);
    using CCZqPopupEx::onCommand;
    void onCommand(engine::Node* node, void* name);
    long long getUserUID() const { return m_userUID; }

protected:
    cSendCheerUpPointLobbyPopup() = default;

private:
    long long m_userUID = 0;
};
