// The my-family popup: the ranking requests of its modes and of scrolling, the own rank row,
// the search, the rank reward information, the member list with its rank numbers and refresh
// wait, clovers to every member, leaving and its penalty texts, and the answers the home hands
// it.
#include "MyFamilyPopupFixture.h"

namespace familytest {
namespace {

// The option is the number of rows in a request, and the last index is one less: 30 asks for 0 to
// 29. An option of 0 falls back to fifty rows, 0 to 49.
TEST_F(MyFamilyPopupTest, OpeningAsksTheFirstRangeOfTheOptionsSizeAndTheOwnRank) {
    struct Case {
        int64_t option;
        int32_t last;
    } cases[] = {{0, 49}, {30, 29}};
    for (const Case& c : cases) {
        // Each case enters the home anew, because the option travels in the groups that are set
        // before the lobby is entered.
        inHome({{1, 47, c.option}});
        clearSent();
        ASSERT_NE(openPopup(), nullptr) << c.option;
        // The expected body is eight zero bytes followed by the first and last index. Comparing
        // the whole list also proves that exactly one range was asked.
        std::vector<char> body(8, 0);
        put(body, 8, int32_t{0});
        put(body, 12, c.last);
        EXPECT_EQ(sent(netid::CS_FAMILY_RANK_RANGE), std::vector<std::vector<char>>{body});
        EXPECT_EQ(sent(netid::CS_FAMILY_RANK).size(), 1u);
        // The popup is taken away and the home left before the next case enters the lobby again.
        cPopUpManager::sharedClass()->removeInstantPopupByTag(cMyFamilyPopup::kTag);
        leave();
    }
}

// Rank 10 is index 9. The range ends 25 past it, at 34; 25 before it would be negative, and the
// request starts at 0 instead.
TEST_F(MyFamilyPopupTest, TheOwnRankButtonAsksTheRanksAroundItAndAnUnrankedFamilyAsksNothing) {
    inHome();
    setOwnRank(10, 500);
    cMyFamilyPopup* popup = openPopup();
    ASSERT_NE(ownRow(popup), nullptr);
    EXPECT_TRUE(shown(ownRow(popup), "<btn>OurRANK"));
    clearSent();
    ASSERT_TRUE(ownRow(popup)->sendCommand("<btn>OurRANK"));
    EXPECT_EQ(ranges(), (std::vector<std::pair<int32_t, int32_t>>{{0, 34}}));
    EXPECT_TRUE(shown(ownRow(popup), "<btn>BestRANK"));  // the ranks around it, no longer the best

    setOwnRank(0, 500);
    // setOwnRank changes only the manager's record, so the open popup is handed the unranked
    // family here. The same button now sends nothing and the no-rank text appears.
    popup->updateMyRankInfo(&family->getMyFamilyRankInfo(), false);
    clearSent();
    ASSERT_TRUE(ownRow(popup)->sendCommand("<btn>OurRANK"));
    EXPECT_TRUE(ranges().empty());
    EXPECT_TRUE(shown(ranking(popup), "<text>ranking_info"));
    EXPECT_TRUE(shown(ownRow(popup), "<_text>rankzero"));
}

TEST_F(MyFamilyPopupTest, ScrollingAsksTheNeighbouringRangesUntilTheEndsOfTheRanking) {
    inHome();
    setOwnRank(25, 30);
    cMyFamilyPopup* popup = openPopup();
    // Ranks 21 to 30 become the indexes 20 to 29, and each row's tag is its index. The last index
    // 29 is also the end of a ranking of 30, which is why scrolling down asks nothing next.
    receive(netid::CSC_FAMILY_RANK_LIST, rankPage(21, 30, 30));
    EXPECT_EQ(popup->getLastIndex(), 29);
    EXPECT_EQ(ranking(popup)->getControlAsCCZqScrollLayer("<scroll>list")->getItemCount(), 10);
    EXPECT_EQ(ranking(popup)->getControlAsCCZqScrollLayer("<scroll>list")->getItemByIndex(0)->getTag(), 20);
    clearSent();
    popup->scrollLayerScrolling(false, true);  // the last rank is loaded
    EXPECT_TRUE(ranges().empty());
    // The range ends just before the first loaded index, 20, and starts at 0 because fewer than a
    // full block of ranks remain above it.
    popup->scrollLayerScrolling(true, false);
    EXPECT_EQ(ranges(), (std::vector<std::pair<int32_t, int32_t>>{{0, 19}}));
    // The earlier block goes above the loaded rows, in rank order.
    receive(netid::CSC_FAMILY_RANK_LIST, rankPage(1, 20, 30));
    CCZqScrollLayer* list = ranking(popup)->getControlAsCCZqScrollLayer("<scroll>list");
    // Ten loaded rows plus twenty earlier ones. Tag 20 at position 20 shows that the old rows
    // moved down behind the new block and were not replaced.
    ASSERT_EQ(list->getItemCount(), 30);
    EXPECT_EQ(list->getItemByIndex(0)->getTag(), 0);
    EXPECT_EQ(list->getItemByIndex(20)->getTag(), 20);
    clearSent();
    popup->scrollLayerScrolling(true, false);  // first index 0
    EXPECT_TRUE(ranges().empty());
}

TEST_F(MyFamilyPopupTest, ASearchNeedsTwoCharactersAndEveryPressAsksForTheOwnFamilysCard) {
    inHome();
    cMyFamilyPopup* popup = openPopup();
    const struct {
        const char* text;
        size_t searches;
        bool refused;
    } cases[] = {{"", 0, false}, {"a", 0, true}, {"ab", 1, false}};
    // The order of the cases matters: "ab" comes last because it leaves the popup searching, which
    // the checks after the loop rely on. Empty text sends no search and shows no message, while a
    // single character is refused with a message.
    for (const auto& c : cases) {
        clearSent();
        popup->onCallbackName(c.text);
        ASSERT_TRUE(ranking(popup)->sendCommand("<btn>search"));
        EXPECT_EQ(sent(netid::CS_FAM_SEARCH).size(), c.searches) << c.text;
        EXPECT_EQ(sent(netid::CS_FAM_INFO).size(), 1u) << c.text;
        EXPECT_EQ(bodyOf(box(cFamilyManager::kTagGeneral)) == "v62_1277", c.refused) << c.text;
        // Without this the message for "a" would still be found when the next case looks for one.
        cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyManager::kTagGeneral);
    }
    // While searching, scrolling asks no rank range; a search page is asked again only after the
    // answer allowed it.
    clearSent();
    popup->scrollLayerScrolling(false, true);
    popup->scrollLayerScrolling(true, false);
    EXPECT_TRUE(sent(netid::CS_FAM_SEARCH).empty());
    EXPECT_TRUE(ranges().empty());
}

TEST_F(MyFamilyPopupTest, RankNumbersShareEqualValuesAndGiveZeroToNoValue) {
    // Equal values share a number and the next one skips ahead: 500, 500, 300 give 1, 1, 3. A
    // value of 0 gets no rank.
    EXPECT_EQ(cMyFamilyPopup::rankNumbers(1, {500, 500, 300, 0}), (std::vector<int>{1, 1, 3, 0}));
    // In this mode -1 also means no value, so only the 7 is ranked.
    EXPECT_EQ(cMyFamilyPopup::rankNumbers(2, {7, -1, -1}), (std::vector<int>{1, 0, 0}));
    // Mode 0 numbers by position alone: equal values get different numbers and even the 0 is
    // counted.
    EXPECT_EQ(cMyFamilyPopup::rankNumbers(0, {500, 500, 0}), (std::vector<int>{1, 2, 3}));
}

TEST_F(MyFamilyPopupTest, TheMemberListOfTheLastMemberAnswerShowsMembersOnlyWithTheUserFirst) {
    inHome();
    std::vector<char> body;
    // The body holds the family id in eight bytes, a 16-bit count, then the rows from offset 10.
    put(body, 0, int64_t{70});
    put(body, 8, uint16_t{4});
    // The user is deliberately second, so finding kMe at the top proves a reordering. Member 4000
    // has only asked to join: that row is left out of the list and shows up in the join-wait
    // count.
    const stFAMILY_MEMBER_INFO rows[] = {member(2000), member(kMe), member(3000), member(4000, FM_STATUS_JOIN_REQUEST)};
    for (size_t i = 0; i < 4; ++i) put(body, 10 + i * sizeof(stFAMILY_MEMBER_INFO), rows[i]);
    // The answer arrives before the popup exists, so the list has to be built from what the family
    // manager kept.
    receive(netid::CSC_FAM_MEMBER_LIST, body);
    cMyFamilyPopup* popup = openPopup();
    popup->updateFamilyMemberBtn();
    CCZqScrollLayer* list = popup->getMyFamilyUserUI()->getControlAsCCZqScrollLayer("<scroll>list");
    ASSERT_EQ(list->getItemCount(), 3);
    EXPECT_EQ(dynamic_cast<cFamilyMemberListBar*>(list->getItemByIndex(0))->getUID(), kMe);
    EXPECT_EQ(textIn(popup->getMyFamilyUserUI(), "<text>num"), "3/30");
    EXPECT_EQ(family->getJoinWaitUserCount(), 1);

    // A kick by a member with the right takes the row away.
    family->getMember(kMe)->getFamilyMemberInfo().MemberGrade = FM_GRADE_MASTER;
    std::vector<char> kick;
    put(kick, 0, int32_t{31});
    put(kick, 4, int64_t{2000});
    receive(netid::SC_FAM_KICK, kick);
    // The list fetched before the kick is checked again, so the row has to leave that same layer.
    EXPECT_EQ(list->getItemCount(), 2);
    EXPECT_EQ(popup->getMemberListBar(2000), nullptr);
}

TEST_F(MyFamilyPopupTest, AnOwnedBuffListRedrawsTheCloverBuffMarkOfTheOpenPopup) {
    inHome();
    std::vector<_BUFF_SYSTEM_DATA_INFO> rows(1);
    // Code 31 links the table row to the owned buff sent below; the effect type is read from this
    // table, as the owned record sets none.
    rows[0].BuffCD = 31;
    rows[0].BuffEffectType = 22;  // the clover buff
    writeRecords("Data/BuffTable.dat", rows);
    ASSERT_TRUE(items.LoadBuffTable("Data/BuffTable.dat"));
    cSceneMissionScreens screens;
    // The registered object is a local of this test, so the pointer must be cleared before the
    // function ends, as the last line does.
    cMissionScreens::set(&screens);
    cMyFamilyPopup* popup = openPopup();
    popup->updateFamilyMemberBtn();
    ASSERT_NE(popup->getMyFamilyUserUI(), nullptr);
    engine::Node* mark = popup->getMyFamilyUserUI()->getControl("<_layer>buff");
    ASSERT_NE(mark, nullptr);
    popup->updateCloverBuffUI();
    // The mark has to be hidden at first, otherwise its being visible after the answer would prove
    // nothing.
    ASSERT_FALSE(mark->isVisible());
    // Two 32-bit counts come first. With an owned buff, its record follows at offset 8 and its
    // code directly behind that record; without one, the body is just the two zero counts.
    auto list = [&](bool owned) {
        std::vector<char> body;
        put(body, 0, uint32_t{owned ? 1u : 0u});
        put(body, 4, uint32_t{owned ? 1u : 0u});
        if (owned) {
            MY_BUFF_INFO b{};
            b.BuffCD = 31;
            b.StartDate = kNow - 10;
            b.ExpireDate = kNow + 10 * 86400;
            put(body, 8, b);
            put(body, 8 + sizeof b, int32_t{31});
        }
        receive(netid::CSC_BUFF_LIST, body);
    };
    list(true);
    EXPECT_TRUE(mark->isVisible());
    // An empty list has to take the mark away again, so the popup is redrawn on each answer and
    // not only when a buff arrives.
    list(false);
    EXPECT_FALSE(mark->isVisible());
    cMissionScreens::set(nullptr);
}

TEST_F(MyFamilyPopupTest, SendAllGivesCloversOnlyToMembersWhoMayGetOneAndNothingWhenNobodyMay) {
    inHome();
    // Three members cover the choice: 2000 is connected and accepts, 3000 is connected but rejects
    // clovers, and 4000 is not connected. Only the first may get one, hence the single request.
    stFAMILY_MEMBER_INFO open = member(2000);
    open.DBConnectID = 4;
    stFAMILY_MEMBER_INFO refuses = member(3000);
    refuses.DBConnectID = 4;
    refuses.isSPointRejectFlag = 1;
    stFAMILY_MEMBER_INFO away = member(4000);  // no DBConnectID
    for (const auto& m : {open, refuses, away}) family->addMember(m);
    cMyFamilyPopup* popup = openPopup();
    popup->updateFamilyMemberBtn();
    clearSent();
    ASSERT_TRUE(popup->getMyFamilyUserUI()->sendCommand("<btn>allsend"));
    const std::vector<std::vector<char>> gifts = sent(netid::CS_ASK_SEND_SPOINT);
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(bodyOf(box(cFamilyManager::kTagGeneral)), "v62_1380");
    // The box must go, because the second half expects to find none under this tag.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyManager::kTagGeneral);

    // After that send the member's limit runs: nobody may get one, nothing is sent or shown.
    auto* sentOne = new cSendSocialPointInfo();
    // The record names member 2000 as receiver with a limit one hour ahead of the server time,
    // which takes away the only member who could still get a clover.
    const _SendSPointTable row{1, 4, 2000, g->getServerTime() + 3600};
    sentOne->SetInfo(&row);
    family->setSendSocialPointInfo(sentOne);
    clearSent();
    ASSERT_TRUE(popup->getMyFamilyUserUI()->sendCommand("<btn>allsend"));
    EXPECT_TRUE(sent(netid::CS_ASK_SEND_SPOINT).empty());
    EXPECT_EQ(box(cFamilyManager::kTagGeneral), nullptr);
}

TEST_F(MyFamilyPopupTest, LeavingAsksWithThePenaltyAndTheMasterIsRefused) {
    const struct {
        int64_t minutes;
        const char* text;
    } cases[] = {{90, "leave? 1 hours"}, {30, "leave? 1 hours"}, {2880, "leave? 2 days"}};
    // Below a day the text counts whole hours but never less than one: 90 minutes are cut to 1
    // hour and 30 are raised to 1. From the third case, 2880 minutes are 2 * 1440 and read as 2
    // days.
    for (const auto& c : cases) EXPECT_EQ(cMyFamilyPopup::leaveText(c.minutes), c.text) << c.minutes;

    inHome({{1, 8, 2880}});
    cMyFamilyPopup* popup = openPopup();
    popup->updateFamilyMemberBtn();
    ASSERT_TRUE(popup->getMyFamilyUserUI()->sendCommand("<btn>leave"));
    cFamilyMessageBox* ask = box(cMyFamilyPopup::kTagLeaveBox);
    EXPECT_EQ(bodyOf(ask), "leave? 2 days");
    clearSent();
    ASSERT_TRUE(ask->sendCommand("<btn>ok"));
    EXPECT_EQ(sent(netid::CS_FAM_LEAVE).size(), 1u);

    stFAMILY_INFO mastered = family->getFamilyInfo();
    // Being the family's master is decided by this id. The user gets a box under the same tag, but
    // confirming it sends no leave request.
    mastered.FamMasterUID = kMe;
    family->setFamilyInfo(mastered);
    frames(5, 0.2f);
    ASSERT_TRUE(popup->getMyFamilyUserUI()->sendCommand("<btn>leave"));
    // The box has to be fetched again, since the earlier pointer belongs to the box that was
    // already confirmed.
    ask = box(cMyFamilyPopup::kTagLeaveBox);
    EXPECT_EQ(bodyOf(ask), "v62_1210");
    clearSent();
    ASSERT_TRUE(ask->sendCommand("<btn>ok"));
    EXPECT_TRUE(sent(netid::CS_FAM_LEAVE).empty());
}

TEST_F(MyFamilyPopupTest, ARefreshDuringTheWaitOnlyTellsTheSecondsLeft) {
    inHome();
    // The last request lies 20 seconds back and the popup opens with 40 seconds still to wait.
    g->setSendFamilyObserveListTime(g->getServerTime() - 20);
    cMyFamilyPopup* popup = openPopup(-40);
    CCZqUILayerEx* members = popup->getMyFamilyUserUI();
    EXPECT_TRUE(shown(members, "<btn>refresh_d"));
    EXPECT_FALSE(shown(members, "<btn>refresh"));
    clearSent();
    ASSERT_TRUE(members->sendCommand("<btn>refresh_d"));
    EXPECT_TRUE(sent(netid::CS_FAM_MEMBER_INFO).empty());
    // A press during the wait must not mark a refresh as asked, or a later member answer would be
    // taken for its reply.
    EXPECT_FALSE(popup->getRefreshRequested());
    // Forty-one frames of one second outlast the 40 seconds, and the usable button comes back.
    frames(41, 1.0f);
    EXPECT_TRUE(shown(members, "<btn>refresh"));
    // The frames drive only the popup's countdown; the test clock is moved by hand by the same
    // amount before the button is pressed.
    clock += 41;
    ASSERT_TRUE(members->sendCommand("<btn>refresh"));
    EXPECT_EQ(sent(netid::CS_FAM_MEMBER_INFO).size(), 1u);
    EXPECT_TRUE(popup->getRefreshRequested());
}

TEST_F(MyFamilyPopupTest, TheRewardInformationNamesTheOwnRankOrItsPercentile) {
    inHome();
    std::vector<FAMILY_RANK_REWARD_INFO> table(18);
    // The first thirteen rows are rank bands: 1, 2 and 3 alone, then steps of ten from 4 to 13 up
    // to 84 to 93, and a shorter last one from 94 to 100.
    for (int i = 0; i < 13; ++i) {
        table[static_cast<size_t>(i)].minRank = i < 3 ? i + 1 : 4 + (i - 3) * 10;
        table[static_cast<size_t>(i)].maxRank = i < 3 ? i + 1 : 3 + (i - 2) * 10 - (i == 12 ? 3 : 0);
    }
    table[12].maxRank = 100;
    // The remaining five rows are percent bands of twenty: 1 to 20, 21 to 40 and on up to 81 to
    // 100. Together they make the 18 list rows expected below.
    for (int i = 13; i < 18; ++i) {
        table[static_cast<size_t>(i)].minRank = (i - 13) * 20 + 1;
        table[static_cast<size_t>(i)].maxRank = (i - 12) * 20;
    }
    writeRecords("Data/FamilyRankReward.dat", table);
    ASSERT_TRUE(items.LoadFamilyRankReward("Data/FamilyRankReward.dat"));
    WEEK_DATA week{};
    // Two days, three hours and four minutes are 3064 minutes, turned into seconds; the time text
    // must split them again into "2d 3h 4m".
    week.m_WeekEndTime = g->getServerTime() + (2 * 24 * 60 + 3 * 60 + 4) * 60;
    g->setWeekData(&week);
    const struct {
        int rank;
        const char* text;
    } cases[] = {{150, "top 15%"}, {2, "rank 2"}, {0, "<hidden>"}};
    // With 1000 families, rank 150 lies outside the rank bands and is shown as 150 / 1000 = 15%.
    // Rank 2 is named directly, and rank 0 hides the text and shows the no-rank one.
    for (const auto& c : cases) {
        setOwnRank(c.rank, 1000);
        cMyFamilyPopup* popup = openPopup();
        ASSERT_TRUE(ranking(popup)->sendCommand("<btn>question_mark"));
        auto* info = dynamic_cast<CCZqUILayer*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cMyFamilyPopup::kTagRewardPopup));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(shown(info, "<text>rank") ? textIn(info, "<text>rank") : "<hidden>", c.text) << c.rank;
        EXPECT_EQ(textIn(info, "<text>time"), "2d 3h 4m");
        EXPECT_EQ(info->getControlAsCCZqScrollLayer("<scroll>list")->getItemCount(), 18);
        EXPECT_EQ(shown(info, "<text>norankinfo"), c.rank < 1) << c.rank;
        // Both popups are removed so that the next case opens new ones with its own rank.
        cPopUpManager::sharedClass()->removeInstantPopupByTag(cMyFamilyPopup::kTagRewardPopup);
        cPopUpManager::sharedClass()->removeInstantPopupByTag(cMyFamilyPopup::kTag);
    }
}

TEST_F(MyFamilyPopupTest, TheHomeHandsItTheOwnRankAFamilysCardAndSearchResults) {
    inHome();
    cMyFamilyPopup* popup = openPopup();
    stSC_FAMILY_RANK_INFO own{};
    own.info.FamID = 70;
    own.info.FamilyRank = 7;
    own.info.FamilyRankTotCount = 90;
    std::snprintf(own.FamName, sizeof own.FamName, "%s", "Owls");
    std::vector<char> rankBody;
    put(rankBody, 0, own);
    receive(netid::SC_FAMILY_RANK_INFO, rankBody);
    EXPECT_EQ(textIn(ownRow(popup), "<_text>name"), "Owls");

    // A card asked from a ranking row shows that family; a refused answer shows nothing new.
    std::vector<char> card;
    // A result code, a kind and the family record at offset 8 make up the answer. Here 31 is
    // accepted, while the 1001 used further down is refused.
    put(card, 0, int32_t{31});
    put(card, 4, int32_t{2});
    stFAMILY_INFO other{};
    other.FamID = 88;
    std::snprintf(other.FamName, sizeof other.FamName, "%s", "Crows");
    put(card, 8, other);
    receive(netid::SC_FAM_INFO, card);
    EXPECT_EQ(textIn(popup->getMyFamilyInfoUI(), "<text>family_name"), "Crows");
    EXPECT_TRUE(popup->getMyFamilyInfoUI()->isVisible());
    // The same body is overwritten in place with a failing result and another name; the card must
    // go on showing "Crows".
    put(card, 0, int32_t{1001});
    other.FamID = 89;
    std::snprintf(other.FamName, sizeof other.FamName, "%s", "Rooks");
    put(card, 8, other);
    receive(netid::SC_FAM_INFO, card);
    EXPECT_EQ(textIn(popup->getMyFamilyInfoUI(), "<text>family_name"), "Crows");

    // Search results while the home is current: rows when found, the no-rank text when not.
    CSC_FAM_SEARCH_LIST found;
    found.Set();
    stFAMILY_INFO hit{};
    hit.FamID = 91;
    hit.FamilyRank = 3;
    found.Add(&hit);
    hit.FamID = 92;
    // The second hit has no rank, so the test also covers an unranked family among the results.
    hit.FamilyRank = 0;
    hit.FamilyRankTotCount = 400;
    found.Add(&hit);
    // The packet's first 16 bytes are cut off, because receive is given only the body.
    receive(netid::CSC_FAM_SEARCH_LIST, std::vector<char>(found.GetBuffer() + 16, found.GetBuffer() + found.GetTotalSize()));
    CCZqScrollLayer* list = ranking(popup)->getControlAsCCZqScrollLayer("<scroll>list");
    const int before = list->getItemCount();
    EXPECT_GE(before, 2);
    EXPECT_FALSE(shown(ranking(popup), "<text>ranking_info"));
    CSC_FAM_SEARCH_LIST none;
    none.Set();
    receive(netid::CSC_FAM_SEARCH_LIST, std::vector<char>(none.GetBuffer() + 16, none.GetBuffer() + none.GetTotalSize()));
    // An empty result leaves the earlier rows in the list and only brings up the text, so the row
    // count alone does not tell whether the last search found anything.
    EXPECT_EQ(list->getItemCount(), before);
    EXPECT_TRUE(shown(ranking(popup), "<text>ranking_info"));
}

TEST_F(MyFamilyPopupTest, AnOwnFamilyInfoAnswerIsKeptAndOwesTheNameChangeNotice) {
    inHome();
    // The notice has to be owed before the answer arrives. Showing it clears the flag.
    family->setNameChangeNotice(true);
    std::vector<char> body;
    put(body, 0, int32_t{31});
    put(body, 4, int32_t{4});
    stFAMILY_INFO renamed = family->getFamilyInfo();
    std::snprintf(renamed.FamName, sizeof renamed.FamName, "%s", "Owlets");
    put(body, 8, renamed);
    receive(netid::SC_FAM_INFO, body);
    EXPECT_STREQ(family->getFamilyInfo().FamName, "Owlets");
    EXPECT_EQ(bodyOf(box(cFamilyManager::kTagGeneral)), "v64_1426");
    EXPECT_FALSE(family->getNameChangeNotice());
    // Another family's record of that kind leaves the own one alone.
    put(body, 8 + offsetof(stFAMILY_INFO, FamID), int64_t{71});
    receive(netid::SC_FAM_INFO, body);
    const int64_t kept = family->getFamilyInfo().FamID;
    EXPECT_EQ(kept, 70);
    EXPECT_STREQ(family->getFamilyInfo().FamName, "Owlets");
}

TEST_F(MyFamilyPopupTest, ARefreshWithNobodyToWatchShowsTheNoticeForTwoSeconds) {
    inHome({{2, 2, 1}});
    family->addMember(member(2000));
    cMyFamilyPopup* popup = openPopup(0);
    ASSERT_TRUE(popup->getMyFamilyUserUI()->sendCommand("<btn>refresh"));
    ASSERT_TRUE(popup->getRefreshRequested());
    std::vector<char> members;
    put(members, 0, int64_t{70});
    put(members, 8, uint16_t{0});
    clearSent();
    // The refresh runs in two steps: the member answer leads to the observe-list request, and only
    // the answer to that ends the refresh. The empty page is what brings up the notice.
    receive(netid::CSC_FAM_MEMBER_LIST, members);
    ASSERT_EQ(sent(netid::CS_FRIEND_OBSERVE_LIST).size(), 1u);
    std::vector<char> page;
    put(page, 0, uint8_t{12});
    put(page, 1, uint16_t{0});
    receive(netid::CSC_FRIEND_OBSERVE_LIST, page);
    EXPECT_FALSE(popup->getRefreshRequested());
    EXPECT_NE(popup->getChildByTag(cMyFamilyPopup::kTagNoObserveNoti), nullptr);
    EXPECT_TRUE(shown(popup->getMyFamilyUserUI(), "<btn>refresh_d"));  // the wait starts again
    // Twenty-one frames of 0.1 second make 2.1 seconds, just past the two the notice stays.
    frames(21, 0.1f);
    EXPECT_EQ(popup->getChildByTag(cMyFamilyPopup::kTagNoObserveNoti), nullptr);
}

TEST_F(MyFamilyPopupTest, AMemberListAnswerInTheHomeShowsTheOpenPopupsMemberPanel) {
    inHome();
    ASSERT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_HOME);
    cMyFamilyPopup* popup = openPopup();
    // The info panel is brought up first so that the member panel is hidden; the answer alone then
    // has to switch between them.
    popup->updateFamilyInfoBtn();
    ASSERT_FALSE(popup->getMyFamilyUserUI()->isVisible());
    std::vector<char> body;
    put(body, 0, int64_t{70});
    put(body, 8, uint16_t{2});
    put(body, 10, member(kMe));
    put(body, 10 + sizeof(stFAMILY_MEMBER_INFO), member(2000));
    receive(netid::CSC_FAM_MEMBER_LIST, body);
    EXPECT_TRUE(popup->getMyFamilyUserUI()->isVisible());
    EXPECT_FALSE(popup->getMyFamilyInfoUI()->isVisible());
    EXPECT_EQ(popup->getMyFamilyUserUI()->getControlAsCCZqScrollLayer("<scroll>list")->getItemCount(), 2);
}

}  // namespace
}  // namespace familytest
