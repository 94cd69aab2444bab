#pragma once
// The water cannon map's board: the four cannon records (one per board side), the gear and
// water-frame effects, the square marking for a jet's end, a remote build and a remote cannon,
// the range arrow, the decision popups held back while a serializable telegram runs, the
// remote-build effect before a structure change and the board shake.
#include "screens/InGame/Board/CPopupHoldingBoard.h"
#include "WaterCannonRecords.h"

class CWaterCannonBoard : public CPopupHoldingBoard {
public:
    static constexpr int TEL_SHAKE = 359;

    static CWaterCannonBoard* node();
    static CObjectBoard* createBoard(int mapKind);
    ~CWaterCannonBoard() override;

    void OnMessage(defaulTel* tel) override;
    bool initBoard(int mapKind) override;
    CUIHud* createUIHudByMap() override;
    CObjectPlayer* createObjectPlayer(const _ITEM_INFO* item, int colour, int slot) override;
    CObjectBlock* createObjectBlock(int mapKind, int index) override;
    CCityInfoPopUp* createCityInfoPopUp() override;
    void changeStructMsg(int square, int unused, stSTRUCT_INFO newInfo, int delayMs, int cause) override;
    bool BuildUp(int forward, int backward, bool probe) override;
    bool BuildUpBlockStateChange(int square, bool probe) override;

    // ---- the cannon records (side 0-3; other sides read as an empty record) ----
    watercannon::stWaterCannonInfo getCannonInfo(int side) const;
    void setCannonInfo(int side, const watercannon::stWaterCannonInfo& info);
    void resetCannonInfo();
    // The record of the first side with a jet, or null.
    const watercannon::stWaterCannonInfo* firstJet() const;

    // ---- the square marking ----
    bool InstallUp(int cannonSquare);
    void RemoteBlockChoice();
    void BOARD_WATERCANNON_ARROW_EFFECT(int cannonSquare, bool shortArrow);
    void BOARD_WATERCANNON_SHAKE(int delayMs, CStateMachine* sender, engine::Vec2 point, int power);

    // ---- the board-wide effects (the node argument is not used) ----
    void setBoardCoverEffectStop(engine::Node* unused);
    void setBoardCoverEffectIdle(engine::Node* unused);
    void setBoardCoverEffectStart(engine::Node* unused);
    void setBoardCoverEffectWork(engine::Node* unused);
    void removeBoardCoverEffect();
    void setBoardCoverSideEffectIdle(engine::Node* unused);
    void setBoardCoverSideEffectStart(engine::Node* unused);
    void setBoardCoverSideEffectWork(engine::Node* unused);
    void setBoardCoverSideEffectEnd(engine::Node* unused);
    void removeBoardCoverSideEffect();

protected:
    CWaterCannonBoard();

private:
    int boardSquares() const;
    int stepFrom(int square, bool backward) const;
    void addGear(const char* scene, int tag, bool loop, void (CWaterCannonBoard::*then)(engine::Node*));
    void afterLength(CCZqSpriteACT* sprite, void (CWaterCannonBoard::*then)(engine::Node*));
    void addFrames(const char* phase, int offset, bool loop, void (CWaterCannonBoard::*then)(engine::Node*));

    watercannon::stWaterCannonInfo m_cannons[watercannon::MAX_WATER_CANNON_COUNT];
};
