#pragma once
// A piece of the slime map. It walks like the base piece; a walk onto a launcher ends on the
// launcher's character centre (the launcher's piece position). A piece that carries the
// king-slime trap removes the king slime from its square when its move ends, a piece ending on
// the travel launcher gets the world-tour free pass, and the return from the bonus game plays
// the bonus square's exit effects.
#include "screens/InGame/CObjectPlayer.h"

class CSlimePlayer : public CObjectPlayer {
public:
    static CSlimePlayer* node();
    static CObjectPlayer* createPlayer(const _ITEM_INFO* item, int colour, int slot);
    ~CSlimePlayer() override;

    bool init() override;
    void refresh() override;
    void move(int destination, bool reverse, int type, int extra) override;
    void moveEnd(engine::Node* sender) override;
    void PLAYER_DEACTIVE(int delayMs, CStateMachine* sender) override;
    void PLAYER_ACTIVE(int delayMs, CStateMachine* sender) override;
    void PLAYER_EFFECT_MINIGAME_OUT(int delayMs, CStateMachine* sender, int kind) override;

    // The walk of move: the base hop-by-hop walk, the launcher's character centre being the
    // launcher's piece position.
    void moveToSpecialRgn(int destination, bool reverse, int type, int extra, bool destIsLauncher);
    // The end of a move on a launcher: the base end of a move from the launcher's centre.
    void moveEndSpecialRgn();

    void setKingSlime(bool on) { m_kingSlime = on ? 1 : 0; }

protected:
    CSlimePlayer() = default;

private:
    // After the active or inactive highlight: shown, scaled back to 1, reordered, shadow shown.
    void settle();

    int32_t m_kingSlime = 0;
};
