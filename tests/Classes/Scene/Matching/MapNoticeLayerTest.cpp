// The notice bar: one random notice of a group runs through the bar at 100 points a second,
// then the next group's; empty groups are skipped and group 0 follows the last.
#include <cmath>

#include "MatchFixture.h"
#include "ui/CCZqFont.h"

namespace matchtest {
namespace {

class MapNoticeLayerTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        match = enterMatch();
        ASSERT_NE(match, nullptr);
        bar = cMapNoticeLayer::node();
        ASSERT_NE(bar, nullptr);
        match->addChild(bar);
    }
    void run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds * 100.0f));
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(0.01f);
    }
    CCZqFont* text() const { return matchtest::runningText(bar); }
    std::string shown() const { return text()->getText().c_str(); }
    // The seconds the notice shown now needs before the next one starts.
    float runTime() const { return bar->getRemaining() / cMapNoticeLayer::kSpeed; }

    cMatchScene* match = nullptr;
    cMapNoticeLayer* bar = nullptr;
};

TEST_F(MapNoticeLayerTest, NoticeStartsRightOfTheBarAndRunsBarWidthPlusItsOwnWidth) {
    bar->addNoticeData(0, "  Today: two maps  ", "");
    bar->addNoticeData(1, "next", "");
    bar->startNotice(2);
    EXPECT_EQ(shown(), "Today: two maps") << "trimmed at both ends only";
    CCZqFont* running = text();
    // The layout's bar is 400 wide at x 300; the text measures 86.5625 in the test font, in a
    // label box 50 wide. It starts at the bar's right edge, 300 + 200 + 25, and runs the bar's
    // width and 1.05 times its own: 400 + 90.890625.
    EXPECT_FLOAT_EQ(running->getTextBounding().size.width, 86.5625f);
    EXPECT_FLOAT_EQ(running->getPositionX(), 525.0f);
    EXPECT_FLOAT_EQ(bar->getRemaining(), 490.890625f);
    const float x0 = running->getPositionX();
    const float wait = runTime();
    run(std::floor(wait * 100.0f) / 100.0f - 0.02f);
    EXPECT_EQ(shown(), "Today: two maps") << "group 0 still runs";
    EXPECT_NEAR(running->getPositionX(), x0 - (std::floor(wait * 100.0f) - 2.0f), 0.05f);
    run(0.05f);
    EXPECT_EQ(shown(), "next") << "group 1 follows";
}

TEST_F(MapNoticeLayerTest, IconAddsItsWidthToTheStartAndTheRun) {
    bar->addNoticeData(0, "plain", "");
    bar->addNoticeData(1, "plain", "airplane_icon");
    bar->startNotice(2);
    const float plainX = text()->getPositionX();
    const float plainRun = bar->getRemaining();
    bar->setNotice(1);
    engine::Node* icon = text()->getChildByTag(cMapNoticeLayer::kIconTag);
    ASSERT_NE(icon, nullptr);
    EXPECT_FLOAT_EQ(text()->getPositionX(), plainX + 30.0f);
    EXPECT_FLOAT_EQ(bar->getRemaining(), plainRun + 30.0f);
    EXPECT_FLOAT_EQ(icon->getPositionX(), -30.0f);
    bar->setNotice(0);
    EXPECT_EQ(text()->getChildByTag(cMapNoticeLayer::kIconTag), nullptr);
}

TEST_F(MapNoticeLayerTest, EmptyGroupIsSkippedAndGroupZeroFollowsTheLast) {
    bar->addNoticeData(0, "first", "");
    bar->addNoticeData(2, "third", "");
    bar->startNotice(3);
    run(runTime() + 0.02f);
    // Group 1 has nothing: its turn leaves the run below 0, so group 2 follows on the next frame.
    EXPECT_EQ(shown(), "third");
    run(runTime() + 0.02f);
    EXPECT_EQ(shown(), "first") << "group 0 follows the last";
}

TEST_F(MapNoticeLayerTest, GroupShowsOneOfItsNoticesAtRandom) {
    const std::set<std::string> texts = {"a", "b", "c"};
    for (const std::string& t : texts) bar->addNoticeData(0, t, "");
    bar->startNotice(1);
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        bar->setNotice(0);
        EXPECT_EQ(texts.count(shown()), 1u);
        seen.insert(shown());
    }
    EXPECT_GT(seen.size(), 1u) << "sixty draws of three never repeat one notice only";
}

TEST_F(MapNoticeLayerTest, WithoutNoticesTheBarNeverRuns) {
    const std::string before = shown();
    const float x = text()->getPositionX();
    bar->startNotice(2);
    run(1.0f);
    EXPECT_EQ(shown(), before);
    EXPECT_FLOAT_EQ(text()->getPositionX(), x) << "the text stands still";
}

}  // namespace
}  // namespace matchtest
