#pragma once
// The planet map's board: an ordinary board whose squares are planet squares. It has no orbit
// changes, gear or opening of its own.
#include "InGame/Board/CObjectBoard.h"

class CPlanetBoard : public CObjectBoard {
public:
    static CPlanetBoard* createBoard(int kind);
    CObjectBlock* createObjectBlock(int mapKind, int index) override;

protected:
    CPlanetBoard() = default;
};
