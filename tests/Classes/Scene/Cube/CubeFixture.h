/*
 * Builds the world a cube test starts from and gives the tests short verbs to act on it. SetUp
 * lays out table rows, string entries and files first, then makes the lobby and cube scenes over
 * them, connects the link and ends on the cube scene. The row and record builders make plain
 * structs, the answer helpers pack them into a Body and push it through deliver, and the layout
 * readers then report what the scene shows. Time has two sources, the shared value now and the
 * frame time, and step moves both while frames moves just the frame time.
 */
#pragma once
// The cube scene built by the scene manager beside a plain lobby and shown, over small item,
// cube and cube time tables, the network client connected to the loopback game peer, the
// cube fixtures' sprite files and the virtual clock. Answers go out of the peer as bytes and
// come in through the client's receive road to every built scene.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/Util/Account/AccountTablesFixture.h"
#include "Classes/Util/PeerLink.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/Cube/CubeRecords.h"
#include "screens/Cube/CubeUi.h"
#include "screens/Cube/cCubeInvenScene.h"
#include "screens/Cube/cCubeSlotScene.h"
#include "screens/Shop/cCubeScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Data/ShopTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/CLocalizeManager.h"
#include "model/GlobalTags.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "host/JavaSide.h"
#include "support/LayerLinks.h"
#include "support/SceneTransition.h"
#include "support/SceneBodies.h"
#include "support/ScopedRestore.h"
#include "support/TestRoot.h"
#include "zqrender/ZqFileUtils.h"

namespace cubetest {

using testsupport::Body;
using testsupport::PlainScene;
using testsupport::val;

// The body with a counted list of cube rewards after it.
inline Body withRewards(Body body, const std::vector<_CUBE_REWARD>& list) {
    // The count goes in as four bytes ahead of the raw records, so an empty list still writes a
    // zero count. Body is taken by value and handed back, which lets calls nest to append several
    // lists.
    body.put(static_cast<int32_t>(list.size()));
    for (const _CUBE_REWARD& r : list) body.put(r);
    return body;
}

// Fixture for tests that need a built and shown cube scene. A derived test reaches the scene, link
// and helpers through protected members, and each test gets a fresh object with its own SetUp and
// TearDown.
class CubeSceneTest : public accounttest::AccountTables {
    testsupport::LayerLinks m_links;

protected:
    static constexpr int kCube = 26001;        // fixed rewards, 100 s per price step of 3 dia
    static constexpr int kSelectCube = 26002;  // the player selects rewards
    static constexpr int kBoxCube = 26003;     // the player picks boxes
    static constexpr int kTime = 7;            // 7200 s, no bonus, selects 1
    static constexpr int kTimeMinutes = 8;     // 5400 s, bonus, selects 2
    static constexpr int kMailItem = 8801;     // category 8
    static constexpr int kCardItem = 8802;     // category 2
    static constexpr int kLetterItem = 8811;   // 8811..8816 named A..F

    // The order matters: rows and strings have to be loaded before the scene that reads them is
    // made, and both scenes have to be added to the manager before showCubes can change to one of
    // them.
    void SetUp() override {
        AccountTables::SetUp();
        engine::Director::getInstance();
        // The localize manager names its own default font when it is made: made first, the
        // fixture's font stays.
        CLocalizeManager::sharedClass();
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        std::snprintf(me()->snsUID, sizeof me()->snsUID, "%s", "1000");
        // Kept below the 20 powder that cubeRow asks for, so a start with powder runs into the
        // shortage unless a test changes either number.
        me()->mysticPowder = 5;
        _ITEM_INFO cubeItem = itemRow(kCube, 26);
        std::snprintf(cubeItem.itemNameIndex, sizeof cubeItem.itemNameIndex, "%s", "it_cube");
        _ITEM_INFO mail = itemRow(kMailItem, 1);
        mail.category = 8;
        _ITEM_INFO card = itemRow(kCardItem, 2);
        card.category = 2;
        std::vector<_ITEM_INFO> rows{cubeItem, itemRow(kSelectCube, 26), itemRow(kBoxCube, 26), mail, card};
        // Gives the six letter items their name keys: i = 0 makes stock 8811 with it_a, which the
        // string table below turns into A, and i = 5 makes 8816 with it_f. Tests can then read a
        // cell's text to tell which reward landed in it.
        for (int i = 0; i < 6; ++i) {
            rows.push_back(itemRow(kLetterItem + i, 1));
            std::snprintf(rows.back().itemNameIndex, sizeof rows.back().itemNameIndex, "it_%c", 'a' + i);
            rows.back().category = 2;
        }
        putItems(rows);
        // The three cubes differ in their reward type alone, 0 for fixed rewards, 1 for selecting
        // rewards and 2 for picking boxes, which decides the popup that follows the opening.
        root.putRecords("Data/CubeData.dat",
                        std::vector<_CUBE_DATA_INFO>{cubeRow(kCube, 0), cubeRow(kSelectCube, 1), cubeRow(kBoxCube, 2)});
        ASSERT_TRUE(items->LoadCubeDataInfo("Data/CubeData.dat"));
        root.putRecords("Data/CubeTime.dat", std::vector<_CUBE_TIME_INFO>{timeRow(kTime, 7200, 0, 1), timeRow(kTimeMinutes, 5400, 1, 2)});
        ASSERT_TRUE(items->LoadCubeTimeInfo("Data/CubeTime.dat"));
        putPushes();
        ZqFileUtils::AddSearchPath(testsupport::fixturePath("/cube"));
        cStringTable::sharedClass()->setEntries({{"it_cube", "Gold cube"},
                                                 {"push_title", "%s ready"},
                                                 {"push_body", "Open your %s"},
                                                 {"s3617", "%d"},
                                                 {"s3619", "Assembling"},
                                                 {"s3624", "%d h"},
                                                 {"s3625", "%d h %d m"},
                                                 {"s3640", "+%lld powder"},
                                                 {"v58_1199", "##SELECTCOUNT##/##MAXCOUNT##"},
                                                 {"it_a", "A"}, {"it_b", "B"}, {"it_c", "C"},
                                                 {"it_d", "D"}, {"it_e", "E"}, {"it_f", "F"}});
        // Marked as cleared before the cube scene is made, so the scene is built for a player who
        // is past this tutorial.
        cTutorialManager::sharedClass()->insertClearTutorial(cube::kTutorial);
        host::JavaSide::reset();
        scenes = cSceneManager::sharedClass();
        scenes->setUseDelayChangeScene(false);
        lobby = PlainScene::make(SCENE_LOBBY);
        lobby->onEnter();
        scenes->AddScene(lobby);
        screen = cCubeScene::node();
        ASSERT_NE(screen, nullptr);
        screen->onEnter();
        scenes->AddScene(screen);
        ASSERT_TRUE(link.connect());
        showCubes();
    }
    void TearDown() override {
        // The link goes first, while both scenes are still there, and the base class's TearDown
        // runs last because SetUp began with its counterpart.
        link.stop();
        screen->onExit();
        lobby->onExit();
        testsupport::restoreFileRoots();
        AccountTables::TearDown();
    }

    // The cube id is the stock id less 26000, so 26001 becomes 1 and 26003 becomes 3; a stock id
    // at or below 26000 would give an id of zero or less. The other values are shared, and a test
    // that needs a different one changes its own copy of the row.
    static _CUBE_DATA_INFO cubeRow(int stock, int type) {
        _CUBE_DATA_INFO r{};
        r.cubeID = stock - 26000;
        r.cubeStockId = stock;
        r.directOpenTime = 100;
        r.directOpenDia = 3;
        r.rewardMysticPowder = 50;
        r.useMysticPowder = 20;
        r.cubeRewardType = type;
        std::snprintf(r.cubuProgressStauts1, sizeof r.cubuProgressStauts1, "%s", "cube_a1");
        std::snprintf(r.cubuProgressStauts2, sizeof r.cubuProgressStauts2, "%s", "cube_a2");
        std::snprintf(r.cubuProgressStauts3, sizeof r.cubuProgressStauts3, "%s", "cube_a3");
        std::snprintf(r.cubeOpenFile, sizeof r.cubeOpenFile, "%s", "cubeopen_test");
        std::snprintf(r.cubeOpenNow, sizeof r.cubeOpenNow, "%s", "open_now");
        std::snprintf(r.cubeOpenTouch, sizeof r.cubeOpenTouch, "%s", "open_touch");
        std::snprintf(r.cubeOpenBomb, sizeof r.cubeOpenBomb, "%s", "open_bomb");
        std::snprintf(r.cubeSound, sizeof r.cubeSound, "%s", "cubeput.mp3");
        std::snprintf(r.cubeTextBubble, sizeof r.cubeTextBubble, "%s", "-1");
        return r;
    }
    static _CUBE_TIME_INFO timeRow(int index, int seconds, int bonus, int select) {
        _CUBE_TIME_INFO t{};
        t.Index = index;
        t.cubuIndex = 1;
        t.openTime = seconds;
        t.BonusFlag = bonus;
        t.rewardSelectCount = select;
        return t;
    }
    // Completion notifications of slots 0..2 (ids 101..103), switched on.
    void putPushes() {
        std::string rows;
        for (int id = 101; id <= 103; ++id) {
            // One record is 40 bytes: the id at 0, the title key at 4, the body key at 20 and the
            // switch at 36. The string starts out filled with zeros, so both keys end in a
            // terminator without one being copied. Appending keeps those zeros because std::string
            // goes by its length.
            std::string row(40, '\0');
            std::memcpy(&row[0], &id, 4);
            std::memcpy(&row[4], "push_title", 10);
            std::memcpy(&row[20], "push_body", 9);
            const int32_t on = 1;
            std::memcpy(&row[36], &on, 4);
            rows += row;
        }
        root.put("Data/Clientpush.dat", rows);
        ASSERT_TRUE(cDataFileManager::sharedClass()->LoadClientPushData("Data/Clientpush.dat"));
    }

    // The defaults describe a cube that waits in the queue: slot -1 and no completion time. With a
    // slot given, a time before now makes a complete cube and a later one a cube still assembling.
    static _CUBE_INFO cubeInfo(int64_t uid, int stock = kCube, int slot = -1, int64_t complete = 0, int table = kTime) {
        _CUBE_INFO c{};
        c.cubeUID = uid;
        c.cubeStockID = stock;
        c.rewardTableIndex = table;
        c.slotNum = slot;
        c.completeTime = complete;
        return c;
    }
    // Blind rewards are usually built as reward(0, 1), with no stock id to show. A store id is the
    // last argument, so passing one means writing out the mail flag before it.
    static _CUBE_REWARD reward(int stock, uint8_t blind = 0, uint8_t mail = 0, int store = 0) {
        _CUBE_REWARD r{};
        r.blind = blind;
        r.stockId = stock;
        r.skillStoreId = store;
        r.isSendMail = mail;
        return r;
    }

    // Finishes the transition at once, so the caller can look at the scene without running frames.
    // The check confirms that the current cube scene is the one this fixture built.
    void showCubes() {
        scenes->ChangeScene(SCENE_CUBE);
        testsupport::finishSceneTransition();
        ASSERT_EQ(cCubeScene::getCurrent(), screen);
    }
    void showLobby() {
        scenes->ChangeScene(SCENE_LOBBY);
        testsupport::finishSceneTransition();
    }
    // A fatal assertion returns from the function it stands in, so the helper must be void and a
    // failure here ends the helper, not the calling test.
    void deliver(int id, const Body& body) { ASSERT_TRUE(link.deliver(id, body.bytes.data(), body.size())); }
    // The whole cube list (8017).
    void cubeList(const std::vector<_CUBE_INFO>& cubes) {
        Body b;
        b.put(static_cast<int32_t>(cubes.size()));
        for (const _CUBE_INFO& c : cubes) b.put(c);
        deliver(netid::CSC_CUBE_LIST, b);
    }
    // The layout is fixed by the types put in: eight bytes each for uid and time, then four each
    // for table and powder, 24 in all. No slot number is among them.
    void assemblyBegun(int64_t uid, int64_t complete, int table = kTime, int32_t powder = 0) {
        deliver(netid::CSC_RESULT_CUBE_ASSEMBLY_BEGIN, Body().put(uid).put(complete).put<int32_t>(table).put(powder));
    }
    void assemblyEnded(int64_t uid, const std::vector<_CUBE_REWARD>& first, const std::vector<_CUBE_REWARD>& second = {},
                       int32_t assemble = 0) {
        // The inner call appends the first list and the outer one the second, after uid and
        // assemble. Leaving the second list out still sends its zero count.
        deliver(netid::CSC_RESULT_CUBE_ASSEMBLY_END, withRewards(withRewards(Body().put(uid).put(assemble), first), second));
    }
    void rewardsDrawn(int64_t uid, int64_t openTime, const std::vector<_CUBE_REWARD>& list) {
        deliver(netid::CSC_RESULT_CUBE_REWARD_LIST, withRewards(Body().put(uid).put(openTime), list));
    }
    // Moves the device clock and the frames together, one second at a time.
    void step(int seconds) {
        // The clock moves before the frame, so code run in that frame already sees the new second.
        // Single steps also let a timer act at each second on the way instead of after one big
        // jump.
        for (int i = 0; i < seconds; ++i) {
            now += 1;
            engine::Director::getInstance()->mainLoop(1.0f);
        }
    }
    // Leaves now as it is, so animations advance while a cube's remaining time stands still.
    static void frames(int n, float dt) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(dt);
    }

    cCubeSlotScene* slot(int n) const { return screen->GetCubeSlotByNum(n); }
    // Each link of the chain may be missing, and the result is then null, which the readers below
    // accept as a layer.
    static CCZqUILayer* face(cCubeSlotScene* s) {
        engine::Node* holder = s && s->getLayout() ? s->getLayout()->getControl("<layer>cubeslot") : nullptr;
        return holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(tagCUBE_UILAYER_CUBE_SLOT_cCubeSlotScene)) : nullptr;
    }
    // The scene a sprite control of a layout shows now.
    static std::string sceneOf(CCZqUILayer* layer, const char* control) {
        CCZqSprite* s = layer ? layer->getControlAsCCZqSprite(control) : nullptr;
        const char* name = s ? s->getSceneName(s->aniGetDrawingNo()) : nullptr;
        return name ? name : "";
    }
    static std::string textOf(CCZqUILayer* layer, const char* control) {
        CCZqFont* f = layer ? layer->getControlAsCCZqFont(control) : nullptr;
        return f ? f->getText().c_str() : "<none>";
    }
    static bool visible(CCZqUILayer* layer, const char* control) {
        // A missing layer or control also counts as not visible. A false answer alone therefore
        // doesn't show that the control exists.
        engine::Node* n = layer ? layer->getControl(control) : nullptr;
        return n && n->isVisible();
    }
    static bool enabled(CCZqUILayer* layer, const char* control) {
        auto* b = layer ? dynamic_cast<engine::MenuItem*>(layer->getControl(control)) : nullptr;
        return b && b->isEnabled();
    }
    // Presses a button as its layout built it.
    static void press(CCZqUILayer* layer, const char* name) {
        // Accepts a null layer and reports it as a failure, so a popup lookup can be passed
        // straight in. The button is activated directly, without a touch, position or hold time.
        ASSERT_NE(layer, nullptr) << name;
        auto* button = dynamic_cast<engine::MenuItem*>(layer->getControl(name));
        ASSERT_NE(button, nullptr) << name;
        button->activate();
    }
    // The body of the message box on the current scene, "" without one.
    static std::string shownBox() {
        // Looks at direct children of the current scene and returns the first message box among
        // them.
        for (engine::Node* child : cSceneManager::sharedClass()->getCurScene()->getChildren())
            if (auto* box = dynamic_cast<cMessageBox*>(child)) return box->getBodyText();
        return "";
    }
    // Gives null both when nothing is registered under the tag and when the popup there has
    // another type. A test that must prove the tag is free asks the manager directly.
    template <class T>
    static T* popup(int tag) {
        return dynamic_cast<T*>(cPopUpManager::sharedClass()->getInstantPopupByTag(tag));
    }

    // Initialised together with the fixture object, so it is handed the font name before SetUp
    // overwrites it.
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
    popuptest::PeerLink link;
    cSceneManager* scenes = nullptr;
    PlainScene* lobby = nullptr;
    cCubeScene* screen = nullptr;
};

}  // namespace cubetest
