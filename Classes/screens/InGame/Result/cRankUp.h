#pragma once
// The rank-up among friends after a match (tag 501): the junior friend just passed and my own
// line, with the brag and share buttons.
#include "TimeLineUI.h"
#include "ui/CCZqNode.h"

class CCZqPopupX;

class cRankUp : public CCZqLayer, public TimeLineUI {
public:
    static cRankUp* createRankUp(long long score) { return node(score); }
    static cRankUp* node(long long score);
    virtual long long getHighScore() const { return m_HighScore; }
    virtual void setHighScore(long long v) { m_HighScore = v; }
    virtual bool getIsSendOnce() const { return m_IsSendOnce; }
    virtual void setIsSendOnce(bool v) { m_IsSendOnce = v; }
    using CCZqLayer::init;
    virtual bool init(long long score);
    bool InitRankUp(long long score);
    void SetRankUpInfo(int newRank, int oldRank);
    void SetRewardInfo();
    void SetHideAction();
    void OnCommand(engine::Node* node, void* name);
    CCZqPopupX* getPopup() const { return m_popup; }

protected:
    cRankUp() = default;
    void sayGoodbye(float dt);
    long long m_HighScore = 0;
    bool m_IsSendOnce = false;
    CCZqPopupX* m_popup = nullptr;
};
