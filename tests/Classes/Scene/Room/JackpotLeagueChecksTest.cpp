// The jackpot league scene's ways out: a reconnect and the exit button both forget the created
// league room and lead back to the channel selection, the match result it took on entering does
// not outlive the scene, a match whose master is gone ends its matching popup, and the shop opened
// from the league goes back to it.
#include "JackpotLeagueFixture.h"
#include "screens/League/cJackpotLeagueRewardPopup.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "ui/Text/cStringTable.h"
#include "support/ShopFrame.h"

namespace roomtest {
namespace {

class JackpotLeagueChecksTest : public JackpotLeagueSceneTest {
protected:
    // Brings the player to the point where the exit tests begin: on the league scene with the
    // league room marked as created. The run, the room, the seed and the balance are set first
    // because entering and starting depend on them. Returns null when the league scene was not
    // reached, so each caller asserts on the result before using it.
    cJackpotLeagueScene* enterWithCreatedRoom() {
        run(0, 0, 0);
        makeRoom(false, CTEAM_SINGLE, 2, 1, kMe, kHigh);
        g->setSelectSeedType(kHigh);
        // More than the fee of 40 that the fixture's fee table sets for seed 5 at 0 to 2 wins, so
        // the start button is not stopped by the price.
        me()->Coin = 100;
        cJackpotLeagueScene* scene = enterLeague();
        if (!scene) return nullptr;
        press(scene, "<btn>start");
        // The reply has an empty body; its arrival is what makes the scene mark the league room as
        // created.
        receive(netid::SC_CREATEROOM, {});
        return scene;
    }
};

TEST_F(JackpotLeagueChecksTest, AReconnectForgetsTheCreatedRoomAndLeavesForTheChannelSelection) {
    cJackpotLeagueScene* scene = enterWithCreatedRoom();
    ASSERT_NE(scene, nullptr);
    // Guards the later check: had the mark never been set, finding it cleared after the reconnect
    // would prove nothing.
    ASSERT_TRUE(cLeagueManager::sharedClass()->isCreatedRoom(LEAGUE_SEASON_JACKPOT));
    scene->ReconnectBeforeProcess();
    scene->ReconnectAfterProcess();
    // The scene change has to be completed before the current scene's id is read below.
    testsupport::finishSceneTransition();
    EXPECT_FALSE(cLeagueManager::sharedClass()->isCreatedRoom(LEAGUE_SEASON_JACKPOT));
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_CLASS_SELECT);
}

TEST_F(JackpotLeagueChecksTest, TheExitButtonForgetsTheCreatedRoomAndLeavesForTheChannelSelection) {
    cJackpotLeagueScene* scene = enterWithCreatedRoom();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(cLeagueManager::sharedClass()->isCreatedRoom(LEAGUE_SEASON_JACKPOT));
    // Takes the button's way out instead of the reconnect pair, and has to end in the same state:
    // mark cleared, channel selection current.
    press(scene, "<btn>lobbyExit");
    testsupport::finishSceneTransition();
    EXPECT_FALSE(cLeagueManager::sharedClass()->isCreatedRoom(LEAGUE_SEASON_JACKPOT));
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_CLASS_SELECT);
}

TEST_F(JackpotLeagueChecksTest, TheMatchResultIsTakenOnceAndClearedWhenTheSceneEnds) {
    run(1, 0, 0);
    // Has to be set before enterLeague, because the scene picks the flag up on entering.
    g->setInGameWinFlag(1);
    cJackpotLeagueScene* scene = enterLeague();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getInGameWinFlag(), 1);
    // The flag is moved rather than copied: the scene now holds 1 and the shared one is back at 0,
    // so a second entry would not find the same result again.
    EXPECT_EQ(g->getInGameWinFlag(), 0);
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    EXPECT_EQ(scene->getInGameWinFlag(), 0);
}

TEST_F(JackpotLeagueChecksTest, AMatchWhoseMasterIsGoneClosesTheMatchingPopupAndReopensTheLeague) {
    cJackpotLeagueScene* scene = enterWithCreatedRoom();
    ASSERT_NE(scene, nullptr);
    receive(netid::SC_LEAGUE_MATCHING, {});
    // One frame with no elapsed time is enough to bring up the popup without moving its countdown.
    frames(1, 0.0f);
    ASSERT_NE(cPopUpManager::sharedClass()->getInstantPopupByTag(cJackpotLeagueScene::tagMatchingPopup), nullptr);
    std::vector<char> refused(4, 0);
    const int32_t code = 1287;  // the room's master could not be found
    // SC_RESULT carries its code as the first four bytes of the body, here in the byte order of
    // the host; memcpy writes them without asking the char buffer for an int's alignment.
    std::memcpy(refused.data(), &code, 4);
    receive(netid::SC_RESULT, refused);
    testsupport::finishSceneTransition();
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(cJackpotLeagueScene::tagMatchingPopup), nullptr);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_JACKPOT_LEAGUE);
}

TEST_F(JackpotLeagueChecksTest, TheShopOpenedFromTheLeagueGoesBackToTheLeague) {
    run(0, 0, 0);
    cJackpotLeagueScene* scene = enterLeague();
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(cPopUpManager::sharedClass()->getIsInstantPopupByTag(cSceneManager::kIndicatorTag));
    testsupport::ShopFrame frame;
    ASSERT_TRUE(frame.install());
    scene->showItemShopPopup(1, 6);
    // Raised while the shop is open from the league and lowered again on the way back, so the test
    // checks the flag at both ends.
    EXPECT_TRUE(g->getIsRoomMove());
    // The shop popup is found by the tag 156, here and again after closing, where the same tag
    // must find nothing.
    auto* shop = dynamic_cast<cItemShopTabPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(156));
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->sendCommand("<btn>lobbyBack"));
    // Half a second of frames lets the shop close before the scene transition is completed.
    frames(5, 0.1f);
    testsupport::finishSceneTransition();
    EXPECT_FALSE(g->getIsRoomMove());
    EXPECT_FALSE(cPopUpManager::sharedClass()->getIsInstantPopupByTag(156));
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_JACKPOT_LEAGUE);
}

}  // namespace
}  // namespace roomtest

namespace roomtest {
namespace {

// The win-streak reward popup: the shown seed decides whether the player's row is marked and the
// passed rows greyed, and the two seed buttons switch it.
class JackpotRewardPopupChecksTest : public JackpotLeagueSceneTest {
protected:
    // Replaces the single reward row of the base fixture, which covers 0 to 99 wins, with three
    // rows under the same key 40. The base has to run first, since it loads its own reward table
    // and would otherwise overwrite this one. The three list entries expected by the tests show
    // that the earlier row is gone.
    void SetUp() override {
        JackpotLeagueSceneTest::SetUp();
        {
        // The inner block ends the life of the table root before the directory with the sprite
        // files is registered again below.
        datatest::ContentRoot root;
        std::vector<CHAMPION_REWARD> rows(3);
        // Both bounds belong to the range. A run with 2 wins falls into the second row (1 to 2),
        // has passed the first (0 to 0) and has not reached the third (3 to 99).
        const int ranges[3][2] = {{0, 0}, {1, 2}, {3, 99}};
        for (int i = 0; i < 3; ++i) {
            rows[i].key = 40;
            rows[i].rewardType = 1;
            rows[i].winConditionMin = ranges[i][0];
            rows[i].winConditionMax = ranges[i][1];
        }
        root.putRecords("Data/jr.dat", rows);
        ASSERT_TRUE(tables.LoadJackpotChampionReward("Data/jr.dat"));
        }
        ZqFileUtils::AddSearchPath(dir.path().c_str());  // the table root reset the file paths
        ZqFileUtils::ClearSearchPath();
    }
    // Gives the indexes of the rows whose highlight is visible. A missing list also gives an empty
    // result, so the tests check the item count first to tell "no row marked" from "no list".
    static std::vector<int> marked(cJackpotLeagueRewardPopup* popup) {
        std::vector<int> out;
        CCZqScrollLayer* list = popup->getControlAsCCZqScrollLayer("<scroll>reward");
        for (int i = 0; list && i < list->getItemCount(); ++i)
            if (visible(dynamic_cast<CCZqUILayer*>(list->getItemByIndex(i)), "<scene>bg_ani")) out.push_back(i);
        return out;
    }
    // A row counts as greyed when all three colour channels are exactly 96. As in marked(), a
    // missing list gives an empty result.
    static std::vector<int> greyed(cJackpotLeagueRewardPopup* popup) {
        std::vector<int> out;
        CCZqScrollLayer* list = popup->getControlAsCCZqScrollLayer("<scroll>reward");
        for (int i = 0; list && i < list->getItemCount(); ++i) {
            const engine::Color3B c = list->getItemByIndex(i)->getColor();
            if (c.r == 96 && c.g == 96 && c.b == 96) out.push_back(i);
        }
        return out;
    }
    // False for a disabled button and also for one that is missing or not a menu item. The test
    // below therefore sees each button enabled at least once as well as disabled.
    static bool enabled(CCZqUILayer* layer, const char* name) {
        auto* item = dynamic_cast<engine::MenuItem*>(layer->getControl(name));
        return item && item->isEnabled();
    }
};

TEST_F(JackpotRewardPopupChecksTest, TheOtherSeedMarksNothingAndItsButtonSwitchesToThePlayersSeed) {
    run(2, 0, 0);  // the run is of seed 5
    // A text made of nothing but the two placeholders lets the label be checked for the win count
    // at its start.
    cStringTable::sharedClass()->setText("v65_gs0028", "##CURRENTWINCNT##/##MAXWINCNT##");
    cJackpotLeagueRewardPopup* popup = cJackpotLeagueRewardPopup::node();
    ASSERT_NE(popup, nullptr);
    // Opens on seed 4 while the run belongs to seed 5, so the player's wins have no row to mark
    // here.
    ASSERT_TRUE(popup->InitPop(4));
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, 305, true);
    EXPECT_EQ(popup->getSeedType(), 4);
    ASSERT_EQ(popup->getControlAsCCZqScrollLayer("<scroll>reward")->getItemCount(), 3);
    EXPECT_TRUE(marked(popup).empty());
    EXPECT_TRUE(greyed(popup).empty());
    // rfind with position 0 looks at the start of the label alone, which makes this a "begins with
    // 2/" check; the number after the slash is left open.
    EXPECT_EQ(label(popup, "<text>win_info").rfind("2/", 0), 0u) << label(popup, "<text>win_info");
    // The button of the seed on display is the disabled one, so pressing is possible just for the
    // other seed.
    EXPECT_FALSE(enabled(popup, "<btn>low"));
    EXPECT_TRUE(enabled(popup, "<btn>high"));

    ASSERT_TRUE(popup->sendCommand("<btn>high"));
    EXPECT_EQ(popup->getSeedType(), 5);
    ASSERT_EQ(popup->getControlAsCCZqScrollLayer("<scroll>reward")->getItemCount(), 3);
    // With 2 wins the row for 1 to 2 is marked. The row for 0 wins is greyed because its upper
    // bound lies below 2, and the row from 3 wins is left as it is.
    EXPECT_EQ(marked(popup), std::vector<int>{1});
    EXPECT_EQ(greyed(popup), std::vector<int>{0});
    EXPECT_TRUE(enabled(popup, "<btn>low"));
    EXPECT_FALSE(enabled(popup, "<btn>high"));

    ASSERT_TRUE(popup->sendCommand("<btn>low"));
    EXPECT_EQ(popup->getSeedType(), 4);
    // Switching back has to take off both the mark and the grey again, not just change the seed.
    EXPECT_TRUE(marked(popup).empty());
    EXPECT_TRUE(greyed(popup).empty());
}

// The reward panel counts the ids of a row read in place from a packed table (the second row
// lies off the ints' alignment): one item, one entry; none, no panel.
TEST_F(JackpotRewardPopupChecksTest, TheRewardPanelReadsARowOfAPackedTable) {
    std::vector<CHAMPION_REWARD> rows(2);
    // Of the three ids set here just 901 counts as an item: neither the 0 before it nor the -1
    // after it makes an entry.
    rows[1].rewardItemIds[0] = 0;
    rows[1].rewardItemIds[1] = 901;
    rows[1].rewardItemIds[2] = -1;
    rows[1].skillUID = 0;
    cJackpotLeagueRewardLayer* panel = cJackpotLeagueRewardLayer::node();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->initReward(&rows[1]));
    // With 901 gone the row has no item and no skill left, and initReward reports that by
    // returning false.
    rows[1].rewardItemIds[1] = 0;
    cJackpotLeagueRewardLayer* empty = cJackpotLeagueRewardLayer::node();
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->initReward(&rows[1]));
}

TEST_F(JackpotRewardPopupChecksTest, AnUnknownSeedShowsTheHighSeed) {
    cJackpotLeagueRewardPopup* popup = cJackpotLeagueRewardPopup::node();
    ASSERT_NE(popup, nullptr);
    // 3 and 6 lie directly beside the two seeds in use, 4 and 5; 0 and -1 cover the unset and the
    // negative case. Each one falls back to 5.
    for (int seed : {0, 3, 6, -1}) {
        popup->setSeedType(seed);
        EXPECT_EQ(popup->getSeedType(), 5) << seed;
    }
}

}  // namespace
}  // namespace roomtest
