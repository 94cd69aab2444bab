#pragma once
// The lucky-item enchant layer, as a reconnect drives it: skipping its two max-enchant event
// effects and its list of pending enchant materials (owned unique ids). It draws no enchant
// screen.
#include <cstdint>
#include <vector>

#include "engine/Layer.h"

class cLuckyItemEnchantLayer : public engine::Layer {
public:
    static cLuckyItemEnchantLayer* create();

    // Ends the right-move / left-move max-enchant event effect at once; true when one ran.
    bool MaxEnchantEventEffectRightMoveSkip();
    bool MaxEnchantEventEffectLeftMoveSkip();
    void startMaxEnchantEventEffect(bool rightMove) { (rightMove ? m_rightEffect : m_leftEffect) = true; }
    bool isMaxEnchantEventEffectRunning(bool rightMove) const { return rightMove ? m_rightEffect : m_leftEffect; }

    std::vector<int64_t>* getPendingEnchantMaterials() { return &m_pendingMaterials; }

    // --- automatic selection (the enchant screen's material list comes with its own work) ---
    static constexpr int kTypeCount = 8;
    // Re-runs the automatic choice of materials from the inventory's check flags.
    void AutoExpectSelectItem() { ++m_autoSelectRuns; }
    int getAutoSelectRuns() const { return m_autoSelectRuns; }
    // The materials selected of a class or check type (0 outside 0 to 7).
    int GetSelectItemCount(int type) const { return type >= 0 && type < kTypeCount ? m_counts[type] : 0; }
    void setSelectItemCount(int type, int count) {
        if (type >= 0 && type < kTypeCount) m_counts[type] = count;
    }
    // What enchanting with the chosen materials costs.
    int64_t GetEnchantPrice() const { return m_enchantPrice; }
    void setEnchantPrice(int64_t price) { m_enchantPrice = price; }

protected:
    cLuckyItemEnchantLayer() = default;
    bool m_rightEffect = false;
    bool m_leftEffect = false;
    std::vector<int64_t> m_pendingMaterials;
    int m_autoSelectRuns = 0;
    int m_counts[kTypeCount] = {};
    int64_t m_enchantPrice = 0;
};
