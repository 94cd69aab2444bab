#pragma once
// The conquest map's betting mini-game: a bomb with four coloured wires, each guess one cut
// wire, on the betting frame's stakes, prize, timer ring and closing. Every client lays the
// wires in its own shuffled order; only the wire's colour goes to the server. The playing
// client cuts with the wire buttons under a countdown of the turn time + 3 s; the others
// replay the server's cut when its result arrives.
#include <cstdint>
#include <string>
#include <vector>

#include "screens/InGame/Bonus/BettingRecords.h"
#include "screens/InGame/Bonus/cMiniGame.h"

class CCZqSprite;
class cImgNumber;

// A wire's colour, which is also the betting kind sent for it.
enum BOMB_BATTING_CHOICE : int32_t { BOMB_RED = 1, BOMB_YELLOW = 2, BOMB_GREEN = 3, BOMB_BLUE = 4 };

struct stLine {
    BOMB_BATTING_CHOICE eChoice;
    int32_t iPosition;         // 1..4 after the shuffle
    std::string strWireScene;  // the whole wire: stem + position digit
    std::string strCutScene;   // the cut wire: stem + position digit
};

class cBomb : public cMiniGame {
public:
    static constexpr const char* kBombFile = "spr/m6/GameWinBonusgame.zqspr";
    static constexpr const char* kSharedFile = "spr/GameWinBonusgame.zqspr";
    static constexpr float kExtraSeconds = 3.0f;
    static constexpr int kTagWires = 2, kTagPressed = 3, kTagCommand = 4, kTagBomb = 5;
    static constexpr int kTagSuccess1 = 6, kTagSuccess2 = 7, kTagSuccess3 = 8, kTagLose = 9;
    static constexpr int kTagWinMini = 103;

    static cBomb* node();
    ~cBomb() override;
    bool init() override;
    void update(float dt) override;
    CCZqPopupX* getMiniGameBg() override { return m_pPopLasvegas; }
    CCZqAnimationUILayerEx* getUserNameLayer() override { return m_pUserGame; }

    MINIGAME_MEMBER(CCZqPopupX*, PopLasvegas);
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, UserGame);
    MINIGAME_MEMBER(engine::Node*, MultipleLayer);
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, ResultLose);
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, ResultWinMini);
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, ResultWinYou);
    MINIGAME_MEMBER(CCZqAnimationUILayerEx*, ResultStopWin);

public:
    // The bomb's own history icons (red, yellow, green, else blue).
    virtual void UpdateSmallCard();
    void UpdateSmallCard(float gap) override;

    bool InitBonusGame(const SScBettingMacau* record) override;
    // The frame's result entry hands the record on to SetMacaoResult.
    void SetBettingResult(const SScBettingMacauResult* result) override;
    // One guess's result (the 64-byte record, by value).
    void SetMacaoResult(SScBettingMacauResult result);
    void OnCommand(engine::Node* node, void* name) override;

    const stLine* findBombLine(int position) const;
    const stLine* findBombLine(BOMB_BATTING_CHOICE choice) const;
    // The frame's closing.
    void hideAction() { SetHideAction(); }

    // The wires' shuffle takes this seed instead of the system's random device (tests).
    static void setShuffleSeed(uint32_t seed);
    static void clearShuffleSeed();

    const std::vector<stLine>& getBombLines() const { return m_BombLines; }

protected:
    cBomb() = default;
    void buildTable();
    void layWires();
    void startCountdown();
    void stopCountdownAnimations(bool rewind);
    void showDigits(int seconds);
    void pushButton(const char* animation, const char* buttonName);
    void applyCutLine(engine::Node* sender);
    void autoPlay(const SScBettingMacauResult& result);
    void takeCopies(const SScBettingMacauResult& result);
    void BettingResult(const SScBettingMacauResult& result);
    void finishCutAnimation();
    void resultSuccess(int wins);
    void startShake();
    void finishShake();
    void cardEffect(float seconds);
    void onWinMiniEnd(engine::Node* sender);
    void onStageEnd(engine::Node* stage);
    void onLoseEnd(engine::Node* sender);
    // The popup's child of the tag as a game UI layer; null without one.
    CCZqAnimationUILayerEx* tagLayer(int tag) const;
    engine::Node* placeLayer(int position) const;
    long long stakeValue() const;

    std::vector<stLine> m_BombLines;
    CCZqSprite* m_pCountdownAni[2] = {};  // "<scene>Time_num4", "<scene>Time_num3"
    cImgNumber* m_pCountdownOnes = nullptr;
    cImgNumber* m_pCountdownTens = nullptr;
    engine::Node* m_pCommand = nullptr;
    engine::Node* m_pWires = nullptr;
    float m_CountdownSec = 0;
    float m_ShownSec = 0;
    int m_ChoicePos = 0;
    bool m_CanCut = true;
    bool m_IsAutoPlay = false;
    bool m_counting = false;
    bool m_resultPending = false;  // a result of this guess is stored and not yet shown
    std::string m_PushAniName;
    int m_SvrPNum = -1;
    engine::Vec2 m_shakeFrom;
};
