#pragma once
// Small control operations the deck screens share: command names, visibility, enabling with the
// colour kept, texts, scenes, user values and the deck look-ups of the account model.
#include <cstdint>
#include <string>
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

class CCZqUILayer;
class cDeckInfo;
class cInventory;
struct stDECK_INFO;
namespace engine {
class Node;
}

namespace deckui {

inline constexpr const char* kDeckFile = "spr/lobby_dual_control.zqspr";
inline constexpr int kClickSound = 7;

bool is(const void* command, const char* name);
bool contains(const void* command, const char* piece);
using uilayout::show;
// Enables or disables a button; a disabled button keeps its colour.
using uilayout::enable;
using uilayout::setLabel;
void setScene(CCZqUILayer* layer, const char* control, const std::string& scene);
// A control's 64-bit user value; read back from the value, else from the user data pointer.
void setValue(CCZqUILayer* layer, const char* control, int64_t value);
int64_t valueOf(const engine::Node* node);
std::string format(const char* pattern, int value);
using uitext::text;
void clickSound();
cInventory* inventory();
// The deck of the real deck map, or null.
cDeckInfo* deckOf(int type, int number);
// The deck's name text for a title: "v67_1088" with the name, "v67_1088_1" without.
std::string deckNameText(const stDECK_INFO* deck);
// The other half of a dual deck: slot x 10 + 2 for a left half, + 1 otherwise.
int otherHalfOf(int number);
bool tutorialRuns();

// A new popup or layer handed on autoreleased.
template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

}  // namespace deckui
