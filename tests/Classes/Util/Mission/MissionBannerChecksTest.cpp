// The mission banner in the lobby as the progress messages drive it: collapsed while out, slid in
// with the fixed layout of its missions when one completes and out again; only a completion named
// by a progress list plays its star.
#include <cstring>
#include <string>
#include <vector>

#include "../../Scene/Lobby/LobbyPanelFixture.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Mission/cMissionManager.h"
#include "screens/Mission/cMissionSlideUI.h"
#include "wire/NetProtocol.h"

namespace {

using lobbypanel::file;
using lobbypanel::layer;
using lobbypanel::multi;
using lobbypanel::put;
using lobbypanel::scene;
using lobbypanel::text;

// Drives the lobby's mission banner with received messages alone and reads the outcome back
// through cMissionManager and the banner node. SetUp writes a made-up mission_bar.zqspr holding
// the layouts the test looks for, enters the lobby and then delivers the attendance kind. The
// helpers turn event and progress records into raw message bodies. Time passes only through
// frames(), so a check on a slide has to step far enough first. Both passes of the test share one
// lobby, and the missions of the first are still active in the second.
class MissionBannerChecksTest : public lobbypanel::LobbyPanelTest {
protected:
    void SetUp() override {
        LobbyPanelTest::SetUp();
        std::vector<std::string> bar = {scene("<btn>arrow_on"), scene("<scene>arrow_off"), scene("<btn>arrow_off"),
                                        scene("<_btn>missionbg"), scene("<scene>alarm_new_buff"),
                                        scene("<scene>alarm_buff_time"), scene("<scene>alarm_buff_time_shake"),
                                        layer("<layer>bubble_buff_layer"), layer("<_layer>star_twinkle"),
                                        scene("<_scene>star_off_1")};
        // Adds the numbered parts of the three mission slots. For i = 2 these are the texts
        // mission_clear_2_off and mission_clear_2_on, then scenes such as missionbg_star_2 and
        // missionbg_bar_2_on.
        for (int i = 1; i <= 3; ++i) {
            const std::string n = std::to_string(i);
            for (const char* f : {"<_text>mission_clear_%s_off", "<_text>mission_clear_%s_on"}) {
                char name[64];
                std::snprintf(name, sizeof name, f, n.c_str());
                bar.push_back(text(name, 20 * i));
            }
            for (const std::string& s : {"<_scene>missionbg_star_" + n, "<_scene>missionbg_bar_" + n + "_off",
                                         "<_scene>missionbg_bar_" + n + "_on", "<_scene>alarm_gift_" + n,
                                         "<_scene>star_line_" + n})
                bar.push_back(scene(s));
        }
        std::vector<std::string> multis = {multi("buff_mission_bar_btn", bar), multi("mission_success", {}),
                                           multi("mission_bar_stareft", {})};
        for (int i = 1; i <= 3; ++i) multis.push_back(multi("mission_bar_" + std::to_string(i), bar));
        // Works on a copy, so the scroll part ends up in mission_bar_scroll and not in the fixed
        // layouts built from bar.
        std::vector<std::string> scrolled = bar;
        scrolled.push_back(lobbypanel::scroll("<_scroll>scrollLayer"));
        multis.push_back(multi("mission_bar_scroll", scrolled));
        multis.push_back(multi("mission_bar_list", {scene("<_scene>missionbg_bar_1_off"), scene("<_scene>missionbg_bar_1_on"),
                                                    text("<_text>mission_clear_1_off"), text("<_text>mission_clear_1_on", 30),
                                                    scene("<_scene>alarm_gift_1"), scene("<_scene>missionbg_star")}));
        // The file has to be on disk before the lobby is entered, so that it is there for whatever
        // the scene loads.
        dir.write("spr/mission_bar.zqspr", file(multis));
        enterLobby();
        std::vector<char> kind;
        // Kind 1 as a 32-bit value at offset 0. It matches ISQUIESCENCE in event(); a daily
        // mission meant for another kind would be dropped.
        put<int32_t>(kind, 0, 1);
        receive(netid::SC_USER_ATTEND_KIND, kind);
    }
    // An event whose window is open around the server time and whose goal is 3, so progress 1
    // leaves it running and progress 3 completes it.
    _EVENT_INFO_CL event(int64_t seq, int code) const {
        _EVENT_INFO_CL e;
        std::memset(&e, 0, sizeof e);
        e.EVENT_SEQ = seq;
        e.Mission = code;
        e.START_DATETIME = g->getServerTime() - 100;
        e.END_DATETIME = g->getServerTime() + 10000;
        e.CONDITION[0] = 5;
        e.CONDITION_OPTION[0] = 3;
        e.ISQUIESCENCE = 1;  // meant for the normal attendance kind the server sent
        return e;
    }
    void sendEvent(const _EVENT_INFO_CL& e) {
        std::string bytes(reinterpret_cast<const char*>(&e), sizeof e);
        bytes.append(4, '\0');
        receive(netid::SC_EVENT_INFO, std::vector<char>(bytes.begin(), bytes.end()));
    }
    // MAX_REWARD_COUNT is 1 while the received count stays 0, which keeps the reward waiting. With
    // both at 0 the mission would count as finished and leave the active list.
    static _EVENT_USER_INFO_CL progress(int64_t seq, int code, int done) {
        _EVENT_USER_INFO_CL u;
        std::memset(&u, 0, sizeof u);
        u.EVENT_SEQ = seq;
        u.Mission = code;
        u.MAX_REWARD_COUNT = 1;
        u.ACCOMPLISH[0] = done;
        return u;
    }
    void sendProgress(int64_t seq, int code, int done) {
        const _EVENT_USER_INFO_CL u = progress(seq, code, done);
        const std::string bytes(reinterpret_cast<const char*>(&u), sizeof u);
        receive(netid::SC_EVENT_USER_INFO, std::vector<char>(bytes.begin(), bytes.end()));
    }
    // Progress of several missions in one list (8184).
    void sendProgressList(const std::vector<_EVENT_USER_INFO_CL>& list) {
        // The body is a two-byte count followed by the records back to back, with no padding
        // between the count and the first record.
        std::string bytes(2, '\0');
        const uint16_t n = static_cast<uint16_t>(list.size());
        std::memcpy(&bytes[0], &n, 2);
        bytes.append(reinterpret_cast<const char*>(list.data()), list.size() * sizeof(_EVENT_USER_INFO_CL));
        receive(netid::CSC_EVENT_UPDATE_LIST, std::vector<char>(bytes.begin(), bytes.end()));
    }
    // Gives null when the scene has no child with tag 523 or that child is another type. The test
    // looks it up anew after stepping instead of holding the pointer across frames.
    cMissionSlideUI* banner() { return dynamic_cast<cMissionSlideUI*>(scenes->getCurScene()->getChildByTag(523)); }
};

TEST_F(MissionBannerChecksTest, ACompletionSlidesTheBannerInAndAListedOnePlaysItsStar) {
    cMissionManager* missions = cMissionManager::sharedClass();
    ASSERT_FALSE(missions->isExceptScene(SCENE_LOBBY));
    // A single progress record slides the banner in without a star; a list names its completed
    // missions, whose stars play.
    for (bool listed : {false, true}) {
        SCOPED_TRACE(listed);
        // The second pass needs fresh sequences and codes, because a code already known in the
        // same band is not replaced: 41 and 42 first, then 51 and 52.
        const int64_t a = listed ? 100000011 : 100000001;
        const int64_t b = a + 1;
        const int codeA = listed ? 51 : 41;
        sendEvent(event(a, codeA));
        sendEvent(event(b, codeA + 1));
        // One of three done puts both missions on the active list without completing either.
        sendProgressList({progress(a, codeA, 1), progress(b, codeA + 1, 1)});
        frames(60, 0.1f);  // whatever the banner did, it is out again
        ASSERT_NE(banner(), nullptr);
        EXPECT_EQ(banner()->getMultiSceneName().str(), "buff_mission_bar_btn");  // out: collapsed

        if (listed) {
            sendProgressList({progress(a, codeA, 3)});
        } else {
            sendProgress(a, codeA, 3);
        }
        ASSERT_NE(missions->find(a), nullptr);
        EXPECT_EQ(missions->find(a)->getState(), 4);
        std::string slidingIn;
        // Looks before it steps, so a slide that starts with the message itself is caught too. It
        // gives up after 40 steps of 0.05, and the name then stays empty and fails the check
        // below.
        for (int i = 0; i < 40 && slidingIn.empty(); ++i) {
            if (missions->getSlideAction() == 4 && banner()) slidingIn = banner()->getMultiSceneName().str();
            frames(1, 0.05f);
        }
        // The first pass has two active missions and gets the fixed layout for two. The second
        // adds two more to those, and four do not fit the layouts for one to three.
        EXPECT_EQ(slidingIn, listed ? "mission_bar_scroll" : "mission_bar_2");  // four active: the list form
        frames(60, 0.1f);
        EXPECT_EQ(missions->getSlideAction(), 1);  // out again
        // Only a in the listed pass has played its star. Mission b never completes, so it stays
        // unplayed in both passes.
        EXPECT_EQ(missions->find(a)->getIsCompletedAni(), listed);
        EXPECT_FALSE(missions->find(b)->getIsCompletedAni());
    }
}

}  // namespace
