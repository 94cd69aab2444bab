#pragma once
// The frozen map's betting game on the layer frame: the player throws up to three times to the
// left or the right; the server decides each throw (4713), the game plays the throw scene it was
// told and doubles the prize shown with each success (2×, 4×, 8× the stake), a third success
// winning the server's sum. The map process makes it on 4712 and hands it every result; only
// the client that plays for the player has the buttons and sends 3215.
#include "screens/InGame/Bonus/cMiniGame.h"

enum FROZEN_SELECT_DIRECTION { FROZEN_SELECT_NONE = 0, FROZEN_SELECT_LEFT = 1, FROZEN_SELECT_RIGHT = 2 };

class CFrozenMiniGame : public cMiniGame {
public:
    enum {
        tagBackground = 101,
        tagUserGame = 102,
        tagResultWinYou = 103,
        tagResultStopWin = 104,
        tagResultLose = 105,
        tagTimerBar = 100,
    };
    // The bet kinds of the throw buttons.
    static constexpr int kBetRight = 1;
    static constexpr int kBetLeft = 2;
    static constexpr int kBetStop = 0;
    static constexpr float kMissingThrowLength = 4.0f;

    static CFrozenMiniGame* node();
    ~CFrozenMiniGame() override;
    bool init() override;
    CCZqPopupX* getMiniGameBg() override;
    CCZqAnimationUILayerEx* getUserNameLayer() override;
    CCZqAnimationUILayerEx* getResultSprite(int tag);

    bool InitBonusGame(const SScBettingMacau* record) override;
    void SetBettingResult(const SScBettingMacauResult* result) override;
    void OnCommand(engine::Node* node, void* name) override;

    void EnableHighLowBtn(engine::Node* sender, bool enable, FROZEN_SELECT_DIRECTION direction);
    void EnableStopBtn(engine::Node* sender, bool enable);
    void InitHighLowBtnDisableSpr(engine::Node* sender, FROZEN_SELECT_DIRECTION direction);
    void VisibleHighLowBtn(bool) {}

    // The decision timer: the timer art over the last nine seconds of the turn time left.
    void startDecisionTimer();
    void approchTimer(float dt);

    void EndPlayResultWithReady(engine::Node* sender);
    void GameEndThrowEnd(float dt);
    void SetBettingUserStop(CCZqAnimationUILayerEx* layer);
    void EndResult(engine::Node* sender);
    void SetHideAction();
    void InitEffect();

    // The throw scene for a result: by the winning side and the success, with the throw number.
    static std::string throwScene(const SScBettingMacauResult& result);
    // The button the player chose for a result.
    static FROZEN_SELECT_DIRECTION chosenSide(const SScBettingMacauResult& result);
    // The wait the last throw scene gave GameEndThrowEnd (seconds).
    float getThrowEndDelay() const { return m_throwEndDelay; }

protected:
    CFrozenMiniGame() = default;

private:
    void throwBet(int kind, bool use, FROZEN_SELECT_DIRECTION direction);
    void playOnDisplay(const char* scene, bool loop, bool readyAtEnd, float* length);

    float m_throwEndDelay = 0;
    bool m_hiding = false;
};
