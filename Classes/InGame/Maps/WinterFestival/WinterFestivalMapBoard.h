#pragma once
// The board of the winter festival map: its squares and pieces are the map's, it owns the
// bobsleigh (z-order 2052) and the vehicle arrival mark (child 5984), and builds the levers.
#include "InGame/Board/CObjectBoard.h"

class WinterFestivalMapVehicleObject;
class CCZqSpriteACT;

class WinterFestivalMapBoard : public CObjectBoard {
public:
    static constexpr int kVehicleZ = 2052;
    static constexpr int kTagArrivalMark = 5984;

    static WinterFestivalMapBoard* createBoard(int kind);
    ~WinterFestivalMapBoard() override;

    bool initBoard(int mapKind) override;
    CObjectBlock* createObjectBlock(int mapKind, int index) override;
    CObjectPlayer* createObjectPlayer(const _ITEM_INFO* item, int colour, int slot) override;
    CUIHud* createUIHudByMap() override;

    WinterFestivalMapVehicleObject* getVehicle() const { return m_vehicle; }
    // Child 5984, or null.
    CCZqSpriteACT* getVehicleArrivalMark() const;

protected:
    WinterFestivalMapBoard() = default;

    WinterFestivalMapVehicleObject* m_vehicle = nullptr;
};
