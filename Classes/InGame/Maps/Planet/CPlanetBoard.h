#pragma once
// The planet map's board: so far an ordinary board whose squares are planet squares. The
// orbit changes, the gear and the opening come with the planet map.
#include "InGame/Board/CObjectBoard.h"

class CPlanetBoard : public CObjectBoard {
public:
    static CPlanetBoard* createBoard(int kind);
    CObjectBlock* createObjectBlock(int mapKind, int index) override;

protected:
    CPlanetBoard() = default;
};
