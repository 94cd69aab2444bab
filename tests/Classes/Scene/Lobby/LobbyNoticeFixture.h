/*
 * Puts a second set of layouts in front of the panel fixture's and gives tests the data that the
 * lobby's notices read. SetUp runs the base set-up first, writes its files to extra and then
 * rebuilds the search paths. Tests add events, attendance data and a bare card panel through the
 * helpers. The attendance helper lends the fixture's own item manager to the shared inventory, and
 * TearDown hands the saved one back while the fixture's members are still alive.
 */
#pragma once
// The lobby fixture with the layouts of the lobby's banners, notices and watch entry: its own
// "spr/lobby_main.zqspr" and the grade notice's "spr/character_matching.zqspr", searched before
// the panel fixture's files.
#include <string>
#include <vector>

#include "LobbyPanelFixture.h"
#include "ui/CCZqSprite.h"
#include "model/GlobalTags.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cInventory.h"
#include "model/Data/RondelItemManager.h"
#include "host/JavaSide.h"
#include "support/ShopFrame.h"

namespace lobbynotice {

using lobbypanel::file;
using lobbypanel::multi;
using lobbypanel::scene;
using lobbypanel::text;

// A text track that also carries a label key, which the string table turns into the shown text.
// Name and key go into the JSON as they are, so neither may hold a quote or backslash.
inline std::string label(const std::string& name, const std::string& key, int top = 10) {
    return R"({"name": ")" + name + R"(", "kind": "text", "label": ")" + key +
           R"(", "textData": {"rect": )" + lobbypanel::rect(top) + R"(, "size": 12}})";
}

class LobbyNoticeTest : public lobbypanel::LobbyPanelTest {
protected:
    void SetUp() override {
        LobbyPanelTest::SetUp();
        host::JavaSide::reset();
        std::vector<std::string> main = {
            multi("facebookLogin", {}), multi("InfoUI_Front", {}), multi("InfoUI_Back", {}),
            multi("no_player_watch", {text("<text>no_player0")}),
            multi("event_banner_common1", {scene("<btn>event")}),
            multi("event_banner1", {text("<_text>body_tied_up"), text("<_text>body", 40), scene("<btn>event_banner")}),
            multi("autopop_win", {label("<text>rankingpoint", "t_rp"), label("<text>gold", "t_gold", 40)}),
            multi("autopop_lose", {label("<text>rankingpoint", "t_rp"), label("<text>gold", "t_gold", 40)}),
            multi("Alert_infopop", {label("<text>body", "t_greet")}),
            multi("lobby_r_btn_live", {scene("<scene>mission_reward"), scene("<_scene>new_mission")}),
        };
        // The five bonus-time marks need nothing but one scene each, so a loop adds them to the
        // list.
        for (const char* mark : {"BonusTimeEvent", "BonusTimeEvent2", "BonusTimeEvent3", "BonusTimeEvent4", "BonusTimeEvent5"})
            main.push_back(multi(mark, {scene("<scene>p")}));
        extra.write("spr/lobby_main.zqspr", file(main));
        extra.write("spr/character_matching.zqspr",
                    file({multi("pop_everyone_class",
                                {scene("<scene>economy"), scene("<scene>business"), scene("<scene>first"),
                                 label("<text>promotion", "up to ##Class##"), label("<text>demotion", "down to ##Class##", 40),
                                 scene("<btn>confirm")})}));
        // The base set-up has already added dir. The paths are dropped and added anew so that
        // extra comes first; otherwise the base's lobby_main would be found instead of this one.
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(extra.path().c_str());
        ZqFileUtils::AddSearchPath(dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(shopFrame.install());
        cStringTable* t = cStringTable::sharedClass();
        // The labels used in the layouts above get their texts here. The %lld forms expect a
        // 64-bit argument, and the ## names are placeholders that are replaced by text.
        for (const auto& kv : std::vector<std::pair<const char*, const char*>>{
                 {"s7555", " ends in ##day##d ##hour##h ##minute##m"}, {"t_rp", "RP %lld"}, {"t_gold", "gold %lld"},
                 {"t_greet", "write a greeting"}, {"v68_1548", "attendance closed"}})
            t->setText(kv.first, kv.second);
    }
    void TearDown() override {
        // The inventory outlives the test and must not keep a pointer to items. Tests that never
        // loaded a group have null here and skip this.
        if (inventory && savedItems) inventory->setRondelItemManager(savedItems);
        host::JavaSide::reset();
        LobbyPanelTest::TearDown();
    }
    // The card panel the marks go on, as the lobby's layout builds it.
    CCZqUILayer* cardPanel() {
        // An earlier panel under the same tag goes first, so a lookup by tag finds the new one.
        // The result is null if the layout fails to load.
        lobby->removeChildByTag(tagLOBBY_UI);
        CCZqUILayer* panel = CCZqUILayer::simpleUI("spr/lobby_main.zqspr", "facebookLogin");
        if (panel) lobby->addChild(panel, 0, tagLOBBY_UI);
        return panel;
    }
    void addEvent(int kind, int64_t seq, int32_t accomplishTarget = 0) {
        _EVENT_INFO_CL e{};
        e.EVENT_SEQ = seq;
        e.KIND = kind;
        e.STATE = 1;
        // The event is open at the fixture's standing clock: it began 100 seconds before kNow and
        // ends 100000 seconds after it. Tests that need another end change the stored event.
        e.START_DATETIME = kNow - 100;
        e.END_DATETIME = kNow + 100000;
        e.CONDITION_OPTION[0] = accomplishTarget;
        g->getInventory()->AddEventInfo(&e);
    }
    // Common attendance group 1 of days days, of the diamond kind, with one day record.
    void loadAttendGroup(int days) {
        COMMON_ATTEND group{};
        group.index = 1;
        group.day = days;
        group.onoff = 1;
        group.contentsType = 1;
        COMMON_ATTEND_DAY day{};
        day.rewardIdx = 1;
        day.day = 1;
        // The data files are the raw bytes of the two structs, so the records always match the
        // layout the loader was built with. The braces above zero every field not set.
        extra.write("Data/Attend.dat", std::string(reinterpret_cast<const char*>(&group), sizeof group));
        extra.write("Data/AttendDay.dat", std::string(reinterpret_cast<const char*>(&day), sizeof day));
        // A failed load ends the helper before the inventory is touched, so savedItems stays null
        // and TearDown restores nothing.
        ASSERT_TRUE(items.LoadCommonAttend("Data/Attend.dat", "Data/AttendDay.dat"));
        inventory = g->getInventory();
        // The manager in place is saved before it is replaced. Call this helper once in a test, or
        // the second call would save items itself.
        savedItems = inventory->getRondelItemManager();
        inventory->setRondelItemManager(&items);
    }

    testsupport::TempDir extra;
    // The item shop's frame over the suite's lobby_bg layouts.
    testsupport::ShopFrame shopFrame;
    RondelItemManager items;
    RondelItemManager* savedItems = nullptr;
    cInventory* inventory = nullptr;
};

}  // namespace lobbynotice
