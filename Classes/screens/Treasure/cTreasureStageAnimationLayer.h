#pragma once
// The PvE stage map shown before a treasure stage ("map1", instant popup 540): the passed stages
// lit, every stage's gift, the move to the current stage, its gift light, then the duel scene.
#include "ui/CCZqPopupEx.h"
#include "TreasureReadyRecords.h"

class CCZqUILayer;

class cTreasureStageAnimationLayer : public CCZqPopupEx {
public:
    static constexpr int kTag = 540;
    static constexpr float kMoveDelay = 0.8f;
    static constexpr float kChangeDelay = 2.0f;
    static constexpr int kMovementTag = 0;

    static cTreasureStageAnimationLayer* node();
    // Loads "map1" without a dimmed background or opening; stage and reward type 0.
    bool InitLayer();

    virtual TreasureAttackReadyInfo getReadyInfo() const { return m_readyInfo; }
    virtual void setReadyInfo(TreasureAttackReadyInfo info) { m_readyInfo = info; }
    virtual int getCurrentStage() const { return m_currentStage; }
    virtual void setCurrentStage(int stage) { m_currentStage = stage; }
    virtual int getSelectDiff() const { return m_difficulty; }
    virtual void setSelectDiff(int difficulty) { m_difficulty = difficulty; }
    virtual int getRewardType() const { return m_rewardType; }
    virtual void setRewardType(int type) { m_rewardType = type; }

    void SetStageMoveAnimation();
    void PopupClearGift(int stage);
    // "ClearGift_<stage>" with its light off and, for an item id other than -1, "s7663" naming it.
    CCZqUILayer* getClearGiftLayer(int stage, int itemId);
    void PlayMovementAnimation(float dt);
    void ClearGiftForCurrent(engine::Node* sender);
    void ChangeStageScene(float dt);

protected:
    cTreasureStageAnimationLayer() = default;

private:
    TreasureAttackReadyInfo m_readyInfo{};
    int m_currentStage = 0;
    int m_difficulty = 0;
    int m_rewardType = 0;
};
