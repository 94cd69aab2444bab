#pragma once
// Packets as the game server sends them, handed to the client's receive road inside a test:
// the network client's own opening (CCommMsg::OpenPacket, as cNet does once per packet), then
// the scene manager's fan-out or one receiver the test holds. Nothing here touches a socket.
//
//   gamepeer::DeliverToScenes(netid::SC_TUTORIAL_CLEAR, body);   // every built scene, the popups
//   gamepeer::DeliverTo(*map, netid::SC_TURN_STATE, body);        // one receiver
#include <vector>

#include "GamePeer.h"

namespace gamepeer {

// A packet as the server frames it (scrambled; compressed above the client's limit unless the
// options say otherwise) in a buffer with the room the network client keeps for inflating it.
std::vector<char> InboundPacket(int id, const std::vector<char>& body, const WireOptions& options = WireOptions());

// A packet opened in place: its id and plain body, which point into the packet's buffer.
struct OpenedPacket {
    bool ok = false;
    int id = 0;
    char* body = nullptr;
    int length = 0;
};
OpenedPacket OpenInbound(std::vector<char>& packet);

// Builds the packet, opens it and hands it to cSceneManager::RecvPacketProcess with its header
// as it arrived, as the network client does. False when the packet does not open (nothing is
// delivered then).
bool DeliverToScenes(int id, const std::vector<char>& body, const WireOptions& options = WireOptions());

// The same for one receiver with OnReceive(id, body, length): a map process or a scene.
template <class Receiver>
bool DeliverTo(Receiver& receiver, int id, const std::vector<char>& body, const WireOptions& options = WireOptions()) {
    std::vector<char> packet = InboundPacket(id, body, options);
    OpenedPacket opened = OpenInbound(packet);
    if (!opened.ok) return false;
    receiver.OnReceive(opened.id, opened.body, opened.length);
    return true;
}

}  // namespace gamepeer
