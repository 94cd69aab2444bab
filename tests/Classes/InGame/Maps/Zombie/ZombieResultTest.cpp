// The zombie result: the single-play frames with the survivor picture, the reward count-up and
// the computer rewards, and the multiplayer rows, team marks and bonus icon of the zombie finishes.
#include "ZombiePiecesFixture.h"
#include "screens/InGame/CCZqPopupX.h"
#include "model/InGame/GameOverRecords.h"
#include "screens/InGame/Maps/Zombie/CZombieResult.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqUILayerEx.h"

namespace zombietest {
namespace {

// The record is a member and not a local of single(), so the address handed to SetResultInfo stays
// valid while a test runs the clock on.
class Result : public ZombiePieces {
protected:
    // Puts the result on the stage before it gets its record, and clears the record first so that
    // nothing is carried over from an earlier call in the same test. Returns null when the result
    // cannot be made, which callers must check.
    CZombieResult* single(int finish, int clearType, int64_t basic, int64_t clear) {
        CZombieResult* result = CZombieResult::node();
        if (!result) return nullptr;
        stage->addChild(result);
        record = SINGLEGAMEOVERRESULT{};
        record.FinishType = finish;
        record.nClearType = clearType;
        record.tBasicReward = basic;
        record.tClearReward = clear;
        result->SetResultInfo(&record);
        return result;
    }
    // A missing frame or text gives "?", which cannot be mistaken for an empty text or a number.
    static std::string textOf(CZombieResult* result, const char* name) {
        CCZqFont* font = result && result->getCurResult() ? result->getCurResult()->getControlAsCCZqFont(name) : nullptr;
        return font ? std::string(font->getText().c_str()) : std::string("?");
    }
    static bool shown(CZombieResult* result, const char* name) {
        engine::Node* node = result && result->getCurResult() ? result->getCurResult()->getControl(name) : nullptr;
        return node && node->isVisible();
    }
    SINGLEGAMEOVERRESULT record{};
};

TEST_F(Result, ASinglePlayLossToTheKingShowsTheZombieFrameAndTheSurvivor) {
    const struct {
        int finish;
        const char* frame;
        bool survivor;
    } cases[] = {{FinishType_ZombiKing_Win, "zombie_SinglePlay_LOSE", true}, {1, "SinglePlay_LOSE", false}};
    // Both cases are losses with the same reward. Only the finish type differs, so the frame and
    // the survivor picture must follow from it.
    for (const auto& c : cases) {
        CZombieResult* result = single(c.finish, 0, 300, 0);
        ASSERT_NE(result, nullptr);
        ASSERT_NE(result->getCurResult(), nullptr);
        EXPECT_EQ(result->getCurResult()->getMultiSceneName(), c.frame);
        EXPECT_FALSE(result->getMyWinFlag());
        EXPECT_EQ(textOf(result, "<text>Lose_Gold"), "300");
        EXPECT_EQ(shown(result, "<scene>Single_human"), c.survivor) << c.finish;
        result->removeFromParent();
    }
}

TEST_F(Result, AWinByTheHumansShowsTheSurvivorAndAPlainWinDoesNotCountUp) {
    CZombieResult* result = single(FinishType_Humans_Win, 1, 500, 40);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getCurResult()->getMultiSceneName(), "SinglePlay_WIN");
    EXPECT_TRUE(result->getMyWinFlag());
    EXPECT_TRUE(shown(result, "<scene>Single_human"));
    // 2 s is well past the 1.3 s at which a count-up would begin, so the clear reward of 40 has
    // had its chance to be added and the text still shows the basic 500.
    runFor(2000);
    EXPECT_EQ(textOf(result, "<text>WIN_Gold"), "500");
}

TEST_F(Result, AClearRewardBelowTenCountsUpByTenAndStopsAtTheTotal) {
    // Clear type 2 is the case that counts up here: from the basic 1000 towards 1000 + 7.
    CZombieResult* result = single(2, 2, 1000, 7);
    ASSERT_NE(result, nullptr);
    runFor(1200);
    EXPECT_EQ(textOf(result, "<text>WIN_Gold"), "1000") << "the count-up starts after 1.3 s";
    // Now at 1350 ms, just after the first step. A step of ten would give 1010, so the value is
    // held at the total of 1007; the later check at 2 s shows that it stays there.
    runFor(150);
    EXPECT_EQ(textOf(result, "<text>WIN_Gold"), "1007") << "the first step of ten reaches the total";
    runFor(650);
    EXPECT_EQ(textOf(result, "<text>WIN_Gold"), "1007");
    EXPECT_EQ(textOf(result, "<_text>TripleReward"), "7");
}

TEST_F(Result, AComputerDifficultyOutsideOneToThreeShowsNoBonusRewards) {
    cGlobal::sharedClass()->setAiDifficulty(4);
    CZombieResult* result = single(2, 1, 100, 0);
    ASSERT_NE(result, nullptr);
    // "0" and not "?" means the texts are present in the frame and hold a zero.
    for (const char* name : {"<text>Reward1", "<text>Reward2", "<text>Reward3"}) EXPECT_EQ(textOf(result, name), "0") << name;
}

// The countdown check runs once a second and shows the countdown once 15 checks have counted.
TEST_F(Result, TheCountdownShowsAfterFifteenChecks) {
    CZombieResult* result = single(1, 0, 10, 0);
    ASSERT_NE(result, nullptr);
    engine::Node* timer = result->getCurResult()->getControl("<layer>dTimer");
    ASSERT_NE(timer, nullptr);
    // At 13.5 s fewer than 15 one-second checks have run, so the timer layer is still empty; at
    // 16.5 s the countdown has been added as its one child.
    runFor(13500);
    EXPECT_EQ(timer->getChildrenCount(), 0u);
    runFor(3000);
    EXPECT_EQ(timer->getChildrenCount(), 1u);
}

// The result is never put on the stage here; the tests call its row and team mark methods directly
// on layers they build themselves.
class Multiplayer : public Result {
protected:
    void SetUp() override {
        Result::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be asked for
        // before going on.
        if (HasFatalFailure()) return;
        result = CZombieResult::node();
        ASSERT_NE(result, nullptr);
        // No parent holds this result, so the fixture keeps its own reference until TearDown.
        result->retain();
    }
    void TearDown() override {
        // TearDown also runs when SetUp stopped early, and then there may be no result.
        if (result) {
            // The tests pass the address of the fixture's own record, so the result is made to let
            // go of it before it is released.
            result->setResult(nullptr);
            result->release();
        }
        Result::TearDown();
    }
    // Fields that are not set stay zero, and the user ID is derived from the server number, so
    // users in different slots differ.
    GAMEOVERUSERINFO user(int server, int rank, int team) {
        GAMEOVERUSERINFO u{};
        u.userUID = 500 + server;
        u.ServPNum = static_cast<uint8_t>(server);
        u.MyRank = static_cast<uint8_t>(rank);
        u.cTeamNo = static_cast<uint8_t>(team);
        return u;
    }
    CZombieResult* result = nullptr;
    GAMEOVERRESULT over{};
};

TEST_F(Multiplayer, ZombieFinishRowsMarkTheZombies) {
    over.FinishType = FinishType_ZombiKing_Win;
    result->setResult(&over);
    const struct {
        int myRank, given;
        bool icon;
    } cases[] = {{1, 0, true}, {0, 0, false}, {0, 2, false}};
    for (const auto& c : cases) {
        // A new row for each case, so that an icon shown by the first cannot leak into the next.
        CCZqUILayerEx* row = CCZqUILayerEx::simpleUI(cResult::kFile, "row");
        ASSERT_NE(row, nullptr);
        result->setUserResultInfo(0, false, c.given, row, user(kRival, c.myRank, 0));
        engine::Node* icon = row->getControl("<_scene>zombie_icon");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->isVisible(), c.icon) << c.myRank << c.given;
    }
    EXPECT_NE(result->getMonopolyMultiSceneName(static_cast<EFinishType>(15)), "bonus_icon5");
    over.FinishType = FinishType_Humans_Win;
    EXPECT_EQ(result->getMonopolyMultiSceneName(static_cast<EFinishType>(16)), "bonus_icon5");
}

// Team 1 has three members here and slot 1 belongs to team 2, so three marks are expected: one in
// the first layer and two in the other. Without the slot rule the first mark is that of the first
// record, the rival with rank 1, drawn as a losing zombie. With it the first mark is this client's
// own, rank 0, drawn as a winner.
TEST_F(Multiplayer, TeamMarksOfAZombieFinishGoFirstOrByTheOwnSlot) {
    cGlobal::sharedClass()->getRoomInfo()->NowUserNum = 4;
    over.FinishType = FinishType_Humans_Win;
    over.Gui[0] = user(kRival, 1, 1);
    over.Gui[1] = user(kMine, 0, 1);
    over.Gui[2] = user(1, 0, 2);
    over.Gui[3] = user(3, 1, 1);
    for (bool bySlot : {false, true}) {
        // Marks are added as children, so a layer used for both passes would hold six of them and
        // spoil the counts.
        CCZqUILayerEx* layer = CCZqUILayerEx::simpleUI(cResult::kFile, "team");
        ASSERT_NE(layer, nullptr);
        result->createTeamMark(layer, 1, &over, true, bySlot);
        CCZqLayer* first = layer->getControlAsCCZqLayer("<layer>win_icon2");
        CCZqLayer* others = layer->getControlAsCCZqLayer("<layer>win_icon3");
        ASSERT_NE(first, nullptr);
        ASSERT_NE(others, nullptr);
        // This must stop the test on failure, because the first child is read by index below.
        ASSERT_EQ(first->getChildrenCount(), 1u) << bySlot;
        EXPECT_EQ(others->getChildrenCount(), 2u) << bySlot;
        // The first row is a zombie; this client's own row a survivor.
        EXPECT_STREQ(shownName(dynamic_cast<CCZqSprite*>(first->getChildren().at(0))),
                     bySlot ? "team_win_red2" : "team_lose_red2_zombie");
    }
}

}  // namespace
}  // namespace zombietest
