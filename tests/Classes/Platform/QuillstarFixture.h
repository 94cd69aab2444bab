/*
 * Prepares the process-wide state that the bridge tests rely on and puts the shared paths back
 * afterwards. SetUp() redirects the file paths first, then starts the login scene, and clears the
 * SDK's recorded calls last, so a test sees only what it causes itself. Tests read those calls
 * through calls() and args(). A test that needs game traffic calls connectGame() first;
 * frameUntil() then drives client and server in turn on one thread, and settle() makes sure that
 * earlier requests have arrived before seen() counts them.
 */
#pragma once
// The SDK bridge with its listener on a fresh SDK stand-in, the login scene current, settings
// and the login-id file in a temporary folder, and (on demand) a loopback game server that
// shows which requests the answers send.
#include <gtest/gtest.h>
#include <poll.h>

#include <map>
#include <string>
#include <vector>

#include "GamePeer.h"
#include "wire/MsgHeader.h"
#include "wire/ProxySocket.h"
#include "client/cNet.h"
#include "screens/Platform/CQuillstarCallBack.h"
#include "ui/CCZqUILayer.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "screens/Platform/cQuillstarSErrorLogSender.h"
#include "screens/Login/cLoginScene.h"
#include "screens/Patch/KaroPatchManager.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "screens/Common/cStaticScheduler.h"
#include "ui/Text/cStringTable.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "sdk/QuillstarSDK.h"
#include "support/LayerLinks.h"
#include "support/SceneTransition.h"
#include "support/TempDir.h"
#include "support/WallGuard.h"
#include "support/ScopedRestore.h"
#include "zqrender/ZqFileUtils.h"
#include "zqrender/ZqSystem.h"

namespace quillstartest {

// m_layerLinks is the first member, so the wiring exists before SetUp() starts a scene and is
// taken down after all the other members.
class Bridge : public ::testing::Test {
    // The screens' wiring of the app's start-up (cLayerLinks::Connect) for the fixture's life.
    testsupport::LayerLinks m_layerLinks;

protected:
    void SetUp() override {
        // Both paths belong to the whole process, so they are saved before being redirected;
        // TearDown() has no other source for the old values.
        savedWritable = engine::FileUtils::getInstance()->getWritablePath();
        savedCDN = ZqFileUtils::GetCDNDataPath();
        // The settings object is dropped before the path changes, so values set by an earlier test
        // do not stay in memory.
        engine::UserDefault::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
        ZqFileUtils::SetCDNDataPath(dir.path().c_str());
        engine::Director::getInstance();
        // The guest page first, then the login layouts and the message boxes.
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/platform"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/login"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::ClearSearchPath();
        zqSetNetworkStatus(ZQ_NETWORK_WIFI);
        // Each text is its own key in brackets: s4763 is shown as "[s4763]". A test can thus tell
        // which entry was used without depending on real wording.
        std::map<std::string, std::string> texts;
        for (const char* key : {"v64_1326", "v64_1327", "s4763", "v64_1211", "tr1088", "tr1089", "tr1022", "tr2608",
                                "tr1572", "tr1070", "tr1071", "tr1072", "tr1073"})
            texts[key] = std::string("[") + key + "]";
        cStringTable::sharedClass()->setEntries(texts);
        scenes = cSceneManager::sharedClass();
        scenes->Init();
        scenes->RestoreScene(SCENE_NONE);
        scenes->ChangeScene(SCENE_LOGIN);
        // The change of scene is a transition, so it is run to its end before the login scene is
        // fetched and used.
        testsupport::finishSceneTransition();
        login = dynamic_cast<cLoginScene*>(scenes->GetSceneBase(SCENE_LOGIN));
        ASSERT_NE(login, nullptr);
        net = cNet::sharedClass();
        net->startPacketProcess();
        // The login scene's start signed in; each test starts from a quiet SDK.
        sdk().reset();
        listener = CQuillstarCallBack::sharedClass();
        // The listener is set after the reset above, and the calls are cleared after that, so this
        // registration does not appear among a test's calls.
        sdk().setListener(listener);
        sdk().clearCalls();
        bridge = KaroQuillstarSManager::sharedClass();
        // After the scenes' start, which picks the locale's font.
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
    }
    void TearDown() override {
        game.Stop();
        KaroPatchManager::getInstance()->release();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        engine::FileUtils::getInstance()->setWritablePath(savedWritable);
        ZqFileUtils::SetCDNDataPath(savedCDN.c_str());
    }

    static sdk::QuillstarSDK& sdk() { return sdk::QuillstarSDK::instance(); }
    int calls(const std::string& name) const { return sdk().count(name); }
    // Returns the arguments of the latest call with that name. The vector is empty both when there
    // was no such call and when it had no arguments; calls() tells the two apart.
    std::vector<std::string> args(const std::string& name) const {
        const sdk::QuillstarSDK::Call* c = sdk().last(name);
        return c ? c->args : std::vector<std::string>();
    }

    // ---- the loopback game server ----
    void frame() {
        // The client steps first, so what it sends in this frame can be read by the server in the
        // same round.
        engine::Director::getInstance()->mainLoop(0);
        game.Pump();
    }
    // Returns true as soon as the condition holds, without stepping a frame if it already does,
    // and false only when the guard expires. The condition is tested again right after the frame,
    // to avoid a needless wait in poll().
    template <class Cond>
    bool frameUntil(Cond cond) {
        testsupport::WallGuard guard;
        while (!cond()) {
            if (guard.expired()) return false;
            frame();
            if (cond()) break;
            std::vector<pollfd> fds;
            // POLLOUT is included because a connection in progress signals its completion by
            // becoming writable.
            if (net->getGameSocket() && net->getGameSocket()->GetDescriptor() >= 0)
                fds.push_back({net->getGameSocket()->GetDescriptor(), static_cast<short>(POLLIN | POLLOUT), 0});
            // Until a client has been accepted the listening socket is watched, so an incoming
            // connection ends the wait.
            int fd = game.ClientDescriptor() >= 0 ? game.ClientDescriptor() : game.ListenDescriptor();
            if (fd >= 0) fds.push_back({fd, POLLIN, 0});
            poll(fds.data(), fds.size(), guard.leftMs(1));
        }
        return true;
    }
    void connectGame() {
        ASSERT_TRUE(game.Listen());
        net->connectToGameServer("127.0.0.1", game.Port());
        // Both ends must be ready: the client may regard itself as connected before the server has
        // accepted it.
        ASSERT_TRUE(frameUntil([&] { return net->checkServerScoket() && game.HasClient(); }));
    }
    int seen(int id) {
        int n = 0;
        for (const auto& m : game.Received()) n += m.id == id ? 1 : 0;
        return n;
    }
    // Sends a marker request and waits for it: everything sent before it has arrived.
    void settle() {
        // The count is taken before sending, so settle() can be used repeatedly in one test. It
        // relies on the connection keeping its order, and connectGame() must have run.
        const int before = seen(kMarker);
        std::vector<char> msg(16, 0);
        msg[0] = 'V';
        msg[1] = 'k';
        nethdr::SetMsgIdField(msg.data(), static_cast<uint16_t>(kMarker));
        nethdr::SetBodyLength(msg.data(), 0);
        nethdr::SetState(msg.data(), nethdr::kStatePlain);
        net->sendToGamePacket(msg.data(), static_cast<int>(msg.size()));
        ASSERT_TRUE(frameUntil([&] { return seen(kMarker) > before; }));
    }
    // Each settle() adds one message with this id to those received, so seen() for it also counts
    // the markers.
    static constexpr int kMarker = 6045;

    testsupport::TempDir dir;
    std::string savedWritable, savedCDN;
    // The font name is captured when the fixture is built, before SetUp() replaces it, and
    // restored when the fixture is destroyed.
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
    cSceneManager* scenes = nullptr;
    cLoginScene* login = nullptr;
    cNet* net = nullptr;
    CQuillstarCallBack* listener = nullptr;
    KaroQuillstarSManager* bridge = nullptr;
    gamepeer::GamePeer game;
};

}  // namespace quillstartest
