// The scene manager's friend-invitation overlays: the invitation banner, the answer rule and the
// explanation of a declined invitation.
#include <cstring>

#include "client/cNet.h"
#include "screens/Platform/BluetoothInterface.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Friend/cFriendInvitePopup.h"
#include "screens/Patch/KaroPatchManager.h"
#include "cSceneBase.h"
#include "cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "ui/Text/SafeFormat.h"
#include "screens/Common/cNoticeBox.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/Log.h"
#include "engine/Utf8Cut.h"

namespace {

bool inScenes(SCENE id, std::initializer_list<int> ids) {
    for (int v : ids)
        if (static_cast<int>(id) == v) return true;
    return false;
}

bool outGameScriptRunning() { return CScriptMgr::sharedClass()->GetUseOutGameScript(); }

// Works on the invitation now stored in cGlobal, not on an argument, so a newer invitation changes
// the answer between two calls.
bool inviteMapMissing() {
    return KaroPatchManager::getInstance()->isNeedMapDownload(cGlobal::sharedClass()->getFriendInviteMapKind());
}

// Gives the text of the nearby invitation from this uid, or an empty string when there is none.
// The length is bounded by the field's size because a message that fills the whole field has no
// terminating zero.
std::string bluetoothInviterName(int64_t uid) {
    const BluetoothInterface::Invite* invite = BluetoothInterface::sharedClass()->getInvite(uid);
    if (!invite) return std::string();
    return std::string(invite->message, strnlen(invite->message, sizeof(invite->message)));
}

}  // namespace

// Both the filled text and the raw fallback pass through the same cut, so a long name costs the
// end of the sentence. A format such as "%s invites you" with "Ann" gives "Ann invites you", while
// one holding "%d" is returned unfilled and without the name.
std::string cSceneManager::FormatInviteNotice(const std::string& format, const std::string& name) {
    std::string out;
    // Downloaded text: used as a format only for exactly one %s, otherwise shown as it is.
    if (!SafeFormat::check(format.c_str(), "s") || !SafeFormat::format(out, format.c_str(), "s", name.c_str()))
        out = format;
    return engine::utf8Cut(out, kInviteTextMax);
}

// The old banner goes before any test, so each early return below also means that no banner is
// left on screen. The show flag does not decide that; it is only handed on to InitFriendInvite.
void cSceneManager::BuildFriendInvite(bool show, int) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    popups->removeInstantPopupByTag(kFriendInviteTag);
    if (!m_pCurScene || inScenes(m_curSceneID, {1, 2, 3, 5, 9, 10, 21, 33, 35})) return;
    cGlobal* global = cGlobal::sharedClass();
    if (global->getIsRoomMove() || !global->getFriendInvite()) return;
    const int64_t uid = global->getFriendInviteUID();
    cFriendInfo* sns = global->getSnsFriendInfo(uid);
    cFriendInfo* bookmark = global->getBookMarkFriendInfo(uid);
    const bool nearby = BluetoothInterface::sharedClass()->getInvite(uid) != nullptr;
    cFamilyManager::MemberMap* members = cFamilyManager::sharedClass()->getMemberList();
    const bool family = members->count(uid) != 0;
    // Type 0 stands in for "no bookmark" and fails the test for 4. One relation is enough for the
    // banner: a bookmark of type 4, an SNS friend, a nearby invitation or a family member. A
    // bookmark of type 3 with none of the others shows nothing.
    const int32_t bookmarkType = bookmark ? bookmark->peekBookMarkInfo().friendType : 0;
    if (!(bookmarkType == 4 || sns || nearby || family)) return;
    cFriendInvitePopup* popup = cFriendInvitePopup::node();
    if (!popup) return;
    popup->InitFriendInvite(show, 0);
    popups->instantPopupCurSceneAddChild(popup, kFriendInviteTag, kFriendInviteZOrder, false);
}

// Chooses between answering the server at once and leaving the answer to the banner. The code
// stays -1 while no rule has decided. Only then are the running script (1) and the missing map (9)
// looked at, and if neither applies the banner is built and nothing is sent from here.
void cSceneManager::CheckFriendInviteResponse(int type) {
    cGlobal* global = cGlobal::sharedClass();
    int code = -1;
    if (m_curSceneID == SCENE_INGAMELOADING)
        code = 2;
    else if (inScenes(m_curSceneID, {11, 27}))
        code = 1;
    else if (inScenes(m_curSceneID, {9, 21, 33}) || global->getIsRoomMove())
        code = 0;
    // Runs after the scene rules and overrides them: scene 11 first sets 1, but with the match
    // indicator on screen 0 is sent.
    if (cPopUpManager::sharedClass()->getInstantPopupByTag(kMatchIndicatorTag)) code = 0;
    if (code == -1) {
        if (outGameScriptRunning()) {
            code = 1;
        } else if (!inviteMapMissing()) {
            // The banner's own buttons answer.
            BuildFriendInvite(true, type);
            return;
        } else {
            code = 9;
        }
    }
    // The explanation may decide to show nothing, yet the answer below is sent all the same.
    BuildSomeOneFriendInvite(type);
    cNet::sharedClass()->SendCS_RESPONSE_INVITE(global->getFriendInviteUID(), code, global->getFriendInviteGroupNum(),
                                                global->getFriendInviteChannelNum());
}

// Uses the banner's own tag, so a banner and an explanation replace each other and are never both
// up through this tag.
void cSceneManager::BuildSomeOneFriendInvite(int type) {
    if (!m_pCurScene) return;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    popups->removeInstantPopupByTag(kFriendInviteTag);
    // Scenes 9, 21 and 33 refuse the banner but are not in this list, so a refusal there can still
    // be explained.
    if (inScenes(m_curSceneID, {1, 2, 3, 5, 10, 35}) || outGameScriptRunning()) return;
    if (inScenes(m_curSceneID, {21, 33}) && m_pCurScene->getChildByTag(kLeagueMatchingPopupTag)) return;
    cGlobal* global = cGlobal::sharedClass();
    const int64_t uid = global->getFriendInviteUID();
    cFriendInfo* known = global->getFriendInfo(uid);
    // During a match a line of text replaces the popup. The name comes from the friend record,
    // else from the nearby invitation, and may end up empty.
    if (m_curSceneID == SCENE_INGAME) {
        std::string name = known ? known->getName() : bluetoothInviterName(uid);
        std::string text = FormatInviteNotice(cStringTable::sharedClass()->getText("s2341").c_str(), name);
        if (!text.empty()) cNoticeBox::ShowNoticeBox(text.c_str());
        return;
    }
    const bool bothKinds = known && known->getFriendType() == FRIEND_TYPE_BOTH;
    cFriendInviteFailedPopup* popup = cFriendInviteFailedPopup::node();
    if (!popup) return;
    // A missing map is explained before the kind of friend is considered. For a friend of both
    // kinds the type counts as 0, so the general text wins over the bookmark and Bluetooth ones.
    // With the map present, a type outside 0 to 2 shows no popup.
    if (inviteMapMissing())
        popup->InitNotExistMapResFailed(bothKinds ? 0 : type, global->getFriendInviteMapKind());
    else if (bothKinds || type == 0)
        popup->InitFriendInviteFailed();
    else if (type == 1)
        popup->InitBookMarkFriendInviteFailed();
    else if (type == 2)
        popup->InitBluetoothFriendInviteFailed();
    else
        return;
    popups->instantPopupCurSceneAddChild(popup, kFriendInviteTag, kFriendInviteZOrder, false);
}
