#pragma once
// A piece of the frozen map. Given the slip range of the frozen road (message 8170), a move of
// type 7 walks up to the ice, hops on with a lose pose, slides square by square gathering speed
// while breaking each square's ice and showing the rip-off reached, and lands: on someone
// else's square with the power rip-off and a board shake, else with a safe emoticon. Type 8 is
// a slide that the next forced move continues; the slip count runs over the whole chain.
#include <cstdint>
#include <vector>

#include "screens/InGame/CObjectPlayer.h"

struct _stFrozenMoveInfo;

// One step of a slide: it starts on square and ends on the next square in the direction of
// travel.
struct FrozenSlipMoveType {
    enum Kind { WALK = 0, SLIDE = 1, ONTO_ICE = 2, LAST = 3, ONTO_ICE_STOP = 4 };
    int32_t square = 0;
    int32_t kind = WALK;
    // What the slide planned for the step: jump time (s), jump height and, for slide steps,
    // the speed used (units per second, 0 for the others).
    float seconds = 0;
    float height = 0;
    float speed = 0;
};

class CFrozenPlayer : public CObjectPlayer {
public:
    static constexpr int TEL_SLIPMOVE_END_EFFECT = 379;
    static constexpr int kMoveSlip = 7;
    static constexpr int kMoveSlipContinue = 8;
    static constexpr int kTagCamera = 100;
    static constexpr int kShakeStrength = 30;
    static constexpr int kWarpMs = 2000;
    static constexpr int kDropMs = 1000;
    static constexpr int kSoundWarp = 51;
    static constexpr int kIdleAfterMs = 1000;
    // The speeds without a matching row.
    static constexpr float kDefaultIncrement = 30.0f, kDefaultStart = 50.0f, kDefaultFactor = 1.3f,
                           kDefaultCap = 1000.0f, kDefaultHopSeconds = 1.0f, kDefaultEndWait = 0.5f;
    static constexpr float kNoCap = -1.0f;

    static CFrozenPlayer* node();
    static CObjectPlayer* createPlayer(const _ITEM_INFO* item, int colour, int slot);
    ~CFrozenPlayer() override;

    bool init() override;
    void OnMessage(defaulTel* tel) override;
    void refresh() override;
    void move(int destination, bool reverse, int type, int extra) override;
    void moveEnd(engine::Node* sender) override;
    void PLAYER_FORCEMOVE(int delayMs, CStateMachine* sender, int destination, int kind) override;
    void PLAYER_ACTIVITY_IDLE(int delayMs, CStateMachine* sender) override;

    bool IsSlipMove() const { return m_moveType == kMoveSlip; }
    bool IsSlipMoveContinue() const { return m_moveType == kMoveSlipContinue; }
    void SetFrozenBlockRange(int first, int last) {
        m_frozenStart = first;
        m_frozenEnd = last;
    }
    void ClearFrozenBlockRange() { m_frozenStart = m_frozenEnd = -1; }

    int NextPos(int square) const;
    int PrevPos(int square) const;

    // ---- step callbacks ----
    void moveFrozenSlipEffect(engine::Node* sender);
    void SlipLoseAction(engine::Node* sender);
    void SlipMoveAction(engine::Node* sender);
    void OneMonetStopAction(engine::Node* sender);
    void moveSlipZorder(engine::Node* sender);
    void ACTIVITY_LOSE_ONLY();

    // The landing; extraMs (may be null) receives at once how long the landing effect holds
    // the piece, in ms.
    void FROZEN_SLIPMOVE_END_EFFECT(int delayMs, CStateMachine* sender, int count, int square, int* extraMs);
    void RemoveIceOnBlock(int square);
    void ShowRipoffEffectBlock(int square, int count);
    void ShowRipoffEffectCurrBlock(int count);
    static CCZqSpriteACT* createEmoticonSafe();
    static CCZqSpriteACT* createPowerRipoffEffect();
    void ShowEmoticonSafe(CCZqSpriteACT* effect);
    void ShowPowerRipoffEffect(CCZqSpriteACT* effect, int count);

    // The speed row for a slip step count: the first row containing it, else the last row;
    // the defaults for a count below 1 or no rows.
    static _stFrozenMoveInfo speedRow(const std::vector<_stFrozenMoveInfo>& rows, int stepCount);
    // How far the landing effects move down on a square: 100, 65 or 30 units when
    // |2 × perSide − square| is 0, 1 or 2, else 0.
    static float landingLowering(int perSide, int square);

protected:
    CFrozenPlayer() = default;

private:
    int squareCount() const;
    // Someone else's square: owned, and neither this player's nor his team mate's.
    bool isOthersSquare(int square) const;
    float currentLowering() const;
    engine::Vec2 keepSpriteOrigin(bool* found) const;
    // The plain forced move: up 100 from where the piece stands, across to 100 above the
    // destination and down onto it; moveEnd follows when endsMove is set.
    void flyDrop(const engine::Vec2& target, bool endsMove);

    int m_frozenStart = -1;
    int m_frozenEnd = -1;
    int m_slipCount = 0;
    int m_slipStepCount = 0;
    bool m_slipContinue = false;
    std::vector<FrozenSlipMoveType> m_slipSteps;
};
