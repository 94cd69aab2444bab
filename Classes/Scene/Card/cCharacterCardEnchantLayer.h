#pragma once
// The enchant tab of the character-card scene. (So far the card being enchanted, which the
// inventory's enchant-experience sorts read; the tab's screen comes with the card screens.)
#include <cstdint>

class cCharacterCardEnchantLayer {
public:
    int64_t getTargetCardUID() const { return m_targetCardUID; }
    void setTargetCardUID(int64_t uid) { m_targetCardUID = uid; }

private:
    int64_t m_targetCardUID = 0;
};
