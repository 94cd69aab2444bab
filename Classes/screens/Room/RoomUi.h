#pragma once
// Small control helpers of the room's panels and popups: a missing control is skipped.
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "screens/Script/cScriptSystem.h"
#include "ui/LayoutControls.h"
#include "ui/Text/UiText.h"
#include "engine/MenuItem.h"

namespace roomui {

using uilayout::show;
using uilayout::isShown;
inline void enable(const CCZqUILayer* layer, const char* name, bool enabled) {
    if (!layer) return;
    if (auto* item = dynamic_cast<engine::MenuItem*>(layer->getControl(name))) item->setEnabled(enabled);
}
using uitext::replaced;
// A fixed-size text field of a record, which need not be terminated.
inline std::string field(const char* text, size_t size) {
    size_t n = 0;
    while (n < size && text[n]) ++n;
    return std::string(text, n);
}
inline CCZqUILayer* asUI(engine::Node* node) {
    return dynamic_cast<CCZqUILayer*>(node);
}
inline bool scriptHoldsTouches() {
    return g_pScriptSystem && g_pScriptSystem->getHoldTouch();
}

}  // namespace roomui
