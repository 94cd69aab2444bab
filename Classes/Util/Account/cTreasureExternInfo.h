#pragma once
// The treasure mode's hold on the player's cards. (So far the three card UIDs it keeps, which
// may not be sold or used up while it holds them.)
#include <cstdint>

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
};
