#pragma once
// A layout's controls by the names the layout file gives them: the label's text, whether a
// control shows, whether a button takes presses, a sprite control's animation. A null layer, or a name the layout lacks or
// that names a control of another kind, changes nothing.
#include <string>

class CCZqUILayer;

namespace uilayout {

void setLabel(CCZqUILayer* layer, const char* name, const std::string& value);
void setLabel(CCZqUILayer* layer, const std::string& name, const std::string& value);
// A null text empties the label.
void setLabel(CCZqUILayer* layer, const char* name, const char* value);
void show(CCZqUILayer* layer, const char* name, bool visible);
void show(CCZqUILayer* layer, const std::string& name, bool visible);
void enable(CCZqUILayer* layer, const char* name, bool enabled);
void enable(CCZqUILayer* layer, const std::string& name, bool enabled);
// Shows or hides a control; a button (any menu item) also takes presses only while shown.
void showButton(CCZqUILayer* layer, const char* name, bool on);
// Plays a sprite control's animation from where it stands, looping or once.
void play(CCZqUILayer* layer, const char* name, bool loop);

}  // namespace uilayout
