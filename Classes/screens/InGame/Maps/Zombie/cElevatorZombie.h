#pragma once
// The zombie map's betting game on the layer frame: an elevator in a five-floor building. For
// each guess the player picks a floor other than the one the elevator stands on; the elevator
// rides there and opens on a safe floor (a won guess) or on a zombie (a lost one). Up to three
// guesses are won in a row, with the stop between them. Its scenes are paced by the script
// delays of its art; the server draws every outcome.
#include <string>

#include "screens/InGame/Bonus/cMiniGame.h"

class CCZqUILayerEx;

class cElevatorZombie : public cMiniGame {
public:
    static constexpr int kFloors = 5;
    static constexpr int kTagReady = 102, kTagMove = 103, kTagWin = 104, kTagLose = 105, kTagRestart = 106;
    static constexpr int kTagStopMoney = 107;
    static constexpr float kHistoryGap = 26.0f;

    static cElevatorZombie* node();
    ~cElevatorZombie() override;
    bool init() override;
    CCZqPopupX* getMiniGameBg() override { return m_pBG; }
    CCZqAnimationUILayerEx* getUserNameLayer() override { return m_pUserGame; }
    void UpdateBattingMoney(int id) override;
    void UpdateSmallCard(float gap) override;

    MINIGAME_MEMBER(CCZqPopupX*, BG);
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, UserGame);
    MINIGAME_MEMBER(engine::Node*, MultipleLayer);

public:
    virtual int getPrevFloor() const { return m_iPrevFloor; }
    virtual void setPrevFloor(int floor) { m_iPrevFloor = floor; }
    virtual int getCurrentFloor() const { return m_iCurrentFloor; }
    virtual void setCurrentFloor(int floor) { m_iCurrentFloor = floor; }
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, ResultLose);
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, ResultSuccess);
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, ResultWinYou);
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, ResultStopWin);

public:
    virtual void UpdateSmallCard();

    bool InitBonusGame(const SScBettingMacau* record) override;
    // Takes one guess's result (the zombie map hands every 4713 here).
    void elevatorArrivalResult(const SScBettingMacauResult* result);
    // The frame's result entry, as the map process calls it: the elevator's result.
    void SetBettingResult(const SScBettingMacauResult* result) override { elevatorArrivalResult(result); }
    void OnCommand(engine::Node* node, void* name) override;
    // Shows the gain money and closes after delay; once.
    void closeMiniGame(float delay);
    void stopMiniGame(CCZqAnimationUILayerEx* layer);
    void EndResultWinYou(engine::Node* layer);
    void EndResultLose(engine::Node* layer);
    void EndBettingUserStop(engine::Node* layer);

    // The elevator scene shown now (tags 102-106), or null.
    CCZqUILayerEx* elevatorScene(int tag) const;
    const std::string& getBonusFileName() const { return m_bonusFileName; }
    // The next floor after f (5 is followed by 1).
    static int nextFloor(int floor) { return floor % kFloors + 1; }

protected:
    cElevatorZombie() = default;

private:
    engine::Node* elevatorLayer() const;
    CCZqUILayerEx* addElevatorScene(const char* scene, int tag);
    void removeElevatorScenes();
    float delayOf(const char* scene, const char* entry) const;
    void refreshElevatorBtn(bool on);
    void refreshStopBtn(bool on);
    void refreshBetMoneyBtn(bool on);
    void initCurrentFloorUI();
    void showElevatorMoveEffect();
    void showElevatorArrivalEffect(float dt);
    void showWinEffect();
    void chanceEffect(float dt);
    void miniGameRestartEffect(float dt);
    void restartGuess(float dt);
    void showLoseEffect();
    void loseDelayEnd(float dt);
    void showStopEffect();
    void showMoney(CCZqAnimationUILayerEx* layer);

    int m_iPrevFloor = 0;
    int m_iCurrentFloor = 0;
    std::string m_bonusFileName;
    std::string m_numFileName;
};
