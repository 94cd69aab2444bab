#pragma once
// The three closed treasure boxes the result screen shows in place of its exit button when the
// server offers a reward game: one pick, then the prize request.
#include "ui/CCZqUILayerEx.h"

class cResult;

class cGameRewardSelect : public CCZqUILayerEx {
public:
    static constexpr float kAskDelay = 0.5f;
    static constexpr float kTipAfter = 15.0f;

    static cGameRewardSelect* node();
    // The engine's parent query is not virtual: the embedding screen has its own getter.
    void setResultParent(cResult* parent) { m_Parent = parent; }
    cResult* getResultParent() const { return m_Parent; }
    bool initRewardSelect(cResult* result);
    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* node, void* name);
    void showOpenRewardBox(engine::Node* node, int index);
    void AskReward(float dt);
    void changeTip(float dt);

protected:
    cGameRewardSelect() = default;
    cResult* m_Parent = nullptr;
};
