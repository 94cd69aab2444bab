/*
 * Opens the player detail popup for a family member's record, and lets the family home scene use
 * the same path.
 */
#include "cFamilyDetailPopups.h"
#include "FamilyUi.h"

#include <vector>

#include "model/Family/cFamilyMemberInfo.h"
#include "cFamilyHomeScene.h"
#include "cFamilyManager.h"
#include "screens/Friend/cFriendDetail.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"


// Gives up with false at the first step that fails, including a -1 from the popup manager, so true
// means the popup was added.
bool familydetail::showMemberDetail(_FRIEND_DETAIL_INFO* detail) {
    if (!detail) return false;
    cFriendDetail* popup = cFriendDetail::node();
    if (!popup) return false;
    cFriendInfo* info = cGlobal::sharedClass()->getFriendInfo(detail->userUID);
    if (!popup->InitFriendDetail(detail, info, FRIEND_DETAIL_FAMILY)) return false;
    return cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cFriendDetail, true) != -1;
}


void cFamilyHomeScene::showFriendDetail(_FRIEND_DETAIL_INFO* detail) { familydetail::showMemberDetail(detail); }
