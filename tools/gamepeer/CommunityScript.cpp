/*
 * Plays the server for the mailbox, the treasure login and the daily missions, building raw record
 * bodies from the options. The handlers record each request and then answer it, while the
 * "missions" action sends its packets unasked. Two flags decide what the mailbox still holds: one
 * for the currency mails as a batch, one for the boxed item's mail. The mail lists are rebuilt
 * from the options and these flags on each call, so a page shows the state at the moment of the
 * request.
 */
#include "CommunityScript.h"

#include "BodyBytes.h"

#include <cstring>

#include "model/Account/OwnedItemRecords.h"
#include "model/Account/TreasureLoginRecords.h"
#include "model/Mission/MissionRewardRecords.h"
#include "model/Account/cMailBoxInfo.h"
#include "wire/NetProtocol.h"

namespace gamepeer {

namespace {
// Sends each mail as its raw memory, so the wire layout is the struct's own layout, padding
// included.
void appendMails(std::vector<char>& body, const std::vector<_MailBoxInfo>& mails) {
    for (const _MailBoxInfo& mail : mails) {
        const char* bytes = reinterpret_cast<const char*>(&mail);
        body.insert(body.end(), bytes, bytes + sizeof mail);
    }
}

// Cuts text longer than N - 1 characters. strncpy fills the rest of the field with zeros but
// writes no NUL when the text is cut, so the last byte is set by hand.
template <size_t N>
void copyText(char (&field)[N], const std::string& text) {
    std::strncpy(field, text.c_str(), N - 1);
    field[N - 1] = '\0';
}

constexpr int32_t kCurrencyMail = 0;  // a mail that carries currency only
constexpr int32_t kBoxMail = 1;       // a mail whose item comes in the box of its box kind
}  // namespace

// The two kinds of mail come and go independently: with a box item set, taking all currency leaves
// a list of one, and receiving the box mail first leaves just the currency mails.
std::vector<_MailBoxInfo> CommunityScript::Mails() const {
    std::vector<_MailBoxInfo> mails = CurrencyMails();
    if (m_options.boxItem <= 0 || m_boxMailTaken) return mails;
    _MailBoxInfo mail;
    // The whole struct goes out as bytes, so it is cleared first; otherwise unset fields and
    // padding would carry stack garbage.
    std::memset(&mail, 0, sizeof mail);
    // One below the first currency mail, 5000 with the default 5001, so it can't collide with the
    // ids counted upwards from there.
    mail.uID = BoxMailUID();
    mail.recvUserUID = m_options.myUserUID;
    copyText(mail.nickName, m_options.friendName);
    copyText(mail.message, m_options.boxMessage);
    mail.sendDate = m_options.sentAt;
    mail.limitDate = -1;
    mail.itemInfoUID = m_options.boxItem;
    mail.mailBoxKind = kBoxMail;
    mail.boxType = m_options.boxType;
    mail.skillStoreIndex = -1;
    mails.push_back(mail);
    return mails;
}

std::vector<_MailBoxInfo> CommunityScript::CurrencyMails() const {
    std::vector<_MailBoxInfo> mails;
    if (m_mailsTaken) return mails;
    // Ids follow the order of the options: the three default currencies get 5001, 5002 and 5003.
    // They stay the same on every call, because the count restarts here.
    int64_t uid = m_options.firstMailUID;
    for (const auto& currency : m_options.currencyMails) {
        _MailBoxInfo mail;
        std::memset(&mail, 0, sizeof mail);
        mail.uID = uid++;
        mail.recvUserUID = m_options.myUserUID;
        copyText(mail.nickName, m_options.friendName);
        copyText(mail.message, m_options.mailMessage);
        mail.sendDate = m_options.sentAt;
        mail.limitDate = -1;
        mail.itemInfoUID = -1;
        mail.currencyType = currency.first;
        mail.currencyValue = currency.second;
        mail.mailBoxKind = kCurrencyMail;
        mail.skillStoreIndex = -1;
        mails.push_back(mail);
    }
    return mails;
}

// The total is passed apart from the mails, so a page can be empty while the box is not. The
// closing count comes from the options and the taken flag, not from the mails given: by default an
// empty page still ends with 3 until the currency is taken.
std::vector<char> CommunityScript::MailPageBody(const std::vector<_MailBoxInfo>& mails, int32_t total) const {
    std::vector<char> body;
    appendBytes<int32_t>(body, total);
    appendBytes<int32_t>(body, static_cast<int32_t>(mails.size() * sizeof(_MailBoxInfo)));
    appendBytes<int32_t>(body, static_cast<int32_t>(mails.size()));
    appendMails(body, mails);
    appendBytes<int32_t>(body, m_mailsTaken ? 0 : static_cast<int32_t>(m_options.currencyMails.size()));
    return body;
}

std::vector<char> CommunityScript::TakeAllBody(const std::vector<_MailBoxInfo>& mails) {
    std::vector<char> body;
    appendBytes<int64_t>(body, 0);
    appendBytes<int32_t>(body, 0);
    // The count is 16-bit here, unlike the 32-bit count of a mail page, and no byte length goes
    // with it.
    appendBytes<uint16_t>(body, static_cast<uint16_t>(mails.size()));
    appendMails(body, mails);
    return body;
}

std::vector<char> CommunityScript::TreasureLoginBody() {
    TREASURE_LOGIN_INFO info;
    std::memset(&info, 0, sizeof info);
    info.treasureAttUser.pveClearDifficulty = 1;
    // The four bytes after the record stay zero and form the empty list's count.
    std::vector<char> body(sizeof info + sizeof(uint32_t), 0);
    std::memcpy(body.data(), &info, sizeof info);
    return body;
}

void CommunityScript::Install(GamePeer& peer) {
    peer.On(netid::CS_TREASURE_LOGIN_INFO, [this](GamePeer& p, const PeerMessage& m) {
        m_requests.push_back(m);
        std::vector<char> body = TreasureLoginBody();
        p.Send(netid::SC_TREASURE_LOGIN_INFO, body.data(), static_cast<int>(body.size()));
    });
    // The dated mails come first, every mail in one page; the undated page after it is empty.
    peer.On(netid::CS_MAIL_BOX_LIMIT_DATE_LIST, [this](GamePeer& p, const PeerMessage& m) {
        m_requests.push_back(m);
        const std::vector<_MailBoxInfo> mails = Mails();
        std::vector<char> body = MailPageBody(mails, static_cast<int32_t>(mails.size()));
        p.Send(netid::CSC_MAIL_BOX_TODAY_LIST, body.data(), static_cast<int>(body.size()));
    });
    peer.On(netid::CS_MAIL_BOX_LIST, [this](GamePeer& p, const PeerMessage& m) {
        m_requests.push_back(m);
        // Carries no mails but still gives the full total, since the dated page has already listed
        // them all.
        std::vector<char> body = MailPageBody({}, static_cast<int32_t>(Mails().size()));
        p.Send(netid::CSC_MAIL_BOX_LIST, body.data(), static_cast<int>(body.size()));
    });
    // A mission's reward: its progress with the reward taken, then the reward.
    peer.On(netid::CS_EVENT_REWARD_SELF, [this](GamePeer& p, const PeerMessage& m) {
        m_requests.push_back(m);
        int64_t sequence = 0;
        // A body shorter than eight bytes leaves the sequence at 0, which matches neither default
        // mission, so the request is recorded and gets no answer.
        if (m.body.size() >= sizeof sequence) std::memcpy(&sequence, m.body.data(), sizeof sequence);
        for (const CommunityScriptOptions::Mission& mission : m_options.missions) {
            if (mission.sequence != sequence) continue;
            m_missionRewardTaken = true;
            // Sends a list of one: just the rewarded mission's record, with its reward count at 1
            // of 1.
            std::vector<char> progress = MissionProgressBody({MissionProgress(mission, true)});
            p.Send(netid::CSC_EVENT_UPDATE_LIST, progress.data(), static_cast<int>(progress.size()));
            std::vector<char> reward = MissionRewardBody(mission);
            p.Send(netid::SC_MISSION_REWARD, reward.data(), static_cast<int>(reward.size()));
        }
    });
    // The boxed item's mail received: the mail taken.
    peer.On(netid::CS_RECEIVED_MAILBOX, [this](GamePeer& p, const PeerMessage& m) {
        m_requests.push_back(m);
        int64_t uid = 0;
        if (m.body.size() >= sizeof uid) std::memcpy(&uid, m.body.data(), sizeof uid);
        // A request for another id, for a mail already received or with no box item set is
        // recorded but not answered. The flag is set before the send, so a later mail list no
        // longer holds the mail.
        if (m_options.boxItem <= 0 || m_boxMailTaken || uid != BoxMailUID()) return;
        m_boxMailTaken = true;
        p.Send(netid::SC_MAIL_TAKEN, &uid, sizeof uid);
    });
    peer.On(netid::CS_RECV_ALL_CURRENCY_IN_MAIL, [this](GamePeer& p, const PeerMessage& m) {
        m_requests.push_back(m);
        // The body must be built before the flag is set: CurrencyMails returns an empty list once
        // m_mailsTaken is true, and the answer would then carry no mails.
        std::vector<char> body = TakeAllBody(CurrencyMails());
        m_mailsTaken = true;
        p.Send(netid::CSC_RECV_ALL_CURRENCY_IN_MAIL, body.data(), static_cast<int>(body.size()));
    });
}

void CommunityScript::AddActions(GamePeer& peer, Actions& actions) {
    // Sends the attendance kind, then the missions, then the progress records, which refer to the
    // missions by sequence. The lambda holds this script and the peer by reference, so both must
    // still exist when the step runs.
    actions["missions"] = [this, &peer] {
        std::vector<char> kind;
        appendBytes<int32_t>(kind, m_options.attendKind);
        peer.Send(netid::SC_USER_ATTEND_KIND, kind.data(), static_cast<int>(kind.size()));
        std::vector<char> list = MissionListBody();
        peer.Send(netid::CSC_EVENT_LIST, list.data(), static_cast<int>(list.size()));
        std::vector<_EVENT_USER_INFO_CL> records;
        for (const CommunityScriptOptions::Mission& mission : m_options.missions)
            records.push_back(MissionProgress(mission, false));
        std::vector<char> progress = MissionProgressBody(records);
        peer.Send(netid::CSC_EVENT_UPDATE_LIST, progress.data(), static_cast<int>(progress.size()));
    };
}

_EVENT_INFO_CL CommunityScript::MissionEvent(const CommunityScriptOptions::Mission& mission) const {
    _EVENT_INFO_CL e{};
    e.EVENT_SEQ = mission.sequence;
    e.STATE = 1;
    e.CONDITION[0] = 1;
    // The target appears here and again in the progress record; both are filled from the same
    // mission, so they agree.
    e.CONDITION_OPTION[0] = mission.target;
    e.CURRENCY_TYPE = mission.currency;
    e.CURRENCY_VALUE = mission.amount;
    e.START_DATETIME = m_options.sentAt - 86400;
    // The window opens a day before sentAt. With sentAt 100000 and no end given it runs from 13600
    // to 132400.
    e.END_DATETIME = m_options.missionsEndAt > 0 ? m_options.missionsEndAt : m_options.sentAt + 9 * 3600;
    e.Mission = mission.code;
    // The same value the "missions" action sends as the player's attendance kind.
    e.ISQUIESCENCE = m_options.attendKind;
    return e;
}

_EVENT_USER_INFO_CL CommunityScript::MissionProgress(const CommunityScriptOptions::Mission& mission,
                                                     bool rewardTaken) const {
    _EVENT_USER_INFO_CL u{};
    u.uID = m_options.myUserUID;
    u.EVENT_SEQ = mission.sequence;
    u.CONDITION[0] = 1;
    // The default missions show both cases: 3 of 3 is complete, 4 of 10 is still under way.
    u.ACCOMPLISH[0] = mission.done;
    u.CONDITION_OPTION[0] = mission.target;
    u.CURRENT_REWARD_COUNT = rewardTaken ? 1 : 0;
    u.MAX_REWARD_COUNT = 1;
    u.Mission = mission.code;
    return u;
}

std::vector<char> CommunityScript::MissionListBody() const {
    std::vector<char> body;
    // The 16-bit count must match the records that follow; both come from the same vector here.
    appendBytes<uint16_t>(body, static_cast<uint16_t>(m_options.missions.size()));
    for (const CommunityScriptOptions::Mission& mission : m_options.missions) appendBytes(body, MissionEvent(mission));
    return body;
}

std::vector<char> CommunityScript::MissionProgressBody(const std::vector<_EVENT_USER_INFO_CL>& records) const {
    std::vector<char> body;
    appendBytes<uint16_t>(body, static_cast<uint16_t>(records.size()));
    for (const _EVENT_USER_INFO_CL& record : records) appendBytes(body, record);
    return body;
}

std::vector<char> CommunityScript::MissionRewardBody(const CommunityScriptOptions::Mission& mission) {
    std::vector<char> body;
    appendBytes<int64_t>(body, mission.sequence);
    // The block has a fixed size whatever it holds: one row is copied to its start and the other
    // bytes stay zero. With the sequence before it and the line count after it, the body is 8 +
    // 201 + 4 = 213 bytes.
    std::vector<char> block(201, 0);
    stREWARD_RESULT_TYPE row{};
    row.CurrencyType = mission.currency;
    row.CurrencyValue = mission.amount;
    std::memcpy(block.data(), &row, sizeof row);
    body.insert(body.end(), block.begin(), block.end());
    appendBytes<int32_t>(body, 0);
    return body;
}

}  // namespace gamepeer
