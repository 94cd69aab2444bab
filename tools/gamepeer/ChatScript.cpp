/*
 * Turns each readable chat request into an echo and can push the feature switches when asked. The
 * handler set up by Install stores the message first, then passes it through ReadLine and
 * EchoBody, so an unreadable request is still recorded. The handler captures this script and the
 * action captures the peer by reference, so both objects must outlive their use.
 */
#include "ChatScript.h"

#include "BodyBytes.h"

#include <cstring>

#include "wire/NetProtocol.h"

namespace gamepeer {

namespace {
// The request: room number (0), user id (4), kind (12), the text's count with its NUL (13), the
// text and its NUL, then the watched-game key and the card.
constexpr size_t kCountOffset = 13;
constexpr size_t kTextOffset = 15;
}  // namespace

bool ChatScript::ReadLine(const std::vector<char>& body, ChatLine& line) {
    uint8_t kind = 0;
    uint16_t count = 0;
    if (!readBytesAt(body, 0, line.roomNum) || !readBytesAt(body, 4, line.senderUID) || !readBytesAt(body, 12, kind) ||
        !readBytesAt(body, kCountOffset, count) || count == 0)
        return false;
    // The count includes the NUL: "hi" has count 3, so the key is at 18, the card at 22 and the
    // body needs 26 bytes. Reading both first also proves that the text lies inside the body.
    const size_t tail = kTextOffset + count;
    if (!readBytesAt(body, tail, line.watchKey) || !readBytesAt(body, tail + 4, line.card)) return false;
    line.kind = kind;
    // Stops at an earlier NUL if there is one. The zero check above keeps count - 1u from wrapping
    // to a huge length.
    line.text.assign(body.data() + kTextOffset, strnlen(body.data() + kTextOffset, count - 1u));
    return true;
}

// Not a mirror of the request: the kind widens to four bytes, the length is 32-bit without the
// NUL, and the card precedes the key.
std::vector<char> ChatScript::EchoBody(const ChatLine& line) {
    std::vector<char> body;
    appendBytes<int32_t>(body, line.roomNum);
    appendBytes<int64_t>(body, line.senderUID);
    appendBytes<int32_t>(body, line.kind);
    appendBytes<int32_t>(body, static_cast<int32_t>(line.text.size()));
    body.insert(body.end(), line.text.begin(), line.text.end());
    appendBytes<int32_t>(body, line.card);
    appendBytes<int32_t>(body, line.watchKey);
    return body;
}

std::vector<char> ChatScript::SwitchesBody() {
    static const std::string kSwitches = "{\"FUNC_CHATTING_ONOFF_ROBY\":1,\"FUNC_CHATTING_ONOFF_ALL\":1}";
    std::vector<char> body;
    appendBytes<int32_t>(body, static_cast<int32_t>(kSwitches.size()));
    body.insert(body.end(), kSwitches.begin(), kSwitches.end());
    return body;
}

void ChatScript::AddActions(GamePeer& peer, Actions& actions) {
    actions["chat-on"] = [&peer] {
        std::vector<char> body = SwitchesBody();
        peer.Send(netid::SC_FUNC_ENABLE_INFO, body.data(), static_cast<int>(body.size()));
    };
}

void ChatScript::Install(GamePeer& peer) {
    peer.On(netid::CS_CHATDATA, [this](GamePeer& p, const PeerMessage& m) {
        m_requests.push_back(m);
        ChatLine line;
        if (!ReadLine(m.body, line)) return;
        std::vector<char> body = EchoBody(line);
        p.Send(netid::CSC_CHATDATA, body.data(), static_cast<int>(body.size()));
    });
}

}  // namespace gamepeer
