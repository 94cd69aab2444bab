#pragma once
// The popup that opens the three reward boxes: the picked one holds the server's prize, the two
// others decoys drawn from the reward-game table, revealed one every 0.3 s.
#include <cstdint>
#include <vector>

#include "ui/CCZqNode.h"

class CCZqPopupX;

struct stRewardCandidate {
    long long itemId = 0;
    int32_t boxIndex = 0;
    int32_t unused = 0;
};

class cGameRewardPopup : public CCZqLayer {
public:
    static constexpr float kRevealInterval = 0.3f;

    static cGameRewardPopup* node();
    static cGameRewardPopup* createGameRewardPopup() { return node(); }
    bool init() override;
    virtual CCZqPopupX* getPopup() const { return m_Popup; }
    virtual void setPopup(CCZqPopupX* v) { m_Popup = v; }
    virtual long long getRewardItemUID() const { return m_RewardItemUID; }
    virtual void setRewardItemUID(long long v) { m_RewardItemUID = v; }
    virtual int getRewardShowCount() const { return m_RewardShowCount; }
    virtual void setRewardShowCount(int v) { m_RewardShowCount = v; }
    void initGameRewardPopup(int pick, long long itemId);
    // At most three distinct draws (fewer when the table has fewer usable records); the prize
    // is skipped; the first other draw is decoy1, every later one decoy2.
    void pickDummyReward(long long itemId, long long& decoy1, long long& decoy2);
    void scheduleShowReward(float dt);
    void showRewardItem(stRewardCandidate* candidate);
    void OnCommand(engine::Node* node, void* name);
    const stRewardCandidate& getCandidate(int i) const { return m_candidates[i < 0 ? 0 : (i > 2 ? 2 : i)]; }
    // Box indices in the order they were revealed.

protected:
    cGameRewardPopup() = default;
    CCZqPopupX* m_Popup = nullptr;
    long long m_RewardItemUID = 0;
    int m_RewardShowCount = 0;
    stRewardCandidate m_candidates[3];
};
