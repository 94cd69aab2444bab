// The search and creation panels of the family enter scene, driven by their buttons, typed texts
// and the server's answers through the message road: name searches, the found families with
// their rows and info panel, the filter marks, the name check and the creation request.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "FamilyEnterFixture.h"
#include "engine/Director.h"
#include "screens/Family/cFamilyButtonLayer.h"
#include "screens/Family/cFamilyCreateLayer.h"
#include "screens/Family/cFamilyCurrencyPopups.h"
#include "screens/Family/cFamilyEmblemSetting.h"
#include "screens/Family/cFamilyInfoPopup.h"
#include "screens/Family/cFamilyMemberListBar.h"
#include "screens/Family/cFamilyPickerPopups.h"
#include "screens/Family/cFamilySearchLayer.h"
#include "screens/Family/cFamilyUiChangeEffect.h"
#include "model/cBadFilter.h"
#include "engine/IMEDispatcher.h"

namespace familytest {
namespace {

// Adds ways to open the scene directly on one of its two panels, to reach a row of the found
// families, and to play the server's answer to a name check.
class FamilyEnterPanelsTest : public FamilyEnterTest {
protected:
    // Opens the scene on the search without pressing "<btn>find". Null if the scene did not open.
    cFamilySearchLayer* searchPanel() {
        cFamilyEnterScene* scene = enter(cFamilyEnterScene::STATE_SEARCH);
        return scene ? scene->getSearchLayer() : nullptr;
    }
    cFamilyCreateLayer* createPanel() {
        cFamilyEnterScene* scene = enter(cFamilyEnterScene::STATE_CREATE);
        return scene ? scene->getCreateLayer() : nullptr;
    }
    // Rows count from 0 and the search-again row comes after the families, so three families give
    // the indexes 0 to 3. An index past the end gives null.
    static CCZqUILayer* row(cFamilySearchLayer* search, int index) {
        CCZqScrollLayer* rows = search->getListUi()->getControlAsCCZqScrollLayer("<scroll>list");
        return rows ? dynamic_cast<CCZqUILayer*>(rows->getItemByIndex(index)) : nullptr;
    }
    // The answer is a single 64-bit id: -1 says that the name is free, and the id of a family,
    // such as 55, that it is taken.
    void nameCheckAnswer(int64_t famId) {
        std::vector<char> body;
        put(body, 0, famId);
        receive(netid::SC_FAM_CHECK_NAME, body);
    }
    // The word file holds a four-byte length followed by that many letters, here 3 and "BAD",
    // seven bytes in all. The word is in capitals to go with LETTERCASE_UPPER, and typed small
    // letters are still found: "bad" comes out masked.
    void loadWords() {
        std::string words;
        const int32_t length = 3;
        words.append(reinterpret_cast<const char*>(&length), 4);
        words += "BAD";
        dir.write("Data/Badfilter.dat", words);
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(g->getBadFilter()->load("Data/Badfilter.dat", cBadFilter::LETTERCASE_UPPER));
    }
    // Every byte of a creation record outside its filled fields is zero.
    static void expectZeroOutsideTheFields(const std::vector<char>& body) {
        // Start and size of each field that a creation fills in. The offsets come from the struct
        // itself, so the table follows a change of its layout; a newly filled field has to be
        // added here.
        const struct {
            size_t at, size;
        } fields[] = {{offsetof(stFAMILY_INFO, FamName), sizeof(stFAMILY_INFO::FamName)},
                      {offsetof(stFAMILY_INFO, EmblemInfo), sizeof(stEMBLEM_INFO)},
                      {offsetof(stFAMILY_INFO, PlayTime), 4},
                      {offsetof(stFAMILY_INFO, cPlayAreaCD), 1},
                      {offsetof(stFAMILY_INFO, cJoinType), 1},
                      {offsetof(stFAMILY_INFO, Introduce), sizeof(stFAMILY_INFO::Introduce)}};
        // A field covers the bytes from its start up to, but not including, start plus size: one
        // at 100 of size 4 covers 100 to 103. Bytes outside all the fields must be zero, so no
        // leftover memory goes out with the request.
        for (size_t i = 0; i < body.size(); ++i) {
            bool inside = false;
            for (const auto& f : fields) inside = inside || (i >= f.at && i < f.at + f.size);
            if (!inside) { EXPECT_EQ(body[i], 0) << "byte " << i; }
        }
    }
};

// A name needs two characters unless it is empty right after a search that had a name; the next
// test shows that exception.
TEST_F(FamilyEnterPanelsTest, ANameSearchNeedsTwoLettersAndAnEmptyAnswerLeavesThePanelsClear) {
    cFamilySearchLayer* search = searchPanel();
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->isVisible());
    EXPECT_FALSE(shown(search->getListUi(), "<scene>tap_bg1"));
    CCZqTextFieldEx* input = field(search->getListUi(), "<input>search");
    ASSERT_NE(input, nullptr);
    // The length counts characters and not bytes: these three bytes would pass a rule of two if
    // bytes were counted.
    input->setString("\xEA\xB0\x80");  // one character of three bytes
    clearSent();
    ASSERT_TRUE(search->getListUi()->sendCommand("<btn>search"));
    EXPECT_EQ(notice(), "two letters");
    EXPECT_TRUE(sent(netid::CS_FAM_SEARCH).empty());
    dropNotice();
    // An empty name after a search without a name is refused the same way.
    input->setString("");
    ASSERT_TRUE(search->getListUi()->sendCommand("<btn>search"));
    EXPECT_EQ(notice(), "two letters");
    dropNotice();

    input->setString("Owls");
    ASSERT_TRUE(search->getListUi()->sendCommand("<btn>search"));
    // Nothing was cleared since before the two refused tries, so a count of one also shows that
    // neither of them sent a request.
    const auto searches = sent(netid::CS_FAM_SEARCH);
    ASSERT_EQ(searches.size(), 1u);
    // The name is read up to its terminating zero, so the rest of the fixed array does not matter
    // here.
    EXPECT_EQ(std::string(searches[0].data() + offsetof(stCS_FAM_SEARCH, szSearchName)), "Owls");

    // The answer for nothing found must leave the info and member panels empty and not showing an
    // earlier family.
    searchAnswer({});
    EXPECT_EQ(notice(), "none found");
    EXPECT_EQ(textIn(search->getInfoUi(), "<text>family_name"), "");
    EXPECT_EQ(textIn(search->getMemberUi(), "<text>num"), "");
    EXPECT_EQ(row(search, 1), nullptr);  // only the closing button row
}

TEST_F(FamilyEnterPanelsTest, OpenedOnTheSearchThePanelShowsTheLastNameAndAnEmptyNameDropsIt) {
    // This search goes out before the scene exists. The family manager keeps it as the last one,
    // and the panel takes "Bears" from there when it opens.
    stCS_FAM_SEARCH last = family->getDefaultSearchData(FAM_SEARCH_TYPE_RANDOM);
    std::snprintf(last.szSearchName, sizeof last.szSearchName, "%s", "Bears");
    family->sendFamilySearch(last);
    cFamilySearchLayer* search = searchPanel();
    ASSERT_NE(search, nullptr);
    CCZqTextFieldEx* input = field(search->getListUi(), "<input>search");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->getString(), "Bears");
    // The last search had a name, so an empty field is a wish to drop it: the request goes out,
    // with a zero as the first byte of the name.
    input->setString("");
    clearSent();
    ASSERT_TRUE(search->getListUi()->sendCommand("<btn>search"));
    const auto searches = sent(netid::CS_FAM_SEARCH);
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches[0][offsetof(stCS_FAM_SEARCH, szSearchName)], 0);
}

// Follows one answer through the panels: the rows are sorted, the first family is chosen by
// itself, a press on a row changes the choice, and the member tab fills from an answer of its own.
TEST_F(FamilyEnterPanelsTest, FoundFamiliesAreListedAndTheChosenOneFillsTheInfoAndMemberPanels) {
    cFamilyEnterScene* scene = enter();
    ASSERT_NE(scene, nullptr);
    // The button starts a random search, and the scene moves to the search state with the answer
    // below.
    ASSERT_TRUE(scene->getButtonLayer()->sendCommand("<btn>find"));
    stFAMILY_INFO owls = found(90, "Owls", 3, 20, 500);
    std::snprintf(owls.szMasterNickName, sizeof owls.szMasterNickName, "%s", "Hoot");
    owls.cPlayAreaCD = 1;
    owls.PlayTime = kAllTimes;
    owls.FunitureCount = 4;
    // Sent with 100, 500 and 50 points, the families are listed as Owls, Bats, Moles. The order of
    // sending differs from the expected one, so an unsorted list would fail.
    searchAnswer({found(80, "Bats", 20, 20, 100), owls, found(70, "Moles", 1, 20, 50)});
    ASSERT_EQ(scene->getState(), cFamilyEnterScene::STATE_SEARCH);
    cFamilySearchLayer* search = scene->getSearchLayer();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(notice(), "filtered");  // the random search filters on every time and region 0

    // Best ranking points first; the full family shows its count in red.
    EXPECT_EQ(textIn(row(search, 0), "<_text>name"), "Owls");
    // The row pads the count to two digits, 03/20, while the info panel below writes the same
    // count as "3 of 20".
    EXPECT_EQ(textIn(row(search, 0), "<_text>to_number"), "03/20");
    EXPECT_FALSE(shown(row(search, 0), "<_text>to_number_red"));
    EXPECT_EQ(textIn(row(search, 1), "<_text>to_number_red"), "20/20");
    EXPECT_FALSE(shown(row(search, 1), "<_text>to_number"));
    // The row of the chosen family has its button disabled, which also shows that the first row
    // was chosen without a press.
    EXPECT_FALSE(enabled(row(search, 0), "<btn>bg"));
    EXPECT_TRUE(enabled(row(search, 1), "<btn>bg"));
    // Each row, and the search-again row after them, is as large as its layout (not the window),
    // so that the list stacks them one under the other.
    for (int i = 0; i < 4; ++i) {
        CCZqUILayer* r = row(search, i);
        ASSERT_NE(r, nullptr) << "row " << i;
        EXPECT_EQ(r->getContentSize(), r->getUIRect().size) << "row " << i;
        EXPECT_LT(r->getContentSize().height, engine::Director::getInstance()->getWinSize().height) << "row " << i;
    }
    CCZqUILayer* info = search->getInfoUi();
    EXPECT_EQ(textIn(info, "<text>family_name"), "Owls");
    EXPECT_EQ(textIn(info, "<text>master_name2"), "Hoot");
    EXPECT_EQ(textIn(info, "<text>family_num2"), "3 of 20");
    EXPECT_EQ(textIn(info, "<text>area_info2"), "Seoul");
    EXPECT_EQ(textIn(info, "<text>life_pattern2"), "Any time");
    EXPECT_EQ(textIn(info, "<text>join_info2"), "automatic");
    EXPECT_EQ(textIn(info, "<text>furniture_num2"), "4 items");

    // Row 2 is Moles, the family with the id 70. Choosing it refills the info panel and frees the
    // button of row 0.
    ASSERT_TRUE(row(search, 2)->sendCommand("<btn>bg"));
    EXPECT_EQ(family->getSearchSelectFamilyID(), 70);
    EXPECT_EQ(textIn(info, "<text>family_name"), "Moles");
    EXPECT_TRUE(enabled(row(search, 0), "<btn>bg"));

    // The member tab asks for the members; their answer shows the member panel.
    clearSent();
    ASSERT_TRUE(info->sendCommand("<btn>member"));
    const auto asks = sent(netid::CS_FAM_MEMBER_INFO);
    ASSERT_EQ(asks.size(), 1u);
    // The body holds the family id in bytes 0 to 7, the number of members in bytes 8 and 9, and
    // the member records from byte 10. The id is that of the chosen family, 70.
    std::vector<char> members;
    put(members, 0, int64_t{70});
    put(members, 8, uint16_t{1});
    stFAMILY_MEMBER_INFO mole = member(2000);
    mole.FamID = 70;
    put(members, 10, mole);
    receive(netid::CSC_FAM_MEMBER_LIST, members);
    // The panels change places when the answer arrives; the press on the tab only sent the
    // request.
    EXPECT_FALSE(info->isVisible());
    EXPECT_TRUE(search->getMemberUi()->isVisible());
    EXPECT_EQ(search->getMemberUi()->getControlAsCCZqScrollLayer("<scroll>list")->getItemCount(), 1);
    // The member order picked in the sort popup redraws the list.
    ASSERT_TRUE(search->getMemberUi()->sendCommand("<btn>range"));
    auto* sort = instant<cFamilyMemberSortPopup>(cFamilyMemberSortPopup::kTag);
    ASSERT_NE(sort, nullptr);
    ASSERT_TRUE(sort->sendCommand("<btn>sort2"));
    ASSERT_TRUE(sort->sendCommand("<btn>close"));
    EXPECT_EQ(search->getMemberUi()->getControlAsCCZqScrollLayer("<scroll>list")->getItemCount(), 1);
    // The panel took the order: the sort popup it opens next marks it.
    ASSERT_TRUE(search->getMemberUi()->sendCommand("<btn>range"));
    // The first popup was closed, so its pointer must not be used again and the new popup is
    // fetched by its tag.
    sort = instant<cFamilyMemberSortPopup>(cFamilyMemberSortPopup::kTag);
    ASSERT_NE(sort, nullptr);
    // The popup marks the current order by disabling its button, so sort2 is off and sort3 can
    // still be pressed.
    EXPECT_FALSE(sort->getControlAsCCZqMenuItemSprite("<btn>sort2")->isEnabled());
    EXPECT_TRUE(sort->getControlAsCCZqMenuItemSprite("<btn>sort3")->isEnabled());
    ASSERT_TRUE(sort->sendCommand("<btn>close"));
    ASSERT_TRUE(search->getMemberUi()->sendCommand("<btn>infor"));
    EXPECT_TRUE(info->isVisible());

    // Leaving the panel forgets the typed name and the tab.
    field(search->getListUi(), "<input>search")->setString("Mo");
    // The back key is handed straight to the scene, which hides the panel and clears its field.
    scene->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_FALSE(search->isVisible());
    EXPECT_EQ(field(search->getListUi(), "<input>search")->getString(), "");
}

// The first press switches the time filter off and searches at once; the second opens the picker
// and sends the user to choose.
TEST_F(FamilyEnterPanelsTest, AFilterMarkTurnsTheFilterOffAndSearchesAgain) {
    cFamilyEnterScene* scene = enter();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->getButtonLayer()->sendCommand("<btn>find"));
    searchAnswer({found(90, "Owls", 3, 20, 500)});
    // The random search leaves its "filtered" notice, which has to go before the notice of the
    // next search is read.
    dropNotice();
    cFamilySearchLayer* search = scene->getSearchLayer();
    EXPECT_TRUE(shown(search->getListUi(), "<_scene>check1"));
    clearSent();
    ASSERT_TRUE(search->getListUi()->sendCommand("<btn>time_on"));
    EXPECT_FALSE(shown(search->getListUi(), "<_scene>check1"));
    const auto searches = sent(netid::CS_FAM_SEARCH);
    ASSERT_EQ(searches.size(), 1u);
    // The play time is read as a signed byte, so a byte of 0xFF gives -1, which stands for no time
    // filter.
    EXPECT_EQ(timeOf(searches[0]), -1);
    searchAnswer({found(90, "Owls", 3, 20, 500)});
    EXPECT_EQ(notice(), "any time");
    dropNotice();
    // With the filter off the mark opens the picker on the current filter.
    ASSERT_TRUE(search->getListUi()->sendCommand("<btn>time_on"));
    auto* picker = instant<cFamilyPlayTimePopup>(cFamilyPlayTimePopup::kTag);
    ASSERT_NE(picker, nullptr);
    // Switching the filter off did not lose the chosen times: the picker still opens with 1 + 2 +
    // 4 = 7 checked.
    EXPECT_EQ(timesChecked(picker), kAllTimes);
    EXPECT_TRUE(shown(picker, "<scene>all"));
}

// Takes a creation from the form to the request: the press sends a name check, a free answer opens
// the confirmation, and the confirmation's ok sends the record.
TEST_F(FamilyEnterPanelsTest, TheCreateButtonChecksTheNameFirstAndAFreeNameGoesStraightToTheConfirmation) {
    cFamilyCreateLayer* create = createPanel();
    ASSERT_NE(create, nullptr);
    EXPECT_TRUE(create->isVisible());
    CCZqTextFieldEx* name = field(create->getFamilyUi(), "<input>name");
    ASSERT_NE(name, nullptr);
    std::string eight;
    for (int i = 0; i < 8; ++i) eight += "\xF0\x9F\xA6\x89";  // eight four-byte characters: 32 bytes
    name->setString(eight);
    // Sixty characters of four bytes make 240 bytes, more than the introduction holds; the request
    // below must carry 180 of them, cut between two characters.
    std::string faces;
    for (int i = 0; i < 60; ++i) faces += "\xF0\x9F\x98\x80";
    field(create->getFamilyUi(), "<input>introduce")->setString(faces);
    ASSERT_TRUE(create->getFamilyUi()->sendCommand("<btn>open"));
    ASSERT_TRUE(create->getOptionUi()->isVisible());
    // The region is picked while the play time is left alone, so the request shows one chosen
    // value and one default.
    ASSERT_TRUE(create->getOptionUi()->sendCommand("<btn>plus2"));
    auto* regions = instant<cFamilyPlayRegionPopup>(cFamilyPlayRegionPopup::kTag);
    ASSERT_NE(regions, nullptr);
    ASSERT_TRUE(regions->getCityUi()->sendCommand("<btn>busan"));
    ASSERT_TRUE(regions->sendCommand("<btn>ok"));
    EXPECT_EQ(textIn(create->getOptionUi(), "<text>area2"), "Busan");

    clearSent();
    ASSERT_TRUE(create->getConfirmUi()->sendCommand("<btn>family_make"));
    const auto checks = sent(netid::CS_FAM_CHECK_NAME);
    ASSERT_EQ(checks.size(), 1u);
    // The 32 bytes of the name and one terminating zero. Eight characters of four bytes are the
    // longest name, so this is also the case where the zero is easiest to lose.
    ASSERT_EQ(checks[0].size(), 33u);
    EXPECT_EQ(std::string(checks[0].data()), eight);
    // Without the server's answer the creation has to wait, so no record may go out yet.
    EXPECT_TRUE(sent(netid::CS_FAM_CREATE).empty());

    // A free answer ends the waiting, so the flag falls before the confirmation is answered. No
    // price is set in this test, which is why the plain confirmation opens and not the popup for
    // paying.
    nameCheckAnswer(-1);
    EXPECT_FALSE(create->getFamilyCreateBtn());
    cFamilyMessageBox* ask = box(cFamilyCreateLayer::kTagCreateConfirm);
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(bodyOf(ask), "create " + eight + "?");
    clearSent();
    ASSERT_TRUE(ask->sendCommand("<btn>ok"));
    EXPECT_EQ(box(cFamilyCreateLayer::kTagCreateConfirm), nullptr);
    const auto creates = sent(netid::CS_FAM_CREATE);
    ASSERT_EQ(creates.size(), 1u);
    ASSERT_EQ(creates[0].size(), sizeof(stFAMILY_INFO));
    stFAMILY_INFO sentInfo{};
    // The body is copied into a real struct before its fields are read, since a char buffer
    // promises no alignment.
    std::memcpy(&sentInfo, creates[0].data(), sizeof sentInfo);
    EXPECT_EQ(std::string(sentInfo.FamName), eight);
    EXPECT_EQ(std::string(sentInfo.Introduce), faces.substr(0, 180));  // 45 whole characters
    const int32_t playTime = sentInfo.PlayTime;
    // The untouched play time stays at its default of all times, 7, and the region is the id of
    // Busan, 2.
    EXPECT_EQ(playTime, kAllTimes);
    const int region = sentInfo.cPlayAreaCD;
    const int joinType = sentInfo.cJoinType;
    EXPECT_EQ(region, 2);
    EXPECT_EQ(joinType, 1);
    const stEMBLEM_INFO drawn = create->getEmblem();  // the one drawn at construction
    // The emblem is compared byte by byte with the one the panel holds, so the preview and the
    // request cannot differ.
    EXPECT_EQ(std::memcmp(creates[0].data() + offsetof(stFAMILY_INFO, EmblemInfo), &drawn, sizeof drawn), 0);
    expectZeroOutsideTheFields(creates[0]);

    // A changed letter needs a new check; a taken name says so.
    name->setString("Owlz");
    clearSent();
    // The free answer held for the old name only, so the press asks the server again and does not
    // open the confirmation.
    ASSERT_TRUE(create->getConfirmUi()->sendCommand("<btn>family_make"));
    EXPECT_EQ(sent(netid::CS_FAM_CHECK_NAME).size(), 1u);
    nameCheckAnswer(55);
    EXPECT_EQ(bodyOf(box(cFamilyManager::kTagGeneral)), "name taken");
    EXPECT_FALSE(create->getFamilyCreateBtn());
}

TEST_F(FamilyEnterPanelsTest, APricedCreationAsksToPayAndAWaitingJoinRequestIsConfirmedFirst) {
    // The two added entries give the creation a price: the popup below shows the 300 of the fourth
    // one, and the fifth names gold as the currency.
    setGroups({{1, 13, 5}, {1, 53, 2}, {1, 12, 1}, {1, 11, 300}, {1, 10, CURRENCY_GOLD_P}});
    // The waiting request is set before the scene opens; it is what makes the creation ask whether
    // to drop it.
    USER_FAMILY_INFO waiting{};
    waiting.FamStatus = FM_STATUS_JOIN_REQUEST;
    family->setUserInfo(waiting);
    cFamilyCreateLayer* create = createPanel();
    ASSERT_NE(create, nullptr);
    field(create->getFamilyUi(), "<input>name")->setString("Owls");
    ASSERT_TRUE(create->getConfirmUi()->sendCommand("<btn>family_make"));
    // With a price set, the free answer leads to the popup for paying and not to the confirmation
    // seen in the test above.
    nameCheckAnswer(-1);
    auto* pay = instant<cFamilyUseCurrencyPopup>(cFamilyUseCurrencyPopup::kTag);
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(textIn(pay, "<_text>price"), "300");
    // Short of gold: the shortage popup, nothing sent.
    clearSent();
    // The user has less than 300 gold at this point, so ok opens the shortage popup and the
    // creation stops there.
    ASSERT_TRUE(pay->sendCommand("<btn>ok"));
    EXPECT_NE(instant<cFamilyNeedCurrencyPopup>(cFamilyNeedCurrencyPopup::kTag), nullptr);
    EXPECT_TRUE(sent(netid::CS_FAM_CREATE).empty());
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyNeedCurrencyPopup::kTag);

    // Now 1000 covers the 300.
    me()->Gold_P = 1000;
    // The name has not changed since its free answer, so this press opens the popup for paying
    // without a new answer from the server.
    ASSERT_TRUE(create->getConfirmUi()->sendCommand("<btn>family_make"));
    pay = instant<cFamilyUseCurrencyPopup>(cFamilyUseCurrencyPopup::kTag);
    ASSERT_NE(pay, nullptr);
    ASSERT_TRUE(pay->sendCommand("<btn>ok"));
    // The question about the waiting request uses the tag of the creation confirmation, so the
    // body text tells the two apart.
    cFamilyMessageBox* drop = box(cFamilyCreateLayer::kTagCreateConfirm);
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(bodyOf(drop), "drop your request?");
    EXPECT_TRUE(sent(netid::CS_FAM_CREATE).empty());
    // A no closes the box and sends nothing, even though the price was already accepted.
    ASSERT_TRUE(drop->sendCommand("<btn>no"));
    EXPECT_TRUE(sent(netid::CS_FAM_CREATE).empty());
    EXPECT_EQ(box(cFamilyCreateLayer::kTagCreateConfirm), nullptr);
}

TEST_F(FamilyEnterPanelsTest, AFilteredIntroductionShowsMaskedAndTheEmblemResetReturnsToTheFirstDraw) {
    loadWords();
    cFamilyCreateLayer* create = createPanel();
    ASSERT_NE(create, nullptr);
    CCZqTextFieldEx* intro = field(create->getFamilyUi(), "<input>introduce");
    ASSERT_NE(intro, nullptr);
    intro->setString("so bad");
    // Each masked letter becomes one star, so the text keeps its length, and the rest of it stays
    // readable.
    EXPECT_EQ(intro->getString(), "so ***");
    // A masked text longer than the field keeps whole characters within 180 bytes.
    std::string faces = "bad";
    // Three letters and 57 faces make 3 + 57 * 4 = 231 bytes.
    for (int i = 0; i < 57; ++i) faces += "\xF0\x9F\x98\x80";
    intro->setString(faces);
    // The 3 stars and 44 faces make 179 bytes. One more face would make 183, over the 180, so the
    // last byte of room stays unused and no character is split.
    EXPECT_EQ(intro->getString(), "***" + faces.substr(3, 176));

    ASSERT_TRUE(create->getFamilyUi()->sendCommand("<btn>question_mark"));
    auto* help = instant<cFamilyOptionInfoHelpPopup>(cFamilyOptionInfoHelpPopup::kTag);
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->sendCommand("<btn>ok"));

    const stEMBLEM_INFO first = create->getEmblem();  // the one drawn at construction
    // A copy of the first emblem with one part changed, so that taking it over and resetting it
    // can both be seen.
    stEMBLEM_INFO other = first;
    other.part[0] = 9;
    // During emblem editing the other title shows and the creation button is disabled, so no
    // creation can start from there.
    ASSERT_TRUE(create->getConfirmUi()->sendCommand("<btn>emblem_make"));
    EXPECT_FALSE(shown(create, "<scene>title_family"));
    EXPECT_FALSE(enabled(create->getConfirmUi(), "<btn>family_make"));
    EXPECT_TRUE(shown(create, "<scene>title_emblem"));
    create->onCallbackChangeEmblem(other);
    EXPECT_EQ(create->getEmblem().part[0], 9);
    ASSERT_TRUE(create->getConfirmUi()->sendCommand("<btn>emblem_reset"));
    // The whole record is compared, because a reset that restored one part alone would pass a
    // check of part[0].
    EXPECT_EQ(std::memcmp(&create->getEmblem(), &first, sizeof first), 0);

    // Leaving and coming back clears the form; the reset still returns to the first draw.
    create->onCallbackChangeEmblem(other);
    auto* scene = dynamic_cast<cFamilyEnterScene*>(scenes->getCurScene());
    scene->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);  // leaves emblem editing
    EXPECT_EQ(scene->getState(), cFamilyEnterScene::STATE_CREATE);
    EXPECT_TRUE(shown(create, "<scene>title_family"));
    EXPECT_FALSE(shown(create, "<scene>title_emblem"));
    // The first back left the editor for the form; this second one leaves the form for the
    // buttons, which clears the typed text.
    scene->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(scene->getState(), cFamilyEnterScene::STATE_BUTTONS);
    EXPECT_EQ(intro->getString(), "");
    // clearData is called directly here to show that it restores the first emblem without the
    // scene's help.
    create->onCallbackChangeEmblem(other);
    create->clearData();
    EXPECT_EQ(std::memcmp(&create->getEmblem(), &first, sizeof first), 0);
}

// Watches where the two panels hang: during an effect they are children of its "in" and "out"
// layers, and afterwards both must be back under the left layer, with one visible.
TEST_F(FamilyEnterPanelsTest, TheEmblemEditorComesInThroughTheChangeEffectAndTheBackKeyTakesItOut) {
    cFamilyCreateLayer* create = createPanel();
    ASSERT_NE(create, nullptr);
    auto* scene = dynamic_cast<cFamilyEnterScene*>(scenes->getCurScene());
    cFamilyEmblemSetting* editor = create->getEmblemUi();
    CCZqUILayerEx* form = create->getFamilyUi();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(form, nullptr);
    // The home of both panels. The pointer is kept to compare their parent before and after each
    // effect.
    engine::Node* left = create->getControl("<layer>left");
    EXPECT_FALSE(editor->isVisible());
    ASSERT_TRUE(create->getConfirmUi()->sendCommand("<btn>emblem_make"));
    auto* effect = instant<cFamilyUiChangeEffect>(cFamilyUiChangeEffect::kTag);
    ASSERT_NE(effect, nullptr);
    // The panel that appears goes into "in" and the one that leaves into "out"; the panels
    // themselves are moved, not copies of them.
    EXPECT_EQ(editor->getParent(), effect->getControl("<_layer>in"));
    EXPECT_EQ(form->getParent(), effect->getControl("<_layer>out"));
    // Three frames of 0.1 s pass the "end" moment, which the layout sets at 200 ms.
    frames(3, 0.1f);
    EXPECT_EQ(editor->getParent(), left);
    EXPECT_EQ(form->getParent(), left);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(form->isVisible());
    // The move to the effect and back must keep the same editor, since the panel goes on using its
    // pointer.
    EXPECT_EQ(create->getEmblemUi(), editor);

    // The editor's ok goes back to the form through a new effect.
    ASSERT_TRUE(editor->sendCommand("<btn>ok"));
    // The titles change at once with the press, before a frame has run; the panels follow when the
    // effect ends.
    EXPECT_TRUE(shown(create, "<scene>title_family"));
    EXPECT_FALSE(shown(create, "<scene>title_emblem"));
    frames(3, 0.1f);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(editor->isVisible());

    // The back key in the middle of an effect replaces it; the panels still come home.
    ASSERT_TRUE(create->getConfirmUi()->sendCommand("<btn>emblem_make"));
    ASSERT_NE(instant<cFamilyUiChangeEffect>(cFamilyUiChangeEffect::kTag), nullptr);
    // No frame has run since the press, so the first effect still holds both panels. The new
    // effect has to take them over before the old one goes, or they would go with it.
    scene->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(scene->getState(), cFamilyEnterScene::STATE_CREATE);
    EXPECT_TRUE(shown(create, "<scene>title_family"));
    EXPECT_FALSE(shown(create, "<scene>title_emblem"));
    cFamilyUiChangeEffect* back = instant<cFamilyUiChangeEffect>(cFamilyUiChangeEffect::kTag);
    ASSERT_NE(back, nullptr);
    // The direction is turned round: the form is now the panel that comes in.
    EXPECT_EQ(form->getParent(), back->getControl("<_layer>in"));
    // Ten frames make a full second, well past the 200 ms, so the effect has had time to end and
    // to be removed.
    frames(10, 0.1f);
    EXPECT_EQ(instant<cFamilyUiChangeEffect>(cFamilyUiChangeEffect::kTag), nullptr);
    EXPECT_EQ(form->getParent(), left);
    EXPECT_EQ(editor->getParent(), left);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(FamilyEnterPanelsTest, TheInfoPanelAsksToJoinTheChosenFamilyAndVisitsItsHome) {
    cFamilySearchLayer* search = searchPanel();
    ASSERT_NE(search, nullptr);
    // A single family in the answer is chosen by itself, so the info panel's buttons act on it
    // without a press on its row.
    searchAnswer({found(90, "Owls", 3, 20, 500)});
    dropNotice();
    ASSERT_TRUE(search->getInfoUi()->sendCommand("<btn>join"));
    // The name is remembered with the press, before the confirmation is answered.
    EXPECT_EQ(family->getJoinRequestFamilyName(), "Owls");
    // The confirmation is taken away unanswered, so that it does not stand in the way of the
    // visit.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyManager::kTagJoinConfirm);
    ASSERT_TRUE(search->getInfoUi()->sendCommand("<btn>visit"));
    // The visit changes the scene, and the new id can be read once the change has run to its end.
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_HOME);
}

TEST_F(FamilyEnterPanelsTest, TheKeyboardTypesTheNameWithinEightCharacters) {
    cFamilySearchLayer* search = searchPanel();
    ASSERT_NE(search, nullptr);
    CCZqTextFieldEx* input = field(search->getListUi(), "<input>search");
    ASSERT_NE(input, nullptr);
    auto* ime = CCZqTextFieldTTF::CCZqIMEDelegate::getInstance();
    // The field has to be known to the input delegate before it can be attached to the keyboard.
    ASSERT_TRUE(ime->isRegistered(input));
    ime->attachWithIME(input);
    // The attaching is given a few frames to finish before the letters are sent.
    frames(5, 0.1f);
    engine::IMEDispatcher* keyboard = engine::IMEDispatcher::sharedDispatcher();
    // Nine characters are typed one at a time; the eighth fills the field and the "!" is dropped.
    for (const char* c : {"O", "w", "l", "s", "O", "w", "l", "s", "!"}) keyboard->dispatchInsertText(c, 1);
    EXPECT_EQ(input->getString(), "OwlsOwls");
    // One step back takes one character, which shows that the dropped "!" was not kept somewhere
    // behind the text.
    keyboard->dispatchDeleteBackward();
    EXPECT_EQ(input->getString(), "OwlsOwl");
    // The panel lets go of the keyboard for its field, and after a few frames nothing may be
    // attached, or later keys would still reach the field.
    search->detachWithIME();
    frames(5, 0.1f);
    EXPECT_FALSE(keyboard->isAnyDelegateAttachedWithIME());
}

}  // namespace
}  // namespace familytest
