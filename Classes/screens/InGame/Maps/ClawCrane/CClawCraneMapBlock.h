#pragma once
// A square of the claw crane map: the crane centre's lever with its gold looks, the money bomb
// and its explosion, the drop arrow and floor highlights, the selectable (38) and dimmed (39)
// states, and the tap on a selectable square that chooses the drop square.
#include <vector>

#include "screens/InGame/CObjectBlock.h"

class CClawCraneMapBlock : public CObjectBlock {
public:
    static constexpr int TEL_CRANECENTER_BUILD_BASE = 350;
    static constexpr int TEL_CRANECENTER_LEVER_UP = 351;
    static constexpr int TEL_CRANECENTER_LEVER_DOWN = 352;
    static constexpr int TEL_CRANECENTER_APPEAR_GOLD_LEVER = 353;
    static constexpr int TEL_BOMB_CREATE = 354;
    static constexpr int TEL_BOMB_DELETE = 355;
    static constexpr int TEL_BOME_EXPLOSION = 356;
    static constexpr int TEL_GOODS_DROP_POSITION_ARROW_EFFECT = 357;
    static constexpr int TEL_FLOOR_EMPHASIS_EFFECT = 358;
    static constexpr int kStateSelectable = 38;
    static constexpr int kStateDimmed = 39;
    static constexpr int kTagBombBase = 5998;
    static constexpr int kTagExplosionBase = 6031;
    static constexpr const char* kLeverFile = "spr/lever.zqspr";
    static constexpr const char* kBombFile = "spr/Gamebomb.zqspr";

    static CClawCraneMapBlock* node();
    static CClawCraneMapBlock* createBlock(int mapKind, int index);
    ~CClawCraneMapBlock() override;

    void Enter() override;
    void OnMessage(defaulTel* tel) override;
    void clickBlock() override;
    // The lever, bomb and explosion on the board follow the square's rise and return; the gate
    // and the lever take its tint.
    void blockUp(bool highlight, bool loop) override;
    void blockDown() override;
    void blockPosOrigin() override;
    void blockTint(float seconds, uint8_t r, uint8_t g, uint8_t b, bool withStructs) override;
    void blockTintNormal(float seconds) override;
    // The structure anchors are the square's own position.
    void initBlockObjPosition() override;
    // The frame with the crane centre's own look; a selectable square takes only the looping one.
    void renderBlockSelect(bool point) override;
    // A crane centre.
    bool IsSpecialRgn() const override;
    // True on a crane centre.
    bool isCraneCenter() const;

    void BLOCK_CRANECENTER_BUILD_BASE(int delayMs, CStateMachine* sender);
    void BLOCK_CRANECENTER_LEVER_UP(int delayMs, CStateMachine* sender, bool startLook);
    void BLOCK_CRANECENTER_LEVER_DOWN(int delayMs, CStateMachine* sender);
    void BLOCK_CRANECENTER_APPEAR_GOLD_LEVER(int delayMs, CStateMachine* sender);
    void BLOCK_BOMB_CREATE(int delayMs, CStateMachine* sender, int ownerServer);
    void BLOCK_BOMB_DELETE(int delayMs, CStateMachine* sender);
    void BLOCK_BOME_EXPLOSION(int delayMs, CStateMachine* sender, bool ownLook);
    void BLOCK_GOODS_DROP_POSITION_ARROW_EFFECT(int delayMs, CStateMachine* sender);
    void BLOCK_FLOOR_EMPHASIS_EFFECT(int delayMs, CStateMachine* sender, bool magnet);

    bool getLeverUp() const { return m_leverUp; }
    bool getGoldLever() const { return m_goldLever; }
    // The point where a building goods is dropped on this square, in board coordinates.
    engine::Vec2 getBuildTypeDropPosByBoard();

protected:
    CClawCraneMapBlock() = default;

private:
    int leverTag() const { return getBaseZorder() + 9; }
    void tintBomb(engine::Node* sprite, int ownerServer) const;
    // The lever, bomb and explosion of this square on the board.
    std::vector<engine::Node*> followers() const;
    engine::Vec2 followerHome(const engine::Node* node);
    void moveFollowers(bool shiftChains);
    void tintDecorations(float seconds, uint8_t r, uint8_t g, uint8_t b);

    bool m_leverUp = false;
    bool m_goldLever = false;
};
