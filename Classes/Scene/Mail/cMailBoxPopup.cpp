/*
 * Holds a reference to each gift screen handed to it until the list is emptied or the popup is
 * destroyed, and chooses the opening tab.
 */
#include "Scene/Mail/cMailBoxPopup.h"

#include "Util/Account/cGlobal.h"

cMailBoxPopup* cMailBoxPopup::node() {
    auto* popup = new cMailBoxPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

cMailBoxPopup::~cMailBoxPopup() {
    for (engine::Node* scene : m_giftInfoScenes) scene->release();
}

void cMailBoxPopup::addGiftInfoScene(engine::Node* scene) {
    if (!scene) return;
    scene->retain();
    m_giftInfoScenes.push_back(scene);
}

void cMailBoxPopup::RemoveAllGiftInfoScene() {
    std::vector<engine::Node*> scenes;
    // The list is emptied before any screen is detached, so code run by the removal finds no
    // half-released entries.
    scenes.swap(m_giftInfoScenes);
    for (engine::Node* scene : scenes) {
        if (scene->getParent()) scene->removeFromParentAndCleanup(true);
        scene->release();
    }
}

void cMailBoxPopup::InitGift(int tab) {
    cGlobal* g = cGlobal::sharedClass();
    // With 0 mails and 2 social points, tab 1 becomes 0; the review server check below still
    // overrides that with 1.
    if (g->getTotalMailBoxCount() == 0 && g->getTotalReceiveSPCount() >= 1) tab = 0;
    m_state = g->isDeliberationServer() ? 1 : tab;
}
