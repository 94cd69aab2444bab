/*
 * Builds the zombie map's board with CZombiePlayer pieces and keeps two queues of three values,
 * one from the server and one local. createBoard makes the board and then runs initBoard, which
 * hides the pieces and clears the server queue.
 */
#include "InGame/Maps/Zombie/cZombieBoard.h"

#include <new>

#include "InGame/CCZqSpriteACT.h"
#include "InGame/MapProcess/SkillMessageSupport.h"
#include "InGame/Maps/Zombie/CZombiePlayer.h"

using namespace skillmsg;

cZombieBoard::~cZombieBoard() = default;

cZombieBoard* cZombieBoard::node() {
    auto* board = new (std::nothrow) cZombieBoard();
    if (!board) return nullptr;
    if (!board->init()) {
        delete board;
        return nullptr;
    }
    board->autorelease();
    return board;
}

CObjectBoard* cZombieBoard::createBoard(int mapKind) {
    cZombieBoard* board = node();
    if (!board) return nullptr;
    if (!board->initBoard(mapKind)) {
        engine::logError("cZombieBoard: the board of map kind %d was not built", mapKind);
        return nullptr;  // autoreleased: the pool frees it
    }
    return board;
}

CObjectPlayer* cZombieBoard::createObjectPlayer(const _ITEM_INFO* item, int colour, int slot) {
    return CZombiePlayer::createPlayer(item, colour, slot);
}

// The pieces stay hidden until the king's appearance or the game information shows them.
bool cZombieBoard::initBoard(int mapKind) {
    // The result is held back so that the hiding and clearing also run after a failed base build.
    // They must follow the base call, which sets up the board they work on.
    const bool built = CObjectBoard::initBoard(mapKind);
    setAllPlayerVisible(false);
    const int empty[3] = {0, 0, 0};
    setServerQueue(empty);
    return built;
}

void cZombieBoard::setAllPlayerVisible(bool visible) {
    for (int slot = 0; slot < 4; ++slot) {
        // Slots that fail CheckPlayer or have no piece are skipped, so a game with fewer than four
        // players works.
        if (!helper()->CheckPlayer(slot, true)) continue;
        CObjectPlayer* piece = pieceOf(slot);
        if (!piece) continue;
        piece->setVisible(visible);
        // The shadow's visibility is set separately, or it would stay on the board under a hidden
        // piece.
        if (CCZqSpriteACT* shadow = piece->getShadow()) shadow->setVisible(visible);
    }
}

// Copies the three values, so the caller's array may be temporary, as it is in initBoard.
void cZombieBoard::setServerQueue(const int values[3]) {
    for (int i = 0; i < 3; ++i) m_serverQueue[i] = values[i];
}

void cZombieBoard::setLocalQueue(const int values[3]) {
    for (int i = 0; i < 3; ++i) m_localQueue[i] = values[i];
}
