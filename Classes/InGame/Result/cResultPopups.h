#pragma once
// What the result screen's follow-up popups share: their sprite file and the font helper.
namespace engine {
class Node;
}
class CCZqUILayer;

namespace resultpopups {
constexpr const char* kFile = "spr/pop_result.zqspr";
// Sets a label's text when the control exists and is a label.
void setText(CCZqUILayer* layer, const char* control, const char* text);
bool isName(void* name, const char* control);
}  // namespace resultpopups
