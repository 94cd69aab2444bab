#pragma once
// Small helpers the collection book's rows and screen share: texts by key, numbered control
// names, filling and showing controls, and making a layer the way node() does.
#include <string>

class CCZqUILayer;

namespace collectionui {

std::string textOf(const std::string& key);
// The format with one number, for names such as "<layer>card%d".
std::string numbered(const char* format, int n);
void setText(CCZqUILayer* layer, const char* name, const std::string& text);
void showControl(CCZqUILayer* layer, const char* name, bool on);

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
