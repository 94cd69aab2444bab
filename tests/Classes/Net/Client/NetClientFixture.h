#pragma once
// A network client on a loopback game peer, with scenes that record what they receive and a
// clock moved by the test: frames of dt seconds through the director, ticks one by one.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>

#include <cstring>
#include <vector>

#include "GamePeer.h"
#include "wire/CCommMsg.h"
#include "wire/ProxySocket.h"
#include "client/cNet.h"
#include "client/cNetNoticePopup.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/cPopUpManager.h"
#include "screens/Common/cStaticScheduler.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "ZqSystem.h"
#include "zqrender/ZqFileUtils.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "support/LayerLinks.h"
#include "support/WallGuard.h"
#include "support/SceneTransition.h"

namespace netclient {

struct Received {
    int id;
    int size;
    int seq;  // first int32 of the body, -1 when the body is shorter
};

class RecordingScene : public cSceneBase {
public:
    static RecordingScene* make(SCENE id) {
        RecordingScene* scene = new RecordingScene(id);
        scene->init();
        scene->autorelease();
        return scene;
    }
    void OnReceive(int id, char* body, int size) override {
        int seq = -1;
        if (body && size >= 4) std::memcpy(&seq, body, 4);
        received.push_back({id, size, seq});
    }
    void OnDisconnect() override { ++disconnects; }
    std::vector<Received> received;
    int disconnects = 0;

protected:
    explicit RecordingScene(SCENE id) : cSceneBase(id) {}
};

class NetClient : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance();
        // The notices, indicators and message boxes are built from the popup layouts here.
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::ClearSearchPath();
        zqSetNetworkStatus(ZQ_NETWORK_WIFI);
        // Every key reads as itself in brackets so that tests can see which text was chosen.
        std::map<std::string, std::string> texts;
        for (const char* key : {"s1975", "s1976", "s1977", "s1978", "s2120", "s2121", "s2001", "s2002", "sc1096",
                                "sc1097", "sc1098", "s1960"})
            texts[key] = std::string("[") + key + "]";
        texts["sc4066"] = "code %d";
        cStringTable::sharedClass()->setEntries(texts);
        scenes = cSceneManager::sharedClass();
        for (SCENE id : {SCENE_INTRO, SCENE_LOGIN, SCENE_LOBBY, SCENE_INGAME, SCENE_RECONNECT, SCENE_RESTART}) {
            RecordingScene* scene = RecordingScene::make(id);
            scene->onEnter();  // scenes run, so their delayed actions advance with the director
            scenes->AddScene(scene);
            built.push_back(scene);
        }
        scenes->ChangeScene(SCENE_LOBBY);
        testsupport::finishSceneTransition();
        net = cNet::sharedClass();
        net->startPacketProcess();
        ASSERT_TRUE(peer.Listen());
    }
    void TearDown() override {
        for (RecordingScene* scene : built) scene->onExit();
        built.clear();
        peer.Stop();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }

    RecordingScene* scene(SCENE id) { return static_cast<RecordingScene*>(scenes->GetSceneBase(id)); }
    // One frame of dt seconds, and the peer's turn.
    void frame(float dt = 0.0f) {
        engine::Director::getInstance()->mainLoop(dt);
        peer.Pump();
    }
    // Frames (no time passing) until the condition holds. Between frames that brought nothing
    // it waits on the client's and the peer's descriptors; the wall guard only ends a hang.
    template <typename Cond>
    bool frameUntil(Cond cond) {
        testsupport::WallGuard guard;
        for (;;) {
            if (cond()) return true;
            if (guard.expired()) return false;
            frame();
            if (!cond()) waitForTraffic(guard);
        }
    }
    // Waits (briefly) until a connection of the client or the peer has something to do.
    void waitForTraffic(const testsupport::WallGuard& guard) {
        std::vector<pollfd> fds;
        for (clClientSocket* socket : {net->getGameSocket(), net->getMasterSocket()}) {
            if (!socket || socket->GetDescriptor() < 0) continue;
            short events = POLLIN;
            if (socket->IsConnecting() || socket->GetSendQueue().GetUsedSize() > 0) events |= POLLOUT;
            fds.push_back({socket->GetDescriptor(), events, 0});
        }
        for (const gamepeer::GamePeer* p : peers) {
            if (p->ClientDescriptor() >= 0)
                fds.push_back({p->ClientDescriptor(), static_cast<short>(POLLIN | (p->Unsent() ? POLLOUT : 0)), 0});
            else if (p->ListenDescriptor() >= 0)
                fds.push_back({p->ListenDescriptor(), POLLIN, 0});
        }
        // Messages already in the ring or a receive queue need frames, not readiness.
        bool queued = net->getRingReadAvail() > 0;
        for (clClientSocket* socket : {net->getGameSocket(), net->getMasterSocket()})
            queued = queued || (socket && socket->GetRecvQueue().GetUsedSize() > 0);
        poll(fds.data(), fds.size(), queued ? 0 : guard.leftMs(1));
    }
    void connectGame() {
        net->connectToGameServer("127.0.0.1", peer.Port());
        ASSERT_TRUE(frameUntil([&] { return net->checkServerScoket() && peer.HasClient(); }));
    }
    // Waits until the client's kernel buffer holds n bytes, so one frame reads them together.
    bool waitArrived(clClientSocket* socket, int n) {
        testsupport::WallGuard guard;
        while (!guard.expired()) {
            peer.Flush();
            int pending = 0;
            if (ioctl(socket->GetDescriptor(), FIONREAD, &pending) == 0 && pending >= n) return true;
            pollfd entry{socket->GetDescriptor(), POLLIN, 0};
            poll(&entry, 1, guard.leftMs(10));
        }
        return false;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) net->updateOneScePorcessPacket(1.0f);
    }
    int peerCount(int id) {
        peer.Pump();
        int n = 0;
        for (const gamepeer::PeerMessage& m : peer.Received())
            if (m.id == id) ++n;
        return n;
    }
    // Frames until the peer has seen n messages of the id.
    bool peerSees(int id, int n) {
        return frameUntil([&] { return peerCount(id) >= n; });
    }
    std::vector<char> request(int id, int bodyBytes = 0) {
        std::vector<char> msg(16 + bodyBytes, 0);
        msg[0] = 'V';
        msg[1] = 'k';
        nethdr::SetMsgIdField(msg.data(), static_cast<uint16_t>(id));
        nethdr::SetBodyLength(msg.data(), static_cast<uint32_t>(bodyBytes));
        nethdr::SetState(msg.data(), nethdr::kStatePlain);
        return msg;
    }
    void send(int id) {
        std::vector<char> msg = request(id);
        net->sendToGamePacket(msg.data(), static_cast<int>(msg.size()));
    }
    cNetNoticePopup* notice() {
        return dynamic_cast<cNetNoticePopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(221));
    }

    // The client reaches scenes, popups and indicators as in the app.
    testsupport::LayerLinks links;
    gamepeer::GamePeer peer;
    // Every peer a test runs; frameUntil waits on their descriptors too.
    std::vector<const gamepeer::GamePeer*> peers{&peer};
    cNet* net = nullptr;
    cSceneManager* scenes = nullptr;
    std::vector<RecordingScene*> built;
    engine::ScopedLogCapture logs;
};

}  // namespace netclient
