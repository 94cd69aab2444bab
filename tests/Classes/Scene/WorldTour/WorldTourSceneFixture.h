/*
 * Builds a lobby and the tour scene, lets a test feed the tour with server messages and read or
 * press what it then shows. SetUp loads strings, push data and both scenes before it connects the
 * link. Tests then usually call showTour, send records, a trip or rewards through deliver, and
 * advance time with step or frames. The helpers for popups, texts and buttons look controls up by
 * name or tag, so the tests depend on those names and not on positions. TearDown stops the link
 * before it leaves the scenes.
 */
#pragma once
// The world tour scene built by the scene manager beside a plain lobby and shown, over the
// world tour tables, the network client connected to the loopback game peer, the world tour
// sprite files and the virtual clock. Messages leave the peer as bytes and come in through the
// client's receive road to every built scene.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/Util/PeerLink.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "screens/WorldTour/WorldTourTags.h"
#include "screens/WorldTour/cWorldTourMaps.h"
#include "screens/WorldTour/cWorldTourPopups.h"
#include "screens/WorldTour/cWorldTourScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/CLocalizeManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/cPopUpManager.h"
#include "model/cTutorialManager.h"
#include "WorldTourTablesFixture.h"
#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "host/JavaSide.h"
#include "support/LayerLinks.h"
#include "support/SceneTransition.h"
#include "support/SceneBodies.h"
#include "support/ScopedRestore.h"
#include "support/TestRoot.h"
#include "zqrender/ZqFileUtils.h"

namespace worldtourtest {

using testsupport::Body;
using testsupport::PlainScene;
using testsupport::val;

class WorldTourScene : public WorldTourTables {
    testsupport::LayerLinks m_links;

protected:
    void SetUp() override {
        WorldTourTables::SetUp();
        engine::Director::getInstance();
        // The localize manager names its own default font when it is made: made first, the
        // fixture's font stays.
        CLocalizeManager::sharedClass();
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        ZqFileUtils::AddSearchPath(testsupport::fixturePath("/worldtour"));
        // The texts between ## marks are filled in by the code under test, such as "To ##City##"
        // becoming "To Tokyo". Tests compare the finished texts, so a change here has to be made
        // there too.
        cStringTable::sharedClass()->setEntries({{"v57_1341", "##Hour##:##Min##:##Sec##"},
                                                 {"v57_1317", "Flying"},
                                                 {"v58_1207", "To ##City##"},
                                                 {"v58_1182", "pick a continent"},
                                                 {"v58_1183", "landed"},
                                                 {"v58_1184", "pick a region"},
                                                 {"v58_1186", "pick a first region"},
                                                 {"v58_1330", "##Dia##"},
                                                 {"push_title", "Arrived at ##TravelName##"},
                                                 {"push_body", "Collect the reward"},
                                                 {"rg_a", "Seoul"},
                                                 {"rg_b", "Tokyo"},
                                                 {"rg_c", "Beijing"},
                                                 {"ct_1", "Asia"},
                                                 {"ct_2", "Europe"},
                                                 {"rg_d", "Paris"}});
        putPush();
        cTutorialManager::sharedClass()->insertClearTutorial(worldtour::kTutorial);
        host::JavaSide::reset();
        scenes = cSceneManager::sharedClass();
        scenes->setUseDelayChangeScene(false);
        lobby = PlainScene::make(SCENE_LOBBY);
        // Both scenes are entered by hand when they are built, and TearDown makes the matching
        // onExit calls.
        lobby->onEnter();
        scenes->AddScene(lobby);
        screen = cWorldTourScene::node();
        ASSERT_NE(screen, nullptr);
        screen->onEnter();
        scenes->AddScene(screen);
        ASSERT_TRUE(link.connect());
    }
    void TearDown() override {
        link.stop();
        screen->onExit();
        lobby->onExit();
        testsupport::restoreFileRoots();
        WorldTourTables::TearDown();
    }
    void putPush() {
        // One 40-byte row: the id at 0, a 16-byte title at 4, a 16-byte body at 20 and the switch
        // at 36. The zero fill ends both texts, as their copies bring no terminator.
        std::string row(40, '\0');
        const int32_t id = 109;
        std::memcpy(&row[0], &id, 4);
        std::memcpy(&row[4], "push_title", 10);
        std::memcpy(&row[20], "push_body", 9);
        const int32_t on = 1;
        std::memcpy(&row[36], &on, 4);
        root.put("Data/Clientpush.dat", row);
        ASSERT_TRUE(cDataFileManager::sharedClass()->LoadClientPushData("Data/Clientpush.dat"));
    }

    void showTour() {
        scenes->ChangeScene(SCENE_WORLD_TOUR);
        testsupport::finishSceneTransition();
        // The scene shown must be the one the fixture built, or the checks made through screen
        // would look at another object.
        ASSERT_EQ(cWorldTourScene::getCurrent(), screen);
    }
    void showLobby() {
        scenes->ChangeScene(SCENE_LOBBY);
        testsupport::finishSceneTransition();
    }
    void deliver(int id, const Body& body) { ASSERT_TRUE(link.deliver(id, body.bytes.data(), body.size())); }
    void records(int kind, const std::vector<WORLD_TOUR_INFO>& list) {
        Body b;
        // The body is the kind, the count and then the records. Kind 2 replaces the stored
        // records, while kind 1 merges into them.
        b.put<int32_t>(kind).put<int32_t>(static_cast<int32_t>(list.size()));
        for (const WORLD_TOUR_INFO& r : list) b.put(r);
        deliver(netid::CSC_WORLD_TOUR_INFO_LIST, b);
    }
    void trip(int32_t from, int32_t to, int32_t state, int64_t arrival) {
        // The parameter types set the width of each field: three 32-bit numbers and a 64-bit
        // arrival time, 20 bytes in all.
        deliver(netid::CSC_TRAVEL_WORLD_TOUR_INFO, Body().put(from).put(to).put(state).put(arrival));
    }
    // Makes one reward entry with a record and an item. The empty braces zero the fields not set
    // here.
    static WORLD_TOUR_ALL_INFO all(int key, int state, int item = kPlainItem) {
        WORLD_TOUR_ALL_INFO a{};
        a.Tour = WORLD_TOUR_INFO{key, state, 0};
        a.Reward.ItemInfoUID = item;
        return a;
    }
    void rewards(const std::vector<WORLD_TOUR_ALL_INFO>& list) {
        Body b;
        // The count goes first and the entries keep the order of the list.
        b.put<int32_t>(static_cast<int32_t>(list.size()));
        for (const WORLD_TOUR_ALL_INFO& r : list) b.put(r);
        deliver(netid::CSC_WORLD_TOUR_REWARD, b);
    }
    // A trip from region 101 to 102 under way in the tour scene and its instant completion popup
    // confirmed with enough dia: the airplane heads for the detail map, which sends the request.
    void confirmDirectCompletion() {
        // Enough for the trip below: with 600 s left the completion costs ⌈600 / 240⌉ = 3.
        me()->Coin = 100;
        showTour();
        records(1, {record(101, 3)});
        trip(101, 102, 1, now + 600);
        auto* direct = cWorldTourDirectCompletePopup::node();
        ASSERT_NE(direct, nullptr);
        direct->InitWorldTourDirectCompletePopup(102);
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(direct, tagPOPMGR_instant_cWorldTourDirectCompletePopup, true);
        // The request has not gone out when this returns. Callers first check HasFatalFailure,
        // then run frames until the detail map is in.
        press(direct, "<btn>completeBtn");
    }
    void step(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The clock moves before the frame runs, so timers called in that frame already read
            // the new second.
            now += 1;
            engine::Director::getInstance()->mainLoop(1.0f);
        }
    }
    // Runs frames without moving now. Animations go on, but trip and event times stand still,
    // unlike in step.
    static void frames(int n, float dt) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(dt);
    }
    template <class T>
    static T* popup(int tag) {
        // Null both when no popup has the tag and when the one that has it is of another type.
        return dynamic_cast<T*>(cPopUpManager::sharedClass()->getInstantPopupByTag(tag));
    }
    CCZqUILayer* bar() const { return screen->getGuideBar(); }
    static std::string textOf(CCZqUILayer* layer, const char* control) {
        CCZqFont* f = layer ? layer->getControlAsCCZqFont(control) : nullptr;
        return f ? f->getText().c_str() : "<none>";
    }
    static bool visible(CCZqUILayer* layer, const char* control) {
        engine::Node* n = layer ? layer->getControl(control) : nullptr;
        // A missing layer or control counts as not visible.
        return n && n->isVisible();
    }
    static void press(CCZqUILayer* layer, const char* name) {
        ASSERT_NE(layer, nullptr) << name;
        auto* button = dynamic_cast<engine::MenuItem*>(layer->getControl(name));
        ASSERT_NE(button, nullptr) << name;
        // Activates the button directly, with no touch and no position involved.
        button->activate();
    }

    // Takes the font name when the fixture is constructed, which is before SetUp replaces it.
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
    popuptest::PeerLink link;
    cSceneManager* scenes = nullptr;
    PlainScene* lobby = nullptr;
    cWorldTourScene* screen = nullptr;
};

}  // namespace worldtourtest
