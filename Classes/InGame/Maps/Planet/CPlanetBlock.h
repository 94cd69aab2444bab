#pragma once
// A planet-map square: it sits on the main orbit or, disabled, on the sub orbit, where it is
// drawn grey. It holds what the match engine asks of it: its orbit, the tint that follows it,
// its two orbit positions, its state looks and the bonus-game reward flight's board effect. It
// has no orbit moves, launch effects or effect sprites of the planet's own.
#include "InGame/CObjectBlock.h"

// Planet square telegrams.
enum {
    PLANET_BLOCK_TEL_CHANGE_ORBIT_EFFECT = 354,
    PLANET_BLOCK_TEL_CHANGE_ORBIT_PROCESS = 355,
    PLANET_BLOCK_TEL_REFRESH = 356,
    PLANET_BLOCK_TEL_UPDATE_TINT_BY_ORBIT = 357,
};

class CPlanetBlock : public CObjectBlock {
public:
    static constexpr int kSubOrbitGrey = 64;
    static constexpr float kTintSeconds = 0.25f;
    static constexpr int kStateNormal = 1, kStateKeepTint = 19, kStateRemoteBuild = 38, kStateOrbitChoice = 39;
    // The board's special-square effect node, by side.
    static constexpr int kTagSpecialEffect = 5988;
    static constexpr int kActionActivityTint = 100;
    static constexpr const char* kBonusSprFile = "spr/GameWinBonusgame.zqspr";

    static CPlanetBlock* node();
    // An autoreleased planet square of the given index, or null.
    static CPlanetBlock* createBlock(int mapKind, int index);

    // ---- the orbit (the record's disabled flag: on = sub orbit) ----
    bool isOnSubOrbit() const { return getStructInfo().bDisable != 0; }
    void InitSubOrbitPos(const engine::Vec2& point);
    engine::Vec2 getSubOrbitPos() const { return m_subOrbitPos; }
    engine::Vec2 getOrbitOffset() const { return m_orbitOffset; }

    // ---- tint ----
    // Grey on the sub orbit (unless the state keeps its tint), else the normal tint.
    void tintByOrbit();
    // The tint by orbit after delayMs (a telegram from 1 ms on).
    void PLANET_BLOCK_UPDATE_TINT_BY_ORBIT(int delayMs, CStateMachine* sender);
    void blockTint(float seconds, uint8_t r, uint8_t g, uint8_t b, bool withStructs) override;
    void blockTintNormal(float seconds) override;

    void Enter() override;
    void OnMessage(defaulTel* tel) override;
    int GetRefreshLandMarkDelay() override { return isOnSubOrbit() ? 0 : 100; }

    // The bonus-game reward flight's board effect ("bonus_board_out" of this side), removed when
    // done; its length in seconds (0 when it cannot be made).
    float MacaoRewardForceMove();

protected:
    CPlanetBlock() = default;
    engine::Node* specialEffectNode() const;

    engine::Vec2 m_subOrbitPos;
    engine::Vec2 m_orbitOffset;
};
