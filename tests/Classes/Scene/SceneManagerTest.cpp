/*
 * Drives the shared cSceneManager with recording scenes and checks how it changes scenes, hands on
 * server messages, rolls notices, merges friend lists and draws its transition. The recording
 * scenes write their start, end and receive callbacks through one global pointer into the running
 * fixture's vector, while the Lua hooks leave their own lines in the script global hookLog. With
 * the delay on, ChangeScene only notes a request and a later frame performs it; with the delay off
 * the change happens inside the call and settle() runs the transition out. Much of the state sits
 * in singletons and statics, so the fixture resets some of it both before and after a test.
 */
#include <gtest/gtest.h>

#include <lua.hpp>

#include <cstring>
#include <string>
#include <vector>

#include "ClientRoad.h"
#include "client/cNet.h"
#include "wire/NetProtocol.h"
#include "screens/Scene/cFabledSlideTransition.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Common/cNoticeBox.h"
#include "screens/Script/CLua.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/CLocalizeManager.h"
#include "model/Data/cDataFileManager.h"
#include "screens/Mission/cMissionPopup.h"
#include "model/GlobalTags.h"
#include "model/Mission/cMissionManager.h"
#include "support/HeldRef.h"
#include "support/LayerLinks.h"
#include "model/cTutorialManager.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cPlayer.h"
#include "model/Social/cSNSManager.h"
#include "screens/Room/cRoomScene.h"
#include "screens/Login/cLoginScene.h"
#include "screens/Scene/cChangeValueData.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqUILayer.h"
#include <cjson/cJSON.h>
#include "support/ScopedRestore.h"
#include "zqrender/ZqFileUtils.h"
#include "model/cPopUpManager.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "host/ProcessExit.h"
#include "support/DrawingSurface.h"

namespace {

// Points at the running fixture's events vector between SetUp and TearDown and is null otherwise,
// so a scene callback outside that span must find null and record nothing.
std::vector<std::string>* g_events = nullptr;

// A scene that does nothing but record. Its lines hold the word, the scene id and, for a message,
// the message id and body length, for example "recv 4 8253 24".
class TestLayer : public cSceneBase {
public:
    // The colour is stored after init() returns, so OnInit sees it only when it runs later than
    // that. The layer comes back autoreleased: the caller must hand it to an owner, as SetUp does
    // with AddScene, before the pool drains.
    static TestLayer* make(SCENE id, engine::Color4B color = engine::Color4B(0, 0, 0, 0)) {
        auto* layer = new TestLayer(id);
        layer->init();
        layer->m_color = color;
        layer->autorelease();
        return layer;
    }
    bool OnInit() override {
        // The default colour has alpha 0 and adds no child, so the plain recording scenes stay
        // empty. The size equals the design resolution of the drawing fixture, which lets the
        // colour fill the whole picture.
        if (m_color.a) addChild(engine::LayerColor::create(m_color, 800, 480));
        return true;
    }
    void OnStartScene() override {
        ++starts;
        if (g_events) g_events->push_back("start " + std::to_string(getSceneID()));
    }
    void OnEndScene() override {
        if (g_events) g_events->push_back("end " + std::to_string(getSceneID()));
    }
    void OnReceive(int id, char*, int length) override {
        if (g_events) g_events->push_back("recv " + std::to_string(getSceneID()) + " " + std::to_string(id) + " " +
                                          std::to_string(length));
    }
    // Counted per layer, so a value of 0 proves that a superseded request never entered this
    // scene.
    int starts = 0;

private:
    explicit TestLayer(SCENE id) : cSceneBase(id) {}
    engine::Color4B m_color;
};

// Gives a test a fresh Lua state, an empty event list and recording scenes under eleven ids. Tests
// that need the real scene classes replace these through RestoreScene.
class SceneManagerTest : public ::testing::Test {
protected:
    // The order matters: reset() drops the old Lua state first, and the script path is set before
    // CLua::sharedClass() is asked for a new one, so the state starts with the hook scripts of
    // this fixture.
    void SetUp() override {
        reset();
        engine::Director::getInstance();
        CLua::setScriptPath(::testsupport::fixturePath("/scripts/sceneframe"));
        CLua::sharedClass();
        g_events = &events;
        scenes = cSceneManager::sharedClass();
        // The receive test lists the numeric ids of exactly these scenes, so adding or removing
        // one here changes its expected lines too.
        for (SCENE id : {SCENE_INTRO, SCENE_LOGIN, SCENE_LOBBY, SCENE_CHARCREATE, SCENE_CLASS_SELECT, SCENE_ROOM,
                         SCENE_INGAMELOADING, SCENE_INGAME, SCENE_CHAMPION_LEAGUE, SCENE_JACKPOT_LEAGUE,
                         SCENE_RECONNECT})
            scenes->AddScene(TestLayer::make(id));
    }
    // The pointer is cleared before anything else, because the vector it points at dies with the
    // fixture and a late scene callback would otherwise write into it.
    void TearDown() override {
        g_events = nullptr;
        reset();
    }
    // The currency mode is static and would carry over from one test to the next. The check before
    // release() covers the first test, when no Lua state may exist yet.
    static void reset() {
        cSceneBase::setCurrencyUIMode(CURRENCY_UI_MODE_NORMAL, false);
        if (CLua::hasSharedClass()) CLua::release();
        g_pScriptSystem = nullptr;
    }
    // With the default step of 0 a frame performs waiting work but moves no animation forward, so
    // a test can stand right at the start of a transition.
    static void frame(float dt = 0) { engine::Director::getInstance()->mainLoop(dt); }
    // Frames until the transition has let go and its flag is clear (bounded).
    void settle() {
        // At most 40 frames of 0.05 s, that is 2 s of scene time. A transition that never ends
        // therefore shows up as a failed expectation after the loop and not as a hang.
        for (int i = 0; i < 40 && (isTransition() || scenes->getIsSceneTransition()); ++i) frame(0.05f);
    }
    // Looks at the next scene as well as the running one, since a transition that was just
    // requested becomes the running scene only in a later frame.
    static bool isTransition() {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        engine::Scene* next = engine::Director::getInstance()->getNextScene();
        return (running && running->isTransition()) || (next && next->isTransition());
    }
    // Copies the hook lines out of Lua in the order they were written. If the global is not a
    // table the result is empty.
    std::vector<std::string> hookLog() {
        std::vector<std::string> lines;
        lua_State* L = CLua::sharedClass()->getLuaState();
        lua_getglobal(L, "hookLog");
        if (lua_istable(L, -1)) {
            // Lua arrays start at 1 and the first nil marks the end. Every value read is popped
            // again, because index -1 must be the table when the next lua_rawgeti runs.
            for (int i = 1;; ++i) {
                lua_rawgeti(L, -1, i);
                if (lua_isnil(L, -1)) {
                    lua_pop(L, 1);
                    break;
                }
                lines.push_back(lua_tostring(L, -1));
                lua_pop(L, 1);
            }
        }
        // Drops the table, or whatever else the global held, so that repeated calls do not grow
        // the Lua stack.
        lua_settop(L, 0);
        return lines;
    }
    void clearHookLog() { CLua::sharedClass()->executeString("hookLog = {}"); }
    // The cast is unchecked: it holds only while the id still has the TestLayer from SetUp, and so
    // not after RestoreScene has built the real classes.
    TestLayer* layer(SCENE id) { return static_cast<TestLayer*>(scenes->GetSceneBase(id)); }

    // Borrowed from the singleton; the fixture never deletes it.
    cSceneManager* scenes = nullptr;
    // GoogleTest builds a new fixture object for each test, so this list starts empty without
    // being cleared.
    std::vector<std::string> events;
};

// Two requests are made before a single frame. The first one must vanish completely: no start, no
// callback and no hook line of its own.
TEST_F(SceneManagerTest, WithTheDelayOnlyTheLastRequestOfAFrameRunsWithItsCallbackAndTheSixHooks) {
    // The login scene is entered without the delay so that the test has a known scene to leave;
    // its hook lines are then cleared and do not mix with the expected six.
    scenes->setUseDelayChangeScene(false);
    scenes->ChangeScene(SCENE_LOGIN);
    settle();
    clearHookLog();
    scenes->Init();  // the action node: changes now wait for the next frame
    scenes->setUseDelayChangeScene(true);
    std::vector<std::string> callbacks;
    scenes->ChangeScene(SCENE_LOBBY, [&] { callbacks.push_back("lobby"); });
    scenes->ChangeScene(SCENE_CLASS_SELECT, [&] { callbacks.push_back("class"); });
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOGIN);
    frame();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_CLASS_SELECT);
    EXPECT_EQ(layer(SCENE_LOBBY)->starts, 0);
    EXPECT_EQ(callbacks, std::vector<std::string>{"class"});
    // The two numbers are the scene being left and the scene being entered: 3 is the login scene,
    // 6 the class selection. The dropped lobby, 4, appears nowhere.
    std::vector<std::string> expected = {"BeginChangeScene 3 6", "BeginEndScene 3 6",    "FinishEndScene 3 6",
                                         "BeginStartScene 3 6",  "FinishStartScene 3 6", "FinishChangeScene 3 6"};
    EXPECT_EQ(hookLog(), expected);
    // All six hooks have already run while the flag is still set: the change of scene is complete
    // before its transition has been drawn.
    EXPECT_TRUE(scenes->getIsSceneTransition());
    settle();
    EXPECT_FALSE(scenes->getIsSceneTransition());

    // Delay off: at once.
    scenes->setUseDelayChangeScene(false);
    scenes->ChangeScene(SCENE_LOBBY);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
}

// A script or a table can name a scene id outside the list: it is a value of the id type, and a
// change to it leaves the current scene.
TEST_F(SceneManagerTest, AChangeToAnIdOutsideTheListLeavesTheCurrentScene) {
    scenes->setUseDelayChangeScene(false);
    scenes->ChangeScene(SCENE_LOGIN);
    settle();
    // The last value is the smallest int. It is written as a subtraction because 2147483648 does
    // not fit an int, so negating it would not give an int literal.
    for (int id : {-64, 64, 16384, -2147483647 - 1}) {
        scenes->ChangeScene(static_cast<SCENE>(id));
        // Lets a transition finish if one had been started by mistake, so the check below sees the
        // final scene.
        settle();
        EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOGIN) << id;
    }
}

// A request that meets a running transition goes into a single slot, and a second one overwrites
// the first. The slot is performed only when the transition has ended, and is then set back to
// SCENE_NONE.
TEST_F(SceneManagerTest, ARequestDuringTheTransitionWaitsForItsEndAndOnlyTheLastOfTwoRuns) {
    scenes->Init();
    scenes->setUseDelayChangeScene(true);
    scenes->ChangeScene(SCENE_LOGIN);
    frame();  // performed
    frame();  // the transition runs
    ASSERT_TRUE(isTransition());
    ASSERT_EQ(scenes->getCurSceneID(), SCENE_LOGIN);
    std::vector<std::string> callbacks;
    scenes->ChangeScene(SCENE_LOBBY, [&] { callbacks.push_back("lobby"); });
    frame();  // parked
    EXPECT_EQ(scenes->getScheduleChangeSceneInfo().id, SCENE_LOBBY);
    scenes->ChangeScene(SCENE_CLASS_SELECT, [&] { callbacks.push_back("class"); });
    frame();
    EXPECT_EQ(scenes->getScheduleChangeSceneInfo().id, SCENE_CLASS_SELECT);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOGIN);
    // Stops as soon as the parked change has been performed, after at most 20 frames of 0.05 s, so
    // 1 s. If it never happens the next expectation fails.
    for (int i = 0; i < 20 && scenes->getCurSceneID() == SCENE_LOGIN; ++i) frame(0.05f);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_CLASS_SELECT);
    EXPECT_EQ(callbacks, std::vector<std::string>{"class"});
    EXPECT_EQ(layer(SCENE_LOBBY)->starts, 0);
    EXPECT_EQ(scenes->getScheduleChangeSceneInfo().id, SCENE_NONE);
}

// The seed type decides which scene a request for the room really enters: 6 leads to the champion
// league, 4 and 5 to the jackpot league, 3 to the loading scene and 1 to the room itself.
TEST_F(SceneManagerTest, RoomRequestsAreReroutedByTheSeedAndTheHooksStillSeeTheRoom) {
    scenes->setUseDelayChangeScene(false);
    cGlobal* global = cGlobal::sharedClass();
    // The room info and the manager hold the same kind, so the reroute depends on the seed alone
    // and not on a changed map.
    global->getRoomInfo()->mapKind = 2;
    scenes->setMapKind(2);
    global->setIsRoomMove(true);  // the map kind is not re-checked here
    struct Case {
        int seed;
        SCENE entered;
    } cases[] = {{6, SCENE_CHAMPION_LEAGUE}, {4, SCENE_JACKPOT_LEAGUE}, {5, SCENE_JACKPOT_LEAGUE},
                 {3, SCENE_INGAMELOADING}, {1, SCENE_ROOM}};
    for (const Case& c : cases) {
        // Sets only the id, without a scene change, so that each case starts from 4 in the hook
        // line whatever the case before it entered.
        scenes->setCurSceneID(SCENE_LOBBY);
        clearHookLog();
        global->setSelectSeedType(c.seed);
        scenes->ChangeScene(SCENE_ROOM);
        EXPECT_EQ(scenes->getCurSceneID(), c.entered) << "seed " << c.seed;
        ASSERT_FALSE(hookLog().empty());
        // The hook runs before the reroute: it reports 9, the requested room, even for seeds that
        // end in another scene.
        EXPECT_EQ(hookLog().front(), "BeginChangeScene 4 9") << "seed " << c.seed;
        settle();
    }
}

// The manager compares the kind in the room info with the one it remembers. A difference builds a
// new game scene and detours through the loading scene; once the kinds agree, the same request
// goes straight to the room and the built scene stays.
TEST_F(SceneManagerTest, ANewMapKindRebuildsTheGameSceneOnceAndEntersTheLoadingScene) {
    scenes->setUseDelayChangeScene(false);
    scenes->ChangeScene(SCENE_LOBBY);
    settle();
    cGlobal* global = cGlobal::sharedClass();
    global->setSelectSeedType(1);
    // Must differ from the kind the manager remembers, or the first request would enter the room
    // without a rebuild.
    global->getRoomInfo()->mapKind = 7;
    engine::Scene* before = scenes->GetScene(SCENE_INGAME);
    testsupport::HeldRef held(before);  // no replacement can take its address
    scenes->ChangeScene(SCENE_ROOM);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_INGAMELOADING);
    EXPECT_FALSE(scenes->getInGameLoading());  // cleared again for a seed other than easy
    engine::Scene* rebuilt = scenes->GetScene(SCENE_INGAME);
    EXPECT_NE(rebuilt, before);
    EXPECT_NE(rebuilt, nullptr);
    settle();
    scenes->setMapkindFromRoominfo();  // the loading scene records the kind it built for
    scenes->ChangeScene(SCENE_ROOM);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_ROOM);
    EXPECT_EQ(scenes->GetScene(SCENE_INGAME), rebuilt);
    EXPECT_FALSE(scenes->getInGameLoading());
}

// While the patch flag is set, a request for the lobby ends in the reconnect scene. Some ids are
// exempt from this, and an open script layer switches the redirect off.
TEST_F(SceneManagerTest, ABackgroundPatchSendsOtherScenesToTheReconnectScene) {
    scenes->setUseDelayChangeScene(false);
    // This object lives on the test's stack, so the global pointer to it has to be cleared before
    // the test returns.
    cScriptSystem scripts;
    g_pScriptSystem = &scripts;
    cGlobal::sharedClass()->setIsServerCirculationPatch(true);
    for (int id : {1, 2, 3, 5, 11, 35}) EXPECT_FALSE(scenes->CheckCirculationPatch(static_cast<SCENE>(id))) << id;
    EXPECT_TRUE(scenes->CheckCirculationPatch(SCENE_LOBBY));
    scenes->ChangeScene(SCENE_LOBBY);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_RECONNECT);
    scripts.setIsScriptLayer(true);
    EXPECT_FALSE(scenes->CheckCirculationPatch(SCENE_LOBBY));
    g_pScriptSystem = nullptr;
}

// An id without a scene stops after BeginChangeScene: no further hook runs, the callback is
// dropped and the current scene stays. The mission id is handled apart from the scenes and opens a
// popup over the current one.
TEST_F(SceneManagerTest, UnknownIdsRunOnlyTheFirstHookAndTheMissionIdOpensThePopup) {
    scenes->setUseDelayChangeScene(false);
    scenes->ChangeScene(SCENE_LOBBY);
    settle();
    clearHookLog();
    std::vector<std::string> callbacks;
    scenes->ChangeScene(SCENE_BOOKMARK_FRIEND, [&] { callbacks.push_back("x"); });
    EXPECT_EQ(hookLog(), std::vector<std::string>{"BeginChangeScene 4 16"});
    EXPECT_TRUE(callbacks.empty());
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
    testsupport::LayerLinks links;  // the mission manager opens its popup through the screens
    scenes->ChangeScene(SCENE_MISSION);
    // The cast gives null both for no popup and for a popup of another class, so the assertion
    // below covers the two cases.
    auto* missions = dynamic_cast<cMissionPopup*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cMissionPopup));
    ASSERT_NE(missions, nullptr);
    EXPECT_EQ(missions->getSelectTab(), 0);  // -1: the popup chooses its own tab
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
}

// RestoreScene(SCENE_NONE) builds the full set of real scenes. Called with SCENE_INGAME it builds
// them anew but leaves the game scene object as it is.
TEST_F(SceneManagerTest, RestoreFromTheGameSceneKeepsItAndRebuildsTheOthers) {
    scenes->Init();
    scenes->RestoreScene(SCENE_NONE);
    engine::Scene* game = scenes->GetScene(SCENE_INGAME);
    cSceneBase* lobby = scenes->GetSceneBase(SCENE_LOBBY);
    ASSERT_NE(game, nullptr);
    ASSERT_NE(lobby, nullptr);
    for (int id = 3; id <= 33; ++id) {
        // These six ids have no scene even after a full restore; the other 25 between 3 and 33
        // must have one that reports the id it is stored under.
        bool never = id == 16 || id == 17 || id == 18 || id == 19 || id == 23 || id == 24;
        EXPECT_EQ(scenes->GetSceneBase(static_cast<SCENE>(id)) == nullptr, never) << id;
        if (!never) { EXPECT_EQ(scenes->GetSceneBase(static_cast<SCENE>(id))->getSceneID(), id); }
    }
    // Keeps the old lobby alive across the restore. Once freed, its address could be given to the
    // new lobby, and the comparison of pointers would fail although the scene was rebuilt.
    lobby->retain();
    scenes->RestoreScene(SCENE_INGAME);
    EXPECT_EQ(scenes->GetScene(SCENE_INGAME), game);
    EXPECT_NE(scenes->GetSceneBase(SCENE_LOBBY), lobby);
    lobby->release();
    EXPECT_NE(scenes->GetSceneBase(SCENE_RESTART), nullptr);
    EXPECT_NE(scenes->GetSceneBase(SCENE_INTRO), nullptr);
}

// One message travels through the scenes first, then the receivers, with a script hook before and
// after. The scenes get the body length, 24, while the hooks get the framed length, 16 + 24 = 40.
TEST_F(SceneManagerTest, EveryMessageReachesAllScenesInIdOrderThenTheReceiversAndTheLastHook) {
    std::vector<char> body(24, 0);
    // The count is given by hand because the text holds a zero byte in the middle: x, A, B, zero,
    // C and D make 6 bytes, and a string copy would stop after 3.
    std::memcpy(body.data(), "xAB\0CD", 6);  // the receivers get the whole body
    clearHookLog();
    engine::ScopedLogCapture capture;
    ASSERT_TRUE(gamepeer::DeliverToScenes(netid::CSC_FAMILY_MISSION_DELETE, body));
    std::vector<std::string> scenesSeen;
    // rfind with position 0 tests only the beginning of the line, which keeps the receive lines
    // and leaves out starts and ends.
    for (const std::string& e : events)
        if (e.rfind("recv", 0) == 0) scenesSeen.push_back(e);
    std::vector<std::string> expected;
    for (int id : {1, 3, 4, 5, 6, 9, 10, 11, 21, 33, 35})
        expected.push_back("recv " + std::to_string(id) + " 8253 24");
    EXPECT_EQ(scenesSeen, expected);
    // The family mission receiver comes after the scenes: its count of codes does not fit.
    EXPECT_TRUE(capture.contains("cFamilyMissionPopup: the removed missions do not fit their 24 body bytes; dropped"));
    // The hooks get the message as the server framed it: the text of its header as it
    // arrived (up to the first zero byte) and 16 + the body length; no body byte.
    const std::vector<char> framed = gamepeer::InboundPacket(netid::CSC_FAMILY_MISSION_DELETE, body);
    // The limit of 16 keeps the count inside the header, which need not contain a zero byte.
    const std::string text = std::to_string(strnlen(framed.data(), 16));
    EXPECT_EQ(hookLog(), (std::vector<std::string>{"BegineReceive " + text + " 8253 40", "FinishReceive " + text + " 8253 40"}));

    // A body without any zero byte does not reach the hooks either.
    clearHookLog();
    ASSERT_TRUE(gamepeer::DeliverToScenes(8002, std::vector<char>(20, 'z')));
    const std::vector<char> zeds = gamepeer::InboundPacket(8002, std::vector<char>(20, 'z'));
    // The framed length is again the header plus the body: 16 + 20 = 36.
    EXPECT_EQ(hookLog().front(), "BegineReceive " + std::to_string(strnlen(zeds.data(), 16)) + " 8002 36");

    // The heartbeat reaches no scene and no hook.
    events.clear();
    clearHookLog();
    ASSERT_TRUE(gamepeer::DeliverToScenes(netid::CS_HEARTBEAT, {}));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(hookLog().empty());
}

// The text the body label of a notice box shows; "-" for no box.
std::string boxText(engine::Node* node) {
    // A null node, a node of another class and a box without a body label all give "-", so callers
    // can pass the result of a lookup straight in.
    auto* box = dynamic_cast<CCZqResizablePopupEx*>(node);
    return box && box->getBodyTextControl() ? box->getBodyTextControl()->getText().c_str() : "-";
}

// Kind 0 is shown in the system box, kind 1 in the event box and kind 2 not at all. The queue
// holds five notices, and a box that is still up holds back the next one, both in the lobby and in
// the match.
TEST_F(SceneManagerTest, NoticesAreCutQueuedEmptiedWhenFullAndShownInTheirRollingBox) {
    EXPECT_EQ(cSceneManager::CutSystemNotice(std::string(300, 'a')), std::string(249, 'a'));
    std::string wide;
    // Each character takes 3 bytes, so the text has 360. The limit of 249 is 83 * 3, and the cut
    // falls between two characters.
    for (int i = 0; i < 120; ++i) wide += "\xea\xb0\x80";
    EXPECT_EQ(cSceneManager::CutSystemNotice(wide).size(), 249u);  // 83 characters
    // The literal is split because a hex escape takes every hex digit that follows, and "cd" would
    // become part of it. The byte 0xff cannot occur in UTF-8, and the text ends before it.
    EXPECT_EQ(cSceneManager::CutSystemNotice("ab\xff" "cd"), "ab");

    CLocalizeManager::sharedClass();  // its start sets the locale's font; the test draws with a system one
    testsupport::ScopedRestore<std::string> font{CCZqUILayer::s_defaultFontName};
    CCZqUILayer::s_defaultFontName = ::testsupport::fixturePath("/fonts/DejaVuSans.ttf");
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/utilnotice"));
    ZqFileUtils::ClearSearchPath();
    // Runs when the test leaves its scope by any path, a failed assertion included, so the extra
    // search path does not reach later tests.
    testsupport::AtScopeEnd paths([] {
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    });
    testsupport::LayerLinks links;  // the popup manager reaches the current scene through the screens
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Rolls the next notice outside the match and takes its box down: "system <text>",
    // "event <text>" or "-" when none came up.
    auto rollInLobby = [&] {
        // One call takes at most one notice from the queue. Removing the boxes afterwards is what
        // allows the next call to show another.
        scenes->ShowServerMessage();
        std::string shown = "-";
        if (engine::Node* box = popups->getInstantPopupByTag(tagSCENE_Server_Rolling_System_Notice))
            shown = "system " + boxText(box);
        if (engine::Node* box = popups->getInstantPopupByTag(tagSCENE_Server_Rolling_Event_Notice))
            shown = "event " + boxText(box);
        popups->removeInstantPopupByTag(tagSCENE_Server_Rolling_System_Notice);
        popups->removeInstantPopupByTag(tagSCENE_Server_Rolling_Event_Notice);
        return shown;
    };
    scenes->setUseDelayChangeScene(false);
    scenes->ChangeScene(SCENE_LOBBY);
    cDataFileManager::sharedClass()->setClientOption(5, 102);
    for (int i = 0; i < 5; ++i) scenes->addServerMsg(("n" + std::to_string(i)).c_str(), 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rollInLobby(), "system n" + std::to_string(i));  // five fit
    EXPECT_EQ(rollInLobby(), "-");
    for (int i = 0; i < 5; ++i) scenes->addServerMsg(("n" + std::to_string(i)).c_str(), 0);
    scenes->addServerMsg("sixth", 0);  // a full queue is emptied, then takes the new one
    EXPECT_EQ(rollInLobby(), "system sixth");
    EXPECT_EQ(rollInLobby(), "-");
    scenes->addServerMsg("dropped", 0);
    scenes->clearServerMsg();
    // The queue now holds four entries in this order: kind 2, an empty text, the event and the
    // long text. The two that are not shown still use up one roll each.
    scenes->addServerMsg("event", 2);
    scenes->addServerMsg(nullptr, 0);
    scenes->addServerMsg("rolling event", 1);
    scenes->addServerMsg(std::string(300, 's').c_str(), 0);
    EXPECT_EQ(rollInLobby(), "-");  // kind 2 leaves unshown
    EXPECT_EQ(rollInLobby(), "-");  // an empty text leaves unshown
    scenes->ShowServerMessage();
    EXPECT_EQ(boxText(popups->getInstantPopupByTag(tagSCENE_Server_Rolling_Event_Notice)), "rolling event");
    scenes->ShowServerMessage();  // one notice rolls at a time: the long one waits
    EXPECT_EQ(popups->getInstantPopupByTag(tagSCENE_Server_Rolling_System_Notice), nullptr);
    popups->removeInstantPopupByTag(tagSCENE_Server_Rolling_Event_Notice);
    // The 300 characters that were added come out cut to 249, the same limit as CutSystemNotice.
    EXPECT_EQ(rollInLobby(), "system " + std::string(249, 's'));
    EXPECT_EQ(rollInLobby(), "-");

    // In the match the boxes are children of the scene under their own tags.
    scenes->ChangeScene(SCENE_INGAME);
    // In the match the test looks for the boxes on the scene node, and the popup manager must know
    // nothing of them.
    engine::Node* match = scenes->getCurScene();
    scenes->addServerMsg("in the match", 0);
    scenes->addServerMsg("waits", 1);
    scenes->ShowServerMessage();
    EXPECT_EQ(boxText(match->getChildByTag(cRollSystemNoticeBox::kNodeTag)), "in the match");
    EXPECT_EQ(popups->getInstantPopupByTag(tagSCENE_Server_Rolling_System_Notice), nullptr);
    scenes->ShowServerMessage();
    EXPECT_EQ(match->getChildByTag(cRollNoticeBox::kNodeTag), nullptr);
    match->removeChildByTag(cRollSystemNoticeBox::kNodeTag);
    scenes->ShowServerMessage();  // the waiting one rolls once the box is down
    EXPECT_EQ(boxText(match->getChildByTag(cRollNoticeBox::kNodeTag)), "waits");
    match->removeChildByTag(cRollNoticeBox::kNodeTag);

    scenes->clearServerMsg();
    // Hiding stops the rolling but not the queueing: the notice added next stays in the queue
    // until notices are visible again.
    scenes->setVisibleServerNotice(false);
    scenes->addServerMsg("later", 0);
    scenes->ShowServerMessage();
    EXPECT_EQ(match->getChildByTag(cRollSystemNoticeBox::kNodeTag), nullptr);
    scenes->setVisibleServerNotice(true);
    scenes->ShowServerMessage();  // kept while notices were hidden
    EXPECT_EQ(boxText(match->getChildByTag(cRollSystemNoticeBox::kNodeTag)), "later");
}

TEST_F(SceneManagerTest, ExitEndsTheProcessThroughTheHostHook) {
    int status = -1;
    // Declared after status and so destroyed before it: the handler, which holds a reference to
    // status, is gone before the variable is.
    testsupport::AtScopeEnd exitHook([] { host::setExitHandler(nullptr); });
    // The handler only stores the code, so the test process goes on. The start value -1 tells a
    // call with 0 apart from no call.
    host::setExitHandler([&](int s) { status = s; });
    scenes->Init();
    scenes->Exit();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(scenes->getRegistry(), nullptr);
    EXPECT_TRUE(engine::Director::getInstance()->isEndRequested());
}

TEST_F(SceneManagerTest, TheScriptBindingKnowsTheIdsAndTheScriptOnlyOperations) {
    lua_State* L = CLua::sharedClass()->getLuaState();
    // Opens the binding on the same Lua state that runs the script below; the ids and methods used
    // there come from it.
    EXPECT_GT(tolua_SceneFrame_open(L), 40);
    scenes->setMapKind(5);
    // A result of 0 means that the script ran without an error. SCENE_SHOP * 0 leaves the sum
    // unchanged but raises a Lua error if the constant is nil, so the line also proves that this
    // id is bound.
    ASSERT_EQ(CLua::sharedClass()->executeString(
                  "local m = cSceneManager:sharedClass()\n"
                  "m:setCurSceneID(SCENE_JACKPOT_LEAGUE)\n"
                  "m:setPrevSceneID(SCENE_ROOM)\n"
                  "m:clearMapKind()\n"
                  "seen = m:getCurSceneID() + m:getPrevSceneID() * 100 + SCENE_SHOP * 0"),
              0);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_JACKPOT_LEAGUE);
    EXPECT_EQ(scenes->getPrevSceneID(), SCENE_ROOM);
    EXPECT_EQ(scenes->getMapKind(), -1);
    EXPECT_EQ(scenes->getCurScene(), nullptr);  // the id alone changed
}

// The list has 600 entries and the map must stop at 500, f0 to f499, with the entry that was there
// before counted among them. A friend already in the map is updated in place and not replaced.
TEST_F(SceneManagerTest, FriendListsKeep500ItemsWithFullPicturesAndBothTypes) {
    std::string json = "[";
    for (int i = 0; i < 600; ++i) {
        if (i) json += ",";
        json += "{\"mid\":\"f" + std::to_string(i) + "\",\"displayName\":\"N" + std::to_string(i) +
                "\",\"pictureUrl\":\"http://x/picture?type=small\"}";
    }
    json += "]";
    cJSON* list = cJSON_Parse(json.c_str());
    ASSERT_NE(list, nullptr);
    std::map<std::string, cFriendInfo*> friends;
    // Stands for a bookmarked friend who is also in the loaded list. After the load the same
    // object has both types, the name N1 and its block cleared.
    auto* bookmarked = new cFriendInfo;
    bookmarked->setUID("f1");
    bookmarked->setFriendType(FRIEND_TYPE_BOOKMARK);
    bookmarked->setMessageBlocked(1);
    friends["f1"] = bookmarked;
    scenes->LoadFriendList(list, &friends, true);
    // The JSON tree is freed before the checks, so the names and pictures read below must be the
    // friends' own data.
    cJSON_Delete(list);
    EXPECT_EQ(friends.size(), 500u);
    EXPECT_EQ(friends.count("f499"), 1u);
    EXPECT_EQ(friends.count("f500"), 0u);
    // The part of the address from the question mark on, which asks for a small picture, has been
    // cut off.
    EXPECT_EQ(friends["f0"]->getPicture(), "http://x/picture");
    EXPECT_EQ(friends["f0"]->getFriendType(), FRIEND_TYPE_SNS);
    EXPECT_TRUE(friends["f0"]->getIsFriend());
    EXPECT_EQ(friends["f1"], bookmarked);
    EXPECT_EQ(bookmarked->getFriendType(), FRIEND_TYPE_BOTH);
    EXPECT_EQ(bookmarked->getName(), "N1");
    EXPECT_EQ(bookmarked->getMessageBlocked(), 0);
    // Leaves the map empty, which the last expectation of this test relies on.
    cSNSManager::ClearMap(&friends);

    // An object in place of an array is a list of no friends: nothing is added.
    cJSON* notList = cJSON_Parse("{\"mid\":\"a\"}");
    scenes->LoadFriendList(notList, &friends, true);
    cJSON_Delete(notList);
    EXPECT_TRUE(friends.empty());
}

// GetFriendList starts a poll that runs with the frames. It holds the login scene in the friend
// list state until the tutorial state has arrived, then moves it on to the game start and stops.
TEST_F(SceneManagerTest, TheFriendPollWaitsForTheTutorialStateThenEndsOnce) {
    scenes->setUseDelayChangeScene(false);
    scenes->RestoreScene(SCENE_NONE);  // the scenes' own classes, the login scene among them
    cGlobal* global = cGlobal::sharedClass();
    global->setIsLogin(true);
    scenes->ChangeScene(SCENE_LOBBY);
    settle();
    auto* login = dynamic_cast<cLoginScene*>(scenes->GetSceneBase(SCENE_LOGIN));
    ASSERT_NE(login, nullptr);
    scenes->GetFriendList();
    EXPECT_EQ(login->getConnectState(), CONNECTING_STATE_FRIEND_LIST);
    EXPECT_TRUE(global->getFriendDataLoad());  // no Facebook: loaded at once
    // Three frames of 2 s each give the poll time to run, and the state must not move, although
    // the friend data itself is already loaded.
    for (int i = 0; i < 3; ++i) frame(2.0f);
    EXPECT_EQ(login->getConnectState(), CONNECTING_STATE_FRIEND_LIST);
    cTutorialManager::sharedClass()->setTutorialRecvToServer(true);
    frame(2.0f);
    EXPECT_EQ(login->getConnectState(), CONNECTING_STATE_GAME_START);
    EXPECT_FALSE(global->getFirstFriendDataLoad());
    // A second end would start the game again, which takes a block of the start.
    login->setBlockContinueGame(true);
    frame(2.0f);
    frame(2.0f);
    EXPECT_TRUE(login->getBlockContinueGame());  // unscheduled
}

// In the normal mode a new value is shown at once, in the UP mode only a higher one, and in the
// FREEZE mode none. Going back to normal replaces whatever is shown with the player's balances.
TEST_F(SceneManagerTest, TopBarCountersFollowTheCurrencyMode) {
    scenes->setUseDelayChangeScene(false);
    scenes->ChangeScene(SCENE_LOBBY);
    settle();
    cGlobal* global = cGlobal::sharedClass();
    global->setIsLogin(true);
    // The braces set every field to zero, which is where the balances of 0 at the end come from.
    USERINFO user{};
    global->SetMyPlayerInfo(&user);
    cPlayer* player = global->GetMyPlayerInfoInLobby();
    ASSERT_NE(player, nullptr);
    cSceneBase* lobby = scenes->getCurScene();
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
    CCZqUILayer* bar = CCZqUILayer::simpleUI("spr/lobby_pop.zqspr", "system_pop_ok");
    ZqFileUtils::RemoveAllSearchPaths();
    ZqFileUtils::ClearSearchPath();
    ASSERT_NE(bar, nullptr);
    // The layer is borrowed from a popup and its content does not matter; it puts a node under the
    // tag of the info bar.
    lobby->addChild(bar, 1, cSceneBase::tagSCENE_BASE_INFO);
    std::vector<CCZqFont*> labels;
    // Tag minus 81 gives the value type, so 81, 82 and 83 become 0, 1 and 2. The labels are kept
    // in the same order: labels[0] shows the rondels and labels[1] the dias.
    for (int tag : {81, 82, 83}) {
        CCZqFont* label = CCZqFont::fontWithFile(testsupport::fixturePath("/fonts/DejaVuSans.ttf"), 12);
        ASSERT_NE(label, nullptr);
        lobby->addChild(label);
        cChangeValueData* counter = cChangeValueData::node();
        counter->Init(0, static_cast<INFO_VALUE_TYPE>(tag - 81), label, 0.0f);
        lobby->addChild(counter, 0, tag);
        labels.push_back(label);
    }
    lobby->UpdateInfoBarValue(100, INFO_VALUE_TYPE_RONDEL, false);
    EXPECT_EQ(labels[0]->getText(), "100");
    EXPECT_EQ(labels[1]->getText(), "0");
    lobby->UpdateInfoBarValue(100, static_cast<INFO_VALUE_TYPE>(3), false);  // no such counter

    cSceneBase::setCurrencyUIMode(CURRENCY_UI_MODE_UP, false);
    lobby->UpdateInfoBarValue(40, INFO_VALUE_TYPE_RONDEL, false);
    EXPECT_EQ(labels[0]->getText(), "100");  // a fall waits
    lobby->UpdateInfoBarValue(140, INFO_VALUE_TYPE_RONDEL, false);
    EXPECT_EQ(labels[0]->getText(), "140");
    cSceneBase::setCurrencyUIMode(CURRENCY_UI_MODE_FREEZE, false);
    lobby->UpdateInfoBarValue(150, INFO_VALUE_TYPE_DIA, false);
    EXPECT_EQ(labels[1]->getText(), "0");
    // Back to normal: the balances are shown at once (the player holds 0 of each).
    cSceneBase::setCurrencyUIMode(CURRENCY_UI_MODE_NORMAL, false);
    EXPECT_EQ(labels[0]->getText(), "0");
    EXPECT_EQ(labels[1]->getText(), "0");
}

// ---------------------------------------------------------------------------------------------
// The transition as drawn

class SceneTransitionDraw : public SceneManagerTest {
protected:
    // If no drawing surface can be set up, the function returns early without the coloured scenes,
    // and the test skips itself when it finds no view.
    void SetUp() override {
        SceneManagerTest::SetUp();
        if (!m_surface.setUp()) return;
        // The design size of 800 x 480 is mapped onto a surface of 160 x 96, a fifth in both
        // directions, so a full-size colour layer covers every pixel.
        m_surface.view()->setDesignResolutionSize(800, 480, engine::ResolutionPolicy::EXACT_FIT);
        engine::Director::getInstance()->setLogicalWorldSize(engine::Size(800, 480));
        scenes = cSceneManager::sharedClass();
        scenes->AddScene(TestLayer::make(SCENE_CUBE, engine::Color4B(0, 0, 255, 255)));
        scenes->AddScene(TestLayer::make(SCENE_DECK, engine::Color4B(255, 0, 0, 255)));
    }
    void TearDown() override {
        m_surface.tearDown();
        SceneManagerTest::TearDown();
    }
    // Samples a grid of 8 rows and 10 columns, 80 pixels, instead of all 15360. A failed capture
    // counts as a mismatch.
    bool allPixels(int r, int g, int b) {
        engine::Image image;
        if (!m_surface.capture(&image)) return false;
        for (int y = 0; y < 96; y += 13)
            for (int x = 0; x < 160; x += 17) {
                uint8_t px[4];
                testsupport::DrawingSurface::pixelAt(image, x, y, px);
                if (!testsupport::isColor(px, r, g, b)) return false;
            }
        return true;
    }
    testsupport::DrawingSurface m_surface{160, 96, testsupport::DrawingSurface::Director::Bound};
};

// The overlay starts at half black and fades evenly. After 0.11 s, half the time, a quarter of
// black is left, and the red of 255 * 0.75 comes out as 191.
TEST_F(SceneTransitionDraw, TheOverlayFadesFromHalfBlackToNothingIn022Seconds) {
    if (!m_surface.view()) GTEST_SKIP();
    scenes->setUseDelayChangeScene(false);
    scenes->ChangeScene(SCENE_CUBE);
    frame();
    settle();
    ASSERT_TRUE(allPixels(0, 0, 255));
    scenes->ChangeScene(SCENE_DECK);
    frame(0);  // the transition enters; the blue scene is hidden at once
    frame(0.11f);
    EXPECT_TRUE(allPixels(191, 0, 0));
    EXPECT_TRUE(scenes->getIsSceneTransition());
    frame(0.11f);
    EXPECT_TRUE(allPixels(255, 0, 0));
    // The time is used up, but the transition still needs frames to hand over to the new scene and
    // clear its flag; steps of 0 do this without moving the time on.
    frame(0);
    frame(0);
    EXPECT_FALSE(scenes->getIsSceneTransition());
    EXPECT_FALSE(isTransition());
    // Confirms by class, and not only through isTransition(), that the transition has been
    // replaced as the running scene.
    auto* overlayTransition = dynamic_cast<cFabledSlideTransition*>(engine::Director::getInstance()->getRunningScene());
    EXPECT_EQ(overlayTransition, nullptr);
}

}  // namespace
