/*
 * A popup built in two steps: node creates it, then InitSeedTicket loads its scene, sets which
 * buttons show for the seed and routes button commands to OnCommand.
 */
#include "Scene/League/cSeedTicketPopup.h"

#include <cstring>

#include "Util/cSoundManager.h"

cSeedTicketPopup* cSeedTicketPopup::node() {
    auto* popup = new cSeedTicketPopup;
    if (!popup->init()) {
        // A popup whose init failed was never autoreleased, so it is deleted here.
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cSeedTicketPopup::init() {
    if (!CCZqPopupEx::init()) return false;
    preventTouchOutside(true);
    return true;
}

bool cSeedTicketPopup::InitSeedTicket(int seed, bool flag) {
    // If the scene does not load, the seed and flag keep their earlier values.
    if (!initWithMultiSceneOfFile("spr/lobby_pop.zqspr", "come_pop", true, kPopupOpenActionType_Default)) return false;
    m_seedType = seed;
    m_flag = flag;
    setCommandTarget(this, &cSeedTicketPopup::OnCommand);
    for (const char* name : {"<scene>champion_sale", "<btn>freeBtn", "<btn>okBtnGold"})
        if (engine::Node* node = getControl(name)) node->setVisible(false);
    // This must follow the loop above, which hides the gold button for every seed. With seed 6 the
    // later button goes, leaving the close button to cancel.
    if (seed == 6) {
        if (engine::Node* later = getControl("<btn>laterBtn")) later->setVisible(false);
        if (engine::Node* gold = getControl("<btn>okBtnGold")) gold->setVisible(true);
    }
    return true;
}

void cSeedTicketPopup::OnCommand(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    if (std::strcmp(name, "<btn>closeBtn") == 0 || std::strcmp(name, "<btn>laterBtn") == 0) {
        // A set cancel callback replaces the default close, so closing the popup is then up to the
        // callback.
        if (m_cancel)
            m_cancel();
        else
            closePopup(nullptr);
    }
}
