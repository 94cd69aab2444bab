#pragma once
// A piece of the planet map: its move passes squares on the sub orbit without a jump and takes
// the jump after such a gap from the orbit move table (higher and longer), it plays the queued
// salaries one per pass of the salary square, keeps skill checks and position triggers off while
// the rest of its path still passes its starting square again, and starts the board's arrival
// effect when it ends on a special square. Its bonus-game exit plays the square's end effect.
#include <vector>

#include "screens/InGame/CObjectPlayer.h"

class CPlanetPlayer : public CObjectPlayer {
public:
    // The jump after a gap when the orbit move table has no row for it.
    static constexpr float kGapHeight = 70.0f, kGapSeconds = 0.4f;

    static CPlanetPlayer* node();
    static CObjectPlayer* createPlayer(const _ITEM_INFO* item, int colour, int slot);
    ~CPlanetPlayer() override;

    void refresh() override;
    // type 0 walks the given steps (extra, or the squares to the destination); any other type
    // walks to the destination.
    void move(int destination, bool reverse, int type, int extra) override;
    void moveZorder(engine::Node* sender) override;
    void movingCheckSkill(engine::Node* sender) override;
    void movePosTriggerEffect(engine::Node* sender) override;
    void moveEnd(engine::Node* sender) override;
    void PLAYER_READY_SALARY_MONEY(CStateMachine* sender, SScUserMoneyState* state) override;
    void PLAYER_EFFECT_MINIGAME_OUT(int delayMs, CStateMachine* sender, int kind) override;
    // The per-step callback of the lap check.
    virtual void moveEnableBlockCallback(engine::Node* sender);

    bool CheckLastMoveTurn() const { return m_lapList.empty(); }
    void InitLastTurnCheckData(int start, const std::vector<int>& path);
    const std::vector<int>& getPath() const { return m_path; }
    // The jump (height, seconds) onto the first square after a gap of that many squares.
    static Jump gapJump(int gap);

protected:
    CPlanetPlayer() = default;

private:
    std::vector<int> m_lapList;
    std::vector<int> m_path;
    bool m_toDestination = false;
};
