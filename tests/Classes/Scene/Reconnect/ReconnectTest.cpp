/*
 * Drives the full reconnect scene, the stay-reconnect over the current scene and the restart scene
 * against loopback peers that act as master and game server. The fixture points the shared network
 * object at the master peer; a test then enters a scene or starts a stay-reconnect, moves the
 * clock in steps and checks what was wiped, kept or rebuilt. Waits for sockets go through one
 * helper that runs frames and serves both peers in turn. The global, scene and network objects are
 * shared, so each test sets the switches it depends on.
 */
#include <gtest/gtest.h>

#include <poll.h>

#include <algorithm>

#include <string>
#include <vector>

#include "../OverlayFixture.h"
#include "Classes/Scene/ManagerEntries.h"
#include "GamePeer.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/Platform/CQuillstarCallBack.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayerEx.h"
#include "model/Card/cAlbumManager.h"
#include "screens/LuckyItem/cLuckyMileageSystem.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/Reconnect/cReConnectScene.h"
#include "screens/Reconnect/cRestartScene.h"
#include "screens/Room/cRoomScene.h"
#include "model/Shop/cEventStoreData.h"
#include "model/WorldTour/cWorldTourDataManager.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cInventory.h"
#include "model/Account/cItemBuffManager.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/Mission/cMissionManager.h"
#include "support/HeldRef.h"
#include "support/WallGuard.h"

namespace {

class Reconnect : public overlaytest::Overlays {
protected:
    void SetUp() override {
        Overlays::SetUp();
        cStringTable::sharedClass()->setEntries({{"s1539", "Connecting"}, {"s3953", "Please wait"},
                                                 {"s6020", "Updating"}, {"s6021", "Restarting"}});
        net = cNet::sharedClass();
        net->startPacketProcess();
        // The peer must listen before its port is read and handed to the network object.
        ASSERT_TRUE(master.Listen());
        net->setMasterIP("127.0.0.1");
        net->setMasterPort(master.Port());
    }
    void TearDown() override {
        master.Stop();
        game.Stop();
        // One test points this global at a script system on its own stack. That object is gone by
        // now, so the pointer is cleared before the base class cleans up.
        g_pScriptSystem = nullptr;
        Overlays::TearDown();
    }
    // Supplies the real scenes under test. The game scene is real only on request, and other ids
    // return null, which leaves the lobby a plain scene that counts its reconnect calls.
    cSceneBase* makeScene(SCENE id) override {
        if (id == SCENE_RECONNECT) return cReConnectScene::node();
        if (id == SCENE_RESTART) return cRestartScene::node();
        if (id == SCENE_INGAME && realGame) return CSceneGame::node();
        return nullptr;
    }
    // Runs frames and serves both peers until the condition holds, or returns false once the time
    // guard has expired. Client and peers share this one thread, so a plain blocking wait would
    // stop the very work it waits for.
    template <typename Cond>
    bool until(Cond cond) {
        testsupport::WallGuard guard;
        while (!cond()) {
            if (guard.expired()) return false;
            // A frame of zero length lets the network code run without moving scene timers such as
            // the one at 0.3 s.
            frame(0);
            // Built anew in each round, because a peer is watched through its listening socket
            // until a client has connected and through the client's socket from then on.
            std::vector<pollfd> fds;
            for (gamepeer::GamePeer* p : {&master, &game}) {
                p->Pump();
                if (p->ClientDescriptor() >= 0) fds.push_back({p->ClientDescriptor(), POLLIN, 0});
                else if (p->ListenDescriptor() >= 0) fds.push_back({p->ListenDescriptor(), POLLIN, 0});
            }
            // Serving the peers may have just met the condition, so it is tested again before
            // sleeping.
            if (cond()) return true;
            poll(fds.data(), fds.size(), guard.leftMs(1));
        }
        return true;
    }
    void openGameConnection() {
        ASSERT_TRUE(game.Listen());
        net->connectToGameServer("127.0.0.1", game.Port());
        // Both ends must agree: the client's socket counts as connected and the peer has accepted
        // it.
        ASSERT_TRUE(until([&] { return net->checkServerScoket() && game.HasClient(); }));
    }
    static std::string text(CCZqUILayer* layer, const char* control) {
        CCZqFont* label = layer ? layer->getControlAsCCZqFont(control) : nullptr;
        return label ? label->getText().c_str() : std::string("<none>");
    }

    cNet* net = nullptr;
    gamepeer::GamePeer master;
    gamepeer::GamePeer game;
    // Read by makeScene, so it has to be set before the game scene is created.
    bool realGame = false;
};

// A room comes back as the match scene and the cube as the lobby. A script layer matters only for
// a game here: with it the game becomes the lobby, without it the game stays, and the family
// entrance stays even with the layer on.
TEST_F(Reconnect, TheRestoreIdAvoidsDeadContexts) {
    cScriptSystem script;
    const struct {
        SCENE lost;
        bool scriptLayer;
        SCENE restored;
    } cases[] = {
        {SCENE_ROOM, false, SCENE_MATCH},    {SCENE_INGAME, true, SCENE_LOBBY}, {SCENE_INGAME, false, SCENE_INGAME},
        {SCENE_CUBE, false, SCENE_LOBBY},    {SCENE_LOBBY, false, SCENE_LOBBY}, {SCENE_FAMILY_ENTER, true, SCENE_FAMILY_ENTER},
    };
    for (const auto& c : cases) {
        script.setIsScriptLayer(c.scriptLayer);
        g_pScriptSystem = &script;
        EXPECT_EQ(cReConnectScene::ReplaceRestoreSceneID(c.lost), c.restored) << c.lost;
    }
}

// Follows one full reconnect in time: identity and settings go in, the scene opens with its texts,
// the account state vanishes at 0.3 s, and only then is the master contacted.
TEST_F(Reconnect, AFullReconnectWipesTheAccountStateRebuildsTheScenesKeepsTheIdsAndReachesTheMaster) {
    cSNSManager* sns = cSNSManager::getInstance();
    sns->setPID("p-77");
    sns->setFacebookName("Mia");
    sns->setFacebookPictureURL("https://pictures.example/mia");
    cGlobal* global = cGlobal::sharedClass();
    global->setMessageBlocked(1);
    global->setSelectSeedType(5);
    CQuillstarCallBack::sharedClass()->onCommonLogElement("common-element");
    // Gives the managers recognisable entries, so that a wipe can be seen by name afterwards.
    managerentries::put();
    cSceneBase* oldLobby = scenes->GetSceneBase(SCENE_LOBBY);
    testsupport::HeldRef held(oldLobby);  // no replacement can take its address
    scenes->setRestoreSceneID(SCENE_ROOM);

    enter(SCENE_RECONNECT);
    auto* layer = dynamic_cast<CCZqUILayerEx*>(current()->getChildByTag(358));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(text(layer, "<text>Desc"), "Connecting");
    EXPECT_EQ(text(layer, "<text>info"), "Please wait");
    engine::Node* holder = layer->getControl("<layer>Ani");
    ASSERT_NE(holder, nullptr);
    EXPECT_NE(holder->getChildByTag(359), nullptr);
    // Entering the scene does not connect yet. A connection made before the wipe could have its
    // fresh data thrown away.
    EXPECT_FALSE(master.HasClient());

    // The account state is wiped 0.3 s into the scene, not before.
    const std::vector<std::string> wiped = {"inventory",     "item buffs",  "jewels",     "missions",   "albums",
                                            "lucky mileage", "event store", "world tour", "buff system", "lucky items"};
    // Narrows the names still held down to the ten that must go, so entries of managers outside
    // that list do not affect the result.
    auto stillHeld = [&wiped] {
        std::vector<std::string> held;
        for (const std::string& name : managerentries::kept())
            if (std::find(wiped.begin(), wiped.end(), name) != wiped.end()) held.push_back(name);
        return held;
    };
    std::vector<std::string> all = wiped;
    // Both lists are sorted before they are compared, so the order in which the managers report
    // does not matter.
    std::sort(all.begin(), all.end());
    // The clock stands at 0.25 s here and all ten entries must still be held; the next step takes
    // it to 0.35 s, past the wipe.
    advance(0.25f);
    std::vector<std::string> holding = stillHeld();
    std::sort(holding.begin(), holding.end());
    EXPECT_EQ(holding, all);
    advance(0.1f);
    EXPECT_TRUE(stillHeld().empty()) << ::testing::PrintToString(stillHeld());
    EXPECT_EQ(global->getSelectSeedType(), 0);  // cleared with the state

    // Every scene from 3 to 33 is built anew.
    EXPECT_NE(scenes->GetSceneBase(SCENE_LOBBY), oldLobby);
    EXPECT_NE(dynamic_cast<cLobbyScene*>(scenes->GetSceneBase(SCENE_LOBBY)), nullptr);
    EXPECT_NE(dynamic_cast<cRoomScene*>(scenes->GetSceneBase(SCENE_ROOM)), nullptr);

    EXPECT_EQ(sns->getPID(), "p-77");
    EXPECT_EQ(sns->getFacebookName(), "Mia");
    EXPECT_EQ(sns->getFacebookPictureURL(), "https://pictures.example/mia");
    EXPECT_EQ(global->getMessageBlocked(), 1);
    EXPECT_EQ(CQuillstarCallBack::sharedClass()->makeCommonLogElement(), "common-element");
    // The room set at the start has been replaced by the match scene, by the same rule the restore
    // id test checks.
    EXPECT_EQ(scenes->getRestoreSceneID(), SCENE_MATCH);
    EXPECT_TRUE(until([&] { return master.HasClient(); }));
}

// The game scene is exempt from the rebuild when it is the one to return to: the same scene object
// must still be registered after 0.35 s, when the wipe has run.
TEST_F(Reconnect, AGameLostOutsideAScriptComesBackToTheSameGameScene) {
    engine::Scene* before = scenes->GetScene(SCENE_INGAME);
    scenes->setRestoreSceneID(SCENE_INGAME);
    enter(SCENE_RECONNECT);
    advance(0.35f);
    EXPECT_EQ(scenes->getRestoreSceneID(), SCENE_INGAME);
    EXPECT_EQ(scenes->GetScene(SCENE_INGAME), before);
}

// Unlike the full road, this one leaves the current scene and the player's choices of seed, map
// and AI play in place, and only lays a popup on top. The message setting is the exception: it
// falls back to 0 unless Facebook is connected.
TEST_F(Reconnect, AStayReconnectKeepsTheSceneAndItsChoicesUnderPopup220) {
    cGlobal* global = cGlobal::sharedClass();
    global->setStayReconnect(true);
    global->setSelectSeedType(3);
    global->setSelectMapKind(12);
    global->setAiPlayFlag(true);
    global->setMessageBlocked(1);  // Facebook not connected: not kept
    cSceneBase* lobby = current();
    EXPECT_FALSE(scenes->IsStayReconnected());

    cReConnectScene::StartStayReConnect();
    engine::Node* popup = instant(220);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 1032);
    // The scene is told once before the reconnect and, further down, once after it. Pairing the
    // two calls lets a scene undo what it did at the start.
    EXPECT_EQ(dynamic_cast<overlaytest::PlainScene&>(*lobby).before, 1);
    EXPECT_TRUE(scenes->IsStayReconnected());
    EXPECT_EQ(scenes->GetSceneBase(SCENE_LOBBY), lobby);  // no scene rebuilt
    EXPECT_EQ(global->getSelectSeedType(), 3);
    EXPECT_EQ(global->getSelectMapKind(false), 12);
    EXPECT_TRUE(global->getAiPlayFlag());
    EXPECT_EQ(global->getMessageBlocked(), 0);
    EXPECT_TRUE(until([&] { return master.HasClient(); }));

    // Ending has three effects: the scene gets its second call, the popup goes, and the state is
    // no longer reported.
    cReConnectScene::EndStayReConnect();
    EXPECT_EQ(dynamic_cast<overlaytest::PlainScene&>(*lobby).after, 1);
    EXPECT_EQ(instant(220), nullptr);
    EXPECT_FALSE(scenes->IsStayReconnected());

    // With Facebook connected the setting survives.
    cSNSManager::getInstance()->setIsFacebookConnected(true);
    global->setMessageBlocked(1);
    cReConnectScene::StartStayReConnect();
    EXPECT_EQ(global->getMessageBlocked(), 1);
    cReConnectScene::EndStayReConnect();
}

// The ring count works as a marker. 40 is set before the reconnect; if it is 0 afterwards, the
// family manager was started again. That happens in the lobby and must not happen in the family
// entrance.
TEST_F(Reconnect, AStayReconnectInTheFamilyEntranceKeepsTheFamilyManager) {
    cGlobal::sharedClass()->setStayReconnect(true);
    const struct {
        SCENE scene;
        bool familyInit;
    } cases[] = {{SCENE_FAMILY_ENTER, false}, {SCENE_LOBBY, true}};
    for (const auto& c : cases) {
        enter(c.scene);
        stFAMILY_RING ring{};
        ring.TotalRing = 40;
        cFamilyManager::sharedClass()->setFamilyRing(ring);
        cReConnectScene::StartStayReConnect();
        // The family manager's start drops the ring count the player had.
        EXPECT_EQ(cFamilyManager::sharedClass()->getFamilyRing().TotalRing == 0, c.familyInit) << c.scene;
        cReConnectScene::EndStayReConnect();
    }
}

// The game scene is the match's own.
class ReconnectInMatch : public Reconnect {
protected:
    // Set in the constructor because gtest runs it before SetUp, so the value is in place for any
    // scene created there.
    ReconnectInMatch() { realGame = true; }
};

// In a match the popup is a child of the game scene under its own tag, and the instant popup 220
// is not used. The stay state must be recognised in this form too, and ending it must remove the
// child.
TEST_F(ReconnectInMatch, TheStayPopupIsTheGameScenesReconnectChild) {
    cGlobal::sharedClass()->setStayReconnect(true);
    enter(SCENE_INGAME);
    auto* game = dynamic_cast<CSceneGame*>(current());
    ASSERT_NE(game, nullptr);
    cReConnectScene::StartStayReConnect();
    EXPECT_NE(game->getChildByTag(0x10000000), nullptr);
    EXPECT_EQ(instant(220), nullptr);
    EXPECT_TRUE(scenes->IsStayReconnected());
    cReConnectScene::EndStayReConnect();
    EXPECT_EQ(game->getChildByTag(0x10000000), nullptr);
    EXPECT_FALSE(scenes->IsStayReconnected());
}

// A pending background patch overrides both kinds of reconnect: instead of restoring anything,
// they drop the connections and go to the intro scene.
TEST_F(Reconnect, WithABackgroundPatchBothRoadsCloseTheSocketsAndEnterTheIntro) {
    for (bool stay : {false, true}) {
        // The first round ends in the intro, so each round starts by going back to the lobby.
        enter(SCENE_LOBBY);
        // A live game connection is needed here, since without one the closed-socket check below
        // would pass without proving anything.
        openGameConnection();
        cGlobal::sharedClass()->setIsServerCirculationPatch(true);
        if (stay) {
            cReConnectScene::StartStayReConnect();
        } else {
            enter(SCENE_RECONNECT);
            auto* layer = dynamic_cast<CCZqUILayerEx*>(current()->getChildByTag(358));
            ASSERT_NE(layer, nullptr);
            EXPECT_EQ(text(layer, "<text>Desc"), "Updating");
            EXPECT_EQ(text(layer, "<text>info"), "Restarting");
            // The full road acts only after its 0.3 s timer, so the clock is moved past it; the
            // stay road needs no such wait.
            advance(0.35f);
        }
        EXPECT_FALSE(net->checkServerScoket()) << stay;
        EXPECT_FALSE(net->checkMasterScoket()) << stay;
        // The flag is used up along the way, so it cannot send the next reconnect to the intro as
        // well.
        EXPECT_FALSE(cGlobal::sharedClass()->getIsServerCirculationPatch()) << stay;
        advance(0.1f);
        testsupport::finishSceneTransition();
        EXPECT_EQ(scenes->getCurSceneID(), SCENE_INTRO) << stay;
        // Frees the peer so that the next round can listen again.
        game.Stop();
    }
}

// The release and the rebuild are separate steps, at 0.32 s and 0.42 s, and the clock stops at
// 0.3, 0.35 and 0.45 s to look at each stage. The restart scene has to survive the release,
// because it is the one carrying out the steps.
TEST_F(Reconnect, TheRestartSceneReleasesTheScenesThenRebuildsTheStartUpOnesAndEntersTheIntro) {
    enter(SCENE_RESTART);
    advance(0.3f);
    EXPECT_NE(scenes->GetSceneBase(SCENE_LOBBY), nullptr);
    advance(0.05f);  // 0.32 s: every scene but the restart scene is released
    EXPECT_EQ(scenes->GetSceneBase(SCENE_LOBBY), nullptr);
    EXPECT_EQ(scenes->GetSceneBase(SCENE_INTRO), nullptr);
    EXPECT_NE(scenes->GetSceneBase(SCENE_RESTART), nullptr);
    advance(0.1f);  // 0.42 s: the start-up scenes come back
    for (SCENE id : {SCENE_INTRO, SCENE_PATCH, SCENE_RECONNECT, SCENE_INGAME})
        EXPECT_NE(scenes->GetSceneBase(id), nullptr) << id;
    // The lobby is not one of the start-up scenes and stays released, even after the others are
    // back.
    EXPECT_EQ(scenes->GetSceneBase(SCENE_LOBBY), nullptr);
    // The change to the intro runs as a transition, which must be completed before the current
    // scene id is read.
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_INTRO);
}

}  // namespace
