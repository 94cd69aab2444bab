// The match scene's notice bar and map help popup: notice texts, group order, page buttons.
#include <gtest/gtest.h>

#include <string>

#include "MatchFixture.h"
#include "screens/Matching/cMapHelpExplainPopup.h"
#include "screens/Matching/cMapNoticeLayer.h"

namespace {

class MapPanelsChecks : public matchtest::MatchTest {
protected:
    // A null layer or an absent control counts as not shown, so a false here cannot tell a hidden
    // button from one the layout lacks.
    bool shown(CCZqUILayer* layer, const char* name) {
        engine::Node* n = layer ? layer->getControl(name) : nullptr;
        return n && n->isVisible();
    }
};

TEST_F(MapPanelsChecks, NoticesAreTrimmedAndTheGroupsWrapToTheFirst) {
    cMapNoticeLayer* bar = cMapNoticeLayer::node();
    ASSERT_NE(bar, nullptr);
    // Two spaces lead, one trails and two stand inside: trimming takes off the ends and leaves the
    // inner pair.
    bar->addNoticeData(0, "  two  words ", "");
    ASSERT_EQ(bar->getNotices().size(), 1u);
    EXPECT_EQ(bar->getNotices().begin()->second.text, "two  words");
    bar->startNotice(3);
    // Only group 0 holds a notice, yet 0 leads to 1: the step goes by the count given to
    // startNotice and skips no empty group. From 2, the last of three, it returns to 0.
    EXPECT_EQ(bar->getNextNoticeIndex(0), 1);
    EXPECT_EQ(bar->getNextNoticeIndex(2), 0);
}

TEST_F(MapPanelsChecks, HelpPagesShowOnlyTheButtonsThatLeadSomewhere) {
    auto buttons = [&](cMapHelpExplainPopup* p) {
        return std::make_pair(shown(p, "<btn>previous"), shown(p, "<btn>next"));
    };
    cMapHelpExplainPopup* popup = cMapHelpExplainPopup::node();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->initMapHelpExplainPopup(5, 0, 0));
    // Kind 5 has three pages here: the first shows only next, the middle one both and the last
    // only previous.
    EXPECT_EQ(buttons(popup), std::make_pair(false, true));
    EXPECT_FALSE(shown(popup, "<btn>checkbox"));
    popup->OnCommand(popup, const_cast<char*>("<btn>next"));
    EXPECT_EQ(buttons(popup), std::make_pair(true, true));
    popup->OnCommand(popup, const_cast<char*>("<btn>next"));
    EXPECT_EQ(buttons(popup), std::make_pair(true, false));
    // A next on the last page changes nothing. The command goes in by name, so it arrives although
    // the button is hidden.
    popup->OnCommand(popup, const_cast<char*>("<btn>next"));
    EXPECT_EQ(buttons(popup), std::make_pair(true, false));
    cMapHelpExplainPopup* single = cMapHelpExplainPopup::node();
    ASSERT_NE(single, nullptr);
    ASSERT_TRUE(single->initMapHelpExplainPopup(6, 0, 0));
    EXPECT_EQ(buttons(single), std::make_pair(false, false));
    cMapHelpExplainPopup* none = cMapHelpExplainPopup::node();
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->initMapHelpExplainPopup(7, 0, 0));
    cMapHelpExplainPopup* beyond = cMapHelpExplainPopup::node();
    ASSERT_NE(beyond, nullptr);
    // A last argument of 7 lies past the three pages: the popup still opens, but without either
    // button.
    ASSERT_TRUE(beyond->initMapHelpExplainPopup(5, 0, 7));
    EXPECT_EQ(buttons(beyond), std::make_pair(false, false));
}

}  // namespace

#include "screens/Matching/cMapSelectLayer.h"
#include "screens/Matching/cMatchScene.h"

namespace {

TEST_F(MapPanelsChecks, CentringTheLastMapFromTheFirstGoesOneStepBack) {
    for (int k = 0; k < 18; ++k) displayRecord(k, k);
    cMatchScene* match = enterMatch();
    ASSERT_NE(match, nullptr);
    cMapSelectLayer* carousel = match->getMapSelectLayer();
    ASSERT_NE(carousel, nullptr);
    const auto& list = maps()->getMapList();
    ASSERT_GE(list.size(), 8u);
    ASSERT_TRUE(carousel->setCenterMap(list.front().kind, false));
    ASSERT_EQ(carousel->getCurentCenterTag(), 0);
    EXPECT_FALSE(carousel->setCenterMap(list.front().kind, true));
    ASSERT_TRUE(carousel->setCenterMap(list.back().kind, true));
    // One step of 100 units at 300 units a second, then the snap.
    for (int i = 0; i < 8; ++i) engine::Director::getInstance()->mainLoop(0.05f);
    // Eight frames of 0.05 s give 0.4 s, enough for the third of a second a step takes. The tag is
    // the index in the list, not the map kind.
    EXPECT_EQ(carousel->getCurentCenterTag(), static_cast<int>(list.size()) - 1);
}

}  // namespace

namespace {

TEST_F(MapPanelsChecks, ANewPlayersFirstVisitStoresMapZeroAndLaterVisitsReadTheStore) {
    gDataFileMan->setClientOption(100000, 0);  // every level counts as low
    store()->setIntegerForKey("LastPlayMapKind", 7);
    cMatchScene::s_lastMapKindChecked = false;
    EXPECT_EQ(cMatchScene::CurrentMapKind(), 0);
    // The fallback of -5 differs from the expected 0, so a missing key cannot pass for a stored
    // one.
    EXPECT_EQ(store()->getIntegerForKey("LastPlayMapKind", -5), 0);
    store()->setIntegerForKey("LastPlayMapKind", 3);
    // A stored 3 is answered with 0 and left in the store, while the 9 below is answered as it
    // stands.
    EXPECT_EQ(cMatchScene::CurrentMapKind(), 0);
    EXPECT_EQ(store()->getIntegerForKey("LastPlayMapKind", -5), 3);
    store()->setIntegerForKey("LastPlayMapKind", 9);
    EXPECT_EQ(cMatchScene::CurrentMapKind(), 9);
}

TEST_F(MapPanelsChecks, TooltipGroupsOutsideTheWeekOrOfAnUnknownSeedAreMinusOne) {
    EXPECT_EQ(cMatchScene::GetToolTipGroupIDBySeedTypeAndDay(99, 0), -1);
    // Days run from 0 to 6, so 7 and -1 are the nearest values outside on either side.
    EXPECT_EQ(cMatchScene::GetToolTipGroupIDBySeedTypeAndDay(0, 7), -1);
    EXPECT_EQ(cMatchScene::GetToolTipGroupIDBySeedTypeAndDay(0, -1), -1);
}

}  // namespace
