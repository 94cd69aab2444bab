#include "CollectionUi.h"

#include <cstdio>

#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "ui/Text/cStringTable.h"

namespace collectionui {

std::string textOf(const std::string& key) { return cStringTable::sharedClass()->getText(key.c_str()).c_str(); }

std::string numbered(const char* format, int n) {
    char name[48];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

void setText(CCZqUILayer* layer, const char* name, const std::string& text) {
    if (CCZqFont* font = layer ? layer->getControlAsCCZqFont(name) : nullptr) font->setText(text.c_str());
}

void showControl(CCZqUILayer* layer, const char* name, bool on) {
    if (engine::Node* node = layer ? layer->getControl(name) : nullptr) node->setVisible(on);
}

}  // namespace collectionui
