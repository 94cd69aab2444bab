#pragma once
// Small helpers shared by the enchant tab's source files: control look-ups, texts, the account
// objects the tab reads and the tutorial check.
#include <cstdint>
#include <string>
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

class CCZqUILayer;
struct _ITEM_INFO;
class RondelItemManager;
class cInventory;
class cPlayer;
class cRondelItem;
class cCharacterCardEnchantLayer;
namespace engine {
class Node;
}

namespace enchanttab {

using uitext::text;

constexpr int kClickSound = 7;
constexpr int kCardType = 2;
constexpr int kSpecialProperty = 1;
constexpr int kGradeAPlus = 3;

using uilayout::show;
using uilayout::enable;
using uilayout::setLabel;
// The text of key with every "##placeholder##" replaced by value.
using uitext::replaced;
// "%s %d/%d" below the maximum level, "%s %d" at it, with the text of "s2101".
std::string levelLine(int level, int maxLevel);
// The card's name text from its item record; empty without one.
std::string nameOf(const _ITEM_INFO* item);
bool is(const char* name, const char* what);
// The owned uid a pressed card face carries.
int64_t uidOf(engine::Node* node);

cInventory* inventory();
RondelItemManager* tables();
cPlayer* lobbyPlayer();
bool scriptLayerUp();
bool scriptLayer();
void clickAndCloseSort();
// The property of the card's character type at its grade; 0 without records.
int propertyOf(const cRondelItem* card);
int characterTypeOf(const cRondelItem* card);
// The card's experience has reached its grade's maximum.
bool atMaxExp(const cRondelItem* card);
int levelOf(const cRondelItem* card);
int maxLevelOf(const cRondelItem* card);
// One of the three treasure-mode defence cards.
bool treasureDefends(int64_t uid);
// The enchant tab of the current card scene, or null.
cCharacterCardEnchantLayer* currentTab();

}  // namespace enchanttab
