#pragma once
// What the in-game popups read of the match and the board, in one place: the deciding player's
// cash and kept card, structure prices and build discounts, laps, the map process that takes
// the answers, the tutorial script, and the money and table texts.
#include <cstdint>

#include "ui/ZqString.h"

class cMapBase;
class cPlayer;
class CObjectBlock;

namespace popupquery {

constexpr int kEscapeCard = 7;
constexpr int kAbilityCount = 13;
constexpr int kBuildDiscountAbility = 4;

int64_t playMoney(const cPlayer* player);
int keptChanceCard(const cPlayer* player);

CObjectBlock* block(int square);
// The square's built flag of a structure kind (false without the square).
bool isBuilt(int square, int kind);
// The table price of a kind, and that price less the player's build discount.
int64_t realStructPrice(int square, int kind, int clientSlot);
int64_t defaultStructPrice(int square, int kind);
// A discount of rate thousandths, truncated toward zero.
int64_t discountOf(int64_t price, int rate);
// A player's ability in thousandths (0 to 1000): the equipment's total of that index corrected
// by the item tables; 0 for an index above 12, a slot above 3 or a missing player.
int applyAbility(int ability, int clientSlot);
// The lap count of the piece of a client slot; -1 without a piece.
int lapCount(int clientSlot);
// The toll-discount mark that a used toll-discount card leaves for the square's next toll
// display (which clears it).
void setTollDiscount();

// The map process of the running match scene, or null.
cMapBase* mapProcess();
bool matchSceneRuns();
// True while a tutorial script layer is active.
bool scriptRuns();
void reportButton(int button, bool pressed);
int currentTutorial();
int roomMapKind();

ZqString money(int64_t amount);
ZqString text(const char* key);
// The square's name text (its region record's key), or "" off the map.
ZqString squareName(int square);

}  // namespace popupquery
