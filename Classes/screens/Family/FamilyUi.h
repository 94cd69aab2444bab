#pragma once
// Small helpers of the family screens' controls: a command's name or prefix, showing or enabling a
// control, setting a text control, a key's text, a fixed-width name field, a number with thousands
// commas and a new node's init.
#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayer.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace familyui {

inline bool named(void* command, const char* name) {
    return command && std::strcmp(static_cast<const char*>(command), name) == 0;
}

using uilayout::show;

using uilayout::setLabel;

using uilayout::enable;

// The text of a text-table key (the key itself when absent).
using uitext::text;

// The command names a prefix.
inline bool startsWith(void* command, const char* prefix) {
    return command && std::strncmp(static_cast<const char*>(command), prefix, std::strlen(prefix)) == 0;
}

inline std::string field(const char* bytes, size_t size) { return std::string(bytes, strnlen(bytes, size)); }

inline std::string money(long long value) { return cUtil::NumToMoney(value, -1, "_").c_str(); }

// A new node after its init: autoreleased, or deleted and null when the init fails.
template <class T>
T* finish(T* node) {
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

}  // namespace familyui
