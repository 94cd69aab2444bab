/*
 * Prepares the family enter scene for tests: SetUp puts the layouts, tables and texts in place,
 * and enter() then opens the scene from the lobby. That order matters, because the scene builds
 * its panels from these layouts and the tests compare what it shows with these texts. From there a
 * test presses buttons by name, plays the server's part with searchAnswer or the inherited
 * receive, and reads the outcome through small lookups of fields, buttons, notices and popups. The
 * field, button and popup lookups answer null or false for a missing control, so a test can check
 * the result before it goes on.
 */
#pragma once
// The family enter scene's panels and popups over the loopback peer: the scenes of
// "spr/Family_main.zqspr" they build (search, creation, pickers, detailed search, card, change
// effect, sort drop-down, guide, help), play-time and region tables, the option groups of the
// search and creation rules, and the enter scene opened from the lobby.
#include <cstring>
#include <string>
#include <vector>

#include "FamilyFixture.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqTextFieldEx.h"
#include "screens/Family/cFamilyEnterScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"

namespace familytest {

using lobbypanel::imgnum;

// A script track with a delay in milliseconds (an animation's named moment).
inline std::string moment(const char* name, int ms) {
    // The name goes in unescaped, so it must hold no quote or backslash. moment("end", 200) gives
    // a track named "end" whose script has the delay 200; the two closing braces end the script
    // and then the track.
    return R"({"name": ")" + std::string(name) +
           R"(", "kind": "script", "script": {"text": "", "rect": [0, 1, 1, 0], "delay": )" + std::to_string(ms) + "}}";
}

class FamilyEnterTest : public FamilyTest {
protected:
    // The play times (all 7; 1, 2, 4) and regions (1 and 2 on the city map, 10 on the provinces).
    static constexpr int kAllTimes = 7;

    // The base fixture goes first, since the steps after it write through its directory and use
    // its helpers. Everything here is done before enter() creates the scene.
    void SetUp() override {
        FamilyTest::SetUp();
        // The test of a priced creation passes these same three entries again with two more, so a
        // change here has to be repeated there.
        setGroups({{1, 13, 5}, {1, 53, 2}, {1, 12, 1}});
        writeEnterLayouts();
        writeTables();
        // The words between ## marks are tokens that the client replaces: "##NowMember## of
        // ##MaxMember##" shows as "3 of 20" for a family of 3 with room for 20. The texts differ
        // from one another, at least in case, so that a test can tell from the shown words which
        // key was used. A token has to keep its exact spelling, FamaliyName included, or it would
        // stay in the shown text.
        for (const auto& kv : std::vector<std::pair<const char*, const char*>>{
                 {"t_all", "Any time"}, {"t_1", "Morning"}, {"t_2", "Day"}, {"t_4", "Night"},
                 {"r_1", "Seoul"}, {"r_2", "Busan"}, {"r_10", "Jeju"},
                 {"v66_1148", "top ##FamSearchRank##%"}, {"v66_1149", "##FamSearchPeople## people"},
                 {"v62_1290", "##NowMember## of ##MaxMember##"}, {"v62_1298", "##NowMember##/##MaxMember## members"},
                 {"v62_1316", "automatic"}, {"v62_1317", "approval"}, {"v66_1106", "##AmountFurniture## items"},
                 {"v62_1277", "two letters"}, {"v62_1278", "none found"}, {"v64_1338", "any time, anywhere"},
                 {"v62_1166", "any time"}, {"v62_1165", "anywhere"}, {"v62_1167", "filtered"},
                 {"v64_1395", "pick a time"}, {"v62_1219", "name free"}, {"v62_1220", "name taken"},
                 {"v62_1254", "create ##FamaliyName##?"}, {"v62_1255", "create"}, {"v62_1175", "drop your request?"},
                 {"v62_1173", "asked ##FamilyName##"}, {"v62_1172", "asked"},
                 {"v62_1204", "welcome to ##FamilyName##"}, {"v62_1203", "welcome"}})
            cStringTable::sharedClass()->setText(kv.first, kv.second);
    }

    // The tables take the road of real data: the records are written as files and read back by the
    // data manager, so the loaders run too.
    void writeTables() {
        // The record starts zeroed, and snprintf cuts a text that is too long while keeping its
        // terminator, so the fixed arrays always end in a zero.
        auto time = [](int value, const char* key, const char* name) {
            stFamilyPlayTime t{};
            t.value = value;
            std::snprintf(t.textKey, sizeof t.textKey, "%s", key);
            std::snprintf(t.name, sizeof t.name, "%s", name);
            return t;
        };
        // Type 1 puts a region on the city map and type 2 on the map of provinces; the id is what
        // a family record carries in cPlayAreaCD.
        auto region = [](int id, int type, const char* key, const char* name) {
            stFamilyPlayRegion r{};
            r.id = id;
            r.type = type;
            std::snprintf(r.textKey, sizeof r.textKey, "%s", key);
            std::snprintf(r.name, sizeof r.name, "%s", name);
            return r;
        };
        // The last argument matches the control names of the time picker: "morning" goes with
        // "<btn>morning" and "<scene>morning". The key leads to the shown word, so value 1 reads
        // "Morning". The values 1, 2 and 4 are separate bits, and together they make kAllTimes, 7.
        writeRecords("Data/FamilyPlayTime.dat", std::vector<stFamilyPlayTime>{time(kAllTimes, "t_all", "all"), time(1, "t_1", "morning"),
                                                                         time(2, "t_2", "day"), time(4, "t_4", "night")});
        // Here too the names match the buttons of the two map layouts, such as "<btn>busan" in
        // map_area_1 and "<btn>jeju" in map_area_2. A region added here needs its button and its
        // mark there as well.
        writeRecords("Data/FamilyPlayRegion.dat",
                     std::vector<stFamilyPlayRegion>{region(1, 1, "r_1", "seoul"), region(2, 1, "r_2", "busan"),
                                                     region(10, 2, "r_10", "jeju")});
        cDataFileManager* data = cDataFileManager::sharedClass();
        // A failed assertion leaves this function but not SetUp, which still sets the texts; gtest
        // then skips the test body.
        ASSERT_TRUE(data->LoadFamilyPlayTime("Data/FamilyPlayTime.dat"));
        ASSERT_TRUE(data->LoadFamilyPlayRegion("Data/FamilyPlayRegion.dat"));
    }

    // A button is a plain scene track here. Many share the default x of 50, which does no harm
    // because the tests press buttons by name and not by position.
    static std::string b(const std::string& name, int x = 50) { return scene(name, "panel", x, 20); }

    // All the layouts go into one file, so a control that a test names has to be listed here under
    // the layout of its panel. The rows and tabs of the panels, such as find_family_list or
    // map_area_1, are layouts of their own beside the panel that holds them.
    void writeEnterLayouts() {
        // Each time has a button to press and a scene of the same name that serves as its check
        // mark: the tests look for "<scene>all" when all the times are chosen.
        const std::vector<std::string> timeRows = {b("<btn>all"), b("<btn>morning"), b("<btn>day"), b("<btn>night"),
                                                   scene("<scene>all"), scene("<scene>morning"), scene("<scene>day"),
                                                   scene("<scene>night"), b("<btn>ok"), b("<btn>cancel"), b("<btn>close")};
        dir.write(
            "spr/Family_main.zqspr",
            file({multi("pop_ok", okBoxTracks()), multi("pop_yesno", yesNoBoxTracks()),
                  multi("toast_popup", {scene("<scene>resize"), text("<text>body", 60)}),
                  multi("pop_pay", {scene("<scene>resize"), text("<text>title", 120), text("<text>body", 60),
                                    scene("<_scene>icon_currency"), text("<_text>price", 30), b("<btn>ok"), b("<btn>no")}),
                  multi("bg", {layer("<layer>info", 40)}),
                  multi("main_btn", {b("<btn>find", 20), b("<btn>make", 60), b("<btn>family_invite", 100), b("<btn>time"),
                                     b("<btn>map"), b("<btn>tutorial"), scene("<_scene>new")}),
                  multi("main_find", {layer("<layer>left", 10), layer("<layer>right", 60)}),
                  multi("find_family", {input("<input>search"), scene("<_scene>check1"), scene("<_scene>check2"),
                                        scene("<scene>tap_bg1"), text("<_text>sorting01", 30), scene("<_scene>sorting_down"),
                                        scene("<_scene>sorting_up"), scroll("<scroll>list"), layer("<layer>list", 70),
                                        b("<btn>search"), b("<btn>time_on"), b("<btn>area_on"), b("<btn>btn_sorting01"),
                                        b("<btn>high_search")}),
                  multi("find_family_list", {b("<btn>bg"), layer("<_layer>emblem"), text("<_text>name", 30),
                                             text("<_text>to_number", 50), text("<_text>to_number_red", 70),
                                             imgnum("<_imgNum>RpScore", 90)}),
                  multi("find_family_btn", {b("<btn>research")}),
                  multi("find_family_info", {layer("<layer>emblem"), text("<text>family_name", 20), text("<text>master_name2", 30),
                                             text("<text>family_num2", 40), text("<text>introduce2", 50),
                                             text("<text>area_info2", 60), text("<text>life_pattern2", 70),
                                             text("<text>join_info2", 80), text("<text>furniture_num2", 90),
                                             b("<btn>visit"), b("<btn>join"), b("<btn>member"), b("<btn>infor")}),
                  multi("find_family_member", {text("<text>num"), scroll("<scroll>list"), b("<btn>research"), b("<btn>range"),
                                               b("<btn>infor")}),
                  multi("find_family_member_list", {text("<_text>name")}),
                  multi("array_sort", {b("<btn>sort1"), b("<btn>sort2"), b("<btn>sort3"), b("<btn>close")}),
                  multi("find_family_sortlist", {b("<_btn>tag1"), b("<_btn>tag2"), b("<btn>btn_sorting01"), scene("<_scene>up1"),
                                                 scene("<_scene>up2"), scene("<_scene>down1"), scene("<_scene>down2")}),
                  multi("main_make", {layer("<layer>left", 10), layer("<layer>right", 60), scene("<scene>title_family"),
                                      scene("<scene>title_emblem")}),
                  multi("make_family", {input("<input>name", 10), input("<input>introduce", 30), layer("<layer>option_info", 50),
                                        b("<btn>open"), b("<btn>close"), b("<btn>overlap_check"), b("<btn>question_mark")}),
                  multi("option_info", {text("<text>time2", 10), text("<text>area2", 30), scene("<scene>check1"),
                                        scene("<scene>check2"), b("<btn>check1"), b("<btn>check2"), b("<btn>plus1"),
                                        b("<btn>plus2")}),
                  multi("make_emblem", {scroll("<scroll>list"), b("<btn>ok"), b("<btn>cancel")}),
                  multi("make_confirm", {layer("<layer>emblem_view"), b("<btn>emblem_make"), b("<btn>emblem_reset"),
                                         b("<btn>family_make")}),
                  multi("pop_playtime", timeRows),
                  multi("pop_playarea", {layer("<layer>map"), scene("<scene>bg1"), scene("<scene>city"), scene("<scene>area"),
                                         b("<btn>city"), b("<btn>area"), b("<btn>ok"), b("<btn>no"), b("<btn>close")}),
                  multi("map_area_1", {b("<btn>seoul"), b("<btn>busan"), scene("<scene>seoul"), scene("<scene>busan")}),
                  multi("map_area_2", {b("<btn>jeju"), scene("<scene>jeju")}),
                  multi("pop_high_search",
                        {text("<text>area_info", 10), text("<text>time_info", 20), text("<text>rank_num", 30),
                         text("<text>member_num", 40), b("<btn>plus"), b("<btn>minus"), b("<btn>plus1"), b("<btn>minus1"),
                         b("<btn>check_on_01"), b("<btn>check_off_01"), b("<btn>check_on_02"), b("<btn>check_off_02"),
                         b("<btn>down"), b("<btn>down1"), b("<btn>ok"), b("<btn>close"), b("<btn>join_question"),
                         layer("<layer>area_pop", 50), layer("<layer>time_pop", 60), layer("<layer>join_tooltip", 70)}),
                  multi("area_pop", {scroll("<_scroll>btn_search")}), multi("time_pop", {scroll("<_scroll>btn_search")}),
                  multi("btn_search", {text("<_text>areatext"), b("<btn>search")}),
                  multi("btn_search_time", {text("<_text>areatext"), text("<_text>areatext_time"), b("<btn>search"),
                                            b("<btn>search_time")}),
                  multi("pop_family_info", {layer("<layer>emblem"), text("<text>family_name", 20), text("<text>master_name2", 30),
                                            text("<text>family_num2", 40), text("<text>introduce2", 50),
                                            text("<text>area_info2", 60), text("<text>life_pattern2", 70),
                                            text("<text>join_info2", 80), text("<text>furniture_num2", 90), b("<btn>visit"),
                                            b("<btn>visit_center"), b("<btn>join"), b("<btn>close")}),
                  multi("UiChangeEffect", {layer("<_layer>in", 10), layer("<_layer>out", 30), b("<btn>empty"), moment("end", 200)}),
                  multi("guide_bg", {layer("<layer>info"), b("<btn>close")}),
                  multi("guide_family_enter1", {b("<btn>next"), b("<btn>previous")}),
                  multi("guide_family_enter2", {b("<btn>next"), b("<btn>previous")}),
                  multi("pop_help", {b("<btn>ok"), b("<btn>close")})}));
        // The search paths are cleared once the file is written and before a test opens the scene.
        ZqFileUtils::ClearSearchPath();
    }

    // Returns null if the current scene is not the enter scene, so callers check the pointer
    // first. The state 0 opens the scene on its buttons, and the STATE_ values open it straight on
    // a panel.
    cFamilyEnterScene* enter(int gotoState = 0) {
        enterLobby();
        CCZqUILayer::s_defaultFontName = kTestFont;  // the text fields' own labels
        // The scene takes its first state from here, so this has to be set before the change of
        // scene.
        cGlobal::sharedClass()->setGotoState(gotoState);
        scenes->ChangeScene(SCENE_FAMILY_ENTER);
        // The change runs over several frames; without this the manager could still be on the
        // lobby when the next lines ask for the current scene.
        testsupport::finishSceneTransition();
        // An ASSERT cannot stand here, since it returns without a value and this function returns
        // a pointer.
        EXPECT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_ENTER);
        return dynamic_cast<cFamilyEnterScene*>(scenes->getCurScene());
    }

    // The fields not given stay zero, and a test fills in more, such as the master's name or the
    // region, before it sends the record.
    static stFAMILY_INFO found(int64_t id, const char* name, int members, int most, int rp) {
        stFAMILY_INFO f{};
        f.FamID = id;
        std::snprintf(f.FamName, sizeof f.FamName, "%s", name);
        f.MemberCount = members;
        f.MaxMemberCount = most;
        f.Family_RP = rp;
        return f;
    }
    // The search answer: a byte and an int the client skips, the count, the records.
    void searchAnswer(const std::vector<stFAMILY_INFO>& found) {
        // The head takes 1 + 4 + 2 = 7 bytes, so the count sits at offset 5 and record i at 7 + i
        // * sizeof(stFAMILY_INFO). With no families the body is just seven zero bytes, which is
        // the answer for nothing found.
        std::vector<char> body(7 + found.size() * sizeof(stFAMILY_INFO), 0);
        put(body, 5, static_cast<uint16_t>(found.size()));
        // The records are copied as bytes, because offset 7 is not aligned for a struct.
        for (size_t i = 0; i < found.size(); ++i) std::memcpy(body.data() + 7 + i * sizeof(stFAMILY_INFO), &found[i], sizeof found[i]);
        receive(netid::CSC_FAM_SEARCH_LIST, body);
    }
    // A null layer, a missing control and a control of another type all give null.
    static CCZqTextFieldEx* field(CCZqUILayer* layer, const char* name) {
        return layer ? dynamic_cast<CCZqTextFieldEx*>(layer->getControl(name)) : nullptr;
    }
    // True proves both that the button exists and that it can be pressed; a missing button counts
    // as not enabled.
    static bool enabled(CCZqUILayer* layer, const char* name) {
        CCZqMenuItemSprite* button = layer ? layer->getControlAsCCZqMenuItemSprite(name) : nullptr;
        return button && button->isEnabled();
    }
    // The notice (toast) under 624, or "<none>".
    static std::string notice() { return bodyOf(box(cFamilyManager::kTagGeneral)); }
    // Tests call this between two steps, so that the next notice they read belongs to the later
    // step.
    static void dropNotice() { cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyManager::kTagGeneral); }
    // Null means that no popup is open under the tag or that it is of another type, so a test can
    // check with one call that a popup is there or gone.
    template <class T>
    static T* instant(int tag) {
        return dynamic_cast<T*>(cPopUpManager::sharedClass()->getInstantPopupByTag(tag));
    }
    // A search request's play-time byte and region.
    static int timeOf(const std::vector<char>& body) { return static_cast<int8_t>(body.at(17)); }
    // The region is the first four bytes of the request, copied out because a char buffer promises
    // no alignment for an int. The body must hold at least those four bytes.
    static int regionOf(const std::vector<char>& body) {
        int32_t v = 0;
        std::memcpy(&v, body.data(), 4);
        return v;
    }
};

}  // namespace familytest
