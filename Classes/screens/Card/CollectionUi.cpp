/*
 * Fills one number into a control name format, cutting results longer than 47 characters to the
 * size of its buffer.
 */
#include "CollectionUi.h"

#include <cstdio>

#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "ui/Text/cStringTable.h"
#include "ui/LayoutControls.h"
#include "ui/Text/UiText.h"

namespace collectionui {

std::string numbered(const char* format, int n) {
    char name[48];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

using uilayout::setLabel;

using uilayout::show;

}  // namespace collectionui
