#pragma once
// The scripted game server of a single-play match: when the client asks for one (2905, after
// its loading), the server hands over the single room (4007) and enters the game (4220) with
// the player at seat 0 against three computer players; the turns then follow as replay files
// (ReplayScript.h) that the run plays against the peer (app/content/run/).
#include <cstdint>
#include <string>
#include <vector>

namespace gamepeer {

struct SinglePlayOptions {
    int64_t myUserUID = 77;
    int32_t myUNum = 5;
    std::string myName = "boot-player";
    int16_t roomNum = 21;
    int32_t mapKind = 0;
    // The computer players' names and user ids (seats 1, 2, 3).
    std::vector<std::string> computerNames = {"Robo", "Tin", "Cog"};
    int64_t firstComputerUID = 2001;
    // The character card of seat 0; seat n holds the card n after it (the pieces' colours).
    int32_t firstCardItem = 10001;
    // The cash every seat starts with (the run's toll replay counts from it).
    int64_t startCash = 1000000;
    // The clovers the player holds before the first match; each match seated takes one, and
    // the player's record in the game start carries what is left (the client's lobby keeps it).
    int64_t myClovers = 5;
    // The gold the player's record holds.
    int64_t myGold = 0;
    // The player's own card (its owned uid and grade: 0, none), card slots and lucky-item slots,
    // as the player's record carries them.
    int64_t myCardUID = 0;
    int32_t myCardGrade = 0;
    int32_t myCardSlots = 0;
    int32_t myLuckySlots = 0;
    // The free cheer-ups of the day the player's record holds.
    int32_t myCheerUps = 0;
    int16_t turns = 20;
    int16_t seconds = 600;
};

class SinglePlayScript {
public:
    explicit SinglePlayScript(SinglePlayOptions options = SinglePlayOptions()) : m_options(std::move(options)) {}
    const SinglePlayOptions& Options() const { return m_options; }
    // The client's request for a match (2905: the map kind, then the difficulty): the room is
    // seated on that map, for one of the player's clovers. A body too short for the map kind
    // leaves the map as it was.
    void TakeRequest(const std::vector<char>& body);
    // The single room (4007): the player alone as master, a single-play room for four (the room
    // record and an unread 32-bit value).
    std::vector<char> RoomBody() const;
    // The game start (4220): the room, the four players' records and their play states.
    std::vector<char> EnterBody() const;

private:
    SinglePlayOptions m_options;
};

}  // namespace gamepeer
