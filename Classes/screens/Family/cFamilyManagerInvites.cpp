// The join flow, invites received and sent, clovers to members, the status notice with its
// file, names and the master's warning push.
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "client/cNet.h"
#include "wire/SocialRequests.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/Chat/cChatUiPopup.h"
#include "cFamilyButtonLayer.h"
#include "cFamilyEnterScene.h"
#include "cFamilyInviteListPopup.h"
#include "cFamilyManager.h"
#include "cFamilyMessageBox.h"
#include "cFamilyNoticePopup.h"
#include "screens/Lobby/LobbyInteractionHud.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Account/cSendSocialPointInfo.h"
#include "model/Data/cDataFileManager.h"
#include "model/MathUtil.h"
#include "model/PopupOrders.h"
#include "ui/Text/StringUtil.h"
#include "model/cBadFilter.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "zqrender/ZqFileUtils.h"
#include "zqrender/ZqStringUtil.h"
#include "ui/Text/UiText.h"

namespace {
constexpr int kErrorOrder = 79;  // popup_order_error_popup
constexpr int kFamilyCloverKind = 2;
constexpr size_t kStatusFileMost = 32;  // one decimal int64 and a line end fit

using uitext::text;
int64_t serverNow() { return cGlobal::sharedClass()->getServerTime(); }
}  // namespace

// ---- join ----

void cFamilyManager::sendFamilyJoin(int kind, const stFAMILY_INFO* family) {
    // The checks run in order and the first that fails ends the call. A null family or an existing
    // membership ends it without a message, the others show a box. No request leaves from here:
    // passing every check only opens a yes/no box, and onCommandJoin sends the request.
    if (!family || isFamilyMember()) return;
    if (!checkReJoinLimitTime()) {
        cFamilyMessageBox::showOk(getFamStateReJoinTimeNotiString("v62_1171", "v65_1003").c_str(), "v62_1170",
                                  kTagGeneral);
        return;
    }
    const int64_t famId = family->FamID;
    // A repeated request to the same family stops here. A pending request to a different family
    // goes on and gets its own question further down.
    if (getFamilyStatus() == FM_STATUS_JOIN_REQUEST && getFamID() == famId) {
        cFamilyMessageBox::showOk("v62_1176", "v62_1359", kTagGeneral);
        return;
    }
    if (family->MemberCount == family->MaxMemberCount) {
        cFamilyMessageBox::showOk("v62_1178", "v62_1217", kTagGeneral);
        return;
    }
    // The target is copied into members because the box answers later, when the caller's record
    // may be gone. A later call that gets this far overwrites all three values, so the answer goes
    // to the family stored last.
    m_joinRequestType = kind;
    m_joinRequestFamilyID = famId;
    // The length is bounded by the field size, so a name that fills the whole array without a
    // terminator does not read past it.
    m_joinRequestFamilyName.assign(family->FamName, strnlen(family->FamName, sizeof family->FamName));
    // Only a request to another family can reach this point, so the question differs. Tag and
    // handler are the same as for a first request.
    if (getFamilyStatus() == FM_STATUS_JOIN_REQUEST) {
        cFamilyMessageBox::showYesNo("v62_1177", "v62_1359", kTagJoinConfirm, this, &cFamilyManager::onCommandJoin);
        return;
    }
    std::string body = text("v62_1218");
    STRINGUTIL::replace(body, "##FamilyName##", m_joinRequestFamilyName.c_str());
    cFamilyMessageBox::showYesNo(body.c_str(), "v62_1217", kTagJoinConfirm, this, &cFamilyManager::onCommandJoin);
}

// The command is the name of the pressed control. Only "<btn>ok" sends the stored target; every
// other answer, a null one included, just closes the box.
void cFamilyManager::onCommandJoin(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    const char* name = static_cast<const char*>(command);
    if (name && std::strcmp(name, "<btn>ok") == 0) cNet::sharedClass()->SendCS_FAM_JOIN(m_joinRequestFamilyID, m_joinRequestType);
    cPopUpManager::sharedClass()->instantPopupCloseByTag(kTagJoinConfirm, true);
}

// ---- invites received ----

void cFamilyManager::DeleteFamilyInviteListData(int64_t famId) {
    // erase returns the number of entries removed, so an id that was not in the map leaves an open
    // invite list alone.
    if (m_mapRecvInvite.erase(famId) == 0) return;
    if (auto* list = dynamic_cast<cFamilyInviteListPopup*>(
            cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyInviteListPopup::kTag)))
        list->refreshInviteList(0);
}

bool cFamilyManager::isActiveFamilyInvite() const {
    // The test is strict: an invite whose end equals the current server time no longer counts.
    const int64_t now = serverNow();
    for (const auto& entry : m_mapRecvInvite)
        if (entry.second.EndDateTime > now) return true;
    return false;
}

int64_t cFamilyManager::getLatestInviteExpireTime() const {
    // Zero is the answer for an empty map. RecordLastInviteExpireTime and
    // RefreshFamilyInviteBubble both rely on it being no greater than an absent record, which also
    // reads as 0.
    int64_t latest = 0;
    for (const auto& entry : m_mapRecvInvite) {
        const int64_t end = entry.second.EndDateTime;
        if (end > latest) latest = end;
    }
    return latest;
}

namespace {
// The uid is part of the key, so accounts sharing a device keep separate records. The longest
// result is 5 + 20 + 15 = 40 characters and a terminator, which fits the 48 bytes.
std::string inviteTimeKey(int64_t uid) {
    char key[48];
    std::snprintf(key, sizeof key, "user_%lld_InviteRecvTime", static_cast<long long>(uid));
    return key;
}
}  // namespace

// The time is stored as decimal text, the form getRecordInviteTime parses; the two must change
// together. Without a lobby player there is no uid for the key, and nothing is written.
void cFamilyManager::setRecordInviteTime(int64_t time) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (!store || !cGlobal::sharedClass()->GetMyPlayerInfoInLobby()) return;
    store->setStringForKey(inviteTimeKey(myUid()).c_str(), std::to_string(time));
    store->flush();
}

// A missing, empty, non-numeric or out-of-range record reads as 0, meaning no invite has been
// recorded yet, so an invite with a positive end time then counts as new.
int64_t cFamilyManager::getRecordInviteTime() const {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (!store || !cGlobal::sharedClass()->GetMyPlayerInfoInLobby()) return 0;
    const std::string text = store->getStringForKey(inviteTimeKey(myUid()).c_str(), "");
    if (text.empty()) return 0;
    // strtoll sets errno on overflow but does not reset it on success, so an old value would make
    // a good number look bad.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // An end pointer still at the start means no digits were found. Characters after a number are
    // ignored: "120x" gives 120.
    if (errno != 0 || end == text.c_str()) return 0;
    return value;
}

// The record only moves forward. With 1000 stored, a latest end of 900 changes nothing, so
// deleting the longest invite does not make the older ones look new again.
void cFamilyManager::RecordLastInviteExpireTime() {
    const int64_t latest = getLatestInviteExpireTime();
    if (latest > getRecordInviteTime()) setRecordInviteTime(latest);
}

// An invite is new while the latest end time lies beyond the recorded one. With 5000 recorded, a
// latest end of 8600 and the clock at 8000, the mark is on with 600 left. Once
// RecordLastInviteExpireTime has stored 8600 the comparison fails, and the mark stays off until an
// invite with a later end arrives.
void cFamilyManager::RefreshFamilyInviteBubble() {
    const int64_t latest = getLatestInviteExpireTime();
    bool on = !isFamilyMember() && !m_mapRecvInvite.empty() && latest > getRecordInviteTime();
    int64_t rest = 0;
    if (on) {
        rest = latest - serverNow();
        // An invite that has run out turns the mark off again, and rest goes back to 0 so that the
        // lobby is not handed a negative time.
        on = rest > 0;
        if (!on) rest = 0;
    }
    updateInviteFamilyNewIcon(on);
    // The lobby is told in both cases: with the time left when the mark is on, and with false and
    // 0 when it is off.
    if (cSceneBase* lobby = cSceneManager::sharedClass()->GetSceneBase(SCENE_LOBBY))
        lobby->UpdateFamInviteIconDisableSchedule(on, rest);
}

// Only the lobby and the family enter scene carry this mark; in another scene the call has no
// effect. Each step down to the control may yield null, which ends the update quietly.
void cFamilyManager::updateInviteFamilyNewIcon(bool on) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    cSceneBase* scene = scenes->getCurScene();
    if (!scene) return;
    if (scenes->getCurSceneID() == SCENE_LOBBY) {
        auto* lobby = dynamic_cast<cLobbyScene*>(scene);
        LobbyInteractionHud* hud = lobby ? lobby->getInteractionHud() : nullptr;
        CCZqUILayer* menu = hud ? hud->GetMenuWithTag(TAG_LOBBY_MENU_LEFT) : nullptr;
        engine::Node* holder = menu ? menu->getControl("<layer>family_invite") : nullptr;
        if (!holder) return;
        // The old mark goes first, whichever way the switch is set. Repeated calls with true would
        // otherwise pile up sprites under the same tag.
        holder->removeChildByTag(kTagInviteMark, true);
        if (!on) return;
        if (CCZqSprite* mark = CCZqSprite::spriteMultiSceneWithFile("spr/lobby_bg.zqspr", "Family_invite", false)) {
            mark->playAnimation();
            holder->addChild(mark, 0, kTagInviteMark);
        }
        return;
    }
    if (scenes->getCurSceneID() == SCENE_FAMILY_ENTER) {
        auto* enter = dynamic_cast<cFamilyEnterScene*>(scene);
        CCZqUILayer* layer = enter ? enter->getButtonLayer() : nullptr;
        if (!layer) return;
        // The button and the mark follow different rules. The button is enabled while an invite is
        // still running, even one already recorded as seen, whereas the mark follows the argument.
        if (auto* button = layer->getControlAsCCZqMenuItemSprite("<btn>family_invite"))
            button->setEnabled(isActiveFamilyInvite());
        if (CCZqSprite* mark = layer->getControlAsCCZqSprite("<_scene>new")) mark->setVisible(on);
    }
}

// ---- invites sent ----

void cFamilyManager::AddFamilySendInviteUser(int64_t uid) {
    // The pair holds the sending time and the end of the wait. Sending again to the same user
    // overwrites it and so starts the wait anew.
    const int64_t now = serverNow();
    m_mapSendInvite[uid] = std::make_pair(now, now + cGlobal::sharedClass()->GetOptionGroupValue(1, 5));
}

// Asking also cleans up: entries whose wait is over are dropped before the lookup, which is why
// the method is not const.
bool cFamilyManager::CheckFamilySendInviteUser(int64_t uid) {
    const int64_t now = serverNow();
    for (auto it = m_mapSendInvite.begin(); it != m_mapSendInvite.end();) {
        // An entry ending exactly now still blocks. At time 500 an end of 499 is removed and an
        // end of 500 stays. erase already returns the next entry, so only the other branch
        // advances.
        if (it->second.second < now)
            it = m_mapSendInvite.erase(it);
        else
            ++it;
    }
    return m_mapSendInvite.count(uid) != 0;
}

// The friend record wins when both arguments are given. With neither, uid 0 is passed on.
bool cFamilyManager::isSendableInviteFamily(cFriendInfo* friendInfo, cPlayer* player) {
    int64_t uid = 0;
    if (friendInfo)
        uid = friendInfo->getUserUID();
    else if (player)
        uid = player->GetUserInfo()->userUID;
    return isSendableInviteFamily(uid);
}

// The permission comes first, so without it the sent invites are neither searched nor pruned.
bool cFamilyManager::isSendableInviteFamily(int64_t uid) {
    return checkPermit(FM_PERMIT_INVITE) && !CheckFamilySendInviteUser(uid);
}

void cFamilyManager::AddFakeFamilyInviteUser(int64_t uid) {
    if (!IsFakeFamilyInviteUser(uid)) m_vecFakeInviteUser.push_back(uid);
}

bool cFamilyManager::IsFakeFamilyInviteUser(int64_t uid) const {
    for (int64_t known : m_vecFakeInviteUser)
        if (known == uid) return true;
    return false;
}

// This list keeps no end time, unlike the map of sent invites, so a uid blocks a further invite
// for as long as it is listed.
bool cFamilyManager::IsSendableFakeFamilyInvite(int64_t uid) {
    return checkPermit(FM_PERMIT_INVITE) && !IsFakeFamilyInviteUser(uid);
}

// The kept pointer refers to the entry inside the member map, not to a copy; removeMember resets
// it when that entry goes. An unknown uid returns false and leaves the earlier choice in place.
bool cFamilyManager::setInviteInfo(int64_t uid) {
    cFamilyMemberInfo* member = getMember(uid);
    if (!member) return false;
    m_pInviteInfo = member;
    return true;
}

// ---- clovers ----

void cFamilyManager::setSendSocialPointInfo(cSendSocialPointInfo* info) {
    // The map takes over the caller's reference: nothing is retained here, and an entry replaced
    // for the same receiver is released. A caller that creates the object, as
    // replaceSendSocialPointList does, must not release it afterwards.
    if (!info) return;
    const int64_t uid = info->GetInfo()->recvUserUID;
    auto it = m_mapSendSocialPoint.find(uid);
    if (it != m_mapSendSocialPoint.end()) {
        if (it->second) it->second->release();
        it->second = info;
        return;
    }
    m_mapSendSocialPoint.emplace(uid, info);
}

cSendSocialPointInfo* cFamilyManager::getSendSocialPointInfo(int64_t uid) const {
    for (const auto& entry : m_mapSendSocialPoint)
        if (entry.second && entry.second->GetInfo()->recvUserUID == uid) return entry.second;
    return nullptr;
}

// A clover may go out when the uid is a member, the limit time of an earlier send has been
// reached, the member does not refuse clovers and the connect id is positive. A limit equal to the
// current time no longer blocks.
bool cFamilyManager::IsEnableCloverSend(int64_t uid) {
    const cFamilyMemberInfo* member = getMember(uid);
    if (!member) return false;
    if (const cSendSocialPointInfo* sent = getSendSocialPointInfo(uid)) {
        const int64_t next = sent->GetInfo()->limitDatetime;
        if (next > serverNow()) return false;
    }
    const stFAMILY_MEMBER_INFO& record = member->getFamilyMemberInfo();
    return record.isSPointRejectFlag == 0 && record.DBConnectID > 0;
}

bool cFamilyManager::sendFamilyClover(int64_t uid) {
    if (!IsEnableCloverSend(uid)) return false;
    // getMember cannot return null here, because IsEnableCloverSend has just found the same uid.
    // That check has to stay in front of this line.
    const stFAMILY_MEMBER_INFO& record = getMember(uid)->getFamilyMemberInfo();
    SEND_SPOINT_INFO gift{};
    gift._recvDBConnectID = record.DBConnectID;
    gift._recvUserUID = record.userUID;
    gift._cloverType = kFamilyCloverKind;
    // The call records nothing about the send itself. The wait that IsEnableCloverSend tests
    // begins only once a record for this receiver is handed to setSendSocialPointInfo.
    cNet::sharedClass()->SendCS_ASK_SEND_SPOINT(&gift, 1);
    return true;
}

bool cFamilyManager::sendClover(int64_t uid) {
    if (!sendFamilyClover(uid)) return false;
    // The notice tells that the request went out; no server answer has been awaited at this point.
    cFamilyMessageBox::showNotice("v62_1379");
    return true;
}

// ---- the home's character colour ----

void cFamilyManager::assignPlayerColorForRandom() {
    const int64_t uid = myUid();
    if (uid <= 0) return;
    const stFAM_HOME_PLAYER_INFO* me = getPlayerInfoInHome(uid);
    // A negative index stands for no colour yet, so a member who has one keeps it.
    if (!me || me->ColorIndex >= 0) return;
    // The game's random source, seeded once at login (not again here); one of six colours.
    cNet::sharedClass()->SendCS_FAM_MEMBER_COLOR(GetRandomValue(0, 5));
}

// ---- the status notice and its file ----

void cFamilyManager::showFamilyNoticePopup() {
    // The file holds the change time last taken as read, and an equal time means nothing new. With
    // no file the stored value is 0: the current time is saved and no popup appears. If a login
    // then brings a different time, the popup is shown.
    const int64_t stored = loadFamilyStatusChangeTime();
    const int64_t seen = m_userFamilyInfo.FamStatusDT;
    if (stored == seen) return;
    if (m_userFamilyInfo.eKind == USER_FAMILY_KIND_LOGIN && stored != 0) {
        // The time is not saved here but in readFamilyNoticePopup with kind 1, so a notice that
        // was not confirmed can appear again.
        cFamilyNoticePopup::show(1, m_userFamilyInfo.FamStatus);
        return;
    }
    saveFamilyStatusChangeTime();
}

void cFamilyManager::showFamilyNoticePopup(int value) { cFamilyNoticePopup::show(2, value); }

void cFamilyManager::readFamilyNoticePopup(int kind) {
    // Kind 1 is remembered in the local file, kind 2 is reported to the server. They match the
    // kinds the two showFamilyNoticePopup overloads pass.
    if (kind == 1) saveFamilyStatusChangeTime();
    if (kind == 2) cNet::sharedClass()->SendCS_FAM_NOTI_READ();
}

std::string cFamilyManager::getFamilyStatusFilePath() const {
    // An empty path means there is no player to name the file after. Loading then gives 0 and
    // saving does nothing.
    if (!cGlobal::sharedClass()->GetMyPlayerInfoInLobby()) return std::string();
    // Only the masked number makes the name; the mask hides nothing.
    const uint32_t masked = static_cast<uint32_t>(static_cast<uint64_t>(myUid()) & 0xFFFFFFFFu) ^ kStatusFileMask;
    char name[24];
    std::snprintf(name, sizeof name, "FN%" PRIu32, masked);
    return ZqFileUtils::GetCDNDataPath() + name;
}

// Every failure returns 0, the value showFamilyNoticePopup takes as no earlier notice.
int64_t cFamilyManager::loadFamilyStatusChangeTime() const {
    const std::string path = getFamilyStatusFilePath();
    if (path.empty()) return 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return 0;
    // The extra zeroed byte keeps the text terminated for strtoll even when all 32 bytes are read.
    char text[kStatusFileMost + 1] = {};
    const size_t got = std::fread(text, 1, kStatusFileMost, file);
    // The error state must be read before fclose, after which the handle is no longer valid.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed || got == 0) {
        engine::log("family status file unreadable: %s", path.c_str());
        return 0;
    }
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text) {
        engine::log("family status file holds no number: %s", path.c_str());
        return 0;
    }
    return value;
}

void cFamilyManager::saveFamilyStatusChangeTime() const {
    const std::string path = getFamilyStatusFilePath();
    if (path.empty()) return;
    // Opening with "wb" empties the file, so a shorter number leaves no old digits behind it.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        engine::log("family status file not writable: %s", path.c_str());
        return;
    }
    std::fprintf(file, "%lld", static_cast<long long>(m_userFamilyInfo.FamStatusDT));
    std::fclose(file);
}

// ---- messages, names and the push ----

void cFamilyManager::showFamilyErrorPopup(const std::string& text) {
    // The box comes back unattached. With the chat popup open it is added to the current scene
    // directly, otherwise it joins the ordered popups.
    cMessageBox* box = cMessageBox::ShowMessageBoxErrorNotAddChild(text.c_str(), "s1829");
    if (!box) return;
    if (cChatUiPopup::get()) {
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, kTagErrorOverChat, true);
        return;
    }
    cPopUpManager::sharedClass()->insertOrderPopup(box, kErrorOrder, -1, false, true);
}

// The name is trimmed in place, so the caller's string can be changed even when the result is
// false. Only the plain space is cut, and only at the ends: "  My Clan " becomes "My Clan".
bool cFamilyManager::MakeValidFamilyName(std::string& name) {
    const size_t first = name.find_first_not_of(' ');
    // A name made of spaces alone, or an empty one, has no first character to keep. It is cleared
    // and left to the length check.
    if (first == std::string::npos) {
        name.clear();
    } else {
        name.erase(0, first);
        name.erase(name.find_last_not_of(' ') + 1);
    }
    if (zqUTF8CharNum(name.c_str()) < 2) {
        cFamilyMessageBox::showOk("v62_1351", "v62_1350", kTagGeneral);
        return false;
    }
    const cBadFilter* filter = cGlobal::sharedClass()->getBadFilter();
    // With no filter loaded the word check is skipped and the name is accepted.
    if (filter && filter->CheckBadChat(ZqString(name.c_str()), false) != 0) {
        cFamilyMessageBox::showOk("v62_1221", "v62_1252", kTagGeneral);
        return false;
    }
    return true;
}

bool cFamilyManager::checkFamilySting(const std::string& text) {
    // One unit more than the conversion limit is reserved and zeroed, so the loop meets an end
    // mark even after 1024 units.
    uint16_t units[1025] = {};
    const int count = ZqStringConvert::Utf8ToUtf16(units, 1024, text.c_str());
    for (int i = 0; i < count && i < 1024 && units[i] != 0; ++i) {
        const uint16_t c = units[i];
        // Only unaccented Latin letters, digits and the space pass; one other unit, an accented
        // letter for instance, fails the whole text. An empty text passes, so length has to be
        // checked elsewhere.
        const bool ok = c == ' ' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!ok) return false;
    }
    return true;
}

void cFamilyManager::sendClientPushMasterVenWarningTime() {
    if (!isMaster()) return;
    const int64_t delay = cDataFileManager::sharedClass()->getClientOption(95);
    cUtil::SendClientPush(CLIENTPUSH_FAMILY_MASTER_VEN_WARNING, delay, nullptr, nullptr, false);
}
