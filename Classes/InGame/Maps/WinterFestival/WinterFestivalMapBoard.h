#pragma once
// The board of the winter festival map: its squares and pieces are the map's, it owns the
// bobsleigh (z-order 2052) and the vehicle arrival mark (child 5984), and builds the levers.
#include "InGame/Board/CObjectBoard.h"

class WinterFestivalMapVehicleObject;

// Telegram ids of the board's own operations.
enum WinterFestivalBoardTel {
    TEL_BOARD_MAP_OPENING = 363,
    TEL_BOARD_MAP_OPENING_VEHICLE = 364,
    TEL_BOARD_MAP_OPENING_END = 365,
};
class CCZqSpriteACT;

class WinterFestivalMapBoard : public CObjectBoard {
public:
    static constexpr int kVehicleZ = 2052;
    static constexpr int kTagArrivalMark = 5984;
    static constexpr int kOpeningZ = 2054;
    static constexpr int kOpeningBackZ = 2052;
    static constexpr int kPopupZ = 0x400000;
    static constexpr float kPieceFadeSeconds = 0.3f;

    static WinterFestivalMapBoard* createBoard(int kind);
    ~WinterFestivalMapBoard() override;

    bool initBoard(int mapKind) override;
    CObjectBlock* createObjectBlock(int mapKind, int index) override;
    CObjectPlayer* createObjectPlayer(const _ITEM_INFO* item, int colour, int slot) override;
    CUIHud* createUIHudByMap() override;
    void OnMessage(defaulTel* tel) override;

    // The ice opening: ice on every square one after another, then the sled's opening run.
    void BOARD_MAP_OPENING(int delayMs, CStateMachine* sender);
    // The opening run in the players' colours; the ice breaks and the structures and pieces fade
    // while it passes.
    void BOARD_MAP_OPENING_VEHICLE(int delayMs, CStateMachine* sender);
    // The pieces back on their z-orders, the special function notice and the levers' effects.
    void BOARD_MAP_OPENING_END(int delayMs, CStateMachine* sender);

    WinterFestivalMapVehicleObject* getVehicle() const { return m_vehicle; }
    // Child 5984, or null.
    CCZqSpriteACT* getVehicleArrivalMark() const;

protected:
    WinterFestivalMapBoard() = default;

    WinterFestivalMapVehicleObject* m_vehicle = nullptr;
};
