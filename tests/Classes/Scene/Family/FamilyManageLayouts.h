/*
 * Builds the layout strings that the management popups need and gives a test short ways to fill
 * the family manager and read the widgets back. manageLayouts() gathers the tracks of a popup in a
 * vector and wraps them with multi() under the popup's layout name; the caller adds its own multis
 * and writes everything to one file before it opens a popup. ManageHelpers changes the state
 * through the family pointer of its base fixture, so the base must have set that pointer first. A
 * popup opened afterwards takes its rows from that state, and uids() and enabled() report what it
 * made of them.
 */
#pragma once
// The layouts of the family management popup, its tabs, its member rows, the grade, permission
// and rename popups and the emblem editor, for a family test's "spr/Family_main.zqspr"; and the
// helpers of a management test over a family fixture.
#include <string>
#include <vector>

#include "FamilyFixture.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayer.h"
#include "screens/Family/cFamilyMemberListBar.h"

namespace familytest {

// The two lists go to file() as separate arguments: multis holds finished strings from multi(),
// scenes holds bare names.
struct ManageLayouts {
    std::vector<std::string> multis;  // the multi-scenes
    std::vector<std::string> scenes;  // the plain scenes (permit icons and grade marks)
};

// The yes/no box's tracks come in as a parameter because the pay box is that box with two more
// controls. A control missing from these lists cannot be found by name, so a new lookup in a popup
// needs its track here.
inline ManageLayouts manageLayouts(const std::vector<std::string>& yesNoTracks) {
    std::vector<std::string> tab = {layer("<layer>bg", 10)};
    // The <scene> marks are built with button() as well; the prefix in the name is what tells them
    // from the buttons.
    for (const char* c : {"<btn>tab1", "<btn>tab2", "<scene>tab1", "<scene>tab2"}) tab.push_back(button(c));
    std::vector<std::string> memberTab = {text("<text>num01", 10), text("<text>num02", 30),
                                          text("<text>none_wait_user", 50), text("<text>none_family_member", 70),
                                          scroll("<scroll>list01"), scroll("<scroll>list02")};
    for (const char* c : {"<btn>all_check_on", "<btn>all_check_off", "<btn>join_reject", "<btn>join_accept",
                          "<btn>btn_sorting01", "<btn>btn_sorting02", "<btn>closeBtn"})
        memberTab.push_back(button(c));
    // Shared by the member row and the applicant row, which are both read through
    // cFamilyMemberListBar. Each row copies this list and then adds its own controls.
    const std::vector<std::string> common = {layer("<layer>MyPhoto", 10), layer("<layer>emblem", 30),
                                             text("<text>MyID", 50), layer("<layer>membergrade", 70),
                                             button("<btn>slot")};
    std::vector<std::string> manageRow = common;
    for (const std::string& c : {text("<text>time", 90), button("<btn>change_grade"), text("<_text>change_grade", 110)})
        manageRow.push_back(c);
    std::vector<std::string> waitRow = common;
    for (const std::string& c : {text("<text>time", 90), button("<btn>check_on"), button("<btn>check_off")})
        waitRow.push_back(c);
    std::vector<std::string> grade = {text("<text>member_name", 10), text("<text>member_grade", 30)};
    for (int g = 0; g < 4; ++g) {
        // gridName() takes two numbers, but this format uses the first alone: g = 2 gives
        // "<btn>check_on_02".
        grade.push_back(button(gridName("<btn>check_on_%02d", g, 0)));
        grade.push_back(button(gridName("<btn>check_off_%02d", g, 0)));
    }
    // Starts at grade 1, as grade 0 has no icon slots. Three grades with seven slots make 21
    // layers, from "<layer>icon_permit_01-01" to "<layer>icon_permit_03-07".
    for (int g = 1; g < 4; ++g)
        for (int s = 1; s <= 7; ++s) grade.push_back(layer(gridName("<layer>icon_permit_%02d-%02d", g, s)));
    for (const char* c : {"<btn>ok", "<btn>no", "<btn>close", "<btn>member_kick", "<btn>member_grade"})
        grade.push_back(button(c));
    std::vector<std::string> grid;
    // Unlike the icon slots, the grid includes grade 0: 4 grades, 7 permits and an on and off
    // button for each pair make 56 buttons. p is also the bit number in a grade's permit word,
    // which is why it starts at 1.
    for (int g = 0; g < 4; ++g)
        for (int p = 1; p <= 7; ++p) {
            grid.push_back(button(gridName("<btn>check_on_%02d-%02d", g, p)));
            grid.push_back(button(gridName("<btn>check_off_%02d-%02d", g, p)));
        }
    for (int p = 1; p <= 7; ++p) grid.push_back(button(gridName("<btn>question_mark_%02d", p, 0)));
    // A holder for the third question mark's tooltip alone, matching the single
    // "permit_tooltip_03" layout below.
    grid.push_back(layer("<_layer>bubble_pop_03"));
    for (const char* c : {"<btn>ok", "<btn>cancel", "<btn>default", "<btn>close"}) grid.push_back(button(c));
    std::vector<std::string> rename = {scene("<scene>resize"), input("<input>name"), scene("<_scene>icon_currency"), text("<_text>price", 30)};
    for (const char* c : {"<btn>no", "<btn>close", "<btn>overlap_check", "<btn>ok"}) rename.push_back(button(c));
    // A copy, so the caller's yes/no box stays without the currency icon and price.
    std::vector<std::string> payBox = yesNoTracks;
    payBox.push_back(scene("<_scene>icon_currency"));
    payBox.push_back(text("<_text>price", 40));
    std::vector<std::string> infoTab = {layer("<layer>left", 10), layer("<layer>emblem_view", 30)};
    for (const char* c : {"<scene>title_manage", "<scene>title_emblem", "<btn>back", "<btn>emblem_edit",
                          "<btn>emblem_reset", "<btn>close_family", "<btn>family_make", "<btn>closeBtn"})
        infoTab.push_back(button(c));
    std::vector<std::string> infoPanel = {input("<input>arlam", 10), input("<input>introduce", 30),
                                          layer("<layer>option_info", 50), text("<text>name", 70)};
    for (const char* c : {"<btn>open", "<btn>close", "<btn>change_name", "<btn>question_mark", "<btn>plus1", "<btn>plus2"})
        infoPanel.push_back(button(c));
    std::vector<std::string> options = {text("<text>time2", 10), text("<text>area2", 30)};
    // Each option has a mark and a button of the same number: the <scene> shows the current
    // choice, the <btn> makes it.
    for (const char* c : {"<scene>check1", "<scene>check2", "<btn>check1", "<btn>check2"}) options.push_back(button(c));
    std::vector<std::string> editor = {scroll("<scroll>list")};
    for (const char* c : {"<btn>ok", "<btn>cancel", "<btn>mark", "<btn>patten", "<btn>frame", "<btn>color"})
        editor.push_back(button(c));
    std::vector<std::string> permitScenes;
    // Counts from 0, so there are eight icons for seven permits.
    for (int p = 0; p <= 7; ++p) permitScenes.push_back(gridName("icon_permit_%02d", p, 0));
    for (const char* s : {"grade_master", "grade_sub_master", "grade_superb_member", "grade_normal"})
        permitScenes.push_back(s);
    // Both tabs share one track list. The two currency multis are empty because a test asks only
    // for the name of the one being drawn.
    return {{multi("pop_pay", payBox), multi("manage_bg", {button("<btn>close")}), multi("manage_tab1", tab),
             multi("manage_tab2", tab), multi("member_manage", memberTab), multi("family_manage_member_list", manageRow),
             multi("join_family_member_list", waitRow), multi("pop_member_grade_change", grade),
             multi("family_permission", grid), multi("permit_tooltip_03", {text("<_text>entitle_txt_01", 10)}),
             multi("pop_change", rename), multi("family_info_manage", infoTab), multi("info_manage", infoPanel),
             multi("option_info", options), multi("make_emblem", editor), multi("icon_Money", {}),
             multi("icon_cash", {})},
            permitScenes};
}

// Rows, buttons, members, applicants and counts of a management test over the fixture Base.
template <class Base>
class ManageHelpers : public Base {
protected:
    // Lists the uids in the list's own order, so a test can compare sorting and content in one
    // step. A null list gives an empty vector, and items that are not member rows are left out.
    static std::vector<int64_t> uids(CCZqScrollLayer* list) {
        std::vector<int64_t> out;
        for (int i = 0; list && i < list->getItemCount(); ++i)
            if (auto* row = dynamic_cast<cFamilyMemberListBar*>(list->getItemByIndex(i))) out.push_back(row->getUID());
        return out;
    }
    // False stands for a disabled button, a missing one and a null layer alike; true needs all
    // three to be in order.
    static bool enabled(CCZqUILayer* layer, const char* name) {
        CCZqMenuItemSprite* b = layer ? layer->getControlAsCCZqMenuItemSprite(name) : nullptr;
        return b && b->isEnabled();
    }
    // The join time goes into JoinResultDT, the field for an accepted member; addApplicant() fills
    // JoinDT instead. Base:: and this-> are needed because the base depends on the template
    // parameter and its names are not looked up otherwise.
    void addMember(int64_t uid, uint8_t grade, int64_t joined, const char* nick = "m") {
        stFAMILY_MEMBER_INFO m = Base::member(uid, FM_STATUS_MEMBER, grade, nick);
        m.JoinResultDT = joined;
        this->family->addMember(m);
    }
    void addApplicant(int64_t uid, int64_t joined) {
        stFAMILY_MEMBER_INFO m = Base::member(uid, FM_STATUS_JOIN_REQUEST, 3, "a");
        m.JoinDT = joined;
        this->family->updateJoinWaitUser(m);
    }
    // Reads the whole record, changes two fields and writes it back, so permits and the rest
    // survive. The counts are independent of how many members were added, which lets a test claim
    // 29 of 30 with a nearly empty list.
    void setCounts(int members, int limit) {
        stFAMILY_INFO info = this->family->getFamilyInfo();
        info.MemberCount = members;
        info.MaxMemberCount = limit;
        this->family->setFamilyInfo(info);
    }
};

}  // namespace familytest
