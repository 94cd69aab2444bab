/*
 * Builds the friend manager popup from its layout and keeps a count of bookmarked friends. The
 * count is a snapshot, taken again at each setType or refreshBookMarkList call.
 */
#include "Scene/Friend/CFriendManagerPopup.h"

#include "Util/Account/cGlobal.h"

CFriendManagerPopup* CFriendManagerPopup::node() {
    auto* popup = new CFriendManagerPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool CFriendManagerPopup::init() {
    // An init call arriving while the layout is being built goes straight to the base, so building
    // cannot start itself again.
    if (m_building) return CCZqPopupEx::init();
    if (!CCZqPopupEx::init()) return false;
    m_building = true;
    initWithMultiSceneOfFile("spr/lobby_pop.zqspr", "friendManager", true, kPopupOpenActionType_Default);
    m_building = false;
    return true;
}

void CFriendManagerPopup::setType(int type) {
    m_type = type;
    refreshBookMarkList();
}

void CFriendManagerPopup::refreshBookMarkList() {
    ++m_refreshCount;
    m_bookMarks = static_cast<std::size_t>(cGlobal::sharedClass()->getMyBookMarkFriendCount());
}
