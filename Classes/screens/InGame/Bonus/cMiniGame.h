#pragma once
// The layer frame of the betting mini-games: the playing player stakes one of three option
// values and guesses up to three times between two outcomes; the server draws every outcome
// (4713) and settles the money. The frame keeps the stake, prize, history, countdown and timer
// bar and gives the high/low games (coin, alien, penalty kick, dart) their shared flow: the
// standard layout, start, buttons, result head, end step and closing. Only the client that
// controls the playing slot (and does not watch an observed game) sends request 3215; nothing
// is sent at the close.
#include <cstdint>

#include "BettingControls.h"
#include "BettingRecords.h"
#include "ui/CCZqNode.h"

class CCZqAnimationUILayerEx;
class CCZqMenuItemSprite;
class CCZqPopupX;
class CCZqSpriteACT;
class cPlayer;

// A plain accessor pair of a game member, in the order a game declares them.
#define MINIGAME_MEMBER(Type, Name)                   \
public:                                               \
    virtual Type get##Name() const { return m_p##Name; } \
    virtual void set##Name(Type value) { m_p##Name = value; } \
                                                      \
protected:                                            \
    Type m_p##Name = nullptr

class cMiniGame : public CCZqLayer {
public:
    static constexpr const char* kFile = bettingui::kFile;
    static constexpr int kFirstStake = bettingui::kFirstStake;
    static constexpr int kCountdownStart = 10;
    static constexpr float kCountdownStep = 2.0f;
    static constexpr float kHistoryGap = 26.0f;

    ~cMiniGame() override;
    // Leaving the scene in any state tints the board back to white at once.
    void onExit() override;

    // ---- the frame's slots ----
    virtual CCZqPopupX* getMiniGameBg() { return nullptr; }
    virtual CCZqAnimationUILayerEx* getUserNameLayer() { return nullptr; }
    virtual void EnableBetBtn(bool on);
    virtual void UpdateBattingMoney(int id);
    virtual void UpdateGainMoney(long long amount);
    virtual void UpdateSmallCard(float gap);

    // ---- entry points of the map process and the popup's buttons ----
    // The frame's own: the records are taken; the games run the standard flow.
    virtual bool InitBonusGame(const SScBettingMacau* record);
    virtual void SetBettingResult(const SScBettingMacauResult* result);
    virtual void OnCommand(engine::Node* node, void* name);

    // ---- the standard flow ----
    void timerTick(float dt);
    void approchTimer(float dt);
    void removeTimer();
    void EnableHighLowBtn(engine::Node* popup, bool on);
    void EnableStopBtn(engine::Node* popup, bool on);
    void InitHighLowBtnDisableSpr(engine::Node* popup);
    void SetBettingUserStop(CCZqAnimationUILayerEx* layer);
    // Closes after 2 s, tints the board, squares and HUDs back and clears the board's
    // bonus-game flag; once, and only while the match scene and the region table exist.
    void SetHideAction();
    void CloseRemoveFromParent();
    // The close of a game after wait seconds: it grows to 1.2 over grow, shrinks to 0 over
    // shrink, hides and removes itself; the board tints back over 0.4 s after wait, the squares
    // over squares and the HUDs over 1 s after wait; the board's bonus-game flag is cleared.
    // Once, and only while the match scene and the region table exist.
    void closeAfter(float wait, float grow, float shrink, float squares);

    // ---- what the map process and tests read ----
    bool getWinCopy() const { return m_bWin; }
    int getUserNum() const { return m_iUserNum; }
    int getOutcomeCopy() const { return m_iOpenedCard; }
    float getTimerDelay() const { return m_fTimerDelay; }
    long long getGainMoney() const { return m_tGainMoney; }
    CCZqSpriteACT* getHistoryIcon(int i) const {
        return i >= 0 && i < MAX_MACAU_OPEN_CARD_NUM ? m_pHistoryIcon[i] : nullptr;
    }
    const ACTIVE_SKILL_INFO& getSkillCopy() const { return m_skill; }

protected:
    cMiniGame();

    // How the "Result_WinMini" banner of a won guess below three goes.
    struct WinMiniStyle {
        engine::Node* parent;  // null: the game itself
        uint8_t fadeTo;        // 0 fades out, 255 to full
        float removeAfter;     // seconds
        int tag;               // -1: none
    };

    // ---- the standard layout ----
    // "Gamebg" aligned to its pivot, modal, commands to OnCommand, at order -2; "Num2" in
    // "<_layer>multi" (returned through multi).
    CCZqPopupX* buildBackgroundPopup(engine::Node** multi);
    // "UserGame", hidden, at order 2.
    CCZqAnimationUILayerEx* buildUserGame();
    // A result layer, stopped and hidden, on parent at order; closes gives its end SetHideAction.
    CCZqAnimationUILayerEx* buildResultLayer(const char* scene, bool closes, engine::Node* parent, int order);

    // ---- the standard flow, called by the high/low games ----
    // The start; nickNameText shows the "v62_1087" text to watchers instead of the name.
    void standardStart(const SScBettingMacau& record, bool nickNameText);
    // Result steps 1 and 2 (stake follows the server, the copies).
    void standardResultCopy(const SScBettingMacauResult& result);
    // Result step 3: watchers see the pressed button for 1.5 s.
    void standardResultWatchers(const SScBettingMacauResult& result);
    // The end step after the animation.
    void standardEndStep(CCZqAnimationUILayerEx* winYou, CCZqAnimationUILayerEx* stopWin, const WinMiniStyle& style);
    void prepareTimer();
    // The kick games' animation (penalty kick, dart): the scene plays in "<layer>FootBallPlayer";
    // a won guess fades it out after L - 0.5 s and brings "ready" back. The end step's delay:
    // L - 1 s won, L - 0.5 s lost (never below 0).
    float playKickScene(const char* scene, bool won);
    // A control gets the multi-scene looping at opacity 0, fading in to 255 over 0.3 s after 1 s.
    void addRestingScene(const char* control, const char* scene);
    // The multi-scene a game shows (null when the file has none).
    static CCZqSpriteACT* multiScene(const char* name);
    // The playing player's record; null without one.
    cPlayer* playingPlayer() const;
    bool controlsSlot() const;
    // The command name of a control; empty for none.
    static const char* commandName(void* name) { return name ? static_cast<const char*>(name) : ""; }
    void sendBet(int kind, bool use);
    void onResultLayerEnd(engine::Node* layer);
    engine::Node* popupControl(const char* name);
    CCZqMenuItemSprite* popupButton(const char* name);
    // The background popup's controls by name.
    bettingui::Lookup lookup();
    // Runs a tint on the board under the game's tag (the leave-scene tint stops it).
    static void tintBoard(engine::Action* action);

    bool m_bMayPlay = false;
    bool m_bWin = false;
    int m_iPlayerSlot = -1;
    int m_iUserNum = 0;
    int m_iOpenedCard = 0;
    int m_iCountDown = kCountdownStart;
    int m_iBettingMoneyType = kFirstStake;
    int32_t m_iHistory[MAX_MACAU_OPEN_CARD_NUM] = {};
    float m_fTimerDelay = 0;
    long long m_tGainMoney = 0;
    CCZqSpriteACT* m_pHistoryIcon[MAX_MACAU_OPEN_CARD_NUM] = {};
    SScBettingMacauResult m_result{};
    ACTIVE_SKILL_INFO m_skill{};
    int m_iSvrPNum = -1;  // server player number of the playing player
    bool m_bClosing = false;
};
