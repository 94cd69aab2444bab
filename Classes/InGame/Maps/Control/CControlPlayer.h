#pragma once
// A piece of the control map: the forced-move mark (a magic effect under which the piece floats
// while its player is picked for a forced move) and the shadow reset at a turn change.
#include "InGame/CObjectPlayer.h"

class CControlPlayer : public CObjectPlayer {
public:
    static constexpr int kTagForceMoveEffect = 1020;
    static constexpr int kForceMoveEffectZ = 5;
    static constexpr const char* kDollFile = "spr/Budoodoll.zqspr";

    static CControlPlayer* node();
    static CObjectPlayer* createPlayer(const _ITEM_INFO* item, int colour, int slot);
    ~CControlPlayer() override;

    // The mark of a player picked for a forced move (on) or its removal; the HUD follows.
    void showForceMoveEffect(bool on);
    // At a turn change: the shadow goes back under the piece, fully opaque.
    void showControlSwitchEffect(bool on);

protected:
    CControlPlayer() = default;
};
