#pragma once
// The scripted game server of the lobby's community screens after a match. The mailbox: the
// mail list (6024 -> 8023 the dated page, 3005 -> 4416 the undated one) holds three mails of
// currency (rubies, clovers, gold) from a friend; taking them all (2930) answers the whole
// batch at once (4238, nothing left after it), and the mail list asked for again afterwards is
// empty. The treasure mode: the login's request of its state (6069) is answered by the player's
// treasure record (8105: the first adventure cleared, none played today). The missions (the
// step "server missions"): the player's attendance kind (8194), the day's two missions (8183)
// and the player's progress in them (8184): the first done and waiting for its reward, the
// second under way; the reward asked for (6116) is answered by the mission's progress with the
// reward taken (8184) and the reward itself (8262). Every request it answers is kept with its
// body, for checking. A mail of an item in a gift box may follow the currency mails: taking all
// leaves it, and receiving it (2913 with the mail's id) is answered by the mail taken (4207).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GamePeer.h"

struct _MailBoxInfo;
struct _EVENT_INFO_CL;
struct _EVENT_USER_INFO_CL;

namespace gamepeer {

struct CommunityScriptOptions {
    int64_t myUserUID = 77;
    // The friend the mails come from.
    std::string friendName = "Amber";
    int64_t friendUID = 101;
    // The mails' message (a text key) and their currency kinds and amounts (2 rubies, 4 clovers,
    // 5 gold).
    std::string mailMessage = "mail_gift";
    std::vector<std::pair<int32_t, int64_t>> currencyMails = {{2, 30}, {4, 5}, {5, 20000}};
    int64_t firstMailUID = 5001;
    // A mail of an item in a gift box after the currency mails (item 0: none): the item, the
    // box's kind (its row in Data/BoxTypeInfo.dat names its picture and opening effect) and the
    // mail's message.
    int32_t boxItem = 0;
    int32_t boxType = 1;
    std::string boxMessage = "mail_box_gift";
    // The server's time the mails were sent at (seconds).
    int64_t sentAt = 0;
    // The day's missions (a code other than 1, which the client keeps no mission of): event
    // sequence (in the daily band), mission code, target count, the
    // player's count, the reward's currency kind and amount. They end missionsEndAt (server
    // seconds; 0: nine hours after sentAt).
    struct Mission {
        int64_t sequence;
        int32_t code;
        int32_t target, done;
        int32_t currency;
        int64_t amount;
    };
    std::vector<Mission> missions = {{100000001, 11, 3, 3, 5, 5000}, {100000002, 12, 10, 4, 2, 5}};
    int32_t attendKind = 1;
    int64_t missionsEndAt = 0;
};

class CommunityScript {
public:
    explicit CommunityScript(CommunityScriptOptions options = CommunityScriptOptions()) : m_options(std::move(options)) {}
    using Actions = std::map<std::string, std::function<void()>>;
    // Puts the responders on the peer (replacing any of the same ids).
    void Install(GamePeer& peer);
    // Adds the script's actions ("missions"), each sending to the peer, under their step names.
    void AddActions(GamePeer& peer, Actions& actions);
    const std::vector<PeerMessage>& Requests() const { return m_requests; }
    bool MailsTaken() const { return m_mailsTaken; }
    bool BoxMailTaken() const { return m_boxMailTaken; }
    // The mails the box holds now: the currency mails until taken all at once, the boxed item's
    // mail until it is received.
    std::vector<_MailBoxInfo> Mails() const;
    std::vector<_MailBoxInfo> CurrencyMails() const;
    // The boxed item's mail id: the one before the currency mails' (the list shows it after them).
    int64_t BoxMailUID() const { return m_options.firstMailUID - 1; }
    // A mail page (8023 or 4416): the total, the list's byte length, the count, the mails and
    // the count of currency mails.
    std::vector<char> MailPageBody(const std::vector<_MailBoxInfo>& mails, int32_t total) const;
    // The take-all answer (4238): the last mail read (0: none left), the result, the mails.
    static std::vector<char> TakeAllBody(const std::vector<_MailBoxInfo>& mails);
    // The treasure mode's login record (8105): the record and an empty list after it.
    static std::vector<char> TreasureLoginBody();
    // A mission's event record and the player's progress in it (its rewards taken or not).
    _EVENT_INFO_CL MissionEvent(const CommunityScriptOptions::Mission& mission) const;
    _EVENT_USER_INFO_CL MissionProgress(const CommunityScriptOptions::Mission& mission, bool rewardTaken) const;
    // The mission lists (8183, 8184): a 16-bit count, then the records.
    std::vector<char> MissionListBody() const;
    std::vector<char> MissionProgressBody(const std::vector<_EVENT_USER_INFO_CL>& records) const;
    // The reward answer (8262): the sequence, the seven reward rows in a 201-byte block (the
    // mission's currency first), the line count (0).
    static std::vector<char> MissionRewardBody(const CommunityScriptOptions::Mission& mission);
    bool MissionRewardTaken() const { return m_missionRewardTaken; }

private:
    CommunityScriptOptions m_options;
    bool m_mailsTaken = false;
    bool m_boxMailTaken = false;
    bool m_missionRewardTaken = false;
    std::vector<PeerMessage> m_requests;
};

}  // namespace gamepeer
