/*
 * Keeps one chat window at a time through s_open, which show() sets and onExit() clears. The two
 * link overloads go through show(int) to get the window, new or already open, and then store their
 * link in it. Incoming lines only raise an unseen count, which updateNew() turns into the mark.
 */
#include "Scene/Chat/cChatUiPopup.h"

#include "Scene/cSceneManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

// Does not own the popup: node() autoreleases it and the scene it is added to keeps it alive, so
// onExit() has to clear this pointer.
cChatUiPopup* cChatUiPopup::s_open = nullptr;

cChatUiPopup* cChatUiPopup::node() {
    auto* popup = new cChatUiPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cChatUiPopup::init() {
    return CCZqPopupEx::init();
}

cChatUiPopup* cChatUiPopup::show(int tab) {
    if (cChatUiPopup* open = get()) {
        open->setTab(tab);
        return open;
    }
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        engine::logError("cChatUiPopup: no running scene to open the chat on");
        return nullptr;
    }
    cChatUiPopup* popup = node();
    if (!popup) return nullptr;
    popup->setTab(tab);
    scene->addChild(popup);
    s_open = popup;
    return popup;
}

cChatUiPopup* cChatUiPopup::show(const stChatLinkCharacterCard& link) {
    cChatUiPopup* popup = show(E_CHAT_TAB_LINK);
    if (!popup) return nullptr;
    popup->m_cardLink = link;
    popup->m_hasCardLink = true;
    // One link waits at a time, so storing one kind drops the flag of the other.
    popup->m_hasLuckyItemLink = false;
    return popup;
}

cChatUiPopup* cChatUiPopup::show(const stChatLinkLuckyItem& link) {
    cChatUiPopup* popup = show(E_CHAT_TAB_LINK);
    if (!popup) return nullptr;
    popup->m_luckyItemLink = link;
    popup->m_hasLuckyItemLink = true;
    popup->m_hasCardLink = false;
    return popup;
}

cChatUiPopup* cChatUiPopup::get() {
    // A window without a parent counts as closed, and the next show() builds a new one.
    return s_open && s_open->getParent() ? s_open : nullptr;
}

void cChatUiPopup::onExit() {
    if (s_open == this) s_open = nullptr;
    CCZqPopupEx::onExit();
}

void cChatUiPopup::addChatLog(int kind) {
    ++m_logCount;
    m_lastLogKind = kind;
    ++m_unseen;
}

void cChatUiPopup::AddChat(int value) {
    m_lastChat = value;
    ++m_unseen;
}

// The mark shows while lines arrived that the window has not shown yet.
void cChatUiPopup::updateNew() {
    // After two new lines the first call sets the mark and the next call, with nothing new
    // between, takes it away.
    m_new = m_unseen > 0;
    m_unseen = 0;
}

void cChatUiPopup::hideKeyboard() {
    cSceneManager::sharedClass()->HideKeyboard();
}
