// The family ranking: the rank badge by rank and family count, the ranking page and the final
// ranking answers through the family home, the reward row a final ranking names, and a
// ranking row that asks for its family's info.
#include <fstream>
#include <sstream>

#include "FamilyFixture.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/cImgNumber.h"
#include "screens/Family/cFamilyHomeScene.h"
#include "screens/Family/cFamilyRank.h"
#include "model/Data/MissionTableRecords.h"

namespace familytest {
namespace {

// Builds the layout entry of a digit control. The first word of its text names the digit sheet,
// which SetUp has to copy into the test folder for the number to be drawn.
std::string imgnum(const std::string& name) {
    return R"({"name": ")" + name + R"(", "kind": "script", "text": "digits, main, x, 0, 0, l, c", "script": {"rect": [0, 20, 50, 0]}})";
}

class FamilyRankTest : public FamilyTest {
protected:
    void SetUp() override {
        FamilyTest::SetUp();
        // The digit sheet is a fixture file, copied through a string into the folder where the
        // written layouts are looked up.
        std::ifstream digits(testsupport::fixturePath("/imgnum/digits.zqspr"));
        std::stringstream bytes;
        bytes << digits.rdbuf();
        dir.write("spr/digits.zqspr", bytes.str());
        const std::vector<std::string> row = {layer("<_layer>emblem", 10), text("<_text>name", 30), imgnum("<_imgNum>RpScore"),
                                              layer("<layer>rank", 50), scene("<btn>bg")};
        // The own row is a list row with three more controls: the text for an unranked family and
        // the two buttons that switch between best and own rank.
        std::vector<std::string> mine = row;
        for (const std::string& extra : {text("<_text>rankzero", 70), scene("<btn>OurRANK", "panel", 20, 10),
                                         scene("<btn>BestRANK", "panel", 80, 10)})
            mine.push_back(extra);
        dir.write("spr/Family_main.zqspr",
                  file({multi("family_rank", {scene("<scene>1"), scene("<scene>2"), scene("<scene>3"),
                                              scene("<scene>travel_01"), scene("<scene>travel_02"),
                                              scene("<scene>travel_03"), imgnum("<imgNum>rank")}),
                        multi("family_ranking_list", row), multi("family_ranking_list_my", mine),
                        multi("pop_family_ranking",
                              {lobbypanel::scroll("<scroll>list"), layer("<layer>goods1", 150), layer("<layer>goods2", 130),
                               text("<text>goods1_num", 110), text("<text>goods2_name", 90), layer("<layer>list_my", 70),
                               scene("<btn>ok", "panel", 50, 10)})}));
        dir.write("spr/reward_gift.zqspr", file({multi("gift", {scene("<scene>box")})}));
        ZqFileUtils::ClearSearchPath();
        // Both number formats start as a bare "%d", so the badge tests can compare plain digits.
        // One test replaces them later to see the format at work.
        cStringTable::sharedClass()->setText("s2957", "%d");
        cStringTable::sharedClass()->setText("s3065", "%d");
        cStringTable::sharedClass()->setText("s3265", "not ranked");
        // The reward table needs all 18 rows, as the final ranking test reaches the last one. Row
        // i is worth 1000 * (i + 1) rings and names goods i, so a shown value tells which row was
        // used.
        std::vector<FAMILY_RANK_REWARD_INFO> table(18);
        for (int i = 0; i < 18; ++i) {
            table[static_cast<size_t>(i)].familyRingValue = 1000 * (i + 1);
            std::snprintf(table[static_cast<size_t>(i)].rewardString, 64, "reward_%d", i);
            std::snprintf(table[static_cast<size_t>(i)].rewardSpr, 64, "%s", "reward_gift.zqspr");
            std::snprintf(table[static_cast<size_t>(i)].rwwardMultiScene, 64, "%s", "gift");
        }
        table[2].rewardSpr[0] = '\0';  // a row without picture
        writeRecords("Data/FamilyRankReward.dat", table);
        // The written file is loaded back through the real loader, so the popups read their
        // rewards the way they do from a data file.
        ASSERT_TRUE(items.LoadFamilyRankReward("Data/FamilyRankReward.dat"));
        for (int i = 0; i < 18; ++i)
            cStringTable::sharedClass()->setText(("reward_" + std::to_string(i)).c_str(), ("goods " + std::to_string(i)).c_str());
    }
    // Zero-fills the record and cuts a name that is too long to its field, so rows built here
    // always carry a terminated name.
    static stSC_FAMILY_RANK_INFO ranked(int64_t famId, int rank, int total, int64_t score, const char* name) {
        stSC_FAMILY_RANK_INFO r{};
        r.info.FamID = famId;
        r.info.FamilyRank = rank;
        r.info.FamilyRankTotCount = total;
        r.info.FamilyRankScore = score;
        std::snprintf(r.FamName, sizeof r.FamName, "%s", name);
        return r;
    }
    static std::vector<char> rewardBody(int rank, int32_t kind, int32_t row, const std::vector<stSC_FAMILY_RANK_INFO>& rows) {
        std::vector<char> body;
        // The own part of the answer is family 70 with score 4321, of which only the info without
        // a name is sent. The name in the popup's own row must therefore come from elsewhere.
        const stSC_FAMILY_RANK_INFO own = ranked(70, rank, 500, 4321, "");
        put(body, 0, own.info);
        // Layout of the answer: 24 bytes of own rank info, the kind at 24, the reward row at 28, a
        // two-byte row count at 32, and the ranking rows packed from byte 34 on.
        put(body, 24, kind);
        put(body, 28, row);
        put(body, 32, static_cast<uint16_t>(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i) put(body, 34 + i * sizeof(stSC_FAMILY_RANK_INFO), rows[i]);
        return body;
    }
    void enterHome() {
        joinFamily(0);
        // Works on a copy and sets it back, so the family gets the name "Owls" before the home
        // opens. The reward popup's own row shows this name.
        stFAMILY_INFO info = family->getFamilyInfo();
        std::snprintf(info.FamName, sizeof info.FamName, "%s", "Owls");
        family->setFamilyInfo(info);
        family->changeFamilyHomeScene(&family->getFamilyInfo(), 0, false, 0);
        testsupport::finishSceneTransition();
        ASSERT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_HOME);
    }
    // Gives null when nothing is queued for the home, so callers check the pointer before they use
    // it.
    cFamilyRankRewardPopup* queuedReward() const {
        return dynamic_cast<cFamilyRankRewardPopup*>(cPopUpManager::sharedClass()->getChildByOrderAndScene(
            cFamilyRankRewardPopup::kOrder, SCENE_FAMILY_HOME));
    }
};

TEST_F(FamilyRankTest, TheBadgeShowsAPictureARankOrAPercentile) {
    enterLobby();
    struct Case {
        int rank, total;
        const char* picture;  // the one shown sprite, or null for the number
        const char* number;
    };
    // Ranks of 0 or less show the travel picture, 1 to 3 their own picture and 4 to 100 the rank
    // as a number. Above 100 it is rank * 100 / total, held between 1 and 100: 250 of 1000 gives
    // 25, 150 of 100000 gives 1 and 900 of 300 gives 100. A total of 0 gives 100 instead of a
    // division by zero.
    for (const Case& c : std::vector<Case>{{0, 10, "<scene>travel_01", ""},
                                           {-4, 10, "<scene>travel_01", ""},
                                           {1, 10, "<scene>1", ""},
                                           {3, 10, "<scene>3", ""},
                                           {4, 10, nullptr, "4"},
                                           {57, 10, nullptr, "57"},
                                           {100, 10, nullptr, "100"},
                                           {250, 1000, nullptr, "25"},
                                           {101, 0, nullptr, "100"},
                                           {150, 100000, nullptr, "1"},
                                           {900, 300, nullptr, "100"}}) {
        cFamilyRankImg* badge = cFamilyRankImg::node();
        ASSERT_TRUE(badge->initFamilyRankImg(c.rank, c.total, nullptr));
        // All six pictures are checked for each case, so a second picture left visible fails as
        // well as a missing one.
        for (const char* name : {"<scene>1", "<scene>2", "<scene>3", "<scene>travel_01", "<scene>travel_02", "<scene>travel_03"}) {
            const bool expected = c.picture && std::string(c.picture) == name;
            EXPECT_EQ(badge->getControl(name)->isVisible(), expected) << c.rank << " " << name;
        }
        cImgNumber* number = badge->getControlAsImgNumber("<imgNum>rank");
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->isVisible(), c.picture == nullptr) << c.rank;
        if (!c.picture) { EXPECT_EQ(std::string(number->getText().c_str()), c.number) << c.rank; }
    }
    // The number goes through its format; a text that is no one-number format shows the number.
    cStringTable::sharedClass()->setText("s2957", "No.%d");
    cStringTable::sharedClass()->setText("s3065", "top %d%%");
    // 57 goes through the format for ranks, while 250 of 1000 is above 100 and goes through the
    // one for percentiles.
    EXPECT_EQ(cFamilyRankImg::rankText(57, 10), "No.57");
    EXPECT_EQ(cFamilyRankImg::rankText(250, 1000), "top 25%");
    // A "%s" would make the formatter treat the number as a pointer to text, so such a format is
    // passed over and the bare number returned.
    cStringTable::sharedClass()->setText("s2957", "%s");
    EXPECT_EQ(cFamilyRankImg::rankText(57, 10), "57");
}

TEST_F(FamilyRankTest, ARankingPageIsFiledByRankAndUnrankedRowsByTheFamilyCount) {
    enterLobby();
    enterHome();
    std::vector<char> body;
    // The rows are sent out of order, and the third has rank 0 among 7 families. It is filed under
    // 7, the family count, and not under 0.
    const std::vector<stSC_FAMILY_RANK_INFO> rows = {ranked(81, 2, 90, 500, "B"), ranked(82, 1, 90, 900, "A"),
                                                     ranked(83, 0, 7, 0, "C")};
    // The page begins with a two-byte row count, and the rows follow packed from byte 2.
    put(body, 0, static_cast<uint16_t>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) put(body, 2 + i * sizeof(stSC_FAMILY_RANK_INFO), rows[i]);
    receive(netid::CSC_FAMILY_RANK_LIST, body);
    cFamilyHomeScene* home = dynamic_cast<cFamilyHomeScene*>(scenes->GetSceneBase(SCENE_FAMILY_HOME));
    std::vector<std::pair<int, int64_t>> filed;
    // The rows are read out in the order the list keeps them, so the comparison checks the sorting
    // along with the keys.
    for (const auto& entry : home->getRankList()) filed.emplace_back(entry.first, int64_t{entry.second.info.FamID});
    EXPECT_EQ(filed, (std::vector<std::pair<int, int64_t>>{{1, 82}, {2, 81}, {7, 83}}));
    // A count that promises more rows than the body holds is refused whole.
    body.resize(body.size() - 1);
    receive(netid::CSC_FAMILY_RANK_LIST, body);
    // The body is one byte short for its count of 3. The list of the earlier page stays as it was,
    // neither emptied nor partly filled.
    EXPECT_EQ(home->getRankList().size(), 3u);
    // A rank row is kept only for the own family.
    std::vector<char> other;
    put(other, 0, ranked(81, 2, 90, 500, "B"));
    receive(netid::SC_FAMILY_RANK_INFO, other);
    // Family 81 is not the own family 70, so the own rank is still at its starting value of 0.
    EXPECT_EQ(family->getMyFamilyRankInfo().info.FamilyRank, 0);
    std::vector<char> own;
    put(own, 0, ranked(70, 12, 90, 321, "Owls"));
    receive(netid::SC_FAMILY_RANK_INFO, own);
    EXPECT_EQ(family->getMyFamilyRankInfo().info.FamilyRank, 12);
}

TEST_F(FamilyRankTest, AFinalRankingOpensItsRewardWithTheListAndTheOwnRow) {
    enterLobby();
    enterHome();
    // Two rows share rank 2. The list holds one row for each rank and keeps the first to arrive,
    // so three rows sent become two shown.
    const std::vector<stSC_FAMILY_RANK_INFO> rows = {ranked(82, 2, 500, 800, "B"), ranked(81, 1, 500, 1234567, "A"),
                                                     ranked(84, 2, 500, 700, "dropped")};
    // Own rank 0, kind 1, row 4. Rows of kind 1 begin at table row 13, so this is 13 + 4 = 17, the
    // last one, worth 1000 * 18 = 18,000 rings.
    receive(netid::CSC_FAMILY_RANK_REWARD, rewardBody(0, 1, 4, rows));
    ASSERT_EQ(cPopUpManager::sharedClass()->getSceneOrderPopupCount(SCENE_FAMILY_HOME), 1);
    cFamilyRankRewardPopup* popup = queuedReward();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(textIn(popup, "<text>goods2_name"), "goods 17");
    EXPECT_EQ(textIn(popup, "<text>goods1_num"), "18,000");
    CCZqScrollLayer* list = popup->getControlAsCCZqScrollLayer("<scroll>list");
    ASSERT_EQ(list->getItemCount(), 2);
    // List items are tagged with their rank, so tag 1 finds family A although it was sent second.
    auto* first = dynamic_cast<cFamilyRankListSlot*>(list->getItemByTag(1));
    auto* second = dynamic_cast<cFamilyRankListSlot*>(list->getItemByTag(2));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(textIn(first, "<_text>name"), "A");
    EXPECT_EQ(std::string(first->getControlAsImgNumber("<_imgNum>RpScore")->getText().c_str()), "1,234,567");
    EXPECT_EQ(textIn(second, "<_text>name"), "B");  // the later row of an equal rank is dropped
    CCZqUILayerEx* mine = popup->getMySlot();
    ASSERT_NE(mine, nullptr);
    // With rank 0 the own row still has its name, but the text for unranked families takes the
    // place of the score, and the switch to the own rank is hidden since there is no rank to go
    // to.
    EXPECT_EQ(textIn(mine, "<_text>name"), "Owls");
    EXPECT_TRUE(mine->getControl("<_text>rankzero")->isVisible());
    EXPECT_EQ(textIn(mine, "<_text>rankzero"), "not ranked");
    EXPECT_FALSE(mine->getControlAsImgNumber("<_imgNum>RpScore")->isVisible());
    EXPECT_FALSE(mine->getControl("<btn>OurRANK")->isVisible());
}

TEST_F(FamilyRankTest, ARewardOutsideTheTableOrACutAnswerOpensNoPopup) {
    // The home's popups wait for the home or for any scene.
    auto queuedForHome = [] {
        // Counts both places a popup could be filed, so one opened under the other key would not
        // slip past the checks.
        return cPopUpManager::sharedClass()->getSceneOrderPopupCount(SCENE_FAMILY_HOME) +
               cPopUpManager::sharedClass()->getSceneOrderPopupCount(-1);
    };
    enterLobby();
    enterHome();
    const std::vector<stSC_FAMILY_RANK_INFO> rows = {ranked(81, 1, 500, 10, "A")};
    struct Case {
        int32_t kind, row;
    };
    // Kind 1 row 5 would be table row 18, one past the end. Kind 0 covers rows 0 to 12 only, so 13
    // is refused although the table has it. Then come an unknown kind, a negative row, and row 2,
    // which has no picture.
    for (const Case& c : std::vector<Case>{{1, 5}, {0, 13}, {2, 0}, {0, -1}, {0, 2}}) {
        receive(netid::CSC_FAMILY_RANK_REWARD, rewardBody(5, c.kind, c.row, rows));
        EXPECT_EQ(queuedForHome(), 0) << c.kind << " " << c.row;
    }
    std::vector<char> cut = rewardBody(5, 0, 1, rows);
    // The cut takes 10 bytes off the only ranking row, so the count promises more than is there.
    cut.resize(cut.size() - 10);
    receive(netid::CSC_FAMILY_RANK_REWARD, cut);
    // 30 bytes end in the middle of the reward row number, before the count can be read at all.
    cut.resize(30);
    receive(netid::CSC_FAMILY_RANK_REWARD, cut);
    EXPECT_EQ(queuedForHome(), 0);
    // A whole answer with a rank row opens it, the own row showing its score.
    receive(netid::CSC_FAMILY_RANK_REWARD, rewardBody(5, 0, 12, rows));
    cFamilyRankRewardPopup* popup = queuedReward();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(textIn(popup, "<text>goods2_name"), "goods 12");
    EXPECT_EQ(std::string(popup->getMySlot()->getControlAsImgNumber("<_imgNum>RpScore")->getText().c_str()), "4,321");
    EXPECT_FALSE(popup->getMySlot()->getControl("<_text>rankzero")->isVisible());
}

TEST_F(FamilyRankTest, TheOwnRowSwitchesBetweenTheBestAndTheOwnRank) {
    enterLobby();
    enterHome();
    // The own family is at rank 5 and is also in the list that was sent, so there is both a best
    // row and an own row to switch between.
    receive(netid::CSC_FAMILY_RANK_REWARD, rewardBody(5, 0, 0, {ranked(81, 1, 500, 10, "A"), ranked(70, 5, 500, 4, "Owls")}));
    cFamilyRankRewardPopup* popup = queuedReward();
    ASSERT_NE(popup, nullptr);
    CCZqUILayerEx* mine = popup->getMySlot();
    EXPECT_TRUE(mine->sendCommand("<btn>OurRANK"));
    // The two buttons take turns in the own row: each press hides the pressed one and shows the
    // other, which leads back.
    EXPECT_FALSE(mine->getControl("<btn>OurRANK")->isVisible());
    EXPECT_TRUE(mine->getControl("<btn>BestRANK")->isVisible());
    EXPECT_TRUE(mine->sendCommand("<btn>BestRANK"));
    EXPECT_TRUE(mine->getControl("<btn>OurRANK")->isVisible());
    EXPECT_FALSE(mine->getControl("<btn>BestRANK")->isVisible());
}

TEST_F(FamilyRankTest, ATappedRankingRowAsksForThatFamilysInfo) {
    enterLobby();
    cFamilyRankListSlot* slot = cFamilyRankListSlot::node();
    // The id needs more than 32 bits, so a request that cut it to an int would not match. The last
    // argument decides whether a tap on the row asks for the family.
    ASSERT_TRUE(slot->initFamilyRankListSlot(ranked(0x0102030405LL, 4, 10, 1, "A"), true));
    clearSent();
    EXPECT_TRUE(slot->sendCommand("<btn>bg"));
    std::vector<char> expected;
    // The request is a 4-byte 2 followed at once by the 8-byte family id, 12 bytes with no padding
    // between.
    put(expected, 0, int32_t{2});
    put(expected, 4, int64_t{0x0102030405LL});
    EXPECT_EQ(sent(6133), (std::vector<std::vector<char>>{expected}));
    cFamilyRankListSlot* still = cFamilyRankListSlot::node();
    ASSERT_TRUE(still->initFamilyRankListSlot(ranked(9, 4, 10, 1, "B"), false));
    clearSent();
    // The result of the press is left unchecked on purpose of scope: what counts for a row that
    // takes no taps is that no request goes out.
    still->sendCommand("<btn>bg");
    EXPECT_TRUE(sent(6133).empty());
}

}  // namespace
}  // namespace familytest
