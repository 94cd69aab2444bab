#pragma once
// The network client connected to the loopback game peer, for popups whose buttons send
// requests: frames run the director (no time passes) and the peer in turn, and waits block on
// the sockets' readiness; the wall guard only ends a hang.
#include <gtest/gtest.h>
#include <poll.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "GamePeer.h"
#include "client/cNet.h"
#include "wire/NetProtocol.h"
#include "wire/ProxySocket.h"
#include "engine/Director.h"
#include "support/WallGuard.h"

namespace popuptest {

class PeerLink {
public:
    // Connects the client (made here) to the peer; false when either side fails.
    bool connect() {
        net = cNet::sharedClass();
        net->startPacketProcess();
        if (!peer.Listen()) return false;
        net->connectToGameServer("127.0.0.1", peer.Port());
        return frameUntil([&] { return net->checkServerScoket() && peer.HasClient(); });
    }
    void stop() {
        peer.Stop();
        cNet::purgeSharedClass();
        net = nullptr;
    }
    int count(int id) {
        peer.Pump();
        int n = 0;
        for (const gamepeer::PeerMessage& m : peer.Received())
            if (m.id == id) ++n;
        return n;
    }
    // The last body of this id once the peer has seen n of them; empty when they never come.
    std::vector<char> waitFor(int id, int n = 1) {
        if (!frameUntil([&] { return count(id) >= n; })) return {};
        const gamepeer::PeerMessage* last = nullptr;
        for (const gamepeer::PeerMessage& m : peer.Received())
            if (m.id == id) last = &m;
        return last->body;
    }
    // A marker request sent last has arrived, so everything sent before it has too.
    bool flushed() {
        const int before = count(kMarker);
        net->SendCS_ASK_SERVERTIME();
        return frameUntil([&] { return count(kMarker) > before; });
    }

    // Every body of this id the peer has received, once all sent before has arrived.
    std::vector<std::vector<char>> bodies(int id) {
        EXPECT_TRUE(flushed());
        std::vector<std::vector<char>> out;
        for (const gamepeer::PeerMessage& m : peer.Received())
            if (m.id == id) out.push_back(m.body);
        return out;
    }
    // A request body of a 16-bit count and the 64-bit uids.
    static std::vector<char> countedUids(const std::vector<int64_t>& uids) {
        std::vector<char> body(2 + uids.size() * 8);
        const uint16_t n = static_cast<uint16_t>(uids.size());
        std::memcpy(body.data(), &n, 2);
        for (size_t i = 0; i < uids.size(); ++i) std::memcpy(body.data() + 2 + i * 8, &uids[i], 8);
        return body;
    }

    // Sends a message from the peer and runs frames until the client has handed it on: a marker
    // sent after it (an id nobody handles) has arrived, and messages come in order.
    bool deliver(int id, const char* body, int size) {
        if (!peer.Send(id, body, size)) return false;
        m_inMarker = m_inMarker == kInMarkerA ? kInMarkerB : kInMarkerA;
        if (!peer.Send(m_inMarker)) return false;
        return frameUntil([&] { return net->getLastRecvPacketID() == m_inMarker; });
    }

    gamepeer::GamePeer peer;
    cNet* net = nullptr;

private:
    static constexpr int kMarker = netid::CS_ASK_SERVERTIME;
    static constexpr int kInMarkerA = 4990;
    static constexpr int kInMarkerB = 4991;
    int m_inMarker = kInMarkerA;

    template <typename Cond>
    bool frameUntil(Cond cond) {
        testsupport::WallGuard guard;
        for (;;) {
            if (cond()) return true;
            if (guard.expired()) return false;
            engine::Director::getInstance()->mainLoop(0.0f);
            peer.Pump();
            if (!cond()) waitForTraffic(guard);
        }
    }
    void waitForTraffic(const testsupport::WallGuard& guard) {
        std::vector<pollfd> fds;
        if (clClientSocket* socket = net->getGameSocket(); socket && socket->GetDescriptor() >= 0) {
            short events = POLLIN;
            if (socket->IsConnecting() || socket->GetSendQueue().GetUsedSize() > 0) events |= POLLOUT;
            fds.push_back({socket->GetDescriptor(), events, 0});
        }
        if (peer.ClientDescriptor() >= 0)
            fds.push_back({peer.ClientDescriptor(), static_cast<short>(POLLIN | (peer.Unsent() ? POLLOUT : 0)), 0});
        else if (peer.ListenDescriptor() >= 0)
            fds.push_back({peer.ListenDescriptor(), POLLIN, 0});
        poll(fds.data(), fds.size(), guard.leftMs(1));
    }
};

}  // namespace popuptest
