/*
 * Gives the result popups null-tolerant helpers for setting label text and matching control names.
 */
#include "InGame/Result/cResultPopups.h"

#include <cstring>

#include "RenderBridge/CCZqFont.h"
#include "RenderBridge/CCZqUILayer.h"

namespace resultpopups {
void setText(CCZqUILayer* layer, const char* control, const char* text) {
    if (!layer) return;
    if (CCZqFont* font = layer->getControlAsCCZqFont(control)) font->setText(text ? text : "");
}

bool isName(void* name, const char* control) {
    // The pointer must lead to a terminated string; a null name matches nothing.
    return name && std::strcmp(static_cast<const char*>(name), control) == 0;
}
}  // namespace resultpopups
