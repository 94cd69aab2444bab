#pragma once
// Small helpers the collection book's rows and screen share: texts by key, numbered control
// names, filling and showing controls, and making a layer the way node() does.
#include <string>
#include "ui/LayoutControls.h"
#include "ui/Text/UiText.h"

class CCZqUILayer;

namespace collectionui {

// The format with one number, for names such as "<layer>card%d".
std::string numbered(const char* format, int n);
using uilayout::setLabel;
using uilayout::show;

// Allocates, initialises and autoreleases; null when init fails.
template <class T>
T* makeNode() {
    auto* node = new T();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

}  // namespace collectionui
