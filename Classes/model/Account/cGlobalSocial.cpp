// The client state's social points (clovers), the social-point events, cheer points, the
// maximum-enchant reward, the chat lists and the sent-message notice.
#include <algorithm>
#include <cstring>

#include "cGlobal.h"
#include "cInventory.h"
#include "cMailBoxInfo.h"
#include "cPlayer.h"
#include "cSendSocialPointInfo.h"
#include "cReceiveSocialPointInfo.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "model/cUtilRank.h"

namespace {
constexpr int kCloverBonusEvent = 126;
constexpr int kSPointEvent = 9;
constexpr int kSPointItemEvent = 11;
constexpr int kSpointExpBuyItem = 6;  // eSpointExpType_BuyItem
constexpr int kLastSpointExpKind = 16;
// Lines of these two types are stored in the chat list, but their sender is not added to the
// report targets.
constexpr int kChatUiNoReport1 = 8;
constexpr int kChatUiNoReport2 = 9;
}  // namespace

// The lists of sent social points and the state of the social-point events are not touched here;
// they have their own removal and stop paths.
void cGlobal::clearSocialState() {
    cUtil::rankingMan.Clear();
    cUtil::lastWeekRankingMan.Clear();
    cUtil::popularPointRankingMan.Clear();
    clearEnterObserveRoomInfo();
    m_observeGames.clear();
    m_observers.clear();
    m_sentCheerPoints.clear();
    clearMaxEnchantReward();
    ClearChatList();
    m_noticeLists[0].clear();
    m_noticeLists[1].clear();
    m_timeLineEvents.clear();
    m_commonAttend.clear();
}

// --- social points ---

cSendSocialPointInfo* cGlobal::GetSendSocialPointInfoByReceiveSNSUid(int64_t uid) const {
    for (const auto& e : m_sendSPList)
        if (e.second && e.second->GetInfo()->recvUserUID == uid) return e.second;
    return nullptr;
}

void cGlobal::RemoveSendSocialPointInfo(int64_t id) {
    countedmap::releaseEntry(m_sendSPList, id);
}

// For the buy-item kind a single item with a positive reward is enough. If none has one, the check
// falls through to the table like any other kind.
bool cGlobal::CheckSPointExpEnable(int kind) const {
    if (kind > kLastSpointExpKind) return false;
    if (kind == kSpointExpBuyItem) {
        if (RondelItemManager* items = getRondelItemManager())
            for (const auto& e : items->GetItemInfoMap())
                if (e.second.rewardSPointEXP > 0) return true;
    }
    // This second bound protects the array index, since the table length is independent of
    // kLastSpointExpKind.
    if (kind < 0 || kind >= SEND_SPOINT_EXP_COUNT) return false;
    return SEND_SPOINT_EXP[kind] > 0;
}

// The result combines two questions, whether event rewards are left and whether the player is
// under the point limit: 3 for both, 2 for rewards only, 1 for limit only, 4 for neither. 0 means
// no bonus event applies. With 3 of 3 rewards taken and room for points, the result is 1.
int cGlobal::GetEventBonusType(const _ReceiveSPointTable* entry, int64_t amount) const {
    cPlayer* me = GetMyPlayerInfoInLobby();
    if (!entry || !me) return 0;
    cInventory* inventory = m_pInventory.get();
    cEventInfo* event = inventory ? inventory->GetEventInfoByKind(kCloverBonusEvent) : nullptr;
    if (!event) return 0;
    const _EVENT_INFO_CL* info = event->GetEventInfo();
    int64_t now = getServerTime();
    int32_t currency = info->CURRENCY_TYPE;
    // Both ends of the period are included here, and any nonzero state counts as running.
    bool running = info->START_DATETIME <= now && now <= info->END_DATETIME && info->STATE != 0 &&
                   amount > 0 && currency >= 1 && currency <= 17;
    if (!running) return 0;
    // The inventory needs no null check at this point, because an event could only have been found
    // through it.
    cEventUserInfo* progress = inventory->GetEventUserInfoByKind(kCloverBonusEvent);
    // A player without a progress record has taken nothing yet, so rewards count as left.
    bool rewardsLeft = true;
    if (progress) {
        const _EVENT_USER_INFO_CL* p = progress->GetEventUserInfo();
        rewardsLeft = p->CURRENT_REWARD_COUNT < p->MAX_REWARD_COUNT;
    }
    bool underLimit = me->GetUserInfo()->sPoint < LIMIT_RECV_SPOINT_COUNT;
    if (rewardsLeft && underLimit) return 3;
    if (rewardsLeft) return 2;
    if (underLimit) return 1;
    return 4;
}

// Starting an event remembers its sequence number, which CheckSPointEvent later uses to find it
// again. Ending it restores the original option or item data and resets the number to 0, meaning
// no event applied. Any state other than 1 takes the ending path, and other event kinds are
// ignored.
void cGlobal::UpdateSPointEvent(const _EVENT_INFO_CL* event) {
    if (!event) return;
    int32_t kind = event->KIND;
    bool on = event->STATE == 1;
    int64_t seq = event->EVENT_SEQ;
    if (kind == kSPointEvent) {
        if (on) {
            setIsSPointApply(true);
            setApplySPointEventSeq(seq);
            setIsSPointChange(false);
        } else {
            if (GlobalDataManager* data = getGlobalDataManager()) data->RestoreOptionData();
            setIsSPointApply(false);
            setApplySPointEventSeq(0);
        }
    } else if (kind == kSPointItemEvent) {
        if (on) {
            setIsSPointItemApply(true);
            setApplySPointItemEventSeq(seq);
            setIsSPointItemChange(false);
        } else {
            if (RondelItemManager* items = getRondelItemManager()) items->RestoreItemModifyInfo();
            setIsSPointItemApply(false);
            setApplySPointItemEventSeq(0);
        }
    }
}

bool cGlobal::StopEvent(int64_t eventSeq) {
    cEventInfo* event = m_pInventory ? m_pInventory->GetEventInfo(eventSeq) : nullptr;
    if (!event) return false;
    // The state must be zeroed first, because UpdateSPointEvent reads it from this same record and
    // would apply the event again if it were still 1. For kinds it ignores, only the state
    // changes.
    event->GetEventInfo()->STATE = 0;
    UpdateSPointEvent(event->GetEventInfo());
    return true;
}

// This check has side effects. When the remembered event is no longer running, it restores the
// modified data and forgets the sequence number, so the next call stops at the zero test instead
// of restoring again.
bool cGlobal::CheckSPointEvent(int kind) {
    if (kind != kSPointEvent && kind != kSPointItemEvent) return false;
    int64_t seq = kind == kSPointEvent ? m_ApplySPointEventSeq : m_ApplySPointItemEventSeq;
    if (seq == 0) return false;
    cEventInfo* event = m_pInventory ? m_pInventory->GetEventInfo(seq) : nullptr;
    if (!event) return false;
    const _EVENT_INFO_CL* info = event->GetEventInfo();
    int64_t now = getServerTime();
    // Both comparisons are strict, so the start and end instants themselves fall outside the
    // period, unlike in GetEventBonusType.
    if (info->START_DATETIME < now && now < info->END_DATETIME && info->STATE == 1) return true;
    if (kind == kSPointEvent) {
        if (GlobalDataManager* data = getGlobalDataManager()) data->RestoreOptionData();
        setIsSPointApply(false);
        setApplySPointEventSeq(0);
    } else {
        if (RondelItemManager* items = getRondelItemManager()) items->RestoreItemModifyInfo();
        setIsSPointItemApply(false);
        setApplySPointItemEventSeq(0);
    }
    return false;
}

// --- cheer points ---

bool cGlobal::isFreeSendCheerPoint(int64_t uid) const {
    int64_t now = getServerTime();
    for (const SEND_CHEERUP_POINT_LIST& sent : m_sentCheerPoints)
        if (sent.FriendUID == uid && sent.LimitNextSendTime > now) return false;
    return true;
}

// --- maximum-enchant reward ---

void cGlobal::setMaxEnchantReward(const OWNED_SKILL_INFO* item, const _MailBoxInfo* mail) {
    int64_t itemUid = item ? item->ownedSkillUID : 0;
    int64_t mailUid = mail ? mail->uID : 0;
    if (itemUid <= 0 && mailUid <= 0) {
        clearMaxEnchantReward();
        return;
    }
    m_maxEnchantRewardSet = true;
    // Both buffers must already be allocated here. The half that was not passed is zeroed, so
    // nothing from an earlier reward remains beside the new one.
    if (item)
        std::memcpy(m_maxEnchantItem.get(), item, sizeof(OWNED_SKILL_INFO));
    else
        std::memset(m_maxEnchantItem.get(), 0, sizeof(OWNED_SKILL_INFO));
    if (mail)
        std::memcpy(m_maxEnchantMail.get(), mail, sizeof(_MailBoxInfo));
    else
        std::memset(m_maxEnchantMail.get(), 0, sizeof(_MailBoxInfo));
}

void cGlobal::clearMaxEnchantReward() {
    m_maxEnchantRewardSet = false;
    if (m_maxEnchantItem) std::memset(m_maxEnchantItem.get(), 0, sizeof(OWNED_SKILL_INFO));
    if (m_maxEnchantMail) std::memset(m_maxEnchantMail.get(), 0, sizeof(_MailBoxInfo));
}

// The buffer is returned even when no reward is set, in which case its contents have been zeroed.
// A non-null pointer therefore does not prove that there is a reward; m_maxEnchantRewardSet does.
const OWNED_SKILL_INFO* cGlobal::getMaxEnchantRewardItem() const {
    return m_maxEnchantItem.get();
}
const _MailBoxInfo* cGlobal::getMaxEnchantRewardMail() const {
    return m_maxEnchantMail.get();
}

// --- chat ---

std::vector<_ChatInfo>* cGlobal::getChatList(eCHAT_MSG_TYPE list) {
    if (list == eCHAT_MSG_TYPE_FIRST) return &m_chatLists[0];
    if (list == eCHAT_MSG_TYPE_SECOND) return &m_chatLists[1];
    return nullptr;
}

std::vector<_ReportTargeInfo>* cGlobal::getReportTargetList(eCHAT_MSG_TYPE list) {
    if (list == eCHAT_MSG_TYPE_FIRST) return &m_reportTargets[0];
    if (list == eCHAT_MSG_TYPE_SECOND) return &m_reportTargets[1];
    return nullptr;
}

// A list type other than the two known ones drops the message, since both getters return null for
// it.
void cGlobal::addChat(int chatUiType, bool isMyChat, const std::string& name, const std::string& chat,
                      const std::string& snsUID, int cardInfoUID, int64_t chatTime, eCHAT_MSG_TYPE list) {
    std::vector<_ChatInfo>* lines = getChatList(list);
    std::vector<_ReportTargeInfo>* targets = getReportTargetList(list);
    if (!lines || !targets) return;
    _ChatInfo line;
    line.nChatTime = chatTime;
    line.nCardInfoUID = cardInfoUID;
    line.eChatUiType = chatUiType;
    line.isMyChat = isMyChat;
    line.name = name;
    line.chat = chat;
    line.snsUID = snsUID;
    line.isShow = false;
    // New lines go to the front, so index 0 is the latest message. This shifts the whole vector
    // and invalidates pointers or iterators a caller took through getChatList.
    lines->insert(lines->begin(), line);
    if (isMyChat || chatUiType == kChatUiNoReport1 || chatUiType == kChatUiNoReport2) return;
    // A sender is listed once per chat list, matched by snsUID alone. If the same id later writes
    // under another name, the first name stays in the report list.
    bool known = std::any_of(targets->begin(), targets->end(),
                             [&snsUID](const _ReportTargeInfo& t) { return t.snsUID == snsUID; });
    if (!known) targets->push_back(_ReportTargeInfo{name, snsUID});
}

// Lines and report targets are cleared together, so no sender stays reportable for messages that
// are gone. The bound 2 must match the lists served by getChatList and getReportTargetList.
void cGlobal::ClearChatList() {
    for (int i = 0; i < 2; ++i) {
        m_chatLists[i].clear();
        m_reportTargets[i].clear();
    }
    m_chatMarker = -1;
    m_chatTime = 0;
    m_lastChatReportTime = 0;
}

// --- sent-message notice ---

