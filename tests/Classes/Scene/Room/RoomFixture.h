/*
 * The helpers at the top build layout files as JSON text from the inside out: tracks go into
 * multi-scenes, multi-scenes into a file, and the file into the test's temporary folder. The
 * fixture then loads the data tables, points the file search at that folder, connects the peer,
 * fills in the player and enters the room scene, in that order. Tests drive the result with frames
 * and received messages, and read back labels, visibility and the messages that reached the peer.
 * The global object, the inventory, the scene manager and the string table are shared objects, so
 * each SetUp puts the values it relies on back in place.
 */
#pragma once
// The room scene over a loopback game peer with small layouts of the item panel, its deck views,
// the dual deck popup, the gold card popups, the invite popup and the ticket popups, written to
// a temporary folder. The item tables hold three instant items and the three gold card items of
// the economy channel and of the champion channel. Time moves only by frames.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/Util/Data/DataTestSupport.h"
#include "Classes/Util/PeerLink.h"
#include "ClientRoad.h"
#include "GamePeer.h"
#include "wire/CCommMsg.h"
#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Room/cRoomItemScene.h"
#include "screens/Room/cRoomScene.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CLua.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/CLocalizeManager.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/ShopTableRecords.h"
#include "model/Data/SkillManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "engine/UserDefault.h"
#include "support/LayerLinks.h"
#include "support/SceneTransition.h"
#include "support/ScopedRestore.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"
#include "support/TestRoot.h"

namespace roomtest {

// ---- layouts ----
inline std::string rect(int top) {
    // The larger vertical value comes second and the smaller one last, so rect(10) gives [0, 30,
    // 200, 10], a strip 200 wide and 20 high. Callers that stack texts step the top by 30, which
    // leaves a gap of 10 between strips.
    return "[0, " + std::to_string(top + 20) + ", 200, " + std::to_string(top) + "]";
}
// Names go into the JSON without escaping, so they must not hold quotes or backslashes. The same
// holds for the other builders here.
inline std::string text(const std::string& name, int top = 10) {
    return R"({"name": ")" + name + R"(", "kind": "text", "textData": {"rect": )" + rect(top) +
           R"(, "size": 12}})";
}
// A script track with the text "l"; scroll() below differs by the text "v", a fixed 400 by 400
// area and a line item count.
inline std::string layer(const std::string& name, int top = 10) {
    return R"({"name": ")" + name + R"(", "kind": "script", "script": {"text": "l", "rect": )" + rect(top) +
           "}}";
}
inline std::string scroll(const std::string& name) {
    return R"({"name": ")" + name +
           R"(", "kind": "script", "script": {"text": "v", "rect": [0, 400, 400, 0]}, "text": "LineItemCount=5"})";
}
// A track that places another scene at a point. The default target "panel" is the scene that
// file() writes into every layout file, so a track built with the defaults finds its target in
// whichever file it lands.
inline std::string scene(const std::string& name, const std::string& of = "panel", int x = 50, int y = 50) {
    return R"({"name": ")" + name + R"(", "scene": {"scene": ")" + of + R"(", "x": )" + std::to_string(x) +
           R"(, "y": )" + std::to_string(y) + "}}";
}
inline std::string multi(const std::string& name, const std::vector<std::string>& tracks,
                         int playTime = 500) {
    // The frame track is written first and unconditionally, so each later track can simply be
    // prefixed with a comma. An empty track list still gives valid JSON with one track, which
    // multi("Bluetooth_ani", {}) relies on.
    std::string all = scene("<scene>frame_", "panel", 100, 100);
    for (const std::string& t : tracks) all += "," + t;
    return R"({"name": ")" + name + R"(", "playTime": )" + std::to_string(playTime) + R"(, "tracks": [)" +
           all + "]}";
}
// Every file holds one 40 by 20 image and one sheet, offset by half its size so that the picture
// is centred on its position. The extra scenes are copies of "panel" under other names, for code
// that looks up a plain scene by name.
inline std::string file(const std::vector<std::string>& multiScenes,
                        const std::vector<std::string>& extraScenes = {}) {
    std::string scenes =
        R"({"name": "panel", "playTime": 500, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": 0}]}]})";
    for (const std::string& s : extraScenes)
        scenes += R"(, {"name": ")" + s +
                  R"(", "playTime": 500, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": 0}]}]})";
    // Unlike the scenes, this list has no fixed first entry, so the comma depends on whether
    // something was already written.
    std::string all;
    for (const std::string& m : multiScenes) all += (all.empty() ? "" : ",") + m;
    return R"({"format": "zqspr", "version": 1,
      "images": [{"fill": [200, 200, 200, 255], "width": 40, "height": 20}],
      "sheets": [{"image": 0, "rect": [0, 0, 40, 20], "offset": [-20, -10]}],
      "scenes": [)" +
           scenes + R"(], "multiScenes": [)" + all + "]}";
}

inline std::vector<std::string> panelTracks() {
    // Items 4 and 5 are listed by hand because they have a second button for the free state and no
    // check mark; items 1 to 3 share one pattern and come from the loop below.
    std::vector<std::string> t = {layer("<layer>deck", 300),
                                  text("<text>info"),
                                  text("<text>card"),
                                  layer("<layer>chancecard", 200),
                                  scene("<btn>item4"),
                                  scene("<btn>item4_free"),
                                  scene("<btn>item5"),
                                  scene("<btn>item5_free"),
                                  text("<_text>itemcost4"),
                                  text("<_text>itemcost5"),
                                  scene("<scene>icon4"),
                                  scene("<scene>icon_buff_angel"),
                                  scene("<scene>free_count"),
                                  text("<_text>free_count"),
                                  scene("<btn>idchange"),
                                  scene("<btn>change"),
                                  scene("<_btn>dual_btn"),
                                  scene("<scene>icon_buff_sopping"),
                                  scene("<scene>icon_buff_bonus"),
                                  scene("<scene>icon_buff_dice_double")};
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        t.push_back(scene("<btn>item" + n));
        // The cost texts get the tops 30, 60 and 90, so their 20 high strips do not overlap.
        t.push_back(text("<_text>itemcost" + n, 30 * i));
        t.push_back(scene("<scene>icon" + n));
        t.push_back(scene("<scene>check" + n));
    }
    return t;
}
inline std::vector<std::string> deckTracks() {
    // The same tracks serve both the single and the dual deck view, so a control added here
    // appears in both.
    std::vector<std::string> t = {layer("<imgNum>slotnum"),
                                  text("<text>deckname"),
                                  layer("<_layer>card", 100),
                                  layer("<_layer>char_skill_item1"),
                                  layer("<_layer>char_skill_item2"),
                                  scene("<_scene>link_skill_lock"),
                                  layer("<_layer>dice"),
                                  scene("<btn>openSingleDeckList"),
                                  scene("<btn>openDualDeckList"),
                                  scene("<btn>ch_chang")};
    for (int i = 1; i <= 4; ++i) {
        t.push_back(layer("<_layer>skillitem" + std::to_string(i)));
        t.push_back(scene("<_scene>skillitem_lock" + std::to_string(i)));
    }
    return t;
}
inline std::vector<std::string> deckInfoTracks() {
    // Used for both deck frames of the dual popup. The job scene exists for the first character
    // item only, while the layers and the two texts are written for both.
    std::vector<std::string> t = {layer("<layer>dualcard", 100), scene("<scene>dual_chitem1_job"),
                                  layer("<layer>dice")};
    for (int i = 1; i <= 2; ++i) {
        const std::string n = std::to_string(i);
        t.push_back(layer("<layer>dual_chitem" + n));
        t.push_back(text("<text>dual_chitem" + n));
        t.push_back(text("<text>dual_chitem" + n + "_1", 40));
    }
    for (int i = 1; i <= 4; ++i) t.push_back(layer("<layer>Epuipitem" + std::to_string(i)));
    return t;
}
// The empty bar has the three slot buttons and a single lock without a number. The filled bar has
// a numbered lock and an icon layer for each slot, and three texts at the tops 10, 40 and 70.
inline std::vector<std::string> barTracks(bool empty) {
    std::vector<std::string> t = {scene("<btn>equip_slot1"), scene("<btn>equip_slot2"),
                                  scene("<btn>equip_slot3")};
    if (empty) {
        t.push_back(scene("<_scene>lock"));
        return t;
    }
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        t.push_back(scene("<_scene>lock" + n));
        t.push_back(layer("<_layer>itemicon" + n));
    }
    t.push_back(text("<_text>dual_chitem_1"));
    t.push_back(text("<_text>dual_chitem_2", 40));
    t.push_back(text("<_text>dual_chitem_3_1", 70));
    return t;
}

// The room screen itself: the four layouts, a seat, the clover popup and the guides.
inline std::vector<std::string> roomScreenLayouts() {
    // One track list is reused for the solo and team layouts of both match kinds, so the four
    // screens differ by name alone.
    std::vector<std::string> room = {scene("<btn>start"),         scene("<btn>ready"),
                                     scene("<btn>release"),       scene("<btn>random"),
                                     scene("<_scene>start_fx"),   scene("<btn>closeBtn"),
                                     scene("<btn>chat"),          scene("<btn>chatreject"),
                                     scene("<scene>channel"),     scene("<scene>map"),
                                     text("<text>ticket")};
    // The four slot layers lie at the tops 100, 200, 300 and 400; the "slot" layout built below is
    // a separate multi-scene in the same file.
    for (int i = 1; i <= 4; ++i) room.push_back(layer("<layer>slot" + std::to_string(i), 100 * i));
    std::vector<std::string> slot = {text("<text>userName"), text("<text>userName_dual", 40),
                                     text("<text>Standbyposition", 70), layer("<layer>userPhoto", 200)};
    for (const char* n : {"<scene>slot_random_lock", "<scene>me_icon", "<scene>roomMaster", "<scene>ready",
                          "<scene>ready_d", "<scene>loading", "<scene>wait", "<scene>dual_control_red",
                          "<scene>dual_control_blue", "<btn>slot_random", "<btn>finvite", "<btn>friend+",
                          "<btn>gotored", "<btn>gotoblue", "<btn>dual_change", "<btn>dual_single", "<btn>dual_name"})
        slot.push_back(scene(n));
    for (int i = 1; i <= 5; ++i) slot.push_back(scene("<scene>slot_" + std::to_string(i)));
    return {multi("matchMultiSolo", room), multi("matchMultiTeam", room), multi("matchFriendSolo", room),
            multi("matchFriendTeam", room), multi("slot", slot),
            multi("clover_pop", {scene("<_scene>icon_dia"), scene("<_scene>icon_gold"), text("<text>pricetext"),
                                 scene("<btn>okBtn"), scene("<btn>laterBtn"), scene("<btn>closeBtn")}),
            multi("randomguide", {text("<text>body")}), multi("randomguide2", {text("<text>body")})};
}

// The deck scene's background with its view holder, and the editor it opens.
inline void writeDeckSceneLayouts(const testsupport::TempDir& dir) {
    // Both files must be in place before the deck scene is opened. They are not part of
    // writeLayouts, so a test that opens that scene calls this function itself, with the folder
    // that SetUp has already added to the search path.
    dir.write("spr/lobby_bg.zqspr", file({multi("lobbyBg_dual_control", {layer("<layer>list"), layer("<layer>button")})}));
    dir.write("spr/lobby_dual_control.zqspr", file({multi("back_list_edit", {text("<text>deckname")})}));
    ZqFileUtils::ClearSearchPath();
}

// Writes the three files that the room's panels and popups draw from. With roomScreen set, the
// eight layouts of the room screen join the same spr/room.zqspr; they cannot be written as a
// second file of that name, because it would replace the first.
inline void writeLayouts(const testsupport::TempDir& dir, bool roomScreen = false) {
    std::vector<std::string> friendList = {scroll("<scroll>fslot"), scene("<btn>closeBtn")};
    for (int i = 1; i <= 4; ++i) friendList.push_back(scene("<btn>flist_tab" + std::to_string(i)));
    const std::vector<std::string> bluetooth = {scroll("<scroll>fslot"),
                                                scene("<btn>Bluetooth_search"),
                                                scene("<btn>Bluetooth_btn_reset"),
                                                text("<text>Bluetooth_text"),
                                                text("<text>Bluetooth_time", 40),
                                                text("<text>Bluetooth_text2", 70),
                                                text("<text>Bluetooth_text5", 100),
                                                scene("<scene>Bluetooth_img"),
                                                layer("<layer>Bluetooth_area", 200)};
    // Kept apart from the list below for its length; it becomes the tracks of "itempopup_2".
    const std::vector<std::string> result = {
        text("<text>popBtnText"),     text("<text>popTitle", 40),    text("<text>popInfor1", 70),
        text("<text>popInfor2", 100), text("<text>popInfor3", 130),  scene("<_scene>icon_"),
        scene("<_secne>textbuy"),     layer("<layer>itemIcon", 200), layer("<layer>angel", 250),
        scene("<btn>cardselect"),     scene("<btn>okBtn"),           scene("<btn>closeBtn")};
    std::vector<std::string> roomFile = {multi("match_item", panelTracks()),
              multi("alert",
                    {scene("<scene>itemalert"), scene("<scene>itemalert2"), scene("<scene>goldlack")}),
              multi("match_item_deck_single", deckTracks()),
              multi("match_item_deck_dual", deckTracks()),
              multi("match_item_dualcard_idle", {layer("<layer>dualcard_1"), layer("<layer>dualcard_2")}),
              multi("match_item_dualcard_move", {layer("<_layer>dualcard_1"), layer("<_layer>dualcard_2_0"),
                                                 layer("<_layer>dualcard_2_1")}),
              multi("iteminfo", {text("<text>body"), scene("<scene>iteminfo_arrow1"),
                                 scene("<scene>iteminfo_arrow2"), scene("<scene>iteminfo_arrow3")}),
              multi("match_item_dual",
                    {scene("<btn>edit_done1"), scene("<btn>edit_done2"), layer("<imgNum>num"),
                     text("<text>dual_title"), layer("<layer>frame_dual1", 100),
                     layer("<layer>frame_dual2", 200), scene("<btn>dual_btn")}),
              multi("frame_dual_info", deckInfoTracks()),
              multi("frame_dual_info2", deckInfoTracks()),
              multi("luckyitem_bar", barTracks(false)),
              multi("luckyitem_bar_empty", barTracks(true)),
              multi("itempopup",
                    {text("<text>popBtnText"), text("<text>popitemInfor", 40), scene("<_scene>icon_"),
                     layer("<layer>itemIcon", 200), scene("<btn>okBtn"), scene("<btn>closeBtn")}),
              multi("itempopup_1", {scene("<btn>okBtn")}),
              multi("itempopup_2", result),
              multi("itempopup_2_angel",
                    {scene("<_scene>free_count"), text("<_text>free_count"), scene("<_btn>angel"),
                     scene("<_btn>angel_free"), text("<_text>angel", 40)},
                    1000),
              multi("matchFlist", friendList),
              multi("Bluetooth_list", bluetooth),
              multi("playtiket_pop", {scene("<btn>start"), scene("<scene>start"), scene("<btn>ready"),
                                      scene("<btn>cancleBtn")}),
              multi("playtiket_pop_noready", {scene("<btn>start"), scene("<scene>start")}),
              multi("play_pop", {scene("<btn>closeBtn"), scene("<btn>other")})};
    // The room screen's layouts are appended last, so the panel layouts are the same with and
    // without them.
    if (roomScreen)
        for (const std::string& m : roomScreenLayouts()) roomFile.push_back(m);
    dir.write(
        "spr/room.zqspr",
        file(roomFile,
             {"icon_zam", "icon_coin", "icon_Money", "icon_social", "icon_Dust", "slot_lock_1", "slot_lock_2",
              "slot_lock_3", "slot_lock_4", "slot_lock_LuckyItem_1", "slot_lock_LuckyItem_2",
              "slot_lock_LuckyItem_3", "slot_lock_LuckyItem_4"}));
    // "Bluetooth_ani" is written twice on purpose: as a multi-scene holding only its frame, and as
    // a plain scene through the extra scene list.
    dir.write(
        "spr/lobby_pop.zqspr",
        file({multi("shopGoStore", {scene("<btn>okBtn"), scene("<btn>closeBtn")}), multi("Bluetooth_ani", {}),
              multi("system_pop_ok", {text("<text>popInfor"), scene("<btn>okBtn")}),
              multi("system_pop2_ok", {text("<text>popInfor"), scene("<btn>okBtn")}),
              multi("flistSlot", {scene("<btn>invite"), text("<text>userName"), scene("<scene>userOnline")})},
             {"Bluetooth_ani"}));
    // No tracks of its own, only the frame, but a play time of 2000 instead of the usual 500.
    // Tests that wait for this effect to end must run frames for that longer time.
    dir.write("spr/lobby_itemeffect_chance.zqspr", file({multi("Item_ChanceCard", {}, 2000)}));
}

// ---- item ids of the tables ----
enum : int {
    // The trios 101 to 103 and 201 to 203 each belong to one price row, while 110 to 112 are
    // shared by both rows. An id therefore tells which channel's row a screen has used.
    kOddEven = 101,
    kWithdraw = 102,
    kDouble = 103,
    kFirstDraw = 110,
    kRebuy = 111,
    kAngel = 112,
    kChampOddEven = 201,
    kChampWithdraw = 202,
    kChampDouble = 203,
};

// Everything not set here stays zero. The description key is derived from the id, so item 101
// carries "desc101" and a test can tell from a label which item was shown.
inline _ITEM_INFO item(int id, double price, int currency = 5) {
    _ITEM_INFO r = datatest::zeroed<_ITEM_INFO>();
    r.itemInfoUID = id;
    r.sellPrice = price;
    r.currencyType = currency;
    std::snprintf(r.itemDescIndex, sizeof r.itemDescIndex, "desc%d", id);
    return r;
}
// The parameters and the record run in opposite order: the caller passes odd-even, withdraw,
// double, and the record stores double, withdraw, odd-even. For example row(6, 201, 202, 203)
// becomes {6, 0, 203, 202, 201, 110, 111, 112}. Swapping either side alone would attach prices to
// the wrong cards.
inline INSTANT_PRICE_INFO row(int seed, int oddEven, int withdraw, int dbl) {
    return INSTANT_PRICE_INFO{seed, 0, dbl, withdraw, oddEven, kFirstDraw, kRebuy, kAngel};
}

// SetUp leaves a connected, logged-in player standing in the room scene, with no item panel yet;
// tests that need one call makePanel(). A fatal failure in SetUp makes gtest skip the test body
// but still run TearDown. The member below is declared first, so it is built before the other
// members and destroyed after them.
class RoomTest : public ::testing::Test {
    // The screens' wiring of the app's start-up (cLayerLinks::Connect) for the fixture's life.
    testsupport::LayerLinks m_layerLinks;

protected:
    static constexpr int64_t kNow = 1700000000;
    static inline const char* const kTestFont = testsupport::fixturePath("/fonts/DejaVuSans.ttf");

    void SetUp() override {
        engine::Director::getInstance();
        g = cGlobal::sharedClass();
        gGlobal = g;
        // The clock is read from the member at each call, so a test moves the device time by
        // assigning to clock. Running frames does not change it.
        g->setDeviceClock([this] { return clock; });
        // The tables come before the file set-up because loadTables uses a content root, which
        // resets the search paths. Loaded later, it would take away the folder added below and the
        // layouts would no longer be found.
        loadTables();
        testsupport::resetFileUtils();
        // roomScreen() is virtual and is called here rather than in a constructor, so the override
        // of a derived fixture takes effect.
        writeLayouts(dir, roomScreen());
        {
            // Read in binary mode and copied whole, so the font in the temporary folder is byte
            // for byte the fixture's font.
            std::ifstream font(kTestFont, std::ios::binary);
            std::stringstream bytes;
            bytes << font.rdbuf();
            dir.write("font/test.ttf", bytes.str());
        }
        // The folder is added only after the layouts and the font are in it. ClearSearchPath
        // follows here as it does wherever files or paths change during a test.
        ZqFileUtils::AddSearchPath(dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
        CLua::sharedClass();
        scenes = cSceneManager::sharedClass();
        scenes->setUseDelayChangeScene(false);
        scenes->RestoreScene(SCENE_NONE);
        // The peer has to be connected before the room is entered, so that messages sent on the
        // way in have somewhere to go.
        ASSERT_TRUE(link.connect());
        g->setIsLogin(true);
        me()->UNum = 5;
        me()->userUID = 1000;
        // This amount is chosen against the item prices: 1200 is above it, 1000 equals it and 300
        // is below it, which gives one case on each side of the limit and one exactly on it.
        me()->Gold = 1000;
        CCZqUILayer::s_defaultFontName = kTestFont;
        // Only the texts whose content matters to a test are set. The tests expect a key without a
        // text to show as the key itself, such as "gs3047". The time format turns 75 seconds into
        // "01:15".
        cStringTable* t = cStringTable::sharedClass();
        for (const auto& kv :
             std::vector<std::pair<const char*, const char*>>{{"v59_1375", "free ##COUNT##"},
                                                              {"v67_1088", "deck ##UserName##"},
                                                              {"v67_1088_1", "my deck"},
                                                              {"gs3045", "%02d:%02d"},
                                                              {"s1871", "got %s"}})
            t->setText(kv.first, kv.second);
        // Coming back to a room of the same map: no match loading on the way.
        g->setIsRoomMove(true);
        // The transition is run to its end before the current scene is read below; until then the
        // manager may not yet hold the room.
        scenes->ChangeScene(SCENE_ROOM);
        testsupport::finishSceneTransition();
        // The flag is meant for this one entry; left set, it would also affect scene changes made
        // by the test.
        g->setIsRoomMove(false);
        // Set again so that layers built by the test use the test font whatever entering the room
        // left in this static. savedFont puts the earlier value back when the fixture is
        // destroyed.
        CCZqUILayer::s_defaultFontName = kTestFont;
        // The cast gives null both when there is no scene and when another scene is current, so
        // the check below covers both.
        room = dynamic_cast<cRoomScene*>(scenes->getCurScene());
        ASSERT_NE(room, nullptr);
    }
    void TearDown() override {
        // SetUp points this global at the shared object again for the next test.
        gGlobal = nullptr;
        link.stop();
    }

    // Writes each table as a record file and loads it through the game's own loader. The content
    // root is local, so its files are needed only while this function runs. A failed ASSERT leaves
    // this function but not SetUp, which goes on; gtest then skips the test body because the
    // failure is recorded.
    void loadTables() {
        datatest::ContentRoot root;
        root.putRecords("Data/ItemList.dat",
                        std::vector<_ITEM_INFO>{item(kOddEven, 1200), item(kWithdraw, 1000),
                                                item(kDouble, 300), item(kFirstDraw, 500), item(kRebuy, 800),
                                                item(kAngel, 50, 2), item(kChampOddEven, 1200),
                                                item(kChampWithdraw, 1000), item(kChampDouble, 300)});
        ASSERT_TRUE(tables.LoadItemInfoList("Data/ItemList.dat"));
        // Two rows, with the seeds 0 and 6. They differ in the three card ids only.
        root.putRecords("Data/InstantPrice.dat",
                        std::vector<INSTANT_PRICE_INFO>{row(0, kOddEven, kWithdraw, kDouble),
                                                        row(6, kChampOddEven, kChampWithdraw, kChampDouble)});
        ASSERT_TRUE(tables.LoadInstantPriceInfo("Data/InstantPrice.dat"));
        std::vector<_SKILL_TYPE_INFO> types;
        for (int t = 0; t <= 4; ++t) types.push_back({t, {0, 0, 0, 0}, t});
        root.putRecords("Data/SkillTypeList.dat", types);
        ASSERT_TRUE(skills.LoadSkillTypeList("Data/SkillTypeList.dat"));
        _SKILL_UID_INFO high = datatest::zeroed<_SKILL_UID_INFO>();
        high.skillUID = 501;
        high.itemGrade = 5;
        // Copied from the first record, so the two skills differ in nothing but id and grade: 501
        // has grade 5 and 502 has grade 4.
        _SKILL_UID_INFO low = high;
        low.skillUID = 502;
        low.itemGrade = 4;
        root.putRecords("Data/SkillUIDList.dat", std::vector<_SKILL_UID_INFO>{high, low});
        ASSERT_TRUE(skills.LoadSkillUIDList("Data/SkillUIDList.dat"));
        // The inventory is given the addresses of fixture members, so both managers must live as
        // long as anything in the test looks up items or skills.
        g->getInventory()->setRondelItemManager(&tables);
        g->getInventory()->setSkillManager(&skills);
    }

    // Whether the room's own screen layouts are written (its panels' tests go without them).
    virtual bool roomScreen() const { return false; }
    // Gives the player's own record and not a copy, so a test changes gold or ids by writing
    // through it. g must be set, which SetUp does first.
    USERINFO* me() { return g->GetMyPlayerInfoInLobby()->GetUserInfo(); }
    // Writes the room state entry of the player directly, 2 for ready and 1 for not ready, without
    // sending or receiving a message.
    void setReady(bool ready) {
        g->GetMyPlayerInfoInLobby()->GetMatchState()[cPlayer::kMatchRoomState] = ready ? 2 : 1;
    }
    // Owned applied buffs; each buff id is a buff table row of the effect of the same number.
    void buffs(const std::vector<BUFF_SYSTEM_INFO>& owned) {
        // The table rows are derived from the owned buffs, so a test never has to keep the two in
        // step: buff(7) yields a row with the code 7 and the effect type 7.
        std::vector<_BUFF_SYSTEM_DATA_INFO> rows;
        for (const BUFF_SYSTEM_INFO& b : owned) {
            _BUFF_SYSTEM_DATA_INFO r = datatest::zeroed<_BUFF_SYSTEM_DATA_INFO>();
            r.BuffCD = b.BuffCD;
            r.BuffEffectType = b.BuffCD;
            rows.push_back(r);
        }
        // Into the layouts' folder: a content root of its own would reset the search paths.
        dir.write("Data/BuffTable.dat", datatest::ContentRoot::bytesOf(rows));
        ZqFileUtils::ClearSearchPath();
        // With an empty list there is no row to load, so the load is skipped. The owned buffs are
        // still cleared below, which makes buffs({}) the way to own none.
        if (!rows.empty()) { ASSERT_TRUE(tables.LoadBuffTable("Data/BuffTable.dat")); }
        cBuffSystemManager* manager = cBuffSystemManager::sharedClass();
        // Cleared first, so each call replaces the owned buffs instead of adding to those of an
        // earlier call or test.
        manager->ClearBuffSystemInfo();
        for (const BUFF_SYSTEM_INFO& b : owned) manager->AddBuffSystemInfo(&b);
    }
    // An applied buff of that effect, ending a month after now unless told otherwise.
    static BUFF_SYSTEM_INFO buff(int effect, int count = 0, int64_t end = kNow + 30 * 86400) {
        BUFF_SYSTEM_INFO b;
        b.BuffCD = effect;
        b.RemainCount = count;
        // With the default this is 1700000000 + 2592000 = 1702592000. For an expired buff pass an
        // end before kNow.
        b.ExpireDate = end;
        return b;
    }
    // The panel as the room holds it.
    cRoomItemScene* makePanel() {
        // Returns null when the panel cannot be built, so callers should check it before use. The
        // panel is both made a child of the room and registered with it, since the room reaches it
        // through its own pointer.
        cRoomItemScene* panel = cRoomItemScene::node();
        if (!panel) return nullptr;
        room->addChild(panel);
        room->setRoomItemScene(panel);
        return panel;
    }
    // Adds two decks of type 1, numbered 11 and 12, both marked as main deck. Call it before
    // building the view that is to show them.
    void addDualDecks() {
        for (int n : {11, 12}) {
            stDECK_INFO d = datatest::zeroed<stDECK_INFO>();
            d.DeckType = 1;
            d.DeckNum = n;
            d.MainDeck = 1;
            g->getInventory()->addDeckInfo(d);
        }
    }
    // Runs n frames of dt seconds each, so frames(9, 1.0f) moves timers on by nine seconds. Many
    // short frames and one long one cover the same time but give different numbers of updates.
    void frames(int n, float dt) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(dt);
    }
    // A message from the server, as the scene manager hands it on.
    void receive(int id, const std::vector<char>& body) {
        // The body is delivered uncompressed and straight to the scenes, so its effect can be
        // checked right after the call without waiting for the link.
        gamepeer::WireOptions options;
        options.sendSeq = 1;
        options.compress = false;
        EXPECT_TRUE(gamepeer::DeliverToScenes(id, body, options));
    }
    // Waits for messages still under way before emptying the list. Without the flush, one sent
    // earlier could arrive after the clear and be counted as a result of the next step.
    void clearSent() {
        EXPECT_TRUE(link.flushed());
        link.peer.Received().clear();
    }
    // Returns the bodies of the messages with that id, in the order they arrived. Nothing is
    // removed, so counts add up over a test until clearSent() is called.
    std::vector<std::vector<char>> sent(int id) {
        EXPECT_TRUE(link.flushed());
        std::vector<std::vector<char>> out;
        for (const gamepeer::PeerMessage& m : link.peer.Received())
            if (m.id == id) out.push_back(m.body);
        return out;
    }
    static std::string label(const CCZqUILayer* layer, const char* name) {
        CCZqFont* f = layer ? layer->getControlAsCCZqFont(name) : nullptr;
        return f ? f->getText().c_str() : "<none>";
    }
    // A missing control counts as not visible. A test that expects false should therefore be sure
    // by other means that the control exists.
    static bool visible(const CCZqUILayer* layer, const char* name) {
        engine::Node* n = layer ? layer->getControl(name) : nullptr;
        return n && n->isVisible();
    }

    testsupport::TempDir dir;
    // Takes the font name when the fixture is constructed, before SetUp replaces it.
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
    popuptest::PeerLink link;
    RondelItemManager tables;
    SkillManager skills;
    cGlobal* g = nullptr;
    cSceneManager* scenes = nullptr;
    cRoomScene* room = nullptr;
    int64_t clock = kNow;
};

// Reads a value at a byte offset of a message body. The bytes are copied because the offset need
// not be aligned for T, so T must be trivially copyable. A body that is too short gives a zero
// value instead of a read past its end: an int64_t at offset 4 needs at least 12 bytes.
template <class T>
T read(const std::vector<char>& body, size_t at) {
    T value{};
    if (body.size() >= at + sizeof value) std::memcpy(&value, body.data() + at, sizeof value);
    return value;
}

}  // namespace roomtest
