// The pickers and small popups of the family search and creation panels, opened from their
// buttons: the detailed search, the play-time and region pickers, the family card, the change
// effect, the sort drop-down, the guide and the two member orderings.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "FamilyEnterFixture.h"
#include "model/Family/cFamilyMemberInfo.h"
#include "screens/Family/cFamilyButtonLayer.h"
#include "screens/Family/cFamilyCreateLayer.h"
#include "screens/Family/cFamilyHigherSearchPopup.h"
#include "screens/Family/cFamilyHomeScene.h"
#include "screens/Family/cFamilyInfoPopup.h"
#include "screens/Family/cFamilyPickerPopups.h"
#include "screens/Family/cFamilySearchLayer.h"
#include "screens/Family/cFamilyUiChangeEffect.h"

namespace familytest {
namespace {

// Drives the family popups by sending button commands to them, then checks the drawn text, the
// visible or enabled controls and the search requests that went out. The fixture adds two helpers:
// one enters the search state and opens the detailed search, the other finds a play time's row in
// that popup's open list. Tests that check a request clear the sent packets just before the
// confirming command, so an earlier search cannot be counted. Play times are bit masks throughout,
// and an entry covering the whole set stands beside the single times.
class FamilySearchPopupsTest : public FamilyEnterTest {
protected:
    cFamilyHigherSearchPopup* openDetailedSearch() {
        cFamilyEnterScene* scene = enter(cFamilyEnterScene::STATE_SEARCH);
        cFamilySearchLayer* search = scene ? scene->getSearchLayer() : nullptr;
        // ASSERT macros need a function returning void, so a missing layer is recorded with EXPECT
        // and passed on as null; callers assert on the returned popup before using it.
        EXPECT_NE(search, nullptr);
        if (!search) return nullptr;
        EXPECT_TRUE(search->getListUi()->sendCommand("<btn>high_search"));
        return instant<cFamilyHigherSearchPopup>(cFamilyHigherSearchPopup::kTag);
    }
    // The row of a play time in the open time list of the detailed search.
    static CCZqUILayer* timeRow(cFamilyHigherSearchPopup* popup, int id) {
        // The list hangs under the popup's time control only while it is open, so a test sends the
        // down1 command first. A missing list, scroll layer or row gives null, and rows are tagged
        // with the play time's id, not its position.
        auto* list = dynamic_cast<CCZqUILayer*>(popup->getControl("<layer>time_pop")->getChildByTag(cFamilyHigherSearchPopup::kTagTimeList));
        CCZqScrollLayer* rows = list ? list->getControlAsCCZqScrollLayer("<_scroll>btn_search") : nullptr;
        return rows ? dynamic_cast<CCZqUILayer*>(rows->getItemByTag(id)) : nullptr;
    }
};

// Callback target for the change effect that counts how often its end method runs. It is reference
// counted like other engine objects, so the test that creates it with new owns one reference and
// must release it.
struct Ended : engine::Ref {
    int calls = 0;
    void done() { ++calls; }
};

// Walks both steppers to their limits and back, then confirms and compares the request with the
// values last shown. The rank starts at its upper limit, so plus is disabled until the first
// minus.
TEST_F(FamilySearchPopupsTest, TheDetailedSearchStepsTheRankByTensAndTheMembersWithinTheOptions) {
    cFamilyHigherSearchPopup* popup = openDetailedSearch();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(textIn(popup, "<text>rank_num"), "top 100%");
    EXPECT_FALSE(enabled(popup, "<btn>plus"));
    // Nine steps of ten go from 100 to 10. The tenth press cannot subtract ten without reaching 0,
    // so it lands on 1, the lower limit, and minus becomes disabled.
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(popup->sendCommand("<btn>minus"));
    EXPECT_EQ(textIn(popup, "<text>rank_num"), "top 10%");
    ASSERT_TRUE(popup->sendCommand("<btn>minus"));
    EXPECT_EQ(textIn(popup, "<text>rank_num"), "top 1%");
    EXPECT_FALSE(enabled(popup, "<btn>minus"));
    ASSERT_TRUE(popup->sendCommand("<btn>plus"));
    EXPECT_EQ(textIn(popup, "<text>rank_num"), "top 10%");  // 1 steps to 10, not 11
    EXPECT_TRUE(enabled(popup, "<btn>minus"));

    // Members run from option (1, 53) = 2 to option (1, 13) = 5.
    EXPECT_EQ(textIn(popup, "<text>member_num"), "2 people");
    EXPECT_FALSE(enabled(popup, "<btn>minus1"));
    // Three presses already go from 2 to 5. The fourth must still be accepted as a command yet
    // leave the count at the upper limit.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(popup->sendCommand("<btn>plus1"));
    EXPECT_EQ(textIn(popup, "<text>member_num"), "5 people");
    EXPECT_FALSE(enabled(popup, "<btn>plus1"));

    ASSERT_TRUE(popup->sendCommand("<btn>check_off_02"));
    clearSent();
    ASSERT_TRUE(popup->sendCommand("<btn>ok"));
    const auto searches = sent(netid::CS_FAM_SEARCH);
    ASSERT_EQ(searches.size(), 1u);
    // The size is checked before the copy, so that memcpy never reads past the end of a shorter
    // packet.
    ASSERT_EQ(searches[0].size(), sizeof(stCS_FAM_SEARCH));
    stCS_FAM_SEARCH request{};
    std::memcpy(&request, searches[0].data(), sizeof request);
    // The fields are copied into locals because EXPECT_EQ binds its arguments by reference, which
    // does not suit a field that may be unaligned in a packet struct. Widening the join type to
    // int also makes a failure print a number instead of a character.
    const int32_t rank = request.nRank;
    const int32_t members = request.nMemberCount;
    const int joinType = request.cJoinType;
    EXPECT_EQ(rank, 10);
    EXPECT_EQ(members, 5);
    EXPECT_EQ(joinType, 0);
    EXPECT_TRUE(dynamic_cast<cFamilyEnterScene*>(scenes->getCurScene())->getSearchLayer()->getHigherSearch());
}

// Exercises the link between the single times and the entry for the whole set in both directions,
// then checks what an emptied selection turns into once the list is closed.
TEST_F(FamilySearchPopupsTest, TheAllEntryFollowsTheOtherTimesAndAnEmptyListSelectionComesBack) {
    cFamilyHigherSearchPopup* popup = openDetailedSearch();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->sendCommand("<btn>down1"));
    for (int id : {1, 2}) {
        CCZqUILayer* row = timeRow(popup, id);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->sendCommand("<btn>search"));
    }
    // With only 1 and 2 on, the mask is 3, so the entry for the whole set must stay off.
    EXPECT_FALSE(shown(timeRow(popup, kAllTimes), "<btn>search_time"));
    EXPECT_EQ(textIn(popup, "<text>time_info"), "Morning, Day");
    EXPECT_TRUE(shown(timeRow(popup, 1), "<btn>search_time"));
    // Adding 4 completes the mask, 1 + 2 + 4 = 7. The entry for the whole set then turns on
    // without being pressed, and the text changes from a list of names to the general wording.
    ASSERT_TRUE(timeRow(popup, 4)->sendCommand("<btn>search"));
    EXPECT_TRUE(shown(timeRow(popup, kAllTimes), "<btn>search_time"));
    EXPECT_EQ(textIn(popup, "<text>time_info"), "Any time");

    // Taking every time away and closing the list brings the selection back.
    ASSERT_TRUE(timeRow(popup, kAllTimes)->sendCommand("<btn>search_time"));
    EXPECT_EQ(textIn(popup, "<text>time_info"), "");
    auto* list = dynamic_cast<CCZqPopupEx*>(popup->getControl("<layer>time_pop")->getChildByTag(cFamilyHigherSearchPopup::kTagTimeList));
    ASSERT_NE(list, nullptr);
    // The text stays empty while the list is open; the selection returns only through closing. The
    // frames give the popup time to finish closing before the text is read again.
    list->closePopup(nullptr);
    frames(10, 0.1f);
    EXPECT_EQ(textIn(popup, "<text>time_info"), "Any time");

    clearSent();
    ASSERT_TRUE(popup->sendCommand("<btn>ok"));
    const auto searches = sent(netid::CS_FAM_SEARCH);
    ASSERT_EQ(searches.size(), 1u);
    // The request carries the full mask, so an emptied list does not go out as a search for 0.
    EXPECT_EQ(timeOf(searches[0]), kAllTimes);
}

// Swaps in a table with four single times, where the full mask is 15 instead of 7. Code that
// assumed 7 for the whole set would mark the wrong rows here.
TEST_F(FamilySearchPopupsTest, TheAllEntryIsTheTablesFirstRowWhateverItsId) {
    auto time = [](int value, const char* key) {
        // The record is zeroed first and the strings are written with a bounded snprintf, which
        // cuts a long key short and still ends it with a null character.
        stFamilyPlayTime t{};
        t.value = value;
        std::snprintf(t.textKey, sizeof t.textKey, "%s", key);
        std::snprintf(t.name, sizeof t.name, "%s", key);
        return t;
    };
    // Order matters: the record for the whole set has to come first, since its position and not
    // its id identifies it. Its value is the sum of the others, 1 + 2 + 4 + 8 = 15.
    writeRecords("Data/FamilyPlayTime.dat",
                 std::vector<stFamilyPlayTime>{time(15, "t_all"), time(1, "t_1"), time(2, "t_2"), time(4, "t_4"), time(8, "t_8")});
    ASSERT_TRUE(cDataFileManager::sharedClass()->LoadFamilyPlayTime("Data/FamilyPlayTime.dat"));
    // Sending a search before the popup opens gives it a previous request to start from. Beginning
    // with the default data means that only the time differs, here 7, which is 1 + 2 + 4.
    stCS_FAM_SEARCH last = family->getDefaultSearchData(FAM_SEARCH_TYPE_RANDOM);
    last.cSearchTime = 7;
    family->sendFamilySearch(last);
    cFamilyHigherSearchPopup* popup = openDetailedSearch();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->sendCommand("<btn>down1"));
    // The previous mask 7 turns on 1, 2 and 4. Bit 8 is missing, so that row is off, and so is row
    // 15, because the set is incomplete.
    const std::map<int, bool> expected = {{1, true}, {2, true}, {4, true}, {8, false}, {15, false}};
    for (const auto& [id, on] : expected) {
        ASSERT_NE(timeRow(popup, id), nullptr) << id;
        EXPECT_EQ(shown(timeRow(popup, id), "<btn>search_time"), on) << id;
    }
    CCZqUILayer* eight = timeRow(popup, 8);
    ASSERT_NE(eight, nullptr);
    // Adding 8 makes 7 + 8 = 15, which turns on the first row and is the value sent.
    ASSERT_TRUE(eight->sendCommand("<btn>search"));
    EXPECT_TRUE(shown(timeRow(popup, 15), "<btn>search_time"));
    clearSent();
    ASSERT_TRUE(popup->sendCommand("<btn>ok"));
    const auto searches = sent(netid::CS_FAM_SEARCH);
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(timeOf(searches[0]), 15);
}

// Picks Jeju and then region 1. The chosen row is marked by disabling its button, and a new choice
// must enable the former one again, so the request carries the last pick only.
TEST_F(FamilySearchPopupsTest, TheDetailedSearchRegionListMarksTheChosenRegion) {
    cFamilyHigherSearchPopup* popup = openDetailedSearch();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->sendCommand("<btn>down"));
    auto* list = dynamic_cast<CCZqUILayer*>(popup->getControl("<layer>area_pop")->getChildByTag(cFamilyHigherSearchPopup::kTagRegionList));
    ASSERT_NE(list, nullptr);
    CCZqScrollLayer* rows = list->getControlAsCCZqScrollLayer("<_scroll>btn_search");
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->getItemCount(), 3);
    auto* jeju = dynamic_cast<CCZqUILayer*>(rows->getItemByTag(10));
    ASSERT_NE(jeju, nullptr);
    EXPECT_EQ(textIn(jeju, "<_text>areatext"), "Jeju");
    ASSERT_TRUE(jeju->sendCommand("<btn>search"));
    EXPECT_FALSE(enabled(jeju, "<btn>search"));
    EXPECT_EQ(textIn(popup, "<text>area_info"), "Jeju");
    ASSERT_TRUE(dynamic_cast<CCZqUILayer*>(rows->getItemByTag(1))->sendCommand("<btn>search"));
    EXPECT_TRUE(enabled(jeju, "<btn>search"));
    clearSent();
    ASSERT_TRUE(popup->sendCommand("<btn>ok"));
    const auto searches = sent(netid::CS_FAM_SEARCH);
    ASSERT_EQ(searches.size(), 1u);
    stCS_FAM_SEARCH request{};
    std::memcpy(&request, searches[0].data(), sizeof request);
    const int32_t area = request.nSearchArea;
    EXPECT_EQ(area, 1);
}

// Follows the mask through two openings of the picker: one confirmed with a changed mask, one
// refused and then cancelled.
TEST_F(FamilySearchPopupsTest, ThePlayTimePickerTogglesBitsAndRefusesAnEmptyMask) {
    cFamilyEnterScene* scene = enter(cFamilyEnterScene::STATE_CREATE);
    ASSERT_NE(scene, nullptr);
    cFamilyCreateLayer* create = scene->getCreateLayer();
    ASSERT_NE(create, nullptr);
    ASSERT_TRUE(create->getFamilyUi()->sendCommand("<btn>open"));
    ASSERT_TRUE(create->getOptionUi()->sendCommand("<btn>plus1"));
    auto* picker = instant<cFamilyPlayTimePopup>(cFamilyPlayTimePopup::kTag);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(timesChecked(picker), kAllTimes);
    ASSERT_TRUE(picker->sendCommand("<btn>morning"));
    // Switching morning off takes bit 1 from the full mask, 7 - 1 = 6, which leaves Day (2) and
    // Night (4), the two names shown after ok.
    EXPECT_EQ(timesChecked(picker), 6);
    EXPECT_FALSE(shown(picker, "<scene>morning"));
    EXPECT_TRUE(shown(picker, "<scene>night"));
    ASSERT_TRUE(picker->sendCommand("<btn>ok"));
    EXPECT_EQ(textIn(create->getOptionUi(), "<text>time2"), "Day, Night");

    ASSERT_TRUE(create->getOptionUi()->sendCommand("<btn>plus1"));
    picker = instant<cFamilyPlayTimePopup>(cFamilyPlayTimePopup::kTag);
    ASSERT_NE(picker, nullptr);
    // The picker reopened with 6, so removing 2 and 4 leaves 0. Confirming that raises the notice,
    // and the same popup object must still be open.
    ASSERT_TRUE(picker->sendCommand("<btn>day"));
    ASSERT_TRUE(picker->sendCommand("<btn>night"));
    ASSERT_TRUE(picker->sendCommand("<btn>ok"));
    EXPECT_EQ(notice(), "pick a time");
    EXPECT_EQ(instant<cFamilyPlayTimePopup>(cFamilyPlayTimePopup::kTag), picker);
    ASSERT_TRUE(picker->sendCommand("<btn>cancel"));
    EXPECT_EQ(textIn(create->getOptionUi(), "<text>time2"), "Day, Night");  // kept
}

// Uses the pickers as direct searches: confirming one sends a single request with the picked
// region or time, without passing through the detailed search.
TEST_F(FamilySearchPopupsTest, TheButtonPanelSearchesByOnePickedTimeOrRegion) {
    cFamilyEnterScene* scene = enter();
    ASSERT_NE(scene, nullptr);
    cFamilyButtonLayer* buttons = scene->getButtonLayer();
    ASSERT_TRUE(buttons->sendCommand("<btn>map"));
    auto* regions = instant<cFamilyPlayRegionPopup>(cFamilyPlayRegionPopup::kTag);
    ASSERT_NE(regions, nullptr);
    // No region yet: region 0 on the city map, every city marked.
    EXPECT_EQ(regions->getRegion(), 0);
    ASSERT_NE(regions->getCityUi(), nullptr);
    EXPECT_TRUE(regions->getCityUi()->isVisible());
    EXPECT_FALSE(regions->getProvinceUi()->isVisible());
    EXPECT_TRUE(shown(regions->getCityUi(), "<scene>seoul"));
    // The button of the map on display is disabled, so the command for the other map is the one
    // that switches the view.
    EXPECT_FALSE(enabled(regions, "<btn>city"));
    ASSERT_TRUE(regions->sendCommand("<btn>area"));
    EXPECT_TRUE(regions->getProvinceUi()->isVisible());
    ASSERT_TRUE(regions->getProvinceUi()->sendCommand("<btn>jeju"));
    EXPECT_FALSE(shown(regions->getProvinceUi(), "<btn>jeju"));
    EXPECT_TRUE(shown(regions->getProvinceUi(), "<scene>jeju"));
    clearSent();
    ASSERT_TRUE(regions->sendCommand("<btn>ok"));
    auto searches = sent(netid::CS_FAM_SEARCH);
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(regionOf(searches[0]), 10);

    ASSERT_TRUE(buttons->sendCommand("<btn>time"));
    auto* times = instant<cFamilyPlayTimePopup>(cFamilyPlayTimePopup::kTag);
    ASSERT_NE(times, nullptr);
    // From a full mask this command clears the bits, so the night command that follows leaves
    // exactly 4.
    ASSERT_TRUE(times->sendCommand("<btn>all"));  // all off
    ASSERT_TRUE(times->sendCommand("<btn>night"));
    clearSent();
    ASSERT_TRUE(times->sendCommand("<btn>ok"));
    searches = sent(netid::CS_FAM_SEARCH);
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(timeOf(searches[0]), 4);
    // A cancelled picker sends nothing.
    ASSERT_TRUE(buttons->sendCommand("<btn>time"));
    clearSent();
    ASSERT_TRUE(instant<cFamilyPlayTimePopup>(cFamilyPlayTimePopup::kTag)->sendCommand("<btn>close"));
    EXPECT_TRUE(sent(netid::CS_FAM_SEARCH).empty());
}

// Shows the same family to a player without a family, to a member of a family and during a match,
// and compares which buttons are offered. Each of the first two cards is removed by tag before the
// next one is shown.
TEST_F(FamilySearchPopupsTest, TheFamilyCardShowsTheButtonsThePlayerMayUse) {
    enterLobby();
    stFAMILY_INFO owls = found(90, "Owls", 3, 20, 0);
    owls.cJoinType = 1;
    owls.cPlayAreaCD = 2;
    // The play time mask 5 is 1 + 4, which reads as Morning, Night.
    owls.PlayTime = 5;
    cFamilyInfoPopup* card = cFamilyInfoPopup::show(&owls);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(instant<cFamilyInfoPopup>(cFamilyInfoPopup::kTag), card);
    EXPECT_TRUE(shown(card, "<btn>join"));
    EXPECT_TRUE(shown(card, "<btn>visit"));
    EXPECT_FALSE(shown(card, "<btn>visit_center"));
    EXPECT_EQ(textIn(card, "<text>family_num2"), "3/20 members");
    EXPECT_EQ(textIn(card, "<text>join_info2"), "approval");
    EXPECT_EQ(textIn(card, "<text>area_info2"), "Busan");
    EXPECT_EQ(textIn(card, "<text>life_pattern2"), "Morning, Night");
    // A null family yields no card.
    EXPECT_EQ(cFamilyInfoPopup::show(nullptr), nullptr);
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyInfoPopup::kTag);

    joinFamily(3);
    card = cFamilyInfoPopup::show(&owls);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(shown(card, "<btn>join"));
    EXPECT_FALSE(shown(card, "<btn>visit"));
    EXPECT_TRUE(shown(card, "<btn>visit_center"));
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyInfoPopup::kTag);

    // During a match the card is a child of the game scene and offers no visit or join.
    scenes->setCurSceneID(SCENE_INGAME);
    card = cFamilyInfoPopup::show(&owls);
    scenes->setCurSceneID(SCENE_LOBBY);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(scenes->getCurScene()->getChildByTag(cFamilyInfoPopup::kMatchTag), card);
    EXPECT_EQ(card->getLocalZOrder(), cFamilyInfoPopup::kMatchZ);
    for (const char* b : {"<btn>join", "<btn>visit", "<btn>visit_center"}) EXPECT_FALSE(shown(card, b)) << b;

    // The command still reaches the card although its button is hidden, and it sets the flag for a
    // visit that came from a family card.
    ASSERT_TRUE(card->sendCommand("<btn>visit_center"));
    EXPECT_TRUE(family->getVisitFromFamilyInfo());
}

// The effect borrows both panels as children while it plays, so the test gives them distinct tags,
// z orders, visibility and opacity and checks what is put back and what is changed.
TEST_F(FamilySearchPopupsTest, TheChangeEffectHandsBothPanelsBackAfterItsEndMoment) {
    enterLobby();
    auto* holder = engine::Node::create();
    lobby->addChild(holder);
    auto* coming = engine::Node::create();
    auto* going = engine::Node::create();
    going->setVisible(false);
    holder->addChild(coming, 3, 41);
    holder->addChild(going, 4, 42);
    coming->setOpacity(90);
    auto* ended = new Ended();
    // Play moves the panels out of their holder into the effect's in and out layers, and shows the
    // outgoing one even though it was hidden.
    cFamilyUiChangeEffect* effect = cFamilyUiChangeEffect::play(coming, going, ended, &Ended::done);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(coming->getParent(), effect->getControl("<_layer>in"));
    EXPECT_EQ(going->getParent(), effect->getControl("<_layer>out"));
    EXPECT_TRUE(going->isVisible());

    // A back key before the end moment is taken and changes nothing.
    effect->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(coming->getParent(), effect->getControl("<_layer>in"));
    EXPECT_EQ(instant<cFamilyUiChangeEffect>(cFamilyUiChangeEffect::kTag), effect);

    // Three frames of 0.1 are enough to reach the end moment. The callback has then run exactly
    // once, and the panels are back in the holder under their old tags. The incoming one ends
    // visible at full opacity, not at its earlier 90, and the outgoing one ends hidden.
    frames(3, 0.1f);
    EXPECT_EQ(ended->calls, 1);
    EXPECT_EQ(holder->getChildByTag(41), coming);
    EXPECT_EQ(holder->getChildByTag(42), going);
    EXPECT_EQ(coming->getLocalZOrder(), 3);
    EXPECT_TRUE(coming->isVisible());
    EXPECT_FALSE(going->isVisible());
    EXPECT_EQ(coming->getOpacity(), 255);
    // The effect outlives the end moment; these further frames let it finish and leave the popup
    // list.
    frames(5, 0.1f);
    EXPECT_EQ(instant<cFamilyUiChangeEffect>(cFamilyUiChangeEffect::kTag), nullptr);
    ended->release();
}

TEST_F(FamilySearchPopupsTest, TheSortDropDownFlipsTheSameKeyAndStartsAnotherKeyDescending) {
    cFamilyEnterScene* scene = enter(cFamilyEnterScene::STATE_SEARCH);
    ASSERT_NE(scene, nullptr);
    cFamilySearchLayer* search = scene->getSearchLayer();
    ASSERT_NE(search, nullptr);
    // The three families rank differently by each key: points give Small 90, Mid 50, Big 10, while
    // members give Big 12, Mid 8, Small 2. The first row therefore tells which key and direction
    // are in force.
    searchAnswer({found(1, "Mid", 8, 20, 50), found(2, "Big", 12, 20, 10), found(3, "Small", 2, 20, 90)});
    dropNotice();
    CCZqScrollLayer* rows = search->getListUi()->getControlAsCCZqScrollLayer("<scroll>list");
    auto first = [&] { return textIn(dynamic_cast<CCZqUILayer*>(rows->getItemByIndex(0)), "<_text>name"); };
    // Each choice opens the drop-down anew. Requiring exactly one child in the holder also proves
    // that the previous drop-down has gone. A failed ASSERT leaves only this lambda, so the
    // expectations after the call still run.
    auto choose = [&](const char* key) {
        ASSERT_TRUE(search->getListUi()->sendCommand("<btn>btn_sorting01"));
        engine::Node* holder = search->getListUi()->getControl("<layer>list");
        ASSERT_EQ(holder->getChildrenCount(), 1u);
        auto* drop = dynamic_cast<cFamilyListSortPopup*>(holder->getChildren().front());
        ASSERT_NE(drop, nullptr);
        ASSERT_TRUE(drop->sendCommand(key));
    };
    EXPECT_EQ(first(), "Small");  // ranking points, highest first
    choose("<_btn>tag1");
    EXPECT_EQ(search->getSortOrder(), cFamilySearchLayer::ORDER_UP);
    EXPECT_EQ(first(), "Big");
    choose("<_btn>tag1");
    EXPECT_EQ(search->getSortOrder(), cFamilySearchLayer::ORDER_DOWN);
    // The new key starts descending, putting Big first with 12 members. Choosing it once more
    // flips the order, and Small leads with 2.
    choose("<_btn>tag2");
    EXPECT_EQ(search->getSortKind(), cFamilySearchLayer::SORT_BY_MEMBER_COUNT);
    EXPECT_EQ(search->getSortOrder(), cFamilySearchLayer::ORDER_DOWN);
    EXPECT_EQ(first(), "Big");
    choose("<_btn>tag2");
    // Member count ascending: the smallest family leads and is the selection.
    EXPECT_EQ(first(), "Small");
    // Sorting also moves the selection to the new first row: its background button is disabled and
    // the info panel shows its name.
    EXPECT_EQ(family->getSearchSelectFamilyID(), 3);
    EXPECT_FALSE(enabled(dynamic_cast<CCZqUILayer*>(rows->getItemByIndex(0)), "<btn>bg"));
    EXPECT_EQ(textIn(search->getInfoUi(), "<text>family_name"), "Small");
    EXPECT_TRUE(shown(search->getListUi(), "<_scene>sorting_up"));
}

// Tries to step past both ends of the guide. Previous on page 1 and next on page 2 are accepted as
// commands but leave the page number unchanged.
TEST_F(FamilySearchPopupsTest, TheGuideKeepsToItsPagesAndOpensOnlyInTheFamilyScenes) {
    enterLobby();
    EXPECT_EQ(cFamilyGuidePopup::show(), nullptr);
    cFamilyEnterScene* scene = enter();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->getButtonLayer()->sendCommand("<btn>tutorial"));
    auto* guide = instant<cFamilyGuidePopup>(cFamilyGuidePopup::kTag);
    ASSERT_NE(guide, nullptr);
    // The page is read from the info layer at each use, so a page turn cannot leave the test
    // holding an earlier page's pointer.
    auto page = [&]() -> CCZqUILayer* {
        engine::Node* info = guide->getControl("<layer>info");
        return info->getChildren().empty() ? nullptr : dynamic_cast<CCZqUILayer*>(info->getChildren().front());
    };
    ASSERT_NE(page(), nullptr);
    ASSERT_TRUE(page()->sendCommand("<btn>previous"));
    EXPECT_EQ(guide->getPage(), 1);
    ASSERT_TRUE(page()->sendCommand("<btn>next"));
    EXPECT_EQ(guide->getPage(), 2);
    ASSERT_NE(page(), nullptr);
    ASSERT_TRUE(page()->sendCommand("<btn>next"));
    EXPECT_EQ(guide->getPage(), 2);
}

TEST_F(FamilySearchPopupsTest, MembersOrderByGradeThenByTheirGrantTime) {
    auto made = [](int64_t uid, uint8_t grade, int64_t granted) {
        stFAMILY_MEMBER_INFO m{};
        m.userUID = uid;
        m.MemberGrade = grade;
        m.JoinResultDT = granted;
        return cFamilyMemberInfo(m);
    };
    std::vector<cFamilyMemberInfo> members = {made(1, 3, 300), made(2, 0, 900), made(3, 3, 100), made(4, 1, 500), made(5, 1, 200)};
    std::vector<cFamilyMemberInfo*> list;
    // The list points into the members vector, which must not grow or be reordered while the
    // pointers are in use.
    for (cFamilyMemberInfo& m : members) list.push_back(&m);
    // The secondary key is sorted first: by time the order is 3, 5, 1, 4, 2. The stable sort by
    // grade then keeps that order within equal grades, giving 2 (grade 0), 5 and 4 (grade 1), 3
    // and 1 (grade 3). An unstable second sort could lose the time order.
    std::stable_sort(list.begin(), list.end(), lessByMemberJoinResultTime);
    std::stable_sort(list.begin(), list.end(), lessByMemberGrade);
    std::vector<int64_t> uids;
    for (const cFamilyMemberInfo* m : list) uids.push_back(m->getFamilyMemberInfo().userUID);
    EXPECT_EQ(uids, (std::vector<int64_t>{2, 5, 4, 3, 1}));
    // A null member is never less than another, so the comparison returns false instead of reading
    // through the pointer.
    EXPECT_FALSE(lessByMemberGrade(nullptr, list[0]));
    EXPECT_FALSE(lessByMemberJoinResultTime(list[0], nullptr));
}

TEST_F(FamilySearchPopupsTest, AFamilyCardAnswerOpensTheCardAndTheHomesGuideButtonTheGuide) {
    enterLobby();
    std::vector<char> body;
    // The answer is laid out by byte offset: the result at 0, the request type at 4 and the family
    // record from 8. The popup request type is what leads to a card here.
    lobbypanel::put<int32_t>(body, 0, cFamilyHomeScene::kSuccess);
    lobbypanel::put<int32_t>(body, 4, eFAM_INFO_REQUEST_TYPE_POPUP);
    lobbypanel::put(body, 8, found(91, "Larks", 4, 20, 0));
    receive(netid::SC_FAM_INFO, body);
    cFamilyInfoPopup* card = instant<cFamilyInfoPopup>(cFamilyInfoPopup::kTag);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(textIn(card, "<text>family_name"), "Larks");
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyInfoPopup::kTag);

    cFamilyEnterScene* scene = enter();
    ASSERT_NE(scene, nullptr);
    auto* home = dynamic_cast<cFamilyHomeScene*>(scenes->GetSceneBase(SCENE_FAMILY_HOME));
    ASSERT_NE(home, nullptr);
    // The command goes straight to the home scene object while the enter scene is the one entered.
    // The cast is needed because the handler takes a non-const char pointer.
    home->OnCommand(nullptr, const_cast<char*>("<btn>tutorial"));
    EXPECT_NE(instant<cFamilyGuidePopup>(cFamilyGuidePopup::kTag), nullptr);
}

}  // namespace
}  // namespace familytest
