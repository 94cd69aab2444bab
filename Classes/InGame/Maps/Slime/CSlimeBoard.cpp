/*
 * Builds an autoreleased slime board and supplies slime squares through the createObjectBlock
 * override.
 */
#include "InGame/Maps/Slime/CSlimeBoard.h"

#include "InGame/Maps/Slime/CSlimeBlock.h"

CSlimeBoard* CSlimeBoard::createBoard(int kind) {
    (void)kind;
    auto* board = new CSlimeBoard();
    if (!board->init()) {
        delete board;
        return nullptr;
    }
    board->autorelease();
    return board;
}

// Erasing a kind that is not in the set does nothing.
void CSlimeBoard::deleteUseItemEffect(int kind) { m_useItemEffects.erase(kind); }

CObjectBlock* CSlimeBoard::createObjectBlock(int mapKind, int index) { return CSlimeBlock::createBlock(mapKind, index); }
