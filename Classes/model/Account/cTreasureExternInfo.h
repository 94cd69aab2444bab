#pragma once
// The treasure mode's state between its screens: the login info of the last message 8105, the
// user-search value, whether that info arrived, and the items registered in the defence (which
// may not be sold or used up while registered). Other screens read it to mark registered cards
// and dice and the treasure entry of the channel selection.
#include <cstdint>

#include "TreasureLoginRecords.h"

class cTreasureExternInfo {
public:
    static constexpr int kCardCount = MAX_TREASURE_CARD;
    static cTreasureExternInfo* sharedClass();
    static void purgeSharedClass();
    static bool purgeSharedClassNull();
    void init() {}
    virtual ~cTreasureExternInfo() = default;

    virtual int getTreasureUserSearchGold() const { return m_userSearchGold; }
    virtual void setTreasureUserSearchGold(int value) { m_userSearchGold = value; }
    virtual bool getReceiveTreasureLoginInfo() const { return m_receivedLoginInfo; }
    virtual void setReceiveTreasureLoginInfo(bool received) { m_receivedLoginInfo = received; }
    virtual TreasureDefItem_Game getTreasureDefItemInfo() const { return m_defItems; }
    virtual void setTreasureDefItemInfo(const TreasureDefItem_Game& items) { m_defItems = items; }
    // One of the registered defence cards.
    bool isTreasureCard(int64_t uid) const;

    TREASURE_LOGIN_INFO* getTreasureLoginInfo() { return &m_loginInfo; }
    void setTreasureLoginInfo(const TREASURE_LOGIN_INFO& info) { m_loginInfo = info; }
    void ClearTreasureDefUser() { m_loginInfo.treasureDefUser = TreasureDefUser{}; }
    // Fewer PvP attacks today than the daily maximum (option 166).
    bool IsAttackAvailable() const;
    // A registered defence runs and its three cards and dice (and lucky item, if any) are
    // still owned.
    bool IsDefending() const;
    // As IsDefending, and the defence has ended before the server time.
    bool IsDefendRewardAvailable() const;
    // The id is one of the registered set's cards or dice, or its lucky item (whatever the flag).
    bool GetIsTreasureRegistedItem(long long uid) const;

private:
    cTreasureExternInfo() = default;
    int m_userSearchGold = 0;
    bool m_receivedLoginInfo = false;
    TreasureDefItem_Game m_defItems{};
    TREASURE_LOGIN_INFO m_loginInfo{};
};
