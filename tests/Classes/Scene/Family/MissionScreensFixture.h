/*
 * Prepares a lobby in which mission banners are built from small known layouts, then feeds it
 * missions, buffs and progress. Missions and buffs go straight into their managers, while progress
 * is packed as a message body and handed to receive. One number n ties a mission together: its
 * sequence is the band start plus n and its code is 10 + n, so a progress record fits a mission
 * only when both are built from the same n. A test can then run settle and ask banner, layoutOf
 * and visible what is on screen.
 */
#pragma once
// The mission screens over the lobby of the family mission fixture: small layouts of the slide
// banner ("spr/mission_bar.zqspr"), missions of any type with their descriptions, owned buffs
// and the lobby's progress list (8184).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FamilyMissionFixture.h"
#include "screens/Mission/cMissionSlideUI.h"
#include "model/Data/cDataFileManager.h"
#include "model/Mission/cBuffSystemManager.h"

namespace missionscreens {

using namespace familytest;
using MissionManagerDefine::STATE_PROGRESS;
using MissionManagerDefine::STATE_REWARD_READY;

constexpr int kMoveWidth = 300;

// Tracks are pasted in as they are, so each must already be a valid JSON object. The comma is
// added only once something has been collected: two tracks give "A,B" and an empty list gives an
// empty array.
inline std::string sceneWithMoveWidth(const std::string& name, const std::vector<std::string>& tracks) {
    std::string all;
    for (const std::string& t : tracks) all += (all.empty() ? "" : ",") + t;
    return R"({"name": ")" + name + R"(", "playTime": 500, "tracks": [)" + all +
           R"(], "scripts": [{"time": 0, "track": -1, "name": "move_width", "text": "", "rect": [)" +
           std::to_string(kMoveWidth) + ", 20, 400, 0]}]}";
}

class MissionScreensTest : public MissionPanelTest {
protected:
    void SetUp() override {
        MissionPanelTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the lines below would use objects that may not exist.
        if (HasFatalFailure()) return;
        writeBannerLayouts();
        cStringTable::sharedClass()->setText("mtext", "win ##Max## (##Current##)");
        missions->setUserAttendKind(0);
        cDataFileManager::sharedClass()->setClientOption(0, 83);
    }
    void TearDown() override {
        // The descriptions are reached through the class and not through the fixture, so entries
        // left here would still be present in the next test.
        cMission::descriptions().clear();
        MissionPanelTest::TearDown();
    }

    void writeBannerLayouts() {
        std::vector<std::string> fixed = {missionButton("<btn>arrow_on", 10), scene("<scene>arrow_off"),
                                          missionButton("<_btn>missionbg", 40), missionButton("<_btn>buffbg", 70),
                                          layer("<_layer>star_twinkle"), scene("<_scene>star_off_1")};
        for (int p = 1; p <= 3; ++p) {
            const std::string n = std::to_string(p);
            // Of these four prefixes only the bar takes a suffix: for p = 2 the loop gives
            // "<_scene>missionbg_star_2" but "<_scene>missionbg_bar_2_off", whose "_on" partner is
            // added after it.
            for (const char* c : {"<_scene>missionbg_star_", "<_scene>missionbg_bar_", "<_scene>alarm_gift_",
                                  "<_scene>star_line_"})
                fixed.push_back(scene(c + n + (std::string(c) == "<_scene>missionbg_bar_" ? "_off" : "")));
            fixed.push_back(scene("<_scene>missionbg_bar_" + n + "_on"));
            fixed.push_back(text("<_text>mission_clear_" + n + "_off", 20 * p));
            fixed.push_back(text("<_text>mission_clear_" + n + "_on", 20 * p));
        }
        std::vector<std::string> scrolled = {missionButton("<btn>arrow_on", 10), scene("<scene>arrow_off"),
                                             scroll("<_scroll>scrollLayer")};
        std::vector<std::string> all;
        // All four layouts get the same tracks, so even "mission_bar_1" holds the controls of
        // slots 2 and 3.
        for (const char* n : {"mission_bar_1", "mission_bar_2", "mission_bar_3", "mission_bar_mix_2"})
            all.push_back(sceneWithMoveWidth(n, fixed));
        for (const char* n : {"mission_bar_scroll", "buff_bar_mix_scroll"}) all.push_back(sceneWithMoveWidth(n, scrolled));
        all.push_back(sceneWithMoveWidth("buff_mission_bar_layer", {missionButton("<btn>arrow_on", 10), scene("<scene>arrow_off"),
                                                                     layer("<layer>mission_bar")}));
        all.push_back(sceneWithMoveWidth("buff_mission_bar_btn", {missionButton("<btn>arrow_on", 10), scene("<scene>arrow_off"),
                                                                   missionButton("<btn>arrow_off", 40)}));
        all.push_back(multi("mission_bar_list", {scene("<_scene>missionbg_bar_1_off"), scene("<_scene>missionbg_bar_1_on"),
                                                 text("<_text>mission_clear_1_off"), text("<_text>mission_clear_1_on"),
                                                 scene("<_scene>alarm_gift_1"), scene("<_scene>missionbg_star")}));
        all.push_back(multi("mission_success", {scene("<scene>star")}));
        all.push_back(multi("mission_bar_stareft", {scene("<scene>twinkle")}));
        dir.write("spr/mission_bar.zqspr", file(all));
        ZqFileUtils::ClearSearchPath();
    }

    // The first sequence of a type's band (the item band follows the family band).
    static int64_t bandStart(int type) {
        // The cast comes before the multiplication so that the product is computed in 64 bits.
        return type == MISSION_TYPE_ITEM ? MISSION_ITEM_EVENT_SEQ_START : static_cast<int64_t>(type) * MISSION_EVENT_SEQ_START;
    }
    // A mission of that type band (sequence band start + n, code 10 + n) with a description,
    // done of target 3, ending `left` seconds from now; before names the previous of a chain.
    void addMission(int type, int n, int done = 0, int64_t left = 100, int64_t before = 0, int rewards = 0) {
        _EVENT_INFO_CL e{};
        e.EVENT_SEQ = bandStart(type) + n;
        e.Mission = 10 + n;
        e.BeforeEventSEQ = before;
        // The start lies in the past, so the mission is already running; a negative left gives one
        // that has already ended.
        e.START_DATETIME = kNow - 100;
        e.END_DATETIME = kNow + left;
        e.CONDITION[0] = 1;
        e.CONDITION_OPTION[0] = 3;
        // An ASSERT in this helper leaves only the helper, and the calling test goes on. The event
        // is inserted before the user record that refers to it by sequence and code.
        ASSERT_TRUE(missions->checkInsert(&e));
        _EVENT_USER_INFO_CL u{};
        u.EVENT_SEQ = e.EVENT_SEQ;
        u.Mission = e.Mission;
        u.ACCOMPLISH[0] = done;
        u.CURRENT_REWARD_COUNT = rewards;
        u.MAX_REWARD_COUNT = 1;
        ASSERT_TRUE(missions->checkUesrInfo(&u));
        cMission::stMissionDescription d{};
        d.missionCode = 10 + n;
        d.activation = 1;
        std::snprintf(d.missionTextKey, sizeof d.missionTextKey, "mtext");
        std::snprintf(d.tabInfoTextKey, sizeof d.tabInfoTextKey, "-1");
        // The key is the code alone, without the type: missions with the same n in two bands share
        // one description.
        cMission::descriptions()[10 + n] = d;
    }
    // Daily missions 1..n in progress (target 3).
    void addDailyMissions(int n) {
        // The end times differ by one second each (101, 102, 103 from now), so no two missions tie
        // on them. The managers are updated once, after the last insert.
        for (int i = 1; i <= n; ++i) addMission(MISSION_TYPE_DAILY, i, 0, 100 + i);
        missions->update();
    }
    void addBuffs(int n) {
        for (int i = 1; i <= n; ++i) {
            BUFF_SYSTEM_INFO b{};
            b.BuffCD = 500 + i;
            // Later buffs start earlier: buff 501 started one second ago, buff 502 two seconds
            // ago. They all expire together.
            b.StartDate = kNow - i;
            b.ExpireDate = kNow + 1000;
            cBuffSystemManager::sharedClass()->AddBuffSystemInfo(&b);
        }
    }
    // Progress of daily mission i through the lobby's progress list (8184).
    void sendProgress(int i, int done) {
        _EVENT_USER_INFO_CL u{};
        // This literal has to equal bandStart(MISSION_TYPE_DAILY), or the record names a mission
        // that addDailyMissions did not add.
        u.EVENT_SEQ = 100000000 + i;
        u.Mission = 10 + i;
        u.ACCOMPLISH[0] = done;
        u.MAX_REWARD_COUNT = 1;
        sendProgress(u);
    }
    // One progress record through the lobby's progress list (8184).
    void sendProgress(const _EVENT_USER_INFO_CL& u) {
        // The body is a 16-bit count followed directly by the record at offset 2, an offset that
        // need not suit the record's alignment, hence the memcpy.
        std::vector<char> body(2 + sizeof u);
        const uint16_t n = 1;
        std::memcpy(body.data(), &n, 2);
        std::memcpy(body.data() + 2, &u, sizeof u);
        receive(netid::CSC_EVENT_UPDATE_LIST, body);
    }

    cMissionSlideUI* banner() const {
        return dynamic_cast<cMissionSlideUI*>(lobby->getChildByTag(tagSCENE_MissionInfo_CUILayer));
    }
    std::string layoutOf(CCZqUILayer* ui) const { return ui ? std::string(ui->getMultiSceneName().c_str()) : "<none>"; }
    // False stands for a missing layer, a missing control or a hidden one, so expecting false does
    // not prove that the control exists.
    static bool visible(CCZqUILayer* ui, const char* name) {
        engine::Node* n = ui ? ui->getControl(name) : nullptr;
        return n && n->isVisible();
    }
    // Thirty frames of 1/30 second let one second of animation pass.
    void settle() { frames(30, 1.0f / 30); }
};

}  // namespace missionscreens
