#pragma once
// The rank-score defence offer after a lost match (tag 503). Least form: the paid popup with
// the defence value's numbers and its request; the friend shield popup comes with its own work.
#include <string>

#include "RenderBridge/CCZqPopupEx.h"
#include "Scene/Lobby/cCloverRPDefence.h"

class cDefenceRP : public CCZqPopupEx {
public:
    static cDefenceRP* node();
    bool InitDefenceRP(const _stRPDefenceValue& value);
    bool InitDefaultPopup(const std::string& reasonKey);
    void OnCommand(engine::Node* node, void* name);
    bool UseFriendRankShield() const { return m_state == 1; }
    void SendFriendRankSheildSNSMsg();
    void DisableFriendRankShieldMenu(const std::string& key);
    void SetDefenceRPInfo(int, int) {}
    const _stRPDefenceValue& getValue() const { return m_value; }

protected:
    cDefenceRP() = default;
    _stRPDefenceValue m_value;
    int m_state = 0;
};
