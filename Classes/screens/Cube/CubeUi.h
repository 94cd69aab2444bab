#pragma once
// Small helpers the cube screens use on their layouts: controls that may be missing are skipped.
#include <string>

#include "engine/Types.h"
#include "ui/LayoutControls.h"

class CCZqUILayer;
class CCZqSprite;
class cInventory;
class cPopUpManager;
namespace engine {
class Node;
}

namespace cube {

cPopUpManager* popups();
// The account's inventory, or null.
cInventory* inventory();
// A command name equals a control name.
bool is(const char* name, const char* what);
std::string numbered(const char* format, int n);
std::string numbered64(const char* format, long long n);
using uilayout::show;
using uilayout::showButton;
using uilayout::setLabel;
// A scene (or, failing that, a multi-scene) of the sprite's own file, restarted.
bool playScene(CCZqSprite* sprite, const char* scene, bool loop);
// The text of a key formatted with the given integers ("i", "ii", or "I": 64 bits, or an int
// where the text asks for one and the value fits); empty when the text does not fit the kinds.
std::string formatted(const char* key, const char* kinds, long long first, long long second = 0);
// Fades a node in or out: stops its actions, sets the start opacity and runs the fade.
void fade(engine::Node* node, int from, int to, float seconds, float delay = 0);

}  // namespace cube
