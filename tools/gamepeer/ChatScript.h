#pragma once
// The scripted game server of the room's chat: a chat line the client sends (3107: the room
// number, the sender's user id, the line's kind, the counted text, the watched-game key, the
// sender's card) comes back to the room as the chat echo (4506: room, sender, kind, the text's
// length and bytes, the card, the key), as the server hands a line to everyone in the room. A
// request too short to read is kept and answered with nothing. Every request is kept with its
// body, for checking. Its action "chat-on" sends the feature switches (the text's length, then
// the JSON) that turn the lobby's and all chatting on.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GamePeer.h"

namespace gamepeer {

struct ChatLine {
    int32_t roomNum = 0;
    int64_t senderUID = 0;
    int32_t kind = 0;
    std::string text;
    int32_t watchKey = 0;
    int32_t card = 0;
};

class ChatScript {
public:
    using Actions = std::map<std::string, std::function<void()>>;
    // Adds the script's actions, each sending to the peer, under their step names.
    void AddActions(GamePeer& peer, Actions& actions);
    // The feature switches' body: the JSON's length, then the JSON.
    static std::vector<char> SwitchesBody();
    // Puts the responder on the peer (replacing any of the same id).
    void Install(GamePeer& peer);
    const std::vector<PeerMessage>& Requests() const { return m_requests; }
    // The line a chat request carries; false when its body is too short for it.
    static bool ReadLine(const std::vector<char>& body, ChatLine& line);
    // The echo of a line, as the room receives it.
    static std::vector<char> EchoBody(const ChatLine& line);

private:
    std::vector<PeerMessage> m_requests;
};

}  // namespace gamepeer
