#pragma once
// The reckonings of the script library's zombie map functions.
#include <string>

class cZombieBoard;

namespace zombiescript {

// The dice part of a scripted attack on the king: the stored dice and the two thrown ones,
// doubled at grade 4 and multiplied by 4 at grade 5.
int attackDiceBase(int stored, int die1, int die2, int grade);
// Whether two or more of the board's stored attack dice show the same non-zero value.
bool hasPair(const cZombieBoard& board);
// The text of key formatted with the turns when its conversions are exactly one integer, else
// the text as it is.
std::string turnsText(const char* key, int turns);

}  // namespace zombiescript
