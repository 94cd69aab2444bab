#pragma once
// Small layout helpers the treasure screens share: a command's name, numbered control names,
// and showing or enabling a control that may be missing (a missing one is skipped).
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayer.h"
#include "ui/LayoutControls.h"

namespace treasureui {

using uilayout::isCommand;

// The format with one number, e.g. "<btn>map%d" and 2.
inline std::string numbered(const char* format, int n) {
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

using uilayout::show;

using uilayout::enable;

}  // namespace treasureui
