/*
 * Frames a body as a server packet, opens it in place and hands the result to the scene manager.
 * The opened body points into the packet's buffer, so that vector must stay alive and unresized
 * until the receiver returns.
 */
#include "ClientRoad.h"

#include <algorithm>
#include <cstring>

#include "wire/CCommMsg.h"
#include "screens/Scene/cSceneManager.h"

namespace gamepeer {

std::vector<char> InboundPacket(int id, const std::vector<char>& body, const WireOptions& options) {
    GamePeer builder;
    std::vector<char> packet = builder.Build(id, body.data(), static_cast<int>(body.size()), options);
    if (packet.empty()) return packet;
    // Opening inflates into this same buffer, so it must hold the plain body plus slack; max keeps
    // a larger packet from being cut.
    const size_t room = 16 + body.size() + CCommMsg::kInflateSlack;
    packet.resize(std::max(packet.size(), room));
    return packet;
}

OpenedPacket OpenInbound(std::vector<char>& packet) {
    OpenedPacket opened;
    if (packet.empty()) return opened;
    opened.ok = CCommMsg::OpenPacket(packet.data(), static_cast<int>(packet.size()), &opened.id, &opened.body,
                                     &opened.length) == 1;
    return opened;
}

bool DeliverToScenes(int id, const std::vector<char>& body, const WireOptions& options) {
    std::vector<char> packet = InboundPacket(id, body, options);
    if (packet.size() < static_cast<size_t>(nethdr::kHeaderSize)) return false;
    // The network client keeps the header as it arrived for the hook scripts, then opens it.
    char received[nethdr::kHeaderSize];
    // Copied before opening, which works on the buffer itself; the size check above keeps this
    // read in bounds.
    std::memcpy(received, packet.data(), sizeof received);
    OpenedPacket opened = OpenInbound(packet);
    if (!opened.ok) return false;
    cSceneManager::sharedClass()->RecvPacketProcess(opened.id, opened.body, opened.length, received);
    return true;
}

}  // namespace gamepeer
