#pragma once
// Small control helpers shared by the channel select screen, its items and popups: texts of the
// text table with their "##MARK##" placeholders filled, two-digit numbers, and showing or writing
// a control that may be missing from the layout.
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "ui/Text/cStringTable.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace channelui {

using uitext::text;

inline std::string twoDigits(long long value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", value);
    return buffer;
}

using uilayout::show;

// Writes the label and shows it; false when the layout lacks it.
inline bool write(CCZqUILayer* layer, const char* name, const std::string& value) {
    CCZqFont* font = layer ? layer->getControlAsCCZqFont(name) : nullptr;
    if (!font) return false;
    font->setText(value.c_str());
    font->setVisible(true);
    return true;
}

using uilayout::isCommand;

inline bool startsWith(const char* value, const char* prefix) {
    return value && std::strncmp(value, prefix, std::strlen(prefix)) == 0;
}

}  // namespace channelui
