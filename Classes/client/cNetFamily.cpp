// Requests of the family (guild) screens: search, founding, joining and leaving, running the
// family, the family home and its furniture, family chat, ranking, missions and the family
// members' watchable games.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "model/Family/cFamilyMemberInfo.h"
#include "cNet.h"
#include "cNetRequest.h"
#include "model/Readers/FamilyRecords.h"
#include "model/Readers/ListRequests.h"
#include "wire/NetProtocol.h"
#include "shell/cPopupHost.h"
#include "model/Account/cAccountHost.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"

namespace {
constexpr long kFamilyChatTimeGap = 2;
constexpr uint8_t kFamilyObserveKind = 12;

const USERINFO* ownRecord() {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    return me ? me->GetUserInfo() : nullptr;
}
}  // namespace

// --- finding, founding and leaving ---

void cNet::SendCS_FAM_SEARCH(stCS_FAM_SEARCH& search) {
    cNetRequest(netid::CS_FAM_SEARCH).raw(&search, sizeof search).toGame(this);
}

void cNet::SendCS_FAM_CHECK_NAME(const std::string& name) {
    cNetRequest(netid::CS_FAM_CHECK_NAME).textCut(name.c_str(), 33).toGame(this);
}

void cNet::SendCS_FAM_CREATE(const std::string& name, const std::string& intro, stEMBLEM_INFO emblem,
                             int playTime, int area, int joinType) {
    stFAMILY_INFO info;
    std::memset(&info, 0, sizeof info);
    nettext::WriteFieldCut(info.FamName, sizeof info.FamName, name.c_str());
    info.EmblemInfo = emblem;
    info.PlayTime = playTime;
    info.cPlayAreaCD = static_cast<uint8_t>(area & 0xFF);
    info.cJoinType = static_cast<uint8_t>(joinType & 0xFF);
    nettext::WriteFieldCut(info.Introduce, sizeof info.Introduce, intro.c_str());
    cNetRequest(netid::CS_FAM_CREATE).raw(&info, sizeof info).toGame(this);
}

void cNet::SendCS_FAM_INFO(long long family, int kind) {
    cNetRequest(netid::CS_FAM_INFO).i32(kind).i64(family).toGame(this);
}

void cNet::SendCS_FAM_MEMBER_INFO(long long family) {
    cNetRequest(netid::CS_FAM_MEMBER_INFO).i64(family).toGame(this);
}

void cNet::SendCS_FAM_JOIN(long long family, eFAMILY_JOIN_REQUEST_TYPE_ARG type) {
    cNetRequest(netid::CS_FAM_JOIN).i64(family).i32(type).toGame(this);
}

void cNet::SendCS_FAM_LEAVE() {
    cNetRequest(netid::CS_FAM_LEAVE).toGame(this);
}

void cNet::SendCS_FAM_JOIN_ANS_LIST(long long family, std::vector<stCS_FAM_JOIN_ANS>& answers) {
    if (answers.empty()) return;
    CCS_FAM_JOIN_ANS_LIST msg;
    if (!msg.Set(family)) return;
    for (const stCS_FAM_JOIN_ANS& answer : answers) msg.Add(&answer);
    if (msg.GetBuffer() && msg.GetTotalSize() > 0) sendToGamePacket(msg.GetBuffer(), msg.GetTotalSize());
}

void cNet::SendCS_FAM_KICK(long long user) {
    cNetRequest(netid::CS_FAM_KICK).i64(user).toGame(this);
}

void cNet::SendCS_FAM_DESTROY() {
    cNetRequest(netid::CS_FAM_DESTROY).toGame(this);
}

// --- running the family ---

namespace {
// A text field of a record re-cut to its width on a UTF-8 boundary, its end NUL kept.
void recut(char* field, size_t width) {
    const std::string text(field, strnlen(field, width));
    nettext::WriteFieldCut(field, width, text.c_str());
}
}  // namespace

void cNet::SendCS_FAM_INFO_CHANGE(const stFAMILY_INFO* info) {
    if (!info) return;
    stFAMILY_INFO sent = *info;
    recut(sent.FamName, sizeof sent.FamName);
    recut(sent.szMasterNickName, sizeof sent.szMasterNickName);
    recut(sent.Introduce, sizeof sent.Introduce);
    recut(sent.FamNotice, sizeof sent.FamNotice);
    cNetRequest(netid::CS_FAM_INFO_CHANGE).raw(&sent, sizeof sent).toGame(this);
}

void cNet::SendCS_FAM_NAME(const std::string& name) {
    cNetRequest(netid::CS_FAM_NAME).textCut(name.c_str(), 33).toGame(this);
}

void cNet::SendCS_FAM_EMBLEM(stEMBLEM_INFO emblem) {
    cNetRequest(netid::CS_FAM_EMBLEM).raw(&emblem, sizeof emblem).toGame(this);
}

void cNet::SendCS_FAM_PERMIT(const int* permits) {
    if (!permits) return;
    cNetRequest(netid::CS_FAM_PERMIT)
        .i32(permits[0])
        .i32(permits[1])
        .i32(permits[2])
        .i32(permits[3])
        .toGame(this);
}

void cNet::SendCS_FAM_MEMBER_GRADE(long long a, long long b, int grade) {
    cNetRequest(netid::CS_FAM_MEMBER_GRADE).i64(a).i64(b).i32(grade).toGame(this);
}

void cNet::SendCS_FAM_MEMBER_COLOR(int colour) {
    cNetRequest(netid::CS_FAM_MEMBER_COLOR).i32(colour).toGame(this);
}

void cNet::SendCS_FAM_RP_RECOVER() {
    cNetRequest(netid::CS_FAM_RP_RECOVER).toGame(this);
}

void cNet::SendCS_FAM_NOTI_READ() {
    cNetRequest(netid::CS_FAM_NOTI_READ).toGame(this);
}

void cNet::SendCS_FAMILY_INVITE_OFFER(int a, long long user, const char* name) {
    const USERINFO* me = ownRecord();
    if (!me) return;
    cNetRequest(netid::CS_FAMILY_INVITE_OFFER)
        .i64(me->userUID)
        .i32(a)
        .i64(user)
        .textCut(name, 65)
        .toGame(this);
    cAccountHost::get().AddFamilySendInviteUser(user);
}

void cNet::SendCS_FAMILY_INVITE_OFFER_LIST() {
    const USERINFO* me = ownRecord();
    if (!me) return;
    cNetRequest(netid::CS_FAMILY_INVITE_OFFER_LIST).i64(me->userUID).toGame(this);
}

void cNet::SendCS_FAMILY_INVITE_REFUSAL(long long family) {
    cNetRequest(netid::CS_FAMILY_INVITE_REFUSAL).i64(family).toGame(this);
}

// --- family home, chat, ranking and missions ---

void cNet::SendCS_FAM_HOME_ENTER(long long family, int a, int b) {
    cNetRequest(netid::CS_FAM_HOME_ENTER)
        .i64(family)
        .u8(1)
        .i16(static_cast<int16_t>(a))
        .i16(static_cast<int16_t>(b))
        .toGame(this);
}

void cNet::SendCS_FAM_HOME_MOVE(int a, int b) {
    // The room points travel as int16: kept within its range rather than wrapped.
    auto kept = [](int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); };
    cNetRequest(netid::CS_FAM_HOME_MOVE)
        .i16(kept(a))
        .i16(kept(b))
        .toGame(this);
}

void cNet::SendCS_FAM_HOME_EXIT() {
    cNetRequest(netid::CS_FAM_HOME_EXIT).toGame(this);
}

void cNet::SendCS_FAM_CHAT(stCS_FAM_CHAT& chat) {
    cNetRequest(netid::CS_FAM_CHAT).raw(&chat, sizeof chat).toGame(this);
}

void cNet::SendCS_FAM_CHAT_LASTTIME(int type, long long time) {
    cGlobal* global = cGlobal::sharedClass();
    if (!checkSendTimeCompare(static_cast<long>(global->getReqFamilyChatTime()), kFamilyChatTimeGap)) return;
    cNetRequest(netid::CS_FAM_CHAT_LASTTIME).i32(type).i64(time).toGame(this);
    global->setReqFamilyChatTime(global->getServerTime());
    global->setReqFamilyChatType(type);
}

void cNet::SendCS_FAMILY_SPOINT_SEND_LIST() {
    cNetRequest(netid::CS_FAMILY_SPOINT_SEND_LIST).toGame(this);
}

void cNet::SendCS_FAMILY_RANK(long long family) {
    cPopupHost::get().BuildIndicator(true);
    cNetRequest(netid::CS_FAMILY_RANK).i64(family).toGame(this);
}

void cNet::SendCS_FAMILY_RANK_RANGE(int first, int last) {
    cPopupHost::get().BuildIndicator(true);
    cNetRequest(netid::CS_FAMILY_RANK_RANGE).zeros(8).i32(first).i32(last).toGame(this);
}

void cNet::SendCS_FAMILY_CHANGE_FURNITURE(long long furniture, int value) {
    cNetRequest(netid::CS_FAMILY_CHANGE_FURNITURE).i64(furniture).i32(value).toGame(this);
}

void cNet::SendCS_FAMILY_FURNITURE_GET_BUFF() {
    const USERINFO* me = ownRecord();
    int item = cGlobal::sharedClass()->getSelectItemInfoUID();
    if (!me || item <= 0) return;
    cNetRequest(netid::CS_FAMILY_FURNITURE_GET_BUFF).i64(me->userUID).i32(item).toGame(this);
}

void cNet::SendCS_FAMILY_FUNITURE_BUFFCOUNT() {
    const USERINFO* me = ownRecord();
    if (!me) return;
    cNetRequest(netid::CS_FAMILY_FUNITURE_BUFFCOUNT).i64(me->userUID).toGame(this);
}

void cNet::SendCS_FAMILY_MISSION_REWARD(int64_t famId, int missionCD, int day, int step) {
    cNetRequest(netid::CS_FAMILY_MISSION_REWARD)
        .i64(famId)
        .i32(missionCD)
        .u8(static_cast<uint8_t>(day))
        .u8(static_cast<uint8_t>(step))
        .toGame(this);
}

void cNet::SendCS_FAMILY_MISSION_ACCRUE_RING() {
    cNetRequest(netid::CS_FAMILY_MISSION_ACCRUE_RING).toGame(this);
}

void cNet::SendCS_FAMILY_OBSERVE_LIST() {
    cGlobal* global = cGlobal::sharedClass();
    if (global->GetOptionGroupValue(2, 2) == 0) return;
    global->clearObserveGameInfo();
    global->setSendFamilyObserveListTime(global->getServerTime());
    global->setSendFamilyObserveListCount(0);
    m_pendingObserveList.clear();
    const USERINFO* me = ownRecord();
    if (!me) return;
    const auto* members = cAccountHost::get().getFamilyMemberList();
    if (!members) return;
    for (const auto& e : *members) {
        const int64_t uid = e.second.getFamilyMemberInfo().userUID;
        if (uid == me->userUID) continue;
        char text[24];
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(uid));
        m_pendingObserveList.emplace_back(text);
    }
    if (m_pendingObserveList.empty()) return;
    int batches = static_cast<int>((m_pendingObserveList.size() + kListBatch - 1) / kListBatch);
    global->setSendFamilyObserveListCount(batches);
    SendCS_FAMILY_OBSERVE_LIST(nullptr);
}

void cNet::SendCS_FAMILY_OBSERVE_LIST(engine::Node*) {
    sendObserveBatch(kFamilyObserveKind,
                     static_cast<void (cNet::*)(engine::Node*)>(&cNet::SendCS_FAMILY_OBSERVE_LIST));
}
