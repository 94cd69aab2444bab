/*
 * Runs a whole match inside one process: a real network client talks over loopback to a scripted
 * peer, while time moves only when the caller says so. openMatch resets the shared objects,
 * registers the scenes and connects; startMatchScene then replays a start script that leads into
 * the match scene, and closeMatch undoes it all. Everything in between goes through frame, which
 * runs the director and then the peer. Waiting for sockets is measured in real time and match time
 * by m_nowMs, so a slow machine does not change delays.
 */
#pragma once
// The match scene registered with the scene manager, a network client on a loopback game peer
// and a virtual clock: the messenger reads it, frames move it. Replay scripts from
// tests/fixtures/match drive the peer. Free of the test framework, so that the benchmarks
// drive the same match as the tests.
#include <poll.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "GamePeer.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "wire/ProxySocket.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "ReplayScript.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/cPopUpManager.h"
#include "screens/Common/cStaticScheduler.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "ZqSystem.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "support/SceneTransition.h"
#include "support/WallGuard.h"
#include "zqrender/ZqFileUtils.h"

namespace ingamescene {

// A scene with an id and no content of its own, which gives the scene manager something to show
// for the steps around the match.
class PlainScene : public cSceneBase {
public:
    // The returned scene is autoreleased, so the caller has to hand it to an owner soon; openMatch
    // gives it to the scene manager straight away.
    static PlainScene* make(SCENE id) {
        auto* scene = new PlainScene(id);
        scene->init();
        scene->autorelease();
        return scene;
    }

protected:
    explicit PlainScene(SCENE id) : cSceneBase(id) {}
};

// Called at both ends of a match, so that neither an earlier user of these objects nor this match
// leaves state behind. Pointers taken from sharedClass() before the call, such as net and scenes,
// must be fetched again after it.
inline void resetSingletons() {
    cStaticScheduler::purgeSharedClass();
    cNet::purgeSharedClass();
    cSceneManager::purgeSharedClass();
    CMessenger::purgeSharedClass();
    CInGameData::purgeSharedClass();
    cInGameHelper::purgeSharedClass();
    cLuckyItemManager::purgeSharedClass();
    cPopUpManager::purgeSharedClass();
    KaroQuillstarSManager::purgeSharedClass();
    cTutorialManager::purgeSharedClass();
    cStringTable::purgeSharedClass();
    CScriptMgr::purgeSharedClass();
    cGlobal::purgeSharedClass();
}

class MatchHarness {
protected:
    static constexpr int64_t kMyUID = 1001;
    static constexpr int kMyUNum = 77;
    static constexpr int kRoom = 5;

    // False when the match scene cannot be made or the client does not reach the peer.
    bool openMatch() {
        resetSingletons();
        // The messenger keeps a lambda that holds this harness, so closeMatch must take it out
        // before the harness goes away.
        CMessenger::setTimeSource([this] { return m_nowMs; });
        engine::Director::getInstance();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        zqSetNetworkStatus(ZQ_NETWORK_WIFI);
        USERINFO me{};
        me.userUID = kMyUID;
        me.UNum = kMyUNum;
        std::strcpy(me.NickName, "me");
        cGlobal* global = cGlobal::sharedClass();
        global->SetMyPlayerInfo(&me);
        global->getRoomInfo()->RoomNum = kRoom;
        global->getRoomInfo()->mapKind = -1;
        scenes = cSceneManager::sharedClass();
        for (SCENE id : {SCENE_LOBBY, SCENE_ROOM, SCENE_INGAMELOADING}) {
            PlainScene* scene = PlainScene::make(id);
            scenes->AddScene(scene);
        }
        engine::Scene* match = CSceneGame::scene();
        if (!match) return false;
        // The manager works with the cSceneBase layer, not with the engine scene around it, so the
        // layer is looked up by its tag.
        scenes->AddScene(static_cast<cSceneBase*>(match->getChildByTag(cSceneBase::kLayerTag)));
        scenes->ChangeScene(SCENE_LOBBY);
        testsupport::finishSceneTransition();
        net = cNet::sharedClass();
        net->startPacketProcess();
        // The peer listens first because the client needs its port on the next line.
        if (!peer.Listen()) return false;
        net->connectToGameServer("127.0.0.1", peer.Port());
        // Both ends must see the connection: the client may be through before the peer has
        // accepted it.
        return frameUntil([&] { return net->checkServerScoket() && peer.HasClient(); });
    }
    void closeMatch() {
        peer.Stop();
        // The global is cleared only if it points at this harness's own script system, which is
        // about to go; another owner's pointer is left alone.
        if (g_pScriptSystem == &script) g_pScriptSystem = nullptr;
        resetSingletons();
        CMessenger::setTimeSource(nullptr);
        engine::Director::destroyInstance();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }

    // Null when the registered scene is not a CSceneGame. It needs scenes, which openMatch sets.
    CSceneGame* game() const { return dynamic_cast<CSceneGame*>(scenes->GetSceneBase(SCENE_INGAME)); }

    // The peer is pumped after the director, so it can pick up what the client sent during the
    // same frame. With the default of 0 traffic flows but animations stand still.
    void frame(float dt = 0.0f) {
        engine::Director::getInstance()->mainLoop(dt);
        peer.Pump();
    }
    // The virtual clock and the director move together.
    void advance(int ms) {
        // The clock moves before the frame, so a telegram that falls due within this step can be
        // delivered by it. advance(50) adds 50 to the clock and gives the director 0.05 seconds.
        m_nowMs += ms;
        frame(static_cast<float>(ms) / 1000.0f);
    }
    template <typename Cond>
    bool frameUntil(Cond cond) {
        // The limit is in real time because these frames leave the virtual clock alone. A
        // condition that already holds returns true without running a frame.
        testsupport::WallGuard guard;
        while (!cond()) {
            if (guard.expired()) return false;
            frame();
            waitForTraffic(guard);
        }
        return true;
    }
    void waitForTraffic(const testsupport::WallGuard& guard) {
        std::vector<pollfd> fds;
        if (auto* socket = net->getGameSocket())
            if (socket->GetDescriptor() >= 0) {
                short events = POLLIN;
                // Writability is asked for only while connecting or with bytes left to send. An
                // idle socket is nearly always writable, and poll would then return at once and
                // turn the wait into a busy loop.
                if (socket->IsConnecting() || socket->GetSendQueue().GetUsedSize() > 0) events |= POLLOUT;
                fds.push_back({socket->GetDescriptor(), events, 0});
            }
        if (peer.ClientDescriptor() >= 0)
            fds.push_back({peer.ClientDescriptor(), static_cast<short>(POLLIN | (peer.Unsent() ? POLLOUT : 0)), 0});
        else if (peer.ListenDescriptor() >= 0)
            fds.push_back({peer.ListenDescriptor(), POLLIN, 0});
        // Bytes already taken off the socket no longer wake poll, so with data waiting in the
        // client's own buffers the timeout is 0 and the next frame comes at once.
        bool queued = net->getRingReadAvail() > 0;
        if (auto* socket = net->getGameSocket()) queued = queued || socket->GetRecvQueue().GetUsedSize() > 0;
        poll(fds.data(), fds.size(), queued ? 0 : guard.leftMs(1));
    }
    // Runs a replay script of tests/fixtures/match; a message is delivered to the scenes within
    // the frames after its send (the runner waits for traffic there).
    gamepeer::ReplayResult replay(const std::string& name) {
        return replayScript(gamepeer::ReplayScript::Load(std::string(::testsupport::fixturePath("/match/")) + name));
    }
    // The same for a script already read (a test's own steps).
    gamepeer::ReplayResult replayScript(const gamepeer::ReplayScript& script) {
        gamepeer::ReplayDriver driver;
        // One scripted frame is two real ones: the first moves what is pending, the wait lets the
        // other end's bytes arrive, and the second handles them. Neither passes virtual time; that
        // is left to the advance steps.
        driver.frame = [this] {
            testsupport::WallGuard guard(50);
            frame();
            waitForTraffic(guard);
            frame();
        };
        driver.advance = [this](int ms) { advance(ms); };
        gamepeer::ReplayRunner runner(peer, driver);
        return runner.Run(script);
    }
    // The match started from the four-seat fixture, with its scene change finished.
    bool startMatchScene(const std::string& gameStart = "game_start_mypos2.replay") {
        gamepeer::ReplayResult result = replay(gameStart);
        if (!result.ok) return false;
        // The peer having sent the start is not enough. User 2001 showing up as player 1 proves
        // that the client has processed it.
        if (!frameUntil([&] { return cInGameHelper::sharedClass()->GetPlayerInfo(1)->GetUserInfo()->userUID == 2001; }))
            return false;
        testsupport::finishSceneTransition();
        return scenes->getCurSceneID() == SCENE_INGAME;
    }

    int64_t m_nowMs = 1000000;
    gamepeer::GamePeer peer;
    // Neither this nor scenes is owned here: both are null until openMatch and point at shared
    // objects that closeMatch purges.
    cNet* net = nullptr;
    cSceneManager* scenes = nullptr;
    cScriptSystem script;
    engine::ScopedLogCapture logs;
};

}  // namespace ingamescene
