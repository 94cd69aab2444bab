#pragma once
// A piece of a client slot made by the game's own factory (the board's pieces start from it too),
// without a character look: for the tests that need only the slot's numbers, its square and its
// children.
//   CObjectPlayer* piece = testsupport::seatPiece(2);
#include "screens/InGame/CObjectPlayer.h"

namespace testsupport {

inline CObjectPlayer* seatPiece(int slot) {
    CObjectPlayer* piece = CObjectPlayer::node();
    if (piece) piece->setPnum(slot);
    return piece;
}

}  // namespace testsupport
