#pragma once
// Small helpers the world tour's screens share: finding and filling layout controls, effects of
// the world tour sprite file, texts with one value, the click sound and the guide's state.
#include <string>
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

class CCZqUILayer;
class cPopUpManager;
class cSceneManager;
class cWorldTourDataManager;
class CCZqSprite;
class CCZqLayer;
namespace engine {
class Node;
}

namespace worldtour {
cWorldTourDataManager* tour();
cPopUpManager* popups();
cSceneManager* scenes();
bool is(const char* name, const char* what);
using uilayout::show;
using uilayout::setLabel;
using uitext::text;
std::string keyText(const char* key, unsigned size);
using uitext::replaced;
// An effect of the world tour sprite file (a multi-scene, else a scene), or null.
CCZqSprite* effect(const char* scene, const char* file = nullptr);
// Empties a holder and plays an effect in it, once or looping; the sprite or null.
CCZqSprite* playIn(engine::Node* holder, const char* scene, bool loop, int tag = 0);
void clickSound();
// The delay of a named script entry of a sprite's multi-scene in seconds; absent when missing.
float scriptDelay(CCZqSprite* sprite, const char* scene, const char* name, float absent);
// Moves a text control of a layout into a holder control (as child tag) and scrolls it upwards
// for ever: it starts just below the view, waits (first the given delay, then 0.25 s), and
// reaches the top in (text height / 60 × 4.5) s. Returns the moved text, or null.
engine::Node* slideText(CCZqUILayer* layer, const char* textControl, engine::Node* holder, int tag, float firstDelay);
// The icon of a reward in a layout's layer control.
void icon(CCZqUILayer* layer, const char* control, int itemId, int storeId, int currency, long long amount);
void iconName(CCZqUILayer* layer, const char* control, int itemId, int storeId, int currency, long long amount);
}  // namespace worldtour
