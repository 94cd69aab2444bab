#pragma once
// The scripted game server of the lobby's community screens after a match. The mailbox: the
// mail list (6024 -> 8023 the dated page, 3005 -> 4416 the undated one) holds three mails of
// currency (rubies, clovers, gold) from a friend; taking them all (2930) answers the whole
// batch at once (4238, nothing left after it), and the mail list asked for again afterwards is
// empty. The treasure mode: the login's request of its state (6069) is answered by the player's
// treasure record (8105: the first adventure cleared, none played today). Every request it
// answers is kept with its body, for checking.
#include <cstdint>
#include <string>
#include <vector>

#include "GamePeer.h"

struct _MailBoxInfo;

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
    // The server's time the mails were sent at (seconds).
    int64_t sentAt = 0;
};

class CommunityScript {
public:
    explicit CommunityScript(CommunityScriptOptions options = CommunityScriptOptions()) : m_options(std::move(options)) {}
    // Puts the responders on the peer (replacing any of the same ids).
    void Install(GamePeer& peer);
    const std::vector<PeerMessage>& Requests() const { return m_requests; }
    bool MailsTaken() const { return m_mailsTaken; }
    // The mails the box holds now (none once taken).
    std::vector<_MailBoxInfo> Mails() const;
    // A mail page (8023 or 4416): the total, the list's byte length, the count, the mails and
    // the count of currency mails.
    std::vector<char> MailPageBody(const std::vector<_MailBoxInfo>& mails, int32_t total) const;
    // The take-all answer (4238): the last mail read (0: none left), the result, the mails.
    static std::vector<char> TakeAllBody(const std::vector<_MailBoxInfo>& mails);
    // The treasure mode's login record (8105): the record and an empty list after it.
    static std::vector<char> TreasureLoginBody();

private:
    CommunityScriptOptions m_options;
    bool m_mailsTaken = false;
    std::vector<PeerMessage> m_requests;
};

}  // namespace gamepeer
