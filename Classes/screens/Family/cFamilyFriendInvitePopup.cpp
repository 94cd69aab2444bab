/*
 * Shows the player's friends as invite rows, built page by page instead of all at once. Opening
 * the popup fills m_friends and builds the first page; reaching the bottom of the scroll list
 * builds the next one from m_builtCount on. An arriving friend detail opens as a further popup if
 * its user is in m_friends.
 */
#include <algorithm>

#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLock.h"
#include "cFamilyDetailPopups.h"
#include "cMyFamilyPopup.h"
#include "cFamilyMessageBox.h"
#include "cMyFriendFamilyInviteSlot.h"
#include "screens/Friend/cFriendDetail.h"
#include "model/Account/cFriendInfo.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"

cFamilyFriendInvitePopup* cFamilyFriendInvitePopup::node() {
    auto* popup = new cFamilyFriendInvitePopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cFamilyFriendInvitePopup::initFriendInvitePopup() {
    if (!initWithMultiSceneOfFile(cFamilyMessageBox::kFile, "family_friend_invite", false, kPopupOpenActionType_Default)) {
        engine::logError("family invite panel: no scene family_friend_invite in %s", cFamilyMessageBox::kFile);
        return false;
    }
    adjustUINodeToPivot(true);
    // Emptied first, so the count below covers just what SortRankList puts in. The count must be
    // known before UpdateFriendList, which cuts its range with it.
    m_friends.removeAllObjects(true);
    cUtil::SortRankList(&m_friends, false);
    m_friendCount = m_friends.count();
    m_builtCount = 0;
    UpdateFriendList(0, kPageRows);
    if (engine::Node* close = getControl("<btn>close")) close->setUserData(reinterpret_cast<void*>(intptr_t{kTag}));
    if (CCZqMenuItemSprite* all = getControlAsCCZqMenuItemSprite("<btn>allsend")) {
        all->setVisible(true);
        all->setEnabled(cMyFamilyPopup::IsCloverSendEnable());
    }
    return true;
}

// Builds the rows for the indices first up to, but not including, last. A row that fails to build
// is skipped, yet m_builtCount still moves to last, so that index is not tried again.
void cFamilyFriendInvitePopup::UpdateFriendList(int first, int last) {
    CCZqScrollLayer* list = getScrollLayer();
    if (!list) return;
    CCZqScrollLock lock(list);
    list->setDelegate(this);
    last = std::min(last, m_friendCount);
    int added = 0;
    for (int i = first; i < last; ++i) {
        cMyFriendFamilyInviteSlot* row = cMyFriendFamilyInviteSlot::node();
        if (!row || !row->initMyFriendFamilyInviteSlot(m_friends.getObjectAtIndex(i), m_friendCount, true)) continue;
        list->addItemWithTag(row, i);
        ++added;
    }
    // Brings the start of the new page into view, unless four or fewer rows were added.
    if (added > 4) list->scrollToItemByTag(first, 0, 0.075f);
    list->updateItemVisible();
    list->setIsScrollLock(false);
    m_builtCount = std::max(m_builtCount, last);
}

void cFamilyFriendInvitePopup::scrollLayerScrolling(bool, bool isBottom) {
    if (isBottom && m_builtCount < m_friendCount) UpdateFriendList(m_builtCount, m_builtCount + kPageRows);
}

void cFamilyFriendInvitePopup::showFriendDetail(_FRIEND_DETAIL_INFO* detail) {
    if (!detail) return;
    const int64_t uid = detail->userUID;
    cFriendInfo* listed = nullptr;
    for (cFriendInfo* f : m_friends.data())
        if (f && f->getUserUID() == uid) listed = f;
    if (!listed) return;
    cFriendDetail* popup = cFriendDetail::node();
    if (!popup || !popup->InitFriendDetail(detail, listed, FRIEND_DETAIL_FAMILY)) return;
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cFriendDetail, true);
}
