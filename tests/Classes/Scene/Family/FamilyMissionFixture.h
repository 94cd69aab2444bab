#pragma once
// The family mission panel in the lobby: small layouts of the panel, its bottle and effects,
// the step looks and the tip popup in the fixture's folder; mission, step, reward and family
// reward tables; the messages 8249 to 8253 built by their writers and handed on through the
// scene manager's receive road.
#include <string>
#include <vector>

#include "FamilyFixture.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "screens/Family/Mission/FamilyMissionAnswers.h"
#include "screens/Family/Mission/cFamilyMissionInfoSlot.h"
#include "screens/Family/Mission/cFamilyMissionPopup.h"
#include "screens/Mission/cMissionPopup.h"
#include "model/Data/MissionTableRecords.h"
#include "model/GlobalTags.h"
#include "model/Mission/cMissionManager.h"

namespace familytest {

using lobbypanel::digitScene;
using lobbypanel::scroll;

// The first field of the script text comes from `of`. Callers pass "lobby_bg" for the bottle's
// numbers and keep the default for mission.zqspr, the name of the file the track is written into;
// both files receive the digit scene.
inline std::string imgNum(const std::string& name, const std::string& of = "mission") {
    return R"({"name": ")" + name +
           R"(", "kind": "script", "text": ")" + of + R"(, digits, x, 0, 0, l, c", "script": {"rect": [0, 50, 50, 0]}})";
}
// A button is a plain "panel" scene track at y 20. Tests find it again as a menu item sprite under
// the same "<btn>" name, so the name given here must match the one they press.
inline std::string missionButton(const std::string& name, int x = 50) { return scene(name, "panel", x, 20); }
// A multi-scene of 500 ms with a script event "change" at 200 ms.
inline std::string effect(const std::string& name, const std::vector<std::string>& tracks) {
    // Starting with one fixed scene keeps the track list from being empty and lets each further
    // track simply add a comma in front, so `tracks` may be empty, as it is for the add effect.
    std::string all = scene("<scene>fx");
    for (const std::string& t : tracks) all += "," + t;
    // The event lies 300 ms before the end of the play time, so a test can see the gauge move
    // while the effect is still running.
    return R"({"name": ")" + name + R"(", "playTime": 500, "tracks": [)" + all +
           R"(], "scripts": [{"time": 200, "track": -1, "name": "change", "text": "", "rect": [0, 0, 0, 0]}]})";
}

// One row of the mission table in the order tests write it. Type, category and both orders are
// narrowed to a byte in loadTables, so they must stay within 0 to 255. `tab` must not be null
// because it is printed with %s, while `rewardName` may be.
struct MissionRow {
    int code;
    int type;
    int category;
    int tabOrder;
    const char* tab;
    int rewardOrder;
    const char* rewardName;
};

// Base of the panel tests. It holds no tables of its own: each test, or the SetUp of a derived
// fixture, calls loadTables with just the rows it needs.
class MissionPanelTest : public FamilyTest {
protected:
    void SetUp() override {
        FamilyTest::SetUp();
        writeMissionLayouts();
        joinFamily(3);
        // Templates for the texts that tests compare word for word. With them 18180 seconds left
        // reads "05:03:00", a longer time reads like "1d  5h 00m", and a bonus of 10 reads "+10%".
        // Changing a template here changes those expectations.
        for (const auto& kv : std::vector<std::pair<const char*, const char*>>{
                 {"v58_1117", "##Hour##:##Min##:##Sec##"}, {"v64_1335", "##Day##d ##Hour##h ##Min##m"},
                 {"v64_1363", "+##percent##%"}, {"v58_1189", "step ##CurrentStep## done"},
                 {"v58_1190", "next ##NextStep##"}, {"v64_1367", "first item step"}, {"title", "reach ##Max## (##Current##)"}})
            cStringTable::sharedClass()->setText(kv.first, kv.second);
        // Comes last of the preparations, so that the lobby starts with the layouts, the family
        // and the texts already in place.
        enterLobby();
        missions = cMissionManager::sharedClass();
    }

    // Writes two sprite files: lobby_bg with the panel, the bottle and its effects, and mission
    // with the step looks, the tip popup, the reward scenes and the tab buttons. The track names
    // are the ones tests and panel look up, so a renamed track has to change in both places.
    void writeMissionLayouts() {
        std::vector<std::string> bg = {missionButton("<btn>lobbyBack", 10), missionButton("<btn>lobbyExit", 60),
                                       missionButton("<btn>mission_reward", 110), scene("<scene>mission_bg"),
                                       scene("<scene>bg_time"), scene("<_scene>new"), text("<text>info1", 40),
                                       scene("<scene>time_box"), text("<_text>info2", 70), scene("<scene>percent"),
                                       layer("<layer>buff", 100), layer("<layer>famliy_bottle", 130),
                                       scroll("<scroll>scroll_layer"), scroll("<scroll>scroll_layer_mission"),
                                       scroll("<scroll>scroll_layer_category")};
        // Gives four tab layers, with 150 + 20 * i running through 170, 190, 210 and 230. The
        // tests keep their tab orders between 1 and 3, within these four.
        for (int i = 1; i <= 4; ++i) bg.push_back(layer("<layer>tab_" + std::to_string(i), 150 + 20 * i));
        const std::vector<std::string> bottle = {layer("<layer>gauge"), text("<_text>num", 40), scene("<scene>ring"),
                                                 imgNum("<_imgNum>num", "lobby_bg"), layer("<layer>plus_num", 70),
                                                 text("<text>percent_num", 100), missionButton("<btn>ling_help"),
                                                 layer("<layer>ling_help_pop", 130)};
        const std::string guide = R"({"name": "guide_1", "playTime": 500, "tracks": [)" + scene("<scene>resize") + "," +
                                  text("<text>body", 60) + "]}";
        // The digit scene goes into both files, since both contain image number tracks.
        const std::string raw = digitScene();
        dir.write("spr/lobby_bg.zqspr",
                  file({multi("mission_top", {layer("<layer>mission")}), multi("bg_family_mission", bg),
                        multi("famliy_bottle_bg", bottle), multi("famliy_bottle_gauge", {scene("<scene>bar")}),
                        effect("famliy_bottle_add_eff", {}),
                        effect("famliy_bottle_claim_eff", {scene("<scene>effect"), layer("<layer>plus_num")}),
                        multi("famliy_bottle_plus_num", {scene("<scene>plus"), imgNum("<_imgNum>num", "lobby_bg")}),
                        multi("buff_ring", {scene("<scene>ring")}), multi("ling_help_pop", {scene("<scene>help")}),
                        guide},
                       {}, raw));
        std::vector<std::string> look = {missionButton("<btn>missionreward", 10), missionButton("<btn>missionrgo", 40),
                                         missionButton("<btn>missioning", 70), missionButton("<btn>clear", 100),
                                         missionButton("<btn>luckyitem_tip", 130), scene("<scene>item_label"),
                                         scene("<scene>box"), text("<_text>mission", 40), text("<text>gaugenum", 70),
                                         layer("<_layer>item", 100), text("<_text>item", 130), imgNum("<_imgNum>num"),
                                         text("<_text>mission_next1", 160), text("<_text>mission_next2", 190),
                                         layer("<layer>familygauge", 220), scene("<scene>ring_box"),
                                         imgNum("<_imgNum>num2"), scene("<scene>clear_bg2"), scene("<scene>clear_bg3"),
                                         scene("<scene>mark_box"), scene("<_scene>clear_mark")};
        std::vector<std::string> all = {
            multi("event_btn_layer", {scene("<scene>easy")}),
            multi("item_normal", {scene("<scene>easy"), scene("<scene>box"), layer("<_layer>item01"),
                                  text("<_text>mission", 40), missionButton("<btn>missionrgo"), missionButton("<btn>start"),
                                  scene("<scene>playing"), scene("<scene>missionend"), scene("<scene>normal_dim"),
                                  layer("<layer>pic"), layer("<_layer>item02")}),
            multi("family_gauge", {scene("<scene>bar")}), multi("event_ef_back", {scene("<scene>fx")}),
            multi("event_ef_front", {scene("<scene>fx")}),
            multi("mission_tip_pop", {text("<text>tip_tittle"), text("<text>tip_info", 40), missionButton("<btn>btn_guide", 10),
                                      missionButton("<btn>btn_mission", 60), missionButton("<btn>btn_mission_2", 110)}),
            multi("reward_a", {missionButton("<btn>Receive")}), multi("reward_b", {missionButton("<btn>Receive")})};
        // All six scenes share the same tracks, so their content cannot tell one look from
        // another; shownLook() goes by the look's tag instead.
        for (const char* name : {"event_easy", "event_normal", "event_next", "family_easy", "family_normal", "family_next"})
            all.push_back(multi(name, look));
        // The scene is called "tab_" plus the name and its button "<btn>" plus the same name: a
        // row with "tab_m1" gives a tab whose button is "<btn>m1". The last name serves the
        // placeholder tab of an empty list.
        for (const char* tab : {"m1", "m2", "m3", "m4", "family_mission_off"})
            all.push_back(multi(std::string("tab_") + tab, {missionButton(std::string("<btn>") + tab)}));
        dir.write("spr/mission.zqspr", file(all, {}, raw));
        ZqFileUtils::ClearSearchPath();
    }

    // The tables: mission rows, their steps (code, day, seq, target, go-to scene), and the
    // family reward rows (code, day, seq, target of each level).
    struct Step {
        // {10, 1, 2, 7, 0} means mission 10, day 1, step 2, target 7 and no go-to scene. Day and
        // step are cut to a byte when the row is written.
        int code, day, seq, target, gotoScene;
    };
    struct FamilyReward {
        int code, day, seq;
        // One target for each family level, starting with level 1: in {11, 21, 31, 41, 51} level 3
        // takes 31. A shorter list leaves the remaining levels at zero, and entries after the
        // fifth are ignored.
        std::vector<int> targets;
    };
    // Writes the rows as data files and reads them back through the loaders. The assertions inside
    // end only this function when they fail; the calling test goes on unless it checks for a fatal
    // failure itself.
    void loadTables(const std::vector<MissionRow>& rows, const std::vector<Step>& steps,
                    const std::vector<FamilyReward>& familyRewards = {}) {
        std::vector<_MISSION> missionRows;
        for (const MissionRow& r : rows) {
            // The empty braces zero the record, so columns that are not set below are written as
            // zero rather than as leftover memory.
            _MISSION m{};
            m.MissionCD = r.code;
            m.MissionType = static_cast<uint8_t>(r.type);
            m.MissionCategory = static_cast<uint8_t>(r.category);
            m.TabDisplayOrder = static_cast<uint8_t>(r.tabOrder);
            // snprintf with the array's own size cuts a name that is too long and still ends it
            // with a zero byte.
            std::snprintf(m.TabMultiName, sizeof m.TabMultiName, "%s", r.tab);
            std::snprintf(m.TipMessage, sizeof m.TipMessage, "tip %d", r.code);
            m.RewardInfoOrder = static_cast<uint8_t>(r.rewardOrder);
            // A null reward name is written as an empty string, since passing null to %s is
            // undefined.
            std::snprintf(m.RewardInfoName, sizeof m.RewardInfoName, "%s", r.rewardName ? r.rewardName : "");
            missionRows.push_back(m);
        }
        std::vector<_MISSION_ITEM> stepRows;
        for (const Step& s : steps) {
            _MISSION_ITEM i{};
            i.MissionCD = s.code;
            i.DayNo = static_cast<uint8_t>(s.day);
            i.SeqNo = static_cast<uint8_t>(s.seq);
            i.AchieveCount = s.target;
            i.GotoSceneNo = s.gotoScene;
            // Every step carries the same number as the single reward row written below, so no
            // test has to supply rewards.
            i.RewardGroupCD = 1;
            // This is a string key, not the shown title: SetUp sets "title" to the template with
            // ##Max## and ##Current##.
            std::snprintf(i.MissionTitle, sizeof i.MissionTitle, "title");
            stepRows.push_back(i);
        }
        _MISSION_REWARD reward{};
        reward.RewardCD = 1;
        std::snprintf(reward.IconSpr, sizeof reward.IconSpr, "0");
        writeRecords("Data/Mission.dat", missionRows);
        writeRecords("Data/MissionItem.dat", stepRows);
        writeRecords("Data/MissionReward.dat", std::vector<_MISSION_REWARD>{reward});
        ASSERT_TRUE(items.LoadMissionTables("Data/Mission.dat", "Data/MissionItem.dat", "Data/MissionReward.dat"));
        std::vector<stFAMILY_MISSION_REWARD> rewardRows;
        for (const FamilyReward& f : familyRewards) {
            stFAMILY_MISSION_REWARD r{};
            r.MissionCD = f.code;
            r.DayNo = static_cast<uint8_t>(f.day);
            r.SeqNo = static_cast<uint8_t>(f.seq);
            // Two limits apply: the targets given and the five level columns. Rings grow with the
            // column, 100 for level 1 up to 500 for level 5.
            for (size_t l = 0; l < f.targets.size() && l < 5; ++l) {
                r.Levels[l].TargetCount = f.targets[l];
                r.Levels[l].RewardRing = 100 * static_cast<int>(l + 1);
            }
            rewardRows.push_back(r);
        }
        if (rewardRows.empty()) rewardRows.push_back(stFAMILY_MISSION_REWARD{});  // an empty table does not load
        writeRecords("Data/FamilyMissionLevel.dat", std::vector<stFAMILY_MISSION_LEVEL>{{0, 1}});
        writeRecords("Data/FamilyMissionReward.dat", rewardRows);
        writeRecords("Data/FamilyMissionNumber.dat", std::vector<stFAMILY_MISSION_MEMBER_POINT>{{1, 1}});
        // This loader reports success with a null pointer, the other way round from
        // LoadMissionTables above, which returns true.
        ASSERT_EQ(items.LoadFamilyMissionTable("Data/FamilyMissionLevel.dat", "Data/FamilyMissionReward.dat",
                                               "Data/FamilyMissionNumber.dat"),
                  nullptr);
    }

    // A record of day 1 at family level 1; a timed mission ends in a month unless told.
    static FAMILY_MISSION_PLAY_INFO play(int code, int seq, int status, int accomplish = 0,
                                         int64_t expire = kNow + 30 * 86400) {
        // The end time defaults to a value based on kNow. A test that checks the countdown passes
        // one based on the server time instead, and a test that needs another day or level changes
        // the returned copy.
        FAMILY_MISSION_PLAY_INFO p{};
        p.MissionCD = code;
        p.DayNo = 1;
        p.SeqNo = static_cast<uint8_t>(seq);
        p.Level = 1;
        p.Accomplish = accomplish;
        p.PlayStatus = static_cast<uint8_t>(status);
        p.ExpireTime = expire;
        return p;
    }

    // A written message's body (after the 16-byte header).
    static std::vector<char> bodyOf(const CCommMsg& msg) {
        // Needs a message of at least 16 bytes in total; with fewer, the end of the range would
        // lie before its start.
        return std::vector<char>(msg.GetBuffer() + 16, msg.GetBuffer() + msg.GetTotalSize());
    }
    // An empty vector still sends a message. It clears what the family held, and the placeholder
    // test relies on that to drop a record inserted beforehand.
    void sendList(const std::vector<FAMILY_MISSION_PLAY_INFO>& records) {
        CSC_FAMILY_MISSION_LIST msg;
        ASSERT_TRUE(msg.Set());
        // Set() prepares the message before records are added. A record that does not fit ends the
        // helper here, so no half-filled list is received.
        for (const FAMILY_MISSION_PLAY_INFO& r : records) ASSERT_TRUE(msg.Add(&r));
        receive(netid::CSC_FAMILY_MISSION_LIST, bodyOf(msg));
    }
    // The record describes the state after the reward: tests pass status 3 together with the new
    // ring total and step.
    void sendReward(const FAMILY_MISSION_PLAY_INFO& record) {
        CSC_FAMILY_MISSION_REWARD msg;
        ASSERT_TRUE(msg.Set(77, record));
        receive(netid::CSC_FAMILY_MISSION_REWARD, bodyOf(msg));
    }
    // For messages whose body is the bare record. The bytes are copied as they lie in memory, so
    // the record must stay trivially copyable and keep its layout.
    void sendOne(int id, const FAMILY_MISSION_PLAY_INFO& record) {
        std::vector<char> body(sizeof record);
        std::memcpy(body.data(), &record, sizeof record);
        receive(id, body);
    }
    void sendDelete(const std::vector<int32_t>& codes) {
        CSC_FAMILY_MISSION_DELETE msg;
        ASSERT_TRUE(msg.Set());
        for (int32_t c : codes) ASSERT_TRUE(msg.Add(&c));
        receive(netid::CSC_FAMILY_MISSION_DELETE, bodyOf(msg));
    }

    // The mission popup (instant 572) on its family tab, as the player picks it.
    cFamilyMissionPopup* openPanel() {
        cPopUpManager* popups = cPopUpManager::sharedClass();
        // Remembers whether this call created the popup. A new one may already stand on the family
        // tab, and then updateTab is not run a second time; a popup that was open before is always
        // switched.
        bool fresh = false;
        if (!popups->getInstantPopupByTag(tagPOPMGR_instant_cMissionPopup)) {
            cMissionPopup* popup = cMissionPopup::node();
            if (!popup) return nullptr;
            popups->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cMissionPopup, false);
            fresh = true;
        }
        // Fetched again by tag, which also proves that the popup was registered and has the
        // expected type.
        auto* popup = dynamic_cast<cMissionPopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cMissionPopup));
        if (!popup) return nullptr;
        // A new popup opens on the family tab by itself when only family missions are listed.
        if (!fresh || !popup->getFamilyPopupTag()) popup->updateTab(MISSION_TYPE_FAMILY, 0);
        return popup->getFamilyPopupTag();
    }
    void closeMissionPopup() { cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cMissionPopup); }

    static std::string fontText(CCZqUILayer* layer, const char* name) { return textIn(layer, name); }
    static std::string numberIn(CCZqUILayer* layer, const char* name) {
        auto* ex = dynamic_cast<CCZqUILayerEx*>(layer);
        cImgNumber* n = ex ? ex->getControlAsImgNumber(name) : nullptr;
        return n ? std::string(n->getText().c_str()) : std::string("<none>");
    }
    // A press as the player makes it: only an enabled, visible button reacts.
    static bool press(CCZqUILayer* layer, const char* name) {
        auto* b = layer ? layer->getControlAsCCZqMenuItemSprite(name) : nullptr;
        // The button of the selected tab is disabled, so pressing the tab that is already shown
        // returns false and sends no command.
        if (!b || !b->isEnabled() || !b->isVisible()) return false;
        return layer->sendCommand(name);
    }
    static cFamilyMissionInfoSlot* slotAt(cFamilyMissionPopup* panel, int i) {
        CCZqScrollLayer* list = panel ? panel->getStepList() : nullptr;
        return list ? dynamic_cast<cFamilyMissionInfoSlot*>(list->getItemByIndex(i)) : nullptr;
    }
    // The look layer of the slot that is shown, or -1.
    static int shownLook(cFamilyMissionInfoSlot* slot) {
        // Tags are tried upwards, so the lowest visible one wins if two looks are visible. A null
        // slot falls through to -1.
        for (int tag = 0; tag <= 2; ++tag)
            if (CCZqUILayer* look = slot ? slot->getLook(tag) : nullptr)
                if (look->isVisible()) return tag;
        return -1;
    }
    // Children of the gauge layer by tag: 3 is the bar, 4 the add effect, and 5 and 6 appear
    // together once the claim begins. The plus number with tag 7 hangs under "<layer>plus_num", so
    // it is not found here.
    static engine::Node* gaugeChild(cFamilyMissionPopup* panel, int tag) {
        CCZqUILayer* bottle = panel ? panel->getBottle() : nullptr;
        engine::Node* gauge = bottle ? bottle->getControl("<layer>gauge") : nullptr;
        return gauge ? gauge->getChildByTag(tag) : nullptr;
    }
    // -1 lies outside the range of a ratio, so a missing bar cannot pass for an empty one.
    static float gaugeRatio(cFamilyMissionPopup* panel) {
        auto* bar = dynamic_cast<CCZqSprite*>(gaugeChild(panel, 3));
        return bar ? bar->aniGetProgressRatio() : -1.0f;
    }

    // Borrowed from the singleton in SetUp, null before that, and never freed by the fixture.
    cMissionManager* missions = nullptr;
};

}  // namespace familytest
