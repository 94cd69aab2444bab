#pragma once
// A piece of the control map: the forced-move mark (a magic effect under which the piece floats
// while its player is picked for a forced move), the forced move that walks the piece square by
// square (move type 6) and the shadow reset at a turn change.
#include "screens/InGame/CObjectPlayer.h"

class CControlPlayer : public CObjectPlayer {
public:
    static constexpr int kTagForceMoveEffect = 1020;
    static constexpr int kForceMoveEffectZ = 5;
    static constexpr const char* kDollFile = "spr/Budoodoll.zqspr";
    static constexpr int kMoveTypeForced = 6;
    static constexpr int kTagCamera = 1000;

    static CControlPlayer* node();
    static CObjectPlayer* createPlayer(const _ITEM_INFO* item, int colour, int slot);
    ~CControlPlayer() override;
    bool init() override;

    // The mark of a player picked for a forced move (on) or its removal; the HUD follows.
    void showForceMoveEffect(bool on);
    // At a turn change: the shadow goes back under the piece, fully opaque.
    void showControlSwitchEffect(bool on);

    // Move type 6 walks as a forced move; every other type is the ordinary walk.
    void move(int destination, bool reverse, int type, int extra) override;
    // Walks square by square to the target; a target outside the board walks no step.
    void forceMove(int target, bool backward);
    void moveZorder(engine::Node* sender) override;
    void moveEnd(engine::Node* sender) override;

protected:
    CControlPlayer() = default;

private:
    bool m_forceMove = false;
};
