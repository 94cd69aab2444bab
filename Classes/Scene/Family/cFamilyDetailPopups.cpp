/*
 * Opens the detail popup of a family member and works out whether anyone in the family besides the
 * player is left to send to. The two checks walk the same member list of cFamilyManager but judge
 * by different records: checkSendAllButton by this popup's own m_sentTo, IsCloverSendEnable by
 * asking the manager about each user.
 */
#include "Scene/Family/cFamilyDetailPopups.h"

#include <vector>

#include "Family/cFamilyMemberInfo.h"
#include "Scene/Family/cFamilyHomeScene.h"
#include "Scene/Family/cFamilyManager.h"
#include "Scene/Friend/cFriendDetail.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cPlayer.h"
#include "Util/GlobalTags.h"
#include "Util/cPopUpManager.h"

namespace {

// Shared second half of creation: a node whose init fails is deleted and becomes null, a good one
// is autoreleased, so the caller has to add or retain it to keep it.
template <class T>
T* finish(T* node) {
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

}  // namespace

bool familydetail::showMemberDetail(_FRIEND_DETAIL_INFO* detail) {
    if (!detail) return false;
    cFriendDetail* popup = cFriendDetail::node();
    if (!popup) return false;
    cFriendInfo* info = cGlobal::sharedClass()->getFriendInfo(detail->userUID);
    if (!popup->InitFriendDetail(detail, info, FRIEND_DETAIL_FAMILY)) return false;
    return cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cFriendDetail, true) != -1;
}

cMyFamilyPopup* cMyFamilyPopup::node() { return finish(new cMyFamilyPopup()); }

void cMyFamilyPopup::checkSendAllButton() {
    const cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    bool left = false;
    for (const auto& member : *cFamilyManager::sharedClass()->getMemberList()) {
        // The player's own entry never keeps the button on. With members 1, 2 and 3, the player
        // being 1 and m_sentTo holding 2, member 3 leaves it enabled.
        if (me && member.first == me->GetUserInfo()->userUID) continue;
        if (!m_sentTo.count(member.first)) left = true;
    }
    m_sendAllEnabled = left;
}

bool cMyFamilyPopup::IsCloverSendEnable() {
    const cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    cFamilyManager* family = cFamilyManager::sharedClass();
    std::vector<int64_t> others;
    // The ids are copied first, so IsEnableCloverSend is not called in the middle of a walk over
    // the member map.
    for (const auto& member : *family->getMemberList())
        if (!me || member.first != me->GetUserInfo()->userUID) others.push_back(member.first);
    for (int64_t uid : others)
        if (family->IsEnableCloverSend(uid)) return true;
    return false;
}

void cFamilyHomeScene::showFriendDetail(_FRIEND_DETAIL_INFO* detail) { familydetail::showMemberDetail(detail); }
