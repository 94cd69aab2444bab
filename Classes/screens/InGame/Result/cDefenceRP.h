#pragma once
// The rank-score defence offer after a lost match (tag 503): pay to shield the rank score, or
// use a friend's shield once a day per friend; the server's answer comes back through the map
// process, which restores the result screen's numbers and closes this popup.
#include <string>

#include "ui/CCZqPopupEx.h"
#include "screens/Lobby/cCloverRPDefence.h"

class cFriendInfo;

class cDefenceRP : public CCZqPopupEx {
public:
    static cDefenceRP* node();
    bool InitDefenceRP(const _stRPDefenceValue& value);
    bool InitDefaultPopup(const std::string& reasonKey);
    bool InitFriendRankShieldPopup(cFriendInfo* friendInfo);
    void OnCommand(engine::Node* node, void* name);
    void OnCommandFriendRankSheid(engine::Node* node, void* name);
    static int GetRemainFriendRankShieldCount();
    bool UseFriendRankShield() const { return m_state == 1; }
    void SendFriendRankSheildSNSMsg();
    void RestoreResultPopRankScore();
    void DisableFriendRankShieldMenu(const std::string& key);
    void SetDefenceRPInfo(int, int) {}
    const _stRPDefenceValue& getValue() const { return m_value; }

protected:
    cDefenceRP() = default;
    ~cDefenceRP() override;
    void setFriend(cFriendInfo* friendInfo);
    void buyShield();
    // The money texts every variant shows.
    void setPriceTexts();
    _stRPDefenceValue m_value;
    cFriendInfo* m_friend = nullptr;  // retained
    int m_state = 0;
};
