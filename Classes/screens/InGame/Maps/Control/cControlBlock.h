#pragma once
// A square of the control map. A control centre (position type 21) carries a gate base under its
// sprite and a voodoo doll on the board whose pose follows the control turn. Every square can
// enter the control choice states (38-44) and answers a tap in a selectable one with the map
// process's request.
#include "screens/InGame/CObjectBlock.h"

class cControlBlock : public CObjectBlock {
public:
    static constexpr int TEL_CREATE_CONTROL_BUDOO = 350;
    static constexpr int TEL_CONTROL_BLOCK_BUILD_BASE = 352;
    // Choice states.
    static constexpr int kStatePositionChange = 38;   // selectable target of a position change
    static constexpr int kStatePositionGrey = 39;     // not selectable during a position change
    static constexpr int kStateSpecialMove = 40;      // selectable for a special-square move
    static constexpr int kStateForceLandmark = 41;    // selectable for a forced landmark
    static constexpr int kStatePassMoneyX2 = 42;      // selectable for pass money x2
    static constexpr int kStateBuildLine = 43;        // on the magic-build line
    static constexpr int kStateOffBuildLine = 44;     // off the magic-build line
    // Doll poses (and the kinds of a pose change).
    static constexpr int kPoseIdle = 0;
    static constexpr int kPoseChange = 1;
    static constexpr int kPoseReady = 2;
    static constexpr int kPoseRandBuild = 3;
    static constexpr int kPoseForceMove = 4;
    static constexpr int kPoseDown = 5;
    // The doll and the gate base are tagged (and drawn) at the square's base z-order plus these.
    static constexpr int kDollOffset = 10;
    static constexpr int kGateOffset = 9;
    // During the tutorial only this square answers a position change.
    static constexpr int kScriptPositionSquare = 24;
    static constexpr const char* kDollFile = "spr/Budoodoll.zqspr";

    static cControlBlock* node();
    static cControlBlock* createBlock(int mapKind, int index);
    ~cControlBlock() override;

    void Enter() override;
    void OnMessage(defaulTel* tel) override;
    void initBlockObjPosition() override;
    void blockPosOrigin() override;
    void blockUp(bool raise, bool mark) override;
    void blockDown() override;
    void blockTint(float seconds, uint8_t r, uint8_t g, uint8_t b, bool withStructs) override;
    void blockTintNormal(float seconds) override;
    void refresh() override;
    void clickBlock() override;
    bool GetIsShowPossibleSelectBlockMark() override;
    // True on a control centre (position type 21).
    bool IsSpecialRgn() const override;

    void BLOCK_CREATE_CONTROL_BUDOO(int delayMs, CStateMachine* sender);
    void BLOCK_UPDATE_CONTROL_BUDOO(int delayMs, CStateMachine* sender, int kind);
    void BLOCK_CONTROL_CONTROL_BLOCK_BUILD_BASE(int delayMs, CStateMachine* sender);

    int getBudooState() const { return iBudooState; }
    int dollTag() const { return getBaseZorder() + kDollOffset; }
    int gateTag() const { return getBaseZorder() + kGateOffset; }
    const engine::Vec2& getBudooOrigin() const { return vecBudooOrigin; }
    // The doll's scene name of a format ("idle_0%d" ...) for this square's side.
    std::string dollScene(const char* format) const;

protected:
    cControlBlock() = default;

private:
    // Places a doll: first plays once, then (when given) follow loops or stays.
    bool placeDoll(const char* first, const char* follow, bool followLoops, bool keepOnMissingFollow = true);
    // The doll and the gate base follow the square's moves.
    void moveDecorations(engine::Vec2 dollTo, engine::Vec2 gateTo, float seconds);

    int iBudooState = 0;
    engine::Vec2 vecBudooOrigin;
    engine::Vec2 vecGateOrigin;
};
