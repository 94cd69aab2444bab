/*
 * Writes the layouts and texts that the popup reads, brings the user into the own family home and
 * opens the popup there. The order is fixed: inHome first, because it joins the family whose
 * record openPopup passes on, and setOwnRank before opening if the popup is to start with that
 * rank. Requests are checked as raw message bodies and answers are built the same way. Ranks in
 * records count from 1, whereas the ranges asked count from 0, so ranks 1 to 50 are the range (0,
 * 49). The own family has id 70.
 */
#pragma once
// The my-family popup over the own family home: its panels, ranking rows and reward layouts in
// "spr/Family_main.zqspr", the texts it fills, and helpers for the own rank, the rank ranges
// asked and a ranking page answer.
#include <fstream>
#include <sstream>

#include "FamilyHomeFixture.h"
#include "ui/CCZqScrollLayer.h"
#include "screens/Family/cFamilyMemberListBar.h"
#include "screens/Family/Home/FamilyHomeLists.h"
#include "screens/Family/cMyFamilyPopup.h"
#include "screens/Mission/cMissionScreenLinks.h"
#include "model/Account/cSendSocialPointInfo.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/MissionTableRecords.h"
#include "model/Mission/BuffRecords.h"

namespace familytest {

class MyFamilyPopupTest : public FamilyHomeFixture {
protected:
    // The base SetUp has to run first, since the layouts are written into its directory.
    // Everything must be on disk before a test builds the popup.
    void SetUp() override {
        FamilyHomeFixture::SetUp();
        // The digit images come from the shared test fixtures and are copied under the name
        // "digits", which the text of the score track below begins with.
        std::ifstream digits(testsupport::fixturePath("/imgnum/digits.zqspr"));
        std::stringstream bytes;
        bytes << digits.rdbuf();
        dir.write("spr/digits.zqspr", bytes.str());
        const std::string score =
            R"({"name": "<_imgNum>RpScore", "kind": "script", "text": "digits, main, x, 0, 0, l, c", "script": {"rect": [0, 20, 50, 0]}})";
        const std::vector<std::string> row = {layer("<_layer>emblem", 10), text("<_text>name", 30), score, layer("<layer>rank", 50),
                                              scene("<btn>bg")};
        // The own row is an ordinary ranking row plus the zero-rank text and the two buttons that
        // replace each other, so a track added to row appears in both layouts.
        std::vector<std::string> mine = row;
        for (const std::string& extra : {text("<_text>rankzero", 70), scene("<btn>OurRANK", "panel", 20, 10),
                                         scene("<btn>BestRANK", "panel", 80, 10)})
            mine.push_back(extra);
        // The tests and the popup find controls by these exact names, prefix included; a renamed
        // track makes the lookup miss and does not fail here.
        dir.write("spr/Family_main.zqspr",
                  file({multi("my_family", {layer("<layer>left", 10), layer("<layer>right", 60), scene("<btn>closeBtn")}),
                        multi("my_family_ranking_list", {lobbypanel::scroll("<scroll>list"), text("<text>ranking_info", 30),
                                                         layer("<layer>list_my", 50), scene("<btn>search"),
                                                         scene("<btn>question_mark", "panel", 90)}),
                        multi("my_family_info", {layer("<layer>emblem", 10), text("<text>family_name", 30),
                                                 text("<text>family_num2", 50), text("<text>join_info2", 70),
                                                 scene("<btn>member")}),
                        multi("my_family_member", {lobbypanel::scroll("<scroll>list"), text("<text>num", 30),
                                                   scene("<btn>refresh"), scene("<btn>refresh_d", "panel", 20),
                                                   scene("<btn>allsend", "panel", 40), scene("<btn>leave", "panel", 60),
                                                   scene("<btn>invite", "panel", 80), scene("<btn>infor", "panel", 100),
                                                   layer("<_layer>buff", 120)}),
                        multi("family_ranking_list", row), multi("family_ranking_list_my", mine),
                        multi("family_member_list", {scene("<btn>slot")}), multi("family_member_list_my", {scene("<btn>slot")}),
                        multi("family_rank", {scene("<scene>1")}),
                        multi("pop_family_reward", {lobbypanel::scroll("<scroll>list"), text("<text>rank", 30), text("<text>time", 50),
                                                    text("<text>rewardinfo1", 70), text("<text>norankinfo", 90),
                                                    scene("<btn>close")}),
                        multi("pop_family_reward_list", {text("<text>rank", 10), text("<text>family", 30)}),
                        multi("no_player_watch", {text("<text>body", 10)}),
                        multi("pop_ok", okBoxTracks()), multi("pop_yesno", yesNoBoxTracks()),
                        multi("toast_popup", {scene("<scene>resize"), text("<text>body", 60)})}));
        ZqFileUtils::ClearSearchPath();
        // The placeholders must be spelled exactly as the popup replaces them, ##precent##
        // included, or the token stays in the shown text. Keys without a text are expected to come
        // back as the key itself, which is why tests compare a box with "v62_1277" or "v64_1426".
        for (const auto& kv : std::vector<std::pair<const char*, const char*>>{
                 {"v62_1179", "leave? ##LeaveDayCount## days"}, {"v65_1001", "leave? ##LeaveUnderDay## hours"},
                 {"v62_1300", "##NowMember##/##MaxMember##"}, {"v64_1358", "rank ##rank##"},
                 {"v64_1359", "top ##precent##%"}, {"v64_1357", "##day##d ##hour##h ##min##m"},
                 {"v62_1048", "wait ##RefrashTime## s"}})
            cStringTable::sharedClass()->setText(kv.first, kv.second);
    }
    void inHome(std::vector<Group> groups = {}) {
        // The caller's groups keep their place at the front and this one goes last. The groups are
        // set before the lobby is entered.
        groups.push_back({2, 1, 60});
        setGroups(groups);
        enterLobby();
        joinFamily(3);
        // This is a copy, so the new maximum takes effect only through setFamilyInfo. The 30 is
        // the second number in the "3/30" that the member panel shows.
        stFAMILY_INFO info = family->getFamilyInfo();
        info.MaxMemberCount = 30;
        family->setFamilyInfo(info);
        enterOwnHome();
    }
    // A negative remain is a refresh wait still running, in seconds: -40 opens the popup with the
    // disabled refresh button, 0 with the usable one. The check is an EXPECT because an ASSERT
    // cannot be used in a function that returns a value.
    cMyFamilyPopup* openPopup(long long remain = 0) {
        cMyFamilyPopup* popup = cMyFamilyPopup::node();
        EXPECT_TRUE(popup->initMyFamilyPopup(&family->getFamilyInfo(), remain));
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, cMyFamilyPopup::kTag, true);
        return popup;
    }
    // Rank 0 stands for an unranked family. Only the manager's record changes; a popup already
    // open has to be told through updateMyRankInfo.
    void setOwnRank(int rank, int total) {
        stSC_FAMILY_RANK_INFO own{};
        own.info.FamID = 70;
        own.info.FamilyRank = rank;
        own.info.FamilyRankTotCount = total;
        family->setMyFamilyRankInfo(own);
    }
    // The rank ranges (first, last) asked since the last clear.
    std::vector<std::pair<int32_t, int32_t>> ranges() {
        std::vector<std::pair<int32_t, int32_t>> out;
        // The first eight bytes of the body are skipped; the two range ends follow as 32-bit
        // numbers at 8 and 12.
        for (const std::vector<char>& b : sent(netid::CS_FAMILY_RANK_RANGE))
            out.emplace_back(read<int32_t>(b, 8), read<int32_t>(b, 12));
        return out;
    }
    // Both ends are included, so rankPage(21, 30, 30) holds ten rows. Family ids are 500 + rank,
    // which keeps them apart from the own family's 70.
    static std::vector<char> rankPage(int first, int last, int total) {
        std::vector<char> body;
        put(body, 0, static_cast<uint16_t>(last - first + 1));
        for (int r = first; r <= last; ++r) {
            stSC_FAMILY_RANK_INFO row{};
            row.info.FamID = 500 + r;
            row.info.FamilyRank = r;
            row.info.FamilyRankTotCount = total;
            put(body, 2 + static_cast<size_t>(r - first) * sizeof row, row);
        }
        return body;
    }
    CCZqUILayerEx* ranking(cMyFamilyPopup* p) { return p->getFamilyRankInfoUI(); }
    // The ranking panel must contain "<layer>list_my"; the result is null when no own row has been
    // put into it.
    CCZqUILayer* ownRow(cMyFamilyPopup* p) {
        return dynamic_cast<CCZqUILayer*>(ranking(p)->getControl("<layer>list_my")->getChildByTag(cMyFamilyPopup::kTagOwnRankRow));
    }
};

}  // namespace familytest
