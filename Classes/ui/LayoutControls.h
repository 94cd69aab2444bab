#pragma once
// A layout's controls by the names the layout file gives them: the label's text, whether a
// control shows, whether a button takes presses, a sprite control's animation. A null layer, or a name the layout lacks or
// that names a control of another kind, changes nothing.
#include <string>

class CCZqUILayer;
class CCZqLayer;
class CCZqSprite;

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
// Whether the layout has the control and it shows.
bool isShown(const CCZqUILayer* layer, const char* name);
// Whether a layout handler's command (the pressed control's name) is the name; false for a null
// command or name.
bool isCommand(const void* command, const char* name);
// A sprite of the file's scene added at the middle of the layer and played, looping or once; null
// when the layer, the file or the scene is missing.
CCZqSprite* addScene(CCZqLayer* layer, const char* file, const char* scene, bool loop);

}  // namespace uilayout
