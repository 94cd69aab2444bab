// The match scene's notice bar (trimmed texts, group order) and the tooltip group bounds.
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "screens/Matching/cMapNoticeLayer.h"
#include "screens/Matching/cMatchScene.h"

namespace {

class MapPanelsChecks : public matchtest::MatchTest {};

// The inner double space of the sample survives, so just the ends are trimmed.
TEST_F(MapPanelsChecks, NoticesAreTrimmedAndTheGroupsWrapToTheFirst) {
    cMapNoticeLayer* bar = cMapNoticeLayer::node();
    ASSERT_NE(bar, nullptr);
    bar->addNoticeData(0, "  two  words ", "");
    ASSERT_EQ(bar->getNotices().size(), 1u);
    EXPECT_EQ(bar->getNotices().begin()->second.text, "two  words");
    // Three groups give the indices 0 to 2, so 0 is followed by 1, and 2 goes back to 0.
    bar->startNotice(3);
    EXPECT_EQ(bar->getNextNoticeIndex(0), 1);
    EXPECT_EQ(bar->getNextNoticeIndex(2), 0);
}

// Days run from 0 to 6, so 7 and -1 are the nearest values outside on either side.
TEST_F(MapPanelsChecks, TooltipGroupsOutsideTheWeekOrOfAnUnknownSeedAreMinusOne) {
    EXPECT_EQ(cMatchScene::GetToolTipGroupIDBySeedTypeAndDay(99, 0), -1);
    EXPECT_EQ(cMatchScene::GetToolTipGroupIDBySeedTypeAndDay(0, 7), -1);
    EXPECT_EQ(cMatchScene::GetToolTipGroupIDBySeedTypeAndDay(0, -1), -1);
}

}  // namespace
