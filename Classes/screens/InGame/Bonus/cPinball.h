#pragma once
// The pinball betting mini-game of the adventure map, on the layer frame: one shot. The player
// stakes one of the options 117-119 and picks one of three holes (×2, ×4, ×8); the ball runs the
// path the server chose (4713) and drops into the chosen hole or not. The parts are children by
// tag. Only the client that plays sends: the choice (3215) and, when the game closes, that its
// effect is over (6040).
#include "cMiniGame.h"

class cPinball : public cMiniGame {
public:
    // Children of the game.
    enum {
        kTagBackground = 50,
        kTagResultLose = 51,
        kTagResultWinYou = 52,
        kTagResultWinMini = 53,
        kTagUserGame = 55,
    };
    // Children of the background popup.
    enum {
        kTagButtonX2 = 58,
        kTagButtonX4 = 59,
        kTagButtonX8 = 60,
        kTagArrow = 61,
        kTagToolTip = 62,
        kTagHurdle = 63,
    };
    // Betting kinds: the multiple chosen.
    enum { kKindX4 = 0, kKindX2 = 1, kKindX8 = 2 };
    static constexpr int kFirstStake = 117;
    static constexpr int kLastStake = 119;
    static constexpr int kStakeSum = 120;  // "<btn>BtnBet%d" i stands for id 120 - i
    static constexpr int kStartStake = 118;
    static constexpr const char* kMapFile = "spr/m5/GameWinBonusgame.zqspr";

    static cPinball* node();
    ~cPinball() override;
    bool init() override;

    CCZqPopupX* getMiniGameBg() override;
    CCZqAnimationUILayerEx* getUserNameLayer() override;
    void EnableBetBtn(bool on) override;
    void UpdateBattingMoney(int id) override;
    void UpdateSmallCard(float) override { UpdateSmallCard(); }
    virtual int getBettingKind() const { return m_iBettingKind; }
    virtual void setBettingKind(int kind) { m_iBettingKind = kind; }
    virtual void UpdateSmallCard();

    bool InitBonusGame(const SScBettingMacau* record) override;
    void SetBettingResult(const SScBettingMacauResult* result) override;
    void OnCommand(engine::Node* node, void* name) override;

    void setMultiple(int kind, bool play);
    void selectMultipleBtn(int kind);
    void EnableMultipleBtn(bool on);
    void InitMuitipleBtnDisableSpr(engine::Node* popup);
    void NextBtn(engine::Node* sprite);
    void InitEnd();
    void MiniGameAniEnd(engine::Node* scene);
    void SetBettingLose();
    void SetBettingUserStop(CCZqAnimationUILayerEx* layer);
    // Closes at once, tints the board, squares and HUDs back, clears the board's bonus-game
    // flag and, on the playing client, sends 6040; once.
    void SetHideAction();

    // The ball scene of a path: "X4_Ball_0%d" for 1-5, "X2_Ball_%02d" for 6-15, "X8_Ball_0%d"
    // for 16-20; empty for another path.
    static std::string ballScene(int path);
    // The hole button and track number of a kind: 0 ×4 (2), 1 ×2 (1), any other ×8 (3).
    static int holeTrack(int kind);
    // The prize shown for a stake at a kind; -1 for a kind that shows none.
    static long long prizeFor(long long stake, int kind);
    int getPlayingServer() const { return m_iSvrPNum; }

protected:
    cPinball() = default;
    CCZqAnimationUILayerEx* child(int tag) const;
    // The hole button of a kind in its button layer; null without one.
    CCZqMenuItemSprite* holeButton(int tag, const char* name) const;
    void onResultEnd(engine::Node* layer);
    void shoot(int kind);
    static bool inMatchScene();

    int m_iBettingKind = 0;
    bool m_bEffectSent = false;
    bool m_bShot = false;  // the one shot has been chosen or shown
};
