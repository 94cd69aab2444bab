#pragma once
// The coin toss of the world map: a lit 3-D coin is thrown on the game's table and lands on
// the side the server drew.
#include "cHighLowGame.h"

class cCoinObject;

class cCoin : public cHighLowGame {
public:
    static constexpr const char* kCoinModel = "model/m_coin.ASE";
    static constexpr float kThrowTime = 0.8f;
    static constexpr float kEndDelay = 2.0f;

    static cCoin* node();
    bool init() override;
    CCZqPopupX* getMiniGameBg() override { return m_pPopLasvegas; }

    bool InitBonusGame(const SScBettingMacau* record) override;
    void SetBettingResult(const SScBettingMacauResult* result) override;
    void CoinThrowEnd(float dt);

    MINIGAME_MEMBER(CCZqPopupX*, PopLasvegas);
    MINIGAME_MEMBER(cCoinObject*, CoinObj);

protected:
    cCoin() = default;
};
