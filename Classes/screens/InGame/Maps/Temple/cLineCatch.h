#pragma once
// The temple map's betting game on the layer frame: the player bets that the line is caught on
// the left (2) or the right (1), up to three bets, each won bet doubling the prize, and may stop
// after a won bet. The map process makes it on 4712, starts it with the record and hands it
// every 4713 result; the server draws every outcome.
#include "screens/InGame/Bonus/cMiniGame.h"

class cLineCatch : public cMiniGame {
public:
    static constexpr int kChoiceLeft = 2;
    static constexpr int kChoiceRight = 1;
    static constexpr int kTimerBarTag = 100;
    static constexpr float kMissingLength = 4.0f;

    static cLineCatch* node();
    ~cLineCatch() override;
    bool init() override;
    CCZqPopupX* getMiniGameBg() override { return m_pPopGameBg; }
    CCZqAnimationUILayerEx* getUserNameLayer() override { return m_pUserGame; }

    bool InitBonusGame(const SScBettingMacau* record) override;
    void SetBettingResult(const SScBettingMacauResult* result) override;
    void OnCommand(engine::Node* node, void* name) override;

    MINIGAME_MEMBER(CCZqPopupX*, PopGameBg);
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, UserGame);
    MINIGAME_MEMBER(engine::Node*, MultipleLayer);
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, ResultWinYou);
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, ResultStopWin);

public:
    CCZqAnimationUILayerEx* getResultLose() const { return m_pResultLose; }
    // The seconds after a line animation at which its end step runs (the result's outcome).
    static float endStepDelay(float length, bool won);

protected:
    cLineCatch() = default;

private:
    void showSideButtons(bool on);
    void enableSideButtons(bool on);
    void enableStop(bool on);
    void sideButtonsDisabledLook();
    void playLine(const char* scene, bool readyAfter);
    void onStartEnd(engine::Node* sprite);
    void onLineEnd(engine::Node* sprite);
    void showReady(float dt);
    void startTimer();
    void approachBar(float dt);
    void LineCatchThrowEnd(float dt);
    void showResult(CCZqAnimationUILayerEx* layer, bool withMoney);
    void EndResult(engine::Node* layer);
    // Closes after 0.5 s and tints the board, squares and HUDs back; once.
    void lineCatchHide();

    CCZqAnimationUILayerEx* m_pResultLose = nullptr;
    bool m_endStepPending = false;
};
