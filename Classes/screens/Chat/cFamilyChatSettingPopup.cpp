/*
 * Lets the player switch three kinds of family chat lines on or off. node() leads through init()
 * to initPopup(), which loads the layout and reads the flags from UserDefault. Presses flip the
 * flags in memory and showMarks() redraws the ticks; storing waits for onClosePopup(), which also
 * has the open chat window rebuild its log.
 */
#include "cFamilyChatSettingPopup.h"

#include <cstring>

#include "cChatUiPopup.h"
#include "engine/UserDefault.h"

namespace {
bool is(const char* name, const char* a, const char* b) {
    return name && (std::strcmp(name, a) == 0 || std::strcmp(name, b) == 0);
}
}  // namespace

cFamilyChatSettingPopup* cFamilyChatSettingPopup::node() {
    auto* popup = new cFamilyChatSettingPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cFamilyChatSettingPopup::init() {
    // Building the layout initialises the node again: that pass is the plain one.
    if (m_building) return CCZqPopupEx::init();
    if (!CCZqPopupEx::init()) return false;
    return initPopup();
}

bool cFamilyChatSettingPopup::initPopup() {
    // Loading the layout calls init() again. The flag sends that inner call to the base class;
    // without it, init() and initPopup() would call each other without end.
    m_building = true;
    const bool built = initWithMultiSceneOfFile(cChatUiPopup::kFile, "family_setting", true, kPopupOpenActionType_Default);
    m_building = false;
    if (!built) return false;
    setCommandTarget(this, &cFamilyChatSettingPopup::onCommand);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    m_normal = store->getBoolForKey(kNormalKey, true);
    m_system = store->getBoolForKey(kSystemKey, true);
    // Login notices are off until switched on, unlike the other two. onClosePopup() must use the
    // same defaults, or an unset key would look changed.
    m_connect = store->getBoolForKey(kConnectKey, false);
    showMarks();
    return true;
}

void cFamilyChatSettingPopup::showMarks() {
    struct Mark {
        const char* name;
        bool on;
    } const marks[] = {{"<btn>setting_heck_1_1", m_normal}, {"<btn>setting_heck_2_1", m_system},
                       {"<btn>setting_heck_3_1", m_connect}};
    for (const Mark& m : marks)
        if (engine::Node* node = getControl(m.name)) node->setVisible(m.on);
}

void cFamilyChatSettingPopup::onCommand(engine::Node* node, void* data) {
    if (!node && !data) return;
    const char* name = static_cast<const char*>(data);
    // The box and the tick drawn over it have separate names, and either one flips the flag.
    if (is(name, "<btn>setting_heck_1", "<btn>setting_heck_1_1")) m_normal = !m_normal;
    else if (is(name, "<btn>setting_heck_2", "<btn>setting_heck_2_1")) m_system = !m_system;
    else if (is(name, "<btn>setting_heck_3", "<btn>setting_heck_3_1")) m_connect = !m_connect;
    else if (is(name, "<btn>close", "<btn>close")) {
        cChatUiPopup::closeLater(this);
        return;
    }
    showMarks();
}

void cFamilyChatSettingPopup::onClosePopup() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (!store) return;
    const bool changed = store->getBoolForKey(kNormalKey, true) != m_normal ||
                         store->getBoolForKey(kSystemKey, true) != m_system ||
                         store->getBoolForKey(kConnectKey, false) != m_connect;
    if (!changed) return;
    store->setBoolForKey(kNormalKey, m_normal);
    store->setBoolForKey(kSystemKey, m_system);
    store->setBoolForKey(kConnectKey, m_connect);
    if (cChatUiPopup* window = cChatUiPopup::get()) window->makeChatLog();
}
