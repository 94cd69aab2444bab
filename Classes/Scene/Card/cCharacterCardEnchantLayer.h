#pragma once
// The enchant tab of the character-card scene: the card being enchanted, which the inventory's
// enchant-experience sorts read. The tab draws no screen of its own.
#include <cstdint>
#include <vector>

class cCharacterCardEnchantLayer {
public:
    int64_t getTargetCardUID() const { return m_targetCardUID; }
    void setTargetCardUID(int64_t uid) { m_targetCardUID = uid; }

    // --- automatic selection (no material list is drawn) ---
    static constexpr int kTypeCount = 8;
    // Re-runs the automatic choice of materials from the inventory's check flags.
    void AutoExpectSelectItem() { ++m_autoSelectRuns; }
    int getAutoSelectRuns() const { return m_autoSelectRuns; }
    // The materials selected of a class or check type (0 outside 0 to 7).
    int getSelectTypeCardCount(int type) const { return type >= 0 && type < kTypeCount ? m_counts[type] : 0; }
    void setSelectTypeCardCount(int type, int count) {
        if (type >= 0 && type < kTypeCount) m_counts[type] = count;
    }
    // The chosen materials (owned unique ids) and the card's character type, for the enchant cost.
    std::vector<int64_t>& getSelectedMaterials() { return m_materials; }
    int getCharacterType() const { return m_characterType; }
    void setCharacterType(int type) { m_characterType = type; }

private:
    int64_t m_targetCardUID = 0;
    int m_autoSelectRuns = 0;
    int m_counts[kTypeCount] = {};
    std::vector<int64_t> m_materials;
    int m_characterType = 0;
};
