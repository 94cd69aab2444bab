// The result of a match against computer players: the frame, the clear reward, the count-up and
// the tips.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ui/CCZqFont.h"
#include "ui/cImgNumber.h"
#include "ResultFixture.h"
#include "model/cUtil.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"

namespace resulttest {
namespace {

// The fixture gives the screen known inputs: nine tips, two map texts and a three-row reward
// table, all in shared objects, so TearDown has to empty or restore what later tests could see.
// Each test then fills a result record with single(), opens it with openSingle() and reads the
// controls back through label() and visible().
class SinglePlay : public ResultScreen {
protected:
    void SetUp() override {
        ResultScreen::SetUp();
        // An ASSERT that fails in the base SetUp returns only from that function, so without this
        // check the setup would go on over a half-built stage.
        if (HasFatalFailure()) return;
        // A fixed seed makes draws from the drand48 family repeat from run to run.
        srand48(11);
        for (int i = 0; i < 9; ++i) {
            // Each text carries its own id after "tip ", so a label that starts with "tip s24"
            // shows that the tip came from this list and not from the two map texts below.
            static const char* const tips[] = {"s2409", "s2412", "s2413", "s2414", "s2415", "s2416", "s2417", "s2418", "s2419"};
            addText(tips[i], std::string("tip ") + tips[i]);
        }
        addText("s6013", "base camp");
        addText("s4207", "adventure");
        std::vector<_AI_REWARD_INFO> rows;
        for (int32_t d = 1; d <= 3; ++d) {
            _AI_REWARD_INFO info{};
            // The difficulty, the gold range's least, then the triple, line and tourist rewards.
            const int32_t values[6] = {d, 7, 50 * d, 100 * d, 100 * d + 1, 100 * d + 2};
            // The six values fill the first 24 bytes of raw and the rest stays zero from info{}.
            // The row for difficulty 2 holds 2, 7, 100, 200, 201, 202, which is where the expected
            // 200, 201 and 202 of the difficulty test come from.
            std::memcpy(info.raw, values, sizeof values);
            rows.push_back(info);
        }
        // The old pointer has to be saved before the next line overwrites it, because TearDown
        // puts it back.
        savedFiles = gDataFileMan;
        gDataFileMan = cDataFileManager::sharedClass();
        gDataFileMan->setAiReward(rows);
        cGlobal::sharedClass()->setAiDifficulty(2);
    }
    void TearDown() override {
        // The rows live in the shared manager and would outlast the test, so they are emptied as
        // well as the pointer being restored.
        cDataFileManager::sharedClass()->setAiReward({});
        gDataFileMan = savedFiles;
        cGlobal::sharedClass()->setResultHideControls({});
        ResultScreen::TearDown();
    }
    // The result is set before the screen joins the game node. The record is passed by pointer and
    // SetResultInfo may write to it: the base camp test reads a changed clear type from its own
    // record afterwards.
    cResult* openSingle(SINGLEGAMEOVERRESULT* r) {
        cResult* result = cResult::node();
        if (!result) return nullptr;
        result->SetResultInfo(r);
        game->addChildWithZorderTag(result, cResult::kTag, 0);
        return result;
    }
    // Fields not named here stay zero. The finish type defaults to 1, and only the map tests pass
    // another one.
    static SINGLEGAMEOVERRESULT single(int clearType, int64_t basic, int64_t clear, int finish = 1) {
        SINGLEGAMEOVERRESULT r{};
        r.nClearType = clearType;
        r.tBasicReward = basic;
        r.tClearReward = clear;
        r.FinishType = finish;
        return r;
    }
    static std::string label(CCZqUILayer* layer, const char* control) {
        CCZqFont* font = layer ? layer->getControlAsCCZqFont(control) : nullptr;
        return font ? font->getText().c_str() : "<none>";
    }
    // False means either hidden or absent. Unlike label(), this needs a layer that is not null.
    static bool visible(CCZqUILayer* layer, const char* control) {
        engine::Node* node = layer->getControl(control);
        return node && node->isVisible();
    }
    cDataFileManager* savedFiles = nullptr;
    // Steps 0.1 s at a time, noting the shown money after each step.
    std::vector<std::string> countUp(cResult* r, int steps) {
        // Entry i is the label after (i + 1) * 0.1 s, so shown[11] belongs to 1.2 s and shown[25]
        // to 2.6 s.
        std::vector<std::string> shown;
        for (int i = 0; i < steps; ++i) {
            tick(0.1);
            shown.push_back(label(r->getCurResult(), "<text>WIN_Gold"));
        }
        return shown;
    }
};

// With a clear reward of 25 the step is 25 / 10 = 2 in whole numbers. Twelve steps reach 1024, and
// a thirteenth full step would give 1026, past the total of 1025, so the last one must be cut to
// 1.
TEST_F(SinglePlay, TheCountUpStepsATenthOfTheClearRewardAndClampsTheLastStep) {
    SINGLEGAMEOVERRESULT r = single(2, 1000, 25);
    cResult* screen = openSingle(&r);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getCurResult(), nullptr);
    EXPECT_EQ(std::string(screen->getCurResult()->getMultiSceneName().c_str()), "SinglePlay_WIN");
    EXPECT_TRUE(screen->getMyWinFlag());
    EXPECT_EQ(label(screen->getCurResult(), "<text>WIN_Gold"), "1000");
    EXPECT_TRUE(visible(screen->getCurResult(), "<scene>Triple"));
    EXPECT_FALSE(visible(screen->getCurResult(), "<scene>Line"));
    EXPECT_EQ(label(screen->getCurResult(), "<_text>TripleReward"), "25");
    const std::vector<std::string> shown = countUp(screen, 26);
    // Nothing up to 1.2 s; then one run per 0.1 s from 1.3 s: 1002, 1004, ... 1024 and the 13th,
    // clamped, at 2.5 s.
    EXPECT_EQ(shown[11], "1000");
    std::vector<std::string> runs;
    // Repeats and the starting 1000 are dropped, leaving one entry per change. A skipped, doubled
    // or overshooting step then makes the list differ from the expected one.
    for (const std::string& s : shown)
        if (s != "1000" && (runs.empty() || runs.back() != s)) runs.push_back(s);
    std::vector<std::string> expected;
    // The loop gives the twelve values 1002 to 1024, and the clamped 1025 follows as the
    // thirteenth.
    for (int v = 1002; v <= 1024; v += 2) expected.push_back(std::to_string(v));
    expected.push_back("1025");
    EXPECT_EQ(runs, expected);
    EXPECT_EQ(shown[25], "1025");
    // The last step falls at 2.5 s, so by 2.6 s the timer must have unscheduled itself.
    EXPECT_FALSE(screen->isScheduled(&cResult::singleAniTimer));
}

TEST_F(SinglePlay, ClearTypesDecideTheCountUp) {
    struct Case {
        const char* name;
        int clearType;
        int64_t clear;
        int64_t step;
        bool counts;
        const char* final;
    };
    // The step is compared only where a positive reward is counted. Type 2 with a reward of 0
    // still starts the timer but never changes the 500, type 1 ignores its reward of 40, and type
    // 4 goes from 500 by 100 / 10 = 10 to 510 first and 600 last.
    const Case cases[] = {
        {"triple without a clear reward", 2, 0, 10, true, "500"},
        {"won without a clear bonus", 1, 40, 0, false, "500"},
        {"tourist monopoly", 4, 100, 10, true, "600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SINGLEGAMEOVERRESULT r = single(c.clearType, 500, c.clear);
        cResult* screen = openSingle(&r);
        ASSERT_NE(screen, nullptr);
        // This has to be read before the first tick, since the timer is gone at the end of every
        // case and would no longer tell them apart.
        EXPECT_EQ(screen->isScheduled(&cResult::singleAniTimer), c.counts);
        // Ten steps from 1.3 s end at 2.2 s, so 25 ticks leave room for the longest count here.
        const std::vector<std::string> shown = countUp(screen, 25);
        // A counted clear reward first shows the base plus one step.
        const auto first =
            std::find_if(shown.begin(), shown.end(), [](const std::string& s) { return s != "500"; });
        if (c.counts && c.clear > 0) {
            ASSERT_NE(first, shown.end());
            EXPECT_EQ(*first, std::to_string(500 + c.step));
        } else {
            EXPECT_EQ(first, shown.end());
        }
        EXPECT_EQ(label(screen->getCurResult(), "<text>WIN_Gold"), c.final);
        EXPECT_FALSE(screen->isScheduled(&cResult::singleAniTimer));
        // Each case takes its screen out of the game node, so the next one does not open beside
        // it.
        screen->removeFromParent();
    }
}

TEST_F(SinglePlay, RewardsOfTheDifficulty) {
    struct Case {
        int difficulty;
        const char* triple;
        const char* line;
        const char* tour;
    };
    // The table has rows for 1 to 3 only. Difficulties 0 and 4 lie just outside it on either side
    // and must give "0" in all three labels rather than a neighbouring row's rewards.
    for (const Case& c : {Case{2, "200", "201", "202"}, Case{3, "300", "301", "302"}, Case{0, "0", "0", "0"}, Case{4, "0", "0", "0"}}) {
        SCOPED_TRACE(c.difficulty);
        // The difficulty must be set before the screen opens, because the labels are read straight
        // after opening with no tick between.
        cGlobal::sharedClass()->setAiDifficulty(c.difficulty);
        SINGLEGAMEOVERRESULT r = single(1, 10, 0);
        cResult* screen = openSingle(&r);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(label(screen->getCurResult(), "<text>Reward1"), c.triple);
        EXPECT_EQ(label(screen->getCurResult(), "<text>Reward2"), c.line);
        EXPECT_EQ(label(screen->getCurResult(), "<text>Reward3"), c.tour);
        screen->removeFromParent();
    }
}

// Clear type 3 selects the line title. It starts hidden at opacity 0 while the basic title is
// opaque, and the two have changed places by 1.9 s. The triple title stays hidden at both ends.
TEST_F(SinglePlay, TheClearTitleCrossFades) {
    SINGLEGAMEOVERRESULT r = single(3, 100, 50);
    cResult* screen = openSingle(&r);
    ASSERT_NE(screen, nullptr);
    CCZqPopupX* popup = screen->getCurResult();
    engine::Node* basic = popup->getControl("<scene>basicTitle");
    engine::Node* line = popup->getControl("<scene>lineTitle");
    ASSERT_NE(basic, nullptr);
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->isVisible());
    EXPECT_EQ(line->getOpacity(), 0);
    EXPECT_FALSE(popup->getControl("<scene>tripleTitle")->isVisible());
    // At 1.2 s the fade must not have begun. The further 0.7 s takes the clock to 1.9 s, where it
    // must be complete.
    tick(1.2);
    EXPECT_FALSE(line->isVisible());
    EXPECT_EQ(basic->getOpacity(), 255);
    tick(0.7);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->getOpacity(), 255);
    EXPECT_EQ(basic->getOpacity(), 0);
    EXPECT_FALSE(popup->getControl("<scene>tripleTitle")->isVisible());
}

// Map kind 6 with finish type 12 turns clear type 1 into 5, and the new type is written back into
// the caller's record. Type 5 counts up although type 1 does not: 300 + 30 gives 330.
TEST_F(SinglePlay, ConquestBaseCampWinBecomesClearTypeFive) {
    cGlobal::sharedClass()->getRoomInfo()->mapKind = 6;
    SINGLEGAMEOVERRESULT r = single(1, 300, 30, 12);
    cResult* screen = openSingle(&r);
    ASSERT_NE(screen, nullptr);
    // EXPECT_EQ takes its arguments by reference, and a reference cannot be bound to a packed
    // field, hence the local copy.
    const int clearType = r.nClearType;  // a packed field: read by value
    EXPECT_EQ(clearType, 5);
    EXPECT_EQ(label(screen->getCurResult(), "<text>Tip"), "base camp");
    for (const char* control : {"<scene>Triple", "<scene>Line", "<scene>Tour"})
        EXPECT_FALSE(visible(screen->getCurResult(), control)) << control;
    EXPECT_TRUE(screen->isScheduled(&cResult::singleAniTimer));
    countUp(screen, 26);
    EXPECT_EQ(label(screen->getCurResult(), "<text>WIN_Gold"), "330");
}

// Map kind 5 with finish type 10 puts the s4207 text in the tip, even with clear type 2.
TEST_F(SinglePlay, AdventureWinShowsItsTip) {
    cGlobal::sharedClass()->getRoomInfo()->mapKind = 5;
    SINGLEGAMEOVERRESULT r = single(2, 300, 30, 10);
    cResult* screen = openSingle(&r);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(label(screen->getCurResult(), "<text>Tip"), "adventure");
}

TEST_F(SinglePlay, ALossShowsTheBasicRewardAndOneOfTheNineTips) {
    // The list is filled before any screen opens, and TearDown empties it again for the tests that
    // follow.
    cGlobal::sharedClass()->setResultHideControls({"<scene>hideMe"});
    // The tip can differ from one opening to the next, so six screens are opened and each one's
    // tip must come from the table.
    for (int i = 0; i < 6; ++i) {
        SINGLEGAMEOVERRESULT r = single(0, 70, 0);
        cResult* screen = openSingle(&r);
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(screen->getMyWinFlag());
        EXPECT_EQ(std::string(screen->getCurResult()->getMultiSceneName().c_str()), "SinglePlay_LOSE");
        EXPECT_EQ(label(screen->getCurResult(), "<text>Lose_Gold"), "70");
        // rfind with position 0 can match only at the start, so a result of 0 means the label
        // begins with "tip s24".
        EXPECT_EQ(label(screen->getCurResult(), "<text>Tip").rfind("tip s24", 0), 0u);
        EXPECT_FALSE(visible(screen->getCurResult(), "<scene>hideMe"));
        EXPECT_FALSE(screen->isScheduled(&cResult::singleAniTimer));
        screen->removeFromParent();
    }
}

// The ticks add up to 14.9, 15.1 and 25.1 s, one just before the warning, one just after it and
// one just after the end. The warning is seen as a child of the timer layer, and the end as
// closeTimer no longer being scheduled.
TEST_F(SinglePlay, TheScreenWarnsAtFifteenSecondsAndLeavesAtTwentyFive) {
    SINGLEGAMEOVERRESULT r = single(1, 10, 0);
    cResult* screen = openSingle(&r);
    ASSERT_NE(screen, nullptr);
    CCZqLayer* timer = screen->getCurResult()->getControlAsCCZqLayer("<layer>dTimer");
    ASSERT_NE(timer, nullptr);
    tick(14.9);
    EXPECT_TRUE(timer->getChildren().empty());
    tick(0.2);
    EXPECT_FALSE(timer->getChildren().empty());
    EXPECT_TRUE(screen->isScheduled(&cResult::closeTimer));
    tick(10.0);
    EXPECT_FALSE(screen->isScheduled(&cResult::closeTimer));
}

}  // namespace
}  // namespace resulttest
