// The family management tab's member list over small layouts: rebuilding it (the members
// sorted by grade and join time, one row each with the member's name, last login and grade
// icon) for 2,000 members against 20. Prints the ratio.
#include <benchmark/benchmark.h>

#include "support/RatioReporter.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "screens/Family/cFamilyManager.h"
#include "screens/Family/cFamilyMemberManageTabUI.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "ui/CCZqUILayer.h"
#include "ui/Text/cStringTable.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// A small JSON layout is assembled from string helpers and written to a temporary directory, and a
// single shared World keeps the scene and the member tab built from it. The benchmark refills the
// family manager's member list through members(), then times only the tab's rebuild of its rows.
// Since members() also creates the tab, it has to run before tab() is asked for it.
constexpr int64_t kMe = 100;

// The body is a run of JSON members without braces: track("a", B) gives {"name":"a",B}. Nothing is
// escaped, so a name must not contain quotes or backslashes.
std::string track(const std::string& name, const std::string& body) { return R"({"name":")" + name + R"(",)" + body + "}"; }
std::string text(const std::string& name) {
    return track(name, R"("kind":"text","label":"-","textData":{"rect":[0,20,200,0],"size":12})");
}
// Points at the scene "mark", which familyLayouts() must therefore define.
std::string scene(const std::string& name) { return track(name, R"("scene":{"scene":"mark","x":10,"y":10})"); }
std::string layer(const std::string& name) { return track(name, R"("kind":"script","script":{"text":"l","rect":[0,20,20,0]})"); }
// The tracks arrive already joined by commas; they are placed between the brackets as they are.
std::string multi(const std::string& name, const std::string& tracks) {
    return R"({"name":")" + name + R"(","playTime":500,"tracks":[)" + tracks + "]}";
}

std::string familyLayouts() {
    const std::string list = R"("kind":"script","script":{"text":"v","rect":[0,300,600,0]})";
    const std::string bound = track("<bound>", R"("kind":"script","script":{"text":"<bound>","rect":[0,60,600,0]})");
    std::string pictures = R"({"name":"mark","playTime":500,"layers":[{"name":"f","keys":[{"time":0,"sheet":0}]}]})";
    // Each grade picture starts with its own comma because "mark" already opens the list. They all
    // show the same sheet, so no grade costs more to draw than another.
    for (const char* grade : {"grade_master", "grade_sub_master", "grade_superb_member", "grade_normal"})
        pictures += R"(,{"name":")" + std::string(grade) + R"(","playTime":500,"layers":[{"name":"f","keys":[{"time":0,"sheet":0}]}]})";
    // The same row serves both the member list and the join list, so a track added here appears in
    // both layouts.
    const std::string row = bound + "," + scene("<btn>slot") + "," + text("<text>MyID") + "," + text("<text>time") + "," +
                            layer("<layer>membergrade") + "," + scene("<btn>change_grade") + "," + text("<_text>change_grade");
    return R"({"format":"zqspr","version":1,"images":[{"fill":[20,20,40,255],"width":20,"height":20}],)"
           R"("sheets":[{"image":0,"rect":[0,0,20,20],"offset":[0,0]}],"scenes":[)" + pictures + R"(],"multiScenes":[)" +
           multi("member_manage", track("<scroll>list01", list) + "," + track("<scroll>list02", list) + "," + text("<text>num01") +
                                      "," + text("<text>num02") + "," + text("<text>none_wait_user") + "," +
                                      text("<text>none_family_member")) +
           "," + multi("family_manage_member_list", row) + "," + multi("join_family_member_list", row) + "]}";
}

class World {
public:
    World() {
        ZqFileUtils::SetResourcePath(m_dir.path().c_str());
        m_dir.write("spr/Family_main.zqspr", familyLayouts());
        ZqFileUtils::ClearSearchPath();
        CCZqUILayer::s_defaultFontName = FONTS_FIXTURE "/DejaVuSans.ttf";
        cStringTable::sharedClass()->setEntries({{"v62_1405", "##memberTimeMin## min"}, {"v62_1406", "##memberTimeHour## h"},
                                                 {"v62_1407", "##memberTimeDay## d"}, {"v62_1408", "long ago"},
                                                 {"v62_1327", "##JoinMemberCount##/##JoinMemberMax##"},
                                                 {"v62_1300", "##NowMember##/##MaxMember##"}, {"v62_1381", "members"}});
        // Must match the user ID that members() gives to entry 0, so that the player is found
        // among the members as the master.
        cGlobal::sharedClass()->GetMyPlayerInfoInLobby()->GetUserInfo()->userUID = kMe;
        engine::Director* director = engine::Director::getInstance();
        m_scene = engine::Scene::create();
        director->runWithScene(m_scene);
        director->mainLoop(0);
    }
    // The family holds count members: the player as its master, the others in the three
    // lower grades, joined a minute apart.
    void members(int count) {
        cFamilyManager* family = cFamilyManager::sharedClass();
        // The manager is shared between runs, so the list is emptied first; otherwise the
        // 2,000-member run would also hold the earlier 20.
        family->getMemberList()->clear();
        for (int i = 0; i < count; ++i) {
            stFAMILY_MEMBER_INFO m;
            std::memset(&m, 0, sizeof m);
            m.FamID = 70;
            // The others get 1001 upwards, which never collides with kMe.
            m.userUID = i == 0 ? kMe : 1000 + i;
            m.MemberStatus = FM_STATUS_MEMBER;
            // Grades cycle as 2, 3, 1 for i = 1, 2, 3, so members arrive mixed by grade and the
            // rebuild has real sorting to do. Join times are all different, which leaves no ties
            // within a grade.
            m.MemberGrade = static_cast<uint8_t>(i == 0 ? 0 : 1 + i % 3);
            m.JoinResultDT = 1700000000 + 60 * static_cast<int64_t>(i);
            // Last logins spread over 50 different hours, then repeat.
            m.LastLoginDT = 1700000000 + 3600 * static_cast<int64_t>(i % 50);
            std::snprintf(m.szNickName, sizeof m.szNickName, "member %d", i);
            family->addMember(m);
        }
        // The tab is built once, after the first members are in place. Later calls change only the
        // member list and leave it to updateFamilyMemberList() to pick up the change.
        if (!m_tab) {
            stFAMILY_INFO info{};
            info.FamID = 70;
            info.MemberCount = count;
            info.MaxMemberCount = 3000;
            m_tab = cFamilyMemberManageTabUI::node();
            // Only an initialised tab joins the scene. On failure the pointer goes back to null,
            // so the benchmark is skipped and the next call tries again.
            if (m_tab && m_tab->initFamilyMemberManageTabUI(info))
                m_scene->addChild(m_tab);
            else
                m_tab = nullptr;
        }
    }
    cFamilyMemberManageTabUI* tab() { return m_tab; }

private:
    testsupport::TempDir m_dir;
    engine::Scene* m_scene = nullptr;
    cFamilyMemberManageTabUI* m_tab = nullptr;
};

World& world() {
    static World w;
    return w;
}

void BM_BuildList(benchmark::State& state) {
    // Filling the list stays outside the timed loop, and this call must come before tab().
    world().members(static_cast<int>(state.range(0)));
    cFamilyMemberManageTabUI* tab = world().tab();
    if (!tab) {
        state.SkipWithError("no member tab layout");
        return;
    }
    for (auto _ : state) tab->updateFamilyMemberList();
}

// The argument is the member count and becomes part of the name, which the ratio in main() refers
// to.
BENCHMARK(BM_BuildList)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::runWithRatios(argc, argv, benchsupport::kRepeatedShuffled, [](const benchsupport::RatioReporter& r) {
        r.printRatio("family member list build, 2000 members / 20 members", "BM_BuildList/2000", "BM_BuildList/20");
    });
}
