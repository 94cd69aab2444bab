#pragma once
// The scripted game server of the family screens. A search (6131) finds three families (8219):
// the first, with room for the player, joins at once. Joining it (6136) makes the player a
// member: the player's family state (8238), the family's record (8221), its ring points (8248) and
// the join's answer (8224). In the family home, its entry (6146) is answered by the full list of the users there
// (8232: the player where it asked to stand, three members), the member list (6134) by the four
// members (8222), the clover sends (6154) by an empty list (8239), the rank (6155) by the
// family's rank row (8240). The step "server family-walk" moves two members across the floor
// (8233 each). Every request it answers is kept with its body, for checking.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GamePeer.h"

struct stFAMILY_INFO;

namespace gamepeer {

struct FamilyScriptOptions {
    int64_t myUserUID = 77;
    std::string myName = "boot-player";
    int32_t myCharacter = 10001;
    // The families the search finds: id, name, members, most members, ranking points; the first
    // is the one joined.
    struct Family {
        int64_t id;
        std::string name;
        int32_t members, most;
        int64_t points;
        int16_t mark, background, frame, colour;
        std::string master, introduce;
    };
    std::vector<Family> families = {
        {9001, "Dice Club", 3, 20, 48200, 1, 1, 1, 1, "Amber", "We roll every evening. All welcome!"},
        {9002, "Lucky Seven", 20, 20, 35100, 2, 2, 1, 2, "Rowan", "Seven friends and a lucky die."},
        {9003, "Road Trip", 7, 20, 12900, 3, 3, 1, 3, "Sage", "Around the world in a hundred turns."},
    };
    // The joined family's other members, in the home: user id, name, character, colour, place.
    struct Member {
        int64_t uid;
        std::string name;
        int32_t character;
        int32_t colour;
        int16_t x, y;
        // Where the step "server family-walk" sends the member (no walk when both are 0).
        int16_t walkX, walkY;
    };
    std::vector<Member> members = {
        {201, "Amber", 10002, 1, 170, 90, 330, 150},
        {202, "Basil", 10003, 3, 600, 70, 470, 140},
        {203, "Coral", 10004, 2, 560, 190, 0, 0},
    };
    int32_t myColour = 0;
    // The joined family's ring points: today's and in all.
    int64_t ringToday = 120, ringTotal = 1250;
    // The server's time (seconds) of the join.
    int64_t now = 0;
};

class FamilyScript {
public:
    using Actions = std::map<std::string, std::function<void()>>;
    explicit FamilyScript(FamilyScriptOptions options = FamilyScriptOptions()) : m_options(std::move(options)) {}
    // Puts the responders on the peer (replacing any of the same ids).
    void Install(GamePeer& peer);
    // Adds the script's actions ("family-walk"), each sending to the peer, under their step names.
    void AddActions(GamePeer& peer, Actions& actions);
    const std::vector<PeerMessage>& Requests() const { return m_requests; }
    const FamilyScriptOptions& Options() const { return m_options; }
    bool Joined() const { return m_joined; }

    // The bodies the script sends (also for tests that build them the same way).
    stFAMILY_INFO FamilyRecord(const FamilyScriptOptions::Family& family, int32_t members) const;
    std::vector<char> SearchBody() const;
    std::vector<char> UserFamilyBody() const;
    std::vector<char> FamilyInfoBody() const;
    std::vector<char> JoinBody() const;
    std::vector<char> RingBody() const;
    std::vector<char> HomeEnterBody(int16_t myX, int16_t myY) const;
    std::vector<char> MemberListBody() const;
    std::vector<char> RankBody() const;
    static std::vector<char> MoveBody(int64_t uid, int16_t x, int16_t y);

private:
    FamilyScriptOptions m_options;
    bool m_joined = false;
    std::vector<PeerMessage> m_requests;
};

}  // namespace gamepeer
