/*
 * Gives a test a complete lucky-item setting: layouts, tables and texts first, then two entered
 * scenes and a connected client, ending with the lobby shown. The string helpers nest, a track
 * inside a multi-scene inside a sprite file, and SetUp puts the finished JSON under the root the
 * account fixture provides. The put helpers in the class write records to a data file and load
 * them back through the game's own loaders. Traffic runs both ways over one link: deliver pushes
 * an answer to the client, and equipRequests reads what the client sent. A suite derives from the
 * class, adds layouts through the two virtual hooks, and calls showLucky when it needs the
 * lucky-item scene to be current.
 */
#pragma once
// The lucky-item scene built by the scene manager beside a plain lobby, with small item, skill,
// slot and store tables, the network client connected to the loopback game peer, small layouts
// standing for the sprite files, and the virtual clock. Answers go out of the peer as bytes and
// come in through the client's receive road.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/Util/Account/AccountTablesFixture.h"
#include "Classes/Util/PeerLink.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqUILayer.h"
#include "screens/Common/cCurrencyDirectNoticePopup.h"
#include "screens/LuckyItem/cLuckyItemEquipInfoPopup.h"
#include "screens/LuckyItem/cLuckyItemEquipLayer.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "screens/LuckyItem/cLuckyItemInvenScene.h"
#include "model/GlobalTags.h"
#include "screens/LuckyItem/cLuckyItemSortPopup.h"
#include "screens/LuckyItem/cLuckyItemToolTipPopup.h"
#include "screens/LuckyItem/cMaxSkillInventoryConfirmPopup.h"
#include "screens/Shop/cGachaResult.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/Director.h"
#include "engine/UserDefault.h"
#include "support/LayerLinks.h"
#include "support/SceneBodies.h"
#include "support/ScopedRestore.h"
#include "support/SceneTransition.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

namespace luckyscenetest {

using testsupport::Body;
using testsupport::PlainScene;
using testsupport::val;

// The ids must agree with the rows SetUp loads: the first four have skill and dictionary rows, and
// kCard has the item row. Tests use ids outside these sets, such as 9999, for an item without a
// row.
inline constexpr int kPlain = 700, kOther = 701, kSameGroup = 702, kCoinPrize = 703, kCard = 2100;
// Both ids have a store row in SetUp, with probability index 0 for kStore and -1 for
// kCurrencyStore. A store id outside the table, such as 999, is how a test asks for a missing row.
inline constexpr int kStore = 23, kCurrencyStore = 30;

// The body is a run of JSON members without outer braces, which are added here: name "a" with body
// "kind": "text" gives {"name": "a", "kind": "text"}. Nothing is escaped, so a quote or backslash
// in the name would break the whole sprite file.
inline std::string track(const std::string& name, const std::string& body) { return R"({"name": ")" + name + R"(", )" + body + "}"; }
inline std::string textTrack(const std::string& name) {
    return track(name, R"("kind": "text", "label": "-", "textData": {"rect": [0, 20, 200, 0], "size": 12})");
}
// The track refers to the scene "panel", which file() puts into each sprite file it builds, so any
// button or picture track can be used without declaring a scene for it.
inline std::string sceneTrack(const std::string& name) { return track(name, R"("scene": {"scene": "panel", "x": 10, "y": 10})"); }
inline std::string layerTrack(const std::string& name) {
    return track(name, R"("kind": "script", "script": {"text": "", "rect": [0, 50, 50, 0]})");
}
// The track name and the script text are both "<bound>"; the popup layouts add it beside their
// text and button tracks.
inline std::string boundTrack() { return track("<bound>", R"("kind": "script", "script": {"text": "<bound>", "rect": [0, 60, 200, 0]})"); }
// The comma goes before each track except the first, so one track gives [t1] and two give [t1,t2].
// An empty list still gives valid JSON with an empty track array.
inline std::string multi(const std::string& name, const std::vector<std::string>& tracks) {
    std::string all;
    for (const std::string& t : tracks) all += (all.empty() ? "" : ",") + t;
    return R"({"name": ")" + name + R"(", "playTime": 500, "tracks": [)" + all + "]}";
}
// A sprite file of the layouts; besides "panel" it holds one-picture scenes of the given names.
inline std::string file(const std::vector<std::string>& multis, const std::vector<std::string>& scenes = {}) {
    // The multi-scenes arrive as finished JSON objects and are only joined here, with the same
    // comma rule as in multi().
    std::string all;
    for (const std::string& m : multis) all += (all.empty() ? "" : ",") + m;
    // "panel" opens the list whatever the caller asks for, because sceneTrack points at it. That
    // is also why each further scene can start with a comma without a check for the first one.
    std::string pictures = R"({"name": "panel", "playTime": 500, "layers": [{"name": "f", "keys": [{"time": 0, "sheet": 0}]}]})";
    for (const std::string& name : scenes)
        pictures += R"(,{"name": ")" + name + R"(", "playTime": 500, "layers": [{"name": "f", "keys": [{"time": 0, "sheet": 0}]}]})";
    // One filled image of 100 by 140 and one sheet covering it serve all scenes of the file, so
    // each key names sheet 0. A second sheet would need its own entry here before a scene could
    // use index 1.
    return R"({"format": "zqspr", "version": 1, "images": [{"fill": [9, 9, 9, 255], "width": 100, "height": 140}],)"
           R"("sheets": [{"image": 0, "rect": [0, 0, 100, 140], "offset": [0, 0]}],)"
           R"("scenes": [)" + pictures + R"(], "multiScenes": [)" + all + "]}";
}

// The braces zero the whole record first, so a field not named here is 0. ExpireDate and
// RemainCount are then set to -1 rather than left at 0.
inline OWNED_SKILL_INFO record(int64_t uid, int skill, int enchant = 0) {
    OWNED_SKILL_INFO r{};
    r.ownedSkillUID = uid;
    r.SkillUID = skill;
    r.enchantNum = enchant;
    r.ExpireDate = -1;
    r.RemainCount = -1;
    return r;
}

// A suite that overrides SetUp or TearDown has to call these versions, since the scenes, the link
// and the tables exist only between them. The pointers to the scenes are null until SetUp has
// created them.
class LuckyItemScene : public accounttest::AccountTables {
    // Declared first in this class, so it is constructed before the members below and destroyed
    // after them.
    testsupport::LayerLinks m_links;

protected:
    // The order matters: layouts, strings and tables are in place before the lucky-item scene is
    // created, and the link connects after both scenes have been added. A failed ASSERT here ends
    // SetUp, and the test body is then skipped.
    void SetUp() override {
        AccountTables::SetUp();
        engine::Director::getInstance();
        // This static outlives the test, so savedFont keeps its earlier value.
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        ZqFileUtils::SetCDNDataPath(data.path().c_str());
        std::vector<std::string> ui = {multi("luckyitem_sort", {sceneTrack("<_scene>grade"), sceneTrack("<btn>grade1"),
                                                                sceneTrack("<btn>latest"), sceneTrack("<btn>level"),
                                                                sceneTrack("<btn>grade2"), sceneTrack("<btn>close")})};
        // Gives Alert1 to Alert4, four balloon layouts with the same tracks and different names.
        // balloonText reports the layout name, so a test can tell which of them was chosen.
        for (int i = 1; i <= 4; ++i) ui.push_back(multi("Alert" + std::to_string(i), {boundTrack(), textTrack("<text>body")}));
        ui.push_back(multi("lucky_item_list",
                           {track("<scroll>luckyitem",
                                  R"("kind": "script", "script": {"text": "v", "rect": [0, 140, 600, 0]}, "text": "LineItemCount=6")"),
                            textTrack("<text>cardea"), sceneTrack("<btn>add"), sceneTrack("<btn>sell"), sceneTrack("<btn>Luckyitem"),
                            sceneTrack("<btn>sort")}));
        ui.push_back(multi("lucky_mile", {sceneTrack("<btn>mileage")}));
        ui.push_back(multi("mileage_btn_gacha", {sceneTrack("<btn>mileage")}));
        ui.push_back(multi("luckyitem_bar_eft", {sceneTrack("<scene>e")}));
        ui.push_back(multi("luckyitem_bar_effect_job", {sceneTrack("<scene>e")}));
        ui.push_back(multi("mileage_popup", {boundTrack(), sceneTrack("<btn>close")}));
        ui.push_back(multi("lucky_item_reward_pop", {sceneTrack("<btn>gift"), sceneTrack("<btn>close")}));
        ui.push_back(multi("lucky_item_reward_0", {textTrack("<text>popTitle"), sceneTrack("<btn>close"), sceneTrack("<btn>event")}));
        ui.push_back(multi("luckyitem_main", {layerTrack("<layer>Epuipitem1"), layerTrack("<layer>Epuipitem2"),
                                              layerTrack("<layer>Epuipitem3"), layerTrack("<layer>Epuipitem4"),
                                              sceneTrack("<scene>Equip_Class"), sceneTrack("<scene>frame"),
                                              textTrack("<text>slotinfo"), layerTrack("<layer>card")}));
        // The three slot bars share one set of tracks, so a test tells them apart by layout name
        // and not by content.
        for (const char* bar : {"luckyitem_bar", "luckyitem_bar_job", "luckyitem_bar_empty"})
            ui.push_back(multi(bar, {sceneTrack("<btn>equip_slot"), sceneTrack("<btn>unequip"), layerTrack("<_layer>Epuipitem"),
                                     textTrack("<_text>name"), textTrack("<_text>info"), sceneTrack("<_scene>lock"),
                                     layerTrack("<_layer>equip_effect")}));
        // Five result popups get the union of the tracks, so the same controls can be looked up
        // whichever layout is opened.
        for (const char* get : {"ItemGet_pop", "ItemGet_pop2", "ItemGet_pop_full", "ItemGet_pop_full2", "mix_success2_ss"})
            ui.push_back(multi(get, {textTrack("<text>itemname"), textTrack("<text>iteminfo"), textTrack("<text>itemfuntion"),
                                     textTrack("<text>itemfuntion2"), textTrack("<_text>price"), sceneTrack("<_scene>dia"),
                                     sceneTrack("<_scene>coin"), sceneTrack("<_scene>mileage"), textTrack("<_text>mileage"),
                                     sceneTrack("<btn>gacha"), sceneTrack("<btn>close"), layerTrack("<layer>Luckitem"),
                                     sceneTrack("<btn>timelineBonusOn"), sceneTrack("<_btn>facebookBtn")}));
        // The hook is virtual and is called from SetUp, not from a constructor, so the suite's
        // override is the one that runs. Its layouts land in the same sprite file as those above.
        for (const std::string& extra : extraUi()) ui.push_back(extra);
        addInfoPopupLayouts(ui);
        // The second list adds one-picture scenes next to "panel". These are scenes a track or the
        // code can name directly, unlike the multi-scenes in the first list.
        root.put("spr/lobby_Luckyitem_UI.zqspr", file(ui, {"cardinfo_2", "cardinfo_5_job", "cardinfo_6", "cardframe_2",
                                                             "cardframe_5", "lock_4"}));
        root.put("spr/lobby_luckyitem.zqspr", file(capsuleUi()));
        root.put("spr/lobby_pop.zqspr",
                 file({multi("system_pop2_ok", {boundTrack(), textTrack("<text>body")}),
                       multi("system_pop2_yesno",
                             {boundTrack(), textTrack("<text>body"), sceneTrack("<btn>yesBtn"), sceneTrack("<btn>noBtn")}),
                       multi("pop_item_list",
                             {boundTrack(), textTrack("<text>title"),
                              track("<scroll>item_list", R"("kind": "script", "script": {"text": "v", "rect": [0, 140, 600, 0]})"),
                              sceneTrack("<btn>closeBtn")}),
                       multi("item_list", {boundTrack(), textTrack("<text>item_text"), layerTrack("<layer>item"),
                                           textTrack("<text>item_have")})}));
        // The same four tooltip layouts are written to two sprite files below, so a lookup by
        // layout name succeeds in either.
        std::vector<std::string> tips;
        for (const char* tip : {"pop_iteminfo", "pop_iteminfo_SS", "pop_iteminfo_jewel", "pop_iteminfo_SS_jewel"})
            tips.push_back(multi(tip, {textTrack("<text>itemname"), textTrack("<text>itemstat"), textTrack("<text>iteminfo"),
                                       sceneTrack("<scene>arrow1"), sceneTrack("<scene>arrow2"), sceneTrack("<scene>arrow3"),
                                       sceneTrack("<scene>arrow4"), sceneTrack("<btn>btn_chat_link")}));
        root.put("spr/Tooltipbox.zqspr", file(tips));
        root.put("spr/lobby_card_character.zqspr", file(tips));
        // Short texts stand in for the game's strings so that tests can compare them whole.
        // Entries with %d or ##NAME## keep their placeholders. Of the dictionary name keys only
        // "n700", the one for kPlain, has a text, "Clover".
        cStringTable::sharedClass()->setEntries({{"s2778", "nothing there"}, {"s2426", "%d slots open"}, {"s2438", "kind one"},
                                                 {"v62_1062", "other kind"},
                                                 {"s4769", "mileage full"}, {"s4770", "mileage full, mailed"},
                                                 {"s2694", "got ##ITEMNAME##"}, {"n700", "Clover"},{"s3535", "max soon"}, {"s2711", "slot 4 locked"}, {"s2912", "from %d to %d"},
                                                 {"v62_1264", "take off ##LinkItem##?"}, {"s2804", "free"}, {"s2805", "put one"},
                                                 {"s2806", "locked"}, {"s2809", "needs A"}});
        // The top enchant level is set to 10 so that a test has levels on both sides of the limit:
        // an item at 9 can still be enchanted, and one at 10 is refused.
        _SKILL_UID_INFO plain = skillRow(kPlain, 1, 0, 11);
        plain.MaxEnchantNum = 10;
        // This row alone has its kind and resale fields set by hand, on top of what skillRow fills
        // in.
        _SKILL_UID_INFO prize = skillRow(kCoinPrize, 0);
        prize.skillKind = 2;
        prize.resellCurrencyType = 2;
        prize.resellPrice = 40;
        putSkills({plain, skillRow(kOther, 2, 0, 21), skillRow(kSameGroup, 3, 0, 12), prize});
        // The same four ids as the skill rows above; an id added to one list usually belongs in
        // the other as well.
        putDictionary({kPlain, kOther, kSameGroup, kCoinPrize});
        putSlots({0, 0, 0, 4});
        // Id 24 has no constant of its own; it is a second store with the same price and
        // probability index as kStore.
        putStores({store(kStore, 0), store(24, 0), store(kCurrencyStore, -1)});
        putItems({itemRow(kCard, 2, 7)});
        // The card is added under uid 9000, and the next line makes that uid the character's own
        // card. The two numbers have to stay equal.
        addCard(9000, kCard, 1);
        me()->stCharInfo.ownedItemUID = 9000;
        me()->stCharInfo.gradeType = 1;
        me()->MaxSkillInventory = 20;
        scenes = cSceneManager::sharedClass();
        scenes->setUseDelayChangeScene(false);
        // A plain scene takes the lobby's place under the lobby's scene id. Its onEnter is called
        // by hand, and TearDown makes the matching onExit call.
        lobby = PlainScene::make(SCENE_LOBBY);
        lobby->onEnter();
        scenes->AddScene(lobby);
        lucky = cLuckyItemInvenScene::create();
        ASSERT_NE(lucky, nullptr);
        lucky->onEnter();
        scenes->AddScene(lucky);
        ASSERT_TRUE(link.connect());
        // Leaves the lobby current while the lucky-item scene stays registered and entered. Tests
        // of answers that arrive while the lobby is shown depend on this start; the others call
        // showLucky first.
        scenes->ChangeScene(SCENE_LOBBY);
        testsupport::finishSceneTransition();
    }
    // The item information, sale and selection popups and the bars of the information popup.
    static void addInfoPopupLayouts(std::vector<std::string>& ui) {
        // One list of tracks serves four popup layouts, so it holds the controls of all of them
        // together. multi() copies the list into a string, so a track pushed after the first
        // layout below would be missing from that layout.
        std::vector<std::string> info = {layerTrack("<layer>Luckitem"), layerTrack("<layer>buttonLayer"), layerTrack("<layer>equip"),
                                         textTrack("<_text>itemname"), textTrack("<_text>iteminfo"), textTrack("<_text>iteminfo2"),
                                         textTrack("<text>iteminfo_jewel"), layerTrack("<_layer>socket"), sceneTrack("<scene>linkinfo"),
                                         sceneTrack("<scene>link_box"), textTrack("<_text>link_box")};
        for (const char* b : {"ok", "ok2", "ok3", "cancel", "cancel2", "cancel3", "enchant", "enchant2", "enchant3", "mix2", "mix3",
                              "Retry", "change", "enditem", "socket", "btn_job", "close", "basicInfo", "subInfo", "max", "btn_chat_link", "yesBtn",
                              "noBtn"})
            info.push_back(sceneTrack(std::string("<btn>") + b));
        ui.push_back(multi("new_luckyitem_pop", info));
        ui.push_back(multi("infoPop_1", info));
        ui.push_back(multi("infoPop_2", info));
        ui.push_back(multi("ItemSelect_popup", {layerTrack("<layer>Luckitem"), textTrack("<text>itemname"), textTrack("<text>itemstat"),
                                                textTrack("<text>iteminfo_SS"), sceneTrack("<scene>arrow"), sceneTrack("<btn>cancle")}));
        ui.push_back(multi("new_luckyitem_pop_deck", info));
        ui.push_back(multi("itemsell_pop", {layerTrack("<layer>Luckitem"), textTrack("<text>title"), textTrack("<_text>ok"),
                                            textTrack("<_text>cancel"), textTrack("<_text>cost"), textTrack("<text>costnum"),
                                            textTrack("<text>itemsell"), sceneTrack("<btn>ok"), sceneTrack("<btn>cancel")}));
        for (const char* bar : {"resell_btn", "link_btn", "share_btn"})
            ui.push_back(multi(bar, {boundTrack(), sceneTrack("<btn>sell")}));
        ui.push_back(multi("ItemSelect_pop", {sceneTrack("<scene>arrow")}));
        ui.push_back(multi("iteminfo_noequip_pop_job",
                           {layerTrack("<layer>Luckitem"), textTrack("<text>itemname"), textTrack("<text>itemkind"), textTrack("<text>how"),
                            textTrack("<text>iteminfo_before"), textTrack("<text>iteminfo_after"), sceneTrack("<btn>goinven"),
                            sceneTrack("<btn>equip"), textTrack("<_text>btn_eqip"), sceneTrack("<btn>close")}));
    }
    // Undoes SetUp from the inside out: the link stops before the scenes leave, the scene entered
    // last leaves first, and the account fixture goes last because inv and the tables come from
    // it.
    void TearDown() override {
        // setMaxMileage may have given inv the address of optionData, a member that dies with this
        // object. Clearing it first keeps inv from holding a dangling pointer; in a test that
        // never set it, the call does no harm to the order.
        inv->setGlobalDataManager(nullptr);
        link.stop();
        lucky->onExit();
        lobby->onExit();
        testsupport::restoreFileRoots();
        AccountTables::TearDown();
    }
    // Further layouts of the lucky-item sprite file a suite's screens need.
    virtual std::vector<std::string> extraUi() const { return {}; }
    // The layouts and effects of "spr/lobby_luckyitem.zqspr": the capsule popup's, then a suite's own.
    std::vector<std::string> capsuleUi() const {
        // Filled in three stages: the capsule popup, the gacha result, and at the end whatever
        // extraLuckyUi returns.
        std::vector<std::string> ui;
        for (const char* layout : {"Open_UI_Normal", "Open_UI_Premium", "Open_UI_LevelFull"})
            ui.push_back(multi(layout, {layerTrack("<layer>bgAni"), layerTrack("<layer>eft_back"), layerTrack("<layer>eft_front"),
                                        sceneTrack("<scene>black"), sceneTrack("<scene>title"), sceneTrack("<btn>capsule")}));
        for (const char* effect : {"Start_Effect_Normal", "Start_Effect_Premium", "Eft_Good_Back", "Eft_Good_Front",
                                   "Open_Effect_Normal", "Open_Effect_Premium", "Open_Effect_PremiumD", "Open_Effect_Premium_S",
                                   "Open_Effect_Premium_S+", "Open_Effect_Premium_A+", "Open_Effect_LevelFull"})
            ui.push_back(multi(effect, {sceneTrack("<scene>e")}));
        // The gacha result: its layout, its pages of one to five capsules and its effects.
        std::vector<std::string> result = {layerTrack("<layer>lucky_item1"), layerTrack("<layer>mileage"), layerTrack("<layer>event_info"),
                                           layerTrack("<layer>text_fx"), textTrack("<text>packOpenType"), sceneTrack("<scene>black"),
                                           sceneTrack("<scene>touch"), sceneTrack("<scene>sharePopup"), sceneTrack("<scene>shareDim"),
                                           sceneTrack("<_btn>facebookBtn"), sceneTrack("<_btn>whatsappBtn")};
        for (const char* b : {"open", "next", "ok", "again", "again2", "timelineBonusOn", "timelineBonusOff"})
            result.push_back(sceneTrack(std::string("<btn>") + b));
        result.push_back(textTrack("<_text>again"));
        result.push_back(textTrack("<_text>again2"));
        ui.push_back(multi("Open_UI_Premium5_mail_fb", result));
        ui.push_back(multi("Open_UI_Premium5_fb", result));
        // Builds item1_1 to item1_5, where the page for n capsules holds 4 x n tracks. For a count
        // of 2 it has "<layer>place1", "<_layer>1", "<_layer>LuckyItem1" and "<btn>LuckyItem1",
        // then the same four ending in 2.
        for (int count = 1; count <= 5; ++count) {
            std::vector<std::string> page;
            for (int i = 1; i <= count; ++i) {
                const std::string n = std::to_string(i);
                page.push_back(layerTrack("<layer>place" + n));
                page.push_back(layerTrack("<_layer>" + n));
                page.push_back(layerTrack("<_layer>LuckyItem" + n));
                page.push_back(sceneTrack("<btn>LuckyItem" + n));
            }
            ui.push_back(multi("item1_" + std::to_string(count), page));
        }
        for (const char* effect : {"Start_Effect_Premium1", "Start_Effect_Premium2", "Start_Effect_Premium5", "Start_Effect_Premium5_S",
                                   "Open_UI_Premium5_Box", "Open_UI_Premium5_Box_Good", "Open_Effect_Premium5", "Open_Effect_Premium5_D",
                                   "Open_Effect_Premium5_S", "Open_Effect_Premium5_S+", "Open_Effect_Premium5_A+", "facebook_photo2",
                                   "text_fx"})
            ui.push_back(multi(effect, {sceneTrack("<scene>e")}));
        for (const std::string& extra : extraLuckyUi()) ui.push_back(extra);
        return ui;
    }
    virtual std::vector<std::string> extraLuckyUi() const { return {}; }
    // Fields not set here are zero. Every store costs 100, so a test that needs another price has
    // to change the returned row before passing it to putStores.
    static _SKILL_STORE_INFO store(int id, int probability) {
        _SKILL_STORE_INFO s{};
        s.storeIndex = id;
        s.sellPrice = 100;
        s.probabilityIndex = probability;
        return s;
    }
    // Client option 114, the most lucky mileage.
    void setMaxMileage(int64_t value) {
        // The vector has one entry per option, all zero but one, so after this call the other
        // options read as zero in optionData too.
        std::vector<int64_t> options(GlobalDataManager::kOptionCount, 0);
        options[114] = value;
        root.putRecords("Data/Option.dat", options);
        ASSERT_TRUE(optionData.LoadOptionData("Data/Option.dat"));
        optionData.RestoreOptionData();
        // inv keeps using this fixture's optionData from here on, which is why TearDown detaches
        // it.
        inv->setGlobalDataManager(&optionData);
    }
    // Dictionary rows whose name key is "n<uid>".
    void putDictionary(const std::vector<int>& uids) {
        std::vector<_LuckyItemDictionary> rows;
        for (int uid : uids) {
            // Zeroed first so that the fields not set here have a defined value when the row is
            // written out as bytes.
            _LuckyItemDictionary d = datatest::zeroed<_LuckyItemDictionary>();
            d.id = uid;
            // snprintf is bounded by the size of the field, so the key is cut rather than written
            // past its end, and it is always terminated. Uid 700 gives "n700", which the string
            // table turns into "Clover".
            std::snprintf(d.nameKey, sizeof d.nameKey, "n%d", uid);
            rows.push_back(d);
        }
        root.putRecords("Data/LuckyItemDictionary.dat", rows);
        ASSERT_TRUE(gDataFileMan->LoadLuckyItemDictionary("Data/LuckyItemDictionary.dat"));
    }
    // The whole list is written to the file and loaded again, so a suite calling this after SetUp
    // should include the default stores it still needs.
    void putStores(const std::vector<_SKILL_STORE_INFO>& rows) {
        root.putRecords("Data/SkillStore.dat", rows);
        ASSERT_TRUE(skills->LoadSkillStoreList("Data/SkillStore.dat"));
    }
    // An ASSERT here returns only from this helper; the test body goes on unless it checks for a
    // fatal failure itself.
    void showLucky() {
        scenes->ChangeScene(SCENE_LUCKYITEM);
        testsupport::finishSceneTransition();
        ASSERT_EQ(cLuckyItemInvenScene::getCurrent(), lucky);
    }
    // Shows the equip tab and touches the item's row there: the information popup it opened, or null.
    cLuckyItemEquipInfoPopup* infoFromEquipList(int64_t uid) {
        lucky->SelectTab(LUCKYITEM_TAB_EQUIP);
        cLuckyItemInfoScene* face = lucky->getLuckyItemEquipLayer()->GetScrollItemInfoByUID(uid);
        // A uid without a row in the equip list ends here, so a null result can mean either a
        // missing row or a popup that did not open.
        if (!face) return nullptr;
        // Calls the row's command handler directly with the slot button, in place of a simulated
        // touch. The const_cast is there because the handler takes a mutable char pointer and a
        // string literal is const.
        face->onSlotCommand(face->getSlotButton(), const_cast<char*>("<btn>slot"));
        return dynamic_cast<cLuckyItemEquipInfoPopup*>(popups()->getInstantPopupByTag(cLuckyItemEquipInfoPopup::kTag));
    }
    // The ASSERT needs a function returning void. On failure it leaves this helper, not the test
    // that called it.
    void deliver(int id, const Body& body) { ASSERT_TRUE(link.deliver(id, body.bytes.data(), body.size())); }
    std::string balloonText() const {
        // The cast gives null both when no child has the tag and when the child is of another
        // type; both cases end in an empty string.
        auto* balloon = dynamic_cast<CCZqResizablePopupEx*>(lucky->getChildByTag(cLuckyItemInvenScene::kSlotBalloonTag));
        CCZqFont* font = balloon ? balloon->getControlAsCCZqFont("<text>body") : nullptr;
        // Joins layout name and body text with a colon, so one comparison covers both: a balloon
        // using Alert2 with the text "max soon" gives "Alert2:max soon".
        return font ? std::string(balloon->getMultiSceneName().c_str()) + ":" + font->getText().c_str() : "";
    }
    // The bodies of the 2820 requests the peer received, as (slot, uid).
    std::vector<std::pair<int32_t, int64_t>> equipRequests() {
        // Checked before the received list is read. It is an EXPECT because ASSERT cannot be used
        // in a function that returns a value.
        EXPECT_TRUE(link.flushed());
        std::vector<std::pair<int32_t, int64_t>> out;
        for (const gamepeer::PeerMessage& m : link.peer.Received())
            if (m.id == 2820) {
                // A body is a 4-byte slot followed directly by an 8-byte uid, 12 bytes in all. A
                // wrong size fails the test, and the next line skips the message so that memcpy
                // never reads past its end.
                EXPECT_EQ(m.body.size(), 12u);
                if (m.body.size() != 12) continue;
                int32_t slot;
                int64_t uid;
                // Copied field by field because the uid starts at offset 4, where a struct of the
                // two would normally have padding. Unequipping slot 2 sends slot 2 with uid -1 and
                // comes out as (2, -1).
                std::memcpy(&slot, m.body.data(), 4);
                std::memcpy(&uid, m.body.data() + 4, 8);
                out.emplace_back(slot, uid);
            }
        return out;
    }
    cPopUpManager* popups() { return cPopUpManager::sharedClass(); }

    // Has to live as long as inv may read options from it, so it is a member and not a local of
    // setMaxMileage.
    GlobalDataManager optionData;
    // Initialised with the fixture, before SetUp overwrites the font name, so the value it
    // captures is the one from before the test.
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
    // SetUp passes this directory's path to the file utilities as the CDN data path.
    testsupport::TempDir data;
    popuptest::PeerLink link;
    cSceneManager* scenes = nullptr;
    PlainScene* lobby = nullptr;
    cLuckyItemInvenScene* lucky = nullptr;
};

}  // namespace luckyscenetest
