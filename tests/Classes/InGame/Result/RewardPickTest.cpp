// The reward box pick: the boxes panel, the prize popup and its decoys.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "screens/InGame/Result/cGameRewardPopup.h"
#include "screens/InGame/Result/cGameRewardSelect.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "ResultFixture.h"
#include "model/Data/RewardTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "support/TempDir.h"

namespace resulttest {
namespace {

// Runs the result screen with the reward game switched on and a match that user 777 wins. The
// fixture owns the reward table and lends it to the shared inventory, so a test decides which
// items the boxes can hold by calling setTable(), and gives them readable names through
// nameItems().
class RewardPick : public ResultScreen {
protected:
    void SetUp() override {
        ResultScreen::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here before the inventory is used.
        if (HasFatalFailure()) return;
        // A fixed seed makes whatever draws from the drand48 family repeat from run to run.
        srand48(1);
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(&table);
        me->setRewardGameFlag(true);
        row(record, 0, 777, kServer, 0);
        row(record, 1, 900, 0, 1);
    }
    void TearDown() override {
        // TearDown runs even after a failed SetUp, hence the check for a missing inventory. The
        // table is detached before the base tears down and before the member is destroyed, so the
        // inventory does not keep a pointer to a dead table.
        if (cGlobal::sharedClass()->getInventory()) cGlobal::sharedClass()->getInventory()->setRondelItemManager(nullptr);
        ResultScreen::TearDown();
    }
    // Replaces the whole reward table with pairs of item id and probability. The manager hands out
    // its vector as a const reference, so the cast edits the manager's own rows in place; the
    // fields not set here stay zero.
    void setTable(const std::vector<std::pair<int, int>>& records) {
        std::vector<REWARD_GAME_RESULT>& rows =
            const_cast<std::vector<REWARD_GAME_RESULT>&>(items()->GetRewardGameResultVector());
        rows.clear();
        for (const auto& r : records) {
            REWARD_GAME_RESULT record{};
            record.rewardItem = r.first;
            record.probability = r.second;
            rows.push_back(record);
        }
    }
    RondelItemManager* items() { return &table; }
    // Item records whose name key "i<id>" reads "item <id>" in the string table.
    void nameItems(const std::vector<int>& ids) {
        std::vector<_ITEM_INFO> rows;
        for (int id : ids) {
            _ITEM_INFO item;
            // The records are written to disk as raw bytes below, so the whole struct is zeroed
            // first, padding included.
            std::memset(static_cast<void*>(&item), 0, sizeof item);
            item.itemInfoUID = id;
            std::snprintf(item.itemNameIndex, sizeof item.itemNameIndex, "i%d", id);
            rows.push_back(item);
            addText(item.itemNameIndex, name(id));
        }
        // The list file is simply the records back to back with no header: six ids give 6 *
        // sizeof(_ITEM_INFO) bytes.
        const char* bytes = reinterpret_cast<const char*>(rows.data());
        folder.write("Data/ItemList.dat", std::string(bytes, rows.size() * sizeof(_ITEM_INFO)));
        // The loader is given a relative path, so the temporary folder must be on the search path
        // before LoadItemInfoList() runs.
        ZqFileUtils::AddSearchPath(folder.path().c_str());
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(table.LoadItemInfoList("Data/ItemList.dat"));
    }
    static std::string name(long long id) { return "item " + std::to_string(id); }
    testsupport::TempDir folder;
    RondelItemManager table;
    // Finds the boxes panel as the first child of its holder layer. The result is null when the
    // layer is missing or empty or holds another type, so callers assert on it before use.
    cGameRewardSelect* select(cResult* r) {
        CCZqLayer* holder = r->getCurResult()->getControlAsCCZqLayer("<layer>Add_Compensation");
        return holder && !holder->getChildren().empty() ? dynamic_cast<cGameRewardSelect*>(holder->getChildren().front())
                                                        : nullptr;
    }
};

TEST_F(RewardPick, StreakDigits) {
    struct Case {
        int streak;
        bool tens, units;
    };
    // The digits are those of the streak's last two places, and a leading zero is hidden: 12 shows
    // both, 7 shows the units alone, and 105 has a tens digit of 0, so just its 5 appears. The
    // no-info picture stands for streaks below 2, here 0 and -13.
    for (const Case& c : {Case{7, false, true}, Case{12, true, true}, Case{0, false, false}, Case{105, false, true},
                         Case{-13, false, false}}) {  // a negative streak from the server shows no digit
        SCOPED_TRACE(c.streak);
        me->GetUserInfo()->winConsecutive = c.streak;
        // Each pass opens the screen on its own copy, so the fixture's record stays as SetUp
        // filled it.
        GAMEOVERRESULT copy = record;
        cResult* r = open(&copy);
        cGameRewardSelect* boxes = select(r);
        ASSERT_NE(boxes, nullptr);
        EXPECT_EQ(boxes->getControl("<scene>number0")->isVisible(), c.tens);
        EXPECT_EQ(boxes->getControl("<scene>number1")->isVisible(), c.units);
        EXPECT_EQ(boxes->getControl("<scene>noinfo")->isVisible(), c.streak < 2);
    }
}

// A pick stores the box and asks 0.5 s later; a second tap asks nothing more, nor the 22 s timer.
TEST_F(RewardPick, PickAsksOnceHalfASecondLater) {
    cResult* r = open(&record);
    cGameRewardSelect* boxes = select(r);
    ASSERT_NE(boxes, nullptr);
    CCZqLayer* holder = boxes->getControlAsCCZqLayer("<layer>Treasure_Box");
    auto* treasure = holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(0)) : nullptr;
    ASSERT_NE(treasure, nullptr);
    // Button names count from 1 while the stored pick counts from 0: box 3 is stored as 2.
    ASSERT_TRUE(treasure->sendCommand("<btn>Treasure_Box3"));
    EXPECT_EQ(r->getGameRewardSelectNum(), 2);
    tick(0.4);
    EXPECT_TRUE(nothingSent(6023));
    tick(0.1);
    // The request has an empty body, so the chosen box is not told to the server; it just decides
    // where the prize is shown.
    EXPECT_EQ(sent(6023), std::vector<char>());
    // A later tap is still handled and moves the stored pick to box 1 (index 0), but it must not
    // start a second request.
    EXPECT_TRUE(treasure->sendCommand("<btn>Treasure_Box1"));
    EXPECT_EQ(r->getGameRewardSelectNum(), 0);
    // Together with the 0.5 s above this reaches 25.5 s, past both the 22 s reward request and the
    // 25 s leave.
    tick(25.0);
    // The leave request at 25 s comes after anything asked before it.
    EXPECT_FALSE(sent(2807).empty());
    EXPECT_EQ(count(6023), 1);
}

// Pick index 2: the prize first in box 3, then the decoys in boxes 1 and 2, 0.3 s apart.
TEST_F(RewardPick, PrizeFirstThenDecoys) {
    // The prize, 99, has a name but no row in the reward table, so it cannot also turn up as a
    // decoy.
    nameItems({99, 11, 12, 13, 14, 15});
    setTable({{11, 5}, {12, 5}, {13, 0}, {14, 5}, {15, 5}});
    cResult* r = open(&record);
    // The pick is set directly instead of tapping a box, so no request timer starts and the test
    // controls when the prize arrives.
    r->setGameRewardSelectNum(2);
    r->showGameRewardPopup(99);
    EXPECT_TRUE(r->getisViewGameReward());
    tick(0.1);
    auto* prize = dynamic_cast<cGameRewardPopup*>(r->getChildByTag(RESULT_POP_GAME_REWARD));
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->getRewardItemUID(), 99);
    // The names the three boxes show, box 1 to box 3.
    auto shown = [&] {
        // Labels are read afresh on each call. A control that is not there gives a marker text,
        // which keeps it apart from a box that is still blank.
        std::vector<std::string> names;
        for (const char* box : {"<text>reward1", "<text>reward2", "<text>reward3"}) {
            CCZqFont* text = prize->getPopup() ? prize->getPopup()->getControlAsCCZqFont(box) : nullptr;
            names.push_back(text ? text->getText().c_str() : "<missing>");
        }
        return names;
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"", "", ""}));
    // Counted from the popup's opening, nothing shows at 0.2 s; the prize appears at 0.3 s and the
    // decoys at 0.6 s and 0.9 s.
    tick(0.2);
    EXPECT_EQ(shown(), (std::vector<std::string>{"", "", ""}));
    tick(0.1);
    // The picked box (3) shows the prize first, then boxes 1 and 2 their decoys.
    EXPECT_EQ(shown(), (std::vector<std::string>{"", "", "item 99"}));
    tick(0.3);
    // Which decoy is drawn is not fixed here, so the text is read first and then the full row is
    // compared, which shows that the other boxes did not change. A box left blank would fail the
    // decoy check further down.
    const std::string first = shown()[0];
    EXPECT_EQ(shown(), (std::vector<std::string>{first, "", "item 99"}));
    tick(0.3);
    const std::string second = shown()[1];
    EXPECT_EQ(shown(), (std::vector<std::string>{first, second, "item 99"}));
    // Decoys are other usable records, never one of probability 0 (13).
    for (const std::string& decoy : {first, second})
        EXPECT_TRUE(decoy == name(11) || decoy == name(12) || decoy == name(14) || decoy == name(15)) << decoy;
    EXPECT_NE(first, second);
    tick(1.0);
    EXPECT_EQ(shown(), (std::vector<std::string>{first, second, "item 99"}));
}

TEST_F(RewardPick, DecoyDraws) {
    cGameRewardPopup* popup = cGameRewardPopup::createGameRewardPopup();
    ASSERT_NE(popup, nullptr);
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> table;
        long long prize;
        // Whether the first and second decoy are expected. The first is filled before the second,
        // so a lone usable record gives true, false.
        bool first, second;
    };
    const std::vector<Case> cases = {
        {"empty table", {}, 5, false, false},
        {"two usable records end the draw", {{11, 1}, {12, 0}, {13, 1}}, 5, true, true},
        {"one usable record gives one decoy", {{11, 1}, {12, 0}}, 5, true, false},
        {"only the prize itself", {{5, 1}}, 5, false, false},
        {"the prize among three draws leaves two", {{5, 1}, {6, 1}, {7, 1}}, 5, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setTable(c.table);
        // An id of 0 means no decoy. Starting from -1 makes the cases without one pass only if
        // pickDummyReward() writes the 0 itself.
        long long d1 = -1, d2 = -1;
        popup->pickDummyReward(c.prize, d1, d2);
        EXPECT_EQ(d1 != 0, c.first);
        EXPECT_EQ(d2 != 0, c.second);
        EXPECT_NE(d1, c.prize);
        EXPECT_NE(d2, c.prize);
        // Two missing decoys are both 0 and therefore equal, so the ids are compared just when two
        // are expected.
        if (c.first && c.second) { EXPECT_NE(d1, d2); }
    }
}

// No pick: the 22 s request, then the prize shows in box 1.
TEST_F(RewardPick, NoPickShowsThePrizeInTheFirstBox) {
    // No names are loaded, since this test checks box positions and not labels.
    setTable({{11, 1}, {12, 1}, {14, 1}});
    cResult* r = open(&record);
    tick(22.0);
    EXPECT_EQ(sent(6023), std::vector<char>());
    r->showGameRewardPopup(12);
    tick(0.1);
    auto* prize = dynamic_cast<cGameRewardPopup*>(r->getChildByTag(RESULT_POP_GAME_REWARD));
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->getCandidate(0).boxIndex, 0);
    EXPECT_EQ(prize->getCandidate(1).boxIndex, 1);
    EXPECT_EQ(prize->getCandidate(2).boxIndex, 2);
}

// The prize popup's ok leaves: outside the money channels with the leave request.
TEST_F(RewardPick, OkLeavesTheRoom) {
    // In channel 4 leaving sends 2807 instead of going back to the room scene.
    cGlobal::sharedClass()->setSelectSeedType(4);
    cResult* r = open(&record);
    r->showGameRewardPopup(12);
    tick(0.1);
    auto* prize = dynamic_cast<cGameRewardPopup*>(r->getChildByTag(RESULT_POP_GAME_REWARD));
    ASSERT_NE(prize, nullptr);
    ASSERT_NE(prize->getPopup(), nullptr);
    prize->getPopup()->sendCommand("<btn>ok");
    // The popup is gone without a tick in between, unlike the share popups, which take time to
    // hide.
    EXPECT_EQ(r->getChildByTag(RESULT_POP_GAME_REWARD), nullptr);
    EXPECT_EQ(sent(2807), std::vector<char>(netclient::Bytes().i32(kRoom).i32(kUNum).i64(777)));
}

}  // namespace
}  // namespace resulttest
