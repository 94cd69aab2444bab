/*
 * Builds the encyclopedia's dice popup in two steps: node() returns an empty autoreleased object,
 * and InitDiceDictionary loads the frame and puts the dice page into its scroll list. Presses then
 * arrive at OnCommand, which acts on the close button only.
 */
#include "cDiceDictionaryInfo.h"

#include <cstring>

#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqUILayerEx.h"
#include "engine/Log.h"

cDiceDictionaryInfo* cDiceDictionaryInfo::node() {
    auto* popup = new cDiceDictionaryInfo();
    popup->autorelease();
    return popup;
}

bool cDiceDictionaryInfo::InitDiceDictionary() {
    if (!initWithMultiSceneOfFile(kFile, "Dictionary_bg", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cDiceDictionaryInfo::OnCommand);
    if (engine::Node* title = getControl("<text>popTitle_card")) title->setVisible(false);
    CCZqScrollLayerEx* scroll = getControlAsCCZqScrollLayerEx("<scroll>info");
    m_page = CCZqUILayerEx::simpleUI(kFile, "Dictionary_dice");
    if (!scroll || !m_page) {
        engine::logError("cDiceDictionaryInfo: no list or dice page in %s", kFile);
        // Cleared so that getPage() does not return a page that was not added to the list.
        m_page = nullptr;
        return false;
    }
    scroll->addItem(m_page);
    return true;
}

void cDiceDictionaryInfo::OnCommand(engine::Node*, void* data) {
    const char* name = static_cast<const char*>(data);
    if (name && std::strcmp(name, "<btn>close") == 0) closePopup(nullptr);
}
