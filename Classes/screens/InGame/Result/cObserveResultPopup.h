#pragma once
// The result a watcher of a friend's match sees: one card per player with money, rank score and
// likes, the most liked player marked, and the watcher's own reward gauge filling with the
// likes given while watching. A touch skips the gauge; the next touch, or 25 s, leaves.
#include "model/InGame/GameOverRecords.h"
#include "ui/CCZqPopupEx.h"

class CCZqSprite;

class cObserveResultPopup : public CCZqPopupEx {
public:
    static constexpr const char* kFile = "spr/watch_result_ui.zqspr";
    static constexpr float kWarnAfter = 15.0f;
    static constexpr float kCloseAfter = 25.0f;

    static cObserveResultPopup* node();
    bool init() override;
    virtual void SetObserveResultInfo(GAMEOVERRESULT* result);
    void updateGiftInfo(bool flag);
    void UpdateGauge();
    void playPlus1Eff();
    void setSkip();
    void approchTimer(float dt);
    void closeTimer(float dt);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    CCZqSprite* getGauge() const;
    // The gauge ratio of points (0 when the gauge's size is below 1).
    static float gaugeRatio(long long points, long long full, float widthRatio);

protected:
    cObserveResultPopup() = default;
    void leaveRoom();
    void onGaugeEnd();
    void applySkip(bool stopGauge);
    float widthRatio() const;
    float m_approachTime = 0;
    bool m_skip = false;
    bool m_building = false;
};
