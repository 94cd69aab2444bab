#pragma once
// What the in-game popups read of the match and the board, in one place: the deciding player's
// cash and kept card, structure prices and build discounts, laps, the map process that takes
// the answers, the tutorial script, and the money and table texts.
#include <cstdint>

#include "RenderBridge/ZqString.h"

class cMapBase;
class cPlayer;
class CObjectBlock;

namespace popupquery {

// The play-state block of a seat: cash at byte 5 (int64), the kept chance card at byte 66.
constexpr int kPlayMoneyOffset = 5;
constexpr int kEscapeCard = 7;

int64_t playMoney(const cPlayer* player);
int keptChanceCard(const cPlayer* player);

CObjectBlock* block(int square);
// The square's built flag of a structure kind (false without the square).
bool isBuilt(int square, int kind);
int64_t realStructPrice(int square, int kind, int clientSlot);
int64_t defaultStructPrice(int square, int kind);
// The board's ability of a client slot in thousandths (0 without a board).
int applyAbility(int ability, int clientSlot);
// The lap count of the piece of a client slot; -1 without a piece.
int lapCount(int clientSlot);
// The board's toll-discount flag, read by the square's next toll display.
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
