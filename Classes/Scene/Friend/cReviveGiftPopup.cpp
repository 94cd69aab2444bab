/*
 * Loads the popup's layout and works out which returned friends may be offered as candidates.
 * InitInviteMeFriendList edits a copy of the account's list, collects the ids that deserve a row
 * and stores the copy back. Commands from the layout arrive in onCommand, which just plays the
 * button sound.
 */
#include "Scene/Friend/cReviveGiftPopup.h"

#include "RenderBridge/CCZqFont.h"
#include "RenderBridge/CCZqMenuItemSpriteEx.h"
#include "Util/Account/cFriendInfo.h"
#include "Util/Account/cGlobal.h"
#include "Util/cSoundManager.h"

namespace {
constexpr int kButtonSound = 7;
}

cReviveGiftPopup* cReviveGiftPopup::node() {
    auto* popup = new cReviveGiftPopup();
    if (!popup->CCZqPopupEx::init() ||
        !popup->initWithMultiSceneOfFile(kFile, "SendGiftFriend", true, kPopupOpenActionType_Default)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    popup->setCommandTarget(popup, &cReviveGiftPopup::onCommand);
    if (CCZqMenuItemSpriteEx* ok = popup->getControlAsCCZqMenuItemSpriteEx("<btn>okBtn")) ok->setEnabled(false);
    if (CCZqFont* name = popup->getControlAsCCZqFont("<text>userName")) name->setText("");
    return popup;
}

void cReviveGiftPopup::InitInviteMeFriendList(bool removeChosen) {
    cGlobal* g = cGlobal::sharedClass();
    std::vector<int64_t> returned = g->getReturnedFriendList();
    m_rowIds.clear();
    // Taken by reference so that a cleared id reaches the copy that is written back below. With 5,
    // 8, 9 and 8 chosen, the stored list becomes 5, 0, 9 and the rows are 5 and 9.
    for (int64_t& id : returned) {
        if (removeChosen && m_selectUid > 0 && id == m_selectUid) {
            id = 0;
            // Forgetting the choice here also means that only the first matching entry is cleared.
            m_selectUid = 0;
            continue;
        }
        if (id == 0) continue;
        cFriendInfo* f = g->getFriendInfo(id);
        if ((f && f->getIsFriend()) || g->getBookMarkFriendInfo(id)) m_rowIds.push_back(id);
    }
    g->setReturnedFriendList(returned);
}

void cReviveGiftPopup::onCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command) return;
    // The choice of a row and its send come with the rows themselves.
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
}
