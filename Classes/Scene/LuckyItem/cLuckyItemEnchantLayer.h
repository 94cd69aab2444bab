#pragma once
// The lucky-item enchant layer. So far what a reconnect asks of it: skipping its two max-enchant
// event effects and its list of pending enchant materials (owned unique ids). The enchant
// screen itself comes with the lucky items' own work.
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

protected:
    cLuckyItemEnchantLayer() = default;
    bool m_rightEffect = false;
    bool m_leftEffect = false;
    std::vector<int64_t> m_pendingMaterials;
};
