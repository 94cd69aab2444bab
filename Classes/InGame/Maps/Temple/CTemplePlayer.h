#pragma once
// A piece of the temple map: the square its move aimed at before a raised square stopped it, the
// drawing order above the gargoyle on a temple square, and the Hermes-shoes icon.
#include "InGame/CObjectPlayer.h"

class CTemplePlayer : public CObjectPlayer {
public:
    static constexpr int kTagHermesIcon = 1020;
    static constexpr int kHermesIconZ = 5;
    static constexpr const char* kIconFile = "spr/GameEffectIcon.zqspr";

    static CTemplePlayer* node();
    static CObjectPlayer* createPlayer(const _ITEM_INFO* item, int colour, int slot);
    ~CTemplePlayer() override;
    bool init() override;
    void OnMessage(defaulTel* tel) override;
    void moveEnd(engine::Node* sender) override;
    void calZorder(engine::Node* sender) override;

    // The base drawing order, or on a temple square z + 11 for the piece and z + 10 for its shadow.
    void setPlayerReZoder();
    // Shows (remove false) or removes the Hermes-shoes icon.
    void PLAYER_TEMPLE_HERMES_ICON(int delayMs, CStateMachine* sender, bool remove);

    int getAimedMovePos() const { return m_iAimedMovePos; }
    void setAimedMovePos(int square) { m_iAimedMovePos = square; }

protected:
    CTemplePlayer() = default;

private:
    int m_iAimedMovePos = 0;
};
