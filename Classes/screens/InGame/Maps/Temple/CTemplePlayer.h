#pragma once
// A piece of the temple map. It walks like the base piece but knows the raised square: with the
// Hermes shoes it jumps over it, a walk the raised square stopped runs into it and falls back to
// the square before it, and on a temple square the piece is drawn above the gargoyle statue.
#include "screens/InGame/CObjectPlayer.h"

class CTemplePlayer : public CObjectPlayer {
public:
    static constexpr int kTagHermesIcon = 1020;
    static constexpr int kHermesIconZ = 5;
    static constexpr int kTagHermesFly = 1021;
    static constexpr int kHermesFlyZ = 2;
    static constexpr int kAlarmSpecialSquare = 54;
    static constexpr float kHermesJumpHeight = 155.0f;
    static constexpr float kHermesLandHeight = 76.0f;
    static constexpr float kHermesJumpSeconds = 0.8f;
    static constexpr int kHermesIconRemoveMs = 1000;
    static constexpr float kCrashShift = 30.0f;
    static constexpr float kFallBackSeconds = 0.2f;
    static constexpr float kFallBackHeight = 5.0f;
    static constexpr const char* kIconFile = "spr/GameEffectIcon.zqspr";
    static constexpr const char* kHermesFile = "spr/Hermes_shoes.zqspr";
    static constexpr const char* kRaiseFile = "spr/Raise_block.zqspr";

    static CTemplePlayer* node();
    static CObjectPlayer* createPlayer(const _ITEM_INFO* item, int colour, int slot);
    ~CTemplePlayer() override;
    bool init() override;
    void OnMessage(defaulTel* tel) override;
    void refresh() override;
    void move(int destination, bool reverse, int type, int extra) override;
    void moveEnd(engine::Node* sender) override;
    void calZorder(engine::Node* sender) override;
    void PLAYER_DEACTIVE(int delayMs, CStateMachine* sender) override;
    void PLAYER_ACTIVE(int delayMs, CStateMachine* sender) override;
    void PLAYER_ALARM_MOVE_SPECIALRGN_CHOICE(int delayMs, CStateMachine* sender) override;

    // The base drawing order, or on a temple square z + 11 for the piece and z + 10 for its shadow.
    void setPlayerReZoder();
    // The spark on the raised square (above side 1 "spark", else "spark_low").
    void PLAYER_BLOCK_CRASH_EFFECT(int delayMs, CStateMachine* sender);
    // Shows (remove false) or removes the Hermes-shoes icon.
    void PLAYER_TEMPLE_HERMES_ICON(int delayMs, CStateMachine* sender, bool remove);
    void PLAYER_TEMPLE_HERMES_EFFECT(int delayMs, CStateMachine* sender);

    void setAimedMovePos(int square) { m_iAimedMovePos = square; }
    // The point a run into the square ends at, before the fall back.
    static engine::Vec2 crashPoint(CObjectBlock& raised, int raiseHeight, bool reverse);

protected:
    CTemplePlayer() = default;

private:
    void crashSpark(engine::Node* sender);
    void crashFail(engine::Node* sender);

    int m_iAimedMovePos = 0;
};
