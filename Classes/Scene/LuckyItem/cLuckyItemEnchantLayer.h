#pragma once
// The lucky-item enchant tab, as the scene and a reconnect drive it: skipping its two
// max-enchant event effects, its list of pending enchant materials (owned unique ids), its
// list's sort kind, the results of a multi enchant and whether its result effect runs. It draws
// no enchant screen.
#include <cstdint>
#include <vector>

#include "Scene/LuckyItem/LuckyItemRecords.h"
#include "Scene/LuckyItem/cLuckyItemLayer.h"

class cLuckyItemListLayer;

class cLuckyItemEnchantLayer : public cLuckyItemLayer {
public:
    static constexpr int kListTag = 1;

    static cLuckyItemEnchantLayer* create();
    static cLuckyItemEnchantLayer* node() { return create(); }
    bool init() override;

    void enableItemListTouch(bool on) override;
    void updateLayer() override { SetLuckyItemOrder(m_sortType); }
    cLuckyItemListLayer* getLuckyItemListLayer() const;
    // Back to no materials chosen and no effect running.
    void resetLuckyItemEnchantLayer();
    void SetLuckyItemOrder(int sortType) { m_sortType = sortType; }
    int getSortType() const { return m_sortType; }
    // Ends a shown enchant result; with clear the pending materials go too.
    void FinishEnhanceResult(bool clear);
    // The max-enchant event balloons end with the effects they belong to.
    void RemoveMaxEnchantEventBalloons() { m_rightEffect = m_leftEffect = false; }
    // A multi enchant's answer: the materials' outcomes in order, the failure reward (kind and
    // amount as one value) and the effect that shows them.
    std::vector<stOwnedSkillUID_Sub>& getMultiEnhanceResults() { return m_multiResults; }
    void setFailReward(int64_t reward) { m_failReward = reward; }
    int64_t getFailReward() const { return m_failReward; }
    void EffectLuckyItemMultiEnhance() { m_effectRunning = true; }
    bool getEffectRunning() const { return m_effectRunning; }
    void setEffectRunning(bool on) { m_effectRunning = on; }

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
    int m_sortType = 2;
    std::vector<stOwnedSkillUID_Sub> m_multiResults;
    int64_t m_failReward = 0;
    bool m_effectRunning = false;
};
