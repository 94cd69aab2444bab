#pragma once
// A square of the temple map: it rises and falls with its whole drawing and the pieces on it,
// carries the gargoyle statue on a temple square, offers itself for the land-up (38) and
// build-up (39) choices, is a target of the special-square move choice when it is a temple
// square, and draws the island effects so that pieces on the island keep their order.
#include <vector>

#include "screens/InGame/CObjectBlock.h"

class CObjectPlayer;

class cTempleBlock : public CObjectBlock {
public:
    static constexpr const char* kRaiseFile = "spr/Raise_block.zqspr";
    static constexpr const char* kStatueFile = "spr/stonestatue.zqspr";
    static constexpr const char* kGodFile = "spr/GameGodEff.zqspr";
    static constexpr const char* kRemoteBuildFile = "spr/GameRemoteCons.zqspr";
    static constexpr const char* kIslandFile = "spr/GameEffectIsland.zqspr";
    static constexpr int kDefaultLandUpHeight = 60;
    static constexpr int kClientOptionLandUpHeight = 65;
    static constexpr int kRemoteBuildZ = 1000;
    static constexpr int kPieceRiseTag = 102;

    static cTempleBlock* node();
    static CObjectBlock* createBlock(int mapKind, int index);
    ~cTempleBlock() override;
    bool init() override;

    void Enter() override;
    void OnMessage(defaulTel* tel) override;
    void blockPosOrigin() override;
    void blockUp(bool raise, bool mark) override;
    bool IsSpecialRgn() const override;
    void refresh() override;
    void clickBlock() override;
    void BLOCK_EFFECT_ISLAND(int delayMs, CStateMachine* sender) override;
    void BLOCK_DELETE_EFFECT_ISLAND(int delayMs, CStateMachine* sender) override;

    // ---- the temple's telegram operations (acknowledge: the map process sends 6093 after) ----
    void BLOCK_LAND_UP(int delayMs, CStateMachine* sender, bool acknowledge = true);
    void BLOCK_LAND_DOWN(int delayMs, CStateMachine* sender, bool acknowledge = true);
    void BLOCK_LAND_UP_EFFECT(int delayMs, CStateMachine* sender);
    void BLOCK_LAND_DOWN_EFFECT(int delayMs, CStateMachine* sender, bool acknowledge = true);
    void BLOCK_CREATE_TEMPLE_GARGOYLE(int delayMs, CStateMachine* sender, int* lengthMs);
    void BLOCK_START_RULE_EFFECT(int delayMs, CStateMachine* sender, int* lengthMs);
    void BLOCK_REMOTE_BUILD_EFFECT(int delayMs, CStateMachine* sender);
    // Re-raises a raised square after a full game state (no acknowledgement).
    void refreshLandUp();

    bool getLandUp() const { return m_bLandUp; }
    void setLandUp(bool on) { m_bLandUp = on; }
    int getLandUpHeight() const { return m_iLandUpHeight; }
    const engine::Vec2& getStatuePos() const { return m_vStatuePos; }
    // The art number of the rise, idle and fall scenes: side + 1, or 5 on a corner.
    int landArtNumber() const;
    // The drawing order the square rests at (the one it had before it rose).
    int restingZorder() const { return m_restingZ >= 0 ? m_restingZ : getLocalZOrder(); }

protected:
    cTempleBlock() = default;

private:
    void applyRise(bool acknowledge);
    void applyFall(bool acknowledge);
    void ownerSelectEffect();
    void riseAction();
    void fallAction();
    void reorderForRise(bool raised);
    // A node drawn for the square under a tag: the square's own child, else the board's.
    engine::Node* drawnNode(int tag) const;
    void reorderNode(int tag, int zorder);
    // The board nodes of the rise list that are not the square's own decorations.
    std::vector<engine::Node*> riseBoardNodes() const;
    std::vector<CObjectPlayer*> piecesOnSquare() const;
    void pieceRideAction(CObjectPlayer* piece, engine::FiniteTimeAction* move, float seconds);
    void acknowledge();
    int holeZorder() const;

    bool m_bLandUp = false;
    bool m_drawnRaised = false;
    float m_fLandUpDuration = 0;
    int m_iLandUpHeight = kDefaultLandUpHeight;
    engine::Vec2 m_vStatuePos;
    int m_restingZ = -1;
    engine::Vec2 m_restPosition;
};
