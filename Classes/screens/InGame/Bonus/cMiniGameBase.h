#pragma once
// The popup frame of the newer betting mini-games (the water cannon, slime, planet, winter
// festival and taxi maps' games derive from it). It plays the same game as the layer frame
// (records 4712/4713, request 3215, stakes 22-24, the prize rule and the three-win limit) and
// runs the whole flow itself: a "start" animation, then "ready_%02d" with the timer bar, the
// choice, the result scene named from the outcome, the end of each guess with its effects, and
// at the end the piece's return and the popup's close at once. A derived game replaces only the
// virtual steps whose art or behaviour differ. Only the client that plays sends; nothing is sent
// at the close.
#include <cstdint>

#include "BettingControls.h"
#include "BettingRecords.h"
#include "ui/CCZqPopupEx.h"

class CCZqAnimationUILayerEx;
class CCZqLayer;
class CCZqSpriteACT;
class cPlayer;

class cMiniGameBase : public CCZqPopupEx {
public:
    // Children of the popup by tag.
    enum {
        kTagResultLose = 51,
        kTagResultWinYou = 52,
        kTagResultWinMini = 53,
        kTagResultStopWin = 54,
        kTagUserGame = 55,
        kTagTimerBar = 57,
        kTagStart = 64,
        kTagReady = 65,
    };
    static constexpr int kEffectOrder = 50;
    static constexpr float kDefaultResultLength = 4.0f;  // a result scene of negative length

    // The frame alone (constructor and the popup's initialisation); derived games give their own.
    static cMiniGameBase* node();
    ~cMiniGameBase() override;

    // ---- the frame's slots ----
    virtual bool initMiniGame();
    virtual void setMiniGameData(const SScBettingMacau* record);
    virtual void displayNormalWinEffect(engine::Node* parent, int order);
    virtual void displayPerfactWinEffect(engine::Node* parent, int order);
    virtual void displayStopWinEffect(engine::Node* parent, int order);
    virtual void displayLoseEffect(engine::Node* parent, int order);
    virtual CCZqLayer* getAniPlayLayer();
    virtual engine::Node* getResultLayer() { return this; }
    virtual ZqString getStrResultMultiScene(int outcome, bool success, int count);
    virtual void sendBettingInfo(int kind, bool use, bool reward);
    virtual void UpdateSmallCard();
    virtual void EndResultLose(engine::Node* node);
    virtual void EndResultPerFactWinYou(engine::Node* node);
    virtual void EndBettingUserStop(engine::Node* node);
    virtual void EndPlayResultWithReady(engine::Node* node);
    virtual void EnableSelectBtn(engine::Node* popup, bool on);
    virtual void PlayerEffectMiniGameOut(int delay, int kind);

    // ---- operations derived games call ----
    void OnCommand(engine::Node* node, void* name);
    void removeTimer();
    void startTimer(float extra);
    void approchTimer(float dt);
    void UpdateGainMoney(long long amount);
    void UpdateBattingMoney(int id);
    void SetMultiple(const char* layer, const char* file, const char* scene);
    void InitHighLowBtnDisableSpr(engine::Node* popup);
    void EnableStopBtn(engine::Node* popup, bool on);
    void EnableBetBtn(engine::Node* popup, bool on);
    void SetBettingResult(const SScBettingMacauResult* result);
    void displayMiniGameEnd(float dt);
    // Closes the popup at once and clears the board's bonus-game flag; once.
    void SetHideAction();
    void SetBettingUserStop(CCZqAnimationUILayerEx* layer);
    void EndResultWinYou(engine::Node* node);
    void CloseRemoveFromParent();
    static void SetCCNodeVisible(engine::Node* node, bool visible);
    ACTIVE_SKILL_INFO getActiveSkillInfo() const;

    // ---- what the map process and tests read ----
    float getTimerDelay() const { return m_fTimerDelay; }
    CCZqSpriteACT* getHistoryIcon(int i) const {
        return i >= 0 && i < MAX_MACAU_OPEN_CARD_NUM ? m_pHistoryIcon[i] : nullptr;
    }

protected:
    cMiniGameBase();
    bettingui::Lookup lookup();
    cPlayer* playingPlayer() const;
    // The playing player's name, face and hidden win scenes; the may-play flag when this device
    // plays the turn (and, with needControl, controls the slot), else the watchers' names layer.
    void showPlayingPlayer(CCZqAnimationUILayerEx* names, bool needControl);
    bool controlsSlot() const;
    // Keeps a node that calls back alive until the frame's end (its callback may remove it).
    static void holdForCallback(engine::Node* node);
    void onStartEnd(engine::Node* node);
    void onResultSceneEnd(engine::Node* node);

    CCZqSpriteACT* m_pHistoryIcon[MAX_MACAU_OPEN_CARD_NUM] = {};
    int32_t m_iHistory[MAX_MACAU_OPEN_CARD_NUM] = {};
    SScBettingMacauResult m_result{};
    int m_iCountDown = 0;
    bool m_bMayPlay = false;
    int m_iBettingMoneyType = bettingui::kFirstStake;
    int m_iPlayerSlot = -1;
    float m_fTimerDelay = 0;
    bool m_bClosing = false;
    bool m_bEndShown = false;  // displayMiniGameEnd ran for the current result
};
