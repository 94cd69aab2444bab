/*
 * Builds the planet board in two steps, init then initBoard, and supplies planet squares through
 * the createObjectBlock override. After autorelease the pool owns the board, so the second failure
 * path must not delete it.
 */
#include "InGame/Maps/Planet/CPlanetBoard.h"

#include "InGame/Maps/Planet/CPlanetBlock.h"
#include "engine/Log.h"

CPlanetBoard* CPlanetBoard::createBoard(int kind) {
    auto* board = new CPlanetBoard();
    if (!board->init()) {
        delete board;
        return nullptr;
    }
    board->autorelease();
    if (!board->initBoard(kind)) {
        engine::logError("CPlanetBoard: the board of map kind %d was not built", kind);
        return nullptr;  // autoreleased: the pool frees it
    }
    return board;
}

CObjectBlock* CPlanetBoard::createObjectBlock(int mapKind, int index) { return CPlanetBlock::createBlock(mapKind, index); }
