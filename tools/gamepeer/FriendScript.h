#pragma once
// The scripted game server of the player's friends: the friend list the client uploads (3100:
// the list's kind, the id width, the count and the ids, its own id first) is answered by the
// login states (4401: the friends logged in), the score records of the friends it knows (4406:
// each friend's user id, connection, this week's score and popularity, none of last week's
// ranks) and the player's free cheer-up points (8217); a cheer-up of a friend (6126: the kind,
// the friend's connection, user id and key, whether bought) is answered by its result (8211: the
// friend, the time the next free cheer-up of him may be sent, the free points left, success);
// a cheer-up of a user it does not know is left unanswered.
// Every request it answers is kept with its body, for checking.
#include <cstdint>
#include <string>
#include <vector>

#include "GamePeer.h"

struct UserScoreInfo;

namespace gamepeer {

struct FriendScriptOptions {
    struct Friend {
        std::string key;   // the friend's publisher player id, as the messenger list gives it
        std::string name;  // his name on the messenger (the client has it from there)
        int64_t userUID;
        int64_t score;
        int32_t popularPoint;
        bool loggedIn;
    };
    std::vector<Friend> friends = {{"pid-basil", "Basil", 501, 18200, 12, true},
                                   {"pid-clove", "Clove", 502, 9400, 7, true},
                                   {"pid-dill", "Dill", 503, 4100, 3, false}};
    // The player's free cheer-ups of the day, and what is left after one.
    int32_t freeCheerUps = 3;
    // The server's time; the next free cheer-up of a friend cheered up waits a day from it.
    int64_t now = 0;
    int64_t cheerUpWait = 86400;
};

class FriendScript {
public:
    explicit FriendScript(FriendScriptOptions options = FriendScriptOptions()) : m_options(std::move(options)) {}
    // Puts the responders on the peer (replacing any of the same ids).
    void Install(GamePeer& peer);
    const std::vector<PeerMessage>& Requests() const { return m_requests; }
    // The score records of the uploaded keys the script knows, in the upload's order.
    std::vector<UserScoreInfo> Scores(const std::vector<std::string>& keys) const;
    // The keys of a friend-list upload's body; empty for a body that does not hold its count.
    static std::vector<std::string> UploadedKeys(const std::vector<char>& body);

private:
    const FriendScriptOptions::Friend* find(const std::string& key) const;
    const FriendScriptOptions::Friend* find(int64_t userUID) const;

    FriendScriptOptions m_options;
    std::vector<PeerMessage> m_requests;
    int32_t m_freeLeft = -1;
};

}  // namespace gamepeer
