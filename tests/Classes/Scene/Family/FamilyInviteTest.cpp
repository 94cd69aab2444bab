// Received family invites: the time left by its largest unit and when it changes next, the
// list that drops an invite when it ends and closes when none is left, and the row's visit,
// accept and refuse buttons with the family info answer that completes a visit or a join.
#include "FamilyFixture.h"
#include "ui/CCZqScrollLayer.h"
#include "screens/Family/cFamilyHomeScene.h"
#include "screens/Family/cFamilyInviteListPopup.h"

namespace familytest {
namespace {

// Invites are timed on the server clock while rows and popups update on scheduler frames, so tests
// about expiry must move both. The info answer has no meaning of its own here: the list state set
// by the pressed button decides whether it leads to a visit or a join.
class FamilyInviteTest : public FamilyTest {
protected:
    // The yes/no box is needed for the join confirmation that follows an accepted invite. Each of
    // the four strings has its own placeholder, which the time text replaces with the number, so
    // "##InviteDay## d" becomes "1 d".
    void SetUp() override {
        FamilyTest::SetUp();
        dir.write("spr/Family_main.zqspr",
                  file({multi("pop_ok", okBoxTracks()), multi("pop_yesno", yesNoBoxTracks()),
                        multi("family_pop_invite", {lobbypanel::scroll("<scroll>list"), scene("<btn>close", "panel", 150, 10)}),
                        multi("family_invite_list",
                              {layer("<_layer>emblem", 10), text("<_text>family_name", 30), text("<_text>time", 50),
                               scene("<btn>family_visit", "panel", 20, 10), scene("<btn>family_visit_yes", "panel", 60, 10),
                               scene("<btn>family_visit_no", "panel", 100, 10)})}));
        ZqFileUtils::ClearSearchPath();
        for (const auto& kv : std::vector<std::pair<const char*, const char*>>{{"v64_1330", "##InviteDay## d"},
                                                                                {"v64_1331", "##InviteHour## h"},
                                                                                {"v64_1332", "##InviteMin## min"},
                                                                                {"v64_1333", "##InviteSec## s"}})
            cStringTable::sharedClass()->setText(kv.first, kv.second);
    }
    // Places the invite around the current server time: it began 100 s ago and ends secondsLeft
    // from now. A negative value makes one that has already ended. The name is cut to the field's
    // size and stays terminated.
    void invite(int64_t famId, int64_t secondsLeft, const char* name = "Owls") {
        stFamInviteInfo i{};
        i.FamID = famId;
        std::snprintf(i.FamName, sizeof i.FamName, "%s", name);
        i.StartDateTime = g->getServerTime() - 100;
        i.EndDateTime = g->getServerTime() + secondsLeft;
        family->replaceFamilyInviteListData(i);
    }
    // A failed creation is reported but does not stop the test here, so callers assert on the
    // returned pointer.
    cFamilyInviteListPopup* openList() {
        cFamilyInviteListPopup* list = cFamilyInviteListPopup::node();
        EXPECT_NE(list, nullptr);
        if (list) cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(list, cFamilyInviteListPopup::kTag, true);
        return list;
    }
    static CCZqScrollLayer* rows(cFamilyInviteListPopup* list) { return list->getControlAsCCZqScrollLayer("<scroll>list"); }
    // Seconds pass on the server clock and the scheduler alike.
    void pass(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The clock moves before the frame, so whatever runs in that frame already sees the
            // new second. In the other order the row would lag by one.
            clock += 1;
            frames(1, 1.0f);
        }
    }
    static std::string timeOf(CCZqUILayer* row) {
        CCZqFont* f = row ? row->getControlAsCCZqFont("<_text>time") : nullptr;
        return f ? std::string(f->getText().c_str()) : std::string("<none>");
    }
};

// The text names the largest unit that fits, rounded down: 86400 + 5 * 3600 seconds is "1 d", not
// 29 hours.
TEST_F(FamilyInviteTest, TheTimeLeftShowsItsLargestUnitAndWhenItChangesNext) {
    enterLobby();
    struct Case {
        int64_t remaining;
        const char* text;
        float next;
    };
    // With two or more of a unit left, the next change is one such unit away; with just one left,
    // the step drops to the next smaller unit, so "1 h" is looked at again after 60 s and turns
    // into minutes on time. Zero and negative times give an empty text and a step of 0, as nothing
    // more will change.
    for (const Case& c : std::vector<Case>{{86400 + 5 * 3600, "1 d", 3600.0f},
                                           {3 * 86400, "3 d", 86400.0f},
                                           {2 * 3600 + 5, "2 h", 3600.0f},
                                           {3600 + 59 * 60, "1 h", 60.0f},
                                           {50 * 60, "50 min", 60.0f},
                                           {60 + 20, "1 min", 1.0f},
                                           {40, "40 s", 1.0f},
                                           {0, "", 0.0f},
                                           {-30, "", 0.0f}}) {
        // Starts at a value no case expects, so a call that left it unset would fail even where 0
        // is right.
        float next = -1;
        EXPECT_EQ(cFamilyInviteInfoScene::timeText(c.remaining, next), c.text) << c.remaining;
        EXPECT_FLOAT_EQ(next, c.next) << c.remaining;
    }
    // A row counts its last minute down every second.
    invite(80, 62);
    cFamilyInviteListPopup* list = openList();
    ASSERT_NE(list, nullptr);
    CCZqUILayer* row = dynamic_cast<CCZqUILayer*>(rows(list)->getItemByTag(80));
    EXPECT_EQ(timeOf(row), "1 min");
    pass(3);
    EXPECT_EQ(timeOf(row), "59 s");
    pass(1);
    EXPECT_EQ(timeOf(row), "58 s");
}

// Three invites cover the cases: one ending in 10 s, one in two hours and one that ended 5 s ago.
// The rows are looked up by family id, which serves as their tag.
TEST_F(FamilyInviteTest, TheListDropsAnInviteWhenItEndsAndClosesWhenNoneIsLeft) {
    enterLobby();
    invite(80, 10, "Owls");
    invite(81, 2 * 3600, "Larks");
    invite(82, -5, "Gone");  // already ended: no row
    cFamilyInviteListPopup* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(rows(list)->getItemCount(), 2);
    EXPECT_EQ(rows(list)->getItemByTag(82), nullptr);
    // After 9 s the first invite has 1 s left and keeps its row. The tenth second brings it to 0,
    // which already counts as ended.
    pass(9);
    EXPECT_EQ(rows(list)->getItemCount(), 2);
    pass(1);
    ASSERT_EQ(rows(list)->getItemCount(), 1);
    EXPECT_NE(rows(list)->getItemByTag(81), nullptr);
    // Refusing the last one removes it on the server's word, and the list closes.
    family->DeleteFamilyInviteListData(81);
    // Gives the list a full second of frames to notice that it is empty and to close.
    frames(10, 0.1f);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyInviteListPopup::kTag), nullptr);
}

TEST_F(FamilyInviteTest, VisitAcceptAndRefuseAskTheServerAndTheInfoAnswerCompletesTheChoice) {
    enterLobby();
    // The id needs more than 32 bits, so a message that narrowed it would fail the byte
    // comparison.
    invite(0x0A0B0C0D0ELL, 3600);
    scenes->setCurSceneID(SCENE_FAMILY_ENTER);
    cFamilyInviteListPopup* list = openList();
    ASSERT_NE(list, nullptr);
    // Tags are plain ints, so the row is found under the low 32 bits of the id, while the messages
    // below must carry all 64.
    CCZqUILayer* row = dynamic_cast<CCZqUILayer*>(rows(list)->getItemByTag(static_cast<int>(0x0A0B0C0D0ELL)));
    ASSERT_NE(row, nullptr);
    clearSent();
    // Refusing sends the bare family id and leaves the row in place, which is why the same row can
    // be pressed again below.
    EXPECT_TRUE(row->sendCommand("<btn>family_visit_no"));
    std::vector<char> refusal;
    put(refusal, 0, int64_t{0x0A0B0C0D0ELL});
    EXPECT_EQ(sent(6163), (std::vector<std::vector<char>>{refusal}));

    // Accepting does not join at once. It stores the choice in the list state and asks for the
    // family's info, with kind 3 at 0 and the id at 4.
    EXPECT_TRUE(row->sendCommand("<btn>family_visit_yes"));
    EXPECT_EQ(list->getListState(), LIST_POPUP_STATE_ACCEPT);
    std::vector<char> ask;
    put(ask, 0, int32_t{3});
    put(ask, 4, int64_t{0x0A0B0C0D0ELL});
    EXPECT_EQ(sent(6133), (std::vector<std::vector<char>>{ask}));
    stFAMILY_INFO info{};
    info.FamID = 0x0A0B0C0D0ELL;
    info.MaxMemberCount = 30;
    info.MemberCount = 3;
    std::snprintf(info.FamName, sizeof info.FamName, "%s", "Owls");
    std::vector<char> answer;
    // The answer repeats the request kind at 4 and holds the family record from 8. The kind ties
    // it to the question asked above.
    put(answer, 0, int32_t{31});
    put(answer, 4, int32_t{3});
    put(answer, 8, info);
    // Another request kind or a failed answer changes nothing.
    std::vector<char> otherKind = answer;
    // Kind 2 belongs to some other request, so the waiting list must ignore it even though the
    // record is complete.
    put(otherKind, 4, int32_t{2});
    receive(netid::SC_FAM_INFO, otherKind);
    // One byte short of the full record, which must be rejected and not read as far as it goes.
    std::vector<char> cut(answer.begin(), answer.end() - 1);
    receive(netid::SC_FAM_INFO, cut);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyInviteListPopup::kTag), list);
    // The complete answer closes the list and, because the state is accept, opens the join
    // confirmation.
    receive(netid::SC_FAM_INFO, answer);
    frames(10, 0.1f);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cFamilyInviteListPopup::kTag), nullptr);
    cFamilyMessageBox* confirm = box(cFamilyManager::kTagJoinConfirm);
    ASSERT_NE(confirm, nullptr);
    clearSent();
    // The join request goes out on this confirmation: the family id at 0 and the invite join type
    // at 8, which marks it as a reply to an invite.
    EXPECT_TRUE(confirm->sendCommand("<btn>ok"));
    std::vector<char> join;
    put(join, 0, int64_t{0x0A0B0C0D0ELL});
    put(join, 8, int32_t{FM_JOIN_REQUEST_TYPE_INVITE});
    EXPECT_EQ(sent(netid::CS_FAM_JOIN), (std::vector<std::vector<char>>{join}));
}

// Sends the same kind of answer as an accepted invite gets, but with the list in its visit state,
// so it leads to the family's home with no join question.
TEST_F(FamilyInviteTest, AVisitFromTheListGoesToThatFamilysHome) {
    enterLobby();
    invite(90, 3600);
    scenes->setCurSceneID(SCENE_FAMILY_ENTER);
    cFamilyInviteListPopup* list = openList();
    ASSERT_NE(list, nullptr);
    CCZqUILayer* row = dynamic_cast<CCZqUILayer*>(rows(list)->getItemByTag(90));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->sendCommand("<btn>family_visit"));
    EXPECT_EQ(list->getListState(), LIST_POPUP_STATE_VISIT);
    stFAMILY_INFO info{};
    info.FamID = 90;
    std::snprintf(info.FamName, sizeof info.FamName, "%s", "Owls");
    std::vector<char> answer;
    put(answer, 0, int32_t{31});
    put(answer, 4, int32_t{3});
    put(answer, 8, info);
    receive(netid::SC_FAM_INFO, answer);
    // The scene change must be run to its end first; the scene id and the home scene are checked
    // after it.
    testsupport::finishSceneTransition();
    ASSERT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_HOME);
    auto* home = dynamic_cast<cFamilyHomeScene*>(scenes->GetSceneBase(SCENE_FAMILY_HOME));
    EXPECT_EQ(home->getShowFamilyID(), 90);
}

}  // namespace
}  // namespace familytest
