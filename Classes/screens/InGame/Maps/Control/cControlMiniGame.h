#pragma once
// The control map's betting game on the layer frame: the player picks one of four animals (1 pig,
// 2 cat, 3 bat, 4 chicken) up to three times; a right pick doubles the prize and keeps that animal
// out for the rest of the game, a wrong pick loses, a stop takes the prize. The map process makes
// it on 4712, starts it with the record and hands it every 4713 result; picks go out as 3215.
#include "screens/InGame/Bonus/cMiniGame.h"

class CCZqSprite;
class CCZqUILayerEx;

class cControlMiniGame : public cMiniGame {
public:
    static constexpr int kAnimals = 4;
    static constexpr int kTagIdle = 100;  // + the animal's kind
    static constexpr int kTagSelect = 105;
    static constexpr int kTagRondel = 106;
    static constexpr int kTagAnimal = 107;
    static constexpr int kTagEffect = 108;
    static constexpr int kTagSuccess = 109;
    static constexpr int kTagButtons = 112;
    static constexpr float kNoLengthWait = 2.75f;

    static cControlMiniGame* node();
    ~cControlMiniGame() override;
    bool init() override;
    CCZqPopupX* getMiniGameBg() override { return m_pPopGameBg; }
    CCZqAnimationUILayerEx* getUserNameLayer() override { return m_pUserGame; }

    MINIGAME_MEMBER(CCZqPopupX*, PopGameBg);
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, UserGame);
    MINIGAME_MEMBER(engine::Node*, MultipleLayer);
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, ResultWinYou);
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, ResultStopWin);

public:
    // The six history icons, from the bottom of "<_layer>beforeCard" up in sixths of its height.
    virtual void UpdateSmallCard();
    void UpdateSmallCard(float gap) override;

    bool InitBonusGame(const SScBettingMacau* record) override;
    void SetBettingResult(const SScBettingMacauResult* result) override;
    void OnCommand(engine::Node* node, void* name) override;

    // ---- the four choice buttons and their marks ----
    void VisibleChoiceBtn(bool on);
    void InitChoiceBtnDisable();
    // Shown: a mark loops only under a button that exists and is enabled.
    void VisibleSelectArrow(bool on);
    // The picked animal's button is disabled for good and only its mark shows (playing client only).
    void SelectChoiceBtn(int kind);
    using cMiniGame::EnableStopBtn;
    void EnableStopBtn(bool on);

    // ---- the result and the closing ----
    void EndAnimalResultAni(float dt);
    void EndPlayResultWithReady(engine::Node* sender);
    void SetBettingUserStop(CCZqAnimationUILayerEx* layer);
    void CallbackHideAction(engine::Node* sender);
    // Closes 0.5 s after the last result layer; tints the board, squares and HUDs back and clears
    // the board's bonus-game flag; once, and only while the match scene and the map data exist.
    void SetHideAction();
    void InitEffect();

    // The animal of a bet kind or history value: 1 pig, 2 cat, 3 bat, anything else the chicken.
    static const char* animalName(int kind);

protected:
    cControlMiniGame();

private:
    CCZqMenuItemSprite* choiceButton(int kind) const;
    CCZqSprite* selectMark(int kind) const;
    void pick(int kind, bool use);
    // A looping or one-shot multi-scene of the game's file on the background.
    CCZqSpriteACT* playOnBackground(const char* scene, int order, int tag, bool loop);

    CCZqUILayerEx* m_pSelectUI = nullptr;
    CCZqUILayerEx* m_pButtonUI = nullptr;
};
