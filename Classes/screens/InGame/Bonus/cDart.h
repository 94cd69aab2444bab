#pragma once
// The dart of the theme-park map: a throw hits red or white as the server drew; the throw is
// one of three scenes of that colour, chosen by the C library's generator.
#include "cHighLowGame.h"

class cDart : public cHighLowGame {
public:
    static constexpr int kWinMiniTag = 103;
    static constexpr float kWinMiniStay = 1.6f;
    // The throw scenes, each in a 64-byte slot: three red, then three white.
    static const char kThrowScenes[6][64];

    static cDart* node();
    bool init() override;
    CCZqPopupX* getMiniGameBg() override { return m_pPopLasvegas; }

    bool InitBonusGame(const SScBettingMacau* record) override;
    void SetBettingResult(const SScBettingMacauResult* result) override;
    void FootBallThrowEnd(float dt);

    MINIGAME_MEMBER(CCZqPopupX*, PopLasvegas);

protected:
    cDart() = default;
};
