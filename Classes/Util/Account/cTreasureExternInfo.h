#pragma once
// The treasure mode's hold on the player's cards: the three card UIDs it keeps, which may not
// be sold or used up while it holds them.
#include <cstdint>

#include "Util/Account/TreasureLoginRecords.h"

class cTreasureExternInfo {
public:
    static constexpr int kCardCount = 3;
    static cTreasureExternInfo* sharedClass();
    static void purgeSharedClass();

    const int64_t* getTreasureCardUIDs() const { return m_cards; }
    // The defence set: the same three card UIDs.
    const int64_t* getTreasureDefItemInfo() const { return m_cards; }
    void setTreasureCardUID(int index, int64_t uid) {
        if (index >= 0 && index < kCardCount) m_cards[index] = uid;
    }
    bool isTreasureCard(int64_t uid) const;

private:
    cTreasureExternInfo() = default;
    int64_t m_cards[kCardCount] = {0, 0, 0};

    // ---- the login data and what the channel selection reads of it ----
public:
    bool getReceiveTreasureLoginInfo() const { return m_receivedLoginInfo; }
    void setReceiveTreasureLoginInfo(bool received) { m_receivedLoginInfo = received; }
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

private:
    bool m_receivedLoginInfo = false;
    TREASURE_LOGIN_INFO m_loginInfo{};
};
