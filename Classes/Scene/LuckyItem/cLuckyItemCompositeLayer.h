#pragma once
// The lucky-item composite tab as the scene drives it: the main item chosen for composing, the
// S-plus compose mode, the sort kind of its list, its list layer and the last composite answer
// it was handed (the main, sub and result records).
#include <cstdint>

#include "Scene/LuckyItem/cLuckyItemLayer.h"
#include "Util/Account/PlayerRecords.h"

class cLuckyItemListLayer;

class cLuckyItemCompositeLayer : public cLuckyItemLayer {
public:
    static constexpr int kListTag = 1;

    static cLuckyItemCompositeLayer* node();
    bool init() override;

    void enableItemListTouch(bool on) override;
    void updateLayer() override { UpdateLuckyItemOrderUI(m_sortType); }
    cLuckyItemListLayer* getLuckyItemListLayer() const;

    // Back to no main item, the normal mode and no effect running.
    void resetLuckyItemCompositeLayer();
    void UpdateLuckyItemOrderUI(int sortType) { m_sortType = sortType; }
    int getSortType() const { return m_sortType; }
    void ChangeComposeMode(bool sPlus) { m_sPlusMode = sPlus; }
    bool getSPlusMode() const { return m_sPlusMode; }
    void setCompositeItem(int64_t uid) { m_compositeItem = uid; }
    int64_t getCompositeItem() const { return m_compositeItem; }
    // The composite answer (8040): main uid, sub uid and the result record; a short body is
    // ignored. The effect runs until CompositeEffectEnd.
    void OnReceive(char* body, int id, int length);
    void CompositeEffectEnd() { m_effectRunning = false; }
    bool getEffectRunning() const { return m_effectRunning; }
    const OWNED_SKILL_INFO& getLastResult() const { return m_lastResult; }

protected:
    cLuckyItemCompositeLayer() = default;

private:
    int m_sortType = 2;
    bool m_sPlusMode = false;
    bool m_effectRunning = false;
    int64_t m_compositeItem = -1;
    OWNED_SKILL_INFO m_lastResult{};
};
